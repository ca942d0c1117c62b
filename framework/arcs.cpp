// arcs.cpp - directions, dotted half-ellipses over a chord, points on them,
// and labels set beside a point.
//
// Angles are radians counter-clockwise as seen on the screen (y up), 0 to
// 2*PI; arcs and sectors of the platform want turn fractions clockwise on the
// screen, 1 - angle / (2*PI). PI is the lessons' 3.14159, not M_PI: figures
// built from it must land on the same pixels whichever routine set it.
//
// Scratch overwritten here: H, R, RR, ZX3, ZY3, CX, CY, D1, D2, II, LLT, DY,
// HH, HHP, HH1-HH5, A$ (through the label's measuring).
#include <cmath>
#include <utility>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

constexpr float kPi = 3.14159f;

// The direction of (x1, y1) seen from (x0, y0). The atan form keeps the
// values of the lessons' own computation (level segments: 0 to the right,
// PI to the left and for two equal points).
float DirectionOf(float x0, float y0, float x1, float y1) {
  if (y1 < y0) return kPi / 2 + std::atan((x1 - x0) / (y1 - y0));
  if (y1 > y0) return 3 * kPi / 2 + std::atan((x1 - x0) / (y1 - y0));
  return x0 < x1 ? 0.0f : kPi;
}

// The point at parameter `degrees` on the half-ellipse over the chord from
// (ZX0, ZY0) whose half length is RR and direction H, bulge TAKASA: first
// unturned, along +x from the first end, into ZX3, ZY3; then turned about
// the first end by H into ZX, ZY.
void ArcPointAt(float degrees) {
  float t = degrees * kPi / 180;
  ZX3 = ZX0 + RR + RR * std::cos(t);
  ZY3 = ZY0 - TAKASA * std::sin(t);
  HHP = DirectionOf(ZX0, ZY0, ZX3, ZY3);
  R = std::sqrt((ZX3 - ZX0) * (ZX3 - ZX0) + (ZY3 - ZY0) * (ZY3 - ZY0));
  ZX = ZX0 + R * std::cos(H + HHP);
  ZY = ZY0 - R * std::sin(H + HHP);
}

// Half the chord (ZX0, ZY0)-(ZX1, ZY1) into RR, its vector into CX, CY and
// its direction into H (and HHP, HH, PI through ComputeDirectionAngle).
void MeasureChord() {
  CX = ZX1 - ZX0;
  CY = ZY1 - ZY0;
  RR = std::sqrt(CX * CX + CY * CY) / 2;
  ComputeDirectionAngle();
  H = HHP;
}

}  // namespace

void ComputeDirectionAngle() {
  PI = kPi;
  HHP = DirectionOf(ZX0, ZY0, ZX1, ZY1);
  HH = HHP * 180 / PI;
}

void ComputeRayAngles() {
  PI = kPi;
  HH3 = DirectionOf(ZX0, ZY0, ZX1, ZY1);
  HH1 = 1 - HH3 / (2 * PI);
  HH4 = DirectionOf(ZX0, ZY0, ZX2, ZY2);
  HHP = HH4;
  HH2 = 1 - HH4 / (2 * PI);
  if (ITI == -1) {
    std::swap(HH1, HH2);
    std::swap(HH3, HH4);
  }
  // The bisector of the counter-clockwise sweep from ray 1 to ray 2, which
  // is what an arc from HH2 to HH1 covers.
  HH5 = (HH3 + HH4) / 2;
  if (HH3 > HH4) HH5 = HH5 + PI;
}

void ComputeAngleDegrees() {
  ComputeRayAngles();
  if (HH3 > HH4) HH4 = HH4 + 2 * PI;
  HH5 = HH4 - HH3;
  HH = HH5 * 180 / PI;
  A_S = rt::Str(static_cast<float>(rt::Cint(10 * HH)) / 10);
  RemoveSpaces();
  KAKUDO_S = A_S;
}

void DrawDottedArc() {
  // A bulge below 16 counts in units of 16 pixels, so that the lessons can
  // write small heights; a negative one is taken as its size.
  if (TAKASA > 0 && TAKASA < 16) {
    TAKASA = 16 * TAKASA;
  } else if (TAKASA < 0) {
    TAKASA = std::fabs(TAKASA);
  }
  float firstX = ZX0, firstY = ZY0, secondX = ZX1, secondY = ZY1;
  MeasureChord();

  if (HOUKOU > 0) {
    D1 = 180;
    D2 = NAKA > 0 ? 180 + NAKA : 360;
  } else if (HOUKOU < 0) {
    D1 = 0;
    D2 = NAKA > 0 ? NAKA : 180;
  } else {
    D1 = 0;
    D2 = 180;
  }

  // The dots follow the parameter, not the arc length: they crowd towards
  // the ends of the chord, as the lessons' figures always showed them.
  for (II = D1; II <= D2; II = II + HABA) {
    ArcPointAt(II);
    rt::FillEllipse(ZX, ZY, 0.5f, rt::Cint(CCC2), rt::Cint(CCC2));
    // A spacing that does not move the parameter on (0, negative, or too
    // small to change it) would draw dots for ever: it is an illegal call.
    if (!(II + HABA > II)) rt::RaiseError(rt::kIllegalFunctionCall);
  }
  ArcPointAt((D1 + D2) / 2);

  ZX2 = secondX;
  ZY2 = secondY;
  ZX1 = firstX;
  ZY1 = firstY;
  ZX0 = ZX;
  ZY0 = ZY;
  NAGASA = 0;
  ITI = HOUKOU;
  PlaceVertexLabel();
  AAA_S.clear();
  NAKA = 0;
}

void ComputeArcPoint() {
  MeasureChord();
  ZX2 = ZX0 + RR;
  ZY2 = ZY0;
  ArcPointAt(KAKUDO);
  ZX1 = ZX3;
  ZY1 = ZY3;
}

void PlaceVertexLabel() {
  if (AAA_S.empty()) {
    // Nothing to measure or draw; the pen still goes to the label's place.
    LLT = 0;
    AA_S.clear();
  } else {
    float keptKakko = KAKKO;
    A_S = AAA_S;
    MeasureTextWidth();
    KAKKO = keptKakko;
  }
  ComputeRayAngles();
  DY = rt::KInstr(AAA_S, "ﾀ") > 0 ? 40 : 22;  // a stacked fraction is two lines high
  // The label's box turns its near side to the point: it starts right of a
  // point on its left, ends left of one on its right, and so on round.
  X = ZX0 + NAGASA * std::cos(HH5) + LLT * (std::cos(HH5) / 2 - 0.5f) + AAAX;
  Y = ZY0 - NAGASA * std::sin(HH5) - 2 * DY * (std::sin(HH5) / 2 + 0.5f) + AAAY;
  if (!AAA_S.empty()) {
    AA_S = AAA_S;
    if (MU_DO == 1) {
      TypesetSmallText();
    } else {
      DrawFormulaText();
    }
  }
  ITI = 0;
  AAAX = 0;
  AAAY = 0;
  NAGASA = 0;
  MU_DO = 0;
  AAA_S.clear();
}
