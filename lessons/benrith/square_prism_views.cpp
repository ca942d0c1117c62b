// square_prism_views.cpp - topic 1 step ④ (問2, with 問3): the projection
// drawing of a square prism, three solids that fit its front and top views,
// and the side view that tells them apart.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// The lying cylinder's end ellipse: a quarter of its radius across.
float R3;

}  // namespace

void ShowExercise2AnswersStep() {
  const Points p = XY();
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "教科書P207 問2 解答");

  // Front view 1-4, top view 5-8, ground line 11-12; 13-16 wait for the
  // side view (its square 13-14, the ground line's extension from 15, its
  // label at 16) and are kept in U/V, since X/Y go to the solids.
  SetUpFigureFrame(80, YI1 + 120, 11, 11, 30);
  T_A(1) = GX2;
  F_A(1) = GY1;
  p.Cells({{1, 1, 10}, {2, 1, 7}, {3, 6, 7}, {4, 6, 10}, {5, 1, 5}, {6, 1, 2}, {7, 6, 2}, {8, 6, 5}, {11, 0, 6},
           {12, 7, 6}, {13, 7, 10}, {14, 10, 7}, {15, 11, 6}, {16, 7, 12}});
  for (int k = 1; k <= 4; ++k) {
    U_A(k) = X_A(12 + k);
    V_A(k) = Y_A(12 + k);
  }
  p.Outline({1, 2, 3, 4, 1}, 0);
  p.Outline({5, 6, 7, 8, 5}, 0);
  p.Segment(11, 12, 0);
  p.Hidden(2, 5, 20);
  p.Hidden(3, 8, 20);
  Pause();

  // (1) the square prism.
  SetUpFigureFrame(T_A(1) + 30, F_A(1) - 60, 10, 11, 25);
  PlaceBoxVertices({2, 6.5f, 6.4f, -4, 18});
  p.Face({1, 2, 6, 5}, 13);
  p.Face({2, 3, 7, 6}, 11);
  p.Face({5, 6, 7, 8}, 9);
  p.Hidden(4, 8, 10);
  p.Hidden(4, 3, 5);
  p.Hidden(4, 1, 8);
  Pause();
  WriteAtNoStore(GX1 - 40, GY1, 5, "正四角柱");
  Pause();

  // (2) a triangular prism lying on 1-2-3-4, its ridge 12-11 over the
  // middles of the box's left and right sides.
  SetUpFigureFrame(GX2 + 40, GY1, 10, 9, 30);
  PlaceBoxVertices({2, 6, 6.4f, -8, 18});
  p.Mid(11, 6, 7);
  p.Mid(12, 5, 8);
  p.Face({12, 1, 2, 11}, 13);
  p.Face({11, 2, 3}, 11);
  p.Hidden(4, 12, 10);
  p.Hidden(4, 3, 5);
  p.Hidden(4, 1, 8);
  Pause();
  WriteAtNoStore(GX1 - 40, GY1, 5, "三角柱");
  Pause();

  // (3) a cylinder lying on its side: end diameters 1-2 and 4-3, centres 5, 6.
  SetUpFigureFrame(GX1 - 310, GY2, 9, 9, 30);
  p.Cells({{1, 1, 7}, {2, 1, 1}, {3, 8, 1}, {4, 8, 7}, {5, 1, 4}, {6, 8, 4}});
  R1 = 3 * SIZE;
  R3 = R1 / 4;
  p.Face({1, 2, 3, 4}, 13, 13);
  p.FilledEllipse(5, R3, 13, 13, 4);
  p.FilledEllipse(6, R3, 0, 9, 4);
  p.Segment(1, 4, 0);
  p.Segment(2, 3, 0);
  DottedArcBetween(1, 2, {R1 / 4, 1, 3, 0});
  DottedArcBetween(1, 2, {-R1 / 8, -1, 10, 0});
  Pause();
  WriteAtNoStore(GX1 - 40, GY1 - 20, 5, "円柱 など");
  Pause();

  WriteAt(GX2, GY1, 7, "教科書P207 問3をやろう。");
  Pause();
  WriteAt(GX2, YI1 + 50, 5, "正方形");
  rt::DrawBox(U_A(1), V_A(1), U_A(2), V_A(2), 0);
  rt::DrawLine(U_A(3), V_A(3), U_A(3) - 11 * SIZE, V_A(3), 0);
  WriteAtNoStore(U_A(4), V_A(4), 7, "側面図");
  Pause();
  WriteAt(GX2, YI1 + 70, 0, "教科書P207 問4をやろう。");
}

}  // namespace benrith
