// aldova_play.cpp - running Aldova under lessonplay and reading its trace.
#include "tests/aldova/aldova_play.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/support/process.h"

namespace aldova_test {

// Each call gets its own numbered trace file inside one temp directory, made once per process. The
// call runs lessonplay, reads the file back and deletes it, and returns the exit status together
// with the lines.
Trace PlayAldova(const std::string& keys, const std::string& time) {
  static const std::string dir = testing_support::MakeTempDir("aldova_tests");
  static int runs = 0;
  const std::string path = dir + "/trace" + std::to_string(++runs) + ".txt";
  const testing_support::ProcessResult r =
      testing_support::RunProcess({LESSONPLAY_PATH, "aldova", "--keys", keys, "--trace", path, "--time", time});
  Trace t;
  t.status = r.status;
  t.lines = testing_support::ReadLines(path);
  std::remove(path.c_str());
  return t;
}

std::vector<Text> Trace::Texts() const {
  std::vector<Text> texts;
  for (const std::string& line : lines) {
    // Only text lines are parsed: x, y, colour and a kind word, then the rest of the line. From
    // "text 16 666 0 plain  ①P213Q", erasing one of the two blanks after plain leaves " ①P213Q",
    // keeping its leading blank.
    if (line.rfind("text ", 0) != 0) continue;
    std::istringstream in(line.substr(5));
    Text t;
    std::string kind;
    in >> t.x >> t.y >> t.colour >> kind;
    std::getline(in, t.text);
    if (!t.text.empty()) t.text.erase(0, 1);  // the blank after the kind
    texts.push_back(t);
  }
  return texts;
}

int Trace::Count(std::string_view line) const {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

bool Trace::HasLineStartingWith(std::string_view prefix) const {
  for (const std::string& l : lines) {
    if (l.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// Returns the pauses counted before the first text that matches want, or -1 if none does. An x
// below 0 matches any x, and x and y each allow 0.5 of drift.
int Trace::PausesBefore(const Text& want) const {
  int pauses = 0;
  for (const std::string& line : lines) {
    if (line == "pause") ++pauses;
    if (line.rfind("text ", 0) != 0) continue;
    // Each line is parsed by running Texts on a one-line Trace, so both use one reading of the
    // format.
    const Text t = Trace{status, {line}}.Texts().front();
    if ((want.x < 0 || std::fabs(t.x - want.x) <= 0.5f) && std::fabs(t.y - want.y) <= 0.5f && t.colour == want.colour &&
        t.text == want.text) {
      return pauses;
    }
  }
  return -1;
}

// Numbers are read until the first word that is not one, so an op keeps only its leading numbers.
std::vector<std::vector<float>> Trace::Ops(std::string_view name) const {
  std::vector<std::vector<float>> ops;
  const std::string head = std::string(name) + " ";
  for (const std::string& line : lines) {
    if (line.rfind(head, 0) != 0) continue;
    std::istringstream in(line.substr(head.size()));
    std::vector<float> numbers;
    float v = 0;
    while (in >> v) numbers.push_back(v);
    ops.push_back(numbers);
  }
  return ops;
}

Trace Trace::ScreenEndingAt(std::string_view line, int n) const {
  size_t clear = 0;
  int seen = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == kFullClear) clear = i;
    if (lines[i] == line && ++seen == n) {
      return Trace{status, std::vector<std::string>(lines.begin() + static_cast<long>(clear),
                                                    lines.begin() + static_cast<long>(i) + 1)};
    }
  }
  return Trace{status, {}};
}

// Without a match the whole trace comes back, not an empty one.
Trace Trace::After(std::string_view line) const {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) {
      return Trace{status, std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1, lines.end())};
    }
  }
  return *this;
}

Trace Trace::WithoutPenState() const {
  Trace t{status, {}};
  for (const std::string& l : lines) {
    if (l.rfind("width ", 0) == 0 || l.rfind("font ", 0) == 0) continue;
    t.lines.push_back(l);
  }
  return t;
}

}  // namespace aldova_test
