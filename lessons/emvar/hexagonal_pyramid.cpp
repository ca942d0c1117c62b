// hexagonal_pyramid.cpp - topic 2 step ⑤, the regular hexagonal pyramid and
// its net: the base hexagon, the side face on its top side, then all six side
// faces fanned out about one apex with the fold lines dotted.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar::nets {

namespace {

// The pyramid in oblique view: a quadrilateral 1-2-3-4 laid out like a box's
// base gives the hexagon its two side corners and the midpoints of its four
// sides (U1-U6); U7 is the apex.
void DrawHexagonalPyramidSolid() {
  SetUpFigureFrame(120, 200, 12, 12, 30);
  XY.Cell(1, 0, 3);
  XY.Cell(5, 0, 10);
  R1 = SIZE * 10;
  XY.Polar(3, XY[1], R1, Radians(0));
  XY.Polar(7, XY[5], R1, Radians(0));
  R2 = R1 * 6 / 10;
  XY.Polar(2, XY[1], R2, Radians(-30));
  R2 = XY.Distance(2, 3);
  XY.Polar(4, XY[1], R2, Radians(15));
  XY.Middle(6, 5, 7);

  UV.Set(1, XY[1]);
  UV.Set(2, {(XY.x(1) + XY.x(2)) / 2, (XY.y(1) + XY.y(2)) / 2});
  UV.Set(3, {(XY.x(2) + XY.x(3)) / 2, (XY.y(2) + XY.y(3)) / 2});
  UV.Set(4, XY[3]);
  UV.Set(5, {(XY.x(3) + XY.x(4)) / 2 - 40, (XY.y(3) + XY.y(4)) / 2});
  UV.Set(6, {(XY.x(4) + XY.x(1)) / 2 + 30, (XY.y(4) + XY.y(1)) / 2});
  UV.Set(7, XY[6]);

  UV.Fill({1, 2, 7}, 0, 13);
  UV.Fill({2, 3, 7}, 0, 11);
  UV.Fill({3, 4, 7}, 0, 13);
  UV.Hidden(4, 5, 10);
  UV.Hidden(5, 6, 10);
  UV.Hidden(6, 1, 10);
  UV.Hidden(6, 7, 5);
  UV.Hidden(7, 5, 5);
}

// The net: the hexagon 1-6 about its centre 0 (side 3 cells), the apex 10
// above it at the apothem plus a side face's height (sides 4, base 3), and
// the fan points 11-17 on the circle of the side edges, one face angle
// apart; the face 10-14-15 stands on the hexagon's top side 3-2.
void BuildHexagonalPyramidNet() {
  SetUpFigureFrame(600, 10, 10, 15, 45);
  XY.Cell(0, 5, 4);
  R1 = 3 * SIZE;
  R2 = 4 * SIZE;
  for (int i = 1; i <= 6; ++i) XY.Polar(i, XY[0], R1, Radians(60.0f * static_cast<float>(i - 1)));
  XY.Set(10, {XY.x(0), XY.y(0) - (R1 / 2) * std::sqrt(3.0f) - SIZE * std::sqrt(13.75f)});
  XY.Set(14, XY[3]);
  XY.Set(15, XY[2]);
  HHP1 = DirectionOf(XY[10], XY[2]);
  HHP2 = DirectionOf(XY[10], XY[3]);
  HHP = HHP1 - HHP2;
  XY.Polar(16, XY[10], R2, HHP1 + HHP);
  XY.Polar(17, XY[10], R2, HHP1 + 2 * HHP);
  XY.Polar(13, XY[10], R2, HHP2 - HHP);
  XY.Polar(12, XY[10], R2, HHP2 - 2 * HHP);
  XY.Polar(11, XY[10], R2, HHP2 - 3 * HHP);
}

}  // namespace

void ShowHexagonalPyramidNetStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "正六角錐の展開図をかこう");
  DrawHexagonalPyramidSolid();
  BuildHexagonalPyramidNet();

  Pause();
  XY.Fill({1, 2, 3, 4, 5, 6}, 0, 9);

  Pause();
  XY.Fill({10, 14, 15}, 0, 11);

  Pause();
  // Wipe everything of the net above the base, stopping 6 px short of its
  // top side so that the hexagon's outline stays.
  rt::FillBox(GX1, GY1, XY.x(2), XY.y(2) - 6, 15, 15);
  XY.Fill({10, 11, 12, 13, 14, 15, 16, 17}, 0, 13);
  XY.Fill({10, 14, 15}, 0, 11);
  for (int i : {12, 13, 14, 15, 16}) XY.Hidden(10, i, 6);
}

}  // namespace emvar::nets
