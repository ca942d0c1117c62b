// Every step of topics 3-5, played from program start: the texts it writes,
// where and in which colour, its pauses, its end at the bar, and the same
// screen when it is chosen again.
#include <gtest/gtest.h>

#include <string>

#include "tests/corvel345/corvel_play.h"

namespace corvel_test {
namespace {

// The step prompt, listed among the texts of "set squares" like any other line, so its place and
// colour are checked too.
constexpr const char* kPrompt = "１で次のステップ。他のキーで動かす。";

// One text that a step must write after it is chosen on its topic's bar, found by PlayedStep under
// the name in step.
struct TextFact {
  const char* step;
  float x, y;  // < 0: anywhere on that axis (a continuation, a mark's label)
  int colour;
  // Compared with its blanks: the leading or trailing blank in entries such as "Q ", "(1) " or "
  // 面ABED" is part of what must match.
  const char* text;
};

// Grouped by step in the order of the topics' bars, several facts per step. An x of -1 marks a
// continuation written right after a prefix such as "Q " or "① ", whose width sets where it
// starts. A y of -1 as well marks a label such as "60%" or "つくる角" placed somewhere in the figure.
// Each fact is looked up on its own, so the order of the facts within a step is not checked, and a
// text written twice needs only one entry.
const TextFact kTexts[] = {
    // Topic 3 ① 垂直定義
    {"definition", 66, 20, 3, "Q "},
    {"definition", -1, 20, 0, "直線lが、平面Pに対してどの方向にも傾いていないとき、"},
    {"definition", 66, 70, 0, "交点Oを通る平面上の直線との関係は?"},
    {"definition", 730, 320, 3, "P"},
    {"definition", 976.0f, 110, 3, "l"},
    {"definition", 972.0f, 315.8f, 3, "O"},
    {"definition", 66, 130, 7, "垂直に交わる"},
    {"definition", 66, 210, 3, "<直線と平面の垂直>"},
    {"definition", 66, 260, 0, "直線lが、交点Oを通る平面P上"},
    {"definition", 66, 310, 0, "のどの直線とも垂直なら"},
    {"definition", 66, 360, 5, "直線lは平面Pに垂直"},
    // Topic 3 ② 三角定規
    {"set squares", 30, 20, 3, "Q "},
    {"set squares", -1, 20, 0, "三角定規を使って、鉛筆を机の面に垂直に立てるには、"},
    {"set squares", 57, 70, 0, "三角定規は何枚必要? 定規の使い方は?"},
    {"set squares", 48, 666, 9, kPrompt},
    {"set squares", 57, 140, 5, "三角定規は少なくとも"},
    {"set squares", 57, 190, 5, "2枚必要である。"},
    {"set squares", 57, 240, 0, "平面P上にある2つの三角定規の辺が"},
    {"set squares", 57, 290, 0, "1つの直線上にないようにして、"},
    {"set squares", 57, 340, 0, "直角のところを点Oに合わせる。"},
    {"set squares", 40, 100, 5, "<直線lが平面Pに垂直>"},
    {"set squares", 40, 150, 3, "交点Oを通る平面P上の2つの直線m,nと"},
    {"set squares", 40, 200, 5, "l⊥m,l⊥n"},
    {"set squares", 40, 250, 0, "であればよい。"},
    {"set squares", 40, 600, 0, "教科書P197 問4 をやろう。"},
    // Topic 3 ③ 問4; the answer keeps its gap at y 230.
    {"problem 4", 40, 30, 3, "教科書P197 問4 解答"},
    {"problem 4", 696, 400, 7, "P"},
    {"problem 4", 933.9f, 120, 0, "E"},
    {"problem 4", 933.9f, 390, 0, "F"},
    {"problem 4", 40, 80, 0, "四角形ABFE,DCFEは長方形だから"},
    {"problem 4", 40, 130, 3, "EF⊥BF,EF⊥CF"},
    {"problem 4", 40, 180, 0, "したがって、直線EFは平面Pと交わり、"},
    {"problem 4", 40, 280, 0, "CFと垂直になっているから、"},
    {"problem 4", 40, 330, 0, "平面Pに垂直である。"},
    // Topic 4 ① P198Q
    {"book", 30, 20, 7, "P198Q "},
    {"book", -1, 20, 0, "60%と90%にひらくとき、三角定規の合わせかたは?"},
    {"book", -1, -1, 7, "60%"},
    {"book", 30, 70, 7, "① "},
    {"book", -1, 70, 3, "60%のとき"},
    {"book", 66, 120, 7, "本の縁が60%になるようにする。"},
    {"book", 66, 170, 0, "本の縁が60%の角になるように"},
    {"book", 66, 220, 0, "三角定規をあてる。"},
    {"book", 30, 270, 7, "② "},
    {"book", -1, 270, 3, "90%のとき"},
    {"book", -1, -1, 7, "90%"},
    {"book", 66, 320, 0, "本の縁が90%の角になるように"},
    {"book", 66, 370, 0, "三角定規をあてる。"},
    {"book", 66, 460, 5, "<平面と平面のつくる角>"},
    {"book", 66, 510, 3, "交線上の点にひいた垂線のつくる角"},
    {"book", -1, -1, 5, "つくる角"},
    // Topic 4 ② 垂直
    {"perpendicular", 40, 30, 3, "<平面と平面の垂直>"},
    {"perpendicular", 897.3f, 113.7f, 3, "P"},
    {"perpendicular", 1074.6f, 325.0f, 3, "Q"},
    {"perpendicular", 610.9f, 335.4f, 3, "l"},
    {"perpendicular", 40, 80, 5, "P⊥Q"},
    {"perpendicular", 40, 130, 3, "平面Pと平面Qのつくる角が直角のとき"},
    {"perpendicular", -1, -1, 5, "90%"},
    {"perpendicular", 40, 600, 0, "教科書P198 問5 をやろう。"},
    // Topic 4 ③ 問5: the leading blanks belong to the texts.
    {"problem 5", 40, 30, 3, "教科書P198 問5 解答"},
    {"problem 5", 883.2f, 385, 0, "E"},
    {"problem 5", 680, 500, 0, "B"},
    {"problem 5", 40, 80, 3, "(1) "},
    {"problem 5", -1, 80, 0, "交線CF⊥BC,CF⊥AC,"},
    {"problem 5", 40, 130, 0, "  ∠ACB=45% だから"},
    {"problem 5", -1, -1, 5, "45%"},
    {"problem 5", -1, 130, 5, " 45%"},
    {"problem 5", 40, 180, 3, "(2) "},
    {"problem 5", 40, 230, 3, "① "},
    {"problem 5", -1, 230, 0, "交線BE⊥AB,BE⊥BC,"},
    {"problem 5", 40, 280, 0, " ∠ABC=90% だから"},
    {"problem 5", -1, 280, 5, " 面ABED"},
    {"problem 5", 40, 330, 3, "② "},
    {"problem 5", -1, 330, 0, "交線BC⊥AB,BC⊥BE,"},
    {"problem 5", 40, 380, 0, " ∠ABE=90% だから"},
    {"problem 5", -1, 380, 5, " 面ABC"},
    {"problem 5", 40, 430, 3, "③ "},
    {"problem 5", -1, 430, 0, "交線EF⊥DE,EF⊥BE,"},
    {"problem 5", 40, 480, 0, " ∠BED=90% だから"},
    {"problem 5", -1, 480, 5, " 面DEF"},
    // Topic 4 ④ 例
    {"example", 40, 30, 0, "教科書P197 問4 から "},
    {"example", -1, 30, 3, "EF⊥平面P"},
    {"example", 40, 80, 7, "∠BFC=90%にすると"},
    {"example", 40, 130, 3, "① 平面Pと平面ABFEのつくる角は"},
    {"example", 40, 180, 0, " ∠EFC=90%となり"},
    {"example", -1, -1, 3, "つくる角"},
    {"example", 40, 230, 5, " 平面P⊥平面ABFE"},
    {"example", 40, 280, 7, "② 平面Pと平面DCFEのつくる角は"},
    {"example", 40, 330, 0, " ∠EFB=90%となり"},
    {"example", -1, -1, 7, "つくる角"},
    {"example", 40, 380, 5, " 平面P⊥平面DCFE"},
    {"example", 40, 490, 5, "平面Pに垂直な直線をふくむ平面は平面Pに垂直"},
    // Topic 5 ① 距離
    {"distance", 40, 30, 3, "<点と平面との距離>"},
    {"distance", 80, 520, 3, "P"},
    {"distance", 326, 310, 3, "A"},
    {"distance", 40, 80, 0, "点Aから平面Pに"},
    {"distance", 40, 130, 0, "垂線AHをひいたとき、"},
    {"distance", 322.0f, 515.8f, 3, "H"},
    {"distance", 40, 180, 5, "線分AHの長さ"},
    {"distance", 720, 30, 3, "<平面と平面との距離>"},
    {"distance", 670, 520, 3, "Q"},
    {"distance", 670, 340, 3, "P"},
    {"distance", 720, 80, 0, "平面P∥平面Qのとき"},
    {"distance", 720, 130, 5, "平面P上の点と平面Qとの距離"},
    {"distance", 873.6f, 267.6f, 3, "A"},
    {"distance", 803.2f, 351.0f, 3, "B"},
    {"distance", 976, 310, 3, "C"},
    // Topic 5 ② 高さ
    {"heights", 40, 0, 5, "<高さ>"},
    {"heights", 80, 80, 3, "三角柱"},
    {"heights", 390, 80, 3, "円柱"},
    {"heights", 670, 100, 3, "四角錐"},
    {"heights", 950, 100, 3, "円錐"},
    {"heights", 40, 600, 0, "教科書P199 問6 をやろう。"},
    // Topic 5 ③ 問6
    {"problem 6", 40, 30, 3, "教科書P199 問6 解答"},
    {"problem 6", 696.4f, 192.9f, 3, "A"},
    {"problem 6", 853.9f, 120, 3, "E"},
    {"problem 6", 616, 400, 7, "P"},
    {"problem 6", 581, 190, 7, "Q"},
    {"problem 6", 40, 80, 0, "四角形ABFE,DCFEは長方形だから"},
    {"problem 6", 40, 130, 3, "EF∥AB,EF∥DC"},
    {"problem 6", 40, 180, 0, "直線EF⊥平面P だから"},
    {"problem 6", 40, 230, 3, "AB⊥平面P,DC⊥平面P"},
    {"problem 6", 40, 280, 0, "また、EF=AB,EF=DC だから"},
    {"problem 6", 40, 330, 3, "AB=EF=DC"},
    {"problem 6", 40, 380, 0, "したがって、3点A,D,Eと"},
    {"problem 6", 40, 430, 0, "平面Pとの距離がすべて等しいから、"},
    {"problem 6", 40, 480, 0, "平面Pと平面Qは平行である。"},
};

// Entry 0 is the topic number typed at the main menu and entry 1 the step's number on the topic
// bar, so only what follows the step's choice is searched, not the goal screen.
TEST(CorvelSteps, WriteTheirTextsInPlaceAndColour) {
  for (const auto& fact : kTexts) {
    // The message names the step, text, place and colour, because one loop covers every fact and a
    // bare failure would not say which one.
    EXPECT_TRUE(PlayedStep(fact.step).AfterEntry(1).HasText({fact.x, fact.y, fact.colour, fact.text}, kPlace))
        << fact.step << ": \"" << fact.text << "\" at (" << fact.x << ", " << fact.y << ") colour " << fact.colour;
  }
}

// For each step: the whole run exits with status 0, writes no line starting with "error" and ends
// on "end menu". After the step is chosen, it writes exactly step.pauses "pause" lines and
// finishes with its topic's bar under the finished screen.
TEST(CorvelSteps, RunFromTheMenuToTheirBarWithTheirPauses) {
  for (const auto& step : AllSteps()) {
    SCOPED_TRACE(step.name);
    const Play& play = PlayedStep(step.name);
    EXPECT_EQ(play.status, 0);
    EXPECT_EQ(play.CountStarting("error"), 0);
    // back() on an empty vector is undefined, so an empty trace must stop this step's checks
    // before the last line is read.
    ASSERT_FALSE(play.lines.empty());
    EXPECT_EQ(play.lines.back(), "end menu");
    // Pauses are counted only after entry 1, so the menu and the goal screen add none to the
    // step's count.
    Play run = play.AfterEntry(1);
    EXPECT_EQ(run.Count("pause"), step.pauses);
    EXPECT_TRUE(EndsAtBar(run, step.bar)) << "the bar is written under the finished step";
  }
}

// The key script chooses the step twice with the same beats in between. It then leaves by the
// bar's last item and the main menu's "7". For topic "3" and item "1" it reads "3 Enter 1 Enter
// BEATS 1 Enter BEATS 4 Enter 7 Enter", so entry 1 starts the first run and entry 2 the second.
TEST(CorvelSteps, DrawTheSameScreenWhenChosenAgain) {
  for (const auto& step : AllSteps()) {
    SCOPED_TRACE(step.name);
    std::string item = step.item, beats = step.beats;
    Play play = PlayCorvel(std::string(step.topic) + " Enter " + item + " Enter " + beats + " " + item + " Enter " +
                           beats + " " + step.last + " Enter 7 Enter");
    // A run that failed would leave nothing meaningful to compare, so the drawings are not
    // compared at all then.
    ASSERT_EQ(play.status, 0);
    // FirstDifference gives an empty string when the two drawings agree, and otherwise the first
    // line where they part, which then shows in the failure.
    EXPECT_EQ(FirstDifference(StepDrawing(play.AfterEntry(1)), StepDrawing(play.AfterEntry(2))), "");
  }
}

}  // namespace
}  // namespace corvel_test
