// fendro_play.cpp - running Fendro under lessonplay and reading its trace.
#include "tests/fendro/fendro_play.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/support/process.h"

namespace fendro_test {

// The temp directory is made on the first call. The counter gives every run its own trace file, so
// the third run writes trace3.txt. The clock is fixed at 08:00:00 so output that depends on the
// time repeats from run to run. The trace lines are read and then the file is removed.
Play PlayFendro(const std::string& keys) {
  static const std::string dir = testing_support::MakeTempDir("fendro_tests");
  static int runs = 0;
  const std::string trace = dir + "/trace" + std::to_string(++runs) + ".txt";
  testing_support::ProcessResult r =
      testing_support::RunProcess({LESSONPLAY_PATH, "fendro", "--keys", keys, "--trace", trace, "--time", "08:00:00"});
  Play run;
  run.status = r.status;
  // The trace exists only in the file, so it must be read before the removal below.
  run.lines = testing_support::ReadLines(trace);
  std::remove(trace.c_str());
  return run;
}

// Reads lines shaped "text X Y COLOUR KIND rest". The kind word is read and dropped. Whatever
// follows the one separating blank is the text, inner and trailing spaces included. For "text 16
// 666 0 plain  ①…" the text is " ①…", keeping the second of the two blanks.
std::vector<Text> Play::Texts() const {
  std::vector<Text> texts;
  for (const std::string& line : lines) {
    if (line.rfind("text ", 0) != 0) continue;
    std::istringstream in(line.substr(5));
    Text t;
    std::string kind;
    in >> t.x >> t.y >> t.colour >> kind;
    std::getline(in, t.text);
    if (!t.text.empty()) t.text.erase(0, 1);  // the separating blank
    texts.push_back(t);
  }
  return texts;
}

// The place matches within 0.05 px on each axis. Colour and text must match exactly.
bool Play::Has(const Text& want) const {
  for (const Text& t : Texts()) {
    if (std::fabs(t.x - want.x) < 0.05f && std::fabs(t.y - want.y) < 0.05f && t.colour == want.colour &&
        t.text == want.text) {
      return true;
    }
  }
  return false;
}

// Counts "pause" lines in trace order and returns the count at the first matching text, so a text
// written after the third pause gives 3. A negative want.x accepts any x. The tolerance is
// inclusive. If nothing matches, the result is -1.
int Play::PausesBefore(const Text& want, float tolerance) const {
  int pauses = 0;
  for (const std::string& line : lines) {
    if (line == "pause") ++pauses;
    if (line.rfind("text ", 0) != 0) continue;
    // A one-line Play is built so the same parser as Texts reads the line. front() has an element
    // because the line passed the "text " prefix check.
    Play one{status, {line}};
    const Text t = one.Texts().front();
    if ((want.x < 0 || std::fabs(t.x - want.x) <= tolerance) && std::fabs(t.y - want.y) <= tolerance &&
        t.colour == want.colour && t.text == want.text) {
      return pauses;
    }
  }
  return -1;
}

// Like PausesBefore, but x must lie in the half-open range [xFrom, xTo) and y within 0.15. Returns
// -1 if no text matches.
int Play::PausesBeforeIn(float xFrom, float xTo, float y, int colour, const std::string& text) const {
  int pauses = 0;
  for (const std::string& line : lines) {
    if (line == "pause") ++pauses;
    if (line.rfind("text ", 0) != 0) continue;
    const Text t = Play{status, {line}}.Texts().front();
    if (t.text == text && t.colour == colour && std::fabs(t.y - y) < 0.15f && t.x >= xFrom && t.x < xTo) {
      return pauses;
    }
  }
  return -1;
}

// Counts only whole-line matches. A line that merely contains `line` is not counted.
int Play::Count(std::string_view line) const {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

// For each line whose first word equals name, collects the numbers that follow until the first
// word that is not a number. "polygon 1 1 10 20" gives {1, 1, 10, 20}. A text line stops at its
// kind word, keeping only x, y and colour.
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

// A screen starts at each full-clear line and includes that line. Lines before the first clear
// belong to no screen.
std::vector<Play> Play::Screens() const {
  std::vector<Play> screens;
  for (const std::string& line : lines) {
    if (line == kFullClear) screens.push_back(Play{status, {}});
    if (!screens.empty()) screens.back().lines.push_back(line);
  }
  return screens;
}

// With no clear in the trace, an empty Play is returned that keeps the run's status.
Play Play::LastScreen() const {
  std::vector<Play> screens = Screens();
  return screens.empty() ? Play{status, {}} : screens.back();
}

// The matching line itself is included. If no line matches, every line is kept.
Play Play::UpTo(std::string_view line) const {
  Play part{status, {}};
  for (const std::string& l : lines) {
    part.lines.push_back(l);
    if (l == line) break;
  }
  return part;
}

}  // namespace fendro_test
