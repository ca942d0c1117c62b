// main_menu.cpp - Corvel's main menu, the goal screens of topics 1 and 2
// and the sub-menu bar of topic 1.
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

// Runs the main menu loop. Choices 1-5 each show their topic's goal screen, then run that topic's
// sub-menu loop, which returns when its last item is picked. Any other value, including the blank
// item 6, shows the menu again. The goal screen always comes before its sub-menu bar.
void RunCorvelMainMenu() {
  const std::vector<std::string> items = {"1　平面の決定条件",       "2　位置関係",       "3　直線と平面の垂直",
                                          "4　平面と平面のつくる角", "5　点と平面の距離", "6　",
                                          "7　終了"};
  for (;;) {
    switch (RunMainMenuScreen(items)) {
      case 1:
        ShowPlaneDeterminationGoal();
        RunPlaneDeterminationTopic();
        break;
      case 2:
        ShowPositionalRelationsGoal();
        RunPositionalRelationsTopic();
        break;
      case 3:
        ShowLinePlanePerpendicularGoal();
        RunLinePlanePerpendicularTopic();
        break;
      case 4:
        ShowAngleBetweenPlanesGoal();
        RunAngleBetweenPlanesTopic();
        break;
      case 5:
        ShowPointPlaneDistanceGoal();
        RunPointPlaneDistanceTopic();
        break;
      default:  // the blank item 6: the menu again
        break;
    }
  }
}

void ShowPlaneDeterminationGoal() {
  ShowGoalScreen("空間における直線と平面の意味を知り、");
  ShowGoalSecondLine("平面が1つに決まる場合を調べよう。", 65);
}

void ShowPositionalRelationsGoal() { ShowGoalScreen("空間内にある直線や平面の位置関係を分類しよう。"); }

// Each of steps 1-3 runs to its end before the bar asks again. Any choice other than 1-3 leaves
// the topic.
void RunPlaneDeterminationTopic() {
  for (;;) {
    switch (AskSubMenuChoice("①ピサの斜塔　②平面説明　③平面決定　④終了", 4)) {
      case 1:
        ShowLeaningTowerStep();
        break;
      case 2:
        ShowEndlessLineAndPlaneStep();
        break;
      case 3:
        ShowPlaneConditionsStep();
        break;
      default:  // ④終了
        return;
    }
  }
}

}  // namespace corvel
