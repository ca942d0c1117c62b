// corvel_play.h - plays Corvel headless from a key script and reads back
// what its trace recorded: texts with their places and colours, drawing
// operations, pauses and how the run ended.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvel_test {

struct Text {
  float x = 0;
  float y = 0;
  int colour = 0;
  std::string kind;  // "formula" or "plain"
  std::string text;
};

// A drawing operation: its name ("line", "polygon", ...) and its numbers.
struct Op {
  std::string name;
  std::vector<float> v;
};

struct Play {
  int status = -1;                 // lessonplay's exit status
  std::vector<std::string> lines;  // the whole trace

  std::vector<Text> Texts() const;
  std::vector<Op> Ops(std::string_view name) const;
  int Count(std::string_view line) const;  // lines equal to `line`
  // A text at (x, y) in `colour`; x < 0 accepts any x (a text that
  // continues a line, placed after the text before it).
  bool HasText(float x, float y, int colour, std::string_view text) const;
  int CountText(float x, float y, int colour, std::string_view text) const;
  // The trace from the n-th line equal to `marker` (0-based) up to the next
  // one, or to the end.
  Play Section(std::string_view marker, int n) const;
  // The lines before the first one equal to `line` (all if none is).
  Play Until(std::string_view line) const;
  // The lines that draw (texts and operations), without the key and entry
  // lines, for comparing two runs of a step. Width lines are left out too:
  // the trace records a width only when it changes, so the first run of a
  // step may show a change that the second does not need.
  std::vector<std::string> Drawing() const;
  std::string EndReason() const;  // the word after "end"
};

// A text a step must write: x < 0 accepts any x (a text continuing its line).
struct TextFact {
  double x;
  double y;
  int colour;
  const char* text;
};

// What one step shows when played from program start.
struct StepFacts {
  const char* name;
  const char* keys;  // from program start; the step's last key returns to its bar
  int pauses;        // any-key pauses and animation prompts of the step
  std::vector<TextFact> texts;
};

// Plays the step and checks its pause count, its texts and that it ends
// back at `bar`, drawn once at the landing and once after the step.
void ExpectStepFacts(const StepFacts& step, const char* bar);
// Plays `keys`, which run one step twice from its bar, and checks both runs
// draw the same. The runs start at the entry lines `entry` (e.g. "entry 3")
// number `first` and `first` + 1, counted from 0.
void ExpectSameScreenTwice(const char* keys, const char* entry, int first, const char* bar);

// A polygon with these edges whose points match `xy` within 0.2 px.
bool HasPolygon(const Play& p, int edges, const std::vector<float>& xy);

// Runs `lessonplay corvel --keys KEYS --trace FILE`.
Play PlayCorvel(const std::string& keys);

// The text of the sub-menu bars and the any-key pause, as the trace shows them.
inline constexpr const char* kTopic1Bar = "text 16 666 0 plain ①ピサの斜塔　②平面説明　③平面決定　④終了";
inline constexpr const char* kTopic2Bar =
    "text 16 666 0 plain ①P195Q　②平面位置関係　③平面と直線関係　④直線関係　⑤問2　⑥問3　⑦終了";
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Corvel　メニュー＞";
inline constexpr const char* kFullClear = "fillbox 0 0 1760 1800 15 15";

}  // namespace corvel_test
