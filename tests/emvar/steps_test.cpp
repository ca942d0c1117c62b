// Every step of topic 1, played from the main menu: it reaches the bar
// without the error screen after exactly its pauses and prompts, with its
// animations ended at once or turned through a whole turn first, and chosen
// twice in a row it draws the same screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "tests/emvar/emvar_play.h"

namespace emvar_test {
namespace {

struct StepCase {
  const char* name;
  const char* keys;  // from the topic-1 bar to the end of the step
  int pauses;        // any-key pauses
  int prompts;       // frames of the turning animations
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

const StepCase kSteps[] = {
    {"PointLineFace", "1 Enter Space*11", 11, 0},
    {"PrismAndCylinder", "2 Enter Space*11", 11, 0},
    {"ZigzagPrism", "3 Enter Space*4", 4, 0},
    {"TurnedRectangleAndTriangle", "4 Enter Space 1 Space*4 1 Space*5", 10, 2},
    {"TurnedRectangleAndTriangleFullTurns", "4 Enter Space Space*72 1 Space*4 Space*72 1 Space*5", 10, 146},
    {"RevolvedCrossSections", "5 Enter Space*10", 10, 0},
    {"SphereOfRevolution", "6 Enter Space 1 Space*5", 6, 1},
    {"SphereOfRevolutionFullTurn", "6 Enter Space Space*72 1 Space*5", 6, 73},
    {"TurnedTrapezoid", "7 Enter Space 1 Space", 2, 1},
    {"TurnedTrapezoidFullTurn", "7 Enter Space Space*120 1 Space", 2, 121},
    {"FigureThatWasTurned", "8 Enter Space*4", 4, 0},
    {"Doughnut", "9 Enter Space 1 Space", 2, 1},
    {"DoughnutFullTurn", "9 Enter Space Space*72 1 Space", 2, 73},
};

class EmvarStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(EmvarStep, RunsToItsBarAfterItsPausesAndPrompts) {
  const StepCase& c = GetParam();
  Play run = PlayEmvar(std::string("1 Enter ") + c.keys);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.CountStarting("error"), 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "end keys");
  Play step = run.LastScreen();
  EXPECT_EQ(step.Count(kAnyKey), c.pauses);
  EXPECT_EQ(step.Count(kPrompt), c.prompts);
  // The bar comes back at once after the last key, under the step's screen.
  auto lastKey = std::find_if(step.lines.rbegin(), step.lines.rend(),
                              [](const std::string& l) { return l.rfind("key ", 0) == 0; });
  auto bar = std::find(step.lines.rbegin(), step.lines.rend(), kTopic1Bar);
  ASSERT_NE(bar, step.lines.rend());
  EXPECT_LT(bar, lastKey);
  EXPECT_EQ(step.Count(kTopic1Bar), 1);
  for (auto it = step.lines.rbegin(); it != bar; ++it) EXPECT_NE(*it, "pause");
}

TEST_P(EmvarStep, ChosenTwiceInARowDrawsTheSameScreen) {
  const StepCase& c = GetParam();
  Play run = PlayEmvar(std::string("1 Enter ") + c.keys + " " + c.keys);
  ASSERT_GE(run.Screens().size(), 3u);
  EXPECT_EQ(run.ChosenTwiceDifference(kTopic1Bar), "");
}

INSTANTIATE_TEST_SUITE_P(Topic1, EmvarStep, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(EmvarSteps, EveryStepAfterAnotherDrawsAsFromTheMenu) {
  // Whatever a step leaves in the shared points, the next one draws the same.
  Play alone = PlayEmvar("1 Enter 6 Enter Space 1 Space*5");
  Play after = PlayEmvar("1 Enter 5 Enter Space*10 3 Enter Space*4 6 Enter Space 1 Space*5");
  EXPECT_EQ(alone.LastScreen().Drawing(), after.LastScreen().Drawing());
}

}  // namespace
}  // namespace emvar_test
