// Every step of topics 2 and 3, played from the main menu: it reaches its
// bar without the error screen after exactly its pauses, the bar comes at
// once after its last beat, and chosen twice in a row it draws the same
// screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/emvar_nets/nets_play.h"

namespace emvar_nets_test {
namespace {

class NetsStep : public ::testing::TestWithParam<Step> {};

TEST_P(NetsStep, RunsToItsBarAfterExactlyItsPauses) {
  const Step& s = GetParam();
  Play run = emvar_test::PlayEmvar(StepKeys(s));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.CountStarting("error"), 0);
  Play step = run.AfterLastEntry();
  EXPECT_EQ(step.Count("pause"), s.pauses);
  // The bar is written once, after the last pause, with no key in between.
  EXPECT_EQ(step.Count(BarOf(s)), 1);
  Play end = step.Beat(s.pauses);
  EXPECT_EQ(end.Count(BarOf(s)), 1);
  EXPECT_EQ(end.CountStarting("key"), 1);  // only the key of the last pause
  EXPECT_EQ(end.Count(emvar_test::kFullClear), 0);
}

TEST_P(NetsStep, OneKeyShortOfTheEndLeavesTheStepWaiting) {
  const Step& s = GetParam();
  Step shorter = s;
  shorter.pauses = s.pauses - 1;
  Play step = emvar_test::PlayEmvar(StepKeys(shorter)).AfterLastEntry();
  EXPECT_EQ(step.Count(BarOf(s)), 0);
  EXPECT_EQ(step.Count("pause"), s.pauses);
}

// The drawing of the nth step chosen on a bar (counting the run's number
// entries, the main menu's first): from the step's first full clear up to
// and including the bar written after it.
std::vector<std::string> StepDrawing(const Play& run, int nth, const char* bar) {
  Play part{run.status, {}};
  int entries = 0;
  for (const std::string& line : run.lines) {
    if (line.rfind("entry ", 0) == 0) ++entries;
    if (entries != nth) continue;
    if (part.lines.empty() && line != emvar_test::kFullClear) continue;
    part.lines.push_back(line);
    if (line == bar) break;
  }
  return part.Drawing();
}

TEST_P(NetsStep, ChosenTwiceInARowDrawsTheSameScreens) {
  const Step& s = GetParam();
  Play run = emvar_test::PlayEmvar(StepKeys(s) + " " + ChoiceKeys(s));
  // Entry 1 is the main menu's, 2 and 3 the bar's.
  std::vector<std::string> first = StepDrawing(run, 2, BarOf(s));
  std::vector<std::string> second = StepDrawing(run, 3, BarOf(s));
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(first.back(), BarOf(s));
  EXPECT_EQ(testing_support::FirstDifference(first, second), "");
}

INSTANTIATE_TEST_SUITE_P(Topics2And3, NetsStep, ::testing::ValuesIn(AllSteps()),
                         [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

TEST(NetsStep, AnyKeyIncludingOneOnlyAdvancesABeat) {
  // The key 1 ends animations elsewhere; here it is just another key.
  Play run = emvar_test::PlayEmvar("2 Enter 4 Enter 1*42");
  Play step = run.AfterLastEntry();
  EXPECT_EQ(step.Count("pause"), 42);
  EXPECT_EQ(step.Count(kNetsBar), 1);
}

}  // namespace
}  // namespace emvar_nets_test
