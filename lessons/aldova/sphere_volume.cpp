// sphere_volume.cpp - topic 2 step ①: a hemisphere cup of water poured three
// times into the cylinder that just holds the sphere, and the sphere's
// volume from it.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// The hemisphere cup at point 7 (rim 8-9): the lower half disc and its rim,
// full of water (fill 11) or empty (fill 13).
void DrawHemisphereCup(int fill) {
  rt::FillEllipse(X_A(7), Y_A(7), R1, 0, fill, 1, 0, 0.5f);
  rt::FillEllipse(X_A(7), Y_A(7), R1, 0, fill, 1.0f / 3);
}

// The next cup stands on the frame's origin moved by hand: points 7-9 from
// the cells kept in U_A/V_A.
void PlaceCupFromCells() {
  for (int i = 7; i <= 9; ++i) {
    X_A(i) = GX0 + SIZE * U_A(i);
    Y_A(i) = GY0 - SIZE * V_A(i);
  }
}

// One pour: the water up to `level` px, the vessel and water drawn anew.
void PourUpTo(float level) {
  V_A(3) = level;
  V_A(4) = level;
  V_A(6) = level;
  DrawCylinderVessel();
  DrawVesselWater();
}

// The sphere of the same radius beside the cylinder, on the first cup's place.
void DrawGreenSphere() { DrawSphereHighlightBand(7, 8, 9, 9, 5, true); }

// The radius and height of the cylinder and the sphere's radius.
void LabelCylinderAndSphere(std::string_view radius, std::string_view height) {
  DrawDimensionArc(6, 4, radius, 0, 1, 1);
  DrawDimensionArc(1, 3, height, -20, 1, 5);
  DrawDimensionArc(7, 9, radius, 0, 1, 1);
}

}  // namespace

// ① P215Q.
void ShowHemispherePouringStep() {
  OpenStep(40, 40 + 81, 30);
  WriteAt(XI0, YI1, 3, "教科書P215 Q をやろう。");

  SetUpFigureFrame(XI2 + 30, 50, 9, 6, 50);
  T_A(1) = GX0;
  F_A(1) = GY0;
  T_A(2) = GX1;
  R = 2;
  SetCellPoint(1, 0, 1);
  SetCellPoint(2, X_A(1) + 2 * R, Y_A(1));
  SetCellPoint(3, X_A(1), Y_A(1) + 2 * R);
  SetCellPoint(4, X_A(2), Y_A(3));
  SetCellPoint(5, (X_A(1) + X_A(2)) / 2, Y_A(1));
  SetCellPoint(6, X_A(5), Y_A(3));
  SetCellPoint(8, X_A(4) + 1, (Y_A(1) + Y_A(3)) / 2);
  SetCellPoint(9, X_A(8) + 2 * R, Y_A(8));
  SetCellPoint(7, (X_A(8) + X_A(9)) / 2, Y_A(8));
  SetCellPoint(0, X_A(5), Y_A(7));
  SetCellPoint(11, X_A(1), Y_A(0));
  SetCellPoint(12, X_A(2), Y_A(0));
  for (int i = 7; i <= 9; ++i) {
    U_A(i) = X_A(i);
    V_A(i) = Y_A(i);
  }
  ConvertPointsToPixels(0, 9);
  ConvertPointsToPixels(11, 12);
  for (int i = 0; i <= 12; ++i) {
    U_A(10 + i) = X_A(i);
    V_A(10 + i) = Y_A(i);
  }
  R1 = X_A(5) - X_A(1);

  // The sphere in its cylinder, the full cup beside it.
  DrawCylinderVessel();
  DrawSphereHighlightBand(0, 11, 12, 11, 5, false);
  DrawSegment(3, 1, 0);
  DrawSegment(4, 2, 0);
  rt::DrawEllipse(X_A(6), Y_A(6), R1, 0, 1.0f / 3);
  DrawBaseBackHalf(7);
  DrawHemisphereCup(11);

  Pause();
  DrawCylinderVessel();  // the empty cylinder
  Pause();

  // Three pours, each cup shown full, then empty once poured.
  for (int i = 1; i <= 6; ++i) {
    U_A(i) = X_A(i);
    V_A(i) = Y_A(i);
  }
  PourUpTo(Y_A(1) - 1.3333334f * SIZE);
  DrawHemisphereCup(13);
  GX0 = T_A(1) + 4 * SIZE;
  PlaceCupFromCells();
  DrawHemisphereCup(11);
  Pause();
  PourUpTo(Y_A(1) - 2.6666667f * SIZE);
  DrawHemisphereCup(13);
  GX0 = T_A(1) + 4 * SIZE;
  GY0 = F_A(1) - 3 * SIZE;
  PlaceCupFromCells();
  DrawHemisphereCup(11);
  Pause();
  PourUpTo(Y_A(3));
  DrawHemisphereCup(13);

  Pause();
  WriteAtXI0(7, "半球の容器3杯で、", 50);
  WriteAtXI0(7, "円柱の容器はいっぱいになる。", 50);
  Pause();
  WriteAtXI0(3, "半球の体積は", 50);
  WriteAtXI0(3, "円柱の体積の何倍？", 50);
  Pause();
  WriteOn(5, " ﾀ1/3ﾀ倍");
  Pause();
  WriteAtXI0(7, "球の体積は", 50);
  WriteAtXI0(3, "円柱の体積の何倍？", 50);

  // Only the text column stays; the sphere takes the first cup's place.
  rt::FillBox(T_A(2), 0, T_A(2) + 1760, 0 + 1800, 15, 15);
  DrawCylinderVessel();
  for (int i = 0; i <= 12; ++i) {
    X_A(i) = U_A(10 + i);
    Y_A(i) = V_A(10 + i);
  }
  DrawGreenSphere();
  Pause();
  WriteOn(5, " ﾀ2/3ﾀ倍");
  Pause();
  WriteAtXI0(7, "半径2cmのとき、球の体積は？", 60);
  LabelCylinderAndSphere("2cm", "4cm");
  Pause();
  WriteAtXI0(0, "π*2^2*4*ﾀ2/3ﾀ=", 60);
  Pause();
  WriteOn(0, "π*4*4*ﾀ2/3ﾀ=");
  Pause();
  WriteOn(3, "ﾀ32/3ﾀπ(cm^3)");
  Pause();
  DrawCylinderVessel();
  DrawGreenSphere();
  WriteAtXI0(7, "半径rcmのとき、球の体積は？", 60);
  LabelCylinderAndSphere("rcm", "2rcm");
  Pause();
  WriteAtXI0(0, "πr^2*2r*ﾀ2/3ﾀ=", 60);
  Pause();
  WriteOn(0, "π*r*r*r*2*ﾀ2/3ﾀ=");
  Pause();
  WriteOn(3, "ﾀ4/3ﾀπr^3(cm^3)");
  Pause();
  XI1 = GX1 + 160;
  YI1 = GY2 - 30;
  WriteLine(5, "半径rcmの球の体積Vcm^3は", 30);
  Pause();
  WriteAt(XI1 + 120, YI1 + 70, 5, "V=ﾀ4/3ﾀπr^3");
}

}  // namespace aldova
