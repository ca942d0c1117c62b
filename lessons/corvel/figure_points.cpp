// figure_points.cpp - the points and marks that the steps of Corvel topics
// 3-5 repeat beyond the shared point lists, so each step reads like its
// script.
#include <cmath>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

// Helpers that turn point indices and arguments into the shared globals and framework calls that
// the topic 3-5 steps use. The mark helpers copy their arguments into shared globals such as
// ZX0-ZY2, NAGASA, HONSU, ITI and CCC2, then call a Draw routine that reads them. Those globals
// keep the new values after the call, so a later draw that relies on them sees what the last
// helper set. BuildObliqueBox places box corners with PlacePointAlong and PointDistance, and it
// overwrites R1, R2, R_A(1) and R_A(2).
float PointDistance(int a, int b) {
  float dx = X_A(b) - X_A(a);
  float dy = Y_A(b) - Y_A(a);
  return std::sqrt(dx * dx + dy * dy);
}

// Bottom corners 1-4 sit on cell row 3 and top corners 5-8 on topCellY. Points 3/7 are 10 cells
// out at 5°, 2/6 are 6.4 cells out at -10°, and 4/8 are at 23°; the degrees are turned into
// radians before PlacePointAlong.
void BuildObliqueBox(float topCellY) {
  R1 = 10 * SIZE;
  R2 = R1 * 6.4f / 10;
  R_A(1) = 5 * PI / 180;
  R_A(2) = -10 * PI / 180;
  XYs.Cell(1, 0, 3);
  XYs.Cell(5, 0, topCellY);
  PlacePointAlong(3, 1, R1, R_A(1));
  PlacePointAlong(7, 5, R1, R_A(1));
  PlacePointAlong(2, 1, R2, R_A(2));
  PlacePointAlong(6, 5, R2, R_A(2));
  // R2 now becomes the length of edge 2-3, so side 1-4 is drawn the same length.
  R2 = PointDistance(2, 3);
  R_A(2) = 23 * PI / 180;
  PlacePointAlong(4, 1, R2, R_A(2));
  PlacePointAlong(8, 5, R2, R_A(2));
}

rt::Point XY(int i) { return {X_A(i), Y_A(i)}; }
rt::Point UV(int i) { return {U_A(i), V_A(i)}; }

void FillPoints(std::initializer_list<rt::Point> points, int edge, int fill) {
  rt::FillPolygon(std::vector<rt::Point>(points), edge, fill);
}

void DrawPoints(std::initializer_list<rt::Point> points, int colour) {
  rt::DrawPolyline(std::vector<rt::Point>(points), colour);
}

// The colour is used for both the edge and the fill.
void DrawDot(int i, int colour, float radius) { rt::FillEllipse(X_A(i), Y_A(i), radius, colour, colour); }

void MarkRightAngle(rt::Point vertex, rt::Point a, rt::Point b, int colour, float nagasa) {
  ZX0 = vertex.x;
  ZY0 = vertex.y;
  ZX1 = a.x;
  ZY1 = a.y;
  ZX2 = b.x;
  ZY2 = b.y;
  CCC2 = static_cast<float>(colour);
  NAGASA = nagasa;
  DrawRightAngleMark();
}

void MarkRightAngle(int vertex, int a, int b, int colour, float nagasa) {
  MarkRightAngle(XY(vertex), XY(a), XY(b), colour, nagasa);
}

// The gap of 8, tick length of 20, one tick and colour 5 are fixed, and only the position ITI
// varies.
void MarkEqualLength(int from, int to, float iti) {
  AX = X_A(from);
  AY = Y_A(from);
  BX = X_A(to);
  BY = Y_A(to);
  ITI = iti;
  AIDA = 8;
  NAGASA = 20;
  HONSU = 1;
  CCC2 = 5;
  DrawEqualLengthMarks();
}

void MarkAngle(int vertex, int a, int b, float honsu, float nagasa, int arcColour, int edgeColour,
               std::string_view label, int labelColour, float iti) {
  ZX0 = X_A(vertex);
  ZY0 = Y_A(vertex);
  ZX1 = X_A(a);
  ZY1 = Y_A(a);
  ZX2 = X_A(b);
  ZY2 = Y_A(b);
  HONSU = honsu;
  NAGASA = nagasa;
  CCC3 = static_cast<float>(arcColour);
  CCC2 = static_cast<float>(edgeColour);
  AAA_S = std::string(label);
  CCC1 = static_cast<float>(labelColour);
  ITI = iti;
  // The label offsets are reset to 0 so a value left by an earlier mark does not move this label.
  AAAX = 0;
  AAAY = 0;
  DrawAngleMark();
}

}  // namespace corvel
