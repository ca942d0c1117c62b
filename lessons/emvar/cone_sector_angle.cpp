// cone_sector_angle.cpp - topic 3, the central angle of the sector in a
// cone's net: its landing, goal screen and sub-menu bar, the labelled cone,
// and step ①, the question of page 205.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar {

void RunConeSectorTopic() {
  nets::ShowSectorAngleGoal();
  nets::RunSectorAngleTopic();
}

namespace nets {

void ShowSectorAngleGoal() { WriteGoalScreen("円錐の展開図で、側面のおうぎ形の中心角を求めよう。"); }

void RunSectorAngleTopic() {
  for (;;) {
    switch (AskSubMenuChoice(" ①P205Q　②中心角　③問2　④終了", 4)) {
      case 1:
        ShowConeAndNetQuestionStep();
        break;
      case 2:
        ShowCentralAngleStep();
        break;
      case 3:
        ShowProblem2CentralAngleStep();
        break;
      default:
        return;  // ④終了: back to the main menu, which redraws itself
    }
  }
}

void DrawUprightConeWithDimensions(float rr, float backHaba, std::string_view slantLabel,
                                   std::string_view radiusLabel) {
  XY.Fill({4, 1, 2}, 13, 13);
  RR = rr;
  rt::FillEllipse(XY.x(3), XY.y(3), RR, 13, 13, 1.0f / 3, 0, 0.5f);
  DottedArc(XY[1], XY[2], RR / 5, backHaba, -1, 0);
  // RR is now half the diameter just dotted: the base radius again.
  DottedArc(XY[1], XY[2], RR / 3, 1, 1, 0);
  XY.Line(4, 1, 0);
  XY.Line(4, 2, 0);
  MarkLength(XY[1], XY[4], -20, 8, -1, slantLabel);
  MarkLength(XY[1], XY[3], 0, 5, 1, radiusLabel);
}

void DrawLabelledCone() {
  // The height √7 makes the slant exactly 4 for the base radius 3.
  XY.Cell(1, 0, 1);
  XY.Cell(2, 6, 1);
  XY.Cell(3, 3, 1);
  XY.Cell(4, 3, 1 + std::sqrt(7.0f));
  DrawUprightConeWithDimensions(SIZE * 3, 3, "4cm", "3cm");
}

void ShowConeAndNetQuestionStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "「教科書P205Q」");
  SetUpFigureFrame(640, 250, 6, 4, 80);
  DrawLabelledCone();
  WriteOn(7, "①側面になるおうぎ形の半径と弧の長さは？");

  Pause();
  WriteLine(0, "「おうぎ形の半径は、円錐の母線に等しい。」から");

  Pause();
  WriteOn(5, " 4cm");

  Pause();
  WriteLine(0, "「おうぎ形の弧の長さは、底面の円周に等しい。」");
  WriteOn(0, "から");

  Pause();
  WriteLine(0, " 2π*3=");
  WriteOn(5, "6π(cm)");

  Pause();
  WriteLine(7, "②円錐の展開図をかくには、何がわかればよい？");

  Pause();
  WriteLine(5, "  おうぎ形の中心角");
}

}  // namespace nets
}  // namespace emvar
