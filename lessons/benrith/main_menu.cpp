// main_menu.cpp - Benrith's main menu, topic 1's goal screen and the bars
// of topics 1 and 2.
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"

namespace benrith {

// The menu runs forever. Choices 1-4 run a topic and come back here, and any other returned value
// simply shows the menu again.
void RunBenrithMainMenu() {
  const std::vector<std::string> items = {"1　立体の投影図",     "2　P208 基本の問題", "3　角柱や円柱の体積",
                                          "4　角錐や円錐の体積", "5　",                 "6　終了"};
  for (;;) {
    switch (RunMainMenuScreen(items)) {
      case 1:
        // Topic 1 shows its goal screen here, before its sub-menu. Topic 4 shows its goal inside
        // RunPyramidVolumeTopic instead.
        ShowProjectionDrawingGoal();
        RunProjectionDrawingTopic();
        break;
      case 2:  // no goal screen: the bar on the cleared screen
        RunPage208ExercisesTopic();
        break;
      case 3:
        RunPrismVolumeTopic();
        break;
      case 4:
        RunPyramidVolumeTopic();
        break;
      default:  // the blank item 5: the menu again
        break;
    }
  }
}

void ShowProjectionDrawingGoal() { ShowGoalScreen("立体の実際の面の形や高さなどが見える方向について調べよう。"); }

void RunProjectionDrawingTopic() {
  for (;;) {
    // The count 7 matches the seven entries in the prompt. Choices 1-6 open the steps in the order
    // they are listed, and any other value returns to the main menu.
    switch (AskSubMenuChoice(" ①P206Q　②説明　③問1　④問2　⑤問4　⑥問5　⑦終了", 7)) {
      case 1:
        ShowPyramidShadowsStep();
        break;
      case 2:
        ShowCylinderViewsStep();
        break;
      case 3:
        ShowExercise1AnswersStep();
        break;
      case 4:
        ShowExercise2AnswersStep();
        break;
      case 5:
        ShowExercise4AnswersStep();
        break;
      case 6:
        ShowExercise5AnswersStep();
        break;
      default:  // ⑦終了
        return;
    }
  }
}

void RunPage208ExercisesTopic() {
  for (;;) {
    // Five entries are offered. Choice 2 covers problems 2 and 3 together, and any value outside
    // 1-4 ends the topic.
    switch (AskSubMenuChoice("P208 基本の問題 ①1　②2,3　③4　④5　⑤終了", 5)) {
      case 1:
        ShowPentagonalPrismStep();
        break;
      case 2:
        ShowTurnedFigureAndNetStep();
        break;
      case 3:
        ShowConeNetStep();
        break;
      case 4:
        ShowSolidsFromDrawingsStep();
        break;
      default:  // ⑤終了
        return;
    }
  }
}

}  // namespace benrith
