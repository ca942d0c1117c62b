// lesson_trace.h - a lesson program played headless (lessonplay) and its
// trace read back: texts with places and colours, drawing operations,
// pauses, and the trace cut into screens, steps and beats.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A text as the trace writes it ("text X Y C KIND TEXT"), or one looked
// for: there x < 0 matches any x on its line (a text that continues the one
// before it), y < 0 any line, and an empty kind either kind.
struct TraceText {
  float x = 0;
  float y = 0;
  int colour = 0;
  std::string text;
  std::string kind;  // "formula" or "plain"

  // Whether this text is `want`, places within `tolerance` px.
  bool Matches(const TraceText& want, float tolerance) const;
};

// The text of a "text ..." line; nothing for any other line.
std::optional<TraceText> ParseTextLine(const std::string& line);

// A text a lesson must write and the pauses it makes before it; x < 0
// stands for anywhere on its line (a text that continues the one before it).
struct PacedText {
  float x;
  float y;
  int colour;
  const char* text;
  int pauses;
};

// The texts one step writes, played from program start with `keys`.
struct StepFacts {
  const char* name;
  const char* keys;
  std::vector<PacedText> facts;
};
inline void PrintTo(const StepFacts& s, std::ostream* os) { *os << s.name; }

// A drawing operation's numbers and the pauses before it.
struct PacedOp {
  std::vector<float> numbers;
  int pauses = 0;
};

// How far a text may stand from where a test looks for it.
inline constexpr float kTextTolerance = 0.05f;

// Lines as the trace writes them.
inline constexpr const char* kFullClearLine = "fillbox 0 0 1760 1800 15 15";
inline constexpr const char* kPauseLine = "pause";
// The clock the lessons see unless a test asks for another.
inline constexpr const char* kFixedTime = "08:00:00";

struct LessonTrace {
  int status = -1;                 // lessonplay's exit status (3: error screen)
  std::vector<std::string> lines;  // the trace, one event a line

  // `lessonplay PROGRAM --keys KEYS --trace ... --time TIME`; an empty time
  // leaves the clock running.
  static LessonTrace Run(const std::string& lessonplay, const std::string& program, const std::string& keys,
                         const std::string& time = kFixedTime);

  // Texts.
  std::vector<TraceText> Texts() const;
  bool HasText(const TraceText& want, float tolerance = kTextTolerance) const;
  int CountText(const TraceText& want, float tolerance = kTextTolerance) const;
  // The pauses before the first text `want`; -1 if none comes.
  int PausesBefore(const TraceText& want, float tolerance = kTextTolerance) const;
  // The lines equal to `pause` before the first text for which `match`
  // holds; -1 if none does.
  int PausesBefore(const std::function<bool(const TraceText&)>& match, std::string_view pause = kPauseLine) const;

  // Lines.
  int Count(std::string_view line) const;
  bool Has(std::string_view line) const { return Count(line) > 0; }
  int CountStarting(std::string_view prefix) const;
  bool HasStarting(std::string_view prefix) const { return CountStarting(prefix) > 0; }
  std::vector<std::string> LinesStarting(std::string_view prefix) const;
  // The index of the first line equal to `line` at or after `from`; -1 if none.
  int IndexOf(std::string_view line, int from = 0) const;
  // The word after "end"; empty if the run did not record its end.
  std::string EndReason() const;

  // Drawing operations.
  // The numbers of every operation called `name` ("polygon", "line", ...).
  std::vector<std::vector<float>> Ops(std::string_view name) const;
  std::vector<PacedOp> PacedOps(std::string_view name) const;
  // The numbers after `prefix` on every line that starts with it
  // ("polygon 0 13 ": the points of the polygons filled in colour 13).
  std::vector<std::vector<float>> NumbersAfter(std::string_view prefix) const;

  // Parts of the trace, each with this run's status.
  // One trace per full clear, from it up to the next.
  std::vector<LessonTrace> Screens() const;
  LessonTrace LastScreen() const;
  // The lines up to and including the first equal to `line`.
  LessonTrace UpTo(std::string_view line) const;
  // The lines before the first equal to `line` (all if none is).
  LessonTrace Until(std::string_view line) const;
  // The lines after the first equal to `line` (all if none is).
  LessonTrace After(std::string_view line) const;
  // From the n-th line equal to `marker` (from 0) up to the next, or the end.
  LessonTrace Section(std::string_view marker, int n) const;
  // After the n-th number entry (from 0) up to the next: one run of a step,
  // ended by the next number typed.
  LessonTrace AfterEntry(int n) const;
  // After the last number entry: the run of the step chosen last.
  LessonTrace AfterLastEntry() const;
  // After the n-th pause (0: before the first) up to the next pause.
  LessonTrace Beat(int n) const;
  // Cut at every line equal to `prompt`: part i holds what came before
  // prompt i since the one before it; the rest follows as the last part.
  std::vector<LessonTrace> Frames(std::string_view prompt) const;
  // From the last full clear before the n-th line equal to `line` (from 1)
  // up to and including that line; empty if there are fewer.
  LessonTrace ScreenEndingAt(std::string_view line, int n) const;
  // The lines before the first key pressed after the last pause: a step's
  // run without the number then typed at its bar.
  LessonTrace BeforeLastKeys() const;
  // Without the lines that start with `prefix`.
  LessonTrace Without(std::string_view prefix) const;
  // Without the pen-width and font lines, which the trace writes only when
  // they change.
  LessonTrace WithoutPenState() const;
  std::vector<std::string> Drawing() const { return WithoutPenState().lines; }

  // What is wrong with how a step's run hands back to its bar; empty if
  // `bar` comes exactly once, after the last pause (under the finished
  // screen).
  std::string BarReturnFault(std::string_view bar) const;

  // For a step chosen twice in a row, one screen each: where the two last
  // screens, each up to and including `bar` and without pen-width lines,
  // part (as FirstDifference says it); also what is missing if there are
  // not two screens or the first never reaches `bar`. Empty if both draw
  // the same.
  std::string ChosenTwiceDifference(std::string_view bar) const;
};

// Where two runs of lines first part: "line N: A | B", "(end)" for a run
// that stops there; empty if they are the same line for line.
std::string FirstDifference(const std::vector<std::string>& first, const std::vector<std::string>& second);

// Whether two lists of numbers agree within `tolerance`.
bool Near(const std::vector<float>& got, const std::vector<float>& want, float tolerance = 0.15f);
int CountNear(const std::vector<std::vector<float>>& ops, const std::vector<float>& want, float tolerance = 0.15f);

}  // namespace testing_support
