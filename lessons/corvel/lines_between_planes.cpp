// lines_between_planes.cpp - topic 2 step ⑥, problem 3 of page 196: a
// plane R cuts the parallel planes P and Q in the lines l and m, which are
// therefore parallel.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {
namespace {

// The crossing plane pair with Q as its level plane and R as its slanting
// plane, P = Q lifted to R's upper corners, and the strip of R above P.
void BuildThreePlanes() {
  SetUpFigureFrame(400, 100, 19, 17, 30);
  XYs.Cell(1, 1, 5);
  XYs.Cell(2, 13, 5);
  XYs.Cell(31, 7, 5);
  BuildCrossingPlanePair();
  XYs.Mid(33, 31, 32);
  XYs.Along(11, 5, R1 / 2, 135);
  XYs.Along(12, 8, R1 / 2, 135);
  XYs.Set(13, X_A(1), Y_A(5));
  XYs.Set(14, X_A(2), Y_A(5));
  XYs.Set(16, X_A(4), Y_A(8));
  XYs.Set(15, X_A(3), Y_A(8));
  XYs.Crossing(17, 11, 5, 13, 16);  // R's front side through P's left side
  XYs.Crossing(18, 12, 8, 15, 16);  // falls on 8
  XYs.Crossing(19, 13, 14, 7, 8);   // R's back side through P's front edge
  XYs.Mid(34, 5, 8);
}

void DrawThreePlanes() {
  DrawCrossingPlanePair();
  XYs.Label(3, 0, -25, 3, "Q");
  XYs.Plane({11, 5, 8, 12, 11}, 13);
  XYs.Plane({13, 14, 15, 16, 13}, 13);
  XYs.Outline({17, 13, 14, 15, 18}, 0);
  XYs.Hidden(17, 16, 12);
  XYs.Hidden(16, 18, 20);  // P's back edge behind the strip
  XYs.Outline({11, 5, 8, 12, 11}, 0);
  XYs.Label(15, 0, -25, 3, "P");
  XYs.Hidden(8, 19, 12);  // R's back side under P
  XYs.Label(12, 0, -50, 3, "R");
  XYs.Segment(5, 8, 7);
  XYs.Label(34, 10, -20, 7, "l");
  XYs.Segment(31, 32, 7);
  XYs.Label(33, 10, -20, 7, "m");
}

}  // namespace

void ShowLinesBetweenPlanesStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "問3解答");
  BuildThreePlanes();
  DrawThreePlanes();
  Pause();
  WriteLine(5, "直線l,mは同一平面(R)上にあって");
  WriteLine(5, "交わらないから、平行である。");
}

}  // namespace corvel
