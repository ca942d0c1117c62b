// figure_strokes.cpp - the small helpers every Benrith figure is drawn
// with: invisible frames, points from cells and directions, segments, faces,
// hidden edges, dotted arcs, the thick arrow and the box construction.
#include <cmath>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// Returns the pixel coordinates of the listed point numbers, in list order. It reserves one slot
// more than the list so that Face can append its closing point without a reallocation.
std::vector<rt::Point> PointsOf(const Points& p, std::initializer_list<int> pts) {
  std::vector<rt::Point> out;
  out.reserve(pts.size() + 1);
  for (int i : pts) out.push_back({p.x(i), p.y(i)});
  return out;
}

}  // namespace


// XY reads and writes points through X_A/Y_A, and UV through U_A/V_A. Every Points method works
// through the pair its object was built with.
Points XY() { return {X_A, Y_A}; }
Points UV() { return {U_A, V_A}; }

// Cell coordinates are measured from the frame origin GX0, GY0. y is subtracted because cell y
// grows upward while pixel y grows downward. For example, with SIZE 40 and cy 2, the point lands
// 80 px above GY0.
void Points::Cell(int i, float cx, float cy) const {
  x(i) = GX0 + SIZE * cx;
  y(i) = GY0 - SIZE * cy;
}

void Points::Cells(std::initializer_list<CellPoint> pts) const {
  for (const CellPoint& c : pts) Cell(c.i, c.x, c.y);
}

// Angles run counterclockwise as seen on screen, and the sine is subtracted for the same y-down
// reason. For example, 90 degrees with length 30 puts point i 30 px straight above `from`.
void Points::Polar(int i, int from, float length, float degrees) const {
  const float t = degrees * PI / 180;
  x(i) = x(from) + length * std::cos(t);
  y(i) = y(from) - length * std::sin(t);
}

void Points::Mid(int i, int a, int b) const {
  x(i) = (x(a) + x(b)) / 2;
  y(i) = (y(a) + y(b)) / 2;
}

float Points::Apart(int a, int b) const {
  const float dx = x(b) - x(a);
  const float dy = y(b) - y(a);
  return std::sqrt(dx * dx + dy * dy);
}

void Points::Segment(int a, int b, int colour) const { rt::DrawLine(x(a), y(a), x(b), y(b), colour); }

// Outline does not close the path itself, which is why callers repeat the first point, as in {1,
// 2, 3, 4, 1}.
void Points::Outline(std::initializer_list<int> pts, int colour) const { rt::DrawPolyline(PointsOf(*this, pts), colour); }

// Face closes the polygon by appending its first point, so callers list each corner only once.
void Points::Face(std::initializer_list<int> pts, int fill, int edge) const {
  std::vector<rt::Point> outline = PointsOf(*this, pts);
  outline.push_back(outline.front());
  rt::FillPolygon(outline, edge, fill);
}

void Points::Hidden(int a, int b, float haba, int colour) const { DrawHiddenEdge(x(a), y(a), x(b), y(b), haba, colour); }

void Points::Ellipse(int c, float r, int colour, float aspect) const { rt::DrawEllipse(x(c), y(c), r, colour, aspect); }

void Points::FilledEllipse(int c, float r, int edge, int fill, float aspect, float start, float end) const {
  rt::FillEllipse(x(c), y(c), r, edge, fill, aspect, start, end);
}

void Points::RightAngle(int corner, int a, int b, float nagasa, int colour) const {
  ZX0 = x(corner);
  ZY0 = y(corner);
  ZX1 = x(a);
  ZY1 = y(a);
  ZX2 = x(b);
  ZY2 = y(b);
  NAGASA = nagasa;
  CCC2 = static_cast<float>(colour);
  ITI = -1;
  DrawRightAngleMark();
}

// The label colour CCC1 is only written when the label is non-empty; otherwise CCC1 keeps whatever
// value it held before.
void DottedArcBetween(float x0, float y0, float x1, float y1, const ArcStyle& style) {
  ZX0 = x0;
  ZY0 = y0;
  ZX1 = x1;
  ZY1 = y1;
  TAKASA = style.takasa;
  HOUKOU = style.houkou;
  HABA = style.haba;
  CCC2 = static_cast<float>(style.colour);
  AAA_S = std::string(style.label);
  if (!AAA_S.empty()) CCC1 = static_cast<float>(style.labelColour);
  AAAX = style.aaax;
  AAAY = style.aaay;
  DrawDottedArc();
}

void DottedArcBetween(int a, int b, const ArcStyle& style) {
  DottedArcBetween(X_A(a), Y_A(a), X_A(b), Y_A(b), style);
}

void DrawThickArrow(float x0, float y0, float x1, float y1, int colour) {
  // The arrow is drawn 10 wide. Afterwards the width is set to 5, not restored to whatever it was
  // before the call.
  rt::SetDrawWidth(10);
  ZX0 = x0;
  ZY0 = y0;
  ZX = x1;
  ZY = y1;
  CCC2 = static_cast<float>(colour);
  NAGASA = 16;
  MUKI = 1;
  YA = 1;
  DrawArrow();
  rt::SetDrawWidth(5);
}

// Corners 1 and 5 sit on the frame's left edge; 3 and 7 are 10 cells away at 5 degrees. Corners 2
// and 6 are depth/10 of that distance away at the front angle, so depth 5.5 gives 5.5 cells.
// Corners 4 and 8 are then placed at the measured distance 2-3 along the back angle. With
// cutCorner set, point 6 is never written and keeps its old value.
void PlaceBoxVertices(const BoxPlacement& box) {
  const Points p = XY();
  p.Cell(1, 0, box.base);
  p.Cell(5, 0, box.top);
  R1 = 10 * SIZE;
  R_A(1) = 5 * PI / 180;
  p.Polar(3, 1, R1, 5);
  p.Polar(7, 5, R1, 5);
  R2 = R1 * box.depth / 10;
  R_A(2) = box.front * PI / 180;
  p.Polar(2, 1, R2, box.front);
  if (!box.cutCorner) p.Polar(6, 5, R2, box.front);
  R2 = p.Apart(2, 3);
  R_A(2) = box.back * PI / 180;
  p.Polar(4, 1, R2, box.back);
  p.Polar(8, 5, R2, box.back);
}

// The caller must set points 1-6 and R1 first. The ellipse at 5 is filled first, then the side
// face, then the ellipse at 6 over it, all at aspect 1/3.
void DrawUprightCylinderView() {
  const Points p = XY();
  p.FilledEllipse(5, R1, 0, 13, 1.0f / 3);
  p.Face({1, 2, 4, 3}, 13, 13);
  p.FilledEllipse(6, R1, 0, 9, 1.0f / 3);
  p.Segment(1, 3, 0);
  p.Segment(2, 4, 0);
  DottedArcBetween(1, 2, {R1 / 3, -1, 5, 0});
}

// An empty number draws a plain heading plate; any other value draws a caption plate carrying it.
void OpenPage208Step(std::string_view number) {
  OpenStep(40, 40 + 81, 30);
  if (number.empty()) {
    DrawHeadingPlate("P208 基本の問題");
  } else {
    DrawCaptionPlate("P208 基本の問題", number);
  }
  rt::SetDrawWidth(5);
}

}  // namespace benrith
