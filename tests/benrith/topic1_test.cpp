// Topic 1 "立体の投影図": the texts of each step with their places, colours
// and beats, and the features of its figures that the texts point at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/benrith/benrith_play.h"

namespace benrith_test {
namespace {

const StepFacts kTopic1[] = {
    {"PyramidShadows",
     "1 Enter 1 Enter Space*14",
     {{30, 20, 7, "P206Q ", 0},
      {-1, 20, 0, "平行な光を平面Pに対して", 0},
      {66, 70, 0, "垂直にあてたとき、", 0},
      {925, 40, 7, "P ", 0},
      {-1, 70, 0, "正四角錐の影", 1},
      {66, 120, 0, "はどんな形になるだろう?", 1},
      {66, 170, 5, "二等辺三角形", 3},
      {30, 220, 7, "① ", 4},
      {-1, 220, 3, "影に高さはあらわれますか?", 4},
      {66, 270, 5, "あらわれる ", 6},
      {30, 320, 7, "② ", 7},
      {-1, 320, 3, "正四角錐の置き方を変えると?", 7},
      {66, 370, 5, "底辺が長くなった二等辺三角形", 11},
      {30, 420, 7, "③ ", 12},
      {-1, 420, 3, "影に高さはあらわれますか?", 12},
      {66, 470, 5, "あらわれる ", 14}}},
    {"CylinderViews",
     "1 Enter 2 Enter Space*12",
     {{40, 20, 3, "<投影図・立面図・平面図>", 0},
      {1020, 206, 3, "立面図", 10},
      {960, 545, 3, "平面図", 10},
      {1020, 116, 5, "投影図", 10},
      {40, 70, 3, "立面図", 10},
      {-1, 70, 0, "…正面から見た図", 10},
      {40, 120, 3, "平面図", 10},
      {-1, 120, 0, "…真上から見た図", 10},
      {40, 170, 3, "投影図", 11},
      {-1, 170, 0, "…立面図と平面図で表す。", 11},
      {390, 240, 7, "教科書P206", 12},
      {360, 290, 7, "問1をやろう。", 12}}},
    {"Exercise1Answers",
     "1 Enter 3 Enter Space*7",
     {{40, 20, 3, "教科書P206問1 解答", 0},
      {30, 80, 7, "(1)", 0},
      {570, 30, 7, "(2)", 0},
      {320, 290, 7, "(3)", 0},
      {280, 80, 5, "直方体", 2},
      {800, 30, 5, "四角錐", 4},
      {550, 370, 5, "円柱", 6},
      {790, 390, 7, "教科書P207", 7},
      {790, 440, 7, "問2をやろう。", 7}}},
    {"Exercise2Answers",
     "1 Enter 4 Enter Space*9",
     {{40, 20, 3, "教科書P207 問2 解答", 0},
      {400, 80, 5, "正四角柱", 2},
      {690, 80, 5, "三角柱", 4},
      {380, 330, 5, "円柱 など", 6},
      {690, 350, 7, "教科書P207 問3をやろう。", 7},
      {690, 400, 5, "正方形", 8},
      {290, 110, 7, "側面図", 8},
      {690, 470, 0, "教科書P207 問4をやろう。", 9}}},
    {"Exercise4Answers",
     "1 Enter 5 Enter Space*2",
     {{40, 20, 3, "教科書P207 問4 解答", 0}, {40, 90, 0, "教科書P205 問5をやろう。", 2}}},
    {"Exercise5Answers",
     "1 Enter 6 Enter Space*4",
     {{30, 20, 3, "教科書P205 問5 解答", 0},
      {30, 90, 7, "(1)", 1},
      {-1, 90, 0, "側面の二等辺三角形の高さ", 1},
      {30, 160, 7, "(2)", 4},
      {-1, 160, 0, "光の方向を表す直線", 4},
      {111, 210, 0, "に対して、ABが", 4},
      {111, 260, 0, "垂直になるように置く。", 4}}},
};

INSTANTIATE_TEST_SUITE_P(Topic1, BenrithStepFacts, ::testing::ValuesIn(kTopic1),
                         [](const ::testing::TestParamInfo<StepFacts>& info) { return std::string(info.param.name); });

// The two placements share apex, apex shadow and the foot of the height:
// the height is drawn twice on the same pixels; the turned pyramid's shadow
// has a base 1.42 times as long; only the frame box is erased between.
TEST(PyramidShadows, TurnedShadowKeepsItsHeightOnALongerBase) {
  LessonTrace step = PlayBenrith("1 Enter 1 Enter Space*14").LastScreen();
  EXPECT_EQ(CountNear(step.Ops("line"), {1125, 195, 1072.5f, 405, 7}), 2);
  EXPECT_EQ(step.Count("fillbox 600 20 1230 580 15 15"), 1);
  std::vector<std::vector<float>> shadows;
  for (const auto& p : step.Ops("polygon")) {
    if (p[0] == 0 && p[1] == 13 && p.size() == 2 + 8) shadows.push_back(p);  // triangles filled 13
  }
  ASSERT_GE(shadows.size(), 3u);  // face 1-5-2, the first shadow, ..., the new shadow
  const auto& first = shadows[1];
  const auto& turned = shadows.back();
  const float firstBase = std::hypot(first[6] - first[4], first[7] - first[5]);
  const float turnedBase = std::hypot(turned[6] - turned[4], turned[7] - turned[5]);
  EXPECT_NEAR(turnedBase / firstBase, 1.42f, 0.001f);
  EXPECT_NEAR(turnedBase / 2, 89.6f, 0.1f);
  EXPECT_TRUE(Near({turned[2], turned[3]}, {first[2], first[3]}));  // the same apex shadow
}

TEST(CylinderViews, ShowsOnlyTheTitleBeforeTheFirstKeyThenBothViews) {
  LessonTrace step = PlayBenrith("1 Enter 2 Enter Space*12").LastScreen();
  LessonTrace opening = step.UpTo("pause");
  int formulas = 0;
  for (const auto& t : opening.Texts()) formulas += t.kind == "formula";
  EXPECT_EQ(formulas, 1);
  EXPECT_TRUE(opening.Ops("line").empty() && opening.Ops("fillellipse").empty());
  EXPECT_EQ(CountNear(step.Ops("polygon"), {0, 14, 1020, 260, 1020, 440, 1170, 440, 1170, 260, 1020, 260}), 1);
  EXPECT_EQ(CountNear(step.Ops("fillellipse"), {885, 560, 75, 0, 14, 0.3333333f, 0, 0}, 0.001f), 1);
  // The projection drawing: the top view a circle, linked straight down.
  EXPECT_EQ(CountNear(step.Ops("ellipse"), {255, 560, 75, 0, 1, 0, 0}), 1);
  EXPECT_EQ(CountNear(step.Ops("line"), {120, 470, 390, 470, 0}), 1);
}

TEST(Exercise1Answers, SolidsStandBesideTheirDrawings) {
  LessonTrace step = PlayBenrith("1 Enter 3 Enter Space*7").LastScreen();
  // The cuboid's front face 1-2-6-5 from (320, 230), and the pyramid's apex.
  bool cuboid = false, apex = false;
  for (const auto& p : step.Ops("polygon")) {
    cuboid |= p[1] == 13 && Near({p[2], p[3], p[4], p[5]}, {320, 230, 477.6f, 257.8f}, 0.1f);
    apex |= p[1] == 13 && p.size() == 10 && Near({p[6], p[7]}, {939.6f, 61.3f}, 0.1f);
  }
  EXPECT_TRUE(cuboid);
  EXPECT_TRUE(apex);
  EXPECT_EQ(CountNear(step.Ops("ellipse"), {460, 590, 60, 0, 1, 0, 0}), 1);  // lowest at y 650
}

TEST(Exercise2Answers, SideViewLandsInTheDrawingAfterTheSolids) {
  LessonTrace step = PlayBenrith("1 Enter 4 Enter Space*9").LastScreen();
  EXPECT_EQ(step.Count("box 290 170 380 260 0"), 1);
  EXPECT_EQ(step.Count("line 410 290 80 290 0"), 1);
  EXPECT_EQ(step.UpTo("text 290 110 7 formula 側面図").Count("pause"), 8);
}

TEST(Exercise4Answers, CutFaceIsOutlinedAfterTheFirstKey) {
  LessonTrace step = PlayBenrith("1 Enter 5 Enter Space*2").LastScreen();
  LessonTrace before = step.UpTo("pause");
  for (const auto& l : before.Ops("line")) EXPECT_NE(l.back(), 5);
  int cut = 0;
  for (const auto& l : step.Ops("line")) cut += l.back() == 5;
  EXPECT_EQ(cut, 2);
  // The open outline 2-3-7-8-5 has four segments and no closing one.
  bool open = false;
  for (const auto& p : step.Ops("polyline")) {
    open |= p.size() == 11 && Near({p[1], p[2], p[9], p[10]}, {656.7f, 538.2f, 440, 220}, 0.1f);
  }
  EXPECT_TRUE(open);
}

TEST(Exercise5Answers, ArrowIsDrawnAgainOverTheLightLine) {
  LessonTrace step = PlayBenrith("1 Enter 6 Enter Space*4").LastScreen();
  const auto lines = step.Ops("line");
  // The light line runs from 180 px out (x 725, y 78) to the middle of AB.
  auto light = std::find_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.back() == 0 && Near({l[0], l[1]}, {725, 78}, 1); });
  ASSERT_NE(light, lines.end());
  auto arrowAgain = std::find_if(light, lines.end(), [](const auto& l) { return l.back() == 7; });
  EXPECT_NE(arrowAgain, lines.end());
  int strokes = 0;
  for (const auto& l : lines) strokes += l.back() == 7;
  EXPECT_EQ(strokes, 6);  // shaft and two barbs, twice
  EXPECT_EQ(step.Count("width 10"), 2);
}

}  // namespace
}  // namespace benrith_test
