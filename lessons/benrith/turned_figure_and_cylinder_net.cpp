// turned_figure_and_cylinder_net.cpp - topic 2 step ② (problems 2 and 3):
// a plane figure turned about the line l and the solid it sweeps; a
// cylinder, its net, and the width of the net's rectangle.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// The circle that corner `corner` describes about l, as an ellipse over
// the chord to its mirror image: the front half dense, the back half dotted.
void DrawTurningCircle(int corner, int image) {
  DottedArcBetween(corner, image, {2, 1, 1, 5});
  DottedArcBetween(corner, image, {2, -1, 5, 5});
}

}  // namespace

void ShowTurnedFigureAndNetStep() {
  const Points p = XY();
  OpenPage208Step("");
  DrawItemPlate(XI0, YI1 + 60, "2");
  rt::SetDrawWidth(5);

  // Problem 2: the figure 1-2-3-4 on the line l (7-8); 5 and 6 mirror 3
  // and 2 across l.
  SetUpFigureFrame(120, 100, 6, 8, 50);
  p.Cells({{1, 3, 6}, {2, 0, 3}, {3, 0, 1}, {4, 3, 1}, {5, 6, 1}, {6, 6, 3}, {7, 3, 7}, {8, 3, 0}});
  p.Face({1, 2, 3, 4}, 13);
  p.Segment(7, 8, 0);
  WriteAtNoStore(X_A(7) - 14, Y_A(7) - 45, 3, "l");
  Pause();
  DrawTurningCircle(3, 5);
  Pause();
  DrawTurningCircle(2, 6);
  Pause();
  p.Outline({5, 6, 1, 2, 3}, 5);
  Pause();

  // Problem 3: the cylinder of base radius 8 cm.
  DrawItemPlate(GX2 + 40, 30, "3");
  T_A(1) = X + 30;
  F_A(1) = Y;
  SetUpFigureFrame(GX2 + 80, 200, 10, 15, 20);
  p.Cells({{1, 0, 3}, {2, 9, 3}, {3, 0, 12}, {4, 9, 12}, {5, 4.5f, 3}, {6, 4.5f, 12}});
  R1 = 4.5f * SIZE;
  DrawUprightCylinderView();
  DottedArcBetween(2, 5, {0, 1, 8, 3, "8cm", 3, 0, -30});
  Pause();

  // Its net: the rectangle 11-14, 4 PI cells wide, between the base circles
  // round 15 and 16.
  SetUpFigureFrame(GX2, 150, 10, 13, 35);
  R1 = 2 * SIZE;
  p.Cells({{11, 1, 9}, {12, 1, 4}, {13, 1 + 4 * PI, 4}, {14, 1 + 4 * PI, 9}, {15, (1 + 1 + 4 * PI) / 2, 11},
           {16, (1 + 1 + 4 * PI) / 2, 2}});
  p.FilledEllipse(15, R1, 0, 9);
  p.FilledEllipse(16, R1, 0, 9);
  p.Face({11, 12, 13, 14}, 13);
  Pause();
  p.Segment(11, 14, 5);
  Pause();
  p.Ellipse(15, R1, 5);
  Pause();
  WriteAt(T_A(1), F_A(1), 5, "横の長さ=円の周の長さ");
  Pause();
  DottedArcBetween(X_A(15), Y_A(15), X_A(15) + 2 * SIZE, Y_A(15), {0, -1, 8, 0, "8cm", 0, -30, 0});
  Pause();
  WriteAt(T_A(1), YI1 + 50, 0, "2π*8=");
  Pause();
  WriteOn(5, "16π(cm)");
}

}  // namespace benrith
