// page202_problems.cpp - topic 1 steps ⑦ 問４ and ⑧ 問５: a trapezoid turned
// about l into a truncated cone, and the plane figures that were turned to
// make two given solids of revolution.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "platform/platform.h"

namespace emvar {

namespace {

// Turned A and B on their circles (chords 3-4 and 1-2).
void TurnTrapezoid() {
  TurnPoint(3, 3, 4, 20);
  TurnPoint(1, 1, 2, 20);
}

// One frame of the turning trapezoid: the sides BC and BA where they are
// now, A and B as dots, and l; its part between D and C greys once the
// sides have come round to the front of l.
void DrawTrapezoidFrame() {
  DrawTurnedSegment(1, 6, 9);
  DrawTurnedSegment(1, 3, 9);
  DrawDot(U_A(3), V_A(3), 1, 0);
  DrawDot(U_A(1), V_A(1), 1, 0);
  DrawTurnedSegment(7, 5, 0);
  rt::DrawLine(U_A(6), V_A(6) + 20, U_A(8), V_A(8), 0);
  if (KAKUDO > 180 && KAKUDO <= 270) KAKU = 0;
  CCC2 = KAKU == 3 ? 0 : 8;
  rt::DrawLine(X_A(5), Y_A(5) + 16, X_A(6), Y_A(6), rt::Cint(CCC2));
}

// The circle over the chord a-b: near half (HOUKOU 1) and far half.
void DrawCircleHalves(int a, int b, float takasa, float nearHaba, float farHaba, int colour) {
  DrawDottedChord(a, b, takasa, 1, nearHaba, colour);
  DrawDottedChord(a, b, takasa, -1, farHaba, colour);
}

}  // namespace

void ShowTurnedTrapezoidStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "教科書P202 問4 解答");

  SetUpFigureFrame(400, YI1 + 80, 12, 9, 50);
  SetCell(1, 1, 1);
  SetCell(2, 11, 1);
  SetCell(3, 3, 6);
  SetCell(4, 9, 6);
  const float axis = (X_A(1) + X_A(2)) / 2;
  SetCell(5, axis, 6);
  SetCell(6, axis, 1);
  SetCell(7, axis, 8);
  SetCell(8, axis, 0);
  ConvertPoints({1, 2, 3, 4, 5, 6, 7, 8});
  DrawSegment(7, 8, 0);
  LabelAxis(7);
  FillFace({3, 1, 6, 5}, 0, 13);
  WriteLabel(X_A(3) - 40, Y_A(3) - 25, "A");
  WriteLabel(X_A(1) - 40, Y_A(1) - 25, "B");
  WriteLabel(X_A(6) + 8, Y_A(6) + 20, "C");
  WriteLabel(X_A(5) + 8, Y_A(5) - 60, "D");
  Pause();

  FillFace({3, 1, 6, 5}, 13, 13);
  CopyPointsToUV(1, 8);
  KAKUDO = 180;
  KAKU = 3;
  RunStepPromptLoop(DrawTrapezoidFrame, [] {
    StepTurnAngle(3);
    TurnTrapezoid();
  });
  TurnTrapezoid();  // placed after the closing "1" as after any key

  // The finished solid: l, the circles traced by A and B, the slant sides.
  DrawSegment(7, 5, 0);
  DrawHiddenEdge(X_A(5), Y_A(5), X_A(6), Y_A(6), 10);
  rt::DrawLine(X_A(6), Y_A(6) + 20, X_A(8), Y_A(8), 0);
  DrawCircleHalves(3, 4, 20, 1, 1, 5);
  DrawCircleHalves(1, 2, 20, 1, 5, 5);
  DrawSegment(3, 1, 5);
  DrawSegment(4, 2, 5);
  Pause();
  WriteAt(XI1, 550, 7, "教科書P202 問5をやろう。");
}

void ShowFigureThatWasTurnedStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "教科書P202 問5解答");

  // Left: two cones joined base to base.
  SetUpFigureFrame(200, YI1 + 100, 8, 9, 50);
  SetCell(21, 1, 4);
  SetCell(22, 7, 4);
  const float leftAxis = (X_A(21) + X_A(22)) / 2;
  SetCell(23, leftAxis, 7);
  SetCell(25, leftAxis, 1);
  SetCell(26, leftAxis, 8);
  SetCell(27, leftAxis, 0);
  ConvertPoints({21, 22, 23, 25, 26, 27});
  DrawSegment(26, 23, 0);
  DrawHiddenEdge(X_A(23), Y_A(23), X_A(25), Y_A(25), 10);
  DrawSegment(25, 27, 0);
  LabelAxis(26);
  DrawOutline({21, 25, 22, 23, 21}, 0);
  DrawCircleHalves(21, 22, 20, 1, 3, 0);

  // Right: a cylinder with a cylindrical hole sunk from its top face.
  SetUpFigureFrame(GX2 + SIZE, GY1, 9, 10, 40);
  SetCell(1, 1, 1);
  SetCell(2, 8, 1);
  SetCell(3, 1, 7);
  SetCell(4, 8, 7);
  SetCell(5, 3, 7);
  SetCell(6, 6, 7);
  SetCell(7, 3, 4);
  SetCell(8, 6, 4);
  const float rightAxis = (X_A(1) + X_A(2)) / 2;
  SetCell(9, rightAxis, 7);
  SetCell(10, rightAxis, 4);
  SetCell(11, rightAxis, 1);
  SetCell(12, rightAxis, 9);
  SetCell(13, rightAxis, 0);
  ConvertPoints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  DrawSegment(12, 9, 0);
  DrawHiddenEdge(X_A(9), Y_A(9) + 16, X_A(11), Y_A(11), 10);
  rt::DrawLine(X_A(11), Y_A(11) + 20, X_A(13), Y_A(13), 0);
  LabelAxis(12);
  DrawDottedChord(5, 6, -15, 1, 3, 0);  // the hole's rim
  DrawDottedChord(5, 6, -10, -1, 3, 0);
  DrawCircleHalves(3, 4, 25, 1, 1, 0);  // the top face
  DrawDottedChord(7, 8, -15, 1, 7, 0);  // the hole's floor
  DrawDottedChord(7, 8, -10, -1, 7, 0);
  DrawHiddenEdge(X_A(5), Y_A(5), X_A(7), Y_A(7), 7);  // the hole's walls
  DrawHiddenEdge(X_A(6), Y_A(6), X_A(8), Y_A(8), 7);
  DrawCircleHalves(1, 2, 25, 1, 3, 0);  // the bottom
  DrawSegment(3, 1, 0);
  DrawSegment(4, 2, 0);
  Pause();

  WriteOn(7, " ①回転の軸をふくむ平面で切る。");
  FillFace({21, 25, 22, 23}, 0, 13);
  DrawSegment(26, 27, 0);
  Pause();
  WriteLine(7, " ②lについて線対称な図形だから");
  DrawOutline({21, 25, 23, 21}, 5);
  Pause();
  EraseFigureArea();
  FillFace({3, 1, 2, 4, 6, 8, 7, 5}, 0, 13);
  DrawSegment(12, 13, 0);
  LabelAxis(12);
  Pause();
  DrawOutline({3, 1, 11, 10, 7, 5, 3}, 5);
}

}  // namespace emvar
