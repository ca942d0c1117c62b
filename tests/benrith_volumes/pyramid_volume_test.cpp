// Topic 4, the volume of pyramids and cones: what each step writes, where,
// in which colour and after how many pauses, and the figures it builds up
// (the corner pyramid, the cube of three pyramids, the pouring).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/benrith_volumes/volumes_play.h"

namespace benrith_volumes_test {
namespace {

const StepFacts kPyramidSteps[] = {
    {"PyramidFromNet", 4, 1, 18,
     {{30, 20, 7, "P211 ", 0},
      {-1, 20, 3, "展開図を組み立ててできる立体の体積を求めよう。", 0},
      {30, 70, 7, "①", 1},
      {-1, 70, 0, "どんな立体ができる?", 1},
      {-1, 70, 5, "四角錐", 3},
      {30, 120, 7, "②", 4},
      {-1, 120, 0, "四角錐を3つ組み合わせて", 4},
      {66, 170, 0, "できる立体は?", 4},
      {-1, 170, 5, "立方体", 11},
      {30, 220, 7, "③", 12},
      {-1, 220, 3, "四角錐の体積は?", 12},
      {66, 270, 0, "立方体の体積", 13},
      {66, 320, 0, "4*4*4=", 14},
      {-1, 320, 3, "64(cm^3)", 14},
      {66, 370, 0, "四角錐の体積", 15},
      {66, 440, 0, "64/3=", 16},
      {-1, 440, 5, "ﾀ64/3ﾀ(cm^3)", 16},
      {66, 540, 3, "角錐の体積=ﾀ1/3ﾀ*(底面積)*(高さ)", 17},
      {66, 600, 5, "  V=ﾀ1/3ﾀSh", 18}}},
    {"ConePouring", 4, 2, 22,
     {{40, 30, 3, "円柱の容器は､円錐の容器何杯でいっぱいになる?", 0},
      {40, 80, 7, "円錐の容器3杯で、", 18},
      {40, 130, 7, "円柱の容器はいっぱいになる。", 18},
      {400, 430, 3, "円錐の体積=ﾀ1/3ﾀ*(円柱の体積)", 19},
      {400, 500, 5, "円錐の体積=ﾀ1/3ﾀ*(底面積)*(高さ)", 20},
      {400, 560, 5, "  V=ﾀ1/3ﾀSh", 21},
      {400, 620, 3, "教科書P212 問2 をやろう。", 22}}},
    {"PyramidConeAnswers", 4, 3, 5,
     {{40, 30, 3, "教科書P212 問2 解答", 0},
      {80, 100, 0, "(1)", 0},
      {640, 100, 0, "(2)", 0},
      {40, 430, 0, "V=ﾀ1/3ﾀ*(4*4)*7", 1},
      {67, 500, 0, "=ﾀ1/3ﾀ*16*7", 2},
      {67, 570, 5, "=ﾀ112/3ﾀ(cm^3)", 2},
      {640, 425, 0, "V=ﾀ1/3ﾀ*(π*5^2)*9", 3},
      {667, 495, 0, "=25π*3", 4},
      {667, 555, 5, "=75π(cm^3)", 4},
      {321, 615, 3, "教科書P212 問3 をやろう。", 5}}},
    {"ConeFormula", 4, 4, 4,
     {{40, 30, 3, "教科書P212 問3 解答", 0},
      {121, 100, 0, "底面積=π*r^2", 1},
      {-1, 100, 3, "=πr^2", 1},
      {121, 150, 0, "だから", 1},
      {121, 230, 5, "V=", 2},
      {-1, 230, 0, "ﾀ1/3ﾀ*πr^2*h=", 2},
      {-1, 230, 5, "ﾀ1/3ﾀπr^2h", 3},
      {121, 310, 3, "教科書P212 問4 をやろう。", 4}}},
    {"CubeCornerPyramid", 4, 5, 6,
     {{40, 30, 3, "教科書P212 問4 解答", 0},
      {40, 80, 7, "緑の面を底面とすると", 1},
      {40, 130, 0, "底面は直角三角形になるから、", 3},
      {40, 210, 0, "V=ﾀ1/3ﾀ*(ﾀ1/2ﾀ*6*6)*6", 4},
      {67, 290, 0, "=ﾀ1/3ﾀ*18*6", 5},
      {67, 370, 5, "=36(cm^3)", 6}}},
};

INSTANTIATE_TEST_SUITE_P(Pyramids, VolumeStepFacts, ::testing::ValuesIn(kPyramidSteps),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<PacedOp> WithFill(const std::vector<PacedOp>& ops, int fillIndex, float fill) {
  std::vector<PacedOp> out;
  for (const PacedOp& op : ops) {
    if (op.numbers[fillIndex] == fill) out.push_back(op);
  }
  return out;
}

void ExpectPoints(const std::vector<float>& got, size_t from, const std::vector<float>& want) {
  ASSERT_GE(got.size(), from + want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[from + i], want[i], 0.01) << "number " << from + i;
}

TEST(PyramidFromNet, TheCornerPyramidScalesWithTheCellAndMovesWithTheOrigin) {
  Play step = PlayBenrith(StepKeys(4, 1, 18)).AfterLastEntry();
  // Face 7-1-2 of the pyramid on the frame of 40 px (origin (800, 580)),
  // then of 30 px (origin (880, 610)).
  std::vector<PacedOp> faces;
  for (const PacedOp& op : WithFill(step.PacedOps("polygon"), 1, 13)) {
    const bool apexRightOfTheCube = op.numbers[2] > 1000;
    if ((op.pauses == 2 || op.pauses == 5) && apexRightOfTheCube) faces.push_back(op);
  }
  ASSERT_EQ(faces.size(), 2u);
  // Apex 7 above corner 3 (1 + 400 px at 5 degrees), 1 at cell (0, 2),
  // 2 at 220 px and -10 degrees from 1.
  ExpectPoints(faces[0].numbers, 2, {1198.48f, 185.14f, 800, 500, 1016.66f, 538.20f});
  for (size_t i = 2; i < faces[0].numbers.size(); i += 2) {
    EXPECT_NEAR(faces[1].numbers[i], 880 + 0.75f * (faces[0].numbers[i] - 800), 0.01);
    EXPECT_NEAR(faces[1].numbers[i + 1], 610 + 0.75f * (faces[0].numbers[i + 1] - 580), 0.01);
  }
  // Each figure goes with its frame's erase before the next is drawn.
  EXPECT_EQ(step.Count("fillbox 720 100 1200 580 15 15"), 1);
  EXPECT_EQ(step.Count("fillbox 800 100 1280 580 15 15"), 1);
}

TEST(PyramidFromNet, TheCubeFillsWithThreePyramidsOnePerKey) {
  Play step = PlayBenrith(StepKeys(4, 1, 18)).AfterLastEntry();
  std::vector<PacedOp> faces;
  for (const PacedOp& op : step.PacedOps("polygon")) {
    if (op.pauses >= 5 && op.pauses <= 7 && op.numbers[2] < 880) faces.push_back(op);
  }
  // Three faces filled 13 without a key, three filled 11, two filled 9.
  ASSERT_EQ(faces.size(), 8u);
  const int fills[8] = {13, 13, 13, 11, 11, 11, 9, 9};
  const int pauses[8] = {5, 5, 5, 6, 6, 6, 7, 7};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(faces[i].numbers[1], fills[i]) << "face " << i;
    EXPECT_EQ(faces[i].pauses, pauses[i]) << "face " << i;
  }
  // After the dotted back edges, the cube's outline in colour 5: its top,
  // its front and its right edges.
  int outlines = 0;
  for (const PacedOp& op : WithFill(step.PacedOps("polyline"), 0, 5)) outlines += op.pauses == 9;
  EXPECT_EQ(outlines, 3);
}

TEST(ConePouring, TheWaterRisesAThirdPerPourAndTheRowCountsThePours) {
  Play step = PlayBenrith(StepKeys(4, 2, 22)).AfterLastEntry();
  // The water surfaces at the cylinder's centre line, with the pause count
  // before each: the eleven frames of the first pour, then the others.
  std::vector<PacedOp> surfaces;
  for (const PacedOp& op : step.PacedOps("fillellipse")) {
    if (op.numbers[0] == 240 && op.numbers[2] == 90 && op.numbers[3] == 11 && op.numbers[1] != 610) {
      surfaces.push_back(op);
    }
    if (op.numbers[0] == 240 && op.numbers[2] == 90 && op.numbers[3] == 11 && op.numbers[1] == 610 &&
        op.pauses == 1) {
      surfaces.push_back(op);  // frame 0: the surface on the bottom
    }
  }
  std::vector<std::pair<float, int>> want;
  for (int ij = 0; ij <= 10; ++ij) want.push_back({610.0f - 9 * ij, 1 + ij});
  for (auto [level, pauses] : std::vector<std::pair<float, int>>{{520, 12}, {520, 13}, {460, 14}, {430, 15},
                                                                 {400, 16}, {340, 17}}) {
    want.push_back({level, pauses});
  }
  ASSERT_EQ(surfaces.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(surfaces[i].numbers[1], want[i].first, 0.01) << "surface " << i;
    EXPECT_EQ(surfaces[i].pauses, want[i].second) << "surface " << i;
  }
  // The wedge of water in the tilted cone: 22-24-28 at the start, the line
  // 22-24 at the end of the first pour.
  std::vector<PacedOp> wedges;
  for (const PacedOp& op : WithFill(step.PacedOps("polygon"), 1, 11)) {
    if (op.numbers[0] == 11 && op.numbers[2] == 240 && op.numbers[3] == 310 && op.numbers[4] == 510) {
      wedges.push_back(op);
    }
  }
  ASSERT_GE(wedges.size(), 11u);
  ExpectPoints(wedges[0].numbers, 6, {294, 148});
  ExpectPoints(wedges[10].numbers, 6, {510, 220});
  // The empty cones set down in the row, 210 px apart, and the erase box
  // that spares them.
  std::vector<PacedOp> rims;
  for (const PacedOp& op : step.PacedOps("fillellipse")) {
    if (op.numbers[1] == 130 && op.numbers[4] == 13) rims.push_back(op);
  }
  ASSERT_EQ(rims.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rims[i].numbers[0], 670 + 210 * i);
    EXPECT_EQ(rims[i].pauses, 13 + 2 * i);
  }
  EXPECT_EQ(step.Count("fillbox 40 100 570 670 15 15"), 3);
}

TEST(PyramidConeAnswers, TheApexStandsAboveTheMiddleOfTheBaseDiagonal) {
  Play step = PlayBenrith(StepKeys(4, 3, 5)).AfterLastEntry();
  std::vector<PacedOp> faces = WithFill(step.PacedOps("polygon"), 1, 13);
  ASSERT_GE(faces.size(), 2u);
  // Faces 1-2-6 and 2-3-6.
  const float x1 = faces[0].numbers[2], y1 = faces[0].numbers[3];
  const float x3 = faces[1].numbers[4], y3 = faces[1].numbers[5];
  const float x6 = faces[0].numbers[6], y6 = faces[0].numbers[7];
  EXPECT_NEAR(x6, (x1 + x3) / 2, 0.01);
  EXPECT_NEAR(y6, (y1 + y3) / 2 - 210, 0.01);
  EXPECT_NEAR(x1, 80, 0.01);
  EXPECT_NEAR(y1, 340, 0.01);
}

TEST(CubeCornerPyramid, ColoursTheThreeFacesAtTheCornerAndShowsThePyramidAlone) {
  Play step = PlayBenrith(StepKeys(4, 5, 6)).AfterLastEntry();
  std::vector<PacedOp> polygons = step.PacedOps("polygon");
  ASSERT_EQ(polygons.size(), 5u);
  // The green face 5-6-7 on the cube's top.
  EXPECT_EQ(polygons[2].numbers[1], 9);
  ExpectPoints(polygons[2].numbers, 2, {520, 240, 709.58f, 273.43f, 868.67f, 209.50f});
  // The pyramid alone after two keys: apex 15 above corner 11, 455 px right.
  EXPECT_EQ(polygons[3].pauses, 2);
  ExpectPoints(polygons[3].numbers, 0, {0, 13, 975, 240, 975, 485});
  EXPECT_EQ(polygons[4].numbers[1], 7);
  // Three right-angle marks at 11 in colour 5, after the nine dotted edges.
  int marks = 0;
  for (const PacedOp& op : WithFill(step.PacedOps("polyline"), 0, 5)) marks += op.pauses == 2;
  EXPECT_EQ(marks, 3);
}

}  // namespace
}  // namespace benrith_volumes_test
