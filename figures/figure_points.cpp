// Helpers the figure routines share: cell-to-pixel conversion of single
// points, faces through listed vertices and the chords of dotted arcs.
#include <vector>

#include "figures/figures.h"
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
