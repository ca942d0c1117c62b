// aldova.h - the Aldova lessons: surface area, the sphere, and the worked
// answers to the chapter's exercises.
//
// Like the framework, the lessons work on the shared globals
// (framework/globals.h); the names below are Aldova's own. Steps are written
// as scripts: open, draw, pause, write, pause. Every text piece of a step
// stores the cursor (YI1 = Y, XI2 = X) through the Write* helpers of
// framework/patterns.h; labels on figures use WriteAtNoStore or the vertex
// letter below and leave the cursor alone.
//
// Index
//   1. Program globals
//   2. Main menu, goal screens and the bars of topics 1-2  (main_menu.cpp)
//   3. Step script helpers                                 (figure_templates.cpp)
//   4. Figure templates                                    (figure_templates.cpp)
//   5. Steps of topic 1: surface area from nets            (surface_area_*.cpp)
//   6. Steps of topic 2: the sphere                        (sphere_*.cpp)
// Topics 3-5, the exercise answers, are declared in exercises.h.
#pragma once

#include <initializer_list>
#include <string_view>

#include "figures/figures.h"
#include "framework/globals.h"
#include "framework/patterns.h"

namespace aldova {

// ---------------------------------------------------------------------------
// 1. Program globals
// ---------------------------------------------------------------------------
// The radius of the sphere drill's previous example; 0 at program start,
// never reset, so the next example's radius differs even across visits.
extern float FMAESU;
// Turn fractions of sector bounds (start, end, a third bound).
extern float H1, H2, H3;

// ---------------------------------------------------------------------------
// 2. Main menu, goal screens and the bars of topics 1-2
// ---------------------------------------------------------------------------
// The program's main menu; ends the program on "7　終了", never returns.
void RunAldovaMainMenu();
void ShowSurfaceAreaGoal();
void ShowSphereGoal();
// The bars of topics 1 and 2; each returns on its last item.
void RunSurfaceAreaTopic();
void RunSphereTopic();

// ---------------------------------------------------------------------------
// 3. Step script helpers
// ---------------------------------------------------------------------------
// The standard step opening: full clear, XI1 = 40, YI1 = 30 (XI0 kept as it
// is), draw width 5.
void OpenStandardStep();
// The title piece at (XI1, YI1 - 10); stores.
void WriteTitle(int colour, std::string_view text);

// ---------------------------------------------------------------------------
// 4. Figure templates
//
// Points are indices into X_A/Y_A, first in cells of the current frame,
// then in pixels. Only the points a figure has just set are converted.
// Every template draws at the current draw width (5 in a step).
// ---------------------------------------------------------------------------
// Figures go on the invisible grid frame of SetUpFigureFrame (patterns.h).
// SetUpFrameByHand computes the same frame globals without DrawGridFrame (PI
// keeps the value an earlier frame left).
void SetUpFrameByHand(float ggx, float ggy, float yoko, float tate, float size);
// Point i at (x, y) in cells, not converted.
void SetCellPoint(int i, float x, float y);
// Points first..last converted from cells to pixels of the current frame.
void ConvertPointsToPixels(int first, int last);
// Segments, outlines, faces and hidden edges between numbered points and a
// point placed along a direction come from figures.h (DrawSegment,
// DrawOutline, FillFace, DrawHiddenEdgeBetween, PlacePointAlong).
// Dimension arc from point `from` (ZX0, ZY0) to point `to`: CCC1 = the label
// colour, CCC2 = the dot colour, AAA$ = label, then DrawDottedArc.
void DrawDimensionArc(int from, int to, std::string_view label, float takasa, float houkou, float haba,
                      float aaax = 0, float aaay = 0, int labelColour = 3, int dotColour = 3);

// A point marker's dot: a filled circle of `radius` at point i, filled in
// its own colour.
void DrawPointDot(int i, int colour, float radius = 6);
// A vertex letter at (X_A(i) + dx, Y_A(i) + dy) with DrawFormulaText;
// leaves the text cursor alone.
void DrawVertexLetter(int i, std::string_view letter, float dx, float dy, int colour = 3);

// Upright cylinder view. SetUprightCylinderCells sets points 0-6 in cells
// (0 (4.5, 7.5) centre, 1 (0, 3), 2 (9, 3) base ends, 3 (0, 12), 4 (9, 12)
// top ends, 5 (4.5, 3), 6 (4.5, 12) centres); the step converts them and
// sets R1. DrawUprightCylinderView then draws from pixel points 1-6 and R1:
// base ellipse (fill 13), side 1-2-4-3 (13/13), top ellipse (fill
// `topFill`), generators 1-3, 2-4, TAKASA = R1/3 and the dotted back half of
// the base (HABA 5).
void SetUprightCylinderCells();
void DrawUprightCylinderView(int topFill);
// The base's back half again as a dotted half-ellipse over 1-2: TAKASA =
// R1/3, CCC2 0, HOUKOU -1, HABA `haba`, no label.
void DrawBaseBackHalf(float haba);

// Cylinder net. SetCylinderNetCells sets points 11-17 in cells (the side
// rectangle 11-12-13-14, 4 PI cells wide, the circle centres 15 and 16, the
// end of the top radius 17) on a frame set up by the caller. DrawCylinderNet
// draws, from pixel points 11-16 and R1, the two circles (fill
// `circleFill`) and the side rectangle (fill 13). HighlightCylinderNet
// draws 11-14 and the top circle again in colour 5.
void SetCylinderNetCells();
void DrawCylinderNet(int circleFill);
void HighlightCylinderNet();
// The net's frame placed from the cylinder's and computed by hand (GGX =
// GX1 + 80, GGY = GY2 - 80, 12 x 12 cells of 30, nothing drawn), points
// 11-17 set and converted, R1 = 2 cells.
void PlaceCylinderNetBelow();
// The net's dimension arcs: the top radius 15->17 (TAKASA 0, HOUKOU 1,
// HABA 8, label shifted 80, -30) and the side 11->12 (TAKASA 20, HOUKOU 1,
// HABA 8), labels in colour 3.
void LabelCylinderNet(std::string_view radius, std::string_view height);
// The three together: the net placed below, drawn and labelled.
void DrawCylinderNetBelow(int circleFill, std::string_view radius, std::string_view height);

// Ellipse-placed base: point m = the point at `degrees` on the half-ellipse
// over the chord from point a to point b with bulge `takasa` px
// (ComputeArcPoint).
void PlaceOnBaseEllipse(int m, int a, int b, float takasa, float degrees);

// Upright cone view. SetUprightConeCells sets 1 (0, y0), 2 (w, y0),
// 3 (w/2, y0) and the apex 4 (w/2, y0 + h) in cells, converts 1-4 and sets
// RR = SIZE * w / 2. DrawUprightConeView draws the lateral face 4-1-2
// (outline `faceOutline`, fill 13), the front half of the base (fill 13),
// the base's back half dotted (TAKASA = RR * backBulge, HOUKOU -1, HABA
// backHaba) and front half dense (TAKASA = RR * frontBulge, HOUKOU 1, HABA
// 1) in `baseColour`, and the slant edges 4-1, 4-2 in colour 0.
void SetUprightConeCells(float w, float y0, float h);
void DrawUprightConeView(int faceOutline = 13, float backBulge = 1.0f / 5, float backHaba = 5,
                         float frontBulge = 1.0f / 3, int baseColour = 0);

// Cone net. SetConeNetPoints, on the frame the caller set up: O' (point 0)
// and O (point 10) from cells, each converted; R1, R2 = the cells times
// SIZE; R_A(1), R_A(2) = the directions of OA and OB (degrees, stored in
// radians); H2, H1 = the sector's start and end (turn fractions); point 5 =
// O' + R1 towards PI, A (11) and B (12) = O + R2 towards R_A(1), R_A(2).
// DrawConeNetBase: the base circle (fill `baseFill`), the dot at O' and
// "O'" on it in colour 0, the radius 5-0 and its dimension arc (label
// `radiusLabel`, TAKASA 0, HOUKOU -1, HABA 8, AAAX -80). DrawConeNetSector:
// the sector H2 -> H1 (fill 13), the dot at O with "O" in colour 3 at
// (-14, -60), OA and OB, the arc 11->10 (label `slantLabel`, TAKASA -20,
// HOUKOU -1, HABA 8), "A" at (-40, -50) and "B" at (+10, -50). DrawConeNet
// draws both.
void SetConeNetPoints(float baseX, float baseY, float apexX, float apexY, float r1Cells, float r2Cells,
                      float degreesA, float degreesB, float start, float end);
void DrawConeNetBase(std::string_view radiusLabel, int baseFill = 9);
void DrawConeNetSector(std::string_view slantLabel);
void DrawConeNet(std::string_view radiusLabel, std::string_view slantLabel, int baseFill = 9);

// Sphere highlight band on centre point c, radius R1, equator chord
// left-right: the disc (outline 0, fill `fill`), the back bow (colour 15,
// HOUKOU -1, TAKASA R1/3, HABA backHaba), the front bow at draw width 20
// (HOUKOU 1, TAKASA R1/4, HABA 2), draw width 5, and the outline again when
// `outlineAgain`.
void DrawSphereHighlightBand(int c, int left, int right, int fill, float backHaba, bool outlineAgain);
// The hemisphere's band: the upper half disc and the base's front half
// (aspect 1/3) in `fill` instead of the whole disc, then the two bows.
void DrawHemisphereHighlightBand(int c, int left, int right, int fill, float backHaba);
// The sphere of the exercises on an invisible 4 x 4 frame at (ggx, ggy) of
// `size` px: R = 2 cells, centre 1, equator 2-3, filled 14 under the
// highlight band and outlined again, its radius 2-1 dotted and labelled.
void DrawBandedSphere(float ggx, float ggy, float size, std::string_view radiusLabel);

// Box construction on the frame the caller set up: vertex 1 (0, baseY) and
// 5 (0, topY) from cells; R1 = 10 cells, R_A(1) = 5 degrees: 3 and 7;
// R2 = 5.5 tenths of R1, R_A(2) = -10 degrees: 2 (and 6 for a box);
// R2 = |2-3|, R_A(2) = 23 degrees: 4 (and 8 for a box).
void BuildBoxConstruction(float baseY, float topY, bool box);

// ---------------------------------------------------------------------------
// 5. Steps of topic 1: surface area from nets
// ---------------------------------------------------------------------------
void ShowStaircasePrismStep();      // ① P209Q
void ShowCylinderExampleStep();     // ② 例1
void ShowSquarePrismProblemStep();  // ③ P213 問1
void ShowRectangleCylinderStep();   // ④ P213 問2
void ShowConeExampleStep();         // ⑤ 例2
void ShowConeProblemStep();         // ⑥ P214 問3

// ---------------------------------------------------------------------------
// 6. Steps of topic 2: the sphere
// ---------------------------------------------------------------------------
void ShowHemispherePouringStep();   // ① P215Q
void ShowSphereSurfaceStep();       // ② 表面積
void RunSphereDrillStep();          // ③ 例1, the random drill
void ShowSphereProblemStep();       // ④ P217 問1
void ShowHemisphereProblemStep();   // ⑤ P217 問2

}  // namespace aldova
