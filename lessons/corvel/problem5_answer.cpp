// problem5_answer.cpp - topic 4 step ③ 問5: the triangular prism ABC-DEF cut
// from a box along the face ACFD, the angle between ACFD and BEFC, and the
// three faces perpendicular to BEFC.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

namespace {
// The prism is the half of the oblique box in front of the face ACFD: B (1),
// C (2), F (3), E (4), A (5), D (8).
void SetPrismPoints() {
  SetUpFigureFrame(720, 100, 10, 13, 40);
  BuildObliqueBox(9.5f);
}

void DrawPrism() {
  const int outline[] = {5, 2, 3, 8};
  const char* names[] = {"A", "C", "F", "D"};
  for (int i = 1; i <= 4; ++i) {
    G_A(i, 1) = X_A(outline[i - 1]);
    G_A(i, 2) = Y_A(outline[i - 1]);
    X_SA(i) = names[i - 1];
  }
  KAKU = 4;
  AAA_S = "1";
  NAGASA = 10;
  CCC1 = 0;
  CCC2 = 0;
  SIZE1 = 5;
  DrawPolygonOutline();

  XYs.Plane({5, 1, 2, 5}, 0, 13);
  XYs.Plane({5, 2, 3, 8, 5}, 0, 11);
  XYs.Hidden(4, 8, 5);
  XYs.Hidden(4, 3, 5);
  XYs.Hidden(4, 1, 8);
  WriteAtNoStore(X_A(4) + 10, Y_A(4) - 50, 0, "E");
  WriteAtNoStore(X_A(1) - 40, Y_A(1), 0, "B");
  // The half of the box that was cut away.
  XYs.Hidden(7, 8, 5);
  XYs.Hidden(7, 3, 5);
  XYs.Hidden(7, 6, 8);
  XYs.Hidden(6, 5, 5);
  XYs.Hidden(6, 2, 5);
}

constexpr int kB = 1, kC = 2, kF = 3, kE = 4, kA = 5, kD = 8;
}  // namespace

void ShowProblem5Answer() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "教科書P198 問5 解答");
  SetPrismPoints();
  DrawPrism();

  Pause();
  // Every answer mark is drawn thick from here to the end of the step.
  rt::SetDrawWidth(8);
  WriteLine(3, "(1) ");
  WriteOn(0, "交線CF⊥BC,CF⊥AC,");
  MarkRightAngle(kC, kB, kF, 7, 60);
  MarkRightAngle(kC, kA, kF, 3, 60);
  XYs.Hidden(6, 2, 5);
  XYs.Segment(kA, kC, 0);
  Pause();
  WriteLine(0, "  ∠ACB=45% だから");
  MarkAngle(kC, kA, kB, 1, 70, 5, 3, "45%", 5, 1);
  Pause();
  WriteOn(5, " 45%");

  Pause();
  WriteLine(3, "(2) ");
  WriteLine(3, "① ");
  WriteOn(0, "交線BE⊥AB,BE⊥BC,");
  MarkRightAngle(kB, kE, kA, 7, 60);
  MarkRightAngle(kB, kC, kE, 3, 60);
  Pause();
  WriteLine(0, " ∠ABC=90% だから");
  MarkRightAngle(kB, kC, kA, 5, 30);
  Pause();
  WriteOn(5, " 面ABED");

  Pause();
  WriteLine(3, "② ");
  WriteOn(0, "交線BC⊥AB,BC⊥BE,");
  Pause();
  WriteLine(0, " ∠ABE=90% だから");
  Pause();
  WriteOn(5, " 面ABC");

  Pause();
  WriteLine(3, "③ ");
  WriteOn(0, "交線EF⊥DE,EF⊥BE,");
  MarkRightAngle(kE, kF, kD, 7, 60);
  MarkRightAngle(kE, kB, kF, 3, 60);
  Pause();
  WriteLine(0, " ∠BED=90% だから");
  MarkRightAngle(kE, kD, kB, 5, 30);
  Pause();
  WriteOn(5, " 面DEF");
}

}  // namespace corvel
