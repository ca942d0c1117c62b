// Topic 2, nets: what each step writes, where, in which colour and after
// how many pauses, played from program start. Places that follow from a
// figure's construction are worked out here the way the figure does it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/emvar_nets/nets_play.h"

namespace emvar_nets_test {
namespace {

// Every degree value below is turned to radians with this five-digit pi, so the worked places
// carry its rounding.
constexpr float kPi = 3.14159f;
float Rad(float degrees) { return degrees * kPi / 180; }
// sin 60° ≈ 0.866, so 162 * kSin60 ≈ 140.3. D's y is then 460 + 140.3 - 25 ≈ 575.3, and I's is 280
// - 140.3 - 25 ≈ 114.7.
const float kSin60 = std::sin(Rad(60));

// The square pyramid A-BCDE of step ④ on its frame: B(1) at (120, 470),
// D(3) 300 px at 5°, C(2) 165 px at -10°, E(4) as far as C-D at 23°, the
// apex A(6) over the middle of B-D, 210 px up.
struct SquarePyramid {
  // D is 300 px at 5°. Screen y grows downward, so the sine is subtracted: (120 + 298.9, 470 -
  // 26.1) ≈ (418.9, 443.9).
  float x3 = 120 + 300 * std::cos(Rad(5)), y3 = 470 - 300 * std::sin(Rad(5));
  // At -10° the sine is negative, so C falls below B: (120 + 162.5, 470 + 28.7) ≈ (282.5, 498.7).
  float x2 = 120 + 165 * std::cos(Rad(-10)), y2 = 470 - 165 * std::sin(Rad(-10));
  // The length of C-D is hypot(136.4, -54.8) ≈ 147.0. E is put that far from B.
  float cd = std::hypot(x3 - x2, y3 - y2);
  // E = (120 + 147.0 * 0.9205, 470 - 147.0 * 0.3907) ≈ (255.3, 412.6).
  float x4 = 120 + cd * std::cos(Rad(23)), y4 = 470 - cd * std::sin(Rad(23));
  // The apex x is halfway between B and D: (120 + 418.9) / 2 ≈ 269.4. Its y averages 260 and 260 -
  // 26.1, which are B and D each raised 210 px, giving ≈ 246.9.
  float x6 = (120 + x3) / 2, y6 = (260 + (260 - 300 * std::sin(Rad(5)))) / 2;
};
// Its members are computed by their initializers when this constant is built. The label places in
// the SquarePyramidNet entry read them from here.
const SquarePyramid kPyramid;

// Each entry pairs a Step, with the same values as in AllSteps, with the texts it writes. A Fact
// with x of -1 may be anywhere on its line. The count is the number of any-key pauses before that
// text first appears.
const std::vector<StepFacts>& Topic2Facts() {
  static const std::vector<StepFacts> steps = {
      {{"TriangularPrismNet", 2, 1, 12},
       {{{40, 20, 7, "復習　正三角柱の展開図"}, 0},
        {{305, 293, 0, "A"}, 0},
        {{305, 523, 0, "B"}, 0},
        {{636, 255, 0, "A"}, 3},
        {{636, 435, 0, "B"}, 3},
        {{808, 470, 0, "C"}, 3},
        {{879, 460 + 162 * kSin60 - 25, 0, "D"}, 3},
        {{1010, 470, 0, "E"}, 3},
        {{1172, 435, 0, "F"}, 3},
        {{1172, 255, 0, "G"}, 3},
        {{1010, 230, 0, "H"}, 3},
        {{929, 280 - 162 * kSin60 - 25, 0, "I"}, 3},
        {{788, 230, 0, "J"}, 3},
        {{208, 470, 0, "C"}, 5},
        {{208, 230, 0, "J"}, 5},
        {{410, 470, 0, "E"}, 6},
        {{410, 230, 0, "H"}, 6},
        {{-1, 287, 7, "(G,I)"}, 7},
        {{-1, 523, 7, "(D,F)"}, 8},
        {{40, 70, 3, "側面の展開図の横の長さは？"}, 9},
        {{-1, 70, 0, "3+3+3="}, 11},
        {{-1, 70, 3, "9(cm)"}, 12}}},
      {{"CylinderNet", 2, 2, 10},
       {{{40, 20, 7, "復習　円柱の展開図"}, 0},
        {{40, 70, 3, "側面の展開図の横の長さは？"}, 4},
        {{40, 120, 5, "横の長さ=円の周の長さ"}, 7},
        {{40, 190, 0, "2π*ﾀ3/2ﾀ="}, 9},
        {{-1, 190, 3, "3π(cm)"}, 10}}},
      {{"ShortestString", 2, 3, 12},
       {{{30, 20, 7, "P203Q "}, 0},
        {{-1, 20, 0, "円柱と正三角柱の側面に長さがもっとも短くなるようにして、"}, 0},
        {{66, 70, 0, "AからBまでひもをかけた。ひもの長さが短いのはどっち?"}, 0},
        {{1125, 315, 0, "B"}, 0},
        {{1081, 466, 0, "A"}, 0},
        {{1125, 584, 0, "B"}, 0},
        {{30, 120, 7, "①"}, 1},
        {{-1, 120, 3, "側面の展開図の横の長さは？"}, 1},
        {{-1, 120, 0, "正三角柱 3+3+3="}, 2},
        {{-1, 120, 3, "9(cm)"}, 2},
        {{66, 170, 0, "円柱 2π*1.5="}, 3},
        {{-1, 170, 3, "3π(cm)"}, 3},
        {{30, 220, 7, "②"}, 4},
        {{-1, 220, 3, "側面の展開図をかこう"}, 4},
        {{-1, 580, 3, "正三角柱"}, 5},
        {{-1, 380, 3, "円柱"}, 5},
        {{66, 270, 0, "ひもをかき入れよう"}, 6},
        {{30, 320, 7, "③"}, 10},
        {{-1, 320, 3, "短いのはどっち?"}, 10},
        {{66, 370, 0, "3πは約9.42 だから"}, 11},
        {{66, 420, 5, "正三角柱"}, 12}}},
      {{"SquarePyramidNet", 2, 4, 42},
       {{{40, 20, 3, "P204"}, 0},
        {{40, 70, 3, "正四角錐の展開図をかこう"}, 0},
        {{kPyramid.x6 - 14, kPyramid.y6 - 50, 0, "A"}, 0},
        {{80, 480, 0, "B"}, 0},
        {{kPyramid.x2 - 14, kPyramid.y2 + 10, 0, "C"}, 0},
        {{kPyramid.x3 + 10, kPyramid.y3 - 25, 0, "D"}, 0},
        {{kPyramid.x4 - 40, kPyramid.y4 - 40, 0, "E"}, 0}}},
      {{"HexagonalPyramidNet", 2, 5, 3}, {{{40, 20, 3, "正六角錐の展開図をかこう"}, 0}}},
      {{"ConeNet", 2, 6, 14},
       {{{40, 20, 3, "立体は？"}, 0},
        {{-1, 20, 5, "正十二角錐"}, 1},
        {{530, 20, 5, "正十八角錐"}, 3},
        {{900, 20, 5, "円錐"}, 5},
        {{40, 20, 3, "<円錐の展開図>"}, 6},
        {{40, 70, 0, "①底面は円"}, 7},
        {{-1, 70, 0, "、側面はおうぎ形になる。"}, 8},
        {{40, 120, 3, "②おうぎ形の弧の長さは、"}, 9},
        {{-1, 120, 5, "底面の円周に等しい。"}, 10},
        {{40, 170, 3, "③おうぎ形の半径は、"}, 11},
        {{-1, 170, 5, "円錐の母線に等しい。"}, 12},
        {{40, 240, 7, "教科書P204 問1をやろう。"}, 13},
        {{40, 290, 0, "2π*4="}, 14},
        {{-1, 290, 5, "8π(cm)"}, 14}}},
  };
  // The vector is static, so it is built once and the reference stays valid for the whole test
  // run.
  return steps;
}

}  // namespace

// This is the only body NetsStepFacts has in these files. Each topic's instantiation gives it its
// own table, so topic 3's steps run it too.
TEST_P(NetsStepFacts, WritesEachTextInItsPlaceColourAndBeat) {
  // Each step is played once from program start. Only the part after the last entry is searched,
  // so the texts checked are the step's own.
  Play step = emvar_test::PlayEmvar(StepKeys(GetParam().step)).AfterLastEntry();
  for (const Fact& f : GetParam().facts) {
    // One test checks many facts, so each failure is labelled with its text and the place it was
    // expected.
    SCOPED_TRACE(f.text.text + " at (" + std::to_string(f.text.x) + ", " + std::to_string(f.text.y) + ")");
    // EXPECT rather than ASSERT, so every wrong fact of a step is reported in the same run.
    EXPECT_EQ(AnyKeyPausesBefore(step, f.text), f.pauses);
  }
}

namespace {

// Test names end in the step's name, for example
// Nets/NetsStepFacts.WritesEachTextInItsPlaceColourAndBeat/ConeNet.
INSTANTIATE_TEST_SUITE_P(Nets, NetsStepFacts, ::testing::ValuesIn(Topic2Facts()),
                         [](const ::testing::TestParamInfo<StepFacts>& info) {
                           // gtest needs names that are unique within the instantiation and made
                           // of letters, digits and underscores; the step names are plain
                           // identifiers.
                           return std::string(info.param.step.name);
                         });

}  // namespace
}  // namespace emvar_nets_test
