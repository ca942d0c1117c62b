// exercise_topics.cpp - the sub-menu bars of the exercise-answer topics 3-5
// and the opening every one of their items shares: the caption plates.
//
// The topics have no goal screen: the main menu has just cleared the screen,
// so a bar first stands on an empty screen, later under the finished screen
// of the item that came back to it.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"
#include "platform/platform.h"

namespace aldova {

void RunBasicProblemsTopic() {
  for (;;) {
    switch (AskSubMenuChoice("P217 基本の問題 ①～⑤解答　　　⑥終了", 6)) {
      case 1: ShowPrismCylinderVolumes(); break;
      case 2: ShowPyramidConeVolumes(); break;
      case 3: ShowPrismCylinderNets(); break;
      case 4: ShowConeSurfaceArea(); break;
      case 5: ShowSphereRadius4(); break;
      default: return;
    }
  }
}

void RunChapterProblemsATopic() {
  for (;;) {
    switch (AskSubMenuChoice("P218 章の問題A ①～⑤解答　　　　⑥終了", 6)) {
      case 1: ShowPrismEdgesAndFaces(); break;
      case 2: ShowFourSolidsSorted(); break;
      case 3: ShowThreeSolidsVolumeSurface(); break;
      case 4: ShowSweptCone(); break;
      case 5: ShowCubeAngles(); break;
      default: return;
    }
  }
}

void RunChapterProblemsBTopic() {
  for (;;) {
    switch (AskSubMenuChoice("P219 章の問題B ①～③解答　　　④終了", 4)) {
      case 1: ShowShortestString(); break;
      case 2: ShowOctahedronVolume(); break;
      case 3: ShowRolledCone(); break;
      default: return;
    }
  }
}

void OpenExerciseItem(std::string_view title, std::string_view item, float xi1, float gap) {
  OpenStep(40, xi1, 30);
  DrawCaptionPlate(title, item, gap);
  // The plates' cells may leave another pen behind; the figures are drawn at 5.
  rt::SetDrawWidth(5);
}

void MarkRightAngle(int v, int a, int b, float nagasa, int colour) {
  ZX0 = X_A(v);
  ZY0 = Y_A(v);
  ZX1 = X_A(a);
  ZY1 = Y_A(a);
  ZX2 = X_A(b);
  ZY2 = Y_A(b);
  NAGASA = nagasa;
  CCC2 = static_cast<float>(colour);
  DrawRightAngleMark();
}

void SetMidpoint(int q, int a, int b) {
  X_A(q) = (X_A(a) + X_A(b)) / 2;
  Y_A(q) = (Y_A(a) + Y_A(b)) / 2;
}

void DrawDottedHalf(int a, int b, float takasa, float houkou, float haba, int colour) {
  SetChord(a, b);
  CCC2 = static_cast<float>(colour);
  TAKASA = takasa;
  HOUKOU = houkou;
  HABA = haba;
  AAA_S.clear();
  DrawDottedArc();
}

}  // namespace aldova
