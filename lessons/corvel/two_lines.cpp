// two_lines.cpp - topic 2 step ④: two lines that cross, two parallel lines
// and two skew lines, the last built on the crossing plane pair and then
// shown on the plane P alone; then the skew edges of the building.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {
namespace {

// Plane P of figures (1) and (2) with the quarter points of its front edge
// (7, 5, 9) and back edge (8, 6, 10), and the middles 11 of 7-8 and 12 of 9-10.
void BuildPlaneWithQuarterPoints() {
  BuildPlaneParallelogram(2);
  XYs.Mid(7, 1, 5);
  XYs.Mid(8, 4, 6);
  XYs.Mid(9, 5, 2);
  XYs.Mid(10, 6, 3);
  XYs.Mid(11, 7, 8);
  XYs.Mid(12, 9, 10);
}

// Figure (3): line l on the slanting plane, parallel to its sides, piercing
// P at 15 on the common line; line m on P, parallel to the common line.
void BuildSkewLines() {
  XYs.Right(11, 3, -3 * SIZE);
  XYs.Right(12, 2, -3 * SIZE);
  XYs.Divide(13, 5, 1, 8, 2);
  XYs.Divide(14, 6, 1, 7, 2);
  XYs.Divide(15, 31, 1, 32, 2);
  XYs.Crossing(16, 13, 14, 1, 2);
}

void DrawLineL() {
  XYs.Segment(13, 15, 7);    // above P
  XYs.Segment(16, 14, 7);    // below P's front edge
  XYs.Hidden(15, 16, 20, 7);  // under P
  XYs.Segment(1, 2, 0);      // P's front edge over the hidden piece's end
}
void LabelLineL() { XYs.Label(13, 10, -20, 3, "l"); }

void DrawLineM() {
  XYs.Segment(11, 12, 7);
  XYs.Label(11, 10, -20, 3, "m");
}

void LabelP() { XYs.Label(1, 0, -50, 3, "P"); }

}  // namespace

void ShowTwoLinesStep() {
  OpenStep(XI0, 30, 20);
  WriteAt(XI1, YI1, 3, "<直線の位置関係>");
  U_A(1) = X + 30;
  V_A(1) = Y;

  // (1) crossing lines
  SetUpFigureFrame(40, 95, 19, 8, 25);
  BuildPlaneWithQuarterPoints();
  DrawPlaneWithEdges();
  XYs.Segment(8, 2, 7);
  XYs.Segment(7, 10, 7);
  XYs.Label(8, 10, -40, 3, "l");
  XYs.Label(10, 10, -40, 3, "m");
  LabelP();
  WriteAtNoStore(X_A(1), Y_A(4) - 100, 5, "(1)交わる");
  Pause();

  // (2) parallel lines
  SetUpFigureFrame(40, GY2 - 35, 19, 8, 25);
  BuildPlaneWithQuarterPoints();
  DrawPlaneWithEdges();
  XYs.Segment(7, 8, 7);
  XYs.Segment(9, 10, 7);
  XYs.Label(11, 10, -20, 3, "l");
  XYs.Label(12, 10, -20, 3, "m");
  LabelP();
  XYs.Label(1, 2 * SIZE, 10, 3, "l∥m");
  WriteAtNoStore(X_A(1), Y_A(4) - 60, 5, "(2)平行");
  V_A(2) = GY2 + 10;
  Pause();

  // (3) skew lines, on the crossing plane pair
  SetUpFigureFrame(750, 70, 19, 13, 25);
  XYs.Cell(1, 1, 5);
  XYs.Cell(2, 13, 5);
  XYs.Cell(31, 7, 5);
  BuildCrossingPlanePair();
  BuildSkewLines();
  DrawCrossingPlanePair();
  LabelP();
  Pause();
  DrawLineL();
  LabelLineL();
  Pause();
  DrawLineM();
  Pause();
  WriteAt(U_A(1), V_A(1), 0, "直線lとmは平行でも");
  WriteAt(U_A(1), YI1 + 50, 0, "なく、交わりもしない");
  Pause();
  WriteAtNoStore(X_A(1), 20, 5, "(3)ねじれの位置");
  Pause();

  // The skew lines on P alone.
  EraseFigureArea();
  DrawPlaneWithEdges();
  LabelP();
  DrawLineM();
  DrawLineL();
  LabelLineL();
  Pause();

  SetUpFigureFrame(640, 250, 12, 10, 40);
  DrawSchoolShadowScene();
  XI0 = 30;
  XI1 = XI0 + 36;
  YI1 = V_A(2);
  WriteAt(XI0, YI1, 7, "③ ");
  WriteOn(0, "ねじれの位置にある2つの直線は?");
  Pause();
  WriteLine(3, "ABとCF,DE,CDとBF,AE");
  WriteLine(3, "BCとDE,AE,ADとBF,CF");
  Pause();
  WriteAt(30, 610, 7, "教科書P196 問2 をやろう。");
}

}  // namespace corvel
