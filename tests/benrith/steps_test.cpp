// Every step of topics 1 and 2, played from the main menu: it reaches its
// bar without the error screen after exactly its pauses, and chosen twice
// in a row it draws the same screen from its own full clear.
#include <gtest/gtest.h>

#include <string>

#include "tests/benrith/benrith_play.h"

namespace benrith_test {
namespace {

const StepCase kSteps[] = {
    {"PyramidShadows", 1, 1, 14},   {"CylinderViews", 1, 2, 12},      {"Exercise1Answers", 1, 3, 7},
    {"Exercise2Answers", 1, 4, 9},  {"Exercise4Answers", 1, 5, 2},    {"Exercise5Answers", 1, 6, 4},
    {"PentagonalPrism", 2, 1, 11},  {"TurnedFigureAndNet", 2, 2, 11}, {"ConeNet", 2, 3, 9},
    {"SolidsFromDrawings", 2, 4, 4},
};

const char* BarOf(const StepCase& c) { return c.topic == 1 ? kTopic1Bar : kTopic2Bar; }

class BenrithStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(BenrithStep, RunsFromTheMenuToItsBarAfterItsPauses) {
  const StepCase& c = GetParam();
  LessonTrace run = PlayBenrith(std::to_string(c.topic) + " Enter " + ChoiceKeys(c));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.CountStarting("error"), 0);
  LessonTrace step = run.LastScreen();
  EXPECT_EQ(step.Count("pause"), c.pauses);
  // The bar comes once, after the last pause, under the finished screen.
  EXPECT_EQ(step.BarReturnFault(BarOf(c)), "");
}

TEST_P(BenrithStep, ChosenTwiceInARowDrawsTheSameScreen) {
  const StepCase& c = GetParam();
  LessonTrace run = PlayBenrith(std::to_string(c.topic) + " Enter " + ChoiceKeys(c) + " " + ChoiceKeys(c));
  EXPECT_EQ(run.ChosenTwiceDifference(BarOf(c)), "");
}

// Each step after another step of its topic draws what it draws first.
TEST_P(BenrithStep, AfterEveryOtherStepOfItsTopicDrawsTheSameScreen) {
  const StepCase& c = GetParam();
  std::string keys = std::to_string(c.topic) + " Enter " + ChoiceKeys(c);
  for (const StepCase& other : kSteps) {
    if (other.topic == c.topic && other.item != c.item) keys += " " + ChoiceKeys(other) + " " + ChoiceKeys(c);
  }
  // Screens: the menu, the topic's landing, then the steps in turn.
  std::vector<LessonTrace> screens = PlayBenrith(keys).Screens();
  ASSERT_GE(screens.size(), 3u);
  const std::vector<std::string> first = screens[2].UpTo(BarOf(c)).Drawing();
  for (size_t k = 4; k < screens.size(); k += 2) {
    EXPECT_EQ(screens[k].UpTo(BarOf(c)).Drawing(), first) << "after the step of screen " << k - 1;
  }
}

TEST_P(BenrithStepFacts, WritesEachTextInItsPlaceColourAndBeat) {
  LessonTrace step = PlayBenrith(GetParam().keys).LastScreen();
  for (const Fact& f : GetParam().facts) {
    SCOPED_TRACE(std::string(f.text) + " at y " + std::to_string(f.y));
    EXPECT_EQ(step.PausesBefore({f.x, f.y, f.colour, f.text}), f.pauses);
  }
}

INSTANTIATE_TEST_SUITE_P(BothTopics, BenrithStep, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace benrith_test
