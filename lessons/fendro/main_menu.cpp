// main_menu.cpp - Fendro's main menu and the goal screens of its two topics.
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/fendro/fendro.h"

namespace fendro {

void RunFendroMainMenu() {
  const std::vector<std::string> items = {"1　いろいろな立体", "2　正多面体", "3　", "4　", "5　終了"};
  for (;;) {
    switch (RunMainMenuScreen(items)) {
      case 1:
        ShowKindsOfSolidsGoal();
        RunKindsOfSolidsTopic();
        break;
      case 2:
        ShowRegularPolyhedraGoal();
        RunRegularPolyhedraTopic();
        break;
      default:  // the blank items 3 and 4: the menu again
        break;
    }
  }
}

void ShowKindsOfSolidsGoal() { ShowGoalScreen("いろいろな立体を比較し、共通点やちがいを調べよう。"); }

void ShowRegularPolyhedraGoal() { ShowGoalScreen("正多面体の意味を知り、特徴を調べよう。"); }

}  // namespace fendro
