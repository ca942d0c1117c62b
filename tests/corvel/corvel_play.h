// corvel_play.h - Corvel played headless from a key script and read with the
// shared trace reader; the checks its step tests share.
#pragma once

#include <string>
#include <vector>

#include "tests/support/lesson_trace.h"

namespace corvel_test {

using Play = testing_support::LessonTrace;
using Text = testing_support::TraceText;
// A drawing operation's numbers ("line", "polygon", ...).
using Op = std::vector<float>;

// `lessonplay corvel --keys KEYS` with the clock fixed.
inline Play PlayCorvel(const std::string& keys) { return Play::Run(LESSONPLAY_PATH, "corvel", keys, "12:00:00"); }

// The lines that draw (texts and operations), without the key and entry
// lines, for comparing two runs of a step. Width lines are left out too:
// the trace records a width only when it changes, so the first run of a
// step may show a change that the second does not need.
std::vector<std::string> StepDrawing(const Play& run);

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

// The text of the sub-menu bars and the any-key pause, as the trace shows them.
inline constexpr const char* kTopic1Bar = "text 16 666 0 plain ①ピサの斜塔　②平面説明　③平面決定　④終了";
inline constexpr const char* kTopic2Bar =
    "text 16 666 0 plain ①P195Q　②平面位置関係　③平面と直線関係　④直線関係　⑤問2　⑥問3　⑦終了";
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Corvel　メニュー＞";
inline constexpr const char* kFullClear = testing_support::kFullClearLine;

}  // namespace corvel_test
