// steps_test.cpp - every step of topics 1 and 2 runs to its bar without the
// error screen, with the pauses its script has, and draws the same screen
// each time it is chosen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/aldova/aldova_play.h"

namespace aldova_test {
namespace {

struct StepRun {
  const char* name;
  int topic;
  int step;
  int pauses;  // any-key pauses from the step's opening to its bar
};

void PrintTo(const StepRun& s, std::ostream* os) { *os << s.name; }

const char* BarOf(int topic) { return topic == 1 ? kTopic1Bar : kTopic2Bar; }

std::string StepKeys(const StepRun& s) {
  return std::to_string(s.topic) + " Enter " + std::to_string(s.step) + " Enter Space*60";
}

class AldovaSteps : public ::testing::TestWithParam<StepRun> {};

TEST_P(AldovaSteps, RunsToItsBarWithItsPauses) {
  const StepRun& s = GetParam();
  const Trace t = PlayAldova(StepKeys(s));
  EXPECT_EQ(t.status, 0);
  EXPECT_FALSE(t.HasStarting("error"));
  EXPECT_EQ(t.Count(BarOf(s.topic)), 2);  // before the step and after it
  EXPECT_EQ(t.Count("pause"), s.pauses);
  // The bar comes over the finished step: nothing clears in between.
  const Trace step = t.ScreenEndingAt(BarOf(s.topic), 2);
  ASSERT_FALSE(step.lines.empty());
  EXPECT_EQ(step.lines.front(), kFullClear);
  EXPECT_EQ(step.Count(kFullClear), 1);
}

// A step chosen again is drawn anew from its full clear, whatever the first
// run left in the globals.
TEST_P(AldovaSteps, DrawsTheSameScreenWhenChosenAgain) {
  const StepRun& s = GetParam();
  const std::string again = std::to_string(s.step) + " Enter Space*60";
  const Trace t = PlayAldova(StepKeys(s) + " " + again);
  ASSERT_EQ(t.Count(BarOf(s.topic)), 3);
  const Trace first = t.ScreenEndingAt(BarOf(s.topic), 2).WithoutPenState();
  const Trace second = t.ScreenEndingAt(BarOf(s.topic), 3).WithoutPenState();
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.lines, second.lines);
}

INSTANTIATE_TEST_SUITE_P(Topics12, AldovaSteps,
                         ::testing::Values(StepRun{"StaircasePrism", 1, 1, 18}, StepRun{"CylinderExample", 1, 2, 15},
                                           StepRun{"SquarePrismProblem", 1, 3, 10},
                                           StepRun{"RectangleCylinder", 1, 4, 15}, StepRun{"ConeExample", 1, 5, 5},
                                           StepRun{"ConeProblem", 1, 6, 11}, StepRun{"HemispherePouring", 2, 1, 19},
                                           StepRun{"SphereSurface", 2, 2, 9}, StepRun{"SphereProblem", 2, 4, 9},
                                           StepRun{"HemisphereProblem", 2, 5, 14}),
                         [](const ::testing::TestParamInfo<StepRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aldova_test
