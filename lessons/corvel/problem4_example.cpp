// problem4_example.cpp - topic 4 step ④ 例: in the figure of problem 4, with
// ∠BFC made a right angle, both rectangles' planes are perpendicular to P.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

namespace {
constexpr int kF = 5, kE = 6, kB = 8, kC = 10;
}  // namespace

void ShowProblem4Example() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 0, "教科書P197 問4 から ");
  SetUpProblem4Frame();
  DrawProblem4Figure();

  WriteOn(3, "EF⊥平面P");
  XYs.Segment(kF, kE, 5);
  MarkRightAngle(kF, kE, kB, 3, 30);
  MarkRightAngle(kF, kE, kC, 3, 30);
  Pause();
  WriteLine(7, "∠BFC=90%にすると");
  MarkRightAngle(kF, kB, kC, 3, 80);
  Pause();
  WriteLine(3, "① 平面Pと平面ABFEのつくる角は");
  Pause();
  WriteLine(0, " ∠EFC=90%となり");
  // The rays come E first, so the other turn is asked for: the arc stays
  // inside the angle EFC.
  MarkAngle(kF, kE, kC, 1, 80, 3, 0, "つくる角", 3, -1);
  Pause();
  WriteLine(5, " 平面P⊥平面ABFE");
  Pause();
  WriteLine(7, "② 平面Pと平面DCFEのつくる角は");
  Pause();
  WriteLine(0, " ∠EFB=90%となり");
  MarkAngle(kF, kE, kB, 1, 80, 7, 0, "つくる角", 7, 1);
  Pause();
  WriteLine(5, " 平面P⊥平面DCFE");
  Pause();
  WriteLine(5, "平面Pに垂直な直線をふくむ平面は平面Pに垂直", 110);
}

}  // namespace corvel
