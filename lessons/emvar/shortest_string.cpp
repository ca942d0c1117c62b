// shortest_string.cpp - topic 2 step ③, the question of page 203: a string
// wound once round the side of a triangular prism and of a cylinder, from A
// on the top rim to B below it; the side nets show which string is shorter.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar::nets {

namespace {

// A dimension of the question's figures: label and dots in colour 3.
void MarkSide(int a, int b, float takasa, float haba, std::string_view label, float aaax = 0) {
  MarkLength(XY[a], XY[b], takasa, haba, 1, label, 3, aaax);
}

// The prism with its string, which falls a third of the height on each of
// the three side faces: 25-27 in front, 27-28 behind, 28-22 in front.
void DrawPrismWithString() {
  SetUpFigureFrame(1442, -50, 31, 30, 18);
  DrawEquilateralTriangularPrism();
  C1 = 1;
  C2 = 2;
  XY.Divide(27, 26, 23);
  C1 = 2;
  C2 = 1;
  XY.Divide(28, 24, 21);
  XY.Label(22, 4, -58, 0, "B");
  MarkSide(26, 24, -10, 8, "3cm");
  XY.Line(25, 27, 5);
  XY.Hidden(27, 28, 5, 5);
  XY.Line(28, 22, 5);
  MarkSide(24, 21, -10, 8, "4cm");
}

// The front of a rim: the point 30 px in front of the middle of the rim's
// diameter from `right` to `left`.
void PlaceRimFront(int i, int right, int left) {
  ZX0 = XY.x(right);
  ZY0 = XY.y(right);
  ZX1 = XY.x(left);
  ZY1 = XY.y(left);
  TAKASA = 30;
  KAKUDO = 90;
  ComputeArcPoint();
  XY.Set(i, {ZX, ZY});
}

// The cylinder with its string: out from B round the back to the left side
// line and the middle of the axis, on round the back to the right side line
// and up to A; the parts in front drawn solid.
void DrawCylinderWithString() {
  SetUpFigureFrame(1040, 400, 13, 14, 18);
  DrawUprightCylinderView();

  PlaceRimFront(7, 4, 3);
  PlaceRimFront(8, 2, 1);
  rt::FillEllipse(XY.x(7), XY.y(7), 2, 3, 3);
  XY.Label(7, -40, 0, 0, "A");
  rt::FillEllipse(XY.x(8), XY.y(8), 2, 3, 3);
  XY.Label(8, 4, -44, 0, "B");

  DottedArc(XY[8], XY[0], R1, 5, -1, 5);
  DottedArc(XY[0], XY[7], R1, 5, 1, 5);
  XY.Middle(9, 7, 0);
  rt::DrawEllipse(XY.x(9), XY.y(9), R1, 5, 1.0f / 3, 0.75f, 1);
  XY.Middle(9, 0, 8);
  rt::DrawEllipse(XY.x(9), XY.y(9), R1, 5, 2.0f / 3, 0.25f, 0.5f);

  XY.Line(7, 8, 7);
  MarkLength(XY[3], XY[4], 0, 5, -1, "3cm", 7);
  rt::FillEllipse(XY.x(6), XY.y(6), 6, 0, 0);
  MarkSide(3, 1, -10, 8, "4cm");
}

// The two side nets, 1 cell = 1 cm: the prism's 9 x 4 below, the
// cylinder's 3π x 4 above it, A at the top corners and B at the bottom.
void DrawSideNets() {
  SetUpFigureFrame(XI2 + 40, YI1 + 50, 11, 9, 40);
  XY.Cell(1, 1, 4);
  XY.Cell(2, 1, 0);
  XY.Cell(3, 10, 0);
  XY.Cell(4, 10, 4);
  XY.Cell(5, 1, 9);
  XY.Cell(6, 1, 5);
  XY.Cell(7, 10.42f, 5);
  XY.Cell(8, 10.42f, 9);
  XY.Fill({1, 2, 3, 4}, 0, 13);
  XY.Label(2, 30, -50, 3, "正三角柱");
  MarkSide(1, 4, 20, 5, "9cm");
  MarkSide(4, 3, -10, 8, "4cm");
  XY.Fill({5, 6, 7, 8}, 0, 13);
  XY.Label(6, 30, -50, 3, "円柱");
  MarkSide(5, 8, 20, 5, "3πcm", 30);
  MarkSide(8, 7, -10, 8, "4cm");
  XY.Label(1, -34, -25, 0, "A");
  XY.Label(2, -34, -25, 0, "B");
  XY.Label(5, -34, -25, 0, "A");
  XY.Label(6, -34, -25, 0, "B");
  XY.Line(5, 6, 7);
}

}  // namespace

void ShowShortestStringStep() {
  OpenStep(30, 66, 20);
  WriteAt(XI0, YI1, 7, "P203Q ");
  WriteOn(0, "円柱と正三角柱の側面に長さがもっとも短くなるようにして、");
  WriteLine(0, "AからBまでひもをかけた。ひもの長さが短いのはどっち?");
  DrawPrismWithString();
  DrawCylinderWithString();

  Pause();
  WriteAtXI0(7, "①");
  WriteOn(3, "側面の展開図の横の長さは？");

  Pause();
  WriteOn(0, "正三角柱 3+3+3=");
  WriteOn(3, "9(cm)");

  Pause();
  WriteLine(0, "円柱 2π*1.5=");
  WriteOn(3, "3π(cm)");

  Pause();
  WriteAtXI0(7, "②");
  WriteOn(3, "側面の展開図をかこう");

  Pause();
  DrawSideNets();

  Pause();
  WriteLine(0, "ひもをかき入れよう");

  Pause();
  XY.Label(8, 4, -25, 0, "A");
  XY.Label(7, 4, -25, 0, "B");
  XY.Line(8, 7, 7);

  Pause();
  XY.Line(5, 7, 5);

  Pause();
  XY.Label(4, 4, -25, 0, "A");
  XY.Label(3, 4, -25, 0, "B");
  XY.Line(1, 3, 5);

  Pause();
  WriteAtXI0(7, "③");
  WriteOn(3, "短いのはどっち?");

  Pause();
  WriteLine(0, "3πは約9.42 だから");

  Pause();
  WriteLine(5, "正三角柱");
}

}  // namespace emvar::nets
