// solid_figures.cpp - the prisms, pyramids and cylinder of the kinds-of-solids
// topic, in oblique view.
//
// Each figure gives a few template points in cells, converts exactly those
// to pixels and builds the rest in pixels, so drawing it again on the same
// frame gives the same picture. The vertices stay in X_A/Y_A for the steps
// that point at faces and label corners.
//
// Scratch overwritten: A, B, C, D, M, N, II and what DrawDottedArc changes.
#include <cmath>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/fendro/fendro.h"
#include "platform/platform.h"

namespace fendro {


void PlaceTemplatePoint(int i, float x, float y) {
  X_A(i) = x;
  Y_A(i) = y;
  ConvertPointToPixels(i);
}

void BuildSquareBaseWithApex(float base, float top) {
  PlaceTemplatePoint(1, 0, base);
  PlaceTemplatePoint(5, 0, top);
  R1 = SIZE * 10;
  R_A(1) = 5 * PI / 180;
  PlacePointAlong(3, 1, R1, R_A(1));
  PlacePointAlong(7, 5, R1, R_A(1));
  R2 = R1 * 5.5f / 10;
  R_A(2) = -10 * PI / 180;
  PlacePointAlong(2, 1, R2, R_A(2));
  R2 = std::sqrt((X_A(2) - X_A(3)) * (X_A(2) - X_A(3)) + (Y_A(2) - Y_A(3)) * (Y_A(2) - Y_A(3)));
  R_A(2) = 23 * PI / 180;
  PlacePointAlong(4, 1, R2, R_A(2));
  X_A(6) = (X_A(5) + X_A(7)) / 2;
  Y_A(6) = (Y_A(5) + Y_A(7)) / 2;
}

namespace {

// The triangular prism: base 1-2-3, top 4-5-6; the front corners 2 and 5
// lie `depth` tenths of the width edge away at `frontAngle` degrees.
void DrawPrism(float depth, float frontAngle) {
  PlaceTemplatePoint(1, 0, 3);
  PlaceTemplatePoint(4, 0, 13);
  R1 = SIZE * 10;
  R_A(1) = 5 * PI / 180;
  PlacePointAlong(3, 1, R1, R_A(1));
  R2 = R1 * depth / 10;
  R_A(2) = frontAngle * PI / 180;
  PlacePointAlong(2, 1, R2, R_A(2));
  PlacePointAlong(6, 4, R1, R_A(1));
  PlacePointAlong(5, 4, R2, R_A(2));
  FillFace({1, 2, 5, 4}, 0, 13);
  FillFace({2, 3, 6, 5}, 0, 11);
  FillFace({4, 5, 6}, 0, 9);
  DrawHiddenEdgeBetween(1, 3, 5);
}

// The triangular pyramid: base 1-2-3, apex 5 above the middle of 1-3 at
// the height of the construction point 4.
void DrawPyramid(float depth, float frontAngle) {
  PlaceTemplatePoint(1, 0, 3);
  PlaceTemplatePoint(4, 0, 13.5f);
  R1 = SIZE * 10;
  R_A(1) = 3 * PI / 180;
  PlacePointAlong(3, 1, R1, R_A(1));
  R2 = R1 * depth / 10;
  R_A(2) = frontAngle * PI / 180;
  PlacePointAlong(2, 1, R2, R_A(2));
  X_A(5) = (X_A(1) + X_A(3)) / 2;
  Y_A(5) = Y_A(4);
  FillFace({1, 2, 5}, 0, 13);
  FillFace({2, 3, 5}, 0, 11);
  DrawHiddenEdgeBetween(1, 3, 5);
}

}  // namespace

void DrawTriangularPrismFigure() { DrawPrism(6.4f, -15); }
void DrawRegularTriangularPrismFigure() { DrawPrism(7, -30); }
void DrawTriangularPyramidFigure() { DrawPyramid(6.4f, -15); }
void DrawRegularTriangularPyramidFigure() { DrawPyramid(7, -30); }

// The shared quadrilateral pyramid with the square base's shallower depth.
void DrawRegularQuadPyramidFigure() { DrawBoxConstruction({3, 13, 5.5f, true}); }

void DrawUprightCylinderFigure() {
  PlaceTemplatePoint(0, 4.5f, 7.5f);
  PlaceTemplatePoint(1, 0, 3);
  PlaceTemplatePoint(2, 9, 3);
  PlaceTemplatePoint(3, 0, 12);
  PlaceTemplatePoint(4, 9, 12);
  PlaceTemplatePoint(5, 4.5f, 3);
  PlaceTemplatePoint(6, 4.5f, 12);
  R1 = SIZE * 4.5f;
  rt::FillEllipse(X_A(5), Y_A(5), R1, 0, 13, 1.0f / 3);
  // The side covers the back half of the base's outline, which the dotted
  // arc below brings back.
  FillFace({1, 2, 4, 3}, 13, 13);
  rt::FillEllipse(X_A(6), Y_A(6), R1, 0, 9, 1.0f / 3);
  rt::DrawLine(X_A(1), Y_A(1), X_A(3), Y_A(3), 0);
  rt::DrawLine(X_A(2), Y_A(2), X_A(4), Y_A(4), 0);
  TAKASA = R1 / 3;
  ZX0 = X_A(1);
  ZY0 = Y_A(1);
  ZX1 = X_A(2);
  ZY1 = Y_A(2);
  HOUKOU = -1;
  HABA = 5;
  CCC2 = 0;
  AAA_S = "";
  DrawDottedArc();
}

}  // namespace fendro
