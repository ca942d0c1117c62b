// perpendicular_planes.cpp - topic 4 step ② 垂直: a vertical plane P standing
// in a horizontal plane Q along l, and the right angle between the two
// perpendiculars to l that defines P⊥Q.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

namespace {
void SetCrossedPlanesPoints() {
  SetUpFigureFrame(500, 50, 19, 15, 30);
  R1 = 6 * SIZE;
  XYs.Cell(31, 7, 5);
  XYs.Along(32, 31, R1, 10);
  XYs.Along(1, 31, R1, 170);
  XYs.Along(2, 31, R1, -10);
  XYs.Along(3, 32, R1, -10);
  XYs.Along(4, 32, R1, 170);
  // P's edges through 31 and 32 stand exactly upright: a trace of a slope
  // left by the rounded PI would throw their crossings with Q's edges far off.
  XYs.Set(5, X_A(31), Y_A(31) - R1);
  XYs.Set(6, X_A(31), Y_A(31) + R1);
  XYs.Set(7, X_A(32), Y_A(32) + R1);
  XYs.Set(8, X_A(32), Y_A(32) - R1);
  XYs.Crossing(9, 32, 4, 31, 5);
  XYs.Crossing(10, 32, 7, 31, 2);
  ZX0 = X_A(31);
  ZY0 = Y_A(31);
  ZX1 = X_A(32);
  ZY1 = Y_A(32);
  ComputeDirectionAngle();
  PlacePointAlong(34, 31, 7 * SIZE, HHP);
  PlacePointAlong(33, 31, 2 * SIZE, HHP + PI);
  XYs.Mid(11, 31, 32);
  XYs.Along(12, 11, R1 / 2, 90);
  XYs.Along(13, 11, R1 / 2, -10);
}

// Both planes are filled alike; the black outlines and the two dotted
// pieces (P's back edge under Q, Q's back edge behind P) tell them apart.
void DrawCrossedPlanes() {
  XYs.Plane({5, 6, 7, 8, 5}, 13, 13);
  XYs.Plane({1, 2, 3, 4, 1}, 13, 13);
  XYs.Outline({32, 8, 5, 6, 7, 10}, 0);
  XYs.Hidden(10, 32, 15);
  XYs.Hidden(9, 32, 5);
  XYs.Outline({9, 4, 1, 31, 32}, 0);
  XYs.Outline({31, 2, 3, 32}, 0);
  WriteAtNoStore(X_A(8) + 10, Y_A(8) - 25, 3, "P");
  WriteAtNoStore(X_A(3) + 10, Y_A(3) - 25, 3, "Q");
  XYs.Segment(33, 34, 0);
  WriteAtNoStore(X_A(33) - 40, Y_A(33) - 25, 3, "l");
}
}  // namespace

void ShowPerpendicularPlanes() {
  OpenStep(40, 40, 30);
  WriteAt(XI1, YI1, 3, "<平面と平面の垂直>");
  SetCrossedPlanesPoints();
  DrawCrossedPlanes();
  WriteLine(5, "P⊥Q");

  Pause();
  WriteLine(3, "平面Pと平面Qのつくる角が直角のとき");
  XYs.Segment(11, 12, 0);
  XYs.Segment(11, 13, 0);
  MarkRightAngle(11, 12, 31, 5, 25);
  MarkRightAngle(11, 13, 31, 5, 25);
  MarkAngle(11, 13, 12, 1, 2 * SIZE, 3, 0, "90%", 5, 1);

  Pause();
  WriteAt(XI1, 600, 0, "教科書P198 問5 をやろう。");
}

}  // namespace corvel
