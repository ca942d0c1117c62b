// heights_of_solids.cpp - topic 5 step ② 高さ: a triangular prism, a
// cylinder, a square pyramid and a cone in a row, each with its height
// marked as a perpendicular to its base.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

namespace {
constexpr float kBaseEllipseRatio = 1.0f / 3;
float R3;  // the prism's height foot: its distance from vertex 1

// One frame of the row, its caption placed `captionRise` above its top.
void OpenSolidFrame(float ggx, std::string_view caption, float captionRise) {
  SetUpFigureFrame(ggx, 100, 10, 15, 25);
  WriteAtNoStore(GX1, GY1 - captionRise, 3, caption);
}

// The height from `foot` up to `top`: the segment, the marker at its top
// and, after `redraw`, the right angle at its foot towards base point 1.
template <class Redraw>
void MarkHeight(int foot, int top, Redraw redraw) {
  XYs.Segment(foot, top, 5);
  redraw();
  MarkRightAngle(foot, top, 1, 5, 30);
}

// The back half of a base ellipse over the chord 1-2, dotted, or its front
// half with `houkou` 1.
void DrawBaseHalf(float houkou, float haba) {
  ZX0 = X_A(1);
  ZY0 = Y_A(1);
  ZX1 = X_A(2);
  ZY1 = Y_A(2);
  TAKASA = R1 / 3;
  HOUKOU = houkou;
  HABA = haba;
  CCC2 = 0;
  AAA_S = "";
  DrawDottedArc();
}

void DrawPrism() {
  OpenSolidFrame(80, "三角柱", 20);
  R1 = 10 * SIZE;
  R2 = R1 * 6.4f / 10;
  R3 = 5 * SIZE;
  R_A(1) = 5 * PI / 180;
  R_A(2) = -15 * PI / 180;
  XYs.Cell(1, 0, 3);
  XYs.Cell(4, 0, 13);
  PlacePointAlong(2, 1, R2, R_A(2));
  PlacePointAlong(3, 1, R1, R_A(1));
  PlacePointAlong(5, 4, R2, R_A(2));
  PlacePointAlong(6, 4, R1, R_A(1));
  XYs.Along(7, 1, R3, -5);
  XYs.Along(8, 4, R3, -5);
  XYs.Plane({1, 2, 5, 4, 1}, 0, 13);
  XYs.Plane({2, 3, 6, 5, 2}, 0, 11);
  XYs.Outline({4, 5, 6, 4}, 0);
  XYs.Hidden(1, 3, 5);
}

void DrawCylinder() {
  OpenSolidFrame(GX2 + 60, "円柱", 20);
  R1 = 4.5f * SIZE;
  XYs.Cell(1, 0, 3);
  XYs.Cell(2, 9, 3);
  XYs.Cell(3, 0, 12);
  XYs.Cell(4, 9, 12);
  XYs.Cell(5, 4.5f, 3);
  XYs.Cell(6, 4.5f, 12);
  rt::FillEllipse(X_A(5), Y_A(5), R1, 0, 13, kBaseEllipseRatio);
  // The side covers the back half of the bottom, which is then dotted.
  XYs.Plane({1, 2, 4, 3, 1}, 13, 13);
  rt::FillEllipse(X_A(6), Y_A(6), R1, 0, 15, kBaseEllipseRatio);
  XYs.Segment(1, 3, 0);
  XYs.Segment(2, 4, 0);
  DrawBaseHalf(-1, 5);
}

void DrawPyramid() {
  OpenSolidFrame(GX2 + 30, "四角錐", 0);
  // The apex stands over the middle of the base's diagonal 1-3.
  BuildObliqueBox(13);
  XYs.Mid(6, 5, 7);
  XYs.Mid(7, 1, 3);
  XYs.Plane({1, 2, 6, 1}, 0, 13);
  XYs.Plane({2, 3, 6, 2}, 0, 11);
  XYs.Hidden(4, 6, 5);
  XYs.Hidden(4, 3, 7);
  XYs.Hidden(4, 1, 9);
}

// The lateral face is the sector from the apex with the slant as radius;
// the base, filled without a black edge, covers its arc below the chord.
void DrawCone() {
  OpenSolidFrame(GX2 + 30, "円錐", 0);
  XYs.Cell(1, 0, 3);
  XYs.Cell(2, 10, 3);
  XYs.Cell(5, 5, 3);
  XYs.Cell(6, 5, 13);
  R2 = PointDistance(6, 1);
  R1 = 5 * SIZE;
  MarkAngle(6, 1, 2, 0, R2, 13, 0, "", CCC1, 1);
  rt::FillEllipse(X_A(5), Y_A(5), R1, 13, 13, kBaseEllipseRatio);
  DrawBaseHalf(-1, 5);
  DrawBaseHalf(1, 1);
}
}  // namespace

void ShowHeightsOfSolids() {
  OpenStep(XI0, 40, 0);
  WriteAt(XI1, YI1, 5, "<高さ>");

  DrawPrism();
  Pause();
  MarkHeight(7, 8, [] {
    DrawDot(8, 3);
    XYs.Outline({4, 5, 6, 4}, 0);
  });
  Pause();
  DrawCylinder();
  Pause();
  MarkHeight(5, 6, [] {
    rt::DrawEllipse(X_A(6), Y_A(6), R1, 0, kBaseEllipseRatio);
    DrawDot(6, 3);
  });
  Pause();
  DrawPyramid();
  Pause();
  MarkHeight(7, 6, [] { DrawDot(6, 3); });
  Pause();
  DrawCone();
  Pause();
  MarkHeight(5, 6, [] { DrawDot(6, 3); });
  Pause();
  WriteAt(XI1, 600, 0, "教科書P199 問6 をやろう。");
}

}  // namespace corvel
