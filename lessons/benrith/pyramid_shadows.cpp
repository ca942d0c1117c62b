// pyramid_shadows.cpp - topic 1 step ① (P206Q): a square pyramid in
// parallel light falling at right angles on plane P, its shadow, and the
// wider shadow of the same pyramid turned about its axis.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// The external division that stretches the shadow's base: each end moves
// out by C2 of the base's length.
float C1, C2, C3;

// The pyramid's first placement and its shadow (U/V), plane P and the first
// light arrows (X/Y), in cells. Each shadow point is its vertex moved along
// the light (9, 3).
constexpr CellPoint kPyramid[] = {{0, 6, 2.5f}, {1, 6, 8},  {2, 6, 1},   {3, 9, 2},   {4, 6, 4},
                                  {5, 3, 3},    {6, 15, 11}, {7, 15, 4}, {8, 12, 6}, {9, 13.5f, 5}};
constexpr CellPoint kPlaneP[] = {{1, 9, 16}, {2, 9, 7}, {3, 18, 1}, {4, 18, 10}};

// An arrow of light ends just before its vertex: tail at the vertex minus
// (3, 1) cells, head at the vertex minus (1, 1/3) cells. `down` is the sign
// of a step down: -1 for values in cells (y up), +1 in pixels (y down),
// where `unit` is SIZE.
void SetLightArrow(int tail, float vx, float vy, float unit, float down) {
  X_A(tail) = vx - 3 * unit;
  Y_A(tail) = vy + down * unit;
  X_A(tail + 1) = vx - unit;
  Y_A(tail + 1) = vy + down * 0.3333333f * unit;
}

void DrawPlaneP() {
  XY().Outline({1, 2, 3, 4, 1}, 0);
  WriteAtNoStore(X_A(1) + 10, Y_A(1) + 20, 7, "P ");
}

void DrawLightArrows(int first) {
  for (int tail = first; tail < first + 6; tail += 2) {
    ZX0 = X_A(tail);
    ZY0 = Y_A(tail);
    ZX = X_A(tail + 1);
    ZY = Y_A(tail + 1);
    MUKI = 1;
    YA = 1;
    NAGASA = 16;
    CCC2 = 3;
    DrawArrow();
  }
}

// The shadow's height 6-9 and its square corner at the foot 9.
void DrawShadowHeight() {
  UV().Segment(6, 9, 7);
  UV().RightAngle(9, 6, 7, 20, 7);
}

}  // namespace

void BuildPyramidShadowScene() {
  const Points u = UV();
  const Points p = XY();
  for (const CellPoint& c : kPyramid) {
    U_A(c.i) = c.x;
    V_A(c.i) = c.y;
  }
  for (const CellPoint& c : kPlaneP) {
    X_A(c.i) = c.x;
    Y_A(c.i) = c.y;
  }
  const int lit[] = {1, 5, 2};  // arrows 5->6, 7->8, 9->10
  for (int k = 0; k < 3; ++k) SetLightArrow(5 + 2 * k, U_A(lit[k]), V_A(lit[k]), 1, -1);
  // Exactly the points just set go to pixels, once.
  for (int i = 0; i <= 9; ++i) u.Cell(i, U_A(i), V_A(i));
  for (int i = 1; i <= 10; ++i) p.Cell(i, X_A(i), Y_A(i));

  C1 = 1;
  C2 = 0.21f;
  C3 = C1 + C2;
  U_A(18) = (C3 * U_A(8) - C2 * U_A(7)) / C1;
  V_A(18) = (C3 * V_A(8) - C2 * V_A(7)) / C1;
  U_A(17) = (C3 * U_A(7) - C2 * U_A(8)) / C1;
  V_A(17) = (C3 * V_A(7) - C2 * V_A(8)) / C1;
  R1 = u.Apart(17, 18) / 2;
  R2 = R1;

  u.Polar(13, 0, R1, -35);
  u.Polar(15, 0, R1, -215);
  u.Polar(12, 0, R2, 225);
  u.Polar(14, 0, R2, 45);
  U_A(11) = U_A(1);
  V_A(11) = V_A(1);
  U_A(16) = U_A(6);
  V_A(16) = V_A(6);

  const int turned[] = {11, 15, 13};  // arrows 15->16, 17->18, 19->20
  for (int k = 0; k < 3; ++k) SetLightArrow(15 + 2 * k, U_A(turned[k]), V_A(turned[k]), SIZE, 1);

  AX = U_A(15);
  AY = V_A(15);
  BX = U_A(18);
  BY = V_A(18);
  CX = U_A(11);
  CY = V_A(11);
  DX = U_A(14);
  DY = V_A(14);
  IntersectLines();
  U_A(21) = AX2;
  V_A(21) = AY2;
}

void ShowPyramidShadowsStep() {
  const Points u = UV();
  OpenStep(30, 30 + 36, 20);
  WriteAt(XI0, YI1, 7, "P206Q ");
  WriteOn(0, "平行な光を平面Pに対して");
  WriteLine(0, "垂直にあてたとき、");
  SetUpFigureFrame(600, 20, 18, 16, 35);
  BuildPyramidShadowScene();
  DrawPlaneP();
  DrawLightArrows(5);
  Pause();
  WriteOn(0, "正四角錐の影");
  WriteLine(0, "はどんな形になるだろう?");
  u.Face({1, 2, 3}, 11);
  u.Face({1, 5, 2}, 13);
  u.Hidden(1, 4, 10);
  u.Hidden(5, 4, 10);
  u.Hidden(3, 4, 10);
  Pause();
  u.Segment(2, 7, 3);
  u.Segment(1, 6, 3);
  u.Segment(5, 8, 3);
  Pause();
  u.Face({6, 7, 8}, 13);
  WriteLine(5, "二等辺三角形");
  Pause();
  WriteAtXI0(7, "① ");
  WriteOn(3, "影に高さはあらわれますか?");
  Pause();
  DrawShadowHeight();
  Pause();
  WriteLine(5, "あらわれる ");
  Pause();
  WriteAtXI0(7, "② ");
  WriteOn(3, "正四角錐の置き方を変えると?");
  Pause();

  EraseFigureArea();
  DrawPlaneP();
  u.Face({11, 12, 13}, 11);
  u.Face({11, 15, 12}, 13);
  u.Face({11, 14, 13}, 10);
  u.Hidden(15, 14, 10);
  DrawLightArrows(15);
  Pause();
  u.Segment(13, 17, 3);
  u.Segment(11, 16, 3);
  u.Segment(21, 18, 3);
  Pause();
  u.Face({16, 17, 18}, 13);
  Pause();
  u.Hidden(6, 7, 10);
  u.Hidden(6, 8, 10);
  WriteLine(5, "底辺が長くなった二等辺三角形");
  Pause();
  WriteAtXI0(7, "③ ");
  WriteOn(3, "影に高さはあらわれますか?");
  Pause();
  DrawShadowHeight();
  Pause();
  WriteLine(5, "あらわれる ");
}

}  // namespace benrith
