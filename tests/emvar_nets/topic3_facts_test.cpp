// Topic 3, the central angle of the sector in a cone's net: what each step
// writes, where, in which colour and after how many pauses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/emvar_nets/nets_play.h"

namespace emvar_nets_test {
namespace {

// Step ②'s net: O at (1000, 230), A and B on its radius 160 at 135° and 45°.
const float kOffset45 = 160 * std::cos(45 * 3.14159f / 180);

// Topic 3's facts, built once. In CentralAngle, A and B are labelled 14 px left of and 50 px above
// their points. With 160 cos 45° ≈ 113.1, A's label is at (1000 - 113.1 - 14, 230 - 113.1 - 50) ≈
// (872.9, 66.9) and B's at (1099.1, 66.9).
const std::vector<StepFacts>& Topic3Facts() {
  static const std::vector<StepFacts> steps = {
      {{"ConeAndNetQuestion", 3, 1, 6},
       {{{40, 20, 3, "「教科書P205Q」"}, 0},
        {{-1, 20, 7, "①側面になるおうぎ形の半径と弧の長さは？"}, 0},
        {{40, 70, 0, "「おうぎ形の半径は、円錐の母線に等しい。」から"}, 1},
        {{-1, 70, 5, " 4cm"}, 2},
        {{40, 120, 0, "「おうぎ形の弧の長さは、底面の円周に等しい。」"}, 3},
        {{-1, 120, 0, "から"}, 3},
        {{40, 170, 0, " 2π*3="}, 4},
        {{-1, 170, 5, "6π(cm)"}, 4},
        {{40, 220, 7, "②円錐の展開図をかくには、何がわかればよい？"}, 5},
        {{40, 270, 5, "  おうぎ形の中心角"}, 6}}},
      {{"CentralAngle", 3, 2, 11},
       {{{40, 20, 3, "おうぎ形の中心角は？"}, 0},
        {{1000, 510, 0, "O'"}, 0},
        {{986, 170, 3, "O"}, 0},
        {{1000 - kOffset45 - 14, 230 - kOffset45 - 50, 3, "A"}, 0},
        {{1000 + kOffset45 - 14, 230 - kOffset45 - 50, 3, "B"}, 0},
        {{40, 70, 3, "「弧AB=円O'の円周」"}, 1},
        {{-1, 70, 0, "だから"}, 1},
        {{40, 120, 0, " 2π*3="}, 2},
        {{-1, 120, 3, "6π(cm)"}, 2},
        {{40, 170, 3, "円Oの円周="}, 3},
        {{-1, 170, 0, " 2π*4="}, 4},
        {{-1, 170, 3, "8π(cm)"}, 4},
        {{40, 220, 7, "おうぎ形の弧の長さは中心角に比例する"}, 5},
        {{-1, 220, 0, "から"}, 5},
        {{40, 300, 0, "ﾀx/360°ﾀ=ﾀ6π/8πﾀ"}, 5},
        {{-1, 300, 0, "=ﾀ3/4ﾀ"}, 6},
        {{40, 380, 5, "x="}, 7},
        {{-1, 380, 0, "ﾀ3/4ﾀ*360°="}, 7},
        {{-1, 380, 5, "270°"}, 8},
        {{40, 470, 5, "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ"}, 9},
        {{40, 540, 3, "展開図をかこう"}, 10},
        {{40, 590, 7, "P205 問2をやろう。"}, 11}}},
      {{"Problem2CentralAngle", 3, 3, 5},
       {{{40, 20, 3, "教科書P205 問2 解答"}, 0},
        {{40, 90, 7, "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ"}, 1},
        {{-1, 90, 0, " だから"}, 1},
        {{40, 150, 0, "中心角を"}, 1},
        {{-1, 150, 3, "x"}, 1},
        {{-1, 150, 0, "とすると"}, 1},
        {{40, 230, 0, "ﾀx/360°ﾀ=ﾀ4/8ﾀ"}, 1},
        {{-1, 230, 0, "=ﾀ1/2ﾀ"}, 2},
        {{40, 310, 5, "x="}, 3},
        {{-1, 310, 0, "ﾀ1/2ﾀ*360°="}, 3},
        {{-1, 310, 5, "180°"}, 4}}},
  };
  // A static local, so every caller gets the same vector.
  return steps;
}

// This reuses the NetsStepFacts suite that topic 2 also instantiates. The prefix SectorAngle keeps
// these names apart from Nets, so both tables run the one test body.
INSTANTIATE_TEST_SUITE_P(SectorAngle, NetsStepFacts, ::testing::ValuesIn(Topic3Facts()),
                         [](const ::testing::TestParamInfo<StepFacts>& info) {
                           // The step name ends each test name, as in topic 2.
                           return std::string(info.param.step.name);
                         });

}  // namespace
}  // namespace emvar_nets_test
