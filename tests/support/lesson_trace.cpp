// lesson_trace.cpp - playing a lesson program and reading its trace.
#include "tests/support/lesson_trace.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "tests/support/process.h"

namespace testing_support {

namespace {

// With a start position of 0, rfind can only match at the first character, so this is a prefix
// test.
bool StartsWith(const std::string& line, std::string_view word) { return line.rfind(word, 0) == 0; }

// Matches any line whose first characters are "entry", with or without more letters after them.
bool IsEntry(const std::string& line) { return StartsWith(line, "entry"); }

// The numbers left in a line after its first word (or a prefix).
std::vector<float> ReadNumbers(std::istringstream& in) {
  std::vector<float> numbers;
  // Reading stops at the first word that is not a number, so "move 1 2 x 3" read after its first
  // word gives {1, 2}.
  for (float v; in >> v;) numbers.push_back(v);
  return numbers;
}

}  // namespace

bool TraceText::Matches(const TraceText& want, float tolerance) const {
  // A negative x or y, or an empty kind, in `want` matches anything. Text and colour must always
  // be equal. With tolerance 1, a wanted x of 100 matches 100.8.
  return text == want.text && colour == want.colour && (want.kind.empty() || kind == want.kind) &&
         (want.x < 0 || std::fabs(x - want.x) <= tolerance) && (want.y < 0 || std::fabs(y - want.y) <= tolerance);
}

// TEXT may hold blanks, even a leading one: it is everything after the
// blank that follows KIND.
std::optional<TraceText> ParseTextLine(const std::string& line) {
  if (!StartsWith(line, "text ")) return std::nullopt;
  TraceText t;
  // Skips "text " and reads four fields. The line "text 10 20 c label  hi" leaves "  hi"; erasing
  // the separating blank keeps the text's own leading blank, " hi".
  std::istringstream in(line.substr(5));
  in >> t.x >> t.y >> t.colour >> t.kind;
  std::getline(in, t.text);
  if (!t.text.empty()) t.text.erase(0, 1);
  return t;
}

LessonTrace LessonTrace::Run(const std::string& lessonplay, const std::string& program, const std::string& keys,
                             const std::string& time) {
  // The directory is made once per test process. The counter keeps file names apart, so a second
  // run of "clock" writes clock2.txt.
  static const std::string dir = MakeTempDir("lesson_trace");
  static int runs = 0;
  const std::string trace = dir + "/" + program + std::to_string(++runs) + ".txt";
  std::vector<std::string> argv = {lessonplay, program, "--keys", keys, "--trace", trace};
  if (!time.empty()) argv.insert(argv.end(), {"--time", time});
  ProcessResult r = RunProcess(argv, 120);
  LessonTrace run{r.status, ReadLines(trace)};
  // The trace is deleted once its lines are read, so repeated runs leave no files behind.
  std::remove(trace.c_str());
  return run;
}

std::vector<TraceText> LessonTrace::Texts() const {
  std::vector<TraceText> texts;
  for (const std::string& line : lines) {
    if (auto t = ParseTextLine(line)) texts.push_back(*t);
  }
  return texts;
}

bool LessonTrace::HasText(const TraceText& want, float tolerance) const { return CountText(want, tolerance) > 0; }

int LessonTrace::CountText(const TraceText& want, float tolerance) const {
  int n = 0;
  for (const TraceText& t : Texts()) n += t.Matches(want, tolerance);
  return n;
}

int LessonTrace::PausesBefore(const TraceText& want, float tolerance) const {
  // Uses the pause line that the other overload takes by default.
  return PausesBefore([&](const TraceText& t) { return t.Matches(want, tolerance); });
}

int LessonTrace::PausesBefore(const std::function<bool(const TraceText&)>& match, std::string_view pause) const {
  int pauses = 0;
  for (const std::string& line : lines) {
    if (line == pause) ++pauses;
    // Counts pause lines up to the first matching text line. It returns -1 if no text line
    // matches, even when pauses were seen.
    if (auto t = ParseTextLine(line); t && match(*t)) return pauses;
  }
  return -1;
}

int LessonTrace::Count(std::string_view line) const {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

int LessonTrace::CountStarting(std::string_view prefix) const {
  int n = 0;
  for (const std::string& l : lines) n += StartsWith(l, prefix);
  return n;
}

std::vector<std::string> LessonTrace::LinesStarting(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& l : lines) {
    if (StartsWith(l, prefix)) found.push_back(l);
  }
  return found;
}

int LessonTrace::IndexOf(std::string_view line, int from) const {
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i < lines.size(); ++i) {
    if (lines[i] == line) return static_cast<int>(i);
  }
  return -1;
}

