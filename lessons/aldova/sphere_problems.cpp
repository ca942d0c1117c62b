// sphere_problems.cpp - topic 2 steps ④ and ⑤: the sphere of radius 3 and
// the quarter disc turned into a hemisphere.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "platform/platform.h"

namespace aldova {

// ④ P217 問1: volume and surface area of the sphere r = 3.
void ShowSphereProblemStep() {
  OpenStandardStep();
  WriteTitle(3, "教科書P217 問1 解答");
  DrawBandedSphere(760, 30, 90, "3cm");
  Pause();
  WriteLine(7, "体積は", 50);
  Pause();
  WriteLine(0, "ﾀ4/3ﾀπ*3^3=", 80);
  Pause();
  WriteOn(0, "4π*9=");
  Pause();
  WriteOn(3, "36π");
  Pause();
  WriteLine(7, "表面積は", 70);
  Pause();
  WriteLine(0, "4π*3^2=", 50);
  Pause();
  WriteOn(0, "4π*9=");
  Pause();
  WriteOn(3, "36π");
  WriteLine(5, "  答 体積 36πcm^3 ,表面積 36πcm^2", 70);
  Pause();
  WriteLine(7, "教科書P217 問2をやろう。", 80);
}

namespace {

// The right angle at O and the two radii OB, OA labelled 6 cm, their dots
// dense enough to read as lines.
void MarkQuarterDiscRadii() {
  DrawDimensionArc(0, 2, "6cm", 0, 1, 1, 0, 0, 3, 0);
  DrawDimensionArc(0, 3, "6cm", 0, -1, 1, 0, 0, 3, 0);
}

void MarkRightAngleAtO() {
  ZX0 = X_A(0);
  ZY0 = Y_A(0);
  ZX1 = X_A(3);
  ZY1 = Y_A(3);
  ZX2 = X_A(2);
  ZY2 = Y_A(2);
  CCC2 = 5;
  NAGASA = 20;
  DrawRightAngleMark();
}

}  // namespace

// ⑤ P217 問2: the quarter disc OAB turned about OA.
void ShowHemisphereProblemStep() {
  OpenStandardStep();
  WriteTitle(3, "教科書P217 問2 解答");
  SetUpFigureFrame(680, 30, 7, 5, 70);
  R = 3;
  SetCellPoint(0, 3, 1);
  SetCellPoint(1, X_A(0) - R, Y_A(0));
  SetCellPoint(2, X_A(0) + R, Y_A(0));
  SetCellPoint(3, X_A(0), Y_A(0) + R);
  ConvertPointsToPixels(0, 3);
  R1 = SIZE * R;

  rt::DrawEllipse(X_A(0), Y_A(0), R1, 0, 1, 0.75f, 1);  // the arc AB
  MarkRightAngleAtO();
  DrawVertexLetter(3, "A", -14, -50);
  DrawVertexLetter(2, "B", 10, 8);
  DrawVertexLetter(0, "O", -40, 8);
  MarkQuarterDiscRadii();

  Pause();
  DrawHemisphereHighlightBand(0, 1, 2, 14, 2);
  MarkRightAngleAtO();
  rt::DrawEllipse(X_A(0), Y_A(0), R1, 0, 1.0f / 3, 0, 0.5f);
  rt::DrawEllipse(X_A(0), Y_A(0), R1, 0, 1, 0.5f, 1);
  DrawVertexLetter(0, "O", -40, 8);
  MarkQuarterDiscRadii();
  Pause();
  WriteLine(7, "半球ができる。", 60);
  Pause();
  WriteLine(3, "体積は", 50);
  Pause();
  WriteLine(0, "ﾀ4/3ﾀπ*6^3*ﾀ1/2ﾀ=", 80);
  Pause();
  WriteOn(0, "4π*36=");
  Pause();
  WriteOn(3, "144π");
  Pause();
  WriteLine(7, "底面積は", 70);
  Pause();
  WriteLine(0, "π*6^2=", 50);
  Pause();
  WriteOn(3, "36π");
  Pause();
  WriteLine(0, "したがって、", 60);
  WriteOn(3, "表面積は");
  Pause();
  WriteLine(0, "4π*6^2*ﾀ1/2ﾀ+36π=", 70);
  Pause();
  WriteOn(0, "4π*18+36π=");
  Pause();
  WriteOn(0, "72π+36π=");
  Pause();
  WriteOn(3, "108π");
  WriteLine(5, "  答 体積 144πcm^3 ,表面積 108πcm^2", 70);
}

}  // namespace aldova
