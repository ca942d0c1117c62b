// figures.h - the solid figures that several lesson programs share.
//
// Like the framework routines, each figure takes no parameters: the caller
// sets globals (a grid frame, corner points, a radius), calls, and reads the
// vertices it leaves in X_A/Y_A. A figure converts to pixels only the points
// it sets itself, so a step may draw it any number of times and every other
// entry of X_A/Y_A stays as it was. Faces are drawn in a fixed order, later
// ones painting over the borders of earlier ones, then the dotted hidden
// edges over the faces.
//
// Where the programs differ (the staircase's frame, the water surface's
// outline, Fendro's cone and sphere colours) the routine reads
// CurrentProgram; a lesson never switches anything.
//
// Index
//   1. Staircase prism and its labels        (figures/staircase_prism.cpp)
//   2. Cylinder vessel and its water         (figures/cylinder_vessel.cpp)
//   3. Labelled sphere                       (figures/labelled_sphere.cpp)
//   4. Right triangular prism ABC-DEF        (figures/prism_abcdef.cpp)
//   5. Box construction                      (figures/box_construction.cpp)
//   6. Cone and sphere on a grid frame       (figures/cone_sphere.cpp)
//   7. Helpers the figures build with        (figures/figure_points.cpp)
#pragma once

#include <initializer_list>

#include "framework/framework.h"

// ---------------------------------------------------------------------------
// 1. Staircase prism
// ---------------------------------------------------------------------------
// Three steps in oblique view on its own invisible 14 x 12 frame of 30 px
// (top left (720, 225); Benrith (720, 200); Emvar and Dremmit (40, 200)).
// Leaves X_A/Y_A(1..18) in pixels (17, 18: the right edge at the tread
// heights, not drawn), the frame globals, R1 = 150, R_A(1) = 150 degrees in
// radians, CCC5 = 11, CCC2 = 0, HOUKOU = 1, HABA = 8, TAKASA = 0.
void DrawStaircasePrism();
// The seven dimension arcs ("3cm" on the depth, "2cm" on each riser and
// tread) on the vertices DrawStaircasePrism left. Leaves CCC1 = CCC2 = 7,
// HOUKOU = -1, HABA = 10, TAKASA = 20, A = 16, B = 15.
void LabelStaircasePrism();

// ---------------------------------------------------------------------------
// 2. Cylinder vessel and its water
// ---------------------------------------------------------------------------
// The vessel from pixel points X_A/Y_A(1..6) (bottom ends, top ends, bottom
// and top centres) and radius R1. Leaves TAKASA = R1/3 (as the dotted arc
// scales it), A = 1, B = 2, C = 4, D = 3, M = 2, N = 4, CCC2 = 0,
// HOUKOU = -1, HABA = 5.
void DrawCylinderVessel();
// Water in that vessel up to the level of U_A/V_A(3, 4, 6), the water's
// points with the vessel's roles. Draws the vessel's near rim with the
// TAKASA it finds (the vessel's R1/3). The surface is outlined 10, in
// Benrith 11. Leaves what DrawCylinderVessel leaves.
void DrawVesselWater();

// ---------------------------------------------------------------------------
// 3. Labelled sphere
// ---------------------------------------------------------------------------
// The drill's ball on its own invisible 4 x 4 frame of 90 px at (760, 30),
// its radius labelled T_SA(1) + "cm". Leaves X_A/Y_A(1..3) (centre, left and
// right end of the equator), R = 2, R1 = 180, CCC1 = CCC2 = 3, A = 2,
// B = 1, HOUKOU = -1, HABA = 3, TAKASA = 0, and the draw width at 5.
void DrawLabelledSphere();

// ---------------------------------------------------------------------------
// 4. Right triangular prism ABC-DEF
// ---------------------------------------------------------------------------
// From pixel points X_A/Y_A(1..6) = D, E, F, A, B, C: three yellow faces,
// the hidden edge DF, the right angle at B and the six letters. Leaves
// CCC1 = 3, CCC2 = 5, NAGASA = 30, ITI = -1, TAKASA = 0, HOUKOU = 1,
// HABA = 5, and the text pen after "F".
void DrawPrismABCDEF();

// ---------------------------------------------------------------------------
// 5. Box construction of quadrilateral prisms and pyramids
// ---------------------------------------------------------------------------
// On the grid frame the caller has just set up (GX0, GY0, SIZE, PI). Leave
// X_A/Y_A(1..8) (pyramid 1..7) in pixels, R1 = 10 cells, R2 = the length of
// base edge 2-3, R_A(1) = 5 and R_A(2) = 23 degrees in radians, CCC2 = 0,
// HOUKOU = 1, HABA = 8 (pyramid 9), TAKASA = 0.
void DrawQuadPrismFigure();         // base at cell height 3, top 9.5, depth 6.4
void DrawTallQuadPrismFigure();     // top 12.5, depth 6.4
void DrawRegularQuadPrismFigure();  // top 12.5, depth 5.5
void DrawCubeFigure();              // base 2, top 9, depth 5.5
void DrawQuadPyramidFigure();       // base 3, construction top 13, depth 6.4

// The constants that tell the members apart. Other figures built the same
// way (a regular pyramid, say) call DrawBoxConstruction with their own.
struct BoxShape {
  float baseHeight;  // cell height of vertex 1, the base's left corner
  float topHeight;   // cell height of vertex 5, above vertex 1
  float depth;       // front edge 1-2 as tenths of the width edge 1-3
  bool pyramid;      // apex at the middle of the top diagonal 5-7
};
void DrawBoxConstruction(const BoxShape& shape);

// ---------------------------------------------------------------------------
// 6. Cone and sphere on a grid frame
// ---------------------------------------------------------------------------
// On the caller's frame (GX0, GY0, SIZE), a 10-cell footprint. Both leave
// X_A/Y_A(0..6) in pixels, R1 = 5 cells, TAKASA = R1/3, CCC2 = 0,
// HOUKOU = 1, HABA = 1. The cone also leaves R2 = its slant height,
// CCC3 = 13, HONSU = 0; its base is outlined 13, in Fendro 14. The sphere
// is filled 11, in Fendro 13, and leaves A = 3, B = 4.
void DrawConeFigure();
void DrawSphereFigure();

// ---------------------------------------------------------------------------
// 7. Helpers the figures build with
// ---------------------------------------------------------------------------
// Cell units to pixels of the current frame, in place, for point i only.
void ConvertPointToPixels(int i);
// A filled polygon through the listed points of X_A/Y_A and back to the first.
void FillFace(std::initializer_list<int> points, int border, int fill);
// The chord of the next dotted arc: A = a, B = b, (ZX0, ZY0) = point a,
// (ZX1, ZY1) = point b of X_A/Y_A, or of U_A/V_A for the water's chords.
void SetChord(int a, int b);
void SetWaterChord(int a, int b);

// The lesson programs draw their figures from the same numbered points:
// the segment a-b, the open polyline through the listed points, and the
// hidden edge a-b (DrawHiddenEdge; leaves A = a, B = b), all on X_A/Y_A.
void DrawSegment(int a, int b, int colour);
void DrawOutline(std::initializer_list<int> points, int colour);
void DrawHiddenEdgeBetween(int a, int b, float haba, int colour = 0);
// Point i = point `from` + `length` px in the direction `radians`
// (counter-clockwise on the screen from +x, y growing downward):
// x + length cos t, y - length sin t.
void PlacePointAlong(int i, int from, float length, float radians);
