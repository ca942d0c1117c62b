// cylinder_views.cpp - topic 1 step ② (説明): an upright cylinder between a
// vertical and a horizontal picture plane, looked at from the front and from
// above, its front and top views, the three terms, and its projection
// drawing.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

namespace {


// The scene: the cylinder's rim chords 1-4 and 2-3, the front view 5-8, the
// top view's centre 9, the three labels' places 11-13, the eye points 21
// (in front) and 25 (above), and the picture planes 31-34 (vertical) and
// 32-35-36-33 (horizontal).
constexpr CellPoint kScene[] = {{1, 7, 11},   {2, 7, 5},     {3, 12, 5},   {4, 12, 11}, {5, 14, 12},
                                {6, 14, 6},   {7, 19, 6},    {8, 19, 12},  {9, 9.5f, 2}, {11, 14, 13.8f},
                                {12, 12, 2.5f}, {13, 14, 16.8f}, {21, 1, 7},  {25, 9.5f, 18}, {31, 5, 14},
                                {32, 5, 4},   {33, 20, 4},   {34, 20, 14}, {35, 1, 0},  {36, 17, 0}};

// The projection drawing: front view 1-4, the top view's centre 5 and its
// ends 6, 7, the ground line 11-12.
constexpr CellPoint kDrawing[] = {{1, 2, 10}, {2, 2, 4}, {3, 7, 4}, {4, 7, 10}, {5, 4.5f, 0},
                                  {6, 2, 0},  {7, 7, 0}, {11, 0, 3}, {12, 9, 3}};

// The view fan at eye point `eye`: a 70-degree sector of radius 130 between
// the rays to `from` and `to`, edged 0 and filled 13.
void DrawViewFan(int eye, int from, int to) {
  ZX0 = X_A(eye);
  ZY0 = Y_A(eye);
  ZX1 = X_A(from);
  ZY1 = Y_A(from);
  ZX2 = X_A(to);
  ZY2 = Y_A(to);
  HONSU = 0;
  NAGASA = 130;
  CCC2 = 0;
  CCC3 = 13;
  CCC1 = 3;
  ITI = 1;
  AAA_S.clear();
  AAAX = 0;
  AAAY = 0;
  DrawAngleMark();
}

}  // namespace

void ShowCylinderViewsStep() {
  const Points p = XY();
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "<投影図・立面図・平面図>");
  SetUpFigureFrame(600, 50, 21, 19, 30);
  for (const CellPoint& c : kScene) p.Cell(c.i, c.x, c.y);
  p.Polar(22, 21, 3 * SIZE, 45);
  p.Polar(23, 21, 3 * SIZE, -25);
  p.Polar(24, 21, 5 * SIZE, 10);
  p.Polar(26, 25, 3 * SIZE, 235);
  p.Polar(27, 25, 3 * SIZE, 305);
  X_A(28) = X_A(25);
  Y_A(28) = Y_A(25) + 5 * SIZE;
  R1 = 2.5f * SIZE;
  Pause();

  p.Segment(1, 2, 0);
  p.Segment(3, 4, 0);
  DottedArcBetween(1, 4, {20, 1, 3, 0});
  DottedArcBetween(1, 4, {20, -1, 3, 0});
  DottedArcBetween(2, 3, {20, 1, 3, 0});
  DottedArcBetween(2, 3, {20, -1, 10, 0});
  Pause();
  p.Outline({31, 32, 33, 34, 31}, 0);
  Pause();
  p.Outline({32, 35, 36, 33, 32}, 0);
  Pause();
  DrawViewFan(21, 23, 22);
  Pause();
  DrawThickArrow(X_A(21), Y_A(21), X_A(24), Y_A(24), 5);
  Pause();
  p.Face({5, 6, 7, 8}, 14);
  Pause();
  DrawViewFan(25, 26, 27);
  Pause();
  DrawThickArrow(X_A(25), Y_A(25), X_A(28), Y_A(28), 5);
  Pause();
  p.FilledEllipse(9, R1, 0, 14, 0.3333333f);
  Pause();

  WriteAtNoStore(X_A(11), Y_A(11), 3, "立面図");
  WriteAtNoStore(X_A(12), Y_A(12), 3, "平面図");
  WriteAtNoStore(X_A(13), Y_A(13), 5, "投影図");
  WriteLine(3, "立面図");
  WriteOn(0, "…正面から見た図");
  WriteLine(3, "平面図");
  WriteOn(0, "…真上から見た図");
  Pause();
  WriteLine(3, "投影図");
  WriteOn(0, "…立面図と平面図で表す。");

  SetUpFigureFrame(120, YI1 + 60, 9, 11, 30);
  for (const CellPoint& c : kDrawing) p.Cell(c.i, c.x, c.y);
  p.Outline({1, 2, 3, 4, 1}, 0);
  p.Ellipse(5, R1, 0);
  p.Segment(11, 12, 0);
  p.Hidden(2, 6, 10);
  p.Hidden(3, 7, 10);
  Pause();
  WriteAt(GX2, YI1 + 70, 7, "教科書P206");
  WriteAt(GX2 - 30, YI1 + 50, 7, "問1をやろう。");
}

}  // namespace benrith
