// lines.cpp - lines through two points, their crossings and feet, and
// arrows.
//
// Lines are handled by slope and intercept, as the lessons computed their
// shadow corners and diagonals; a vertical line gets the slope 1000, which
// no slanted line of a figure reaches.
//
// Scratch overwritten here: CX, CY, D, DX, DY, EX, EY, ZX1, ZY1, ZX2, ZY2
// (arrows), A$ (number texts).
#include <cmath>
#include <utility>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

constexpr float kVerticalSlope = 1000;

// The text of a number for a label, without the blank before it.
std::string NumberText(float v) {
  A_S = rt::Str(v);
  RemoveSpaces();
  return A_S;
}

}  // namespace

void IntersectLines() {
  if (AY == BY) {
    A1 = 0;
    B1 = AY;
  } else if (AX == BX) {
    A1 = kVerticalSlope;
    AX2 = AX;
  } else {
    A1 = (BY - AY) / (BX - AX);
    B1 = AY - A1 * AX;
  }
  if (DY == CY) {
    A2 = 0;
    B2 = CY;
  } else if (DX == CX) {
    A2 = kVerticalSlope;
    AX2 = CX;
  } else {
    A2 = (DY - CY) / (DX - CX);
    B2 = CY - A2 * CX;
  }
  if (A1 == A2) return;  // parallel: the caller keeps its old point
  if (A1 == kVerticalSlope) {
    AY2 = A2 * AX2 + B2;
    return;
  }
  if (A2 == kVerticalSlope) {
    AY2 = A1 * AX2 + B1;
    return;
  }
  AX2 = (B1 - B2) / (A2 - A1);
  AY2 = (-A1 * (B2 - B1) + B1 * (A2 - A1)) / (A2 - A1);
}

void MarkPerpendicularFoot() {
  if (AX == BX) {
    EX = AX;
    EY = CY;
  } else if (AY == BY) {
    EX = CX;
    EY = AY;
  } else {
    AA1 = (BY - AY) / (BX - AX);
    BB1 = AY - AA1 * AX;
    AA2 = -1 / AA1;
    BB2 = CY - AA2 * CX;
    EX = (BB2 - BB1) / (AA1 - AA2);
    EY = (AA1 * BB2 - AA2 * BB1) / (AA1 - AA2);
  }
  rt::FillEllipse(EX, EY, 2, 15, 15);  // a white dot: the foot shows as a gap in the line
}

void DrawArrow() {
  for (;;) {
    std::swap(ZX0, ZX);
    std::swap(ZY0, ZY);
    if (MUKI == -1) {
      std::swap(ZX0, ZX);
      std::swap(ZY0, ZY);
    }
    // (ZX0, ZY0) is the tip now.
    int colour = rt::Cint(CCC2);
    rt::DrawLine(ZX, ZY, ZX0, ZY0, colour);
    CX = ZX0 - ZX;
    CY = ZY0 - ZY;
    D = std::sqrt(CX * CX + CY * CY);
    DX = CX / D;
    DY = CY / D;
    EX = ZX0 - NAGASA * DX;
    EY = ZY0 - NAGASA * DY;
    ZX1 = EX + NAGASA / 2 * -DY;
    ZY1 = EY + NAGASA / 2 * DX;
    ZX2 = EX - NAGASA / 2 * -DY;
    ZY2 = EY - NAGASA / 2 * DX;
    rt::DrawLine(ZX1, ZY1, ZX0, ZY0, colour);
    rt::DrawLine(ZX2, ZY2, ZX0, ZY0, colour);
    if (YA != 2) break;
    // A second pass with the ends exchanged: with MUKI = -1 it heads the
    // other end, giving a double-headed arrow.
    std::swap(ZX0, ZX);
    std::swap(ZY0, ZY);
    YA = 0;
  }
  MUKI = 0;
}

void DrawDisplacementArrows() {
  if (GX4 < GX3) {
    std::swap(GX3, GX4);
    std::swap(GY3, GY4);
  }
  rt::SetDrawWidth(4);
  ZX0 = GX3;
  ZY0 = GY3;
  ZX = GX4;
  ZY = GY3;
  MUKI = 1;
  CCC2 = 7;
  NAGASA = 16;
  DrawArrow();
  ZX0 = GX4;
  ZY0 = GY3;
  ZX = GX4;
  ZY = GY4;
  MUKI = 1;
  CCC2 = 3;
  NAGASA = 16;
  DrawArrow();

  X_S = NumberText((GX4 - GX3) / SIZE);
  float rise = (GY3 - GY4) / SIZE;
  Y_S = NumberText(rise);
  // A fraction of a cell gets its leading zero ("0.5", "-0.5"); the number
  // text leaves it out.
  if (std::fabs(rise) < 1 && rise != 0) {
    Y_S = Y_S[0] == '-' ? "-0" + Y_S.substr(1) : "0" + Y_S;
  }
  if (rt::KMid(HYOUJI_S, 1, 1) == "y") LabelHorizontalDisplacement();
  if (rt::KMid(HYOUJI_S, 2, 1) == "y") LabelVerticalDisplacement();
}

void LabelHorizontalDisplacement() {
  CCC1 = 7;
  X = (GX3 + GX4) / 2 - 14;
  // Above the horizontal arrow when the vertical one goes up from its end.
  Y = GY4 < GY3 ? GY3 - 44 : GY3;
  AA_S = X_S;
  DrawFormulaText();
}

void LabelVerticalDisplacement() {
  CCC1 = 3;
  X = GX4;
  Y = (GY3 + GY4) / 2 - 16;
  AA_S = Y_S;
  DrawFormulaText();
}

void IntersectLineAtCoordinate() {
  if (AX == BX) {
    X1 = AX;
    Y1 = CY;
    return;
  }
  if (AY == BY) {
    X1 = CX;
    Y1 = AY;
    return;
  }
  A = (BY - AY) / (BX - AX);
  B = AY - A * AX;
  // A negative coordinate marks the one asked for.
  if (CX < 0) {
    X1 = (CY - B) / A;
    Y1 = CY;
  }
  if (CY < 0) {
    Y1 = A * CX + B;
    X1 = CX;
  }
}
