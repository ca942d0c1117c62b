// central_angle.cpp - topic 3 steps ② and ③: the central angle of the
// sector in a cone's net, from the proportion between arc and angle (270° for
// the cone of step ①), and problem 2 of page 205 by the rule radius / slant =
// angle / 360 (180°), each with its net drawn to scale.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar::nets {

namespace {

// A cone's net: the base circle O' (point 0) straight below the sector's
// centre O (point 10), touching the arc at its middle.
void SetConeNetCentres(float cx, float baseCy, float sectorCy, float baseRadius, float slant) {
  XY.Cell(0, cx, baseCy);
  XY.Cell(10, cx, sectorCy);
  R1 = baseRadius * SIZE;
  R2 = slant * SIZE;
}

void DrawNetBaseCircle() { rt::FillEllipse(XY.x(0), XY.y(0), R1, 0, 11); }
void DrawNetSector() { rt::FillEllipse(XY.x(10), XY.y(10), R2, 0, 13, 1, H1, H2); }

}  // namespace

void ShowCentralAngleStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "おうぎ形の中心角は？");
  SetUpFigureFrame(520, 300, 6, 4, 50);
  DrawLabelledCone();

  SetUpFigureFrame(800, 70, 10, 15, 40);
  SetConeNetCentres(5, 4, 11, 3, 4);
  R_A(1) = 135 * PI / 180;
  R_A(2) = 45 * PI / 180;
  XY.Set(5, {XY.x(0) + R1 * std::cos(PI), XY.y(0) - R1 * std::sin(PI)});
  XY.Polar(11, XY[10], R2, R_A(1));
  XY.Polar(12, XY[10], R2, R_A(2));
  H2 = 0.625f;
  H1 = 0.875f;

  DrawNetBaseCircle();
  rt::FillEllipse(XY.x(0), XY.y(0), 6, 0, 0);
  XY.Label(0, 0, 0, 0, "O'");
  XY.Line(5, 0, 0);
  MarkLength(XY[5], XY[0], -20, 8, -1, "3cm", 0);
  DrawNetSector();
  // The angle mark spans the sector's 270°, from OB round to OA, with its
  // "x" straight below O.
  SetRays(10, 11, 12);
  HONSU = 0;
  NAGASA = 30;
  CCC2 = 0;
  CCC3 = 5;
  ITI = 1;
  AAA_S = std::string("x");  // (a one-letter assign trips a false -Wrestrict in GCC 12)
  CCC1 = 5;
  AAAX = 0;
  AAAY = 0;
  DrawAngleMark();
  rt::FillEllipse(XY.x(10), XY.y(10), 6, 0, 0);
  XY.Label(10, -14, -60, 3, "O");
  XY.Line(11, 10, 0);
  XY.Line(12, 10, 0);
  MarkLength(XY[11], XY[10], -20, 8, 1, "4cm");
  XY.Label(11, -14, -50, 3, "A");
  XY.Label(12, -14, -50, 3, "B");

  Pause();
  WriteLine(3, "「弧AB=円O'の円周」");
  WriteOn(0, "だから");
  rt::DrawEllipse(XY.x(0), XY.y(0), R1, 5);
  rt::DrawEllipse(XY.x(10), XY.y(10), R2, 5, 1, H1, H2);

  Pause();
  WriteLine(0, " 2π*3=");
  WriteOn(3, "6π(cm)");

  Pause();
  WriteLine(3, "円Oの円周=");
  rt::DrawEllipse(XY.x(10), XY.y(10), R2, 7);

  Pause();
  WriteOn(0, " 2π*4=");
  WriteOn(3, "8π(cm)");

  Pause();
  WriteLine(7, "おうぎ形の弧の長さは中心角に比例する");
  WriteOn(0, "から");
  WriteLine(0, "ﾀx/360°ﾀ=ﾀ6π/8πﾀ", 80);

  Pause();
  WriteOn(0, "=ﾀ3/4ﾀ");

  Pause();
  WriteLine(5, "x=", 80);
  WriteOn(0, "ﾀ3/4ﾀ*360°=");

  Pause();
  WriteOn(5, "270°");

  Pause();
  WriteLine(5, "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ", 90);

  Pause();
  WriteLine(3, "展開図をかこう", 70);

  Pause();
  WriteLine(7, "P205 問2をやろう。");
}

void ShowProblem2CentralAngleStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "教科書P205 問2 解答");
  // The cone of slant 8 and base radius 4: its height 4√3 makes the slant
  // exactly 8.
  SetUpFigureFrame(400, 350, 8, 8, 35);
  XY.Cell(1, 0, 1);
  XY.Cell(2, 8, 1);
  XY.Cell(3, 4, 1);
  XY.Cell(4, 4, 1 + 4 * std::sqrt(3.0f));
  DrawUprightConeWithDimensions(SIZE * 4, 5, "8cm", "4cm");
  SetUpFigureFrame(GX2 + 40, 100, 16, 18, 30);
  SetConeNetCentres(8, 5, 17, 4, 8);
  H1 = 1;
  H2 = 0.5f;

  Pause();
  WriteLine(7, "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ", 70);
  WriteOn(0, " だから");
  WriteLine(0, "中心角を", 60);
  WriteOn(3, "x");
  WriteOn(0, "とすると");
  WriteLine(0, "ﾀx/360°ﾀ=ﾀ4/8ﾀ", 80);

  Pause();
  WriteOn(0, "=ﾀ1/2ﾀ");

  Pause();
  WriteLine(5, "x=", 80);
  WriteOn(0, "ﾀ1/2ﾀ*360°=");

  Pause();
  WriteOn(5, "180°");

  Pause();
  DrawNetBaseCircle();
  DrawNetSector();
}

}  // namespace emvar::nets
