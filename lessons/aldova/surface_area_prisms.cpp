// surface_area_prisms.cpp - topic 1 steps ① and ③: the staircase prism and
// the square prism, each worked out from its faces and its net.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "platform/platform.h"

namespace aldova {

// ① P209Q: the definitions beside the heading, then base, lateral faces and
// surface of the staircase prism.
void ShowStaircasePrismStep() {
  OpenStep(30, 30 + 36, 20);
  WriteAt(XI0, YI1, 7, "P209Q ");
  WriteOn(3, "階段の形の表面積を求めよう。");
  // The worked parts come back to the heading's line.
  U_A(1) = X;
  V_A(1) = Y;
  DrawStaircasePrism();
  LabelStaircasePrism();

  Pause();
  XI1 = 760;
  WriteAt(XI1, YI1, 5, "側面積");
  WriteOn(0, "…側面全体の面積");
  Pause();
  WriteLine(5, "底面積", 50);
  WriteOn(0, "…1つの底面の面積");
  Pause();
  WriteLine(5, "表面積", 50);
  WriteOn(0, "…すべての面の和");

  Pause();
  XI0 = 30;
  XI1 = XI0 + 36;
  YI1 = V_A(1);
  WriteAtXI0(7, "①", 50);
  WriteOn(0, "黄色の面を底面とすると、底面積は?");
  WriteLine(3, "底面積 ", 60);
  Pause();
  WriteOn(0, "2*2*6=");
  Pause();
  WriteOn(3, "24(cm^2)");
  Pause();
  WriteAtXI0(7, "②", 60);
  WriteOn(0, "どの面が側面になりますか?");
  Pause();
  WriteLine(3, "水色の面と長方形2つ", 50);
  Pause();
  WriteOn(0, "側面積は?", 30);
  WriteLine(7, "水色の面は、", 60);
  WriteOn(0, "縦3cm,横2cm*6 ");
  WriteLine(0, "の長方形だから、", 50);
  Pause();
  WriteOn(0, "3*12=");
  Pause();
  WriteOn(3, "36(cm^2)");
  WriteLine(7, "隠れた長方形は、", 60);
  WriteOn(0, "縦3cm,横2cm*3");
  Pause();
  WriteLine(0, "だから、3*6*2=", 50);
  Pause();
  WriteOn(3, "36(cm^2)");
  WriteLine(3, "側面積 ", 60);
  Pause();
  WriteOn(0, "36+36=");
  Pause();
  WriteOn(3, "72(cm^2)");
  Pause();
  WriteAtXI0(7, "③", 60);
  WriteOn(3, "表面積は?");
  Pause();
  WriteOn(0, "72+24*2=", 30);
  Pause();
  WriteOn(5, "120(cm^2)");
}

namespace {

// The square prism on its ellipse-placed base: 1-2-3-4 below, 5-8 above.
void DrawSquarePrism() {
  SetUpFigureFrame(640, 30, 9, 5, 30);
  SetCellPoint(1, 0, 1);
  SetCellPoint(0, 9, 1);
  ConvertPointToPixels(1);
  ConvertPointToPixels(0);
  PlaceOnBaseEllipse(3, 1, 0, 30, 0);
  PlaceOnBaseEllipse(2, 1, 0, 30, 270);
  PlaceOnBaseEllipse(4, 1, 0, 30, 90);
  for (int i = 1; i <= 4; ++i) {
    X_A(4 + i) = X_A(i);
    Y_A(4 + i) = Y_A(i) - 2.5f * SIZE;
  }

  FillFace({5, 1, 2, 6}, 0, 13);
  FillFace({6, 2, 3, 7}, 0, 13);
  FillFace({8, 5, 6, 7}, 0, 9);
  DrawHiddenEdgeBetween(1, 4, 8);
  DrawHiddenEdgeBetween(8, 4, 20);
  DrawHiddenEdgeBetween(3, 4, 5);
  DrawDimensionArc(1, 2, "10cm", 20, 1, 8);
  DrawDimensionArc(2, 3, "10cm", 20, 1, 10);
  DrawDimensionArc(3, 7, "5cm", -10, 1, 20);
  DrawSegment(6, 2, 0);
}

// Its net: four side faces in a strip 1-5 / 6-10, the top square 13-14 over
// face 8-9 and the bottom square 11-12 under face 3-4.
void DrawSquarePrismNet() {
  SetUpFigureFrame(GX1, GY2 + 60, 17, 11, 35);
  SetCellPoint(1, 0, 4);
  for (int i = 2; i <= 5; ++i) SetCellPoint(i, X_A(i - 1) + 4, Y_A(i - 1));
  for (int i = 1; i <= 5; ++i) SetCellPoint(5 + i, X_A(i), Y_A(i) + 2);
  SetCellPoint(11, X_A(3), Y_A(3) - 4);
  SetCellPoint(12, X_A(4), Y_A(11));
  SetCellPoint(13, X_A(3), Y_A(8) + 4);
  SetCellPoint(14, X_A(4), Y_A(13));
  ConvertPointsToPixels(1, 14);

  FillFace({1, 5, 10, 6}, 14, 13);
  FillFace({13, 8, 9, 14}, 14, 9);
  FillFace({3, 11, 12, 4}, 14, 9);
  DrawOutline({1, 3, 11, 12, 4, 5, 10}, 0);
  DrawOutline({1, 6, 8, 13, 14, 9, 10}, 0);
  for (int i = 2; i <= 4; ++i) DrawHiddenEdgeBetween(i, i + 5, 15);
  DrawHiddenEdgeBetween(8, 9, 10);
  DrawHiddenEdgeBetween(3, 4, 8);
  for (int i = 6; i <= 9; ++i) DrawDimensionArc(i, i + 1, "10cm", -10, 1, 10);
  DrawDimensionArc(6, 1, "5cm", -10, 1, 15);
}

}  // namespace

// ③ P213 問1: the square prism 10 x 10 x 5 and its net.
void ShowSquarePrismProblemStep() {
  OpenStandardStep();
  WriteTitle(3, "教科書P213 問1 解答");
  DrawSquarePrism();
  Pause();
  DrawSquarePrismNet();
  Pause();
  WriteLine(3, "側面積は", 60);
  Pause();
  WriteLine(0, " 5*(10+10+10+10)", 50);
  Pause();
  WriteLine(0, "=5*40=", 50);
  WriteOn(3, "200");
  Pause();
  WriteLine(3, "底面積は", 50);
  Pause();
  WriteLine(0, "10*10=", 50);
  WriteOn(3, "100");
  Pause();
  WriteLine(0, "したがって、", 50);
  WriteOn(3, "表面積は");
  Pause();
  WriteLine(0, " 200+100*2", 50);
  Pause();
  WriteLine(0, "=200+200=", 50);
  WriteOn(3, "400");
  WriteLine(5, "  答 400cm^2", 60);
  Pause();
  WriteLine(7, "教科書P213 問2をやろう。", 50);
}

}  // namespace aldova
