// endless_line_and_plane.cpp - topic 1 step ②: a line extends without end
// both ways and a plane spreads without end. The segment through A and B,
// then the plane P with it, grow about their middle for thirteen frames, one
// key each, thousands of pixels past the screen; the step ends on the plane
// of its first size with the line AB on it.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {
namespace {

float D3;  // the growth step of the plane's short half-diagonal

// Point i = point 0 moved radius r in the direction h (radians).
void GrowFromCentre(int i, float r, float h) { XYs.Set(i, X_A(0) + r * std::cos(h), Y_A(0) - r * std::sin(h)); }

void BuildGrowthFigure() {
  GGX = 480;
  GGY = 200;
  YOKO = 11;
  TATE = 6;
  SIZE = 30;
  CCC2 = 3;  // visible: the first frame's erase wipes it
  DrawGridFrame();
  XYs.Cell(0, 5.5, 1.5);
  XYs.Cell(1, 3, 0);
  XYs.Cell(2, 8, 3);
  XYs.Cell(3, 0, 0);
  XYs.Cell(4, 6, 0);
  XYs.Cell(5, 11, 3);
  XYs.Cell(6, 5, 3);
  XYs.Divide(7, 1, 4, 2, 1);  // A
  XYs.Divide(8, 1, 1, 2, 4);  // B
  for (int i = 1; i <= 6; i++) {
    ZX0 = X_A(0);
    ZY0 = Y_A(0);
    ZX1 = X_A(i);
    ZY1 = Y_A(i);
    ComputeDirectionAngle();
    HH_A(i) = HHP;
    R_A(i) = std::sqrt((X_A(i) - X_A(0)) * (X_A(i) - X_A(0)) + (Y_A(i) - Y_A(0)) * (Y_A(i) - Y_A(0)));
  }
}

// The points A and B and the labels l and P, which never move.
void DrawPointsAB() {
  DrawPointMarker(X_A(7), Y_A(7), 3, "A");
  DrawPointMarker(X_A(8), Y_A(8), 3, "B");
}
void DrawLabelL() { XYs.Label(0, -14, -50, 3, "l"); }
void DrawLabelP() { XYs.Label(3, 10, -50, 3, "P"); }

}  // namespace

void ShowEndlessLineAndPlaneStep() {
  OpenStep(XI0, 40, 30);
  BuildGrowthFigure();
  WriteAt(40, 30, 3, "<直線>");
  D1 = R_A(1) / 3;
  D2 = R_A(3) / 3;
  D3 = R_A(4) / 3;

  for (int k = 0; k <= 12; k++) {
    II = k;
    rt::FillBox(400, 0, 400 + 1760, 0 + 1800, 15, 15);  // the heading at the left stays
    R_A(1) = R_A(1) + II * D1;
    GrowFromCentre(11, R_A(1), HH_A(1));
    GrowFromCentre(12, R_A(1), HH_A(2));
    XYs.Segment(11, 12, 0);
    DrawPointsAB();
    DrawLabelL();
    Pause();
  }
  WriteOn(0, "…両方にかぎりなくのびている");
  Pause();

  FullClear();
  WriteAt(40, 30, 3, "<平面>");
  R_A(1) = R_A(2);
  for (int k = 0; k <= 12; k++) {
    II = k;
    FullClear();
    R_A(1) = R_A(1) + II * D1;
    R_A(3) = R_A(3) + II * D2;
    R_A(4) = R_A(4) + II * D3;
    GrowFromCentre(11, R_A(1), HH_A(1));
    GrowFromCentre(12, R_A(1), HH_A(2));
    GrowFromCentre(13, R_A(3), HH_A(3));
    GrowFromCentre(14, R_A(4), HH_A(4));
    GrowFromCentre(15, R_A(3), HH_A(5));
    GrowFromCentre(16, R_A(4), HH_A(6));
    XYs.Plane({13, 14, 15, 16, 13}, 0);
    XYs.Segment(11, 12, 0);
    DrawPointsAB();
    DrawLabelL();
    DrawLabelP();
    WriteAt(XI1, YI1, 3, "<平面>");
    Pause();
  }
  WriteOn(0, "…かぎりなくひろがっている");
  Pause();

  FullClear();
  WriteAt(40, 30, 3, "直線ABは平面P上にある");
  WriteAt(XI1 + 40, YI1 + 50, 0, "2点A,Bが平面P上にあるとき");
  XYs.Plane({3, 4, 5, 6, 3}, 0);
  XYs.Segment(1, 2, 0);
  DrawPointsAB();
  DrawLabelL();
  DrawLabelP();
}

}  // namespace corvel
