// regular_polyhedra_figures.cpp - the regular tetrahedron and octahedron in
// oblique view, and the dodecahedron and icosahedron seen face-on, built on
// two concentric rings of points.
//
// Scratch overwritten: A, B (the last edge's ends), KAKU, SIZE1 and what
// DrawDottedArc and DrawPolygonOutline change.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/fendro/fendro.h"
#include "platform/platform.h"

namespace fendro {

namespace {

void VisibleEdge(int a, int b) { rt::DrawLine(X_A(a), Y_A(a), X_A(b), Y_A(b), 0); }

// The outer ring 1..n as a closed polygon at width 5, without labels.
void DrawSilhouette(int n) {
  for (int i = 1; i <= n; ++i) {
    G_A(i, 1) = X_A(i);
    G_A(i, 2) = Y_A(i);
  }
  KAKU = static_cast<float>(n);
  SIZE1 = 5;
  CCC2 = 0;
  NAGASA = 10;
  AAA_S = "";
  DrawPolygonOutline();
}

// The centre at cell (5, 5), then the outer ring 1..n at 5 cells and the
// inner ring 11..10+n at 3 cells, on n directions from straight up,
// `step` degrees apart.
void BuildRings(int n, float step) {
  PlaceTemplatePoint(0, 5, 5);
  rt::SetDrawWidth(5);
  R1 = 5 * SIZE;
  for (int i = 1; i <= n; ++i) {
    R_A(i) = (90 + step * static_cast<float>(i - 1)) * PI / 180;
    PlacePointAlong(i, 0, R1, R_A(i));
  }
  R1 = 3 * SIZE;
  for (int i = 1; i <= n; ++i) PlacePointAlong(10 + i, 0, R1, R_A(i));
}

}  // namespace

void DrawRegularTetrahedronFigure() {
  PlaceTemplatePoint(1, 0, 4);
  PlaceTemplatePoint(4, 0, 11);  // carries the apex height
  R1 = SIZE * 10;
  R_A(1) = 3 * PI / 180;
  PlacePointAlong(3, 1, R1, R_A(1));
  R2 = R1 * 7 / 10;
  R_A(2) = -30 * PI / 180;
  PlacePointAlong(2, 1, R2, R_A(2));
  X_A(5) = (X_A(1) + X_A(3)) / 2;
  Y_A(5) = Y_A(4);
  FillFace({1, 2, 5}, 0, 13);
  FillFace({2, 3, 5}, 0, 11);
  DrawHiddenEdgeBetween(1, 3, 5);
}

void DrawRegularOctahedronFigure() {
  BuildSquareBaseWithApex(5, 10.5f);
  // The lower apex: the upper one mirrored through the mean height of 1 and 3.
  X_A(8) = X_A(6);
  Y_A(8) = Y_A(1) + Y_A(3) - Y_A(6);
  FillFace({1, 2, 6}, 0, 13);
  FillFace({2, 3, 6}, 0, 11);
  DrawHiddenEdgeBetween(4, 6, 15);
  DrawHiddenEdgeBetween(4, 3, 7);
  DrawHiddenEdgeBetween(4, 1, 9);
  FillFace({1, 2, 8}, 0, 13);
  FillFace({2, 3, 8}, 0, 11);
  DrawHiddenEdgeBetween(4, 8, 10);
}

// Odd inner points make the front face, even ones the back face.
void DrawRegularDodecahedronFigure() {
  BuildRings(10, 36);
  CCC3 = 13;
  // Faces carry no outline of their own; the black edges come afterwards.
  FillFace({11, 13, 15, 17, 19}, 15, 15);
  FillFace({1, 2, 3, 13, 11}, 13, 13);
  FillFace({3, 4, 5, 15, 13}, 11, 11);
  FillFace({5, 6, 7, 17, 15}, 9, 9);
  FillFace({7, 8, 9, 19, 17}, 11, 11);
  FillFace({9, 10, 1, 11, 19}, static_cast<int>(CCC3), static_cast<int>(CCC3));
  rt::SetDrawWidth(4);
  for (int i = 2; i <= 10; i += 2) {
    DrawHiddenEdgeBetween(i, 10 + i, 16);
    // The back pentagon closes from 20 to 12: there is no ring point 22.
    DrawHiddenEdgeBetween(10 + i, i == 10 ? 12 : 12 + i, 8);
  }
  rt::SetDrawWidth(5);
  for (int i = 1; i <= 9; i += 2) VisibleEdge(i, 10 + i);
  DrawSilhouette(10);
  rt::DrawPolyline({{X_A(11), Y_A(11)},
                    {X_A(13), Y_A(13)},
                    {X_A(15), Y_A(15)},
                    {X_A(17), Y_A(17)},
                    {X_A(19), Y_A(19)},
                    {X_A(11), Y_A(11)}},
                   0);
}

// Even inner points make the front triangle (a corner at the bottom), odd
// ones the back triangle. Points 7 and 17 repeat 1 and 11 so that the loops
// close the rings.
void DrawRegularIcosahedronFigure() {
  BuildRings(6, 60);
  X_A(7) = X_A(1);
  Y_A(7) = Y_A(1);
  X_A(17) = X_A(11);
  Y_A(17) = Y_A(11);
  // The front face itself stays unpainted.
  FillFace({1, 2, 12}, 11, 11);
  FillFace({1, 12, 16}, 13, 13);
  FillFace({1, 16, 6}, 11, 11);
  FillFace({2, 3, 12}, 11, 11);
  FillFace({12, 3, 14}, 13, 13);
  FillFace({16, 14, 5}, 13, 13);
  FillFace({16, 5, 6}, 11, 11);
  FillFace({3, 4, 14}, 11, 11);
  FillFace({4, 5, 14}, 11, 11);
  rt::SetDrawWidth(4);
  for (int i = 1; i <= 5; i += 2) {
    int b = 10 + i;
    DrawHiddenEdgeBetween(b, i == 1 ? 6 : i - 1, 6);
    DrawHiddenEdgeBetween(b, i, 14);
    DrawHiddenEdgeBetween(b, i + 1, 6);
    DrawHiddenEdgeBetween(b, b + 2, 6);  // 15 -> 17 is 15 -> 11
  }
  rt::SetDrawWidth(5);
  CCC2 = 0;
  for (int i = 2; i <= 6; i += 2) {
    int f = 10 + i;
    rt::DrawLine(X_A(f), Y_A(f), X_A(i == 2 ? 16 : f - 2), Y_A(i == 2 ? 16 : f - 2), static_cast<int>(CCC2));
    rt::DrawLine(X_A(f), Y_A(f), X_A(i - 1), Y_A(i - 1), static_cast<int>(CCC2));
    rt::DrawLine(X_A(f), Y_A(f), X_A(i), Y_A(i), static_cast<int>(CCC2));
    rt::DrawLine(X_A(f), Y_A(f), X_A(i + 1), Y_A(i + 1), static_cast<int>(CCC2));  // 16 -> 7 is 16 -> 1
  }
  DrawSilhouette(6);
}

}  // namespace fendro
