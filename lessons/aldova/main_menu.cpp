// main_menu.cpp - Aldova's main menu, the goal screens of topics 1 and 2 and
// their sub-menu bars.
#include <cmath>
#include <string>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"
#include "platform/platform.h"

namespace aldova {

namespace {

constexpr int kItemCount = 7;
const char* const kItems[kItemCount] = {"1　表面積",         "2　球の体積と表面積", "3　P217 基本の問題",
                                        "4　P218 章の問題A", "5　P219 章の問題B",  "6　",
                                        "7　終了"};

// The menu screen and its entry. The range is tested on the entry's value
// (a typed fraction by its quotient); the item then comes from the leading
// number of the typed text, so 4/2 opens topic 4 and 13/2 (6.5 in range,
// leading number 13) runs on into topic 1, as the menu always did. A
// leading number with a fraction (2.5) names no item: the menu asks again.
int AskMainMenuItem() {
  for (;;) {
    ClearWorkArea();
    FullClear();
    rt::FillBox(22, 10, 22 + 1320, 10 + 600, 15, 10);
    WriteAtNoStore(264, 30, 15, "＜" + TITLE_S + "　メニュー＞");
    for (int k = 1; k <= kItemCount; ++k) {
      WriteAtNoStore(44, 120 + 60 * (k - 1), k % 2 == 1 ? 13 : 15, kItems[k - 1]);
    }
    CCC1 = 0;
    X = KAIX - 240;
    Y = KAIY;
    AA_S = "番号を入力して下さい。";
    DrawPlainText();
    AskNumberBesideAnswerBox();
    ClearAnswerStrip();
    if (AINP == kItemCount) rt::EndProgram();
    if (!(AINP >= 1 && AINP <= kItemCount)) continue;
    const float leading = rt::Val(AINP_S);
    if (leading != std::floor(leading)) continue;
    FullClear();
    // Past the last topic's landing the dispatch falls through to topic 1.
    if (leading < 1 || leading > 6) return 1;
    return static_cast<int>(leading);
  }
}

}  // namespace

void RunAldovaMainMenu() {
  for (;;) {
    switch (AskMainMenuItem()) {
      case 1:
        ShowSurfaceAreaGoal();
        RunSurfaceAreaTopic();
        break;
      case 2:
        ShowSphereGoal();
        RunSphereTopic();
        break;
      case 3:
        RunBasicProblemsTopic();
        break;
      case 4:
        RunChapterProblemsATopic();
        break;
      case 5:
        RunChapterProblemsBTopic();
        break;
      default:  // the blank item 6: the menu again
        break;
    }
  }
}

void ShowSurfaceAreaGoal() { ShowGoalScreen("立体の底面や側面の面積を、展開図から求めよう。"); }

void ShowSphereGoal() {
  ShowGoalScreen("球の体積や表面積を、");
  ShowGoalSecondLine("その球がちょうど入る円柱と比べて考えよう。", 60);
}

void RunSurfaceAreaTopic() {
  for (;;) {
    switch (AskSubMenuChoice(" ①P213Q　②例１　③問１　④問2　⑤例2　⑥問3　⑦終了", 7)) {
      case 1:
        ShowStaircasePrismStep();
        break;
      case 2:
        ShowCylinderExampleStep();
        break;
      case 3:
        ShowSquarePrismProblemStep();
        break;
      case 4:
        ShowRectangleCylinderStep();
        break;
      case 5:
        ShowConeExampleStep();
        break;
      case 6:
        ShowConeProblemStep();
        break;
      default:  // ⑦終了
        return;
    }
  }
}

void RunSphereTopic() {
  for (;;) {
    switch (AskSubMenuChoice(" ①P215Q　②表面積　③例１　④問１　⑤問2　⑥終了", 6)) {
      case 1:
        ShowHemispherePouringStep();
        break;
      case 2:
        ShowSphereSurfaceStep();
        break;
      case 3:
        RunSphereDrillStep();
        break;
      case 4:
        ShowSphereProblemStep();
        break;
      case 5:
        ShowHemisphereProblemStep();
        break;
      default:  // ⑥終了
        return;
    }
  }
}

}  // namespace aldova
