// The staircase prism: three steps seen in oblique view, pushed straight back
// to the upper left, and its dimension arcs.
#include <cmath>

#include "figures/figures.h"
#include "framework/patterns.h"
#include "platform/platform.h"

namespace {

// Front vertices in cells; 17 and 18 stand on the right edge at the tread
// heights, where the lessons cut the solid into boxes.
struct CellPoint {
  int vertex;
  float x;
  float y;
};
constexpr CellPoint kFrontVertices[] = {
    {1, 5, 0}, {2, 14, 0}, {5, 5, 3},   {6, 8, 3},   {9, 8, 6},
    {10, 11, 6}, {13, 11, 9}, {14, 14, 9}, {17, 14, 3}, {18, 14, 6},
};

// Back vertex and its front partner, in the order they are built.
constexpr int kBackVertices[][2] = {{3, 2}, {4, 1}, {7, 6}, {8, 5}, {11, 10}, {12, 9}, {15, 14}, {16, 13}};

void SetStaircaseFrameCorner() {
  switch (CurrentProgram) {
    case ProgramKind::Benrith:
      GGX = 720;
      GGY = 200;
      break;
    case ProgramKind::Emvar:
    case ProgramKind::Dremmit:
      GGX = 40;
      GGY = 200;
      break;
    default:
      GGX = 720;
      GGY = 225;
      break;
  }
}

struct DimensionArc {
  int from;
  int to;
  float houkou;
  const char* label;
};
constexpr DimensionArc kDimensionArcs[] = {
    {4, 1, 1, "3cm"},    {5, 1, -1, "2cm"},   {8, 7, -1, "2cm"},   {9, 6, -1, "2cm"},
    {12, 11, -1, "2cm"}, {13, 10, -1, "2cm"}, {16, 15, -1, "2cm"},
};

}  // namespace

void DrawStaircasePrism() {
  SetStaircaseFrameCorner();
  YOKO = 14;
  TATE = 12;
  SIZE = 30;
  CCC2 = 15;
  DrawGridFrame();

  for (const CellPoint& p : kFrontVertices) {
    II = static_cast<float>(p.vertex);
    X_A(II) = p.x;
    Y_A(II) = p.y;
    ConvertPointToPixels(p.vertex);
  }

  R1 = SIZE * 5;
  R_A(1) = 150 * PI / 180;
  for (const auto& [back, front] : kBackVertices) {
    X_A(back) = X_A(front) + R1 * std::cos(R_A(1));
    Y_A(back) = Y_A(front) - R1 * std::sin(R_A(1));
  }

  FillFace({1, 2, 14, 13, 10, 9, 6, 5}, 0, 13);

  CCC5 = 11;
  const int ccc5 = static_cast<int>(CCC5);
  FillFace({1, 5, 8, 4}, 0, ccc5);     // first riser
  FillFace({5, 6, 7, 8}, 0, ccc5);     // first tread
  FillFace({6, 9, 12, 7}, 0, ccc5);    // second riser
  FillFace({9, 10, 11, 12}, 0, ccc5);  // second tread
  FillFace({10, 13, 16, 11}, 0, ccc5); // third riser
  FillFace({13, 14, 15, 16}, 0, ccc5); // top tread

  DrawHiddenEdge(X_A(4), Y_A(4), X_A(3), Y_A(3), 5);   // back bottom edge
  DrawHiddenEdge(X_A(2), Y_A(2), X_A(3), Y_A(3), 5);   // bottom of the right end
  DrawHiddenEdge(X_A(15), Y_A(15), X_A(3), Y_A(3), 8); // back of the right end
}

void LabelStaircasePrism() {
  for (const DimensionArc& arc : kDimensionArcs) {
    CCC1 = 7;
    CCC2 = 7;
    HABA = 10;
    TAKASA = 20;
    HOUKOU = arc.houkou;
    AAA_S = arc.label;
    SetChord(arc.from, arc.to);
    DrawDottedArc();
  }
}
