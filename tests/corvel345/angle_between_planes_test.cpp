// Topic 4, 平面と平面のつくる角: the book opened at 60 and 90 degrees, the
// perpendicular planes, the answer of problem 5 and the example from
// problem 4, played from program start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/corvel345/corvel_play.h"

namespace corvel_test {
namespace {

bool PolygonHasPoint(const std::vector<float>& v, float x, float y) {
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    if (std::fabs(v[i] - x) < 0.1f && std::fabs(v[i + 1] - y) < 0.1f) return true;
  }
  return false;
}

TEST(Topic4Book, OpensAt60ThenAt90AndEndsOnThe60DegreeBookAgain) {
  Play run = PlayedStep("book").AfterEntry(1);
  auto pages = run.NumbersAfter("polygon 0 11 ");
  // Lower and upper page of each of the three books, and the set squares' holes.
  std::vector<std::vector<float>> upper;
  for (const auto& p : pages) {
    if (PolygonHasPoint(p, 740, 430) && PolygonHasPoint(p, 982.5f, 290) && !PolygonHasPoint(p, 982.5f, 570)) {
      upper.push_back(p);
    }
  }
  ASSERT_EQ(upper.size(), 3u);
  EXPECT_TRUE(PolygonHasPoint(upper[0], 880, 187.5f));
  EXPECT_TRUE(PolygonHasPoint(upper[1], 740, 170));
  EXPECT_EQ(upper[2], upper[0]);
  // The figure area is wiped before the 90-degree book and before the definition.
  EXPECT_EQ(run.Count("fillbox 700 70 1220 630 15 15"), 2);
  // The set square 1-11-10 of each opening.
  auto squares = run.NumbersAfter("polygon 0 13 ");
  ASSERT_EQ(squares.size(), 2u);
  EXPECT_TRUE(PolygonHasPoint(squares[0], 947.85f, 550) && PolygonHasPoint(squares[0], 790, 343.4f));
  EXPECT_TRUE(PolygonHasPoint(squares[1], 740, 330));
}

TEST(Topic4Perpendicular, BothPlanesAreFilledAlikeAndToldApartByOutlines) {
  Play run = PlayedStep("perpendicular").AfterEntry(1);
  EXPECT_EQ(run.CountStarting("polygon 13 13 "), 2);
  auto outlines = run.NumbersAfter("polyline 0 ");
  ASSERT_GE(outlines.size(), 3u);
  const auto& p = outlines[0];
  ASSERT_EQ(p.size(), 12u) << "P: 32-8-5-6-7-10";
  // P's back edge ends visibly where it meets Q's front edge, at Q's corner 2.
  EXPECT_NEAR(p[10], 887.27f, 0.05f);
  EXPECT_NEAR(p[11], 381.26f, 0.05f);
}

TEST(Topic4Problem5, AnswerMarksAreDrawnEightPixelsWide) {
  Play run = PlayedStep("problem 5").AfterEntry(1);
  size_t firstPause = 0, widthEight = 0, firstAnswer = 0;
  for (size_t i = 0; i < run.lines.size(); ++i) {
    const std::string& line = run.lines[i];
    if (!firstPause && line == "pause") firstPause = i;
    if (!widthEight && line == "width 8") widthEight = i;
    if (!firstAnswer && line.find("formula (1) ") != std::string::npos) firstAnswer = i;
  }
  EXPECT_GT(widthEight, firstPause);
  EXPECT_LT(widthEight, firstAnswer);
  // Row 2's 45-degree arc and the three answers' right angles: 7, 3, then 5.
  EXPECT_EQ(run.CountStarting("polyline 7 "), 3);
  EXPECT_EQ(run.CountStarting("polyline 5 "), 2);
}

TEST(Topic4Example, MarksTheFigureOfProblem4WithoutErasingIt) {
  Play run = PlayedStep("example").AfterEntry(1);
  // The same plane and rectangles as topic 3's answer of problem 4.
  EXPECT_EQ(run.LinesStarting("polygon "), PlayedStep("problem 4").AfterEntry(1).LinesStarting("polygon "));
  for (const auto& v : run.Ops("fillbox")) {
    EXPECT_TRUE(v[1] >= 600 || (v[0] == 0 && v[1] == 0))
        << "only the full clear and the bottom strip: " << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
  }
  // EF highlighted in colour 5; the right angles at F in colour 3.
  EXPECT_EQ(run.CountStarting("line "), 1);
  EXPECT_EQ(run.CountStarting("polyline 3 "), 3);
}

}  // namespace
}  // namespace corvel_test
