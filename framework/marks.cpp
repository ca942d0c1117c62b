// marks.cpp - the marks that say "parallel", "equal", "this angle" and
// "square corner" on a figure.
//
// All marks draw at the current draw width and leave it alone. The segment
// marks share CX, CY (B - A), D (its length) and DX, DY (the unit vector);
// the perpendicular direction is (-DY, DX).
//
// Scratch overwritten here: CX, CY, D, DX, DY, EX, EY, II, NAGASA1, and
// AX1, AY1, AX2, AY2 (which IntersectLines also leaves its result in).
#include <cmath>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

void MeasureSegment() {
  CX = BX - AX;
  CY = BY - AY;
  D = std::sqrt(CX * CX + CY * CY);
  DX = CX / D;
  DY = CY / D;
}

}  // namespace

void DrawParallelMarks() {
  MeasureSegment();
  BX1 = AX + CX * A / (A + B);
  BY1 = AY + CY * A / (A + B);
  EX = BX1 - NAGASA * DX;
  EY = BY1 - NAGASA * DY;
  AX1 = EX + NAGASA / 2 * -DY;
  AY1 = EY + NAGASA / 2 * DX;
  AX2 = EX - NAGASA / 2 * -DY;
  AY2 = EY - NAGASA / 2 * DX;
  if (HONSU <= 0 || HONSU > 6) HONSU = 1;
  int colour = rt::Cint(CCC2);
  for (II = 1; II <= HONSU; II = II + 1) {
    BX1 = BX1 + 16 * DX;
    BY1 = BY1 + 16 * DY;
    AX1 = AX1 + 16 * DX;
    AY1 = AY1 + 16 * DY;
    AX2 = AX2 + 16 * DX;
    AY2 = AY2 + 16 * DY;
    rt::DrawLine(AX1, AY1, BX1, BY1, colour);
    rt::DrawLine(AX2, AY2, BX1, BY1, colour);
  }
}

void DrawEqualLengthMarks() {
  if (AIDA == 0 || AIDA > 30) AIDA = 8;
  MeasureSegment();
  EX = (AX + BX) / 2 + ITI * DX;
  EY = (AY + BY) / 2 + ITI * DY;
  if (HONSU < 0 || HONSU > 6) HONSU = 1;
  AIDA1 = AIDA;
  int colour = rt::Cint(CCC2);
  // At least one stroke, also for HONSU = 0. AIDA grows by one spacing per
  // stroke, so a caller sets it again before the next call.
  II = 1;
  do {
    float cx = EX + AIDA * DX;
    float cy = EY + AIDA * DY;
    AX1 = cx + NAGASA * DY;
    AY1 = cy - NAGASA * DX;
    AX2 = cx - NAGASA * DY;
    AY2 = cy + NAGASA * DX;
    rt::DrawLine(AX1, AY1, AX2, AY2, colour);
    AIDA = AIDA + AIDA1;
    II = II + 1;
  } while (II <= HONSU);
}

void DrawAngleMark() {
  ComputeRayAngles();
  if (HONSU > 6) HONSU = 1;
  if (HONSU > 0) {
    for (II = 1; II <= HONSU; II = II + 1) {
      NAGASA1 = NAGASA - 8 * II;
      // An arc of no radius shows nothing; the callers keep NAGASA well above.
      if (NAGASA1 > 0) rt::DrawEllipse(ZX0, ZY0, NAGASA1, rt::Cint(CCC3), 1, HH2, HH1);
    }
  } else if (NAGASA > 0) {
    rt::FillEllipse(ZX0, ZY0, NAGASA, rt::Cint(CCC2), rt::Cint(CCC3), 1, HH2, HH1);
  }
  PlaceVertexLabel();
  ITI = 0;
  AAA_S.clear();
}

void DrawRightAngleMark() {
  ComputeRayAngles();
  ZX3 = ZX0 + NAGASA * std::cos(HH3);
  ZY3 = ZY0 - NAGASA * std::sin(HH3);
  ZX4 = ZX0 + NAGASA * std::cos(HH4);
  ZY4 = ZY0 - NAGASA * std::sin(HH4);
  ZX5 = ZX3 + NAGASA * std::cos(HH4);
  ZY5 = ZY3 - NAGASA * std::sin(HH4);
  rt::DrawPolyline({{ZX3, ZY3}, {ZX5, ZY5}, {ZX4, ZY4}}, rt::Cint(CCC2));
}
