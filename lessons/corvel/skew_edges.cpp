// skew_edges.cpp - topic 2 step ⑤, problem 2 of page 196: the edges of the
// cuboid ABCD-EFGH that are skew to its diagonal AG.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {
namespace {

// Vertex i = vertex `from` moved `length` at R(r) radians.
void MoveAtAngle(int i, int from, float length, int r) {
  XYs.Set(i, X_A(from) + length * std::cos(R_A(r)), Y_A(from) - length * std::sin(R_A(r)));
}

// The box construction: bottom face E, F, G, H = 1-4, top face A, B, C, D = 5-8.
void BuildCuboid() {
  SetUpFigureFrame(700, 100, 12, 8, 40);
  XYs.Cell(1, 1, 2);
  XYs.Cell(5, 1, 5);
  R1 = SIZE * 10;
  R_A(1) = 5 * PI / 180;
  MoveAtAngle(3, 1, R1, 1);
  MoveAtAngle(7, 5, R1, 1);
  R2 = R1 * 6.4 / 10;
  R_A(2) = -8 * PI / 180;
  MoveAtAngle(2, 1, R2, 2);
  MoveAtAngle(6, 5, R2, 2);
  R2 = std::sqrt((X_A(2) - X_A(3)) * (X_A(2) - X_A(3)) + (Y_A(2) - Y_A(3)) * (Y_A(2) - Y_A(3)));
  R_A(2) = 23 * PI / 180;
  MoveAtAngle(4, 1, R2, 2);
  R_A(2) = 20 * PI / 180;  // D leans a little: not 23 degrees as for H
  MoveAtAngle(8, 5, R2, 2);
}

void DrawCuboid() {
  XYs.Plane({1, 2, 6, 5, 1}, 0, 13);  // front
  XYs.Plane({2, 3, 7, 6, 2}, 0, 11);  // right
  XYs.Plane({5, 6, 7, 8, 5}, 0, 9);   // top
  XYs.Hidden(4, 8, 5);
  XYs.Hidden(4, 3, 5);
  XYs.Hidden(4, 1, 8);
  KJ3 = rt::Asc("A");
  for (int i = 1; i <= 4; i++) {
    II = i;
    XYs.Label(i + 4, -14, -50, 0, rt::Chr(KJ3 - 1 + i));
  }
  KJ3 = rt::Asc("E");
  for (int i = 1; i <= 4; i++) {
    II = i;
    XYs.Label(i, -14, 8, 0, rt::Chr(KJ3 - 1 + i));
  }
}

}  // namespace

void ShowSkewEdgesStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 7, "問2解答");
  BuildCuboid();
  DrawCuboid();
  WriteLine(3, "直線AGとねじれの位置にある辺");
  XYs.Hidden(5, 3, 2, 5);  // the diagonal AG through the solid
  Pause();

  WriteLine(0, "辺DC,辺EF,辺BC,辺EH,辺BF,辺DH");
  XYs.Segment(8, 7, 3);
  XYs.Segment(1, 2, 3);
  XYs.Segment(6, 7, 3);
  XYs.Segment(6, 2, 3);
  XYs.Hidden(4, 1, 8, 3);
  XYs.Hidden(4, 8, 5, 3);
  Pause();

  WriteLine(5, "直方体の対角線", 80);
  WriteOn(3, "(AG,BH,CE,DF)");
  Pause();

  WriteLine(7, "教科書P196 問3 をやろう。");
}

}  // namespace corvel