std::string LessonTrace::EndReason() const {
  for (const std::string& line : lines) {
    if (StartsWith(line, "end ")) return line.substr(4);
  }
  return "";
}

std::vector<std::vector<float>> LessonTrace::Ops(std::string_view name) const {
  std::vector<std::vector<float>> ops;
  for (const PacedOp& op : PacedOps(name)) ops.push_back(op.numbers);
  return ops;
}

std::vector<PacedOp> LessonTrace::PacedOps(std::string_view name) const {
  std::vector<PacedOp> ops;
  int pauses = 0;
  for (const std::string& line : lines) {
    // Each op is tagged with the number of pause lines before it, which is its beat index in
    // Beat's numbering. Only an exact first word selects the op.
    if (line == kPauseLine) ++pauses;
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == name) ops.push_back({ReadNumbers(in), pauses});
  }
  return ops;
}

std::vector<std::vector<float>> LessonTrace::NumbersAfter(std::string_view prefix) const {
  std::vector<std::vector<float>> found;
  for (const std::string& line : lines) {
    if (!StartsWith(line, prefix)) continue;
    std::istringstream in(line.substr(prefix.size()));
    found.push_back(ReadNumbers(in));
  }
  return found;
}

std::vector<LessonTrace> LessonTrace::Screens() const {
  std::vector<LessonTrace> screens;
  for (const std::string& line : lines) {
    // The new screen is started before the line is appended, so each screen begins with its
    // full-clear line. Lines before the first clear belong to no screen.
    if (line == kFullClearLine) screens.push_back({status, {}});
    if (!screens.empty()) screens.back().lines.push_back(line);
  }
  return screens;
}

LessonTrace LessonTrace::LastScreen() const {
  std::vector<LessonTrace> screens = Screens();
  return screens.empty() ? LessonTrace{status, {}} : screens.back();
}

// The matching line is kept here, while Until leaves it out. If the line never appears, both
// return the whole trace.
LessonTrace LessonTrace::UpTo(std::string_view line) const {
  LessonTrace part{status, {}};
  for (const std::string& l : lines) {
    part.lines.push_back(l);
    if (l == line) break;
  }
  return part;
}

LessonTrace LessonTrace::Until(std::string_view line) const {
  LessonTrace part{status, {}};
  for (const std::string& l : lines) {
    if (l == line) break;
    part.lines.push_back(l);
  }
  return part;
}

LessonTrace LessonTrace::After(std::string_view line) const {
  const int at = IndexOf(line);
  // If the line is absent, the whole trace comes back rather than an empty one.
  if (at < 0) return *this;
  return {status, std::vector<std::string>(lines.begin() + at + 1, lines.end())};
}

LessonTrace LessonTrace::Section(std::string_view marker, int n) const {
  LessonTrace part{status, {}};
  int seen = -1;
  for (const std::string& line : lines) {
    // Markers are counted from 0. For n = 1 the result runs from the second marker line, which is
    // included, up to just before the third.
    if (line == marker && ++seen > n) break;
    if (seen == n) part.lines.push_back(line);
  }
  return part;
}

// Works like Section with entry lines as markers, except the entry lines themselves are left out.
LessonTrace LessonTrace::AfterEntry(int n) const {
  LessonTrace part{status, {}};
  int seen = -1;
  for (const std::string& line : lines) {
    if (IsEntry(line)) {
      if (++seen > n) break;
      continue;
    }
    if (seen == n) part.lines.push_back(line);
  }
  return part;
}

LessonTrace LessonTrace::AfterLastEntry() const {
  LessonTrace part{status, {}};
  for (const std::string& line : lines) {
    if (IsEntry(line)) {
      // Every entry line throws away what was gathered, so with no entry lines at all the whole
      // trace is returned.
      part.lines.clear();
    } else {
      part.lines.push_back(line);
    }
  }
  return part;
}

