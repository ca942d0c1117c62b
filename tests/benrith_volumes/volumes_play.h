// volumes_play.h - Benrith's volume topics (3 and 4) as the tests play them:
// their bars, the keys of a step and what a step writes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/benrith/benrith_play.h"

namespace benrith_volumes_test {

using benrith_test::ChoiceKeys;
using benrith_test::Fact;
using benrith_test::kMenuTitle;
using benrith_test::PlayBenrith;
using benrith_test::StepCase;
using Play = testing_support::LessonTrace;
using testing_support::PacedOp;

inline constexpr const char* kFullClear = testing_support::kFullClearLine;
inline constexpr const char* kPrismBar = "text 16 666 0 plain  ①P209Q　②角柱　③円柱た１　④問１　⑤終了";
inline constexpr const char* kPyramidBar = "text 16 666 0 plain  ①P211Q　②円錐　③問２　④問３　⑤問４　⑥終了";

// The keys that open topic `topic` from the main menu and run its step
// `step` through `pauses` any-key pauses.
inline std::string StepKeys(int topic, int step, int pauses) {
  return std::to_string(topic) + " Enter " + std::to_string(step) + " Enter Space*" + std::to_string(pauses);
}

// What one step writes, from the bar choice on.
struct StepFacts {
  const char* name;
  int topic;
  int step;
  int pauses;  // every pause of the step
  std::vector<Fact> facts;
};
inline void PrintTo(const StepFacts& s, std::ostream* os) { *os << s.name; }

// Instantiated per topic with its table of facts (the test: steps_test.cpp).
class VolumeStepFacts : public ::testing::TestWithParam<StepFacts> {};

}  // namespace benrith_volumes_test
