// The box construction: an upright quadrilateral prism or pyramid spread
// from the base's left corner along three fixed directions, on the caller's
// grid frame. The base is no parallelogram: edge 1-4 takes the length of
// edge 2-3 but rises at 23 degrees, which reads better in oblique view.
#include <cmath>

#include "figures/figures.h"
#include "framework/patterns.h"
#include "platform/platform.h"

namespace {

constexpr BoxShape kQuadPrism{3, 9.5f, 6.4f, false};
constexpr BoxShape kTallQuadPrism{3, 12.5f, 6.4f, false};
constexpr BoxShape kRegularQuadPrism{3, 12.5f, 5.5f, false};
constexpr BoxShape kCube{2, 9, 5.5f, false};
constexpr BoxShape kQuadPyramid{3, 13, 6.4f, true};

// Point `to` = point `from` + length R at angle (counter-clockwise on screen).
void PlaceFrom(int to, int from, float length, float angle) {
  X_A(to) = X_A(from) + length * std::cos(angle);
  Y_A(to) = Y_A(from) - length * std::sin(angle);
}

}  // namespace

void DrawBoxConstruction(const BoxShape& shape) {
  X_A(1) = 0;
  Y_A(1) = shape.baseHeight;
  X_A(5) = 0;
  Y_A(5) = shape.topHeight;
  ConvertPointToPixels(1);
  ConvertPointToPixels(5);

  R1 = SIZE * 10;
  R_A(1) = 5 * PI / 180;
  PlaceFrom(3, 1, R1, R_A(1));
  PlaceFrom(7, 5, R1, R_A(1));

  R2 = R1 * shape.depth / 10;
  R_A(2) = -10 * PI / 180;
  PlaceFrom(2, 1, R2, R_A(2));
  if (!shape.pyramid) PlaceFrom(6, 5, R2, R_A(2));

  R2 = std::sqrt((X_A(3) - X_A(2)) * (X_A(3) - X_A(2)) + (Y_A(3) - Y_A(2)) * (Y_A(3) - Y_A(2)));
  R_A(2) = 23 * PI / 180;
  PlaceFrom(4, 1, R2, R_A(2));
  if (!shape.pyramid) PlaceFrom(8, 5, R2, R_A(2));

  if (shape.pyramid) {
    // The apex stands above the middle of the base diagonal 1-3.
    X_A(6) = (X_A(5) + X_A(7)) / 2;
    Y_A(6) = (Y_A(5) + Y_A(7)) / 2;
    FillFace({1, 2, 6}, 0, 13);
    FillFace({2, 3, 6}, 0, 11);
    DrawHiddenEdge(X_A(4), Y_A(4), X_A(6), Y_A(6), 5);
    DrawHiddenEdge(X_A(4), Y_A(4), X_A(3), Y_A(3), 7);
    DrawHiddenEdge(X_A(4), Y_A(4), X_A(1), Y_A(1), 9);
    return;
  }

  FillFace({1, 2, 6, 5}, 0, 13);
  FillFace({2, 3, 7, 6}, 0, 11);
  FillFace({5, 6, 7, 8}, 0, 9);
  DrawHiddenEdge(X_A(4), Y_A(4), X_A(8), Y_A(8), 5);
  DrawHiddenEdge(X_A(4), Y_A(4), X_A(3), Y_A(3), 5);
  DrawHiddenEdge(X_A(4), Y_A(4), X_A(1), Y_A(1), 8);
}

void DrawQuadPrismFigure() { DrawBoxConstruction(kQuadPrism); }
void DrawTallQuadPrismFigure() { DrawBoxConstruction(kTallQuadPrism); }
void DrawRegularQuadPrismFigure() { DrawBoxConstruction(kRegularQuadPrism); }
void DrawCubeFigure() { DrawBoxConstruction(kCube); }
void DrawQuadPyramidFigure() { DrawBoxConstruction(kQuadPyramid); }
