// Topic 3, the volume of prisms and cylinders: what each step writes, where,
// in which colour and after how many pauses, and the figures it builds up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/benrith_volumes/volumes_play.h"

namespace benrith_volumes_test {
namespace {

const StepFacts kPrismSteps[] = {
    {"StaircaseVolume", 3, 1, 22,
     {{30, 20, 7, "P209Q ", 0},
      {-1, 20, 3, "階段の形の体積を求めよう。", 0},
      {30, 70, 7, "①", 1},
      {-1, 70, 0, "直方体に分けて求めよう。", 1},
      // The letters 14 px right of and 30 px below vertices 8, 12 and 16.
      {754.1f, 425, 5, "C", 2},
      {844.1f, 335, 5, "B", 2},
      {934.1f, 245, 5, "A", 2},
      {66, 130, 3, "直方体A ", 3},
      {-1, 130, 0, "3*2*2=", 4},
      {-1, 130, 3, "12(cm^3)", 5},
      {66, 190, 3, "直方体B ", 5},
      {-1, 190, 0, "3*4*2=", 6},
      {-1, 190, 3, "24(cm^3)", 7},
      {66, 250, 3, "直方体C ", 8},
      {-1, 250, 0, "3*6*2=", 9},
      {-1, 250, 3, "36(cm^3)", 10},
      {66, 310, 3, "階段の形の体積は ", 11},
      {66, 360, 0, "12+24+36=", 12},
      {-1, 360, 5, "72(cm^3)", 13},
      {-1, 20, 5, "72cm^3", 13},  // on the title line at once
      {30, 420, 7, "②", 15},      // after two pauses in a row
      {-1, 420, 0, "底面を､その面と垂直な方向に動かして", 15},
      {66, 470, 0, "できた立体と考えると、", 15},
      {66, 520, 3, "どの面が底面になりますか?", 15},
      {-1, 520, 5, "黄色の面", 16},
      {30, 70, 7, "③", 17},  // straight under the title line after the erase
      {-1, 70, 0, "底面積を計算し､体積を求めよう。", 17},
      {66, 130, 3, "底面積 ", 17},
      {-1, 130, 0, "2*2*6=", 18},
      {-1, 130, 3, "24(cm^2)", 19},
      {66, 190, 3, "体積は ", 19},
      {-1, 190, 0, "24*3=", 20},
      {-1, 190, 5, "72(cm^3)", 21},
      {66, 270, 5, "角柱の体積=(底面積)*(高さ)", 22},
      {66, 320, 5, "円柱の体積=(底面積)*(高さ)", 22}}},
    {"StackedPrism", 3, 2, 11,
     {{40, 30, 0, "課1 次の立体の体積を求めなさい。", 0},
      {40, 120.46f, 3, "①直方体", 0},  // one cell above the back corner of the top
      {40, 350, 0, " 3*4*1", 1},
      {40, 400, 5, "=12(cm^3)", 1},
      {640, 30, 3, "②", 2},
      {-1, 30, 0, "12*5=", 8},
      {-1, 30, 5, "60(cm^3)", 9},
      {640, 530, 5, "角柱の体積=(底面積)*(高さ)", 10},
      {640, 590, 5, "  V=Sh", 11}}},
    {"StackedCylinder", 3, 3, 13,
     {{40, 30, 0, "課2 円柱の体積を求めなさい。", 0},
      {40, 100, 3, "①", 0},
      {340, 100, 0, " π*4^2*1", 1},
      {340, 150, 5, "=16π(cm^3)", 1},
      {640, 100, 3, "②", 2},
      {40, 400, 0, "16π*5=", 9},
      {-1, 400, 5, "80π(cm^3)", 10},
      {40, 480, 5, "円柱の体積=(底面積)*(高さ)", 11},
      {121, 540, 5, "V=Sh (V=πr^2h)", 12},
      {44, 600, 0, "教科書P210 問1 をやろう。", 13}}},
    {"PrismAnswers", 3, 4, 7,
     {{40, 30, 7, "教科書P210 問1 解答", 0},
      {80, 75, 0, "(1)", 0},
      {680, 100, 0, "(2)", 0},
      {80, 500, 0, "V=(ﾀ1/2ﾀ*3*4)*6", 1},
      {107, 550, 5, "=36(cm^3)", 1},
      {680, 460, 0, "V=π*4^2*10", 2},
      {707, 510, 5, "=160π(cm^3)", 2},
      {40, 30, 3, "教科書P210 問1 解答", 3},  // the second screen
      {80, 100, 0, "(3)", 3},
      {80, 380, 7, "台形の面を底面とする。", 4},
      {80, 450, 0, "S=ﾀ1/2ﾀ*(6+4)*3=", 6},
      {-1, 450, 3, "15(cm^2)", 6},
      {80, 520, 0, "V=15*5=", 7},
      {-1, 520, 5, "75(cm^3)", 7}}},
};

INSTANTIATE_TEST_SUITE_P(Prisms, VolumeStepFacts, ::testing::ValuesIn(kPrismSteps),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<PacedOp> At(const std::vector<PacedOp>& ops, int pauses) {
  std::vector<PacedOp> out;
  for (const PacedOp& op : ops) {
    if (op.pauses == pauses) out.push_back(op);
  }
  return out;
}

TEST(StaircaseVolume, ColoursTheCuboidsApartThenRedrawsTheStaircaseInItsOwnColours) {
  Play step = PlayBenrith(StepKeys(3, 1, 22)).AfterLastEntry();
  std::vector<PacedOp> polygons = step.PacedOps("polygon");
  // Beat 5: left face, tread and front of C, B and A; B light blue.
  std::vector<PacedOp> cuboids = At(polygons, 2);
  ASSERT_EQ(cuboids.size(), 9u);
  const int fills[9] = {13, 13, 13, 11, 11, 11, 13, 13, 13};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(cuboids[i].numbers[1], fills[i]) << "face " << i;
  // C's front face 1-5-17-2 spans the bottom slab's front.
  EXPECT_EQ(cuboids[2].numbers, (std::vector<float>{0, 13, 870, 560, 870, 470, 1140, 470, 1140, 560, 870, 560}));
  // Beat 11: the stepped front face yellow and the six step faces light blue again.
  std::vector<PacedOp> again = At(polygons, 15);
  ASSERT_EQ(again.size(), 7u);
  EXPECT_EQ(again[0].numbers[1], 13);
  EXPECT_EQ(again[0].numbers.size(), 2u + 2 * 9);
  for (int i = 1; i < 7; ++i) EXPECT_EQ(again[i].numbers[1], 11);
  // The only erase: the text under the title line, left of the figure.
  EXPECT_EQ(step.Count("fillbox 0 70 680 1800 15 15"), 1);
  EXPECT_EQ(step.Count("fillbox 0 0 1760 1800 15 15"), 1);
}

TEST(StackedPrism, StacksOneSlabPerKeyWithoutErasing) {
  Play step = PlayBenrith(StepKeys(3, 2, 11)).AfterLastEntry();
  // The top faces (fill 9): figure ①'s, then figure ②'s first slab before
  // any key of the stacking and one more after each of the next four keys.
  std::vector<PacedOp> tops;
  for (const PacedOp& op : step.PacedOps("polygon")) {
    if (op.numbers[1] == 9) tops.push_back(op);
  }
  ASSERT_EQ(tops.size(), 6u);
  const int pauses[6] = {0, 2, 3, 4, 5, 6};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(tops[k].pauses, pauses[k]) << "top " << k;
  // Each slab one cell (50 px) higher; figure ② is 600 px right of and
  // 150 px below figure ①.
  EXPECT_NEAR(tops[1].numbers[2], tops[0].numbers[2] + 600, 0.01);
  for (int k = 1; k < 6; ++k) EXPECT_NEAR(tops[k].numbers[3], tops[0].numbers[3] + 150 - 50 * (k - 1), 0.01);
  // Nothing but the pause box is erased while stacking.
  for (const PacedOp& op : step.PacedOps("fillbox")) {
    if (op.pauses >= 2 && op.pauses <= 6 && op.numbers[5] == 15) {
      EXPECT_GE(op.numbers[1], 657);
    }
  }
}

TEST(StackedCylinder, EachKeyOfTheGrowthDrawsOneSlabOnTheBase) {
  Play step = PlayBenrith(StepKeys(3, 3, 13)).AfterLastEntry();
  std::vector<PacedOp> bands;
  for (const PacedOp& op : step.PacedOps("fillbox")) {
    if (op.numbers[4] == 13 && op.numbers[5] == 13) bands.push_back(op);
  }
  ASSERT_EQ(bands.size(), 5u);
  for (int k = 1; k <= 5; ++k) {
    // The band of slab k between k - 1 and k cells above the base at y 450,
    // drawn after the k-th key.
    EXPECT_EQ(bands[k - 1].pauses, 2 + k);
    EXPECT_EQ(bands[k - 1].numbers, (std::vector<float>{640, 450.0f - 50 * k, 940, 500.0f - 50 * k, 13, 13}));
  }
  // The slabs' tops: yellow but the last, which is the cylinder's top.
  std::vector<PacedOp> tops;
  for (const PacedOp& op : step.PacedOps("fillellipse")) {
    if (op.numbers[0] == 790 && op.numbers[2] == 150 && op.pauses >= 3 && op.pauses <= 7) tops.push_back(op);
  }
  ASSERT_EQ(tops.size(), 5u);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(tops[k - 1].numbers[4], k < 5 ? 13 : 9);
  // Before the first key figure ② is its base ellipse alone.
  EXPECT_EQ(At(step.PacedOps("fillellipse"), 2).size(), 1u);
}

TEST(PrismAnswers, TheSecondViewStandsOnTheTrapezoidRightOfTheFirst) {
  Play step = PlayBenrith(StepKeys(3, 4, 7)).AfterLastEntry();
  EXPECT_EQ(step.Count(kFullClear), 2);
  std::vector<PacedOp> standing = At(step.PacedOps("polygon"), 5);
  ASSERT_EQ(standing.size(), 4u);
  // The trapezoid 5-6-7-8 on top, 175 px above the base, from x 430.
  EXPECT_EQ(standing[0].numbers[1], 13);
  EXPECT_NEAR(standing[0].numbers[2], 430, 0.01);
  EXPECT_NEAR(standing[0].numbers[3], 300 - 175, 0.01);
  // Figure (1): the right-angle vertex 2 lies 50 px in front of the middle of
  // the hypotenuse 1-3, (80, 380)-(320, 420).
  std::vector<PacedOp> prism = At(step.PacedOps("polygon"), 0);
  ASSERT_GE(prism.size(), 1u);
  const float x2 = prism[0].numbers[6];
  const float y2 = prism[0].numbers[7];
  EXPECT_NEAR(std::hypot(x2 - 200, y2 - 400), 50, 0.01);
  EXPECT_GT(y2, 400);
}

}  // namespace
}  // namespace benrith_volumes_test
