// prism_volume_answers.cpp - topic 3 step ④, the answers of 問1 on page 210:
// a right triangular prism and a cylinder on the first screen, a prism on
// a trapezoid base, lying and then standing, on the second.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// Point `to` = point `from` moved by (dx, dy) px.
void PlaceOffset(int to, int from, float dx, float dy) {
  X_A(to) = X_A(from) + dx;
  Y_A(to) = Y_A(from) + dy;
}

// (1): the right triangular prism, its right angle at the front corner 2.
void DrawTriangularPrismAnswerFigure() {
  SetUpFigureFrame(80, 100, 6, 9, 40);
  T_A(1) = GX1;
  F_A(1) = GY2;
  XY().Cell(1, 0, 2);
  XY().Cell(3, 6, 1);
  ZX0 = X_A(1);
  ZY0 = Y_A(1);
  ZX1 = X_A(3);
  ZY1 = Y_A(3);
  TAKASA = 50;
  KAKUDO = 270;
  ComputeArcPoint();
  X_A(2) = ZX;
  Y_A(2) = ZY;
  for (int i = 1; i <= 3; ++i) PlaceOffset(i + 3, i, 0, -6 * SIZE);
  FillFace({4, 1, 2, 5}, 0, 13);
  FillFace({5, 2, 3, 6}, 0, 11);
  FillFace({4, 5, 6}, 0, 9);
  XY().Hidden(1, 3, 8);
  WriteAtNoStore(GX1, GY1 - 25, 0, "(1)");
  DrawLabelledArc(1, 2, "4cm", 1, 8, 20);
  DrawLabelledArc(2, 3, "3cm", 1, 10, 20);
  DrawLabelledArc(4, 6, "5cm", -1, 5, 20);
  DrawLabelledArc(3, 6, "6cm", 1, 5, -20);
  DrawRightAngleAt(5, 4, 6, 40);
}

// (2): the cylinder of radius 3 cells and height 7 cells.
void DrawCylinderAnswerFigure() {
  SetUpFigureFrame(680, 100, 12, 12, 30);
  T_A(2) = GX1;
  F_A(2) = GY2;
  const float cells[6][2] = {{0, 2}, {6, 2}, {0, 9}, {6, 9}, {3, 2}, {3, 9}};
  for (int i = 1; i <= 6; ++i) XY().Cell(i, cells[i - 1][0], cells[i - 1][1]);
  R1 = X_A(5) - X_A(1);
  DrawUprightCylinderView();
  WriteAtNoStore(GX1, GY1, 0, "(2)");
  rt::FillEllipse(X_A(6), Y_A(6), 6, 3, 3);
  DrawLabelledArc(3, 4, "8cm", -1, 1, 0);
  DrawLabelledArc(2, 4, "10cm", 1, 5, -20);
}

// (3) lying on a rectangular face, the trapezoid 5-1-2-6 towards the viewer.
void DrawLyingTrapezoidPrism() {
  SetUpFigureFrame(80, 100, 7, 5, 50);
  XY().Cell(1, 0, 1);
  XY().Cell(2, 4, 1);
  XY().Polar(3, 2, 2.7f * SIZE, 30);
  XY().Polar(4, 1, 2.7f * SIZE, 30);
  PlaceOffset(5, 1, SIZE, -2 * SIZE);
  PlaceOffset(6, 2, -SIZE / 3, -2 * SIZE);
  PlaceOffset(7, 3, -SIZE / 3, -2 * SIZE);
  PlaceOffset(8, 4, SIZE, -2 * SIZE);
  PlaceOffset(9, 1, SIZE, 0);
  FillFace({5, 1, 2, 6}, 0, 13);
  FillFace({6, 2, 3, 7}, 0, 11);
  FillFace({8, 5, 6, 7}, 0, 9);
  XY().Hidden(1, 4, 8);
  XY().Hidden(8, 4, 10);
  XY().Hidden(3, 4, 5);
  WriteAtNoStore(GX1, GY1, 0, "(3)");
  DrawLabelledArc(1, 2, "6cm", 1, 8, 20);
  DrawLabelledArc(5, 6, "4cm", -1, 8, 20, {.aaax = 50});
  DrawLabelledArc(2, 3, "5cm", 1, 10, 20);
  DrawLabelledArc(5, 9, "3cm", -1, 1, 0);
  DrawRightAngleAt(5, 9, 6, 20);
  DrawRightAngleAt(9, 1, 5, 20);
}

// (3) standing on its trapezoid face, right of the first view.
void DrawStandingTrapezoidPrism() {
  SetUpFigureFrame(GX2, GGY, 6, 6, 50);
  XY().Cell(1, 0, 2);
  XY().Cell(2, 1, 1);
  XY().Cell(3, 5 - 0.3333333f, 1);
  XY().Cell(4, 5, 2);
  for (int i = 1; i <= 4; ++i) PlaceOffset(i + 4, i, 0, -3.5f * SIZE);
  FillFace({5, 6, 7, 8}, 0, 13);
  FillFace({7, 3, 4, 8}, 0, 11);
  FillFace({6, 2, 3, 7}, 0, 9);
  FillFace({5, 1, 2, 6}, 0, 11);
  XY().Hidden(1, 4, 4);
  DrawLabelledArc(5, 8, "6cm", -1, 8, 20);
  DrawLabelledArc(8, 4, "5cm", -1, 10, 20);
}

}  // namespace

void PrismVolumeAnswersStep() {
  OpenStep(40, 121, 30);
  WriteAt(XI0, YI1, 7, "教科書P210 問1 解答");
  DrawTriangularPrismAnswerFigure();
  DrawCylinderAnswerFigure();
  Pause();
  // Each result line starts one half-width "V" further right, so that its
  // "=" stands under the "=" of "V=".
  WriteAt(T_A(1), F_A(1) + 40, 0, "V=(ﾀ1/2ﾀ*3*4)*6");
  WriteAt(T_A(1) + 27, YI1 + 50, 5, "=36(cm^3)");
  Pause();
  WriteAt(T_A(2), F_A(2), 0, "V=π*4^2*10");
  WriteAt(T_A(2) + 27, YI1 + 50, 5, "=160π(cm^3)");
  Pause();

  OpenStep(40, 121, 30);
  WriteAt(XI0, YI1, 3, "教科書P210 問1 解答");
  DrawLyingTrapezoidPrism();
  T_A(2) = GX1;
  F_A(2) = GY2;
  Pause();
  WriteAt(T_A(2), F_A(2) + 30, 7, "台形の面を底面とする。");
  Pause();
  DrawStandingTrapezoidPrism();
  Pause();
  WriteAt(T_A(2), YI1 + 70, 0, "S=ﾀ1/2ﾀ*(6+4)*3=");
  WriteOn(3, "15(cm^2)");
  Pause();
  WriteAt(T_A(2), YI1 + 70, 0, "V=15*5=");
  WriteOn(5, "75(cm^3)");
}

}  // namespace benrith
