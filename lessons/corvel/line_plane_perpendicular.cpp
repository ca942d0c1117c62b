// line_plane_perpendicular.cpp - topic 3, a line perpendicular to a plane:
// its goal screen, its sub-menu bar and step ① 垂直定義, where three lines
// of P through O each meet l at a right angle.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

void ShowLinePlanePerpendicularGoal() { ShowGoalScreen("空間内にある直線と平面が垂直になる場合を考えよう。"); }

void RunLinePlanePerpendicularTopic() {
  for (;;) {
    switch (AskSubMenuChoice("①垂直定義　②三角定規　③問4　④終了", 4)) {
      case 1:
        ShowPerpendicularDefinition();
        break;
      case 2:
        StandPencilWithSetSquares();
        break;
      case 3:
        ShowProblem4Answer();
        break;
      default:
        return;
    }
  }
}

namespace {
// Plane P with O at its centre, line l through O, and the three lines of P
// through O (5-6, 7-8, 31-32).
void SetDefinitionPoints() {
  SetUpFigureFrame(700, 100, 19, 11, 30);
  XYs.Cell(1, 1, 2);
  XYs.Cell(2, 11, 2);
  XYs.Along(3, 2, 7 * SIZE, 35);
  XYs.Along(4, 1, 7 * SIZE, 35);
  XYs.Divide(5, 1, 3, 4, 1);
  XYs.Divide(6, 2, 1, 3, 3);
  XYs.Divide(7, 1, 1, 4, 3);
  XYs.Divide(8, 2, 3, 3, 1);
  XYs.Divide(31, 1, 1, 2, 2);
  XYs.Divide(32, 3, 1, 4, 2);
  XYs.Mid(33, 31, 32);
  X_A(34) = X_A(33);
  Y_A(34) = GY0 - SIZE * 10;
  X_A(35) = X_A(33);
  Y_A(35) = GY0;
  XYs.Crossing(36, 1, 2, 34, 35);
}

// The plane with l standing on it at O; the part of l under P is dotted
// between O and the front edge only, and the front edge is drawn over l.
void DrawPlaneWithLineL() {
  XYs.Plane({1, 2, 3, 4, 1}, 0, 13);
  WriteAtNoStore(X_A(1), Y_A(1) - 50, 3, "P");
  XYs.Segment(34, 33, 7);
  XYs.Hidden(33, 36, 15, 7);
  XYs.Segment(36, 35, 7);
  XYs.Segment(1, 2, 0);
  WriteAtNoStore(X_A(34) + 10, Y_A(34) - 20, 3, "l");
  DrawDot(33, 7);
  WriteAtNoStore(X_A(33) + 6, Y_A(33) + 6, 3, "O");
}

void MarkRightAngleWithL(int lineEnd) { MarkRightAngle(33, 34, lineEnd, 3, 30); }
}  // namespace

void ShowPerpendicularDefinition() {
  OpenStep(30, 66, 20);
  WriteAt(XI1, YI1, 3, "Q ");
  WriteOn(0, "直線lが、平面Pに対してどの方向にも傾いていないとき、");
  WriteLine(0, "交点Oを通る平面上の直線との関係は?");
  SetDefinitionPoints();
  DrawPlaneWithLineL();

  Pause();
  XYs.Segment(5, 6, 7);
  Pause();
  MarkRightAngleWithL(5);
  Pause();
  XYs.Segment(7, 8, 7);
  MarkRightAngleWithL(5);
  Pause();
  MarkRightAngleWithL(8);
  Pause();
  XYs.Segment(31, 32, 7);
  MarkRightAngleWithL(8);
  Pause();
  MarkRightAngleWithL(31);

  Pause();
  WriteLine(7, "垂直に交わる", 60);
  Pause();
  WriteLine(3, "<直線と平面の垂直>", 80);
  WriteLine(0, "直線lが、交点Oを通る平面P上");
  WriteLine(0, "のどの直線とも垂直なら");
  WriteLine(5, "直線lは平面Pに垂直");
}

}  // namespace corvel
