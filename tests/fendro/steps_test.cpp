// Every step of both topics, played from the main menu: it reaches its bar
// without the error screen after exactly its pauses, and chosen twice in a
// row it draws the same screen. The facts of each step (its texts, places,
// colours and beats) are tabled per topic in topic1_test.cpp and
// topic2_test.cpp.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/fendro/fendro_play.h"

namespace fendro_test {
namespace {

struct StepCase {
  const char* name;
  int topic;
  int step;
  int pauses;  // any-key pauses before the step returns to its bar
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }


const StepCase kSteps[] = {
    {"SortSolids", 1, 1, 12},         {"Polyhedron", 1, 2, 21},       {"BasesFacesVertices", 1, 3, 12},
    {"RegularPrismPyramid", 1, 4, 10}, {"Exercise2", 1, 5, 8},         {"Exercise3", 1, 6, 5},
    {"Exercise4Sphere", 1, 7, 4},      {"CompareRegular", 2, 1, 8},    {"DefineRegular", 2, 2, 9},
    {"Bipyramid", 2, 3, 3},            {"PolyhedraTable", 2, 4, 16},   {"EulerCheckTable", 2, 5, 6},
};

std::string StepKeys(const StepCase& c) {
  return std::to_string(c.step) + " Enter Space*" + std::to_string(c.pauses);
}

const char* BarOf(const StepCase& c) { return c.topic == 1 ? kTopic1Bar : kTopic2Bar; }

class FendroStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FendroStep, RunsFromTheMenuToItsBarAfterItsPauses) {
  const StepCase& c = GetParam();
  Play run = PlayFendro(std::to_string(c.topic) + " Enter " + StepKeys(c));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.CountStarting("error"), 0);
  Play step = run.LastScreen();
  EXPECT_EQ(step.Count("pause"), c.pauses);
  // The bar comes back once, after the last pause, with the step's screen above it.
  EXPECT_EQ(step.BarReturnFault(BarOf(c)), "");
}

TEST_P(FendroStep, ChosenTwiceInARowDrawsTheSameScreen) {
  const StepCase& c = GetParam();
  Play run = PlayFendro(std::to_string(c.topic) + " Enter " + StepKeys(c) + " " + StepKeys(c));
  EXPECT_EQ(run.ChosenTwiceDifference(BarOf(c)), "");
}

TEST_P(FendroStepFacts, WritesEachTextInItsPlaceColourAndBeat) {
  Play step = PlayFendro(GetParam().keys).LastScreen();
  for (const Fact& f : GetParam().facts) {
    SCOPED_TRACE(std::string(f.text) + " at y " + std::to_string(f.y));
    EXPECT_EQ(step.PausesBefore({f.x, f.y, f.colour, f.text}), f.pauses);
  }
}

INSTANTIATE_TEST_SUITE_P(BothTopics, FendroStep, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fendro_test
