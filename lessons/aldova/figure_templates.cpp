// figure_templates.cpp - the step helpers and the figures that several Aldova
// steps draw with their own numbers (see aldova.h).
//
// A template converts only the points it has just set, so a step shown any
// number of times draws the same figure. Scratch overwritten: A, B (chords),
// KAKUDO, what DrawDottedArc and ComputeArcPoint change (R, RR, H, ZX*, ZY*).
#include <cmath>
#include <vector>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "platform/platform.h"

namespace aldova {

// Global state and the helpers that steps draw with. A step sets up a frame of cells, places
// numbered points in cell units, converts them to pixels, and then draws cylinders, cones, nets,
// spheres and a box from those points. Each drawing call first loads shared scratch (R1, R2, RR,
// TAKASA, HOUKOU, HABA, CCC2, AAA_S) and then calls DrawDottedArc or an rt fill or draw. So a
// placing helper must run before its matching draw. FMAESU keeps the sphere drill's previous
// radius so that the next one differs.
float FMAESU = 0;
// These are sector bounds as fractions of a turn, passed as the last two arguments of
// rt::FillEllipse and rt::DrawEllipse. SetConeNetPoints stores the start in H2 and the end in H1,
// so DrawConeNetSector passes them in the order (H2, H1).
float H1 = 0, H2 = 0, H3 = 0;

// ---------------------------------------------------------------------------
// Step script helpers
// ---------------------------------------------------------------------------
void OpenStandardStep() { OpenStep(XI0, 40, 30); }

// The title stands 10 px above the text row YI1, at the left margin XI1.
void WriteTitle(int colour, std::string_view text) { WriteAt(XI1, YI1 - 10, colour, text); }

// ---------------------------------------------------------------------------
// Frames and points
// ---------------------------------------------------------------------------

void SetUpFrameByHand(float ggx, float ggy, float yoko, float tate, float size) {
  // Sets the frame directly from a pixel corner, cell counts and a cell size. For example, yoko 12
  // and size 30 put GX2 360 px right of GGX.
  GGX = ggx;
  GGY = ggy;
  YOKO = yoko;
  TATE = tate;
  SIZE = size;
  GX1 = GGX;
  GY1 = GGY;
  GX2 = GX1 + SIZE * YOKO;
  GY2 = GY1 + SIZE * TATE;
  // The frame's origin is the left edge and the far vertical edge GY2, which is GGY plus tate
  // cells.
  GX0 = GX1;
  GY0 = GY2;
}

// Stores cell coordinates only; the point keeps them until ConvertPointToPixels turns them into
// pixels.
void SetCellPoint(int i, float x, float y) {
  X_A(i) = x;
  Y_A(i) = y;
}

// The range is inclusive at both ends; if first is greater than last, no point is converted.
void ConvertPointsToPixels(int first, int last) {
  for (int i = first; i <= last; ++i) ConvertPointToPixels(i);
}


// ---------------------------------------------------------------------------
// Lines, faces, dotted edges and labels
// ---------------------------------------------------------------------------
void DrawDimensionArc(int from, int to, std::string_view label, float takasa, float houkou, float haba, float aaax,
                      float aaay, int labelColour, int dotColour) {
  // Loads the chord, both colours, the label and the bow's shape into shared scratch, and then
  // draws one labelled dotted arc between the two pixel points.
  SetChord(from, to);
  CCC1 = static_cast<float>(labelColour);
  CCC2 = static_cast<float>(dotColour);
  AAA_S = std::string(label);
  TAKASA = takasa;
  HOUKOU = houkou;
  HABA = haba;
  AAAX = aaax;
  AAAY = aaay;
  DrawDottedArc();
}

void DrawPointDot(int i, int colour, float radius) { rt::FillEllipse(X_A(i), Y_A(i), radius, colour, colour); }

void DrawVertexLetter(int i, std::string_view letter, float dx, float dy, int colour) {
  WriteAtNoStore(X_A(i) + dx, Y_A(i) + dy, colour, letter);
}

// ---------------------------------------------------------------------------
// Upright cylinder view and its net
// ---------------------------------------------------------------------------
void SetUprightCylinderCells() {
  // The cylinder is 9 cells wide: the base ends 1 and 2 lie at y 3, the top ends 3 and 4 at y 12,
  // and their centres are 5 and 6. Point 4 copies point 3's y, so point 3 must be set first. The
  // caller converts these points.
  SetCellPoint(0, 4.5f, 7.5f);
  SetCellPoint(1, 0, 3);
  SetCellPoint(2, 9, 3);
  SetCellPoint(3, 0, 12);
  SetCellPoint(4, 9, Y_A(3));
  SetCellPoint(5, 4.5f, 3);
  SetCellPoint(6, 4.5f, Y_A(3));
}

void DrawBaseBackHalf(float haba) {
  // R1 must already hold the pixel radius. The bulge is a third of it, matching the 1/3 squash of
  // the base ellipse.
  TAKASA = R1 / 3;
  SetChord(1, 2);
  CCC2 = 0;
  HOUKOU = -1;
  HABA = haba;
  AAA_S.clear();
  DrawDottedArc();
}

void DrawUprightCylinderView(int topFill) {
  // Order matters: the base first, then the side over its back half, then the top over the side,
  // and last the dotted back half, so that the hidden edge still shows.
  rt::FillEllipse(X_A(5), Y_A(5), R1, 0, 13, 1.0f / 3);
  FillFace({1, 2, 4, 3}, 13, 13);  // the side hides the base's back half
  rt::FillEllipse(X_A(6), Y_A(6), R1, 0, topFill, 1.0f / 3);
  DrawSegment(1, 3, 0);
  DrawSegment(2, 4, 0);
  DrawBaseBackHalf(5);
}

void SetCylinderNetCells() {
  SetCellPoint(11, 1, 9);
  SetCellPoint(12, X_A(11), 4);
  SetCellPoint(13, X_A(12) + 4 * PI, Y_A(12));  // the circumference of a radius of 2 cells
  SetCellPoint(14, X_A(13), Y_A(11));
  // Circle 15 sits 2 cells below edge 11-14 (y 9 to 11) and circle 16 at y 2, 2 cells below edge
  // 12-13 at y 4. With a radius of 2, each circle touches its edge. Point 17 is on the rim of
  // circle 15.
  SetCellPoint(15, (X_A(11) + X_A(14)) / 2, Y_A(11) + 2);
  SetCellPoint(16, X_A(15), 2);
  SetCellPoint(17, X_A(15) + 2, Y_A(15));
}

void PlaceCylinderNetBelow() {
  // The net's frame is placed 80 px right of the current frame's left and 80 px inside its far
  // edge GY2, so this must run while the view's frame is still set.
  SetUpFrameByHand(GX1 + 80, GY2 - 80, 12, 12, 30);
  SetCylinderNetCells();
  ConvertPointsToPixels(11, 17);
  // This overwrites the view's R1; for example, 2 cells at size 30 give 60 px.
  R1 = 2 * SIZE;
}

void LabelCylinderNet(std::string_view radius, std::string_view height) {
  DrawDimensionArc(15, 17, radius, 0, 1, 8, 80, -30);
  DrawDimensionArc(11, 12, height, 20, 1, 8);
}

void DrawCylinderNet(int circleFill) {
  rt::FillEllipse(X_A(15), Y_A(15), R1, 0, circleFill, 1);
  rt::FillEllipse(X_A(16), Y_A(16), R1, 0, circleFill, 1);
  FillFace({11, 12, 13, 14}, 0, 13);
}

void DrawCylinderNetBelow(int circleFill, std::string_view radius, std::string_view height) {
  PlaceCylinderNetBelow();
  DrawCylinderNet(circleFill);
  LabelCylinderNet(radius, height);
}

void HighlightCylinderNet() {
  DrawSegment(11, 14, 5);
  rt::DrawEllipse(X_A(15), Y_A(15), R1, 5, 1);
}

// ---------------------------------------------------------------------------
// Ellipse-placed base
// ---------------------------------------------------------------------------
void PlaceOnBaseEllipse(int m, int a, int b, float takasa, float degrees) {
  // Points a and b are already in pixels. ComputeArcPoint leaves its result in ZX and ZY, which
  // become point m.
  ZX0 = X_A(a);
  ZY0 = Y_A(a);
  ZX1 = X_A(b);
  ZY1 = Y_A(b);
  TAKASA = takasa;
  KAKUDO = degrees;
  ComputeArcPoint();
  X_A(m) = ZX;
  Y_A(m) = ZY;
}

// ---------------------------------------------------------------------------
// Upright cone view and its net
// ---------------------------------------------------------------------------
void SetUprightConeCells(float w, float y0, float h) {
  // Points 1 and 2 are the base ends, w apart, 3 is the base centre and 4 is the apex h cells
  // above it. The rolled cone passes w 4 and h √21 ≈ 4.58, so the slant side is 5 cells. These
  // points are converted here, and RR takes the base radius in pixels.
  SetCellPoint(1, 0, y0);
  SetCellPoint(2, w, Y_A(1));
  SetCellPoint(3, w / 2, Y_A(1));
  SetCellPoint(4, w / 2, Y_A(1) + h);
  ConvertPointsToPixels(1, 4);
  RR = SIZE * (w / 2);
}

void DrawUprightConeView(int faceOutline, float backBulge, float backHaba, float frontBulge, int baseColour) {
  FillFace({4, 1, 2}, faceOutline, 13);
  // Only half a turn of the base ellipse, squashed to a third, is filled, over the triangle 4-1-2.
  rt::FillEllipse(X_A(3), Y_A(3), RR, 13, 13, 1.0f / 3, 0, 0.5f);
  // RR is read before each arc: the dotted arc leaves the half chord in it,
  // which is the base's radius again.
  SetChord(1, 2);
  CCC2 = static_cast<float>(baseColour);
  TAKASA = RR * backBulge;
  HOUKOU = -1;
  HABA = backHaba;
  AAA_S.clear();
  DrawDottedArc();
  SetChord(1, 2);
  CCC2 = static_cast<float>(baseColour);
  TAKASA = RR * frontBulge;
  HOUKOU = 1;
  HABA = 1;
  AAA_S.clear();
  DrawDottedArc();
  DrawSegment(4, 1, 0);
  DrawSegment(4, 2, 0);
}

void SetConeNetPoints(float baseX, float baseY, float apexX, float apexY, float r1Cells, float r2Cells,
                      float degreesA, float degreesB, float start, float end) {
  // Only the two centres, 0 and 10, are converted. Points 5, 11 and 12 are placed in pixels along
  // R1 and R2; angle π puts point 5 at the base radius's end on one side of O'.
  SetCellPoint(0, baseX, baseY);
  ConvertPointToPixels(0);
  SetCellPoint(10, apexX, apexY);
  ConvertPointToPixels(10);
  R1 = r1Cells * SIZE;
  R2 = r2Cells * SIZE;
  R_A(1) = degreesA * PI / 180;
  R_A(2) = degreesB * PI / 180;
  H2 = start;
  H1 = end;
  PlacePointAlong(5, 0, R1, PI);
  PlacePointAlong(11, 10, R2, R_A(1));
  PlacePointAlong(12, 10, R2, R_A(2));
}

void DrawConeNetBase(std::string_view radiusLabel, int baseFill) {
  rt::FillEllipse(X_A(0), Y_A(0), R1, 0, baseFill, 1);
  DrawPointDot(0, 0);
  DrawVertexLetter(0, "O'", 0, 0, 0);
  DrawSegment(5, 0, 0);
  DrawDimensionArc(5, 0, radiusLabel, 0, -1, 8, -80);
}

void DrawConeNetSector(std::string_view slantLabel) {
  // The sector runs from H2 to H1, as SetConeNetPoints stored them.
  rt::FillEllipse(X_A(10), Y_A(10), R2, 0, 13, 1, H2, H1);
  DrawPointDot(10, 0);
  DrawVertexLetter(10, "O", -14, -60);
  DrawSegment(11, 10, 0);
  DrawSegment(12, 10, 0);
  DrawDimensionArc(11, 10, slantLabel, -20, -1, 8);
  DrawVertexLetter(11, "A", -40, -50);
  DrawVertexLetter(12, "B", 10, -50);
}

void DrawConeNet(std::string_view radiusLabel, std::string_view slantLabel, int baseFill) {
  DrawConeNetBase(radiusLabel, baseFill);
  DrawConeNetSector(slantLabel);
}

// ---------------------------------------------------------------------------
// Sphere highlight band
// ---------------------------------------------------------------------------
namespace {

// The two bows along the equator in the background colour: the back one
// dotted, the front one as a broad band at draw width 20.
void DrawHighlightBows(int left, int right, float backHaba) {
  SetChord(left, right);
  CCC2 = 15;
  HOUKOU = -1;
  TAKASA = R1 / 3;
  HABA = backHaba;
  AAA_S.clear();
  DrawDottedArc();
  // The front band is drawn at width 20, and the width then goes back to 5, the width
  // OpenExerciseItem sets for figures.
  rt::SetDrawWidth(20);
  SetChord(left, right);
  CCC2 = 15;
  HOUKOU = 1;
  TAKASA = R1 / 4;
  HABA = 2;
  AAA_S.clear();
  DrawDottedArc();
  rt::SetDrawWidth(5);
}

}  // namespace

void DrawSphereHighlightBand(int c, int left, int right, int fill, float backHaba, bool outlineAgain) {
  // The disc is filled first so that the background-coloured bows lie on top of it. The outline
  // can be drawn again after them.
  rt::FillEllipse(X_A(c), Y_A(c), R1, 0, fill, 1);
  DrawHighlightBows(left, right, backHaba);
  if (outlineAgain) rt::DrawEllipse(X_A(c), Y_A(c), R1, 0, 1);
}

void DrawBandedSphere(float ggx, float ggy, float size, std::string_view radiusLabel) {
  SetUpFigureFrame(ggx, ggy, 4, 4, size);
  // With R = 2 in a 4 by 4 frame, the centre is (2, 2) and the equator's ends are (0, 2) and (4,
  // 2).
  R = 2;
  SetCellPoint(1, R, R);
  SetCellPoint(2, X_A(1) - R, R);
  SetCellPoint(3, X_A(1) + R, R);
  ConvertPointsToPixels(1, 3);
  R1 = SIZE * R;
  DrawSphereHighlightBand(1, 2, 3, 14, 2, true);
  DrawDimensionArc(2, 1, radiusLabel, 0, -1, 3, 10);
}

void DrawHemisphereHighlightBand(int c, int left, int right, int fill, float backHaba) {
  // A full-width half turn, then a half turn squashed to a third, make up the hemisphere's body
  // and its flat face.
  rt::FillEllipse(X_A(c), Y_A(c), R1, fill, fill, 1, 0.5f, 1);
  rt::FillEllipse(X_A(c), Y_A(c), R1, fill, fill, 1.0f / 3, 0, 0.5f);
  DrawHighlightBows(left, right, backHaba);
}

// ---------------------------------------------------------------------------
// Box construction
// ---------------------------------------------------------------------------
void BuildBoxConstruction(float baseY, float topY, bool box) {
  // Points 1 and 5 stand at x 0, from which 3 and 7 lie 10 cells away at 5°. Point 2 lies 5.5
  // cells away at −10°, and point 6 too when box is set. When box is false, points 6 and 8 are
  // left as they were.
  SetCellPoint(1, 0, baseY);
  ConvertPointToPixels(1);
  SetCellPoint(5, 0, topY);
  ConvertPointToPixels(5);
  R1 = SIZE * 10;
  R_A(1) = 5 * PI / 180;
  PlacePointAlong(3, 1, R1, R_A(1));
  PlacePointAlong(7, 5, R1, R_A(1));
  R2 = R1 * 5.5f / 10;
  R_A(2) = -10 * PI / 180;
  PlacePointAlong(2, 1, R2, R_A(2));
  if (box) PlacePointAlong(6, 5, R2, R_A(2));
  // R2 becomes the pixel length of edge 2-3, so points 4 and 8 lie that far from 1 and 5, at 23°.
  R2 = std::sqrt((X_A(2) - X_A(3)) * (X_A(2) - X_A(3)) + (Y_A(2) - Y_A(3)) * (Y_A(2) - Y_A(3)));
  R_A(2) = 23 * PI / 180;
  PlacePointAlong(4, 1, R2, R_A(2));
  if (box) PlacePointAlong(8, 5, R2, R_A(2));
}

}  // namespace aldova
