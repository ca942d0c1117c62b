// Topic 3, 直線と平面の垂直: the definition with three lines through O, the
// turning set squares and the worked answer of problem 4, played from
// program start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/corvel345/corvel_play.h"

namespace corvel_test {
namespace {

// --- Step ①: the three lines through O ---------------------------------------

TEST(Topic3Definition, ThreeLinesOfPPassThroughOEachMarkedAtRightAngles) {
  Play run = PlayedStep("definition").AfterEntry(1);
  const float ox = 966.01f, oy = 309.77f;
  int throughO = 0;
  for (const auto& v : run.Ops("line")) {  // x1 y1 x2 y2 colour
    if (v[4] != 7 || std::fabs(v[0] - v[2]) < 0.01f) continue;  // l itself is vertical
    // The distance of O from the line through the segment's ends.
    float dx = v[2] - v[0], dy = v[3] - v[1];
    float d = std::fabs(dx * (oy - v[1]) - dy * (ox - v[0])) / std::sqrt(dx * dx + dy * dy);
    EXPECT_LT(d, 0.5f) << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
    ++throughO;
  }
  EXPECT_EQ(throughO, 3);
  // Five marks in colour 3: one per line, and the previous line's again over
  // each new line.
  int marks = 0;
  for (const auto& mark : run.NumbersAfter("polyline 3 ")) marks += mark.size() == 6;
  EXPECT_EQ(marks, 5);
}

TEST(Topic3Definition, DrawsPlanePAndTheMarkerAtO) {
  Play run = PlayedStep("definition").AfterEntry(1);
  auto planes = run.NumbersAfter("polygon 0 13 ");
  ASSERT_EQ(planes.size(), 1u);
  const auto& v = planes[0];
  const float expected[] = {730, 370, 1030, 370, 1202.02f, 249.55f, 902.02f, 249.55f, 730, 370};
  ASSERT_EQ(v.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(v[i], expected[i], 0.05f) << i;
  bool found = false;
  for (const auto& n : run.Ops("fillellipse")) {
    found |= std::fabs(n[0] - 966.01f) < 0.05f && std::fabs(n[1] - 309.77f) < 0.05f && n[2] == 6 && n[3] == 7;
  }
  EXPECT_TRUE(found);
}

// --- Step ②: the turning set squares ----------------------------------------

// The corner of set square `fill` (9: the 30-60 square, 13: the 45 square)
// that turns, in the frame after the k-th prompt key of a run.
std::vector<std::vector<float>> SetSquares(const Play& frame, int fill) {
  return frame.NumbersAfter("polygon 0 " + std::to_string(fill) + " ");
}

constexpr float kOx = 500 + 35 * 7.5f + 315 * 0.81915206f / 2;  // O, the centre of the desk

TEST(Topic3SetSquares, FirstAnimationTurnsUprightAtTheSeventhKeyAndComesBackAfterAFullTurn) {
  Play play = PlayCorvel("3 Enter 2 Enter Space*19 1 1 Space*6 4 Enter 7 Enter");
  ASSERT_EQ(play.status, 0);
  auto frames = play.AfterEntry(1).Frames("pause");
  // Frames 0..19 are the first animation (19 keys), frame 20 the second's opening.
  auto first = SetSquares(frames[0], 9);
  auto upright = SetSquares(frames[7], 9);
  auto last = SetSquares(frames[18], 9);
  auto again = SetSquares(frames[19], 9);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(upright.size(), 1u);
  // The turning corner is the third point: straight above O at 250 degrees.
  EXPECT_NEAR(upright[0][4], kOx, 210 * std::sin(0.5f * 3.14159f / 180) + 0.1f);
  EXPECT_LT(upright[0][5], first[0][5]);
  // 360 is shown (flat on the far side) and the next key brings back 180.
  EXPECT_FALSE(Near(last[0], first[0], 0.1f));
  EXPECT_TRUE(Near(again[0], first[0], 0.01f));
}

TEST(Topic3SetSquares, SecondAnimationStandsBothUprightTogetherAndReturnsOnTheEighteenthKey) {
  Play play = PlayCorvel("3 Enter 2 Enter 1 Space*18 1 Space*6 4 Enter 7 Enter");
  ASSERT_EQ(play.status, 0);
  auto frames = play.AfterEntry(1).Frames("pause");
  // Frame 0: the first animation ended at once; frame 1 the second's first.
  auto s1 = SetSquares(frames[1], 9), s2 = SetSquares(frames[1], 13);
  ASSERT_EQ(s1.size(), 1u);
  ASSERT_EQ(s2.size(), 1u);
  auto u1 = SetSquares(frames[8], 9), u2 = SetSquares(frames[8], 13);
  const float halfDegree = 210 * std::sin(0.5f * 3.14159f / 180) + 0.1f;
  EXPECT_NEAR(u1[0][4], kOx, halfDegree);
  EXPECT_NEAR(u2[0][4], kOx, halfDegree);
  EXPECT_TRUE(Near(SetSquares(frames[19], 9)[0], s1[0], 0.01f));
  EXPECT_TRUE(Near(SetSquares(frames[19], 13)[0], s2[0], 0.01f));
  EXPECT_FALSE(Near(SetSquares(frames[18], 13)[0], s2[0], 0.1f));
}

int SweptPathDots(const Play& frame) {
  int dots = 0;
  for (const auto& v : frame.Ops("fillellipse")) {
    dots += v[2] == 0.5f && v[3] == 7;
  }
  return dots;
}

TEST(Topic3SetSquares, EveryKeyButOneTurnsTheSetSquareAndLeavesAPathOfDots) {
  Play play = PlayCorvel("3 Enter 2 Enter a 2 Enter 1 1 Space*6 4 Enter 7 Enter");
  ASSERT_EQ(play.status, 0);
  auto frames = play.AfterEntry(1).Frames("pause");
  std::vector<float> previous;
  for (int k = 0; k <= 3; ++k) {
    auto square = SetSquares(frames[k], 9);
    ASSERT_EQ(square.size(), 1u) << k;
    EXPECT_NE(square[0], previous) << "key " << k << " turned it";
    previous = square[0];
  }
  // No path at 180; at 190 dots at 180, 183, 186 and 189 degrees.
  EXPECT_EQ(SweptPathDots(frames[0]), 0);
  EXPECT_EQ(SweptPathDots(frames[1]), 4);
}

TEST(Topic3SetSquares, KeyOneEndsTheFirstAnimationWithTheSetSquareFlat) {
  Play run = PlayedStep("set squares").AfterEntry(1);
  auto frames = run.Frames("pause");
  // Both animations end at once: the second opens with both squares flat,
  // the turning corners where they start.
  auto s1 = SetSquares(frames[1], 9);
  ASSERT_EQ(s1.size(), 1u);
  EXPECT_EQ(SetSquares(frames[0], 9)[0], s1[0]);
  // The upright picture: the turning corner straight above O, 210 pixels up.
  auto squares = SetSquares(run, 9);
  ASSERT_EQ(squares.size(), 3u);
  EXPECT_NEAR(squares[2][4], squares[2][0], 0.01f);
  EXPECT_NEAR(squares[2][1] - squares[2][5], 210, 0.01f);
}

// --- Step ③: the problem-4 figure --------------------------------------------

TEST(Topic3Problem4, FigureStandsTwoRectanglesOnPlanePWithEdgeEFUpright) {
  Play run = PlayedStep("problem 4").AfterEntry(1);
  auto plane = run.NumbersAfter("polygon 0 11 ");
  ASSERT_EQ(plane.size(), 1u);
  const auto& p = plane[0];
  EXPECT_NEAR(p[0], 710, 0.05f);
  EXPECT_NEAR(p[1], 450, 0.05f);
  EXPECT_NEAR(p[6], 891.87f, 0.05f);
  EXPECT_NEAR(p[7], 345, 0.05f);
  auto rects = run.NumbersAfter("polygon 0 13 ");
  ASSERT_EQ(rects.size(), 2u);
  const auto& r = rects[0];  // E, A, B, F, E
  EXPECT_NEAR(r[0], 947.91f, 0.05f);
  EXPECT_NEAR(r[1], 170, 0.05f);
  EXPECT_NEAR(r[6], r[0], 0.01f) << "F straight below E";
  EXPECT_NEAR(r[7], 380, 0.05f);
  // Right angles at F towards B and C, in colour 5, after the third text.
  EXPECT_EQ(run.CountStarting("polyline 5 "), 2);
}

}  // namespace
}  // namespace corvel_test
