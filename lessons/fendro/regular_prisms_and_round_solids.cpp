// regular_prisms_and_round_solids.cpp - steps ④-⑦ of topic 1: the regular
// triangular prism and pyramid (④), exercises 2-4 of page 191 on them, on
// the cylinder and cone and on the sphere (⑤-⑦).
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/fendro/fendro.h"

namespace fendro {

namespace {

// The regular triangular prism and pyramid side by side, named above.
void DrawRegularPrismAndPyramid() {
  // The pyramid's frame starts 60 px right of the prism frame's right edge, GX2.
  SetUpFigureFrame(760, 60, 10, 15, 20);
  DrawRegularTriangularPrismFigure();
  WriteAtNoStore(GX1, GY1 - 20, 3, "正三角柱");
  SetUpFigureFrame(GX2 + 60, 60, 10, 15, 20);
  DrawRegularTriangularPyramidFigure();
  WriteAtNoStore(GX1, GY1 - 20, 3, "正三角錐");
}

}  // namespace

void RegularPrismPyramidStep() {
  OpenStep(XI0, 40, 30);
  DrawRegularPrismAndPyramid();
  WriteAt(XI1, YI1, 3, "<正三角柱・正三角錐>");
  Pause();
  WriteLine(5, "正三角柱", 60);
  Pause();
  WriteAtNoStore(XI2, YI1, 0, "…底面が正三角形で、");
  WriteHangingLine(0, "側面がすべて合同な長方形");
  Pause();
  WriteLine(5, "正三角錐", 60);
  Pause();
  WriteAtNoStore(XI2, YI1, 0, "…底面が正三角形で、");
  WriteHangingLine(0, "側面がすべて合同な二等辺三角形");
  Pause();
  // The square-based pair, named only when the answers come.
  SetUpFigureFrame(680, 400, 10, 15, 20);
  DrawRegularQuadPrismFigure();
  // The prism's frame corner is saved here because the next frame replaces GX1 and GY1.
  U_A(1) = GX1;
  V_A(1) = GY1 - 40;
  SetUpFigureFrame(GX2 + 60, 380, 10, 15, 20);
  DrawRegularQuadPyramidFigure();
  Pause();
  WriteLine(0, "底面が正方形で、側面がすべて", 80);
  WriteLine(0, "合同な長方形である角柱は？");
  Pause();
  WriteLine(5, "正四角柱");
  WriteAtNoStore(U_A(1), V_A(1), 3, "正四角柱");
  Pause();
  WriteLine(0, "底面が正方形で、側面がすべて");
  WriteLine(0, "合同な二等辺三角形である角錐は？");
  Pause();
  WriteLine(5, "正四角錐");
  // The pyramid frame is the last one set up, so GX1 and GY1 still belong to it.
  WriteAtNoStore(GX1, GY1 - 20, 3, "正四角錐");
  Pause();
  WriteOn(7, "教科書P191 問2 をやろう。");
}

void PrismPyramidExerciseStep() {
  OpenStep(XI0, 40, 30);
  // Shows the same pair as step ④ while the exercise answers are written.
  DrawRegularPrismAndPyramid();
  WriteAt(XI1, YI1, 7, "教科書P191 問2 解答");
  Pause();
  WriteLine(3, "<共通点>", 100);
  Pause();
  WriteLine(0, "①多面体である。");
  Pause();
  WriteLine(0, "②側面の数が底面の辺の数に等しい。");
  Pause();
  WriteLine(0, "③底面が正三角形である。");
  Pause();
  WriteLine(3, "<ちがい>");
  Pause();
  WriteLine(0, "①底面の数が正三角柱は2つで、正三角錐は1つ。");
  Pause();
  WriteLine(0, "②側面は正三角柱が長方形で、正三角錐が二等辺三角形。");
  Pause();
  WriteLine(7, "教科書P191 問3 をやろう。", 60);
}

void CylinderConeExerciseStep() {
  OpenStep(XI0, 40, 30);
  SetUpFigureFrame(680, 100, 10, 15, 20);
  DrawUprightCylinderFigure();
  // Each name sits 40 px right of and 75 px above the corner of its frame.
  WriteAtNoStore(GX1 + 40, GY1 - 75, 3, "円柱");
  SetUpFigureFrame(1000, 100, 10, 15, 20);
  DrawConeFigure();
  WriteAtNoStore(GX1 + 40, GY1 - 75, 3, "円錐");
  WriteAt(XI1, YI1, 7, "教科書P191 問3 解答");
  WriteLine(3, "<円柱と円錐の共通点>");
  Pause();
  WriteLine(0, "①多面体ではない。");
  Pause();
  WriteLine(0, "②底面が円。");
  Pause();
  WriteLine(3, "<円柱と円錐のちがい>");
  Pause();
  WriteLine(0, "①底面の数が円柱は2つで、円錐は1つ。");
  Pause();
  WriteLine(7, "教科書P191 問4 をやろう。", 100);
}

void SphereExerciseStep() {
  OpenStep(XI0, 40, 30);
  // A 40 px cell at the top of the screen enlarges the sphere.
  SetUpFigureFrame(800, 0, 10, 15, 40);
  DrawSphereFigure();
  WriteAt(XI1, YI1, 3, "<問4　解答>");
  Pause();
  WriteAtNoStore(X_A(6) - 14, Y_A(6) - 60, 5, "球");  // above the sphere
  // The same word also goes in the text column.
  WriteAt(XI1 + 60, YI1 + 50, 5, "球");
  Pause();
  WriteLine(3, "<特徴>");
  Pause();
  WriteLine(0, "①どこから見ても円に見える。");
  Pause();
  WriteLine(0, "②どこを切っても切り口は円になる。");
}

}  // namespace fendro
