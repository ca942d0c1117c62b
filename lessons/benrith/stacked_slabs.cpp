// stacked_slabs.cpp - topic 3 steps ② and ③: a cuboid slab and a cylinder
// slab, each worked alone and then stacked five high, one slab per key, so
// that the volume reads as (base area) x (height).
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// Base point i on the half-ellipse over the base chord 1-0 (TAKASA 30).
void PlaceOnBaseEllipse(int i, float kakudo) {
  ZX0 = X_A(1);
  ZY0 = Y_A(1);
  ZX1 = X_A(0);
  ZY1 = Y_A(0);
  TAKASA = 30;
  KAKUDO = kakudo;
  ComputeArcPoint();
  X_A(i) = ZX;
  Y_A(i) = ZY;
}

// The cuboid slab on the frame just set up: the base 1-2-3-4 on the ellipse
// over the chord 1-0, and its top 5-8 one cell higher.
void PlaceSlabPoints() {
  X_A(1) = 0;
  Y_A(1) = 1;
  X_A(0) = 6;
  Y_A(0) = 1;
  ConvertPointToPixels(1);
  ConvertPointToPixels(0);
  X_A(3) = X_A(0);
  Y_A(3) = Y_A(0);
  PlaceOnBaseEllipse(3, 0);
  PlaceOnBaseEllipse(2, 280);
  PlaceOnBaseEllipse(4, 100);
  for (int i = 1; i <= 4; ++i) {
    X_A(i + 4) = X_A(i);
    Y_A(i + 4) = Y_A(i) - SIZE;
  }
}

// The front, right and top faces of the slab whose base is point `b` + 1..4.
void FillSlab(int b) {
  FillFace({b + 5, b + 1, b + 2, b + 6}, 0, 13);
  FillFace({b + 6, b + 2, b + 3, b + 7}, 0, 11);
  FillFace({b + 8, b + 5, b + 6, b + 7}, 0, 9);
}

// The cylinder of h cells on the frame just set up: base diameter 1-2 at
// cell height 2, top diameter 3-4, centres 5 and 6; R1 = the radius; point 9
// is where the figure's mark stands.
void PlaceCylinderPoints(float h) {
  const float cells[6][2] = {{0, 2}, {6, 2}, {0, 2 + h}, {6, 2 + h}, {3, 2}, {3, 2 + h}};
  for (int i = 1; i <= 6; ++i) {
    X_A(i) = cells[i - 1][0];
    Y_A(i) = cells[i - 1][1];
    ConvertPointToPixels(i);
  }
  R1 = X_A(5) - X_A(1);
  X_A(9) = X_A(1);
  Y_A(9) = Y_A(3) - 2 * SIZE;
}

}  // namespace

void StackedPrismStep() {
  OpenStep(40, 121, 30);
  WriteAt(XI0, YI1, 0, "課1 次の立体の体積を求めなさい。");

  SetUpFigureFrame(XI0, 100, 6, 4, 50);
  T_A(1) = GX1;
  F_A(1) = GY2;
  PlaceSlabPoints();
  FillSlab(0);
  XY().Hidden(1, 4, 8);
  XY().Hidden(8, 4, 20);
  XY().Hidden(3, 4, 5);
  X_A(9) = X_A(1);
  Y_A(9) = Y_A(8) - SIZE;
  WriteAtNoStore(X_A(9), Y_A(9), 3, "①直方体");
  DrawLabelledArc(1, 2, "4cm", 1, 8, 20);
  DrawLabelledArc(2, 3, "3cm", 1, 10, 20);
  DrawLabelledArc(3, 7, "1cm", 1, 20, -10);
  ITI = -1;
  DrawRightAngleAt(2, 1, 3, 40);
  XY().Segment(6, 2, 0);  // over the marks
  Pause();
  WriteAt(T_A(1), F_A(1) + 50, 0, " 3*4*1");
  WriteAt(T_A(1), YI1 + 50, 5, "=12(cm^3)");
  Pause();

  WriteAt(XI0 + 600, 30, 3, "②");
  T_A(1) = X;
  F_A(1) = Y;
  SetUpFigureFrame(XI0 + 600, GGY, 6, 7, 50);
  PlaceSlabPoints();
  for (int i = 1; i <= 8; ++i) {
    X_A(i + 10) = X_A(i);
    Y_A(i + 10) = Y_A(i);
  }
  // Each slab covers the top face of the one below; their lower edges stay
  // as the seams.
  float slab = 0;
  RunKeyPacedFrames(slab, 1, 5, 1, [] {
    FillSlab(10);
    for (int i = 11; i <= 18; ++i) Y_A(i) = Y_A(i) - SIZE;
  });
  XY().Hidden(1, 4, 8);
  XY().Hidden(14, 4, 8);
  XY().Hidden(3, 4, 5);
  DrawLabelledArc(1, 2, "4cm", 1, 8, 20);
  DrawLabelledArc(2, 3, "3cm", 1, 10, 20);
  DrawLabelledArc(3, 13, "5cm", 1, 7, -20);
  Pause();
  WriteAt(T_A(1) + 20, F_A(1), 0, "12*5=");
  Pause();
  WriteOn(5, "60(cm^3)");
  Pause();
  WriteAt(GX1, GY2 + 80, 5, "角柱の体積=(底面積)*(高さ)");
  Pause();
  WriteAt(GX1, YI1 + 60, 5, "  V=Sh");
}

