// cut_box.cpp - topic 1 step ⑤ (問4): a projection drawing of squares with
// one diagonal each, and the box it shows, one corner cut off, whose cut
// face is then outlined.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

void ShowExercise4AnswersStep() {
  const Points p = XY();
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "教科書P207 問4 解答");

  // Front view 1-4, top view 5-8, ground line 11-12.
  SetUpFigureFrame(80, YI1 + 120, 7, 12, 40);
  T_A(1) = GX2;
  F_A(1) = GY1;
  p.Cells({{1, 1, 11}, {2, 1, 7}, {3, 5, 7}, {4, 5, 11}, {5, 1, 5}, {6, 1, 1}, {7, 5, 1}, {8, 5, 5}, {11, 0, 6},
           {12, 6, 6}});
  p.Outline({1, 2, 3, 4, 1}, 0);
  p.Outline({5, 6, 7, 8, 5}, 0);
  p.Segment(11, 12, 0);
  p.Hidden(2, 5, 20);
  p.Hidden(3, 8, 20);
  p.Segment(1, 3, 0);
  p.Segment(6, 8, 0);

  // The box without the corner above its front base vertex 2.
  SetUpFigureFrame(T_A(1) + 80, F_A(1), 10, 11, 40);
  PlaceBoxVertices({2, 9, 5.5f, -10, 23, true});
  p.Outline({5, 1, 2, 5}, 0);
  p.Outline({2, 3, 7, 8, 5}, 0);
  p.Hidden(4, 8, 5);
  p.Hidden(4, 3, 5);
  p.Hidden(4, 1, 8);
  Pause();
  p.Segment(5, 7, 5);
  p.Segment(7, 2, 5);
  Pause();
  WriteAt(XI1, YI1 + 70, 0, "教科書P205 問5をやろう。");
}

}  // namespace benrith
