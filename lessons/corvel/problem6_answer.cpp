// problem6_answer.cpp - topic 5 step ③ 問6: rectangles ABFE and DCFE stand
// between plane P below and plane Q above; AB, EF, DC are parallel, all
// perpendicular to P and equally long, so P and Q are parallel.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

namespace {
constexpr int kF = 5, kE = 6, kA = 7, kB = 8, kD = 9, kC = 10;

void SetTwoPlanesPoints() {
  SetUpFigureFrame(560, 100, 9, 6, 70);
  SetRectanglesOnPlanePoints();
  XYs.Cell(21, 0.5f, 4);
  XYs.Cell(22, 6.5f, 4);
  XYs.Along(23, 22, 3 * SIZE, 30);
  XYs.Along(24, 21, 3 * SIZE, 30);
}

void DrawParallelPlanesFigure() {
  XYs.Plane({1, 2, 3, 4, 1}, 0, 13);
  XYs.Plane({kE, kA, kB, kF, kE}, 0, 11);
  XYs.Plane({kE, kF, kC, kD, kE}, 0, 11);
  XYs.Plane({21, 22, 23, 24, 21}, 0, 13);
  XYs.Hidden(11, 4, 10);
  XYs.Hidden(4, 12, 8);
  // Under Q: the rectangles' top edges, and AB, EF, DC down to Q's front edge.
  XYs.Crossing(26, kF, kE, 21, 22);
  XYs.Crossing(27, kA, kB, 21, 22);
  XYs.Crossing(29, kD, kC, 21, 22);
  XYs.Hidden(kA, kE, 10);
  XYs.Hidden(kE, kD, 10);
  XYs.Hidden(kE, 26, 15);
  XYs.Hidden(kA, 27, 40);
  XYs.Hidden(kD, 29, 30);
  DrawDot(kA, 3);
  DrawDot(kD, 3);
  DrawDot(kE, 3);
  WriteAtNoStore(X_A(kA) - 40, Y_A(kA) - 25, 3, "A");
  WriteAtNoStore(X_A(kB) - 40, Y_A(kB) - 25, 3, "B");
  WriteAtNoStore(X_A(kD) + 10, Y_A(kD) - 25, 3, "D");
  WriteAtNoStore(X_A(kC) + 10, Y_A(kC) - 25, 3, "C");
  WriteAtNoStore(X_A(kF) - 14, Y_A(kF) + 10, 3, "F");
  WriteAtNoStore(X_A(kE) - 14, Y_A(kE) - 50, 3, "E");
  WriteAtNoStore(X_A(1) - 14, Y_A(1) - 50, 7, "P");
  WriteAtNoStore(X_A(21) - 14, Y_A(21) - 50, 7, "Q");
}

// One chevron at the middle of a vertical, pointing from `from` to `to`.
void MarkParallel(int from, int to) {
  AX = X_A(from);
  AY = Y_A(from);
  BX = X_A(to);
  BY = Y_A(to);
  A = 1;
  B = 1;
  HONSU = 1;
  NAGASA = 16;
  CCC2 = 5;
  DrawParallelMarks();
}

}  // namespace

void ShowProblem6Answer() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "教科書P199 問6 解答");
  SetTwoPlanesPoints();
  DrawParallelPlanesFigure();

  Pause();
  WriteLine(0, "四角形ABFE,DCFEは長方形だから");
  Pause();
  WriteLine(3, "EF∥AB,EF∥DC");
  MarkParallel(kA, kB);
  MarkParallel(kE, kF);
  MarkParallel(kD, kC);
  Pause();
  WriteLine(0, "直線EF⊥平面P だから");
  MarkRightAngle(kF, kE, 2, 5, 30);
  Pause();
  WriteLine(3, "AB⊥平面P,DC⊥平面P");
  MarkRightAngle(kB, kA, 2, 5, 30);
  MarkRightAngle(kC, kD, 1, 5, 30);
  Pause();
  WriteLine(0, "また、EF=AB,EF=DC だから");
  MarkEqualLength(kA, kB, -20);
  MarkEqualLength(kE, kF, -20);
  MarkEqualLength(kD, kC, -20);
  Pause();
  WriteLine(3, "AB=EF=DC");
  Pause();
  WriteLine(0, "したがって、3点A,D,Eと");
  WriteLine(0, "平面Pとの距離がすべて等しいから、");
  WriteLine(0, "平面Pと平面Qは平行である。");
}

}  // namespace corvel
