// main_menu.cpp - Emvar's main menu, the goal screen of topic 1 and the
// sub-menu bar of topic 1.
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar {

// Never returns; every choice other than 1-3 falls to the default and the menu is shown again.
void RunEmvarMainMenu() {
  const std::vector<std::string> items = {"1　面の動き", "2　展開図", "3　おうぎ形の中心角", "4　", "5　終了"};
  for (;;) {
    // The result is the 1-based position of the chosen item, so the cases follow the order of
    // `items`.
    switch (RunMainMenuScreen(items)) {
      case 1:
        ShowFaceMotionGoal();
        RunFaceMotionTopic();
        break;
      case 2:
        ShowNetsGoal();
        RunNetsTopic();
        break;
      case 3:
        RunConeSectorTopic();
        break;
      default:  // the blank item 4: the menu again
        break;
    }
  }
}

void ShowFaceMotionGoal() { ShowGoalScreen("空間図形を、面の移動という見方でみてみよう。"); }

// Each step runs to its end before the bar is asked again; any choice outside 1-9 returns to the
// main menu.
void RunFaceMotionTopic() {
  for (;;) {
    // The 10 is the number of items on the bar, the last being the exit.
    switch (AskSubMenuChoice(" ①点,線,面　②P200Q　③問1　④P201Q　⑤問2　⑥回転体　⑦問４　⑧問５　⑨ドーナツ　⑩終了", 10)) {
      case 1:
        ShowPointLineFaceStep();
        break;
      case 2:
        ShowPrismCylinderStep();
        break;
      case 3:
        ShowZigzagPrismStep();
        break;
      case 4:
        ShowTurnedRectangleTriangleStep();
        break;
      case 5:
        ShowRevolvedCrossSectionsStep();
        break;
      case 6:
        ShowSphereOfRevolutionStep();
        break;
      case 7:
        ShowTurnedTrapezoidStep();
        break;
      case 8:
        ShowFigureThatWasTurnedStep();
        break;
      case 9:
        ShowDoughnutStep();
        break;
      default:  // ⑩終了
        return;
    }
  }
}

}  // namespace emvar
