// The cone and the sphere on the caller's grid frame, sized like the box
// construction so that the lessons can set them side by side.
#include <cmath>

#include "figures/figures.h"
#include "platform/platform.h"

namespace {

constexpr float kBaseFlattening = 1.0f / 3;

struct CellPoint {
  float x;
  float y;
};
// Points 0-6 in cells. Cone: box middle, base ends, top corners of the box,
// base centre, apex. Sphere: centre, bottom corners of the bounding square,
// equator ends, lowest and highest point.
constexpr CellPoint kConePoints[] = {{5, 8}, {0, 3}, {10, 3}, {0, 13}, {10, 13}, {5, 3}, {5, 13}};
constexpr CellPoint kSpherePoints[] = {{5, 7}, {0, 2}, {10, 2}, {0, 7}, {10, 7}, {5, 2}, {5, 12}};

void PlaceTemplate(const CellPoint (&points)[7]) {
  for (II = 0; II <= 6; II++) {
    const int i = static_cast<int>(II);
    X_A(i) = points[i].x;
    Y_A(i) = points[i].y;
    ConvertPointToPixels(i);
  }
}

// The base ellipse (or equator) over the chord from point a to point b:
// its far half dotted, its near half dense enough to read as a line.
void DrawBaseEllipseHalves(int a, int b) {
  TAKASA = R1 / 3;
  SetChord(a, b);
  CCC2 = 0;
  HOUKOU = -1;
  HABA = 5;
  AAA_S = "";
  DrawDottedArc();
  SetChord(a, b);
  CCC2 = 0;
  HOUKOU = 1;
  HABA = 1;
  AAA_S = "";
  DrawDottedArc();
}

}  // namespace

void DrawConeFigure() {
  PlaceTemplate(kConePoints);
  R2 = std::sqrt((X_A(1) - X_A(6)) * (X_A(1) - X_A(6)) + (Y_A(1) - Y_A(6)) * (Y_A(1) - Y_A(6)));

  // The lateral face is a sector about the apex; its arc sags below the
  // base line but stays inside the base ellipse drawn over it.
  A = 6;
  B = 1;
  C = 2;
  ZX0 = X_A(A);
  ZY0 = Y_A(A);
  ZX1 = X_A(B);
  ZY1 = Y_A(B);
  ZX2 = X_A(C);
  ZY2 = Y_A(C);
  CCC2 = 0;
  CCC3 = 13;
  NAGASA = R2;
  HONSU = 0;
  ITI = 1;
  AAA_S = "";
  DrawAngleMark();

  R1 = SIZE * 5;
  const int baseOutline = CurrentProgram == ProgramKind::Fendro ? 14 : 13;
  rt::FillEllipse(X_A(5), Y_A(5), R1, baseOutline, 13, kBaseFlattening);
  DrawBaseEllipseHalves(1, 2);
}

void DrawSphereFigure() {
  PlaceTemplate(kSpherePoints);
  R1 = SIZE * 5;
  const int fill = CurrentProgram == ProgramKind::Fendro ? 13 : 11;
  rt::FillEllipse(X_A(0), Y_A(0), R1, 0, fill, 1);
  DrawBaseEllipseHalves(3, 4);
}
