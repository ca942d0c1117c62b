// pencil_set_squares.cpp - topic 3 step ② 三角定規: a pencil stood on the
// desk against turning set squares. One set square lets the pencil lean;
// two, turned until both stand upright, hold it perpendicular to the desk.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

namespace {
// The animation angles, kept apart from KAKUDO, which the arc routines use
// as their own parameter: the first animation turns set square 1 alone; in
// the second, set square 1 turns up from 180 and set square 2 down from 360,
// by slightly different steps.
float KAKUDO0;
float KAKUDO1;
float KAKUDO2;
float R3;  // legs of the 45-degree set square
float R4;  // length of the pencil

constexpr int kO = 31;

// q = O + length towards point k (`away`: in the opposite direction).
void SetPointFromO(int q, float length, int k, bool away) {
  ZX0 = X_A(kO);
  ZY0 = Y_A(kO);
  ZX1 = X_A(k);
  ZY1 = Y_A(k);
  ComputeDirectionAngle();
  PlacePointAlong(q, kO, length, away ? HHP + PI : HHP);
}

void SetDeskPoints() {
  // A visible grid, wiped by the first frame's erase before anything waits.
  GGX = 500;
  GGY = 150;
  YOKO = 22;
  TATE = 13;
  SIZE = 35;
  CCC2 = 3;
  DrawGridFrame();
  XYs.Cell(1, 1, 2);
  XYs.Cell(2, 14, 2);
  XYs.Along(3, 2, 9 * SIZE, 35);
  XYs.Along(4, 1, 9 * SIZE, 35);
  XYs.Mid(kO, 1, 3);
  X_A(32) = X_A(kO);
  Y_A(32) = GY0 - SIZE * 12;
  XYs.Divide(5, 1, 3, 2, 1);
  XYs.Divide(6, 4, 1, 3, 3);
  XYs.Divide(7, 1, 1, 4, 3);
  XYs.Divide(8, 2, 3, 3, 1);

  R1 = 6 * SIZE;
  R2 = R1 / std::sqrt(3.0f);
  R3 = R1 / std::sqrt(2.0f);
  R4 = PointDistance(kO, 32);

  SetPointFromO(9, R2, 8, false);
  X_A(10) = X_A(kO);
  Y_A(10) = Y_A(kO) - R1;
  SetPointFromO(11, R1, 6, false);
  SetPointFromO(12, R1, 6, true);
  SetPointFromO(33, R4, 6, false);
  SetPointFromO(34, R4, 6, true);
  SetPointFromO(21, R3, 5, false);
  X_A(22) = X_A(kO);
  Y_A(22) = Y_A(kO) - R3;
  SetPointFromO(23, R3, 7, false);
  SetPointFromO(24, R3, 7, true);
  SetPointFromO(35, R4, 7, false);
  SetPointFromO(36, R4, 7, true);
}

// U(slot) = the point at `angle` on the circle over the chord a-b.
void SetTurningPoint(int slot, int a, int b, float takasa, float angle) {
  ZX0 = X_A(a);
  ZY0 = Y_A(a);
  ZX1 = X_A(b);
  ZY1 = Y_A(b);
  TAKASA = takasa;
  KAKUDO = angle;
  ComputeArcPoint();
  U_A(slot) = ZX;
  V_A(slot) = ZY;
}

// Set square 1 and pencil 1 turn on the chords 11-12 and 33-34.
void TurnFirstSetSquare(float angle) {
  SetTurningPoint(1, 11, 12, R1, angle);
  SetTurningPoint(6, 33, 34, R4, angle);
}

// Set square 2 and pencil 2 turn on the chords 24-23 and 36-35.
void TurnSecondSetSquare(float angle) {
  SetTurningPoint(11, 24, 23, R3, angle);
  SetTurningPoint(16, 36, 35, R4, angle);
}

void DrawDesk(int fill) {
  XYs.Plane({1, 2, 3, 4, 1}, 0, fill);
  WriteAtNoStore(X_A(1), Y_A(1) - 50, 3, "P");
}

// Every frame starts with the desk and the pencil's letter at its top.
void DrawFrameBackground() {
  DrawDesk(11);
  WriteAtNoStore(U_A(6) + 10, V_A(6) - 20, 3, "l");
}

// The set square O, Q, R with its hole, its right angle at O and its
// outline; the pencil along the turning leg unless upright.
void DrawSetSquare(int deskCorner, int turningSlot, int holeSlot, int fill, int pencilSlot, bool withPencil) {
  rt::Point o = XY(kO);
  rt::Point q = XY(deskCorner);
  rt::Point r = UV(turningSlot);
  FillPoints({o, q, r, o}, 0, fill);
  FillPoints({UV(holeSlot), UV(holeSlot + 1), UV(holeSlot + 2), UV(holeSlot)}, 0, 11);
  MarkRightAngle(o, q, r, 5, 23);
  DrawPoints({o, q, r, o}, 0);
  if (withPencil) rt::DrawLine(r.x, r.y, U_A(pencilSlot), V_A(pencilSlot), 7);
}

void DrawFirstSetSquare(bool withPencil) { DrawSetSquare(9, 1, 2, 9, 6, withPencil); }
void DrawSecondSetSquare(bool withPencil) { DrawSetSquare(21, 11, 12, 13, 16, withPencil); }

// The dots of the path that the turning corner of set square 1 has swept
// from 180 degrees to `angle`.
void DrawSweptPath(float angle) {
  if (angle == 180) return;
  ZX0 = X_A(11);
  ZY0 = Y_A(11);
  ZX1 = X_A(12);
  ZY1 = Y_A(12);
  HOUKOU = 1;
  TAKASA = R1;
  HABA = 3;
  NAKA = angle - 180;
  CCC2 = 7;
  AAA_S = "";
  DrawDottedArc();
}

// Line l upright at O with the marker, and the lines m, n of the desk.
void DrawUprightPencilAndLines() {
  XYs.Segment(32, kO, 7);
  WriteAtNoStore(X_A(32) + 10, Y_A(32) - 20, 3, "l");
  DrawDot(kO, 7);
  WriteAtNoStore(X_A(kO) + 6, Y_A(kO) + 6, 3, "O");
  XYs.Segment(5, 6, 7);
  XYs.Segment(7, 8, 7);
}

void RunOneSetSquareAnimation() {
  KAKUDO0 = 180;
  U_A(1) = X_A(11);
  V_A(1) = Y_A(11);
  U_A(6) = X_A(33);
  V_A(6) = Y_A(33);
  ComputeSetSquareCutOut();
  EraseFigureArea();
  RunStepPromptLoop(
      [] {
        DrawFrameBackground();
        DrawFirstSetSquare(true);
        DrawSweptPath(KAKUDO0);
      },
      [] {
        EraseFigureArea();
        KAKUDO0 = KAKUDO0 + 10;
        if (KAKUDO0 > 360) KAKUDO0 = 180;
        TurnFirstSetSquare(KAKUDO0);
        ComputeSetSquareCutOut();
      });
}

void RunTwoSetSquaresAnimation() {
  KAKUDO1 = 180;
  KAKUDO2 = 360;
  U_A(1) = X_A(11);
  V_A(1) = Y_A(11);
  U_A(6) = X_A(33);
  V_A(6) = Y_A(33);
  U_A(11) = X_A(23);
  V_A(11) = Y_A(23);
  U_A(16) = X_A(35);
  V_A(16) = Y_A(35);
  EraseFigureArea();
  RunStepPromptLoop(
      [] {
        ComputeSetSquareCutOut();
        DrawFrameBackground();
        DrawFirstSetSquare(true);
        DrawSweptPath(KAKUDO1);
        ComputeSecondSetSquareCutOut();
        DrawSecondSetSquare(true);
      },
      [] {
        EraseFigureArea();
        KAKUDO1 = KAKUDO1 + 10;
        KAKUDO2 = KAKUDO2 - 10.6f;
        if (KAKUDO1 > 350) KAKUDO1 = 180;
        if (KAKUDO2 < 170) KAKUDO2 = 360;
        TurnFirstSetSquare(KAKUDO1);
        TurnSecondSetSquare(KAKUDO2);
      });
}
}  // namespace

