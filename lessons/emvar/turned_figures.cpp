// turned_figures.cpp - topic 1 step ④ P201Q: a rectangle and a right
// triangle turned about their lines l, key by key. Nothing is erased between
// frames, so the turned sides leave the cylinder and the cone as a trail.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "platform/platform.h"

namespace emvar {

namespace {

// Turned A and B of the rectangle on their circles (chords 3-4 and 1-2).
void TurnRectangle() {
  TurnPoint(1, 1, 2, 20);
  TurnPoint(3, 3, 4, 20);
}

// Turned B of the triangle (chord 11-12); A and C stay on l.
void TurnTriangle() { TurnPoint(1, 11, 12, 20); }

// The part of l inside the solid turns to the surface colour once the
// turned side has come round to the front of l, and stays so.
int InnerAxisColour() {
  if (KAKUDO > 180 && KAKUDO <= 270) KAKU = 0;
  return KAKU == 3 ? 0 : 3;
}

void DrawRectangleFrame() {
  DrawTurnedSegment(1, 6, 3);
  DrawTurnedSegment(1, 3, 3);
  DrawTurnedSegment(3, 5, 3);
  DrawDot(U_A(3), V_A(3), 1, 0);
  DrawDot(U_A(1), V_A(1), 1, 0);
  DrawSegment(7, 5, 0);
  rt::DrawLine(X_A(6), Y_A(6) + 16, X_A(8), Y_A(8), 0);
  const int inner = InnerAxisColour();
  rt::DrawLine(X_A(5), Y_A(5) + 16, X_A(6), Y_A(6), inner);
}

void DrawTriangleFrame() {
  DrawTurnedSegment(1, 3, 3);
  DrawTurnedSegment(1, 4, 3);
  DrawDot(U_A(1), V_A(1), 1, 0);
  DrawSegment(15, 13, 0);
  rt::DrawLine(X_A(14), Y_A(14) + 16, X_A(16), Y_A(16), 0);
  const int inner = InnerAxisColour();
  rt::DrawLine(X_A(13), Y_A(13) + 16, X_A(14), Y_A(14), inner);
}

// The turning of one figure: its points copied to U()/V(), KAKUDO from 180
// down by 5 a key. The turned points are placed after every key, the "1"
// that ends the turning too.
void TurnFigure(int offset, void (*drawFrame)(), void (*turn)()) {
  CopyPointsToUV(1, 10, offset);
  KAKUDO = 180;
  KAKU = 3;
  RunStepPromptLoop(drawFrame, [turn] {
    StepTurnAngle(5);
    turn();
  });
  turn();
}

void MarkRectangleRightAngles() {
  MarkRightAngle(5, 3, 6);
  MarkRightAngle(6, 1, 5);
}

}  // namespace

void ShowTurnedRectangleTriangleStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "「教科書P201Q 直線lの周りの回転」");
  WriteOn(0, "①長方形の通ったあとは？");
  WriteLine(0, "②直角三角形の通ったあとは？　③辺ABの通ったあとは？");

  SetUpFigureFrame(440, YI1 + 80, 15, 10, 40);
  SetCell(1, 1, 1);
  SetCell(2, 6, 1);
  SetCell(3, 1, 7);
  SetCell(4, 6, 7);
  const float rectangleAxis = (X_A(1) + X_A(2)) / 2;
  SetCell(5, rectangleAxis, 7);
  SetCell(6, rectangleAxis, 1);
  SetCell(7, rectangleAxis, 9);
  SetCell(8, rectangleAxis, 0);
  SetCell(11, 9, 1);
  SetCell(12, 14, 1);
  const float triangleAxis = (X_A(11) + X_A(12)) / 2;
  SetCell(13, triangleAxis, 7);
  SetCell(14, triangleAxis, 1);
  SetCell(15, triangleAxis, 9);
  SetCell(16, triangleAxis, 0);
  SetCell(21, -1, 5);
  SetCell(22, 8, 5);
  ConvertPoints({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 21, 22});

  DrawSegment(7, 8, 0);
  LabelAxis(7);
  DrawOutline({3, 1, 6, 5, 3}, 0);
  MarkRectangleRightAngles();
  WriteLabel(X_A(3) - 40, Y_A(3) - 25, "A");
  WriteLabel(X_A(1) - 40, Y_A(1) - 25, "B");
  WriteLabel(X_A(6) + 8, Y_A(6) + 20, "C");
  WriteLabel(X_A(5) + 8, Y_A(5) - 65, "D");
  DrawSegment(15, 16, 0);
  LabelAxis(15);
  DrawOutline({13, 11, 14, 13}, 0);
  MarkRightAngle(14, 13, 11);
  WriteLabel(X_A(13) - 40, Y_A(13) - 25, "A");
  WriteLabel(X_A(11) - 40, Y_A(11) - 25, "B");
  WriteLabel(X_A(14) + 8, Y_A(14) + 20, "C");
  Pause();

  TurnFigure(0, DrawRectangleFrame, TurnRectangle);
  Pause();
  WriteLine(0, "① ");
  WriteOn(5, "円柱", 20);
  Pause();
  DrawOutline({3, 1, 6, 5, 3}, 5);
  MarkRectangleRightAngles();
  Pause();
  WriteOn(0, "③", 20);
  WriteOn(5, "側面");
  Pause();

  TurnFigure(10, DrawTriangleFrame, TurnTriangle);
  Pause();
  WriteLine(0, "② ");
  WriteOn(5, "円錐", 20);
  Pause();
  DrawOutline({13, 11, 14, 13}, 5);
  MarkRightAngle(14, 13, 11);
  Pause();
  WriteOn(0, "③", 20);
  WriteOn(5, "側面");
  Pause();
  WriteLine(5, "母線", 100);
  WriteOn(0, "…辺AB");
  WriteAtNoStore(X_A(21), Y_A(21), 5, "母線");
  WriteAtNoStore(X_A(22), Y_A(22), 5, "母線");
  Pause();
  WriteLine(7, "教科書P201 ", 100);
  WriteLine(7, "問2をやろう。");
}

}  // namespace emvar
