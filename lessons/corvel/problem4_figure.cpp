// problem4_figure.cpp - the figure of problem 4 (rectangles ABFE and DCFE
// standing on plane P with the common edge EF) and topic 3 step ③ 問4, its
// worked answer. Topic 4 step ④ draws the same figure on the same frame.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

void SetRectanglesOnPlanePoints() {
  XYs.Cell(1, 1, 1);
  XYs.Cell(2, 6, 1);
  XYs.Along(3, 2, 3 * SIZE, 30);
  XYs.Along(4, 1, 3 * SIZE, 30);
  XYs.Divide(5, 2, 1, 4, 2);
  X_A(6) = X_A(5);
  Y_A(6) = GY0 - SIZE * 5;
  XYs.Along(7, 6, 2 * SIZE, 200);
  XYs.Along(8, 5, 2 * SIZE, 200);
  XYs.Along(9, 6, 2 * SIZE, -20);
  XYs.Along(10, 5, 2 * SIZE, -20);
  XYs.Crossing(11, 7, 8, 1, 4);
  XYs.Crossing(12, 9, 10, 3, 4);
}

void DrawProblem4Figure() {
  SetRectanglesOnPlanePoints();
  XYs.Plane({1, 2, 3, 4, 1}, 0, 11);
  XYs.Plane({6, 7, 8, 5, 6}, 0, 13);
  XYs.Plane({6, 5, 10, 9, 6}, 0, 13);
  // P's hidden edges show through the rectangles.
  XYs.Hidden(11, 4, 10);
  XYs.Hidden(4, 12, 8);

  WriteAtNoStore(X_A(7) - 40, Y_A(7) - 25, 0, "A");
  WriteAtNoStore(X_A(8) - 40, Y_A(8) - 25, 0, "B");
  WriteAtNoStore(X_A(9) + 10, Y_A(9) - 25, 0, "D");
  WriteAtNoStore(X_A(10) + 10, Y_A(10) - 25, 0, "C");
  WriteAtNoStore(X_A(5) - 14, Y_A(5) + 10, 0, "F");
  WriteAtNoStore(X_A(6) - 14, Y_A(6) - 50, 0, "E");
  WriteAtNoStore(X_A(1) - 14, Y_A(1) - 50, 7, "P");
}

void SetUpProblem4Frame() { SetUpFigureFrame(640, 100, 9, 6, 70); }

void ShowProblem4Answer() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "教科書P197 問4 解答");
  SetUpProblem4Frame();
  DrawProblem4Figure();

  Pause();
  WriteLine(0, "四角形ABFE,DCFEは長方形だから");
  Pause();
  WriteLine(3, "EF⊥BF,EF⊥CF");
  MarkRightAngle(5, 6, 8, 5, 30);
  MarkRightAngle(5, 6, 10, 5, 30);
  Pause();
  WriteAt(40, 180, 0, "したがって、直線EFは平面Pと交わり、");
  WriteAt(40, 280, 0, "CFと垂直になっているから、");
  WriteAt(40, 330, 0, "平面Pに垂直である。");
}

}  // namespace corvel
