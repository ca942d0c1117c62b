// What each step of topic 1 shows, played from program start: its texts
// with their places, colours and the any-key pauses before them, and the
// features of its figures (an operation with its numbers, how often drawn).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/emvar/emvar_play.h"

namespace emvar_test {
namespace {

// A text the step must show, with the number of any-key pauses written before its first appearance
// on the step's screen.
struct Fact {
  Text text;  // x < 0: anywhere on its line
  // AnyKeyPausesBefore gives -1 for a text that never appears, so a missing text fails as a wrong
  // count.
  int pauses;
};

// One drawing operation with all its numbers, and how many lines of the step's screen match it.
struct Feature {
  const char* op;
  std::vector<float> numbers;  // within 0.01
  // Matching lines on the step's last screen. A count of 2 means the same operation was drawn
  // twice, as when a figure's copy lands on its start.
  int count;
};

// One case per step of topic 1. keys plays it from program start: "1 Enter" opens the topic, the
// step's number and Enter choose it, and each Space answers one pause. In "PointLineFace",
// Space*11 answers the eleven pauses that come before its last text "立体".
struct StepFacts {
  const char* name;
  const char* keys;
  std::vector<Fact> facts;
  std::vector<Feature> features;
};
// Lets gtest print a failing case by its name alone instead of the bytes of the struct.
void PrintTo(const StepFacts& s, std::ostream* os) { *os << s.name; }

// Operations with a different number of values are skipped, so an 8-number fillellipse never
// matches a 7-number want. Each value must lie within 0.01 of its want.
int CountOps(const Play& play, const Feature& f) {
  int n = 0;
  for (const std::vector<float>& v : play.Ops(f.op)) {
    if (v.size() != f.numbers.size()) continue;
    bool same = true;
    for (size_t i = 0; i < v.size(); ++i) same = same && std::fabs(v[i] - f.numbers[i]) < 0.01f;
    n += same;
  }
  return n;
}

// The keys of the turning steps press "1" at the first animation prompt. In
// "TurnedRectangleAndTriangle" this ends each turn after one frame, which is why the rectangle's
// free side {480, 520, 580, 520, 3} is expected once.
const StepFacts kSteps[] = {
    {"PointLineFace",
     "1 Enter 1 Enter Space*11",
     {{{40, 30, 3, "Q "}, 0},
      {{-1, 30, 0, "点、線､面を矢印の向きに、"}, 0},
      {{40, 80, 0, "矢印の長さだけ平行移動するとき、"}, 0},
      {{40, 130, 0, "動いたあとはどんな図形？"}, 0},
      {{40, 180, 0, "① "}, 0},
      {{-1, 180, 3, "点が動いたあとは？"}, 0},
      {{457, 180, 5, "線"}, 3},  // 50 px after its question
      {{40, 230, 0, "② "}, 4},
      {{-1, 230, 3, "線が動いたあとは？"}, 4},
      {{457, 230, 5, "面"}, 7},
      {{40, 280, 0, "③ "}, 8},
      {{-1, 280, 3, "面が動いたあとは？"}, 8},
      {{457, 280, 5, "立体"}, 11}},
     {{"line", {600, 520, 600, 240, 0}, 1},  // the arrow, its head at the top
      {"line", {608, 256, 600, 240, 0}, 1},
      {"fillellipse", {640, 520, 6, 0, 0, 1, 0, 0}, 1},  // the point's start
      {"fillellipse", {640, 506, 6, 0, 0, 1, 0, 0}, 1},  // fine pass only, 14 px up
      {"fillellipse", {640, 240, 6, 0, 0, 1, 0, 0}, 2},  // the end, in both passes
      {"line", {680, 520, 840, 520, 7}, 1},
      {"line", {680, 240, 840, 240, 7}, 2},
      {"fillellipse", {1000, 560, 4, 0, 0, 1, 0, 0}, 1},  // fine pass from position 0
      {"polygon", {0, 13, 880, 240, 1000, 280, 1160, 240, 1040, 200, 880, 240}, 2}}},
    {"PrismAndCylinder",
     "1 Enter 2 Enter Space*11",
     {{{30, 20, 3, "P200Q "}, 0},
      {{-1, 20, 0, "正三角形を矢印の向きに、矢印の長さだけ平行移動するとき、"}, 0},
      {{66, 70, 0, "動いたあとはどんな立体？"}, 0},
      {{474, 70, 5, "正三角柱"}, 3},  // right after its question
      {{30, 130, 3, "Q "}, 4},
      {{-1, 130, 0, "円が動いたあとは？"}, 4},
      {{440, 130, 5, "円柱"}, 7},
      {{66, 230, 5, "<角柱・円柱>"}, 8},
      {{66, 280, 3, "底面"}, 8},
      {{-1, 280, 0, "が垂直に動いてできた立体"}, 8},
      {{66, 330, 3, "側面"}, 9},
      {{-1, 330, 0, "…底面の周が動いたあと"}, 9},
      {{66, 380, 3, "高さ"}, 10},
      {{-1, 380, 0, "…動いた距離"}, 10},
      {{66, 480, 7, "教科書200 問1 をやろう。"}, 11}},
     {{"line", {600, 470, 600, 190, 0}, 1},
      // Corner 8 falls 30 degrees, 224 px; corner 9 rises 5 degrees, 280 px.
      {"polygon", {0, 13, 640, 470, 833.99f, 582, 918.93f, 445.60f, 640, 470}, 1},
      {"polygon", {0, 13, 640, 190, 833.99f, 302, 918.93f, 165.60f, 640, 190}, 2},
      {"fillellipse", {1080, 470, 120, 0, 13, 1.0f / 3, 0, 0}, 1},
      {"fillellipse", {1080, 190, 120, 0, 13, 1.0f / 3, 0, 0}, 2}}},
    {"ZigzagPrism",
     "1 Enter 3 Enter Space*4",
     {{{30, 20, 7, "P200 問1解答"}, 0},
      {{66, 70, 3, "右図を"}, 0},
      {{168, 70, 0, "底面として、その面と垂直な方向へ動かしてできた角柱"}, 4}},
     {{"polygon", {11, 13, 520, 610, 580, 630, 640, 610, 700, 630, 760, 610, 820, 630, 880, 610, 700, 550, 520, 610}, 1},
      {"polygon", {11, 13, 520, 250, 580, 270, 640, 250, 700, 270, 760, 250, 820, 270, 880, 250, 700, 190, 520, 250}, 2},
      {"line", {490, 610, 490, 250, 0}, 1},
      {"line", {580, 270, 580, 271, 0}, 2},  // the corner dot of the top copy
      {"polyline", {0, 520, 250, 580, 270, 640, 250, 700, 270, 760, 250, 820, 270, 880, 250}, 1},
      {"polyline", {0, 520, 610, 580, 630, 640, 610, 700, 630, 760, 610, 820, 630, 880, 610}, 1}}},
    {"TurnedRectangleAndTriangle",
     "1 Enter 4 Enter Space 1 Space*4 1 Space*5",
     {{{40, 30, 3, "「教科書P201Q 直線lの周りの回転」"}, 0},
      {{-1, 30, 0, "①長方形の通ったあとは？"}, 0},
      {{40, 80, 0, "②直角三角形の通ったあとは？　③辺ABの通ったあとは？"}, 0},
      {{588, 175, 0, "l"}, 0},
      {{440, 255, 0, "A"}, 0},
      {{440, 495, 0, "B"}, 0},
      {{588, 540, 0, "C"}, 0},
      {{588, 215, 0, "D"}, 0},
      {{908, 175, 0, "l"}, 0},
      {{860, 255, 0, "A"}, 0},
      {{760, 495, 0, "B"}, 0},
      {{908, 540, 0, "C"}, 0},
      {{40, 130, 0, "① "}, 2},
      {{121, 130, 5, "円柱"}, 2},
      {{209, 130, 0, "③"}, 4},
      {{-1, 130, 5, "側面"}, 4},
      {{40, 180, 0, "② "}, 6},
      {{-1, 180, 5, "円錐"}, 6},
      {{-1, 180, 0, "③"}, 8},
      {{40, 280, 5, "母線"}, 9},
      {{-1, 280, 0, "…辺AB"}, 9},
      {{400, 360, 5, "母線"}, 9},
      {{760, 360, 5, "母線"}, 9},
      {{40, 380, 7, "教科書P201 "}, 10},
      {{40, 430, 7, "問2をやろう。"}, 10}},
     {{"polyline", {0, 480, 280, 480, 520, 580, 520, 580, 280, 480, 280}, 1},
      {"polyline", {5, 480, 280, 480, 520, 580, 520, 580, 280, 480, 280}, 1},  // highlighted
      {"polyline", {0, 900, 280, 800, 520, 900, 520, 900, 280}, 1},
      {"polyline", {5, 900, 280, 800, 520, 900, 520, 900, 280}, 1},
      {"line", {580, 200, 580, 560, 0}, 1},
      {"line", {480, 520, 580, 520, 3}, 1},  // one frame: the free sides in place
      {"line", {580, 296, 580, 520, 0}, 1},
      {"line", {900, 296, 900, 520, 0}, 1}}},
    {"RevolvedCrossSections",
     "1 Enter 5 Enter Space*10",
     {{{40, 30, 3, "教科書P201 問2 解答"}, 0},
      {{40, 80, 0, "①回転の軸をふくむ平面 "}, 0},
      {{668, 175, 0, "l"}, 0},
      {{988, 175, 0, "l"}, 0},
      {{-1, 80, 5, "長方形"}, 2},
      {{-1, 80, 5, "二等辺三角形"}, 4},
      {{40, 300, 3, "回転の軸をふくむ平面で"}, 5},
      {{40, 350, 3, "きると、その切り口は"}, 5},
      {{40, 400, 3, "回転の軸を対称の軸とする"}, 5},
      {{40, 450, 5, "線対称な図形"}, 5},
      {{40, 130, 0, "②回転の軸に垂直な平面 "}, 6},
      {{461, 130, 5, "円"}, 8},
      {{515, 130, 5, "円"}, 10}},
     {{"fillbox", {520, 160, 840, 560, 15, 15}, 1},
      {"fillbox", {840, 160, 1120, 560, 15, 15}, 1},
      {"fillbox", {520, 160, 1120, 560, 15, 15}, 1},
      {"polygon", {0, 13, 560, 280, 560, 520, 760, 520, 760, 280, 560, 280}, 1},
      {"polygon", {0, 13, 980, 280, 880, 520, 1080, 520, 980, 280}, 1},
      {"line", {660, 200, 660, 560, 0}, 1},
      {"line", {980, 200, 980, 560, 0}, 1},
      {"line", {660, 200, 660, 280, 0}, 2},  // the solids are drawn twice
      {"fillellipse", {660, 400, 100, 0, 13, 0.25f, 0, 0}, 1},
      {"fillellipse", {980, 400, 50, 0, 13, 0.25f, 0, 0}, 1}}},  // the cone's radius halfway up
    {"SphereOfRevolution",
     "1 Enter 6 Enter Space 1 Space*5",
     {{{40, 30, 5, "<回転体>"}, 0},
      {{-1, 30, 0, "1つの直線を軸として平面図形を回転させてできる立体"}, 0},
      {{40, 80, 3, "①半円をその直径を軸として回転させてできる回転体は？"}, 0},
      {{848, 175, 0, "l"}, 0},
      {{-1, 80, 5, "球"}, 2},
      {{40, 180, 7, "教科書P202 問3をやろう。"}, 3},
      {{40, 230, 5, "球の中心をふくむ平面で切るとき"}, 5},
      {{40, 330, 7, "教科書P202 問4をやろう。"}, 6}},
     {{"line", {840, 200, 840, 600, 0}, 1},
      {"fillellipse", {840, 400, 160, 3, 11, 1, 0.75f, 0.25f}, 1},  // the half disc
      {"fillbox", {640, 160, 1040, 600, 15, 15}, 1},
      {"fillellipse", {840, 249.65f, 54.72f, 3, 13, 0.25f, 0, 0}, 1},
      {"fillellipse", {840, 400, 160, 3, 13, 0.25f, 0, 0}, 1},
      {"fillellipse", {840, 513.14f, 113.14f, 3, 13, 0.25f, 0, 0}, 1},
      {"ellipse", {840, 400, 160, 0, 1, 0, 0}, 1},
      {"fillellipse", {840, 400, 6, 0, 0, 1, 0, 0}, 1},
      // "1" at the first prompt: one meridian, the half disc's own edge,
      // its middle dot 160 px right of O.
      {"fillellipse", {1000, 400, 0.5f, 3, 3, 1, 0, 0}, 1}}},
    {"TurnedTrapezoid",
     "1 Enter 7 Enter Space 1 Space",
     {{{40, 30, 3, "教科書P202 問4 解答"}, 0},
      {{708, 135, 0, "l"}, 0},
      {{510, 235, 0, "A"}, 0},
      {{410, 485, 0, "B"}, 0},
      {{708, 530, 0, "C"}, 0},
      {{708, 200, 0, "D"}, 0},
      {{40, 550, 7, "教科書P202 問5をやろう。"}, 2}},
     {{"polygon", {0, 13, 550, 260, 450, 510, 700, 510, 700, 260, 550, 260}, 1},
      {"polygon", {13, 13, 550, 260, 450, 510, 700, 510, 700, 260, 550, 260}, 1},
      {"line", {450, 510, 700, 510, 9}, 1},
      {"line", {450, 510, 550, 260, 9}, 1},
      {"line", {700, 276, 700, 510, 0}, 1},
      {"line", {550, 260, 450, 510, 5}, 1},  // the finished solid's slant sides
      {"line", {850, 260, 950, 510, 5}, 1}}},
    {"FigureThatWasTurned",
     "1 Enter 8 Enter Space*4",
     {{{40, 30, 3, "教科書P202 問5解答"}, 0},
      {{408, 155, 0, "l"}, 0},
      {{838, 145, 0, "l"}, 0},
      {{406, 30, 7, " ①回転の軸をふくむ平面で切る。"}, 1},
      {{40, 80, 7, " ②lについて線対称な図形だから"}, 2}},
     {{"polyline", {0, 250, 380, 400, 530, 550, 380, 400, 230, 250, 380}, 1},
      {"polygon", {0, 13, 250, 380, 400, 530, 550, 380, 400, 230, 250, 380}, 1},
      {"polyline", {5, 250, 380, 400, 530, 400, 230, 250, 380}, 1},
      {"fillbox", {650, 130, 1010, 530, 15, 15}, 1},
      {"polygon", {0, 13, 690, 250, 690, 490, 970, 490, 970, 250, 890, 250, 890, 370, 770, 370, 770, 250, 690, 250}, 1},
      {"polyline", {5, 690, 250, 690, 490, 830, 490, 830, 370, 770, 370, 770, 250, 690, 250}, 1},
      {"line", {400, 180, 400, 580, 0}, 1},
      {"line", {830, 170, 830, 530, 0}, 1}}},
    {"Doughnut",
     "1 Enter 9 Enter Space 1 Space",
     {{{40, 30, 3, "「教科書P187 やってみよう」"}, 0},
      {{-1, 30, 0, "円を回転させると？"}, 0},
      {{688, 165, 0, "l"}, 0},
      {{40, 80, 5, "ドーナツのような形をした立体"}, 2}},
     {{"line", {680, 190, 680, 510, 0}, 1},
      {"fillellipse", {520, 350, 40, 0, 14, 1, 0, 0}, 1},
      {"ellipse", {520, 350, 40, 3, 1, 0, 0}, 1},  // the first frame on the circle's outline
      {"line", {680, 190, 680, 350, 0}, 1}}},
};

class EmvarStepFacts : public ::testing::TestWithParam<StepFacts> {};

// LastScreen keeps only what follows the last full clear, so the menu and the goal screen drawn
// before the step cannot satisfy a fact or add to a count.
TEST_P(EmvarStepFacts, ShowsItsTextsAfterTheirPausesAndItsFigures) {
  Play step = PlayEmvar(GetParam().keys).LastScreen();
  for (const Fact& f : GetParam().facts) {
    EXPECT_EQ(AnyKeyPausesBefore(step, f.text), f.pauses) << f.text.text << " at " << f.text.x << ", " << f.text.y;
  }
  for (const Feature& f : GetParam().features) {
    std::string numbers;
    // The numbers go into the message through to_string, each with six decimals, so a failure
    // shows which feature of a step did not match.
    for (float v : f.numbers) numbers += " " + std::to_string(v);
    EXPECT_EQ(CountOps(step, f), f.count) << f.op << numbers;
  }
}

// Each test is named after the case's name field, so every name must be unique and made only of
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Topic1, EmvarStepFacts, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepFacts>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace emvar_test
