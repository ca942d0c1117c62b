// point_lists.cpp - the numbered point lists of the figures of topics 1 and
// 2 and the few drawing idioms every one of those figures repeats.
#include <cmath>
#include <vector>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {

// Each PointList reads and writes its points through the pair of per-index accessors it is built
// on; XYs works on the X_A/Y_A lists.
PointList XYs{X_A, Y_A};
PointList UVs{U_A, V_A};

// Grid cells to pixels, with y counted up from the bottom edge GY0: with SIZE 35, Cell(i, 1, 1)
// gives GX0 + 35, GY0 - 35.
void PointList::Cell(int i, float cx, float cy) {
  x(i) = GX0 + SIZE * cx;
  y(i) = GY0 - SIZE * cy;
}

void PointList::Set(int i, float px, float py) {
  x(i) = px;
  y(i) = py;
}

// Degrees turn anticlockwise on screen because y is subtracted: 90 points straight up.
void PointList::Along(int i, int from, float length, float degrees) {
  float t = degrees * PI / 180;
  float px = x(from) + length * std::cos(t);
  float py = y(from) - length * std::sin(t);
  Set(i, px, py);
}

void PointList::Right(int i, int from, float dx) { Set(i, x(from) + dx, y(from)); }

void PointList::Mid(int i, int a, int b) { Set(i, (x(a) + x(b)) / 2, (y(a) + y(b)) / 2); }

// The weight of a multiplies a, so Divide(i, 1, 3, 4, 1) lands a quarter of the way from 1 to 4;
// wa + wb must not be zero.
void PointList::Divide(int i, int a, float wa, int b, float wb) {
  Set(i, (wa * x(a) + wb * x(b)) / (wa + wb), (wa * y(a) + wb * y(b)) / (wa + wb));
}

// Overwrites the shared AX..DY, so callers must set them again afterwards.
void PointList::Crossing(int i, int a, int b, int c, int d) {
  AX = x(a);
  AY = y(a);
  BX = x(b);
  BY = y(b);
  CX = x(c);
  CY = y(c);
  DX = x(d);
  DY = y(d);
  IntersectLines();
  Set(i, AX2, AY2);
}

void PointList::Segment(int a, int b, int colour) { rt::DrawLine(x(a), y(a), x(b), y(b), colour); }

void PointList::Outline(std::initializer_list<int> points, int colour) {
  std::vector<rt::Point> pts;
  for (int i : points) pts.push_back({x(i), y(i)});
  rt::DrawPolyline(pts, colour);
}

void PointList::Plane(std::initializer_list<int> points, int edges, int fill) {
  std::vector<rt::Point> pts;
  for (int i : points) pts.push_back({x(i), y(i)});
  rt::FillPolygon(pts, edges, fill);
}

void PointList::Hidden(int a, int b, float haba, int colour) { DrawHiddenEdge(x(a), y(a), x(b), y(b), haba, colour); }

void PointList::Label(int i, float dx, float dy, int colour, std::string_view text) {
  WriteAtNoStore(x(i) + dx, y(i) + dy, colour, text);
}


}  // namespace corvel
