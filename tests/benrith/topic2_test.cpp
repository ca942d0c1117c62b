// Topic 2 "P208 基本の問題": the caption plates, the texts of each step with
// their places, colours and beats, and the figures the answers point at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/benrith/benrith_play.h"

namespace benrith_test {
namespace {

// Keys choose topic 2, the step, then one Space per pause of that step; the last number of a fact
// is the pauses before it, so in PentagonalPrism each part heading comes one pause after the
// previous answer, e.g. (2) at 4 after the answer at 3.
const StepFacts kTopic2[] = {
    {"PentagonalPrism",
     "2 Enter 1 Enter Space*11",
     {{40, 90, 3, "(1)", 1},
      {121, 90, 0, "辺CH,辺DI,辺EJ", 3},
      {40, 150, 3, "(2)", 4},
      {121, 150, 0, "面FGHIJ", 6},
      {40, 210, 3, "(3)", 7},
      {121, 210, 0, "7つ", 8},
      {40, 270, 3, "(4)", 9},
      {121, 270, 0, "面ABCDE,面FGHIJ", 11}}},
    {"TurnedFigureAndNet",
     "2 Enter 2 Enter Space*11",
     {{256, 105, 3, "l", 0},
      {530, 30, 5, "横の長さ=円の周の長さ", 8},
      {530, 80, 0, "2π*8=", 10},
      {-1, 80, 5, "16π(cm)", 11}}},
    {"ConeNet",
     "2 Enter 3 Enter Space*9",
     {{40, 90, 0, "(1)", 1},
      {121, 90, 3, "おうぎ形の半径=母線の長さ", 1},
      {-1, 90, 0, "だから", 1},
      {-1, 90, 5, "6cm", 2},
      {121, 140, 3, "おうぎ形の弧の長さ=底面の円周", 3},
      {121, 190, 0, "だから", 3},
      {-1, 190, 0, "2π*4=", 4},
      {-1, 190, 5, "8π(cm)", 4},
      {40, 260, 0, "(2)", 5},
      {121, 260, 3, "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ", 5},
      {-1, 260, 0, " だから", 5},
      {121, 320, 0, "中心角を", 5},
      {-1, 320, 3, "x", 5},
      {-1, 320, 0, "とすると", 5},
      {121, 400, 0, "ﾀx/360°ﾀ=ﾀ4/6ﾀ", 6},
      {-1, 400, 0, "=ﾀ2/3ﾀ", 7},
      {121, 480, 5, "x=", 8},
      {-1, 480, 0, "ﾀ2/3ﾀ*360°=", 8},
      {-1, 480, 5, "240°", 9}}},
    {"SolidsFromDrawings",
     "2 Enter 4 Enter Space*4",
     {{30, 130, 7, "(1)", 0}, {685, 100, 7, "(2)", 0}, {355, 130, 5, "三角柱", 2}, {955, 100, 5, "球", 4}}},
};

INSTANTIATE_TEST_SUITE_P(Topic2, BenrithStepFacts, ::testing::ValuesIn(kTopic2),
                         [](const ::testing::TestParamInfo<StepFacts>& info) { return std::string(info.param.name); });

// Every step opens with the heading plate at (40, 30) and its item plate:
// beside it, or for problems 2 and 3 one below it and one beside it.
struct Plates {
  const char* name;
  const char* keys;
  // The plate fillbox lines expected, in drawing order.
  std::vector<std::string> boxes;
};
void PrintTo(const Plates& p, std::ostream* os) { *os << p.name; }

class Topic2Plates : public ::testing::TestWithParam<Plates> {};

TEST_P(Topic2Plates, HeadingAndItemPlatesStandInTheirPlaces) {
  LessonTrace step = PlayBenrith(GetParam().keys).LastScreen();
  std::vector<std::string> boxes;
  for (const std::string& l : step.lines) {
    // Not the erasures (fill 15) nor the pause boxes on the bottom strip.
    if (l.rfind("fillbox", 0) == 0 && l.find(" 15 15") == std::string::npos && l.find(" 657 ") == std::string::npos) {
      boxes.push_back(l);
    }
  }
  EXPECT_EQ(boxes, GetParam().boxes);
}

// The heading spans x 40 to 436; the item plate beside it starts 30 px on, at x 466, 40 px wide
// and as tall, while TurnedFigureAndNet's plates sit at (40, 90) below and at x 460 beside.
const char* const kHeading = "fillbox 40 30 436 80 3 13";
INSTANTIATE_TEST_SUITE_P(
    Topic2, Topic2Plates,
    ::testing::Values(
        Plates{"PentagonalPrism", "2 Enter 1 Enter Space*11", {kHeading, "fillbox 466 30 506 80 4 3"}},
        Plates{"TurnedFigureAndNet", "2 Enter 2 Enter Space*11",
               {kHeading, "fillbox 40 90 80 140 4 3", "fillbox 460 30 500 80 4 3"}},
        Plates{"ConeNet", "2 Enter 3 Enter Space*9", {kHeading, "fillbox 466 30 506 80 4 3"}},
        Plates{"SolidsFromDrawings", "2 Enter 4 Enter Space*4", {kHeading, "fillbox 466 30 506 80 4 3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PentagonalPrism, OnlyTheLetterBIsWrittenAgainAfterTheTopFace) {
  LessonTrace step = PlayBenrith("2 Enter 1 Enter Space*11").LastScreen();
  int b = 0, a = 0;
  for (const auto& t : step.Texts()) {
    b += t.text == "B" && t.colour == 0 && Near({t.x, t.y}, {976, 135});
    a += t.text == "A";
  }
  // The prism is drawn four times (at first and in parts (1), (2), (4)).
  EXPECT_EQ(a, 4);
  // Five Bs against four As: one B at (976, 135) in colour 0 beyond the four drawings of the
  // prism.
  EXPECT_EQ(b, 5);
}

TEST(TurnedFigureAndNet, OutlineOfTheSweptSolidStaysOpen) {
  LessonTrace step = PlayBenrith("2 Enter 2 Enter Space*11").LastScreen();
  // Five points run from (420, 450) to (120, 450) and never return to the first, so the outline
  // stays open.
  EXPECT_EQ(step.Count("polyline 5 420 450 420 350 270 200 120 350 120 450"), 1);
  // The net's rectangle is 4 PI cells of 35 px wide.
  bool rectangle = false;
  for (const auto& p : step.Ops("polygon")) {
    // Size 12 is fill 13 plus five points; the width from the first to the third vertex must be 4
    // × 3.14159 × 35 ≈ 439.82 px, within 0.05 px.
    rectangle |= p[1] == 13 && p.size() == 12 && std::fabs((p[6] - p[2]) - 4 * 3.14159f * 35) < 0.05f;
  }
  EXPECT_TRUE(rectangle);
}

TEST(ConeNet, SectorAndAngleMarkCoverTheSame240Degrees) {
  LessonTrace step = PlayBenrith("2 Enter 3 Enter Space*9").LastScreen();
  int sector = 0, mark = 0;
  for (const auto& e : step.Ops("fillellipse")) {
    // Only fills centred on (1020, 190) with arc bounds 11/12 and 7/12 count; going from 11/12
    // round to 7/12 is 8/12 of a turn, the 240 degrees of the test's name.
    if (!Near({e[0], e[1]}, {1020, 190}) || !Near({e[6], e[7]}, {11.0f / 12, 7.0f / 12}, 0.0001f)) continue;
    sector += e[2] == 180 && e[4] == 13;
    // Radius 180 in fill 13 is the sector and radius 30 in fill 5 the angle mark; each must appear
    // exactly once.
    mark += e[2] == 30 && e[4] == 5;
  }
  EXPECT_EQ(sector, 1);
  EXPECT_EQ(mark, 1);
}

TEST(SolidsFromDrawings, SphereStandsBesideItsDrawing) {
  LessonTrace step = PlayBenrith("2 Enter 4 Enter Space*4").LastScreen();
  // A filled circle of radius 100 at (1055, 260) stands beside the drawing's outline circle of
  // radius 60 at (825, 190), each drawn once.
  EXPECT_EQ(step.Count("fillellipse 1055 260 100 0 13 1 0 0"), 1);
  EXPECT_EQ(step.Count("ellipse 825 190 60 0 1 0 0"), 1);
}

}  // namespace
}  // namespace benrith_test
