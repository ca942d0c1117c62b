// translated_figures.cpp - topic 1 steps ① to ③: a point, a segment, a face,
// a triangle, a circle and a zigzag face moved straight up along an arrow.
// Each motion is a sweep: the shape at its start, then drawn again at every
// second or third position of its path, then at every position; nothing is
// erased, so the copies pile up into the figure they trace.
#include <cmath>
#include <functional>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "platform/platform.h"

namespace emvar {

namespace {

// The coarse pass at positions every, 2 every, ... up to n, then the fine
// pass at each position from `fineFrom` to n (with `fine`, if given), with a
// pause after each.
void SweepPasses(int n, int every, int fineFrom, const std::function<void(int)>& drawAt,
                 const std::function<void(int)>& fine = nullptr) {
  for (int k = every; k <= n; k += every) drawAt(k);
  Pause();
  for (int k = fineFrom; k <= n; ++k) (fine ? fine : drawAt)(k);
  Pause();
}

// Step ①: the point's dot (21), the segment (22-23) and the face (24-27),
// each at position k of its path.
void DrawMovedPoint(int k) {
  Y_A(21) = Y_A(1) + k * DY;
  DrawDot(X_A(21), Y_A(21), 6, 0);
}

void DrawMovedSegment(int k) {
  Y_A(22) = Y_A(3) + k * DY;
  Y_A(23) = Y_A(4) + k * DY;
  DrawSegment(22, 23, 7);
  DrawDot(X_A(22), Y_A(22), 2, 7);
  DrawDot(X_A(23), Y_A(23), 2, 7);
}

void DrawMovedFace(int k) {
  for (int j = 1; j <= 4; ++j) Y_A(23 + j) = Y_A(6 + j) + k * DY;
  FillFace({24, 25, 26, 27}, 0, 13);
}

// Step ②: the triangle (22-24) and the circle's centre (21).
void DrawMovedTriangle(int k) {
  for (int j = 1; j <= 3; ++j) Y_A(21 + j) = Y_A(6 + j) + k * DY;
  FillFace({22, 23, 24}, 0, 13);
}

void DrawMovedCircle(int k) {
  Y_A(21) = Y_A(2) + k * DY;
  rt::FillEllipse(X_A(21), Y_A(21), R1, 0, 13, 1.0f / 3);
}

// Step ③: the zigzag face as copies 21-28 of its points 1-8.
void DrawZigzagFaceAt(int k) {
  for (int j = 1; j <= 8; ++j) {
    Y_A(20 + j) = Y_A(j) + k * DY;
    X_A(20 + j) = X_A(j);
  }
  FillFace({21, 24, 25, 26, 27, 28, 22, 23}, 11, 13);
  DrawSegment(23, 21, 0);
  DrawSegment(23, 22, 0);
  // A one-pixel segment at each inner corner: a dot at the draw width 5.
  for (int j = 24; j <= 28; ++j) rt::DrawLine(X_A(j), Y_A(j), X_A(j), Y_A(j) + 1, 0);
}

}  // namespace

void ShowPointLineFaceStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "Q ");
  WriteOn(0, "点、線､面を矢印の向きに、");
  WriteLine(0, "矢印の長さだけ平行移動するとき、");
  WriteLine(0, "動いたあとはどんな図形？");
  WriteLine(0, "① ");
  WriteOn(3, "点が動いたあとは？");

  SetUpFigureFrame(600, 200, 15, 9, 40);
  SetCell(31, 0, 1);
  SetCell(32, 0, 8);
  SetCell(1, 1, 1);
  SetCell(2, 1, 8);
  SetCell(3, 2, 1);
  SetCell(4, 6, 1);
  SetCell(5, 2, 8);
  SetCell(7, 7, 1);
  SetCell(8, 10, 0);
  SetCell(9, 14, 1);
  SetCell(10, 11, 2);
  SetCell(11, 7, 8);
  ConvertPoints({31, 32, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11});
  DrawArrowBetween(31, 32);

  X_A(21) = X_A(1);
  DY = (Y_A(2) - Y_A(1)) / 20;
  DrawMovedPoint(0);
  Pause();
  SweepPasses(20, 2, 1, DrawMovedPoint);
  WriteOn(5, "線", 50);
  Pause();

  rt::SetDrawWidth(6);
  WriteLine(0, "② ");
  WriteOn(3, "線が動いたあとは？");
  X_A(22) = X_A(3);
  X_A(23) = X_A(4);
  DY = (Y_A(5) - Y_A(3)) / 39;
  DrawMovedSegment(0);
  Pause();
  SweepPasses(39, 3, 1, DrawMovedSegment);
  WriteOn(5, "面", 50);
  Pause();

  WriteLine(0, "③ ");
  WriteOn(3, "面が動いたあとは？");
  rt::SetDrawWidth(5);
  for (int j = 1; j <= 4; ++j) X_A(23 + j) = X_A(6 + j);
  DY = (Y_A(11) - Y_A(7)) / 30;
  DrawMovedFace(0);
  Pause();
  SweepPasses(30, 3, 0, DrawMovedFace, [](int k) {
    DrawMovedFace(k);
    DrawDot(X_A(25), Y_A(25), 4, 0);
  });
  WriteOn(5, "立体", 50);
}

