// Every step of topics 3 and 4, played from the main menu: it reaches its
// bar without the error screen after exactly its pauses, and chosen again,
// directly or after another step, it draws the same screens; and it writes
// each of its texts in place after its pauses (the texts are tabled per topic
// in prism_volume_test.cpp and pyramid_volume_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/benrith_volumes/volumes_play.h"

namespace benrith_volumes_test {
namespace {

const StepCase kSteps[] = {
    {"StaircaseVolume", 3, 1, 22}, {"StackedPrism", 3, 2, 11},  {"StackedCylinder", 3, 3, 13},
    {"PrismAnswers", 3, 4, 7},     {"PyramidFromNet", 4, 1, 18}, {"ConePouring", 4, 2, 22},
    {"PyramidConeAnswers", 4, 3, 5}, {"ConeFormula", 4, 4, 4},   {"CubeCornerPyramid", 4, 5, 6},
};

const char* BarOf(const StepCase& c) { return c.topic == 3 ? kPrismBar : kPyramidBar; }

std::string Choose(const StepCase& c) { return " " + ChoiceKeys(c); }

// The runs of the steps chosen on the bar, one per choice: from the step's
// first full clear to the bar drawn under it, without the pen-width and font
// lines (the trace writes only changes, which depend on what came before).
std::vector<std::vector<std::string>> StepRuns(const Play& run, const char* bar) {
  std::vector<std::vector<std::string>> runs;
  bool inStep = false;
  int entries = 0;
  for (const std::string& l : run.lines) {
    if (l.rfind("entry ", 0) == 0) {
      if (++entries >= 2) runs.emplace_back();  // the first entry is the menu's
      inStep = false;
      continue;
    }
    if (runs.empty()) continue;
    if (l == kFullClear) inStep = true;
    if (!inStep || l.rfind("width ", 0) == 0 || l.rfind("font ", 0) == 0) continue;
    runs.back().push_back(l);
    if (l == bar) inStep = false;
  }
  return runs;
}

void ExpectSameRun(const std::vector<std::string>& first, const std::vector<std::string>& again) {
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(testing_support::FirstDifference(first, again), "");
}

class VolumeStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(VolumeStep, RunsToItsBarAfterExactlyItsPauses) {
  const StepCase& c = GetParam();
  Play run = PlayBenrith(std::to_string(c.topic) + " Enter" + Choose(c));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.CountStarting("error"), 0);
  Play step = run.AfterLastEntry();
  EXPECT_EQ(step.Count("pause"), c.pauses);
  // The bar comes back once, after the last pause, over the finished screen.
  EXPECT_EQ(step.BarReturnFault(BarOf(c)), "");

  // One key fewer and the step is still waiting.
  Play early = PlayBenrith(StepKeys(c.topic, c.item, c.pauses - 1));
  EXPECT_EQ(early.AfterLastEntry().Count(BarOf(c)), 0);
}

TEST_P(VolumeStep, ChosenAgainDrawsTheSameScreens) {
  const StepCase& c = GetParam();
  // Another step of the same topic in between.
  const StepCase& other = c.item == 1 ? kSteps[c.topic == 3 ? 1 : 5] : kSteps[c.topic == 3 ? 0 : 4];
  Play run = PlayBenrith(std::to_string(c.topic) + " Enter" + Choose(c) + Choose(c) + Choose(other) + Choose(c));
  EXPECT_EQ(run.status, 0);
  std::vector<std::vector<std::string>> runs = StepRuns(run, BarOf(c));
  ASSERT_EQ(runs.size(), 4u);
  ASSERT_EQ(runs[0].back(), BarOf(c));
  ExpectSameRun(runs[0], runs[1]);
  ExpectSameRun(runs[0], runs[3]);
}

TEST_P(VolumeStepFacts, WritesEachTextInPlaceAfterItsPauses) {
  const StepFacts& s = GetParam();
  Play step = PlayBenrith(StepKeys(s.topic, s.step, s.pauses)).AfterLastEntry();
  for (const Fact& f : s.facts) {
    EXPECT_EQ(step.PausesBefore({f.x, f.y, f.colour, f.text}), f.pauses)
        << "\"" << f.text << "\" at (" << f.x << ", " << f.y << ") colour " << f.colour;
  }
}

INSTANTIATE_TEST_SUITE_P(Benrith, VolumeStep, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace benrith_volumes_test
