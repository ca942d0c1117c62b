// The right triangular prism ABC-DEF of the chapter exercise on edges and
// faces: D, E, F = points 1-3 at the bottom, A, B, C = 4-6 above them.
#include "figures/figures.h"
#include "framework/patterns.h"
#include "platform/platform.h"

namespace {

struct VertexLetter {
  const char* letter;
  int point;
  float dx;
  float dy;
};
// A above-left, B below-left, C above-right, D, E, F under their points.
constexpr VertexLetter kLetters[] = {
    {"A", 4, -40, -25}, {"B", 5, -40, 6}, {"C", 6, 4, -25},
    {"D", 1, -14, 8},   {"E", 2, -14, 8}, {"F", 3, -14, 8},
};

}  // namespace

void DrawPrismABCDEF() {
  FillFace({4, 1, 2, 5}, 0, 13);  // ADEB
  FillFace({5, 2, 3, 6}, 0, 13);  // BEFC
  N1 = 4;
  N2 = 5;
  N3 = 6;
  FillFace({4, 5, 6}, 0, 13);  // ABC

  DrawHiddenEdge(X_A(1), Y_A(1), X_A(3), Y_A(3), 5);  // DF

  ZX0 = X_A(5);
  ZY0 = Y_A(5);
  ZX1 = X_A(6);
  ZY1 = Y_A(6);
  ZX2 = X_A(4);
  ZY2 = Y_A(4);
  NAGASA = 30;
  CCC2 = 5;
  ITI = -1;
  DrawRightAngleMark();

  CCC1 = 3;
  for (const VertexLetter& v : kLetters) {
    X = X_A(v.point) + v.dx;
    Y = Y_A(v.point) + v.dy;
    AA_S = v.letter;
    DrawFormulaText();
  }
}
