// crossing_planes.cpp - the crossing plane pair that steps ②, ④ and ⑥ of
// topic 2 draw, and step ②: two planes that cross along a line, two
// parallel planes, and the line EF of the building-and-shadow scene.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {

void BuildCrossingPlanePair() {
  R1 = 6 * SIZE;
  XYs.Along(32, 31, R1, 30);
  XYs.Right(3, 32, R1);
  XYs.Right(4, 32, -R1);
  XYs.Along(5, 31, R1, 135);
  XYs.Along(6, 31, R1, -45);
  XYs.Along(7, 32, R1, -45);
  XYs.Along(8, 32, R1, 135);
  XYs.Crossing(9, 1, 4, 5, 6);   // the slanting plane's side through the level plane's left edge
  XYs.Crossing(10, 2, 3, 7, 8);  // and its other side through the right edge
}

void DrawCrossingPlanePair() {
  XYs.Plane({5, 6, 7, 8, 5}, 13);
  XYs.Plane({1, 2, 3, 4, 1}, 13);
  XYs.Outline({32, 8, 5, 6, 7, 10}, 0);
  XYs.Hidden(10, 32, 15);  // the slanting plane's side under the level plane
  XYs.Outline({9, 1, 2, 3, 32}, 0);
  XYs.Hidden(9, 4, 20);  // the level plane behind the slanting plane's upper half
  XYs.Hidden(4, 32, 10);
}

void BuildPlaneParallelogram(float row) {
  XYs.Cell(1, 1, row);
  XYs.Cell(2, 13, row);
  XYs.Cell(5, 7, row);
  R1 = 6 * SIZE;
  XYs.Along(6, 5, R1, 30);
  XYs.Right(3, 6, R1);
  XYs.Right(4, 6, -R1);
}

void DrawPlaneWithEdges() { XYs.Plane({1, 2, 3, 4, 1}, 0); }

namespace {

// Figure 2: two parallel planes, Q and above it P, 2 cells right and up.
void BuildParallelPlanes() {
  UVs.Cell(1, 1, 7);
  UVs.Cell(2, 13, 7);
  UVs.Cell(31, 7, 7);
  UVs.Cell(33, 9, 9);
  R1 = 6 * SIZE;
  UVs.Along(32, 31, R1, 30);
  UVs.Right(3, 32, R1);
  UVs.Right(4, 32, -R1);
  UVs.Along(34, 33, R1, 30);
  UVs.Right(5, 33, -R1);
  UVs.Right(6, 33, R1);
  UVs.Right(7, 34, R1);
  UVs.Right(8, 34, -R1);
  UVs.Crossing(9, 1, 4, 5, 6);
  UVs.Crossing(10, 3, 4, 6, 7);
}

void DrawParallelPlanes() {
  UVs.Plane({1, 2, 3, 4, 1}, 13);
  UVs.Plane({5, 6, 7, 8, 5}, 0);
  UVs.Outline({9, 1, 2, 3, 10}, 0);
  UVs.Hidden(9, 4, 20);
  UVs.Hidden(4, 10, 7);
  UVs.Label(5, 0, -50, 3, "P");
  UVs.Label(1, 0, -50, 3, "Q");
  WriteAtNoStore(U_A(1), V_A(8) - 60, 5, "(2)平行");
  UVs.Label(1, 2 * SIZE, 10, 3, "P∥Q");
}

}  // namespace

void ShowTwoPlanesStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "<平面の位置関係>");
  SetUpFigureFrame(50, 100, 19, 17, 20);
  XYs.Cell(1, 1, 7);
  XYs.Cell(2, 13, 7);
  XYs.Cell(31, 7, 7);
  BuildCrossingPlanePair();
  XYs.Mid(33, 31, 32);
  SetUpFigureFrame(50, 380, 19, 17, 20);
  BuildParallelPlanes();
  Pause();

  DrawCrossingPlanePair();
  XYs.Segment(31, 32, 0);
  XYs.Label(33, 10, -20, 3, "l");
  XYs.Label(5, 0, -50, 3, "P");
  XYs.Label(1, 0, -50, 3, "Q");
  WriteAtNoStore(X_A(1), Y_A(8) - 60, 5, "(1)交わる");
  Pause();

  DrawParallelPlanes();
  Pause();

  XYs.Segment(31, 32, 5);
  XYs.Label(32, 0, -50, 3, "交線");
  Pause();

  AskShadowSceneQuestion("① ", "直線EFはどの平面とどの平面の交線ですか?");
  Pause();

  WriteLine(3, "平面Pと平面Q", 60);
}

}  // namespace corvel
