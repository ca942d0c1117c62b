// benrith_play.h - Benrith played headless from a key script, and the
// lines its menus and bars write.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/lesson_trace.h"

namespace benrith_test {

using testing_support::CountNear;
using testing_support::LessonTrace;
using testing_support::Near;

inline LessonTrace PlayBenrith(const std::string& keys) { return LessonTrace::Run(LESSONPLAY_PATH, "benrith", keys); }

inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Benrith　メニュー＞";
inline constexpr const char* kMenuPrompt = "text 816 648 0 plain 番号を入力して下さい。";
inline constexpr const char* kTopic1Bar = "text 16 666 0 plain  ①P206Q　②説明　③問1　④問2　⑤問4　⑥問5　⑦終了";
inline constexpr const char* kTopic2Bar = "text 16 666 0 plain P208 基本の問題 ①1　②2,3　③4　④5　⑤終了";

// A step chosen on its topic's bar and the pauses it makes before it hands
// back to the bar.
struct StepCase {
  const char* name;
  int topic;
  int item;
  int pauses;
};
inline void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// "<item> Enter Space*<pauses>": the step chosen on its bar and played through.
inline std::string ChoiceKeys(const StepCase& c) {
  return std::to_string(c.item) + " Enter Space*" + std::to_string(c.pauses);
}

// A text of a step and the pauses before it.
using Fact = testing_support::PacedText;
using testing_support::StepFacts;

// Instantiated per topic with its table of facts (the test: steps_test.cpp).
class BenrithStepFacts : public ::testing::TestWithParam<StepFacts> {};

}  // namespace benrith_test
