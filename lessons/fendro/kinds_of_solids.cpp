// kinds_of_solids.cpp - topic 1, kinds of solids: its bar, and the steps that
// sort seven solids (①) and define the polyhedron, prism and pyramid (②).
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/fendro/fendro.h"

namespace fendro {

void RunKindsOfSolidsTopic() {
  for (;;) {
    switch (AskSubMenuChoice(" ①P189Q　②多面体　③底面、側面、頂点　④正三角柱　⑤問２　⑥問3　⑦問４　⑧終了", 8)) {
      case 1: SortSolidsStep(); break;
      case 2: PolyhedronStep(); break;
      case 3: BasesFacesVerticesStep(); break;
      case 4: RegularPrismPyramidStep(); break;
      case 5: PrismPyramidExerciseStep(); break;
      case 6: CylinderConeExerciseStep(); break;
      case 7: SphereExerciseStep(); break;
      default: return;  // ⑧終了
    }
  }
}

namespace {

// One solid of a frame row: its invisible 10 x 15 frame of 20 px, the
// figure, and its letter in colour 3 at (GX1 + dx, GY1 + dy).
void DrawLetteredSolid(float ggx, float ggy, void (*figure)(), const char* letter, float dx, float dy) {
  SetUpFigureFrame(ggx, ggy, 10, 15, 20);
  figure();
  WriteAtNoStore(GX1 + dx, GY1 + dy, 3, letter);
}

// The pen position after a group list, so that the group's property can be
// written behind it later.
void KeepMark(int k) {
  X_A(k) = X;
  Y_A(k) = Y;
}

}  // namespace

void SortSolidsStep() {
  OpenStep(30, 30 + 40, 15);
  DrawLetteredSolid(800, 90, DrawTriangularPrismFigure, "ア", 0, -20);
  DrawLetteredSolid(GX2 + 30, 90, DrawTriangularPyramidFigure, "イ", 0, -20);
  DrawLetteredSolid(120, 375, DrawTallQuadPrismFigure, "ウ", -40, 0);
  DrawLetteredSolid(GX2 + 30, 375, DrawQuadPyramidFigure, "エ", 0, 0);
  DrawLetteredSolid(GX2 + 30, 375, DrawUprightCylinderFigure, "オ", 0, -20);
  DrawLetteredSolid(GX2 + 30, 375, DrawConeFigure, "カ", 0, 0);
  DrawLetteredSolid(GX2 + 30, 375, DrawSphereFigure, "キ", 0, 0);
  WriteAt(XI1 + 400, YI1 - 10, 7, "「教科書P189Q」立体を分類しよう。");
  Pause();
  WriteAtXI0(7, "1", 0);
  WriteAt(XI1, YI1, 0, "2つに分類すると");
  Pause();
  WriteLine(3, "①");
  WriteOn(0, "ア,イ,ウ,エ", 20);
  KeepMark(1);
  Pause();
  WriteLine(3, "②");
  WriteOn(0, "オ,カ,キ", 20);
  KeepMark(2);
  Pause();
  WriteAt(X_A(1), Y_A(1), 3, "(平面だけ)");
  Pause();
  WriteAt(X_A(2), Y_A(2), 3, "(曲面がある)");
  Pause();
  WriteAtXI0(7, "2", 50);
  WriteAt(XI1, YI1, 0, "3つに分類すると");
  Pause();
  WriteLine(3, "①");
  WriteOn(0, "ア,ウ,オ", 20);
  KeepMark(1);
  Pause();
  WriteLine(3, "②");
  WriteOn(0, "イ,エ,カ", 20);
  KeepMark(2);
  Pause();
  WriteLine(3, "③");
  WriteOn(0, "キ", 20);
  KeepMark(3);
  Pause();
  WriteAt(X_A(1), Y_A(1), 3, "(底面の数2つ)");
  Pause();
  WriteAt(X_A(2), Y_A(2), 3, "(底面の数1つ)");
  Pause();
  WriteAt(X_A(3), Y_A(3), 3, "(底面なし)");
}

void PolyhedronStep() {
  OpenStep(XI0, 40, 30);
  DrawLetteredSolid(800, 90, DrawTriangularPrismFigure, "ア", 0, -20);
  DrawLetteredSolid(GX2 + 30, 90, DrawTallQuadPrismFigure, "ウ", 0, -20);
  DrawLetteredSolid(800, 375, DrawTriangularPyramidFigure, "イ", 0, 0);
  DrawLetteredSolid(GX2 + 30, 375, DrawQuadPyramidFigure, "エ", 0, 0);
  WriteAt(XI1, YI1, 3, "<多面体・角柱・角錐>");
  Pause();
  WriteLine(5, "多面体", 80);
  Pause();
  WriteOn(0, "…平面だけで囲まれた立体(右図)");
  Pause();
  WriteAt(XI1 + 50, YI1 + 50, 3, "四面体");
  Pause();
  WriteOn(0, "…面の数が4の多面体");
  Pause();
  WriteLine(7, "教科書P190 問1 をやろう。");
  Pause();
  // Exercise 1: the eight answers on one line, 20 px apart.
  WriteLine(0, "ア");
  Pause();
  WriteOn(3, "五面体", 20);
  Pause();
  WriteOn(0, "イ", 20);
  Pause();
  WriteOn(3, "四面体", 20);
  Pause();
  WriteOn(0, "ウ", 20);
  Pause();
  WriteOn(3, "六面体", 20);
  Pause();
  WriteOn(0, "エ", 20);
  Pause();
  WriteOn(3, "五面体", 20);
  Pause();
  WriteLine(5, "角柱", 70);
  Pause();
  WriteOn(0, "…右上図のような多面体");
  Pause();
  WriteAt(XI1 + 40, YI1 + 50, 3, "三角柱");
  Pause();
  WriteOn(0, "…底面が三角形の角柱");
  Pause();
  WriteLine(5, "角錐", 70);
  Pause();
  WriteOn(0, "…右下図のような多面体");
  Pause();
  WriteAt(XI1 + 40, YI1 + 50, 3, "三角錐");
  Pause();
  WriteOn(0, "…底面が三角形の角錐");
}

}  // namespace fendro
