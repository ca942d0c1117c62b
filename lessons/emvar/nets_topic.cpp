// nets_topic.cpp - topic 2, nets of prisms, cylinders, pyramids and cones:
// its goal screen and its sub-menu bar.
#include "framework/patterns.h"
#include "lessons/emvar/nets.h"

namespace emvar {

void ShowNetsGoal() { WriteGoalScreen("角柱・角錐・円柱・円錐の展開図を調べよう。"); }

void RunNetsTopic() {
  for (;;) {
    switch (AskSubMenuChoice(" ①復習正三角柱　②円柱　③P203Q　④P204Q　⑤正六角錐　⑥円錐　⑦終了", 7)) {
      case 1:
        nets::ShowTriangularPrismNetStep();
        break;
      case 2:
        nets::ShowCylinderNetStep();
        break;
      case 3:
        nets::ShowShortestStringStep();
        break;
      case 4:
        nets::ShowSquarePyramidNetStep();
        break;
      case 5:
        nets::ShowHexagonalPyramidNetStep();
        break;
      case 6:
        nets::ShowConeNetStep();
        break;
      default:
        return;  // ⑦終了: back to the main menu, which redraws itself
    }
  }
}

}  // namespace emvar
