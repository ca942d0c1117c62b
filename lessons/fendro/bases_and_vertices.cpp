// bases_and_vertices.cpp - step ③ of topic 1: numbered callouts point at a
// base, a lateral face or the apex of four solids, and one key at a time each
// number gives way to its term.
//
// Anchors (where the arrows point) are U_A/V_A(1..6); the places of the
// names and boxes are U_A/V_A(10..17). The second pair overwrites the first.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/fendro/fendro.h"

namespace fendro {

namespace {

const char* const kNumbers[] = {"", "①", "②", "③", "④", "⑤", "⑥"};
const char* const kTerms[] = {"", "底面", "側面", "底面", "頂点", "側面", "底面"};

void SetPoint(int k, float x, float y) {
  U_A(k) = x;
  V_A(k) = y;
}

// Boxes ①-③ stand at places 11-13, boxes ④-⑥ at 15-17.
int PlaceOfBox(int k) { return k <= 3 ? 10 + k : 11 + k; }

// The callout box of box k with `text`, centred on its line.
void DrawCalloutBox(int k, const char* text) {
  int p = PlaceOfBox(k);
  X = U_A(p);
  Y = V_A(p);
  HABA = 80;
  TATE = 50;
  CCC1 = 5;
  CCC2 = 3;
  CCC3 = 15;
  A_S = text;
  DrawTextCellOnLine();
}

// Its arrow: from the box's left edge (①-③) or right edge (④-⑥) to anchor k.
void DrawCalloutArrow(int k) {
  int p = PlaceOfBox(k);
  ZX0 = k <= 3 ? U_A(p) : U_A(p) + 80;
  ZY0 = V_A(p) + 25;
  ZX = U_A(k);
  ZY = V_A(k);
  CCC2 = 7;
  NAGASA = 16;
  MUKI = 1;
  YA = 1;
  DrawArrow();
}

void DrawNumberedCallouts() {
  for (int k = 1; k <= 6; ++k) {
    DrawCalloutBox(k, kNumbers[k]);
    DrawCalloutArrow(k);
  }
}

// The fill hides the number; the arrow stays.
void Relabel(int k) { DrawCalloutBox(k, kTerms[k]); }

// A triangular prism and a triangular pyramid.
void DrawPrismPyramidPair() {
  SetUpFigureFrame(80, 200, 10, 15, 20);
  DrawTriangularPrismFigure();
  SetPoint(1, (X_A(4) + X_A(6)) / 2, (Y_A(5) + Y_A(6)) / 2);  // top face
  SetPoint(2, (X_A(3) + X_A(2)) / 2, (Y_A(6) + Y_A(3)) / 2);  // right lateral face
  SetPoint(3, (X_A(1) + X_A(3)) / 2, (Y_A(2) + Y_A(3)) / 2);  // base
  SetPoint(10, GX1 + 40, GY1 - 100);
  SetPoint(11, GX2 - 80, V_A(1) - 100);
  SetPoint(12, GX2 + 40, GY1 + 30);
  SetPoint(13, X_A(2), Y_A(2) + 20);
  WriteAtNoStore(U_A(10), V_A(10), 3, "角柱");

  SetUpFigureFrame(400, 200, 10, 15, 20);
  DrawTriangularPyramidFigure();
  SetPoint(4, X_A(5), Y_A(5));                                // apex
  SetPoint(5, (X_A(1) + X_A(2)) / 2, (Y_A(2) + Y_A(5)) / 2);  // front face
  SetPoint(6, (X_A(1) + X_A(3)) / 2, (Y_A(2) + Y_A(3)) / 2);  // base
  SetPoint(14, GX1 + 40, GY1 - 100);
  SetPoint(15, X_A(4) - 40, Y_A(4) - 60);
  SetPoint(16, U_A(12), V_A(12) + 60);
  SetPoint(17, X_A(1), Y_A(2) + 20);
  WriteAtNoStore(U_A(14), V_A(14), 3, "角錐");

  DrawNumberedCallouts();
}

// A cylinder and a cone.
void DrawCylinderConePair() {
  SetUpFigureFrame(680, 150, 10, 15, 20);
  DrawUprightCylinderFigure();
  SetPoint(1, X_A(6), Y_A(6));  // top centre
  SetPoint(2, X_A(0), Y_A(0));  // lateral surface
  SetPoint(3, X_A(5), Y_A(5));  // base centre
  SetPoint(10, GX1 + 40, GY1 - 75);
  SetPoint(11, GX2 - 40, V_A(1) - 80);
  SetPoint(12, GX2 + 40, GY1 + 50);
  SetPoint(13, GX2 + 20, Y_A(2) - 50);
  WriteAtNoStore(U_A(10), V_A(10), 3, "円柱");

  SetUpFigureFrame(1000, 150, 10, 15, 20);
  DrawConeFigure();
  SetPoint(4, X_A(6), Y_A(6));  // apex
  SetPoint(5, X_A(0), Y_A(0));  // lateral surface
  SetPoint(6, X_A(5), Y_A(5));  // base centre
  SetPoint(14, GX1 + 40, GY1 - 75);
  SetPoint(15, X_A(1) - 40, Y_A(6) - 60);
  SetPoint(16, U_A(12), V_A(12) + 60);
  SetPoint(17, U_A(13), V_A(13) + 60);
  WriteAtNoStore(U_A(14), V_A(14), 3, "円錐");

  DrawNumberedCallouts();
}

}  // namespace

void BasesFacesVerticesStep() {
  OpenStep(XI0, 40, 30);
  DrawPrismPyramidPair();
  WriteAt(XI1, YI1, 5, "<底面,側面,頂点>");
  Pause();
  for (int k = 1; k <= 5; ++k) {
    Relabel(k);
    Pause();
  }
  Relabel(6);
  DrawCylinderConePair();
  Pause();
  for (int k = 1; k <= 5; ++k) {
    Relabel(k);
    Pause();
  }
  Relabel(6);
}

}  // namespace fendro
