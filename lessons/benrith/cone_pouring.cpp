// cone_pouring.cpp - topic 4 step ②: a cone vessel with the cylinder
// vessel's base and height is poured into it three times; the first pour
// frame by frame, the other two at once. An empty cone is set down in a row
// after each pour, so the row counts them.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// The first pour's steps: point 25 moves by (DDX, DDY) and the water rises
// DDY1 per frame; IJ counts the frames.
float DDX = 0;
float DDY = 0;
float DDY1 = 0;
float IJ = 0;

// An upright cone vessel from points 13-16 of the given arrays.
void DrawConeVesselFrom(const Points& p) {
  p.Face({13, 14, 15}, 13, 13);
  p.FilledEllipse(16, R1, 0, 13, 1.0f / 3);
  p.Segment(15, 13, 0);
  p.Segment(15, 14, 0);
}

// The water level of the cylinder vessel: the surface points 3, 4 and 6.
void SetWaterLevel(float level) {
  V_A(3) = level;
  V_A(4) = level;
  V_A(6) = level;
}

void EraseVesselArea() { rt::FillBox(T_A(1), F_A(1), T_A(2), F_A(2), 15, 15); }

// Cone i set down in the row, right of the cylinder.
void SetDownCone(int i) {
  U_A(13) = X_A(30 + i);
  V_A(13) = Y_A(30 + i);
  U_A(14) = U_A(13) + 6 * SIZE;
  V_A(14) = V_A(13);
  U_A(16) = (U_A(13) + U_A(14)) / 2;
  V_A(16) = (V_A(13) + V_A(14)) / 2;
  U_A(15) = U_A(16);
  V_A(15) = Y_A(31) + 9 * SIZE;
  DrawConeVessel();
}

void PlaceVesselPoints() {
  X_A(1) = 0;
  Y_A(1) = 2;
  X_A(2) = X_A(1) + 6;
  Y_A(2) = Y_A(1);
  X_A(3) = X_A(1);
  Y_A(3) = Y_A(1) + 9;
  X_A(4) = X_A(2);
  Y_A(4) = Y_A(3);
  X_A(5) = (X_A(1) + X_A(2)) / 2;
  Y_A(5) = Y_A(1);
  X_A(6) = X_A(5);
  Y_A(6) = Y_A(3);
  X_A(21) = X_A(5);
  Y_A(21) = Y_A(6) + 7;
  X_A(22) = X_A(5);
  Y_A(22) = Y_A(21) - 6;
  X_A(23) = X_A(5);
  Y_A(23) = Y_A(21) - 3;
  X_A(24) = X_A(21) + 9;
  Y_A(24) = Y_A(23);
  for (int i : {1, 2, 3, 4, 5, 6, 21, 22, 23, 24}) ConvertPointToPixels(i);
  for (int i = 1; i <= 10; ++i) {
    X_A(10 + i) = X_A(i) + 7 * SIZE;
    Y_A(10 + i) = Y_A(i);
  }
  X_A(26) = X_A(5) - 15;  // the foot of the stream
  Y_A(26) = Y_A(5);
  X_A(27) = X_A(5) + 15;
  Y_A(27) = Y_A(5);
  X_A(28) = (X_A(24) + 4 * X_A(21)) / 5;  // where the water in the cone ends
  Y_A(28) = (Y_A(24) + 4 * Y_A(21)) / 5;
  R1 = X_A(5) - X_A(1);
}

}  // namespace

void DrawTiltedConeVessel() {
  XY().Face({21, 22, 24}, 13, 13);
  XY().FilledEllipse(23, R1 / 3, 0, 13, 3);
  XY().Face({22, 24, 25}, 11, 11);
  XY().Face({22, 26, 27}, 11, 11);
  XY().Segment(24, 21, 0);
  XY().Segment(24, 22, 0);
  XY().Ellipse(23, R1 / 3, 0, 3);
}

void DrawConeVessel() { DrawConeVesselFrom(UV()); }

void ConePouringStep() {
  OpenStep(40, 40 + 81, 30);
  WriteAt(XI0, YI1, 3, "円柱の容器は､円錐の容器何杯でいっぱいになる?");

  SetUpFigureFrame(150, 100, 14, 19, 30);
  T_A(1) = XI0;  // the erase box spares the row, which starts at x 580
  F_A(1) = GY1;
  T_A(2) = GX2;
  F_A(2) = GY2;
  PlaceVesselPoints();
  DrawCylinderVessel();
  DrawLabelledArc(6, 4, "4cm", 1, 1, 0);
  DrawLabelledArc(1, 3, "9cm", -1, 5, -20);
  DrawConeVesselFrom(XY());
  DrawLabelledArc(16, 14, "4cm", -1, 1, 0);
  DrawLabelledArc(16, 15, "9cm", -1, 5, 0);
  Pause();

  DrawCylinderVessel();
  for (int i = 1; i <= 6; ++i) {
    U_A(i) = X_A(i);
    V_A(i) = Y_A(i);
  }
  DDX = (X_A(24) - X_A(28)) / 10;
  DDY = (Y_A(24) - Y_A(28)) / 10;
  DDY1 = 3 * SIZE / 10;
  // DrawVesselWater finds TAKASA = R1/3 from the vessel or its own last call.
  RunKeyPacedFrames(IJ, 0, 10, 1, [] {
    X_A(25) = X_A(28) + IJ * DDX;
    Y_A(25) = Y_A(28) + IJ * DDY;
    SetWaterLevel(Y_A(1) - IJ * DDY1);
    DrawTiltedConeVessel();
    DrawVesselWater();
  });
  SetWaterLevel(Y_A(3) + 6 * SIZE);
  DrawCylinderVessel();
  DrawVesselWater();
  Pause();

  SetUpFigureFrame(GX2 + 10, GY1, 20, 10, 30);
  for (int i = 1; i <= 3; ++i) {
    X_A(30 + i) = (i - 1) * 7;
    Y_A(30 + i) = 9;
    ConvertPointToPixels(30 + i);
  }
  // After the first pour point 25 stays at the apex: the later pours show
  // only the stream.
  // Water levels in cells below the rim: after pours 1-3, and during the
  // second and third pours.
  const float afterPour[3] = {6, 3, 0};
  const float duringNextPour[2] = {4, 2};
  for (int cone = 1; cone <= 3; ++cone) {
    EraseVesselArea();
    SetWaterLevel(Y_A(3) + afterPour[cone - 1] * SIZE);
    DrawCylinderVessel();
    DrawVesselWater();
    SetDownCone(cone);
    Pause();
    if (cone == 3) break;
    SetWaterLevel(Y_A(3) + duringNextPour[cone - 1] * SIZE);
    DrawCylinderVessel();
    DrawTiltedConeVessel();
    DrawVesselWater();
    Pause();
  }

  WriteAtXI0(7, "円錐の容器3杯で、");
  WriteAtXI0(7, "円柱の容器はいっぱいになる。");
  Pause();
  XI1 = GX1 - 180;
  YI1 = GY2;
  WriteLine(3, "円錐の体積=ﾀ1/3ﾀ*(円柱の体積)", 30);
  Pause();
  WriteLine(5, "円錐の体積=ﾀ1/3ﾀ*(底面積)*(高さ)", 70);
  Pause();
  WriteLine(5, "  V=ﾀ1/3ﾀSh", 60);
  Pause();
  WriteLine(3, "教科書P212 問2 をやろう。", 60);
}

}  // namespace benrith
