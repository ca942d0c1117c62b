// sphere_of_revolution.cpp - topic 1 step ⑥ 回転体: a half disc turned about
// its diameter, key by key, leaves its meridians as dotted half-ellipses
// that build up the sphere; then the sphere with three cross-sections.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "platform/platform.h"

namespace emvar {

namespace {

// Point 0 on the circle about O (point 3) at `degrees`.
void PlaceOnCircle(float degrees) {
  X_A(0) = X_A(3) + R1 * std::cos(degrees * PI / 180);
  Y_A(0) = Y_A(3) - R1 * std::sin(degrees * PI / 180);
}

// The meridian through the turned point: the half circle from pole 4 to
// pole 5, seen as a half-ellipse whose bulge is the turned point's distance
// from l, on its side of l. Only the front half of the turn draws. When the
// turned point passes the front of l, three flatter arcs close the gap on
// the side the previous frame left.
void DrawMeridianFrame() {
  if (KAKUDO >= 265 && KAKUDO <= 270) {
    DrawDottedChord(4, 5, -14, HOUKOU, 4, 3);
    DrawDottedChord(4, 5, -7, HOUKOU, 5, 3);
    DrawDottedChord(4, 5, 0, HOUKOU, 6, 3);
  }
  const float dx = U_A(1) - U_A(3);
  const float dy = V_A(1) - V_A(3);
  TAKASA = -std::sqrt(dx * dx + dy * dy);
  HOUKOU = U_A(1) <= X_A(3) ? 1 : -1;
  if (KAKUDO >= 180) DrawDottedChord(4, 5, TAKASA, HOUKOU, 3, 3);
}

// The turned point on the equator, the ellipse 20 px deep over the chord 1-2.
void TurnHalfDisc() { TurnPoint(1, 1, 2, 20); }

}  // namespace

void ShowSphereOfRevolutionStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 5, "<回転体>");
  WriteOn(0, "1つの直線を軸として平面図形を回転させてできる立体");
  WriteLine(3, "①半円をその直径を軸として回転させてできる回転体は？");

  SetUpFigureFrame(640, YI1 + 80, 10, 11, 40);
  SetCell(1, 1, 5);
  SetCell(2, 9, 5);
  const float axis = (X_A(1) + X_A(2)) / 2;
  SetCell(3, axis, 5);
  SetCell(4, axis, 9);
  SetCell(5, axis, 1);
  SetCell(6, axis, 10);
  SetCell(7, axis, 0);
  ConvertPoints({1, 2, 3, 4, 5, 6, 7});
  R1 = 4 * SIZE;
  // The centres and radii of the upper and lower cross-sections.
  PlaceOnCircle(110);
  X_A(8) = X_A(3);
  Y_A(8) = Y_A(0);
  R2 = X_A(8) - X_A(0);
  PlaceOnCircle(225);
  X_A(9) = X_A(3);
  Y_A(9) = Y_A(0);
  R3 = X_A(9) - X_A(0);

  DrawSegment(6, 7, 0);
  LabelAxis(6);
  rt::FillEllipse(X_A(3), Y_A(3), R1, 3, 11, 1, 0.75f, 0.25f);
  DrawSegment(4, 5, 0);
  Pause();

  CopyPointsToUV(1, 10);
  U_A(1) = X_A(2);
  KAKUDO = 360;
  RunStepPromptLoop(DrawMeridianFrame, [] {
    StepTurnAngle(5);
    TurnHalfDisc();
  });
  TurnHalfDisc();  // placed after the closing "1" as after any key
  Pause();
  WriteOn(5, "球", 20);
  Pause();
  WriteLine(7, "教科書P202 問3をやろう。", 100);
  Pause();

  EraseFigureArea();
  rt::FillEllipse(X_A(8), Y_A(8), R2, 3, 13, 0.25f);
  rt::FillEllipse(X_A(3), Y_A(3), R1, 3, 13, 0.25f);
  rt::FillEllipse(X_A(9), Y_A(9), R3, 3, 13, 0.25f);
  rt::DrawEllipse(X_A(3), Y_A(3), R1, 0);
  DrawDot(X_A(3), Y_A(3), 6, 0);
  Pause();
  WriteLine(5, "球の中心をふくむ平面で切るとき");
  Pause();
  WriteLine(7, "教科書P202 問4をやろう。", 100);
}

}  // namespace emvar
