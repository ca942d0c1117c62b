// regular_polyhedra.cpp - topic 2, regular polyhedra: its bar, the five
// solids compared (①) and defined (②), and the triangular bipyramid of
// exercise 5, page 192 (③).
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/fendro/fendro.h"

namespace fendro {

// Each choice runs one step and then shows the bar again. A choice of 6, or any value other than 1
// to 5, leaves the topic.
void RunRegularPolyhedraTopic() {
  for (;;) {
    switch (AskSubMenuChoice(" ①P191Q　②正多面体　③問５　④問６　⑤問７　⑥終了", 6)) {
      case 1: CompareRegularPolyhedraStep(); break;
      case 2: DefineRegularPolyhedronStep(); break;
      case 3: BipyramidExerciseStep(); break;
      case 4: PolyhedraTableStep(); break;
      case 5: EulerCheckTableStep(); break;
      default: return;  // ⑥終了
    }
  }
}

namespace {

struct RowSolid {
  float ggx;  // < 0: 30 px right of the previous frame
  float ggy;
  // These pass straight to SetUpFigureFrame as its last three arguments.
  float yoko, tate, size;
  void (*figure)();
  const char* letter;
  float letterDy;  // the letter at (GX1 + letterDx, GY1 + letterDy)
  float letterDx;
  float anchorDy;  // the name's anchor at (GX1 + letterDx, GY1 + anchorDy)
};

// Solids ア and エ start at fixed corners. The others chain to the right, so the top row holds three
// solids and the bottom row holds two.
const RowSolid kRow[] = {
    {560, 90, 10, 12, 20, DrawRegularTetrahedronFigure, "ア", -20, 40, -30},
    {-1, 90, 10, 12, 20, DrawCubeFigure, "イ", -20, 0, -30},
    {-1, 80, 10, 12, 20, DrawRegularOctahedronFigure, "ウ", 0, 0, -40},
    {640, 350, 10, 11, 25, DrawRegularDodecahedronFigure, "エ", 0, 0, -30},
    {-1, 350, 10, 11, 25, DrawRegularIcosahedronFigure, "オ", -20, 0, -30},
};

// The five regular polyhedra, top row then bottom row: with their letters,
// or without them, keeping each solid's name anchor in U_A/V_A(k).
void DrawRegularPolyhedraRow(bool withLetters) {
  for (int k = 1; k <= 5; ++k) {
    const RowSolid& s = kRow[k - 1];
    // A chained frame reads GX2 from the frame drawn just before it, so the order of kRow matters.
    SetUpFigureFrame(s.ggx < 0 ? GX2 + 30 : s.ggx, s.ggy, s.yoko, s.tate, s.size);
    s.figure();
    if (withLetters) {
      WriteAtNoStore(GX1 + s.letterDx, GY1 + s.letterDy, 3, s.letter);
    } else {
      // These anchors are kept so that DefineRegularPolyhedronStep can write each name later.
      U_A(k) = GX1 + s.letterDx;
      V_A(k) = GY1 + s.anchorDy;
    }
  }
}

// Two triangular pyramids on the base 1-2-3, apexes 6 (A) above and 8 below.
void DrawTriangularBipyramid() {
  // Points 3 and 7 lie 10 cells along the same 3° direction from 1 and from 5, so 5-7 runs
  // parallel to the base edge 1-3.
  SetUpFigureFrame(680, 75, 10, 12, 40);
  PlaceTemplatePoint(1, 0, 6);
  PlaceTemplatePoint(5, 0, 11.5f);
  R1 = SIZE * 10;
  R_A(1) = 3 * PI / 180;
  PlacePointAlong(3, 1, R1, R_A(1));
  PlacePointAlong(7, 5, R1, R_A(1));
  R2 = R1 * 6.5f / 10;
  R_A(2) = -10 * PI / 180;
  PlacePointAlong(2, 1, R2, R_A(2));
  // Apex 6 is the midpoint of 5-7, and point 7 serves only to place it.
  X_A(6) = (X_A(5) + X_A(7)) / 2;
  Y_A(6) = (Y_A(5) + Y_A(7)) / 2;
  X_A(8) = X_A(6);
  // Mirrors apex 6. For example, Y_A(1) = 300, Y_A(3) = 290 and Y_A(6) = 100 give Y_A(8) = 490.
  Y_A(8) = Y_A(1) + Y_A(3) - Y_A(6);
  FillFace({1, 2, 6}, 0, 13);
  FillFace({2, 3, 6}, 0, 11);
  // The hidden base edge 1-3 goes between the upper and the lower pair of faces.
  DrawHiddenEdgeBetween(1, 3, 3);
  FillFace({1, 2, 8}, 0, 13);
  FillFace({2, 3, 8}, 0, 11);
}

}  // namespace

void CompareRegularPolyhedraStep() {
  OpenStep(XI0, 40, 30);
  DrawRegularPolyhedraRow(true);
  WriteAt(XI1, YI1 - 10, 7, "「教科書P191Q」共通点とちがいは？");
  Pause();
  WriteLine(3, "<共通点>");
  Pause();
  WriteLine(0, "①多面体である。");
  Pause();
  WriteLine(0, "②どの面もすべて合同。");
  Pause();
  WriteLine(0, "③頂点に集まる面の数が同じ。");
  Pause();
  WriteLine(0, "④頂点に集まる辺の数が同じ。");
  Pause();
  WriteLine(3, "<ちがい>");
  Pause();
  WriteLine(0, "①合同な面が正三角形(アウオ)");
  // Continues the item on a second line, indented 34 px and 50 px lower.
  WriteAt(XI1 + 34, YI1 + 50, 0, "正方形(イ)、正五角形(エ)。");
  Pause();
  WriteLine(0, "②アは平行な面がないが、");
  WriteAt(XI1 + 34, YI1 + 50, 0, "ほかはある。");
}

void DefineRegularPolyhedronStep() {
  OpenStep(XI0, 40, 30);
  // Drawn without letters, so the anchors are free to receive the names.
  DrawRegularPolyhedraRow(false);
  WriteAt(XI1, YI1, 5, "<正多面体>");
  Pause();
  WriteLine(0, "多面体で次の2つの性質をもち、");
  WriteLine(0, "へこみのないもの");
  WriteLine(0, "①");
  WriteOn(3, "どの面もすべて合同な正多角形");
  WriteLine(0, "②");
  WriteOn(3, "どの頂点にも面が同じ数だけ");
  WriteAt(XI1 + 34, YI1 + 50, 3, "集まっている。");
  Pause();
  WriteLine(7, "正多面体は、5種類しかない。", 70);
  WriteLine(0, "正四面体、正六面体、正八面体、");
  WriteLine(0, "正十二面体、正二十面体");
  Pause();
  WriteAtNoStore(U_A(1), V_A(1), 3, "正四面体");
  Pause();
  WriteAtNoStore(U_A(2), V_A(2), 3, "正六面体");
  Pause();
  // The other name of the cube goes 50 px above its first name.
  WriteAtNoStore(U_A(2), V_A(2) - 50, 0, "(立方体)");
  Pause();
  WriteAtNoStore(U_A(3), V_A(3), 3, "正八面体");
  Pause();
  WriteAtNoStore(U_A(4), V_A(4), 3, "正十二面体");
  Pause();
  WriteAtNoStore(U_A(5), V_A(5), 3, "正二十面体");
  Pause();
  WriteLine(7, "教科書P192 問5 をやろう。", 70);
}

void BipyramidExerciseStep() {
  OpenStep(XI0, 40, 30);
  DrawTriangularBipyramid();
  WriteAt(XI1, YI1, 3, "教科書P192 問5 解答");
  Pause();
  // Labels apex 6 and base corner 2 using the points DrawTriangularBipyramid has just set.
  WriteAtNoStore(X_A(6) - 14, Y_A(6) - 50, 5, "A");
  WriteAtNoStore(X_A(2) - 40, Y_A(2) - 25, 5, "B");
  WriteLine(0, "頂点Aに集まっている面の数は", 100);
  WriteOn(3, "3");
  WriteLine(0, "頂点Bに集まっている面の数は");
  WriteOn(3, "4");
  Pause();
  WriteLine(5, "頂点によって集まっている面の数が", 100);
  WriteLine(5, "ちがうから、正多面体ではない。");
  Pause();
  WriteLine(7, "教科書P192 問6 をやろう。", 70);
}

}  // namespace fendro
