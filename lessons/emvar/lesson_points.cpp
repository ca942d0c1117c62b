// lesson_points.cpp - the point and drawing helpers of the Emvar steps.
#include <vector>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "platform/platform.h"

namespace emvar {

float R3;


// Stores raw cell coordinates only; the point stays in cells until ConvertPoints turns it into
// pixels, so every SetCell point must be listed there before it is drawn.
void SetCell(int i, float cx, float cy) {
  X_A(i) = cx;
  Y_A(i) = cy;
}

void ConvertPoints(std::initializer_list<int> points) {
  for (int i : points) ConvertPointToPixels(i);
}

// Copies X/Y into U/V shifted by `offset`, e.g. offset 20 makes U(1..6) equal X(21..26); with
// offset 0 the turning copy starts from the same points.
void CopyPointsToUV(int first, int last, int offset) {
  for (int i = first; i <= last; ++i) {
    U_A(i) = X_A(i + offset);
    V_A(i) = Y_A(i + offset);
  }
}

void DrawTurnedSegment(int a, int b, int colour) { rt::DrawLine(U_A(a), V_A(a), U_A(b), V_A(b), colour); }

void DrawDot(float x, float y, float radius, int colour) { rt::FillEllipse(x, y, radius, colour, colour); }

void DrawArrowBetween(int tail, int head) {
  ZX0 = X_A(tail);
  ZY0 = Y_A(tail);
  ZX = X_A(head);
  ZY = Y_A(head);
  MUKI = 1;
  YA = 1;
  NAGASA = 16;
  CCC2 = 0;
  DrawArrow();
}

// AAA_S is cleared so that a label left by an earlier dimension arc is not drawn with these dots.
void DrawDottedChord(int a, int b, float takasa, float houkou, float haba, int colour) {
  ZX0 = X_A(a);
  ZY0 = Y_A(a);
  ZX1 = X_A(b);
  ZY1 = Y_A(b);
  TAKASA = takasa;
  HOUKOU = houkou;
  HABA = haba;
  CCC2 = static_cast<float>(colour);
  AAA_S.clear();
  DrawDottedArc();
}

void MarkRightAngle(int v, int a, int b) {
  ZX0 = X_A(v);
  ZY0 = Y_A(v);
  ZX1 = X_A(a);
  ZY1 = Y_A(a);
  ZX2 = X_A(b);
  ZY2 = Y_A(b);
  NAGASA = 20;
  CCC2 = 5;
  DrawRightAngleMark();
}

void LabelAxis(int top) { WriteAtNoStore(X_A(top) + 8, Y_A(top) - 25, 0, "l"); }

void WriteLabel(float x, float y, const char* letter) { WriteAtNoStore(x, y, 0, letter); }

// The arc point goes into U/V only, so X/Y keep the fixed chord that the next frame turns from
// again.
void TurnPoint(int slot, int p, int q, float takasa) {
  ZX0 = X_A(p);
  ZY0 = Y_A(p);
  ZX1 = X_A(q);
  ZY1 = Y_A(q);
  TAKASA = takasa;
  ComputeArcPoint();
  U_A(slot) = ZX;
  V_A(slot) = ZY;
}

void StepTurnAngle(float step) {
  // A single wrap keeps KAKUDO in 0..360 for any step under 360: 1 stepped by 3 gives -2, then
  // 358.
  KAKUDO = KAKUDO - step;
  if (KAKUDO < 0) KAKUDO = KAKUDO + 360;
}

}  // namespace emvar
