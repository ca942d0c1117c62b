// chapter_b_string_around_cone.cpp - topic 5 item ①: the shortest string
// wound once round a cone (generatrix 12 cm, radius 2 cm) from A back to A,
// on the cone and as the chord of its 60-degree sector.
#include <cmath>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// The string meets the slant edge 4-2 at the point dividing it 5 : 1 from
// the apex.
constexpr float kStringC1 = 5, kStringC2 = 1;

void DrawConeWithString() {
  SetUpFigureFrame(600, 100, 4, 13, 30);
  SetUprightConeCells(4, 1, std::sqrt(140.0f));
  M = 5;
  A = 4;
  B = 2;
  X_A(5) = (kStringC2 * X_A(4) + kStringC1 * X_A(2)) / (kStringC1 + kStringC2);
  Y_A(5) = (kStringC2 * Y_A(4) + kStringC1 * Y_A(2)) / (kStringC1 + kStringC2);
  // Negative bulges: taken by their size in pixels, not in units of 16.
  DrawUprightConeView(13, -1.0f / 5, 10, -1.0f / 3, 0);
  DrawDimensionArc(1, 4, "12cm", -20, -1, 4);
  DrawDimensionArc(3, 2, "2cm", 0, 1, 5, 0, 20);
  DrawVertexLetter(1, "A", -40, -25, 0);
  DrawDottedHalf(1, 5, -15, -1, 10, 5);
  DrawDottedHalf(1, 5, -15, 1, 5, 5);
}

// The net without markers or dimensions: the base circle and the sector of
// the generatrix from 1/6 to 1/3 of a turn, straight below its centre.
void DrawStringConeNet() {
  SetUpFigureFrame(GX2 + 40, 100, 13, 16, 30);
  SetCellPoint(0, 7, 2);
  ConvertPointToPixels(0);
  SetCellPoint(10, 7, 16);
  ConvertPointToPixels(10);
  R1 = 2 * SIZE;
  R2 = 12 * SIZE;
  H1 = 0.1666667f;
  H2 = 0.3333333f;
  PlacePointAlong(11, 10, R2, 240 * PI / 180);
  PlacePointAlong(12, 10, R2, 300 * PI / 180);
  rt::FillEllipse(X_A(0), Y_A(0), R1, 0, 11, 1);
  rt::FillEllipse(X_A(10), Y_A(10), R2, 0, 13, 1, H1, H2);
  DrawVertexLetter(11, "A", -40, -25, 0);
}

}  // namespace

void ShowShortestString() {
  OpenExerciseItem(kChapterProblemsBTitle, "1", 40 + 36);
  DrawConeWithString();
  DrawStringConeNet();
  Pause();
  DrawSegment(11, 12, 5);

  Pause();
  WriteAtXI0(3, "おうぎ形の中心角は、", 60);
  WriteLine(7, "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ", 70);
  WriteOn(0, " だから");
  WriteLine(0, "中心角を", 60);
  WriteOn(3, "x");
  WriteOn(0, "とすると");
  WriteLine(0, "ﾀx/360°ﾀ=ﾀ2/12ﾀ", 80);
  Pause();
  WriteOn(0, "=ﾀ1/6ﾀ");
  Pause();
  WriteLine(5, "x=", 80);
  WriteOn(0, "ﾀ1/6ﾀ*360°=");
  Pause();
  WriteOn(3, "60°");
  Pause();
  WriteAtXI0(0, "したがって、", 60);
  WriteAtXI0(3, "おうぎ形にできた三角形は正三角形", 60);
  Pause();
  WriteAtXI0(0, "となり、", 60);
  WriteOn(5, "ひもの長さは12cm");
}

}  // namespace aldova
