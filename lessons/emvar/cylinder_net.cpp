// cylinder_net.cpp - topic 2 step ②, the review of the cylinder's net: an
// upright cylinder of base diameter 3 cm, its net built piece by piece, and
// the side's width worked out as the base circle's circumference.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar::nets {

namespace {

// The upright cylinder on the solid frame, radius R1 = 90, its base
// diameter dotted and marked "3cm".
void DrawUprightCylinder() {
  DrawUprightCylinderView();
  rt::FillEllipse(XY.x(5), XY.y(5), 6, 0, 0);
  MarkLength(XY[2], XY[1], 0, 8, 1, "3cm", 3, 0, -30);
}

}  // namespace

void ShowCylinderNetStep() {
  OpenStep(XI0, 40, 20);
  WriteAt(XI1, YI1, 7, "復習　円柱の展開図");
  SetUpFigureFrame(240, 300, 13, 15, 20);
  DrawUprightCylinder();
  // The net: a side 4π cells wide between two circles of radius 2 cells,
  // each touching a long side at its middle.
  SetUpFigureFrame(640, 100, 14, 13, 40);
  XY.Cell(11, 1, 9);
  XY.Cell(12, 1, 4);
  XY.Cell(13, 1 + 4 * PI, 4);
  XY.Cell(14, 1 + 4 * PI, 9);
  XY.Cell(15, 1 + 2 * PI, 11);
  XY.Cell(16, 1 + 2 * PI, 2);
  R1 = 2 * SIZE;

  Pause();
  rt::FillEllipse(XY.x(15), XY.y(15), R1, 0, 11);

  Pause();
  rt::FillEllipse(XY.x(16), XY.y(16), R1, 0, 11);

  Pause();
  XY.Fill({11, 12, 13, 14}, 0, 13);

  Pause();
  WriteLine(3, "側面の展開図の横の長さは？");

  Pause();
  XY.Line(11, 14, 5);

  Pause();
  rt::DrawEllipse(XY.x(15), XY.y(15), R1, 5);

  Pause();
  WriteLine(5, "横の長さ=円の周の長さ");

  Pause();
  // The radius: dots in purple, its label in black.
  ZX0 = XY.x(15);
  ZY0 = XY.y(15);
  ZX1 = XY.x(15) + 2 * SIZE;
  ZY1 = XY.y(15);
  CCC2 = 7;
  TAKASA = 0;
  HABA = 8;
  HOUKOU = -1;
  AAA_S = "ﾀ3/2ﾀcm";
  CCC1 = 0;
  AAAX = -30;
  AAAY = 10;
  DrawDottedArc();

  Pause();
  WriteLine(0, "2π*ﾀ3/2ﾀ=", 70);

  Pause();
  WriteOn(3, "3π(cm)");
}

}  // namespace emvar::nets
