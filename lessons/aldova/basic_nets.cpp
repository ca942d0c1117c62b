// basic_nets.cpp - topic 3 items ③ and ④: surface areas from nets. Item ③
// runs over two screens, the triangular prism "3(1)" and the cylinder
// "3(2)"; item ④ is the cone with generatrix 10 cm and radius 6 cm.
#include <cmath>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// The prism on the right triangle 1-2-3 (legs 8 and 6, the hypotenuse 1-3 at
// the back), height 10 cm: 3 and 2 lie on the half-ellipse over 1-0.
void DrawRightTrianglePrism() {
  SetUpFigureFrame(480, 300, 9, 9, 30);
  SetCellPoint(1, 0, 1);
  SetCellPoint(0, 6, 1);
  ConvertPointsToPixels(0, 1);
  PlaceOnBaseEllipse(3, 1, 0, 30, 0);
  PlaceOnBaseEllipse(2, 1, 0, 30, 280);
  for (int i = 1; i <= 3; ++i) {
    X_A(i + 3) = X_A(i);
    Y_A(i + 3) = Y_A(i) - 6 * SIZE;
  }
  FillFace({4, 1, 2, 5}, 0, 13);
  FillFace({5, 2, 3, 6}, 0, 13);
  FillFace({4, 5, 6}, 0, 9);
  DrawHiddenEdgeBetween(1, 3, 5);
  DrawDimensionArc(4, 5, "8cm", 20, 1, 8);
  DrawDimensionArc(5, 6, "6cm", 20, 1, 10, -10, 15);
  DrawDimensionArc(4, 6, "10cm", 20, -1, 10);
  DrawDimensionArc(3, 6, "10cm", -20, 1, 10);
  MarkRightAngle(5, 6, 4, 30);
}

// Its net: the lateral rectangle of faces 10, 8 and 6 cm wide, with the two
// triangles standing on the 8 cm face.
void DrawRightTrianglePrismNet() {
  SetUpFigureFrame(GX2 + 80, 30, 12, 12, 30);
  const float columns[] = {0, 5, 9, 12};
  for (int i = 1; i <= 4; ++i) {
    SetCellPoint(i, columns[i - 1], 3);
    SetCellPoint(i + 4, X_A(i), Y_A(i) + 6);
  }
  SetCellPoint(9, X_A(3), Y_A(1) + 9);
  SetCellPoint(10, X_A(3), Y_A(1) - 3);
  ConvertPointsToPixels(1, 10);
  FillFace({1, 4, 8, 5}, 13, 13);
  FillFace({7, 9, 6}, 12, 9);
  FillFace({2, 10, 3}, 12, 9);
  MarkRightAngle(7, 9, 6, 30);
  MarkRightAngle(3, 2, 10, 30);
  DrawOutline({1, 2, 10, 3, 4, 8, 7, 9, 6, 5, 1}, 0);
  DrawHiddenEdgeBetween(6, 2, 5);
  DrawHiddenEdgeBetween(7, 3, 5);
  DrawHiddenEdgeBetween(6, 7, 8);
  DrawHiddenEdgeBetween(2, 3, 8);
  DrawDimensionArc(5, 6, "10cm", 20, 1, 10);
  DrawDimensionArc(6, 7, "8cm", 20, 1, 8);
  DrawDimensionArc(7, 8, "6cm", 20, 1, 10);
  DrawDimensionArc(5, 1, "10cm", -20, 1, 10);
}

void DrawRadius4Height8Cylinder() {
  SetUpFigureFrame(680, 30, 9, 14, 20);
  SetUprightCylinderCells();
  ConvertPointsToPixels(0, 6);
  R1 = SIZE * 4.5f;
  DrawUprightCylinderView(9);
  DrawDimensionArc(2, 5, "4cm", 0, 1, 8, 0, -30);
  DrawDimensionArc(4, 2, "8cm", 20, -1, 8);
}

