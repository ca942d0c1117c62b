// solids_read_from_drawings.cpp - topic 2 step ④ (problem 5): two
// projection drawings read as solids, a triangular prism and a sphere.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

void ShowSolidsFromDrawingsStep() {
  const Points p = XY();
  OpenPage208Step("5");

  // (1): front view 1-4 with the inner edge 5-6, top view 7-8-9.
  SetUpFigureFrame(80, YI1 + 100, 7, 10, 35);
  T_A(1) = GX2;
  F_A(1) = GY1;
  WriteAtNoStore(GX1 - 50, GY1, 7, "(1)");
  p.Cells({{11, 0, 3}, {12, 7, 3}, {1, 1, 8}, {2, 1, 4}, {3, 6, 4}, {4, 6, 8}, {5, 3, 8}, {6, 3, 4}, {7, 1, 2},
           {8, 3, 0}, {9, 6, 2}});
  p.Outline({1, 2, 3, 4, 1}, 0);
  p.Segment(5, 6, 0);
  p.Outline({7, 8, 9, 7}, 0);
  p.Segment(11, 12, 0);
  p.Hidden(2, 7, 20);
  p.Hidden(3, 9, 20);
  p.Hidden(6, 8, 10);

  // (2): a circle in both views, round 1 and 5.
  SetUpFigureFrame(T_A(1) + 250 + 160, 100, 6, 12, 30);
  T_A(2) = GX2;
  F_A(2) = GY1;
  R1 = 2 * SIZE;
  WriteAtNoStore(GX1 - 50, GY1, 7, "(2)");
  p.Cells({{11, 0, 6}, {12, 6, 6}, {1, 3, 9}, {2, 1, 9}, {3, 5, 9}, {5, 3, 3}, {6, 1, 3}, {7, 5, 3}});
  p.Ellipse(1, R1, 0);
  p.Ellipse(5, R1, 0);
  p.Segment(11, 12, 0);
  p.Hidden(2, 6, 8);
  p.Hidden(3, 7, 8);
  Pause();

  // The triangular prism: base 1-2-3 with 2 in front of the back edge 1-3,
  // top 4-5-6 six cells higher.
  SetUpFigureFrame(T_A(1) + 30, F_A(1), 6, 9, 30);
  p.Cells({{1, 0, 1}, {3, 6, 1}});
  ZX0 = X_A(1);
  ZY0 = Y_A(1);
  ZX1 = X_A(3);
  ZY1 = Y_A(3);
  TAKASA = 30;
  KAKUDO = 250;
  ComputeArcPoint();
  X_A(2) = ZX;
  Y_A(2) = ZY;
  for (int i = 1; i <= 3; ++i) {
    X_A(3 + i) = X_A(i);
    Y_A(3 + i) = Y_A(i) - 6 * SIZE;
  }
  p.Face({4, 1, 2, 3, 6}, 13);
  p.Face({4, 5, 6}, 9);
  p.Segment(4, 1, 0);
  p.Segment(5, 2, 0);
  p.Segment(3, 6, 0);
  p.Hidden(1, 3, 8);
  Pause();
  WriteAtNoStore(GX1, GY1, 5, "三角柱");
  Pause();

  // The sphere round 0, its equator 3-4.
  SetUpFigureFrame(T_A(2) + 40, F_A(2), 10, 15, 20);
  R1 = SIZE * 5;
  p.Cells({{0, 5, 7}, {3, 0, 7}, {4, 10, 7}});
  p.FilledEllipse(0, R1, 0, 13);
  DottedArcBetween(3, 4, {R1 / 3, -1, 5, 0});
  DottedArcBetween(3, 4, {R1 / 3, 1, 1, 0});
  Pause();
  WriteAtNoStore(GX1, GY1, 5, "球");
}

}  // namespace benrith
