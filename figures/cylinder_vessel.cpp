// The upright cylinder vessel of the pouring demonstrations, and the water
// that fills it to a level.
#include <vector>

#include "figures/figures.h"
#include "platform/platform.h"

namespace {

constexpr float kBaseFlattening = 1.0f / 3;

// Benrith's lessons outline the surface in the water's own colour.
int WaterSurfaceOutline() { return CurrentProgram == ProgramKind::Benrith ? 11 : 10; }

// The generators 1-3 and 2-4 of the vessel.
void DrawVesselSides() {
  M = 1;
  N = 3;
  rt::DrawLine(X_A(M), Y_A(M), X_A(N), Y_A(N), 0);
  M = 2;
  N = 4;
  rt::DrawLine(X_A(M), Y_A(M), X_A(N), Y_A(N), 0);
}

void DrawHalfEllipse(float houkou, float haba) {
  CCC2 = 0;
  HOUKOU = houkou;
  HABA = haba;
  AAA_S = "";
  DrawDottedArc();
}

}  // namespace

void DrawCylinderVessel() {
  rt::FillEllipse(X_A(5), Y_A(5), R1, 0, 13, kBaseFlattening);
  A = 1;
  B = 2;
  C = 4;
  D = 3;
  FillFace({1, 2, 4, 3}, 13, 13);
  rt::FillEllipse(X_A(6), Y_A(6), R1, 0, 13, kBaseFlattening);
  DrawVesselSides();

  // The far half of the bottom, behind the body.
  SetChord(1, 2);
  TAKASA = R1 / 3;
  DrawHalfEllipse(-1, 5);
}

void DrawVesselWater() {
  // The vessel's near rim, densely dotted: it shows through above the water.
  SetChord(3, 4);
  DrawHalfEllipse(1, 1);

  rt::FillEllipse(U_A(5), V_A(5), R1, 0, 11, kBaseFlattening);
  A = 1;
  B = 2;
  C = 4;
  D = 3;
  rt::FillPolygon({{U_A(A), V_A(A)}, {U_A(B), V_A(B)}, {U_A(C), V_A(C)}, {U_A(D), V_A(D)}, {U_A(A), V_A(A)}},
                  11, 11);
  rt::FillEllipse(U_A(6), V_A(6), R1, WaterSurfaceOutline(), 11, kBaseFlattening);
  DrawVesselSides();

  TAKASA = R1 / 3;
  SetWaterChord(3, 4);
  DrawHalfEllipse(-1, 5);
  SetWaterChord(3, 4);
  DrawHalfEllipse(1, 1);
  SetWaterChord(1, 2);
  DrawHalfEllipse(-1, 5);
}
