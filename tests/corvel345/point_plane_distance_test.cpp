// Topic 5, 点と平面の距離: the distance from a point and between planes, the
// heights of four solids and the answer of problem 6, played from program
// start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/corvel345/corvel_play.h"

namespace corvel_test {
namespace {

// The plane figure converts only the points it places, so running the step
// again and again leaves nothing in the point lists to grow until it
// overflows.
TEST(Topic5Distance, TwentyRunsDrawTheSameScreenWithoutAnError) {
  std::string keys = "5 Enter";
  for (int i = 0; i < 20; ++i) keys += " 1 Enter Space*10";
  keys += " 4 Enter 7 Enter";
  Play play = PlayCorvel(keys);
  ASSERT_EQ(play.status, 0);
  EXPECT_EQ(play.CountStarting("error"), 0);
  EXPECT_EQ(play.lines.back(), "end menu");
  auto first = StepDrawing(play.AfterEntry(1));
  for (int run = 2; run <= 20; ++run) {
    EXPECT_EQ(FirstDifference(first, StepDrawing(play.AfterEntry(run))), "") << "run " << run;
  }
}

TEST(Topic5Distance, PlanePIsDrawnOnEachFrameAndThePerpendicularsStandOnQ) {
  Play run = PlayedStep("distance").AfterEntry(1);
  auto planes = run.NumbersAfter("polygon 0 13 ");
  ASSERT_EQ(planes.size(), 3u);  // P on the left; Q and the upper P on the right
  EXPECT_TRUE(Near(planes[0], {80, 570, 380, 570, 552.02f, 449.55f, 252.02f, 449.55f, 80, 570}, 0.05f));
  EXPECT_TRUE(Near(planes[1], {670, 570, 970, 570, 1142.02f, 449.55f, 842.02f, 449.55f, 670, 570}, 0.05f));
  EXPECT_TRUE(Near(planes[2], {670, 390, 970, 390, 1142.02f, 269.55f, 842.02f, 269.55f, 670, 390}, 0.05f));
  // A straight above H, 180 pixels up.
  bool markerAtA = false;
  for (const auto& n : run.Ops("fillellipse")) {
    markerAtA |= std::fabs(n[0] - 316.02f) < 0.05f && std::fabs(n[1] - 330) < 0.05f && n[2] == 6 && n[3] == 3;
  }
  EXPECT_TRUE(markerAtA);
}

TEST(Topic5Heights, FourSolidsStandInARowEachWithItsHeight) {
  Play run = PlayedStep("heights").AfterEntry(1);
  // The heights in colour 5: prism 7-8, cylinder and cone between centres, pyramid 7-6.
  std::vector<std::vector<float>> fives;
  for (const auto& v : run.Ops("line")) {
    if (v[4] == 5) fives.push_back(v);
  }
  ASSERT_EQ(fives.size(), 4u);
  for (const auto& v : fives) EXPECT_NEAR(v[0], v[2], 0.01f) << "a height stands vertical";
  EXPECT_NEAR(fives[0][1] - fives[0][3], 250, 0.05f);
  EXPECT_NEAR(fives[1][0], 390 + 112.5f, 0.05f);
  EXPECT_NEAR(fives[3][0], 950 + 125, 0.05f);
  EXPECT_EQ(run.CountStarting("polyline 5 "), 4) << "one right angle at each foot";
}

TEST(Topic5Problem6, MarksAreParallelRightAngledAndEqualInColourFive) {
  Play run = PlayedStep("problem 6").AfterEntry(1);
  ASSERT_EQ(run.CountStarting("polygon 0 13 "), 2);
  auto rects = run.NumbersAfter("polygon 0 11 ");
  ASSERT_EQ(rects.size(), 2u);
  const auto& r = rects[0];  // E, A, B, F, E
  EXPECT_NEAR(r[0], 867.9f, 0.05f);
  EXPECT_NEAR(r[1], 170, 0.05f);
  EXPECT_NEAR(r[3] - r[1], 47.9f, 0.05f);
  EXPECT_NEAR(r[5] - r[3], 210, 0.05f) << "AB is 3 cells long";
  // Three right angles (at F, B and C) drawn as marks in colour 5.
  EXPECT_EQ(run.CountStarting("polyline 5 "), 3);
}

}  // namespace
}  // namespace corvel_test
