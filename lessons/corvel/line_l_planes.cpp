// line_l_planes.cpp - the figures of topic 1 step ③: line l alone, and with
// one, two or three planes through it (vertical, tilted, horizontal). The
// geometry is screen geometry: fixed directions and lengths, and corners
// where two drawn edges cross.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {

void BuildPlanesThroughLineScene() {
  XYs.Cell(1, 1, 7);
  XYs.Cell(2, 13, 7);
  XYs.Cell(31, 7, 7);
  R1 = 6 * SIZE;
  XYs.Along(32, 31, R1, 30);
  XYs.Divide(33, 31, 4, 32, 1);  // A
  XYs.Divide(34, 31, 1, 32, 4);  // B
  XYs.Right(3, 32, R1);
  XYs.Right(4, 32, -R1);
  XYs.Divide(35, 3, 4, 31, 1);  // C
  XYs.Mid(36, 31, 32);
  XYs.Mid(37, 1, 4);
  // The vertical plane through l.
  XYs.Set(5, X_A(31), Y_A(31) - R1);
  XYs.Set(6, X_A(31), Y_A(31) + R1);
  XYs.Set(7, X_A(32), Y_A(32) + R1);
  XYs.Set(8, X_A(32), Y_A(32) - R1);
  // The tilted plane through l.
  XYs.Along(9, 31, R1, 135);
  XYs.Along(10, 31, R1, -45);
  XYs.Along(11, 32, R1, -45);
  XYs.Along(12, 32, R1, 135);
  // Where the tilted plane's edges pass behind the other planes.
  XYs.Crossing(13, 1, 4, 9, 10);
  XYs.Crossing(14, 6, 7, 9, 10);
  XYs.Crossing(15, 11, 12, 5, 8);
}

void DrawLineLFigure() {
  M = 31;
  N = 32;
  XYs.Segment(31, 32, 0);
  CCC1 = 3;
  XYs.Label(34, -2.5 * SIZE, -18, 3, "l");
}

void DrawVerticalPlaneFigure() {
  XYs.Plane({5, 6, 7, 8, 5}, 0);
  DrawLineLFigure();
}

void DrawTwoPlanesFigure() {
  XYs.Plane({9, 10, 11, 12, 9}, 0);
  XYs.Plane({5, 6, 7, 8, 5}, 13);
  XYs.Hidden(15, 32, 10);       // the tilted plane's far edge behind the vertical plane
  XYs.Segment(31, 10, 0);       // its near edge below l, in front
  XYs.Outline({32, 8, 5, 6, 14}, 0);
  XYs.Hidden(14, 7, 25);        // the vertical plane's outline behind the tilted plane
  XYs.Hidden(7, 32, 10);
  DrawLineLFigure();
}

void DrawHorizontalPlaneFigure() {
  XYs.Plane({1, 2, 3, 4, 1}, 13);
  XYs.Outline({13, 1, 2, 3, 32}, 0);
  XYs.Hidden(13, 4, 20);
  XYs.Hidden(4, 32, 10);
  XYs.Segment(5, 31, 0);  // the upper halves of the other planes' near edges
  XYs.Segment(9, 31, 0);
  XYs.Hidden(7, 32, 10);  // the vertical plane's far edge below l
}

}  // namespace corvel
