// pyramid_facing_light.cpp - topic 1 step ⑥ (問5): the projection drawing
// of a square pyramid with the side "ア", the pyramid A-BCDE, and the light
// that shows "ア" when it falls at right angles to the edge AB.
#include <cmath>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

void ShowExercise5AnswersStep() {
  const Points p = XY();
  OpenStep(30, 30 + 81, 20);
  WriteAt(XI0, YI1, 3, "教科書P205 問5 解答");

  // Front view 1-2-3, top view 5-8 with its centre 9, ground line 11-12.
  SetUpFigureFrame(520, 100, 6, 12, 40);
  p.Cells({{1, 3, 11}, {2, 1, 7}, {3, 5, 7}, {5, 1, 5}, {6, 1, 1}, {7, 5, 1}, {8, 5, 5}, {9, 3, 3}, {11, 0, 6},
           {12, 6, 6}});
  p.Outline({1, 2, 3, 1}, 0);
  p.Outline({5, 6, 7, 8, 5}, 0);
  p.Segment(5, 7, 0);
  p.Segment(6, 8, 0);
  p.Segment(11, 12, 0);
  DottedArcBetween(1, 2, {20, 1, 10, 3, "ア", 3});
  p.Hidden(2, 5, 20);
  p.Hidden(3, 8, 20);
  p.Hidden(1, 9, 5);

  // The pyramid (box construction, depth 5.5, apex 6), the middle 11 of AB
  // and the light line 12-11 at right angles to AB, the arrow 13 -> 14 on it.
  SetUpFigureFrame(800, 50, 10, 11, 30);
  DrawBoxConstruction({3, 10, 5.5f, true});
  p.Mid(11, 1, 6);
  ZX0 = X_A(11);
  ZY0 = Y_A(11);
  ZX1 = X_A(6);
  ZY1 = Y_A(6);
  ComputeDirectionAngle();
  const float across = 90 * PI / 180 + HHP;
  const float out[] = {6, 5, 2};  // points 12, 13, 14, in cells along it
  for (int k = 0; k < 3; ++k) {
    X_A(12 + k) = X_A(11) + out[k] * SIZE * std::cos(across);
    Y_A(12 + k) = Y_A(11) - out[k] * SIZE * std::sin(across);
  }
  WriteAtNoStore(X_A(6) - 14, Y_A(6) - 50, 3, "A");
  WriteAtNoStore(X_A(1) - 30, Y_A(1) + 4, 3, "B");
  WriteAtNoStore(X_A(2) - 14, Y_A(2) + 10, 3, "C");
  WriteAtNoStore(X_A(3) + 10, Y_A(3) - 25, 3, "D");
  WriteAtNoStore(X_A(4) - 40, Y_A(4) - 40, 3, "E");
  Pause();

  WriteAtXI0(7, "(1)", 70);
  WriteOn(0, "側面の二等辺三角形の高さ");
  Pause();
  DrawThickArrow(X_A(13), Y_A(13), X_A(14), Y_A(14), 7);
  Pause();
  p.Segment(12, 11, 0);
  DrawThickArrow(X_A(13), Y_A(13), X_A(14), Y_A(14), 7);
  p.RightAngle(11, 12, 6, 30, 5);
  Pause();
  WriteAtXI0(7, "(2)", 70);
  WriteOn(0, "光の方向を表す直線");
  WriteLine(0, "に対して、ABが");
  WriteLine(0, "垂直になるように置く。");
}

}  // namespace benrith
