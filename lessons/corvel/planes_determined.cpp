// planes_determined.cpp - topic 1 step ③: which conditions fix exactly one
// plane. Five cases on the figure of line l and its planes, each written in
// the text column at the left with its verdict; then the list of the four
// conditions and the tripod question of page 194.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {
namespace {

void WriteCase(const char* number, const char* condition) {
  WriteLine(3, number);
  WriteOn(0, condition, 20);
}

void WriteVerdict(const char* verdict) { WriteAt(XI1 + 60, YI1 + 50, 7, verdict); }

void MarkPoint(int i, const char* letter) { DrawPointMarker(X_A(i), Y_A(i), 3, letter); }

// Wipes the figure right of and below the frame's corner; the text column stays.
void EraseCaseFigure() { EraseFromFrameCorner(); }

void DrawCrossingLines() {
  XYs.Segment(31, 32, 0);
  XYs.Segment(2, 4, 0);
}

void MarkParallel(int from, int to, float a, float b) {
  AX = X_A(from);
  AY = Y_A(from);
  BX = X_A(to);
  BY = Y_A(to);
  A = a;
  B = b;
  CCC2 = 5;
  NAGASA = 16;
  HONSU = 1;
  DrawParallelMarks();
}

// Line 31-37 beside the diagonal 2-4, parallel to it, with their marks.
void DrawParallelLines() {
  XYs.Segment(31, 37, 0);
  XYs.Segment(2, 4, 0);
  MarkParallel(31, 37, 1, 1);
  MarkParallel(2, 4, 2, 1);
}

void WriteCondition(const char* number, const char* condition) {
  WriteLine(3, number);
  WriteOn(5, condition, 20);
}

}  // namespace

void ShowPlaneConditionsStep() {
  OpenStep(XI0, 40, 30);

  // ① a line alone
  WriteAt(40, 30, 3, "平面が1つに決まる場合を調べよう。");
  WriteCase("①", "直線lをふくむ平面");
  SetUpFigureFrame(680, 100, 19, 17, 30);
  BuildPlanesThroughLineScene();
  DrawLineLFigure();
  Pause();
  DrawVerticalPlaneFigure();
  Pause();
  DrawTwoPlanesFigure();
  Pause();
  WriteVerdict("いくつもあるからちがう");
  Pause();

  // ② a line and a point off it
  EraseCaseFigure();
  WriteCase("②", "直線lと点Cをふくむ平面");
  DrawLineLFigure();
  MarkPoint(35, "C");
  Pause();
  DrawVerticalPlaneFigure();
  MarkPoint(35, "C");
  Pause();
  DrawTwoPlanesFigure();
  MarkPoint(35, "C");
  Pause();
  DrawHorizontalPlaneFigure();
  DrawLineLFigure();
  MarkPoint(35, "C");
  Pause();
  WriteVerdict("1つに決まる");
  Pause();

  // ③ three points not on one line
  EraseCaseFigure();
  WriteCase("③", "1つの直線上にない3点をふくむ平面");
  MarkPoint(33, "A");
  MarkPoint(34, "B");
  MarkPoint(35, "C");
  Pause();
  DrawPlaneWithEdges();
  MarkPoint(33, "A");
  MarkPoint(34, "B");
  MarkPoint(35, "C");
  Pause();
  WriteVerdict("1つに決まる");
  WriteOn(0, "(問1)", 30);
  Pause();
  DrawLineLFigure();
  Pause();

  // ④ two crossing lines
  EraseCaseFigure();
  WriteCase("④", "交わる2直線をふくむ平面");
  DrawCrossingLines();
  Pause();
  DrawPlaneWithEdges();
  DrawCrossingLines();
  Pause();
  WriteVerdict("1つに決まる");
  Pause();
  MarkPoint(36, "A");
  MarkPoint(32, "B");
  MarkPoint(2, "C");
  Pause();

  // ⑤ two parallel lines
  EraseCaseFigure();
  WriteCase("⑤", "平行な2直線をふくむ平面");
  DrawParallelLines();
  Pause();
  DrawPlaneWithEdges();
  DrawParallelLines();
  Pause();
  WriteVerdict("1つに決まる");
  Pause();
  MarkPoint(36, "A");
  MarkPoint(37, "B");
  MarkPoint(31, "C");
  Pause();

  // The four conditions, over the figure's top, and the tripod question below it.
  XI1 = GX1;
  YI1 = 30;
  WriteAt(XI1, YI1, 3, "<平面が1つに決まる場合>");
  WriteCondition("1", "1つの直線上にない3点");
  WriteCondition("2", "1つの直線とその上にない点");
  WriteCondition("3", "交わる2直線");
  WriteCondition("4", "平行な2直線");
  XI0 = GX1 - 80;
  XI1 = XI0 + 36;
  YI1 = Y_A(31) + 20;
  WriteAt(XI0, YI1, 7, "P194Q");
  WriteOn(0, "三脚が平らでない地面に", 20);
  WriteLine(0, "立てても安定する理由は?");
  Pause();
  WriteLine(5, "三脚の先端の3つの点によって");
  WriteLine(5, "1つの平面が決まるから");
}

}  // namespace corvel
