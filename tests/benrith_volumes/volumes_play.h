// volumes_play.h - Benrith's volume topics played headless from a key script
// (lessonplay), read back with the shared trace reader, plus what these
// steps need beyond it: the run of the step chosen last, and the drawing
// operations with the number of pauses before each.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/lesson_trace.h"

namespace benrith_volumes_test {

struct Play : testing_support::LessonTrace {
  // The lines after the last number entry: the run of the step chosen last.
  Play AfterLastEntry() const;
  int CountStarting(std::string_view prefix) const;
  // Every operation called `name` ("polygon", "fillellipse", ...): its
  // numbers, and the pauses before it.
  struct Op {
    std::vector<float> numbers;
    int pauses = 0;
  };
  std::vector<Op> PacedOps(std::string_view name) const;
};

// `lessonplay benrith --keys KEYS` with the clock fixed.
Play PlayBenrith(const std::string& keys);

// The keys that open topic `topic` from the main menu and run its step
// `step` through `pauses` any-key pauses.
std::string StepKeys(int topic, int step, int pauses);

inline constexpr const char* kFullClear = testing_support::kFullClearLine;
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Benrith　メニュー＞";
inline constexpr const char* kPrismBar = "text 16 666 0 plain  ①P209Q　②角柱　③円柱た１　④問１　⑤終了";
inline constexpr const char* kPyramidBar = "text 16 666 0 plain  ①P211Q　②円錐　③問２　④問３　⑤問４　⑥終了";

// A text of a step (x < 0: anywhere on its line) and the pauses before it.
struct Fact {
  float x;
  float y;
  int colour;
  const char* text;
  int pauses;
};

// What one step writes, from the bar choice on.
struct StepFacts {
  const char* name;
  int topic;
  int step;
  int pauses;  // every pause of the step
  std::vector<Fact> facts;
};
inline void PrintTo(const StepFacts& s, std::ostream* os) { *os << s.name; }

}  // namespace benrith_volumes_test