void DrawGeneratrix10Cone() {
  SetUpFigureFrame(560, 50, 6, 6, 40);
  SetUprightConeCells(6, 1, 4);
  DrawUprightConeView();
  MarkRightAngle(3, 1, 4, 20);
  DrawDimensionArc(1, 4, "10cm", -20, -1, 8);
  DrawDimensionArc(1, 3, "6cm", 0, 1, 5, 40);
  DrawDimensionArc(4, 3, "8cm", 0, -1, 2);
}

// The net: the base circle of 2.4 cells under the 216-degree sector of 4
// cells, which runs from 0.95 of a turn through 0 to 0.55.
void DrawGeneratrix10ConeNet() {
  SetUpFigureFrame(GX2 + 8, 70, 10, 9, 40);
  SetConeNetPoints(5, 0, 5, 6.4f, 2.4f, 4, 162, 18, 0.95f, 0.55f);
  DrawConeNet("6cm", "10cm");
  H1 = 0.95f;
  H2 = 0.55f;
}

}  // namespace

void ShowPrismCylinderNets() {
  OpenExerciseItem(kBasicProblemsTitle, "3(1)", 40);
  DrawRightTrianglePrism();
  Pause();
  DrawRightTrianglePrismNet();

  Pause();
  WriteLine(0, " 10*(10+8+6)", 80);
  Pause();
  WriteOn(0, "+(ﾀ1/2ﾀ*6*8)*2");
  Pause();
  WriteLine(0, "=10*24+6*8", 60);
  Pause();
  WriteLine(0, "=240+48=", 50);
  WriteOn(5, "288(cm^2)");
  Pause();

  OpenExerciseItem(kBasicProblemsTitle, "3(2)", 40);
  DrawRadius4Height8Cylinder();
  Pause();
  DrawCylinderNetBelow(9, "4cm", "8cm");

  Pause();
  WriteLine(0, "側面の長方形の横の長さは、", 60);
  Pause();
  WriteLine(0, "底面の円周の長さと等しいから、", 50);
  HighlightCylinderNet();
  Pause();
  WriteLine(3, "側面積は", 50);
  Pause();
  WriteLine(0, "8*(2π*4)=", 50);
  Pause();
  WriteOn(0, "8*8π=");
  Pause();
  WriteOn(3, "64π");
  Pause();
  WriteLine(3, "底面積は", 50);
  Pause();
  WriteLine(0, "π*4^2=", 50);
  Pause();
  WriteOn(3, "16π");
  Pause();
  WriteLine(0, "したがって、", 50);
  WriteOn(3, "表面積は");
  Pause();
  WriteLine(0, " 64π+16π*2", 50);
  Pause();
  WriteLine(0, "=64π+32π=", 50);
  Pause();
  WriteOn(3, "96π");
  WriteLine(5, "  答 96πcm^2", 50);
}

void ShowConeSurfaceArea() {
  OpenExerciseItem(kBasicProblemsTitle, "4", 40 + 81);
  DrawGeneratrix10Cone();
  Pause();
  DrawGeneratrix10ConeNet();

  Pause();
  WriteAtXI0(5, " ﾀ中心角/360ﾀ=ﾀ半径/母線ﾀ", 90);
  WriteOn(0, " だから");
  Pause();
  WriteAtXI0(7, "(1)", 60);
  WriteAt(XI1, YI1, 3, "側面積は");
  Pause();
  WriteLine(0, " π*10^2*ﾀ6/10ﾀ", 60);
  Pause();
  WriteLine(0, "=π*10*6=", 80);
  WriteOn(5, "60π(cm^2)");
  Pause();
  WriteAtXI0(7, "(2)", 50);
  WriteAt(XI1, YI1, 3, "底面積は");
  Pause();
  WriteLine(0, "π*6^2=", 50);
  Pause();
  WriteOn(5, "36π(cm^2)");
  Pause();
  WriteAtXI0(7, "(3)", 50);
  WriteAt(XI1, YI1, 3, "表面積は");
  Pause();
  WriteLine(0, "60π+36π=", 50);
  Pause();
  WriteOn(5, "96π(cm^2)");
}

}  // namespace aldova
