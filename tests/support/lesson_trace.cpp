// lesson_trace.cpp - playing a lesson program and reading its trace.
#include "tests/support/lesson_trace.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/support/process.h"

namespace testing_support {

namespace {

bool StartsWith(const std::string& line, std::string_view word) { return line.rfind(word, 0) == 0; }

// "text X Y C KIND TEXT"; TEXT may hold blanks, even a leading one.
TraceText ParseText(const std::string& line) {
  TraceText t;
  std::istringstream in(line.substr(5));
  in >> t.x >> t.y >> t.colour >> t.kind;
  std::getline(in, t.text);
  if (!t.text.empty()) t.text.erase(0, 1);
  return t;
}

}  // namespace

LessonTrace LessonTrace::Play(const std::string& lessonplay, const std::string& program, const std::string& keys) {
  static const std::string dir = MakeTempDir("lesson_trace");
  static int runs = 0;
  const std::string trace = dir + "/" + program + std::to_string(++runs) + ".txt";
  ProcessResult r = RunProcess({lessonplay, program, "--keys", keys, "--trace", trace, "--time", "08:00:00"});
  LessonTrace run{r.status, ReadLines(trace)};
  std::remove(trace.c_str());
  return run;
}

std::vector<TraceText> LessonTrace::Texts() const {
  std::vector<TraceText> texts;
  for (const std::string& line : lines) {
    if (StartsWith(line, "text ")) texts.push_back(ParseText(line));
  }
  return texts;
}

int LessonTrace::PausesBefore(float x, float y, int colour, std::string_view text) const {
  int pauses = 0;
  for (const std::string& line : lines) {
    if (line == "pause") ++pauses;
    if (!StartsWith(line, "text ")) continue;
    const TraceText t = ParseText(line);
    if (t.text == text && t.colour == colour && std::fabs(t.y - y) < 0.1f && (x < 0 || std::fabs(t.x - x) < 0.1f)) {
      return pauses;
    }
  }
  return -1;
}

int LessonTrace::Count(std::string_view line) const {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

std::vector<std::vector<float>> LessonTrace::Ops(std::string_view name) const {
  std::vector<std::vector<float>> ops;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word != name) continue;
    std::vector<float> numbers;
    for (float v; in >> v;) numbers.push_back(v);
    ops.push_back(numbers);
  }
  return ops;
}

std::vector<LessonTrace> LessonTrace::Screens() const {
  std::vector<LessonTrace> screens;
  for (const std::string& line : lines) {
    if (line == kFullClearLine) screens.push_back({status, {}});
    if (!screens.empty()) screens.back().lines.push_back(line);
  }
  return screens;
}

LessonTrace LessonTrace::LastScreen() const {
  std::vector<LessonTrace> screens = Screens();
  return screens.empty() ? LessonTrace{status, {}} : screens.back();
}

LessonTrace LessonTrace::UpTo(std::string_view line) const {
  LessonTrace part{status, {}};
  for (const std::string& l : lines) {
    part.lines.push_back(l);
    if (l == line) break;
  }
  return part;
}

std::vector<std::string> LessonTrace::Drawing() const {
  std::vector<std::string> drawing;
  for (const std::string& l : lines) {
    if (!StartsWith(l, "width ") && !StartsWith(l, "font ")) drawing.push_back(l);
  }
  return drawing;
}

}  // namespace testing_support