void StandPencilWithSetSquares() {
  OpenStep(30, 57, 20);
  WriteAt(XI0, YI1, 3, "Q ");
  WriteOn(0, "三角定規を使って、鉛筆を机の面に垂直に立てるには、");
  WriteLine(0, "三角定規は何枚必要? 定規の使い方は?");
  SetDeskPoints();

  RunOneSetSquareAnimation();
  RunTwoSetSquaresAnimation();

  Pause();
  WriteLine(5, "三角定規は少なくとも", 70);
  WriteLine(5, "2枚必要である。");

  Pause();
  EraseFigureArea();
  DrawDesk(11);
  DrawUprightPencilAndLines();
  U_A(1) = X_A(10);
  V_A(1) = Y_A(10);
  ComputeSetSquareCutOut();
  DrawFirstSetSquare(false);
  U_A(11) = X_A(22);
  V_A(11) = Y_A(22);
  ComputeSecondSetSquareCutOut();
  DrawSecondSetSquare(false);

  Pause();
  WriteLine(0, "平面P上にある2つの三角定規の辺が");
  WriteLine(0, "1つの直線上にないようにして、");
  WriteLine(0, "直角のところを点Oに合わせる。");

  Pause();
  OpenStep(XI0, 40, 30);
  WriteAt(40, 100, 5, "<直線lが平面Pに垂直>");
  DrawDesk(13);
  DrawUprightPencilAndLines();
  MarkRightAngle(kO, 9, 10, 5, 30);
  MarkRightAngle(kO, 21, 22, 5, 30);
  WriteAtNoStore(X_A(5) + 10, Y_A(5), 3, "m");
  WriteAtNoStore(X_A(8) + 10, Y_A(8) - 20, 3, "n");

  Pause();
  WriteLine(3, "交点Oを通る平面P上の2つの直線m,nと");
  WriteLine(5, "l⊥m,l⊥n");
  WriteLine(0, "であればよい。");

  Pause();
  WriteAt(XI1, 600, 0, "教科書P197 問4 をやろう。");
}

}  // namespace corvel