void ShowPrismCylinderStep() {
  OpenStep(30, 30 + 36, 20);
  WriteAt(XI0, YI1, 3, "P200Q ");
  WriteOn(0, "正三角形を矢印の向きに、矢印の長さだけ平行移動するとき、");
  WriteLine(0, "動いたあとはどんな立体？");

  SetUpFigureFrame(600, 150, 15, 9, 40);
  SetCell(31, 0, 1);
  SetCell(32, 0, 8);
  SetCell(7, 1, 1);
  SetCell(10, 1, 8);
  SetCell(2, 12, 1);
  SetCell(5, 12, 8);
  ConvertPoints({31, 32, 7, 10, 2, 5});
  // The equilateral triangle lying flat: corner 9 rises 5 degrees to the
  // right of corner 7, corner 8 falls 30 degrees, a little shorter.
  R1 = 7 * SIZE;
  R_A(1) = 5 * PI / 180;
  X_A(9) = X_A(7) + R1 * std::cos(R_A(1));
  Y_A(9) = Y_A(7) - R1 * std::sin(R_A(1));
  R2 = R1 * 8 / 10;
  R_A(2) = -30 * PI / 180;
  X_A(8) = X_A(7) + R2 * std::cos(R_A(2));
  Y_A(8) = Y_A(7) - R2 * std::sin(R_A(2));
  DrawArrowBetween(31, 32);

  for (int j = 1; j <= 3; ++j) X_A(21 + j) = X_A(6 + j);
  DY = (Y_A(10) - Y_A(7)) / 30;
  DrawMovedTriangle(0);
  Pause();
  SweepPasses(30, 3, 1, DrawMovedTriangle);
  WriteOn(5, "正三角柱");
  Pause();

  WriteAtXI0(3, "Q ", 60);
  WriteOn(0, "円が動いたあとは？");
  R1 = 3 * SIZE;
  X_A(21) = X_A(2);
  DY = (Y_A(5) - Y_A(2)) / 30;
  DrawMovedCircle(0);
  Pause();
  SweepPasses(30, 3, 1, DrawMovedCircle);
  WriteOn(5, "円柱", 50);
  Pause();

  WriteLine(5, "<角柱・円柱>", 100);
  WriteLine(3, "底面");
  WriteOn(0, "が垂直に動いてできた立体");
  Pause();
  WriteLine(3, "側面");
  WriteOn(0, "…底面の周が動いたあと");
  Pause();
  WriteLine(3, "高さ");
  WriteOn(0, "…動いた距離");
  Pause();
  WriteLine(7, "教科書200 問1 をやろう。", 100);
}

void DrawZigzagFace() {
  SetUpFigureFrame(490, 250, 14, 12, 30);
  // The teeth reach 2/3 of a cell in front of the face's front line.
  const float tooth = 0.6666667f;
  SetCell(1, 1, 0);
  SetCell(4, X_A(1) + 2, Y_A(1) - tooth);
  SetCell(5, X_A(4) + 2, Y_A(1));
  SetCell(6, X_A(5) + 2, Y_A(4));
  SetCell(7, X_A(6) + 2, Y_A(1));
  SetCell(8, X_A(7) + 2, Y_A(4));
  SetCell(2, X_A(1) + 12, Y_A(1));
  SetCell(3, X_A(1) + 6, Y_A(1) + 2);
  SetCell(31, 0, 0);
  SetCell(32, 0, 12);
  ConvertPoints({1, 2, 3, 4, 5, 6, 7, 8, 31, 32});
  FillFace({1, 4, 5, 6, 7, 8, 2, 3}, 11, 13);
  DrawSegment(3, 1, 0);
  DrawSegment(3, 2, 0);
}

void ShowZigzagPrismStep() {
  OpenStep(30, 30 + 36, 20);
  WriteAt(XI0, YI1, 7, "P200 問1解答");
  WriteLine(3, "右図を");
  DrawStaircasePrism();
  DrawZigzagFace();
  Pause();
  DrawArrowBetween(31, 32);
  Pause();
  DY = (Y_A(32) - Y_A(31)) / 60;
  for (int k = 3; k <= 60; k += 3) DrawZigzagFaceAt(k);
  Pause();
  for (int k = 1; k <= 60; ++k) DrawZigzagFaceAt(k);
  // The top and the bottom of the pleated prism.
  DrawOutline({21, 24, 25, 26, 27, 28, 22}, 0);
  DrawOutline({1, 4, 5, 6, 7, 8, 2}, 0);
  Pause();
  WriteOn(0, "底面として、その面と垂直な方向へ動かしてできた角柱");
}

}  // namespace emvar
