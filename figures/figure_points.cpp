// Helpers the figure routines and the lesson programs share: cell-to-pixel
// conversion of single points, faces, segments and outlines through listed
// vertices, hidden edges, points placed along a direction and the chords of
// dotted arcs.
#include <cmath>
#include <vector>

#include "figures/figures.h"
#include "framework/patterns.h"
#include "platform/platform.h"

void ConvertPointToPixels(int i) {
  X_A(i) = GX0 + SIZE * X_A(i);
  Y_A(i) = GY0 - SIZE * Y_A(i);
}

void FillFace(std::initializer_list<int> points, int border, int fill) {
  std::vector<rt::Point> pts;
  pts.reserve(points.size() + 1);
  for (int i : points) pts.push_back({X_A(i), Y_A(i)});
  // The outline is closed through its first corner again, as every face
  // of the figures is listed.
  pts.push_back(pts.front());
  rt::FillPolygon(pts, border, fill);
}

void DrawSegment(int a, int b, int colour) { rt::DrawLine(X_A(a), Y_A(a), X_A(b), Y_A(b), colour); }

void DrawOutline(std::initializer_list<int> points, int colour) {
  std::vector<rt::Point> pts;
  pts.reserve(points.size());
  for (int i : points) pts.push_back({X_A(i), Y_A(i)});
  rt::DrawPolyline(pts, colour);
}

void DrawHiddenEdgeBetween(int a, int b, float haba, int colour) {
  A = static_cast<float>(a);
  B = static_cast<float>(b);
  DrawHiddenEdge(X_A(a), Y_A(a), X_A(b), Y_A(b), haba, colour);
}

void PlacePointAlong(int i, int from, float length, float radians) {
  X_A(i) = X_A(from) + length * std::cos(radians);
  Y_A(i) = Y_A(from) - length * std::sin(radians);
}

namespace {

void SetChordOn(rt::Array<float>& xs, rt::Array<float>& ys, int a, int b) {
  A = static_cast<float>(a);
  B = static_cast<float>(b);
  ZX0 = xs(A);
  ZY0 = ys(A);
  ZX1 = xs(B);
  ZY1 = ys(B);
}

}  // namespace

void SetChord(int a, int b) { SetChordOn(X_A, Y_A, a, b); }
void SetWaterChord(int a, int b) { SetChordOn(U_A, V_A, a, b); }
