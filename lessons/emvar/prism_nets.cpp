// prism_nets.cpp - topic 2 step ①, the review of the equilateral triangular
// prism's net: the prism beside a copy of it unfolded in three beats, the
// net's corners lettered A-J and matched with the prism's vertices, and the
// width of the side faces' net. The prism figure is shared with step ③.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar::nets {

void DrawEquilateralTriangularPrism() {
  // The net on the frame in cells: three 9 x 10 rectangles in a row (7-8-10-9
  // around them), the folded prism's base 1-2-3 and top 4-5-6 on the middle
  // one. Only what is set in cells is converted; the rest follows in pixels.
  XY.Cell(8, 2, 10);
  XY.Cell(7, 2, 20);
  XY.Cell(1, 11, 10);
  XY.Cell(3, 20, 10);
  XY.x(2) = (XY.x(1) + XY.x(3)) / 2;
  XY.x(4) = XY.x(1);
  XY.x(5) = XY.x(2);
  XY.x(6) = XY.x(3);
  XY.y(4) = XY.y(7);
  XY.y(6) = XY.y(4);
  XY.Cell(9, 29, 20);
  XY.Cell(10, 29, 10);
  XY.x(11) = XY.x(2);
  XY.x(12) = XY.x(2);
  // The front vertices 3.5 cells below the back edges; the triangles' apexes
  // 9 sin 60 cells off the middle rectangle's long sides.
  XY.y(2) = XY.y(1) - 7 * SIZE * std::sin(Radians(-30));
  XY.y(5) = XY.y(4) - 7 * SIZE * std::sin(Radians(-30));
  XY.y(11) = XY.y(1) - 9 * SIZE * std::sin(Radians(-60));
  XY.y(12) = XY.y(4) - 9 * SIZE * std::sin(Radians(60));
  for (int i = 1; i <= 6; ++i) XY.Set(20 + i, {XY.x(i) - 600, XY.y(i)});

  XY.Fill({21, 22, 25, 24}, 0, 13);
  XY.Fill({22, 23, 26, 25}, 0, 13);
  XY.Fill({24, 25, 26}, 0, 11);
  XY.Label(25, -14, -50, 0, "A");
  T_A(1) = X;
  F_A(1) = Y;
  XY.Hidden(21, 23, 5);
}

namespace {

void MarkThreeCm(int a, int b, float haba) { MarkLength(XY[a], XY[b], 20, haba, 1, "3cm"); }

// The folded prism's two side faces at the net's place.
void DrawFoldedPrismFaces() {
  XY.Fill({1, 2, 5, 4}, 0, 13);
  XY.Fill({2, 3, 6, 5}, 0, 13);
}

}  // namespace

void ShowTriangularPrismNetStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 7, "復習　正三角柱の展開図");
  SetUpFigureFrame(640, 100, 31, 30, 18);
  DrawEquilateralTriangularPrism();
  XY.Label(22, -14, 0, 0, "B");
  T_A(2) = X;
  F_A(2) = Y;
  XY.Line(22, 25, 5);
  MarkThreeCm(24, 25, 10);
  MarkThreeCm(25, 26, 10);
  MarkThreeCm(26, 24, 8);

  Pause();
  DrawFoldedPrismFaces();
  XY.Fill({4, 5, 6}, 0, 11);
  XY.Hidden(1, 3, 5);
  XY.Line(2, 5, 5);

  Pause();
  XY.Fill({4, 6, 12}, 0, 11);
  XY.Fill({1, 11, 3}, 0, 11);
  DrawFoldedPrismFaces();
  XY.Fill({4, 5, 6}, 0, 15);
  XY.Hidden(1, 3, 5);
  XY.Line(2, 5, 5);

  Pause();
  XY.Fill({4, 1, 3, 6}, 0, 15);
  XY.Fill({7, 8, 1, 4}, 0, 13);
  XY.Fill({6, 3, 10, 9}, 0, 13);
  XY.Fill({4, 6, 12}, 0, 11);
  XY.Fill({1, 11, 3}, 0, 11);
  XY.Line(7, 8, 5);
  XY.Label(7, -40, -25, 0, "A");
  XY.Label(8, -40, -25, 0, "B");
  XY.Label(1, -30, 10, 0, "C");
  XY.Label(11, -40, -25, 0, "D");
  XY.Label(3, 10, 10, 0, "E");
  XY.Label(10, 10, -25, 0, "F");
  XY.Label(9, 10, -25, 0, "G");
  XY.Label(6, 10, -50, 0, "H");
  XY.Label(12, 10, -25, 0, "I");
  XY.Label(4, -50, -50, 0, "J");

  Pause();
  Pause();
  XY.Label(21, -30, 10, 0, "C");
  XY.Label(24, -30, -50, 0, "J");

  Pause();
  XY.Label(23, 10, 10, 0, "E");
  XY.Label(26, 10, -50, 0, "H");

  Pause();
  WriteAtNoStore(T_A(1), F_A(1) - 6, 7, "(G,I)");

  Pause();
  WriteAtNoStore(T_A(2), F_A(2), 7, "(D,F)");

  Pause();
  WriteLine(3, "側面の展開図の横の長さは？");

  Pause();
  MarkThreeCm(7, 4, 10);
  MarkThreeCm(4, 6, 10);
  MarkThreeCm(6, 9, 10);

  Pause();
  WriteOn(0, "3+3+3=", 30);

  Pause();
  WriteOn(3, "9(cm)");
}

}  // namespace emvar::nets
