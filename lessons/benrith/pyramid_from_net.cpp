// pyramid_from_net.cpp - topic 4, the volume of pyramids and cones: its goal
// screen and bar, and step ① (P211): a net folded into a square pyramid,
// three such pyramids filling a cube, and V = 1/3 Sh from the cube.
#include <cmath>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"
#include "platform/platform.h"

namespace benrith {

void ShowPyramidVolumeGoal() { ShowGoalScreen("角錐や円錐の体積を求めよう。"); }

void RunPyramidVolumeTopic() {
  ShowPyramidVolumeGoal();
  for (;;) {
    switch (AskSubMenuChoice(" ①P211Q　②円錐　③問２　④問３　⑤問４　⑥終了", 6)) {
      case 1: PyramidFromNetStep(); break;
      case 2: ConePouringStep(); break;
      case 3: PyramidConeAnswersStep(); break;
      case 4: ConeFormulaStep(); break;
      case 5: CubeCornerPyramidStep(); break;
      default: return;  // ⑥終了
    }
  }
}

namespace {

void MarkEqualLength(int from, int to) {
  AX = X_A(from);
  AY = Y_A(from);
  BX = X_A(to);
  BY = Y_A(to);
  HONSU = 1;
  ITI = 0;
  AIDA = 8;
  NAGASA = 15;
  CCC2 = 3;
  DrawEqualLengthMarks();
}

// The net of the corner pyramid: the base square 1-2-3-4 and the four faces
// round the apex 5, on its own frame right of the text.
void DrawPyramidNet() {
  SetUpFigureFrame(720, 100, 12, 12, 40);
  A = 4;
  X_A(1) = 2;
  Y_A(1) = 2;
  X_A(2) = X_A(1) + A;
  Y_A(2) = Y_A(1);
  X_A(3) = X_A(2);
  Y_A(3) = Y_A(1) + A;
  X_A(4) = X_A(1);
  Y_A(4) = Y_A(3);
  X_A(5) = X_A(2);
  Y_A(5) = Y_A(3) + A * std::sqrt(2.0f);
  X_A(8) = X_A(5) + A * std::sqrt(2.0f);
  Y_A(8) = Y_A(5);
  for (int i : {1, 2, 3, 4, 5, 8}) ConvertPointToPixels(i);
  XY().Mid(7, 3, 8);
  // Face 4-5-6 is face 4-5-3 folded over the edge 4-5: 6 mirrors 3 in it.
  AX = X_A(4);
  AY = Y_A(4);
  BX = X_A(5);
  BY = Y_A(5);
  CX = X_A(3);
  CY = Y_A(3);
  MarkPerpendicularFoot();
  X_A(0) = EX;
  Y_A(0) = EY;
  X_A(6) = 2 * X_A(0) - X_A(3);
  Y_A(6) = 2 * Y_A(0) - Y_A(3);

  XY().Outline({1, 2, 3, 8, 5, 6, 4, 1}, 0);
  XY().Hidden(4, 3, 8);
  XY().Hidden(5, 7, 8);
  XY().Hidden(5, 3, 6);
  XY().Hidden(5, 4, 5);
  DrawLabelledArc(1, 2, "4cm", 1, 8, 25);
  const int edges[8][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {6, 4}, {3, 7}, {7, 8}, {5, 7}};
  for (const auto& e : edges) MarkEqualLength(e[0], e[1]);
  const int corners[7][3] = {{1, 2, 4}, {2, 1, 3}, {3, 4, 2}, {4, 1, 3}, {3, 4, 5}, {7, 3, 5}, {6, 5, 4}};
  for (const auto& c : corners) DrawRightAngleAt(c[0], c[1], c[2], 20);
}

}  // namespace

void PyramidFromNetStep() {
  OpenStep(30, 30 + 36, 20);
  WriteAt(XI0, YI1, 7, "P211 ");
  WriteOn(3, "展開図を組み立ててできる立体の体積を求めよう。");
  DrawPyramidNet();
  Pause();
  WriteAtXI0(7, "①");
  WriteOn(0, "どんな立体ができる?");
  Pause();
  EraseFigureArea();
  SetUpFigureFrame(800, 100, 12, 12, 40);
  DrawCornerPyramid();
  Pause();
  WriteOn(5, "四角錐");
  Pause();
  WriteAtXI0(7, "②");
  WriteOn(0, "四角錐を3つ組み合わせて");
  WriteLine(0, "できる立体は?");
  Pause();
  EraseFigureArea();
  SetUpFigureFrame(880, 250, 12, 12, 30);
  DrawCornerPyramid();
  DrawLabelledArc(2, 3, "4cm", 1, 8, 20);

  // The cube of three pyramids sharing the apex 6, one pyramid per key.
  SetUpFigureFrame(680, 100, 10, 11, 30);
  PlaceCubeCorners(2, 9);
  FillFace({5, 1, 6}, 0, 13);
  FillFace({8, 5, 6}, 0, 13);
  FillFace({6, 1, 4}, 0, 13);
  XY().Hidden(4, 8, 5);
  Pause();
  FillFace({6, 3, 7}, 0, 11);
  FillFace({6, 7, 8}, 0, 11);
  FillFace({6, 4, 3}, 0, 11);
  Pause();
  FillFace({6, 1, 2}, 0, 9);
  FillFace({6, 3, 2}, 0, 9);
  Pause();
  XY().Hidden(4, 8, 5);
  XY().Hidden(4, 3, 5);
  XY().Hidden(4, 1, 8);
  Pause();
  XY().Outline({5, 6, 7, 8, 5}, 5);
  XY().Outline({5, 1, 2, 6, 5}, 5);
  XY().Outline({2, 3, 7}, 5);
  Pause();
  DrawLabelledArc(1, 2, "4cm", 1, 8, 20);
  Pause();
  WriteOn(5, "立方体");
  Pause();

  WriteAtXI0(7, "③");
  WriteOn(3, "四角錐の体積は?");
  Pause();
  WriteLine(0, "立方体の体積");
  Pause();
  WriteLine(0, "4*4*4=");
  WriteOn(3, "64(cm^3)");
  Pause();
  WriteLine(0, "四角錐の体積");
  Pause();
  WriteLine(0, "64/3=", 70);
  WriteOn(5, "ﾀ64/3ﾀ(cm^3)");
  Pause();
  WriteLine(3, "角錐の体積=ﾀ1/3ﾀ*(底面積)*(高さ)", 100);
  Pause();
  WriteLine(5, "  V=ﾀ1/3ﾀSh", 60);
}

}  // namespace benrith
