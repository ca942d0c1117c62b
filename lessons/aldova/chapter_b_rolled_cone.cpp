// chapter_b_rolled_cone.cpp - topic 5 item ③: a cone of radius 6 cm rolled
// about its apex O traces circle O, 2.5 times its base circumference; the
// base circumference is laid round circle O a key press at a time, then the
// generatrix x = 15 cm and the surface area 126π cm² are worked out.
#include <cmath>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// Radius 2 cells to generatrix 5 cells, as 6 cm to 15 cm.
void DrawRolledConeView() {
  SetUpFigureFrame(640, 50, 4, 6, 40);
  SetUprightConeCells(4, 1, std::sqrt(5.0f * 5 - 2 * 2));
  DrawUprightConeView();
  DrawDimensionArc(1, 4, "xcm", -20, -1, 8);
  DrawDimensionArc(1, 3, "6cm", 0, 1, 5, 40);
}

// The base circle O' (1.6 cells) touching circle O (4 cells) from below.
// R1 and R2 are cells while O is placed, pixels afterwards.
void SetCirclePoints() {
  SetUpFigureFrame(GX2 + 8, 70, 10, 9, 40);
  R1 = 1.6f;
  R2 = 4;
  SetCellPoint(0, 5, 0);
  ConvertPointToPixels(0);
  SetCellPoint(10, 5, R1 + R2);
  ConvertPointToPixels(10);
  R1 = R1 * SIZE;
  R2 = R2 * SIZE;
  R_A(2) = 198 * PI / 180;
  H1 = 0.05f;
  H2 = 0.45f;
  H3 = 0.85f;
  PlacePointAlong(5, 0, R1, PI);
  PlacePointAlong(12, 10, R2, R_A(2));
}

void DrawCentreO() {
  DrawPointDot(10, 0);
  DrawVertexLetter(10, "O", -14, -60);
}

void DrawCircles() {
  rt::FillEllipse(X_A(0), Y_A(0), R1, 0, 11, 1);
  DrawPointDot(0, 0);
  DrawVertexLetter(0, "O'", 0, 0, 0);
  DrawSegment(5, 0, 0);
  DrawDimensionArc(5, 0, "6cm", 0, -1, 8, -80);
  DrawCentreO();
  rt::DrawEllipse(X_A(10), Y_A(10), R2, 0, 1);
  DrawSegment(10, 12, 0);
  DrawDimensionArc(10, 12, "xcm", -20, 1, 8);
}

// The second sector, in the background colour, covers the dot at O and the
// radius 10-12: both are drawn again with the label given.
void DrawSecondSector(std::string_view radiusLabel) {
  rt::FillEllipse(X_A(10), Y_A(10), R2, 0, 15, 1, H2, H3);
  rt::DrawEllipse(X_A(10), Y_A(10), R2, 5, 1, H2, H3);
  DrawCentreO();
  DrawDimensionArc(10, 12, radiusLabel, -20, 1, 8);
}

}  // namespace

void ShowRolledCone() {
  OpenExerciseItem(kChapterProblemsBTitle, "3", 40 + 36);
  WriteAtXI0(0, "円錐の母線の長さを", 60);
  WriteOn(3, "xcm");
  DrawRolledConeView();
  Pause();
  WriteAtXI0(0, "底面を円O'とする。", 50);
  SetCirclePoints();
  DrawCircles();

  // The base circumference laid round circle O: 0.4, 0.4, then 0.2 of a turn.
  Pause();
  rt::DrawEllipse(X_A(0), Y_A(0), R1, 5, 1);
  rt::FillEllipse(X_A(10), Y_A(10), R2, 0, 13, 1, H1, H2);
  rt::DrawEllipse(X_A(10), Y_A(10), R2, 5, 1, H1, H2);
  Pause();
  DrawSecondSector("xcm");
  Pause();
  rt::FillEllipse(X_A(10), Y_A(10), R2, 0, 15, 1, H3, H1);
  rt::DrawEllipse(X_A(10), Y_A(10), R2, 3, 1, H3, H1);

  Pause();
  WriteAtXI0(7, "母線の長さ ", 50);
  WriteOn(0, "円O'の円周は");
  Pause();
  WriteLine(0, "2*π*6=", 50);
  WriteOn(3, "12π(cm)");
  Pause();
  WriteLine(0, "円Oの円周は、", 50);
  WriteOn(3, "2πxcm");
  WriteOn(0, "で、");
  WriteLine(0, "12πcmの2.5倍 だから ", 50);
  Pause();
  WriteOn(0, "2πx=2.5*12π");
  Pause();
  WriteLine(0, "2πx=30π", 50);
  Pause();
  WriteOn(5, "x=15(cm)", 50);
  DrawSecondSector("15cm");

  Pause();
  WriteAtXI0(7, "表面積 ", 70);
  WriteOn(3, "ﾀ中心角/360ﾀ=ﾀ半径/母線ﾀ");
  WriteOn(0, " だから");
  Pause();
  WriteLine(0, " π*15^2*ﾀ6/15ﾀ+π*6^2=", 70);
  Pause();
  WriteOn(0, "π*15*6+36π");
  Pause();
  WriteLine(0, "=90π+36π=", 60);
  Pause();
  WriteOn(5, "126π(cm^2)");
}

}  // namespace aldova
