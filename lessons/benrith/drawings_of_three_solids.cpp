// drawings_of_three_solids.cpp - topic 1 step ③ (問1): three projection
// drawings, then the cuboid, the square pyramid and the cylinder they show.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// The frame of projection drawing k (cells of 30 px): saves its right and
// top edges in T(k), F(k) and writes its tag beside it.
void SetUpDrawingFrame(int k, float ggx, float ggy, float yoko, float tate, const char* tag) {
  SetUpFigureFrame(ggx, ggy, yoko, tate, 30);
  T_A(k) = GX2;
  F_A(k) = GY1;
  WriteAtNoStore(GX1 - 50, GY1, 7, tag);
}

}  // namespace

void ShowExercise1AnswersStep() {
  const Points p = XY();
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "教科書P206問1 解答");

  // (1) the cuboid: front view 1-4, top view 5-8, ground line 11-12.
  SetUpDrawingFrame(1, 80, YI1 + 60, 7, 10, "(1)");
  p.Cells({{1, 1, 9}, {2, 1, 7}, {3, 6, 7}, {4, 6, 9}, {5, 1, 5}, {6, 1, 2}, {7, 6, 2}, {8, 6, 5},
           {11, 0, 6}, {12, 7, 6}});
  p.Outline({1, 2, 3, 4, 1}, 0);
  p.Outline({5, 6, 7, 8, 5}, 0);
  p.Segment(11, 12, 0);
  p.Hidden(2, 5, 20);
  p.Hidden(3, 8, 20);

  // (2) the square pyramid: apex 1 over the top view's centre 9.
  SetUpDrawingFrame(2, T_A(1) + 330, 30, 6, 12, "(2)");
  p.Cells({{1, 3, 11}, {2, 1, 7}, {3, 5, 7}, {5, 1, 5}, {6, 1, 1}, {7, 5, 1}, {8, 5, 5}, {11, 0, 6}, {12, 6, 6}});
  p.Mid(9, 5, 7);
  p.Outline({1, 2, 3, 1}, 0);
  p.Outline({5, 6, 7, 8, 5}, 0);
  p.Segment(5, 7, 0);
  p.Segment(6, 8, 0);
  p.Segment(11, 12, 0);
  p.Hidden(2, 5, 20);
  p.Hidden(3, 8, 20);
  p.Hidden(1, 9, 6);

  // (3) the cylinder: the top view a circle round 5 through 6 and 7.
  SetUpDrawingFrame(3, T_A(1) + 80, YI1 + 270, 6, 14, "(3)");
  p.Cells({{1, 1, 13}, {2, 1, 8}, {3, 5, 8}, {4, 5, 13}, {5, 3, 4}, {6, 1, 4}, {7, 5, 4}, {11, 0, 7}, {12, 6, 7}});
  R1 = 2 * SIZE;
  p.Outline({1, 2, 3, 4, 1}, 0);
  p.Ellipse(5, R1, 0);
  p.Segment(11, 12, 0);
  p.Hidden(2, 6, 10);
  p.Hidden(3, 7, 10);
  Pause();

  SetUpFigureFrame(T_A(1) + 30, F_A(1), 10, 8, 25);
  DrawBoxConstruction({2, 5, 6.4f, false});
  Pause();
  WriteAtNoStore(GX1 - 40, GY1, 5, "直方体");
  Pause();

  SetUpFigureFrame(T_A(2) + 40, F_A(2), 10, 15, 20);
  DrawBoxConstruction({3, 13, 6.4f, true});
  Pause();
  WriteAtNoStore(GX1 - 40, GY1, 5, "四角錐");
  Pause();

  SetUpFigureFrame(T_A(3) + 40, F_A(3) + 100, 10, 15, 20);
  p.Cells({{1, 0, 3}, {2, 9, 3}, {3, 0, 12}, {4, 9, 12}, {5, 4.5f, 3}, {6, 4.5f, 12}});
  R1 = 4.5f * SIZE;
  DrawUprightCylinderView();
  Pause();
  WriteAtNoStore(GX1 - 40, GY1 - 20, 5, "円柱");
  Pause();

  WriteAt(GX2, GY1, 7, "教科書P207");
  WriteAt(GX2, YI1 + 50, 7, "問2をやろう。");
}

}  // namespace benrith
