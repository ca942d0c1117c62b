// revolution_cross_sections.cpp - topic 1 step ⑤ 問2: the cylinder and the
// cone of revolution cut by a plane through their axis and by a plane
// perpendicular to it.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "platform/platform.h"

namespace emvar {

namespace {

// The back halves of a face over the chord a-b, solid (haba 1) or dotted.
void DrawBackHalf(int a, int b, float haba) { DrawDottedChord(a, b, 20, -1, haba, 0); }
void DrawFrontHalf(int a, int b) { DrawDottedChord(a, b, 20, 1, 1, 0); }

}  // namespace

// Draws both solids from points 1-16, so ConvertPoints must have placed them first. Each axis is
// split: solid above the top and below the bottom (with a 20 px gap under the bottom), dotted
// where it runs inside the solid.
void DrawRevolvedCylinderAndCone() {
  DrawSegment(7, 5, 0);
  rt::DrawLine(X_A(6), Y_A(6) + 20, X_A(8), Y_A(8), 0);
  DrawHiddenEdge(X_A(5), Y_A(5), X_A(6), Y_A(6), 10);
  LabelAxis(7);
  DrawSegment(3, 1, 0);
  DrawSegment(4, 2, 0);
  DrawFrontHalf(3, 4);
  DrawBackHalf(3, 4, 1);
  DrawBackHalf(1, 2, 5);
  DrawFrontHalf(1, 2);

  DrawSegment(15, 13, 0);
  rt::DrawLine(X_A(14), Y_A(14) + 20, X_A(16), Y_A(16), 0);
  DrawHiddenEdge(X_A(13), Y_A(13), X_A(14), Y_A(14), 10);
  LabelAxis(15);
  DrawSegment(13, 11, 0);
  DrawSegment(13, 12, 0);
  DrawBackHalf(11, 12, 5);
  DrawFrontHalf(11, 12);
}

void ShowRevolvedCrossSectionsStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "教科書P201 問2 解答");
  WriteLine(0, "①回転の軸をふくむ平面 ");

  SetUpFigureFrame(520, YI1 + 80, 15, 10, 40);
  SetCell(1, 1, 1);
  SetCell(2, 6, 1);
  SetCell(3, 1, 7);
  SetCell(4, 6, 7);
  // Taken in cell units before ConvertPoints: (1 + 6) / 2 = 3.5 cells. The cone's axis below works
  // the same way: (9 + 14) / 2 = 11.5.
  const float cylinderAxis = (X_A(1) + X_A(2)) / 2;
  SetCell(5, cylinderAxis, 7);
  SetCell(6, cylinderAxis, 1);
  SetCell(7, cylinderAxis, 9);
  SetCell(8, cylinderAxis, 0);
  SetCell(11, 9, 1);
  SetCell(12, 14, 1);
  const float coneAxis = (X_A(11) + X_A(12)) / 2;
  SetCell(13, coneAxis, 7);
  SetCell(14, coneAxis, 1);
  SetCell(15, coneAxis, 9);
  SetCell(16, coneAxis, 0);
  // Point 22, at cell x 8, divides the two figures; the fills below blank the left or right half
  // at its x.
  SetCell(22, 8, 5);
  // Points 31 and 32 lie on the axes at cell height 4, the level of the perpendicular cut and the
  // centres of its circles.
  SetCell(31, X_A(5), 4);
  SetCell(32, X_A(14), 4);
  ConvertPoints({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 22, 31, 32});
  // Where the level of the cross-section meets the cone's slant edge B-A:
  // the radius of the cone's cut.
  AX = X_A(31);
  AY = Y_A(31);
  BX = X_A(32);
  BY = Y_A(32);
  CX = X_A(11);
  CY = Y_A(11);
  DX = X_A(13);
  DY = Y_A(13);
  // Intersects line A-B, the level, with line C-D, the slant side 11-13. R3 is the distance from
  // the centre to that point. With the base at height 1, the apex at 7 and the base radius 2.5
  // cells, the level is halfway up, giving 1.25 cells. R3 must stay unchanged until the cone's
  // circle is filled in ②.
  IntersectLines();
  X_A(33) = AX2;
  Y_A(33) = AY2;
  R3 = std::sqrt((X_A(32) - X_A(33)) * (X_A(32) - X_A(33)) + (Y_A(32) - Y_A(33)) * (Y_A(32) - Y_A(33)));
  DrawRevolvedCylinderAndCone();
  Pause();

  // Blanks the cylinder's half and redraws it as the axial section, the rectangle 3-1-2-4.
  rt::FillBox(GX1, GY1, X_A(22), GY2, 15, 15);
  LabelAxis(7);
  FillFace({3, 1, 2, 4}, 0, 13);
  DrawSegment(7, 8, 0);
  // The back halves are drawn again after the fill, which covers what lay under it.
  DrawBackHalf(3, 4, 1);
  DrawBackHalf(1, 2, 5);
  Pause();
  WriteOn(5, "長方形", 20);
  Pause();

  rt::FillBox(X_A(22), GY1, GX2, GY2, 15, 15);
  LabelAxis(15);
  FillFace({13, 11, 12}, 0, 13);
  DrawSegment(15, 16, 0);
  DrawBackHalf(11, 12, 5);
  Pause();
  WriteOn(5, "二等辺三角形", 20);
  Pause();

  WriteAtNoStore(XI1, 300, 3, "回転の軸をふくむ平面で");
  WriteAtNoStore(XI1, 350, 3, "きると、その切り口は");
  WriteAtNoStore(XI1, 400, 3, "回転の軸を対称の軸とする");
  WriteAtNoStore(XI1, 450, 5, "線対称な図形");
  Pause();

  EraseFigureArea();
  WriteLine(0, "②回転の軸に垂直な平面 ");
  DrawRevolvedCylinderAndCone();
  Pause();
  // The cylinder's cut keeps its full radius, (6 - 1) / 2 = 2.5 cells.
  rt::FillEllipse(X_A(31), Y_A(31), 2.5f * SIZE, 0, 13, 0.25f);
  // Redraws the inner axis, which the filled ellipse covered.
  DrawHiddenEdge(X_A(5), Y_A(5), X_A(6), Y_A(6), 5);
  Pause();
  WriteOn(5, "円", 20);
  Pause();
  rt::FillEllipse(X_A(32), Y_A(32), R3, 0, 13, 0.25f);
  DrawHiddenEdge(X_A(13), Y_A(13), X_A(14), Y_A(14), 5);
  Pause();
  WriteOn(5, "円", 20);
}

}  // namespace emvar