// Beat 0 is everything before the first pause, and beat n lies between the nth and (n+1)th pauses.
// Pause lines are never included.
LessonTrace LessonTrace::Beat(int n) const {
  LessonTrace beat{status, {}};
  int pauses = 0;
  for (const std::string& line : lines) {
    if (line == kPauseLine) {
      ++pauses;
    } else if (pauses == n) {
      beat.lines.push_back(line);
    }
  }
  return beat;
}

std::vector<LessonTrace> LessonTrace::Frames(std::string_view prompt) const {
  // There is always one more frame than there are prompt lines, and the prompt lines are dropped.
  // A trace with no prompt gives a single frame.
  std::vector<LessonTrace> frames(1, LessonTrace{status, {}});
  for (const std::string& line : lines) {
    if (line == prompt) {
      frames.push_back({status, {}});
    } else {
      frames.back().lines.push_back(line);
    }
  }
  return frames;
}

// n counts from 1. The result runs from the last full clear before the nth occurrence, or from the
// first line if there was none, through that occurrence. If there is no nth occurrence it is
// empty.
LessonTrace LessonTrace::ScreenEndingAt(std::string_view line, int n) const {
  size_t clear = 0;
  int seen = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == kFullClearLine) clear = i;
    if (lines[i] == line && ++seen == n) {
      return {status, std::vector<std::string>(lines.begin() + static_cast<long>(clear),
                                               lines.begin() + static_cast<long>(i) + 1)};
    }
  }
  return {status, {}};
}

LessonTrace LessonTrace::BeforeLastKeys() const {
  size_t start = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == kPauseLine) start = i + 1;
  }
  LessonTrace part{status, {}};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= start && StartsWith(lines[i], "key ")) break;
    part.lines.push_back(lines[i]);
  }
  return part;
}

LessonTrace LessonTrace::Without(std::string_view prefix) const {
  LessonTrace part{status, {}};
  for (const std::string& l : lines) {
    if (!StartsWith(l, prefix)) part.lines.push_back(l);
  }
  return part;
}

LessonTrace LessonTrace::WithoutPenState() const { return Without("width ").Without("font "); }

std::string LessonTrace::BarReturnFault(std::string_view bar) const {
  int lastBar = -1;
  int lastPause = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == bar) lastBar = static_cast<int>(i);
    if (lines[i] == kPauseLine) lastPause = static_cast<int>(i);
  }
  // An empty result means the bar appears exactly once and comes after the last pause. With no
  // pause, lastPause is -1 and only the count matters.
  if (lastBar < 0) return "no bar";
  if (lastBar < lastPause) return "the bar comes before the last pause";
  if (const int bars = Count(bar); bars != 1) return "the bar comes " + std::to_string(bars) + " times";
  return "";
}

std::string LessonTrace::ChosenTwiceDifference(std::string_view bar) const {
  const std::vector<LessonTrace> screens = Screens();
  if (screens.size() < 2) return "fewer than two screens";
  // Pen-width lines are left out: the trace writes only changes, and the
  // width before the first run is the bar's, before the second the step's.
  const std::vector<std::string> first = screens[screens.size() - 2].UpTo(bar).Without("width ").lines;
  // The last two screens are compared, each cut just after its first bar line.
  const std::vector<std::string> second = screens.back().UpTo(bar).Without("width ").lines;
  if (first.empty() || first.back() != bar) return "the first run never reaches its bar";
  return FirstDifference(first, second);
}

std::string FirstDifference(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
  if (differ.first == first.end() && differ.second == second.end()) return "";
  return "line " + std::to_string(differ.first - first.begin()) + ": " +
         (differ.first == first.end() ? "(end)" : *differ.first) + " | " +
         (differ.second == second.end() ? "(end)" : *differ.second);
}

bool Near(const std::vector<float>& got, const std::vector<float>& want, float tolerance) {
  // The sizes must match, and each element is compared against the tolerance in absolute terms.
  if (got.size() != want.size()) return false;
  for (size_t i = 0; i < got.size(); ++i) {
    if (std::fabs(got[i] - want[i]) > tolerance) return false;
  }
  return true;
}

int CountNear(const std::vector<std::vector<float>>& ops, const std::vector<float>& want, float tolerance) {
  int n = 0;
  // Each op that is Near adds one, so matching duplicates are each counted.
  for (const auto& op : ops) n += Near(op, want, tolerance);
  return n;
}

}  // namespace testing_support
