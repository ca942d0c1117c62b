// basic_volumes.cpp - topic 3 items ① and ②: the volumes of a triangular
// prism and a cylinder, then of a square pyramid and a cone, each pair drawn
// side by side with its calculations written under the figures.
#include <cmath>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// The prism on the green right triangle (legs 6 and 8, hypotenuse 10 at the
// front) with height 10: 1-2 the front bottom edge, 3 and 4 the right-angle
// corners at 20 degrees behind 2 and 1, 6 and 5 straight above them.
void DrawGreenBasePrism() {
  SetUpFigureFrame(80, 100, 9, 6, 40);
  SetCellPoint(1, 0, 1);
  SetCellPoint(2, 5, 1);
  ConvertPointsToPixels(1, 2);
  PlacePointAlong(3, 2, 2.5f * SIZE, 20 * PI / 180);
  PlacePointAlong(6, 3, 4 * SIZE, 90 * PI / 180);
  PlacePointAlong(4, 1, 2.5f * SIZE, 20 * PI / 180);
  PlacePointAlong(5, 4, 4 * SIZE, 90 * PI / 180);
  FillFace({5, 1, 2, 6}, 0, 13);
  FillFace({6, 2, 3}, 0, 9);
  DrawHiddenEdgeBetween(4, 1, 8);
  DrawHiddenEdgeBetween(4, 5, 6);
  DrawHiddenEdgeBetween(4, 3, 5);
  DrawDimensionArc(1, 2, "10cm", 20, 1, 5);
  DrawDimensionArc(2, 6, "10cm", 20, -1, 5);
  DrawDimensionArc(2, 3, "6cm", 20, 1, 8);
  DrawDimensionArc(3, 6, "8cm", 20, 1, 6);
  MarkRightAngle(3, 2, 6, 16);
  MarkRightAngle(4, 1, 5, 16);
  WriteAtNoStore(GX1, GY1, 7, "(1)");
  T_A(1) = GX1;
  F_A(1) = GY2 + 30;
}

void DrawRadius4Cylinder() {
  SetUpFigureFrame(720, 30, 9, 14, 23);
  SetUprightCylinderCells();
  ConvertPointsToPixels(0, 6);
  R1 = SIZE * 4.5f;
  DrawUprightCylinderView(9);
  // A dense line on the diameter, its label raised above the base.
  DrawDimensionArc(1, 2, "8cm", 0, 1, 1, 0, -40);
  DrawDimensionArc(3, 1, "8cm", 20, 1, 6);
  WriteAtNoStore(GX1 - 90, GY1, 7, "(2)");
  T_A(2) = GX1;
  F_A(2) = GY2 + 30;
}

// The square pyramid (base 5 cm, height 6 cm) by the box construction: the
// apex above the middle of the top diagonal, then point 5 moved down to the
// base centre, the foot of the height.
void DrawSquarePyramid() {
  SetUpFigureFrame(XI0 + 40, 100, 12, 9, 30);
  BuildBoxConstruction(3, 8, false);
  SetMidpoint(6, 5, 7);
  SetMidpoint(5, 1, 3);
  FillFace({1, 2, 6}, 0, 13);
  FillFace({2, 3, 6}, 0, 11);
  MarkRightAngle(4, 1, 3, 16);
  DrawHiddenEdgeBetween(4, 6, 5);
  DrawHiddenEdgeBetween(4, 3, 7);
  DrawHiddenEdgeBetween(4, 1, 9);
  DrawDimensionArc(5, 6, "6cm", 0, -1, 1, -20, 40);
  MarkRightAngle(5, 1, 6, 16);
  MarkRightAngle(1, 4, 2, 16);
  MarkRightAngle(2, 1, 3, 16);
  MarkRightAngle(3, 2, 4, 16);
  DrawSegment(2, 6, 0);
  DrawDimensionArc(2, 3, "5cm", 20, 1, 5);
  DrawDimensionArc(1, 2, "5cm", -20, 1, 5);
  WriteAtNoStore(GX1, GY1, 7, "(1)");
  T_A(1) = GX1;
  F_A(1) = GY2 + 30;
}

// The cone (radius 6 cm, height 10 cm): the base ellipse whole and first, the
// outline triangle over it, only the back half dotted again.
void DrawRadius6Cone() {
  SetUpFigureFrame(720, 30, 10, 13, 25);
  SetCellPoint(1, 0, 3);
  ConvertPointToPixels(1);
  SetCellPoint(2, 10, 3);
  ConvertPointToPixels(2);
  SetCellPoint(5, 5, 3);
  ConvertPointToPixels(5);
  SetCellPoint(6, 5, 12);
  ConvertPointToPixels(6);
  R1 = X_A(6) - X_A(1);
  rt::FillEllipse(X_A(5), Y_A(5), R1, 0, 13, 1.0f / 3);
  FillFace({1, 2, 6}, 13, 13);
  DrawDottedHalf(1, 2, R1 / 3, -1, 5);
  DrawSegment(6, 1, 0);
  DrawSegment(6, 2, 0);
  DrawDimensionArc(5, 1, "6cm", 0, -1, 1);
  MarkRightAngle(5, 1, 6, 16);
  DrawDimensionArc(6, 5, "10cm", 0, -1, 1);
  WriteAtNoStore(GX1 - 90, GY1, 7, "(2)");
  T_A(2) = GX1;
  F_A(2) = GY2 + 30;
}

// The calculations of figure n start at its anchor (T(n), F(n)), and their
// new lines at its x.
void StartUnderFigure(int n, int colour, std::string_view text) {
  XI1 = T_A(n);
  YI1 = F_A(n);
  WriteAt(XI1, YI1, colour, text);
}

}  // namespace

void ShowPrismCylinderVolumes() {
  OpenExerciseItem(kBasicProblemsTitle, "1", 40 + 81);
  DrawGreenBasePrism();
  DrawRadius4Cylinder();

  Pause();
  StartUnderFigure(1, 0, "緑の面を底面とすると、");
  WriteLine(0, "高さは", 50);
  WriteOn(3, "10cm");
  WriteOn(0, "だから", 20);
  WriteLine(0, " (ﾀ1/2ﾀ*6*8)*10", 70);
  Pause();
  WriteLine(0, "=3*8*10=", 60);
  Pause();
  WriteOn(5, "240(cm^3)");

  Pause();
  StartUnderFigure(2, 0, "底面の半径は");
  WriteOn(3, "4cm");
  WriteOn(0, "だから", 20);
  WriteLine(0, " π*4^2*8", 60);
  Pause();
  WriteLine(0, "=π*16*8=", 60);
  Pause();
  WriteOn(5, "128π(cm^3)");
}

void ShowPyramidConeVolumes() {
  OpenExerciseItem(kBasicProblemsTitle, "2", 40 + 81);
  DrawSquarePyramid();
  DrawRadius6Cone();

  Pause();
  StartUnderFigure(1, 0, " ﾀ1/3ﾀ*(5*5)*6");
  Pause();
  WriteLine(0, "=5*5*2=", 60);
  Pause();
  WriteOn(5, "50(cm^3)");

  Pause();
  StartUnderFigure(2, 0, " ﾀ1/3ﾀ*π*6^2*10");
  Pause();
  WriteLine(0, "=π*12*10=", 60);
  Pause();
  WriteOn(5, "120π(cm^3)");
}

}  // namespace aldova
