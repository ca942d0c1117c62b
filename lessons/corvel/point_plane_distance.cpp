// point_plane_distance.cpp - topic 5, distances: its goal screen, its
// sub-menu bar, the plane-P figure and step ① 距離, the distance from a
// point to a plane and between two parallel planes.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

void ShowPointPlaneDistanceGoal() { ShowGoalScreen("点と平面、平面と平面の距離を考えよう。"); }

void RunPointPlaneDistanceTopic() {
  for (;;) {
    switch (AskSubMenuChoice("①距離　②高さ　③問6　④終了", 4)) {
      case 1:
        ShowPointPlaneDistance();
        break;
      case 2:
        ShowHeightsOfSolids();
        break;
      case 3:
        ShowProblem6Answer();
        break;
      default:
        return;
    }
  }
}

// Only the points set here in cells are turned into pixels: whatever else
// the point lists hold stays as it is, so the figure can be drawn any
// number of times without the lists' other entries growing.
void DrawPlaneP() {
  XYs.Cell(1, 1, 1);
  XYs.Cell(2, 11, 1);
  XYs.Cell(11, 1, 7);
  XYs.Cell(12, 11, 7);
  Y_A(32) = GY0 - SIZE * 9;
  R1 = 7 * SIZE;
  R_A(1) = 35;
  XYs.Along(3, 2, R1, R_A(1));
  XYs.Along(4, 1, R1, R_A(1));
  XYs.Divide(5, 1, 3, 4, 1);
  XYs.Divide(6, 2, 1, 3, 3);
  XYs.Divide(7, 1, 1, 4, 3);
  XYs.Divide(8, 2, 3, 3, 1);
  XYs.Crossing(31, 5, 6, 7, 8);
  X_A(32) = X_A(31);
  XYs.Plane({1, 2, 3, 4, 1}, 0, 13);
}

namespace {
constexpr int kH = 31, kA = 32;

void SetDistanceFrame(float ggx) { SetUpFigureFrame(ggx, 300, 17, 10, 30); }

// The upper plane P (11-12-13-14) and the three perpendiculars from its
// points A, B, C (15-17) to their feet on Q (5-7); 25-27 are where they
// pass P's front edge.
void SetParallelPlanesPoints() {
  XYs.Along(13, 12, R1, R_A(1));
  XYs.Along(14, 11, R1, R_A(1));
  R2 = 2 * SIZE;
  XYs.Along(5, kH, R2, 135);
  XYs.Along(6, kH, 4 * SIZE, 200);
  XYs.Along(7, kH, R2, 0);
  XYs.Along(15, kA, R2, 135);
  XYs.Along(16, kA, 4 * SIZE, 200);
  XYs.Along(17, kA, R2, 0);
  XYs.Crossing(25, 5, 15, 11, 12);
  XYs.Crossing(26, 6, 16, 11, 12);
  XYs.Crossing(27, 7, 17, 11, 12);
}

// A perpendicular from P's point `top` to its foot on Q: hidden behind P
// down to the front edge, visible below it.
void DrawPerpendicular(int top, std::string_view letter, int foot, int edgeCrossing, float haba) {
  DrawPointMarker(X_A(top), Y_A(top), 3, letter, 10, -20);
  XYs.Hidden(top, edgeCrossing, haba, 7);
  MarkRightAngle(foot, top, 3, 5, 30);
  XYs.Segment(foot, edgeCrossing, 7);
}

}  // namespace

void ShowPointPlaneDistance() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "<点と平面との距離>");
  SetDistanceFrame(50);
  DrawPlaneP();
  WriteAtNoStore(X_A(1), Y_A(1) - 50, 3, "P");
  DrawPointMarker(X_A(kA), Y_A(kA), 3, "A", 10, -20);

  Pause();
  WriteLine(0, "点Aから平面Pに");
  WriteLine(0, "垂線AHをひいたとき、");
  Pause();
  XYs.Segment(kA, kH, 5);
  WriteAtNoStore(X_A(kH) + 6, Y_A(kH) + 6, 3, "H");
  XYs.Segment(7, 8, 7);
  MarkRightAngle(kH, kA, 7, 5, 30);
  Pause();
  XYs.Segment(5, 6, 7);
  MarkRightAngle(kH, kA, 6, 5, 30);
  Pause();
  WriteLine(5, "線分AHの長さ");

  Pause();
  XI1 = 720;
  YI1 = 30;
  rt::SetDrawWidth(5);
  WriteAt(XI1, YI1, 3, "<平面と平面との距離>");
  SetDistanceFrame(GX2 + 80);
  DrawPlaneP();
  WriteAtNoStore(X_A(1), Y_A(1) - 50, 3, "Q");
  SetParallelPlanesPoints();
  XYs.Plane({11, 12, 13, 14, 11}, 0, 13);
  WriteAtNoStore(X_A(11), Y_A(11) - 50, 3, "P");
  Pause();
  WriteLine(0, "平面P∥平面Qのとき");
  WriteLine(5, "平面P上の点と平面Qとの距離");
  Pause();
  DrawPerpendicular(15, "A", 5, 25, 12);
  Pause();
  DrawPerpendicular(16, "B", 6, 26, 60);
  Pause();
  DrawPerpendicular(17, "C", 7, 27, 20);
  XYs.Outline({11, 12, 13, 14, 11}, 0);
  Pause();
  MarkEqualLength(5, 15, -30);
  MarkEqualLength(6, 16, 0);
  MarkEqualLength(7, 17, 0);
}

}  // namespace corvel
