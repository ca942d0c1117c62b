// emvar_play.cpp - running Emvar under lessonplay and reading its trace.
#include "tests/emvar/emvar_play.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/support/process.h"

namespace emvar_test {

namespace {

// rfind starting at position 0 can only match at the very start, so this is a prefix test that
// never scans the rest of the line.
bool StartsWith(const std::string& line, std::string_view prefix) { return line.rfind(prefix, 0) == 0; }

// The text of one "text X Y C KIND TEXT" line.
Text ParseText(const std::string& line) {
  // substr(5) skips "text ", so callers must check that prefix first, as Texts and PausesBefore
  // do.
  std::istringstream in(line.substr(5));
  Text t;
  std::string kind;
  in >> t.x >> t.y >> t.colour >> kind;
  // getline keeps the rest of the line whole, blanks inside the text included, after x, y, colour
  // and the kind word (which is dropped).
  std::getline(in, t.text);
  // Only one blank is removed, so a text that begins with a blank keeps it. In "plain  ①点,線,面…"
  // the second blank stays at the front of the text.
  if (!t.text.empty()) t.text.erase(0, 1);  // the separating blank
  return t;
}

// A negative want.x accepts any x, while y is always compared within 0.05. Colour and text must
// match exactly.
bool Matches(const Text& t, const Text& want) {
  return (want.x < 0 || std::fabs(t.x - want.x) < 0.05f) && std::fabs(t.y - want.y) < 0.05f &&
         t.colour == want.colour && t.text == want.text;
}

}  // namespace

// The directory is made once per test process, and the counter gives every run its own trace file.
// The clock is fixed at 09:30:00, and each trace is deleted once its lines have been read.
Play PlayProgram(const std::string& program, const std::string& keys) {
  static const std::string dir = testing_support::MakeTempDir("emvar_tests");
  static int runs = 0;
  const std::string trace = dir + "/trace" + std::to_string(++runs) + ".txt";
  testing_support::ProcessResult r = testing_support::RunProcess(
      {LESSONPLAY_PATH, program, "--keys", keys, "--trace", trace, "--time", "09:30:00"});
  Play run{r.status, testing_support::ReadLines(trace)};
  std::remove(trace.c_str());
  return run;
}

std::vector<Text> Play::Texts() const {
  std::vector<Text> texts;
  for (const std::string& line : lines) {
    if (StartsWith(line, "text ")) texts.push_back(ParseText(line));
  }
  return texts;
}

bool Play::Has(const Text& want) const {
  for (const Text& t : Texts()) {
    if (Matches(t, want)) return true;
  }
  return false;
}

// Counts only whole lines equal to line, not lines that merely contain it.
int Play::Count(std::string_view line) const {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

int Play::CountStarting(std::string_view prefix) const {
  int n = 0;
  for (const std::string& l : lines) n += StartsWith(l, prefix);
  return n;
}

std::vector<std::vector<float>> Play::Ops(std::string_view name) const {
  std::vector<std::vector<float>> ops;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word != name) continue;
    std::vector<float> v;
    float x;
    while (in >> x) v.push_back(x);
    ops.push_back(v);
  }
  return ops;
}

// Counts kAnyKey lines until the first text matching want. It returns -1 if no text matches, so a
// missing text never passes as zero pauses.
int Play::PausesBefore(const Text& want) const {
  int pauses = 0;
  for (const std::string& line : lines) {
    if (line == kAnyKey) ++pauses;
    if (StartsWith(line, "text ") && Matches(ParseText(line), want)) return pauses;
  }
  return -1;
}

// Every kFullClear line opens a new screen that starts with that clear. Lines before the first
// clear belong to no screen.
std::vector<Play> Play::Screens() const {
  std::vector<Play> screens;
  for (const std::string& line : lines) {
    if (line == kFullClear) screens.push_back(Play{status, {}});
    if (!screens.empty()) screens.back().lines.push_back(line);
  }
  return screens;
}

// With no full clear in the trace, the result keeps the status but has no lines.
Play Play::LastScreen() const {
  std::vector<Play> screens = Screens();
  return screens.empty() ? Play{status, {}} : screens.back();
}

// The line that ends the part is kept in it, and the whole trace is returned when that line never
// appears.
Play Play::UpTo(std::string_view line) const {
  Play part{status, {}};
  for (const std::string& l : lines) {
    part.lines.push_back(l);
    if (l == line) break;
  }
  return part;
}

// Each kPrompt line closes one part and opens the next, and is itself dropped. So n prompts give n
// + 1 parts, the last holding what follows the final prompt.
std::vector<Play> Play::Frames() const {
  std::vector<Play> frames(1, Play{status, {}});
  for (const std::string& line : lines) {
    if (line == kPrompt) {
      frames.push_back(Play{status, {}});
    } else {
      frames.back().lines.push_back(line);
    }
  }
  return frames;
}

// Drops the "width " and "font " lines and keeps every other line in order.
std::vector<std::string> Drawing(const Play& part) {
  std::vector<std::string> drawing;
  for (const std::string& l : part.lines) {
    if (!StartsWith(l, "width ") && !StartsWith(l, "font ")) drawing.push_back(l);
  }
  return drawing;
}

}  // namespace emvar_test
