/*
 * Gives each text test a fresh headless session, with the framework globals reset, the program
 * kind set to Test and KAIX/KAIY set to 1056 and 648, and reads the session trace back filtered by
 * each line's leading word.
 */
#include "tests/framework_text/text_fixture.h"

void TextTest::SetUp() {
  session_ = std::make_unique<rt::HeadlessSession>();
  ResetGlobals();
  CurrentProgram = ProgramKind::Test;
  KAIX = 1056;
  KAIY = 648;
}

void TextTest::TearDown() {
  session_.reset();
  CurrentProgram = ProgramKind::Test;
}

std::vector<std::string> TextTest::Lines(const std::vector<std::string>& kinds) const {
  std::vector<std::string> out;
  for (const std::string& line : session_->Trace()) {
    for (const std::string& kind : kinds) {
      // The line must begin with the kind followed by a space, so a kind never matches a longer
      // word that starts with it.
      if (line.rfind(kind + " ", 0) == 0) {
        out.push_back(line);
        // The break stops a line that matches two kinds from being added twice.
        break;
      }
    }
  }
  return out;
}

std::vector<std::string> TextTest::Drawn() const {
  return Lines({"symbol", "line", "polyline", "polygon", "box", "fillbox", "ellipse", "fillellipse"});
}

void TextTest::Formula(const std::string& text, float x, float y) {
  X = x;
  Y = y;
  CCC1 = 0;
  AA_S = text;
  DrawFormulaText();
}

std::vector<std::string> Keys(const std::string& typed) {
  std::vector<std::string> keys;
  for (char c : typed) keys.emplace_back(1, c);
  return keys;
}
