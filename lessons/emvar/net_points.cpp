// net_points.cpp - the numbered points of the nets and cones of topics 2
// and 3, and the few drawing idioms their figures repeat.
#include <cmath>
#include <vector>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar::nets {

// This R3 belongs to emvar::nets and is a separate variable from emvar::R3 in lesson_points.cpp.
float HHP1, HHP2, HHP3, DHH, KAKUDO1, KAKUDO2, KAKUDO3, IJ, HH0, R3, R4, H1, H2, C1, C2;

// Both bind by reference to the framework's own arrays, so points written through XY or UV are the
// ones X_A/Y_A and U_A/V_A helpers read.
Points XY{X_A, Y_A};
Points UV{U_A, V_A};

void Points::Set(int i, rt::Point p) {
  x(i) = p.x;
  y(i) = p.y;
}

// Cell y grows upward: with SIZE 30, cell (0, 3) lands 90 px above GY0.
void Points::Cell(int i, float cx, float cy) {
  // Set in cells, then converted in place, like every figure's own points.
  x(i) = cx;
  y(i) = cy;
  x(i) = GX0 + SIZE * x(i);
  y(i) = GY0 - SIZE * y(i);
}

// The sine is subtracted because screen y grows downward, so 0 points right and PI/2 straight up.
void Points::Polar(int i, rt::Point p, float length, float radians) {
  Set(i, {p.x + length * std::cos(radians), p.y - length * std::sin(radians)});
}

void Points::Middle(int i, int a, int b) { Set(i, {(x(a) + x(b)) / 2, (y(a) + y(b)) / 2}); }

// The weights cross over: with C1 = 1 and C2 = 3 the point is (3a + b) / 4, a quarter of the way
// from a.
void Points::Divide(int i, int a, int b) {
  Set(i, {(C2 * x(a) + C1 * x(b)) / (C1 + C2), (C2 * y(a) + C1 * y(b)) / (C1 + C2)});
}

float Points::Distance(int a, int b) {
  return std::sqrt((x(b) - x(a)) * (x(b) - x(a)) + (y(b) - y(a)) * (y(b) - y(a)));
}

void Points::Fill(std::initializer_list<int> pts, int edge, int fill) {
  std::vector<rt::Point> corners;
  for (int i : pts) corners.push_back((*this)[i]);
  corners.push_back(corners.front());
  rt::FillPolygon(corners, edge, fill);
}

void Points::Line(int a, int b, int colour) { rt::DrawLine(x(a), y(a), x(b), y(b), colour); }

void Points::Hidden(int a, int b, float haba, int colour) { DrawHiddenEdge(x(a), y(a), x(b), y(b), haba, colour); }

void Points::Label(int i, float dx, float dy, int colour, std::string_view text) {
  WriteAtNoStore(x(i) + dx, y(i) + dy, colour, text);
}

// HHP is also left holding the result, so a caller keeping its own value in HHP must set it after
// this call.
float DirectionOf(rt::Point a, rt::Point b) {
  ZX0 = a.x;
  ZY0 = a.y;
  ZX1 = b.x;
  ZY1 = b.y;
  ComputeDirectionAngle();
  return HHP;
}

float Radians(float degrees) { return degrees * PI / 180; }

namespace {
// Loads the globals DrawDottedArc reads; DottedArc and MarkLength differ only in label and label
// colour.
void SetUpArc(rt::Point a, rt::Point b, float takasa, float haba, float houkou, int colour) {
  ZX0 = a.x;
  ZY0 = a.y;
  ZX1 = b.x;
  ZY1 = b.y;
  TAKASA = takasa;
  HABA = haba;
  HOUKOU = houkou;
  CCC2 = static_cast<float>(colour);
}
}  // namespace

void DottedArc(rt::Point a, rt::Point b, float takasa, float haba, float houkou, int colour) {
  SetUpArc(a, b, takasa, haba, houkou, colour);
  AAA_S.clear();
  DrawDottedArc();
}

void MarkLength(rt::Point a, rt::Point b, float takasa, float haba, float houkou, std::string_view label, int colour,
                float aaax, float aaay) {
  SetUpArc(a, b, takasa, haba, houkou, colour);
  // CCC1 is set as well, so the label is written in the same colour as the dots.
  CCC1 = static_cast<float>(colour);
  AAA_S = std::string(label);
  AAAX = aaax;
  AAAY = aaay;
  DrawDottedArc();
}

void SetRays(int vertex, int ray1, int ray2) {
  ZX0 = XY.x(vertex);
  ZY0 = XY.y(vertex);
  ZX1 = XY.x(ray1);
  ZY1 = XY.y(ray1);
  ZX2 = XY.x(ray2);
  ZY2 = XY.y(ray2);
}

// Order matters: the base ellipse first, the body over its back half, the top ellipse drawn whole
// over the body, then the back half of the base redrawn dotted with height R1 / 3 to match the
// ellipses' 1/3 squash.
void DrawUprightCylinderView() {
  XY.Cell(0, 4.5f, 7.5f);
  XY.Cell(1, 0, 3);
  XY.Cell(2, 9, 3);
  XY.Cell(3, 0, 12);
  XY.Cell(4, 9, 12);
  XY.Cell(5, 4.5f, 3);
  XY.Cell(6, 4.5f, 12);
  R1 = 4.5f * SIZE;
  rt::FillEllipse(XY.x(5), XY.y(5), R1, 0, 13, 1.0f / 3);
  XY.Fill({1, 2, 4, 3}, 13, 13);  // covers the back half of the base's outline
  rt::FillEllipse(XY.x(6), XY.y(6), R1, 0, 11, 1.0f / 3);
  XY.Line(1, 3, 0);
  XY.Line(2, 4, 0);
  DottedArc(XY[1], XY[2], R1 / 3, 5, -1, 0);
}

}  // namespace emvar::nets
