// main_menu.cpp - Aldova's main menu, the goal screens of topics 1 and 2 and
// their sub-menu bars.
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"
#include "platform/platform.h"

namespace aldova {

// Loops over the seven-item main menu without end. Items 1 and 2 show a goal screen and then run
// that topic's sub-menu loop, and items 3 to 5 go straight to the exercise topics. Every other
// choice reaches the default and draws the menu again, since this switch has no return.
void RunAldovaMainMenu() {
  const std::vector<std::string> items = {"1　表面積",         "2　球の体積と表面積", "3　P217 基本の問題",
                                          "4　P218 章の問題A", "5　P219 章の問題B",  "6　",
                                          "7　終了"};
  for (;;) {
    switch (RunMainMenuScreen(items)) {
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

// Each choice from 1 to 6 runs its step and asks again. Any other value, as sent for ⑦, returns to
// the main menu.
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

// Choice 3 runs the sphere drill, which loops by itself until the pupil types 1. Any choice beyond
// 5 returns.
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