void StackedCylinderStep() {
  OpenStep(40, 121, 30);
  WriteAt(XI0, YI1, 0, "課2 円柱の体積を求めなさい。");

  SetUpFigureFrame(XI0, 100, 6, 5, 50);
  T_A(1) = GX2;
  F_A(1) = GY1;
  PlaceCylinderPoints(1);
  DrawUprightCylinderView();
  WriteAtNoStore(X_A(9), Y_A(9), 3, "①");
  DrawLabelledArc(6, 4, "4cm", -1, 1, 0);
  DrawLabelledArc(2, 4, "1cm", 1, 20, -10);
  T_A(3) = GX1;
  F_A(3) = GY2;
  Pause();
  WriteAt(T_A(1), F_A(1), 0, " π*4^2*1");
  WriteAt(T_A(1), YI1 + 50, 5, "=16π(cm^3)");
  Pause();

  SetUpFigureFrame(XI0 + 600, GGY, 6, 9, 50);
  PlaceCylinderPoints(5);
  WriteAtNoStore(X_A(9), Y_A(9), 3, "②");
  XY().FilledEllipse(5, R1, 0, 13, 1.0f / 3);
  U_A(1) = X_A(5);  // the current top centre
  V_A(1) = Y_A(5);
  U_A(2) = X_A(5) - R1;  // the current slab's side, top left ...
  V_A(2) = Y_A(5);
  U_A(3) = X_A(5) + R1;  // ... and bottom right
  V_A(3) = Y_A(5) + SIZE;
  // Each frame waits first, then draws its slab: the side band covers the
  // upper half of the top below, whose lower half stays as the seam.
  for (int k = 1; k <= 5; ++k) {
    for (int i = 1; i <= 3; ++i) V_A(i) = V_A(i) - SIZE;
    Pause();
    rt::FillBox(U_A(2), V_A(2), U_A(3), V_A(3), 13, 13);
    rt::FillEllipse(U_A(1), V_A(1), R1, 0, k < 5 ? 13 : 9, 1.0f / 3);
    rt::DrawLine(X_A(1), Y_A(1), U_A(2), V_A(2), 0);
    rt::DrawLine(X_A(2), Y_A(2), U_A(3), V_A(3) - SIZE, 0);
  }
  DottedArcBetween(1, 2, {R1 / 3, -1, 5, 0});
  Pause();
  DrawLabelledArc(6, 4, "4cm", -1, 1, 0);
  DrawLabelledArc(2, 4, "5cm", 1, 6, -20);
  Pause();
  WriteAt(T_A(3), F_A(3) + 50, 0, "16π*5=");
  Pause();
  WriteOn(5, "80π(cm^3)");
  Pause();
  WriteAt(XI0, YI1 + 80, 5, "円柱の体積=(底面積)*(高さ)");
  Pause();
  WriteLine(5, "V=Sh (V=πr^2h)", 60);
  Pause();
  WriteAt(44, 600, 0, "教科書P210 問1 をやろう。");
}

}  // namespace benrith
