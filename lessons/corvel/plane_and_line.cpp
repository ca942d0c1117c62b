// plane_and_line.cpp - topic 2 step ③: a line on a plane, a line meeting
// it and a line parallel to it, stacked down the left half; then the roof
// edge AB and the ground Q of the building-and-shadow scene.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {
void ShowPlaneAndLineStep() {
  OpenStep(30, 30, 20);
  WriteAt(XI1, YI1, 3, "<平面と直線の位置関係>");
  Pause();

  // (1) l lies on P, from its front edge to the middle of its back edge.
  SetUpFigureFrame(40, 80, 19, 8, 20);
  BuildPlaneParallelogram(2);
  XYs.Mid(7, 5, 6);
  DrawPlaneWithEdges();
  XYs.Segment(5, 6, 7);
  XYs.Label(7, 10, -20, 3, "l");
  XYs.Label(1, 0, -50, 3, "P");
  WriteAtNoStore(X_A(1), Y_A(4) - 60, 5, "(1)平面上にある");
  Pause();

  // (2) l pierces P two thirds of the way between where it crosses P's
  // front and back edges in the picture.
  SetUpFigureFrame(40, GY2 - 20, 19, 12, 20);
  BuildPlaneParallelogram(4);
  XYs.Cell(7, 7, 8);
  XYs.Cell(8, 12, 2);
  XYs.Crossing(10, 7, 8, 1, 2);
  XYs.Crossing(11, 7, 8, 3, 4);
  XYs.Set(9, (X_A(10) + 2 * X_A(11)) / 3, (Y_A(10) + 2 * Y_A(11)) / 3);
  DrawPlaneWithEdges();
  XYs.Segment(7, 9, 7);
  XYs.Hidden(9, 10, 30, 7);  // under P
  XYs.Segment(10, 8, 7);
  XYs.Segment(1, 2, 0);  // P's front edge over l
  XYs.Label(7, -40, -25, 3, "l");
  XYs.Label(1, 0, -50, 3, "P");
  WriteAtNoStore(X_A(1), Y_A(7) - 70, 5, "(2)交わる");
  Pause();

  // (3) l level above P's back edge.
  SetUpFigureFrame(40, GY2 - 50, 19, 9, 20);
  BuildPlaneParallelogram(1);
  XYs.Cell(7, 4, 5);
  XYs.Cell(8, 18, 5);
  DrawPlaneWithEdges();
  XYs.Segment(7, 8, 7);
  XYs.Label(7, -40, -25, 3, "l");
  XYs.Label(1, 0, -50, 3, "P");
  XYs.Label(1, 2 * SIZE, 10, 3, "l∥P");
  WriteAtNoStore(X_A(1), Y_A(7) - 70, 5, "(3)平行");
  Pause();

  AskShadowSceneQuestion("② ", "平面Qと直線ABの位置関係は?");
  Pause();

  WriteLine(3, "平行 AB∥Q", 60);
}

}  // namespace corvel
