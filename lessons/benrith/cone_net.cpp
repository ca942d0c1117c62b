// cone_net.cpp - topic 2 step ③ (problem 4): a cone of slant height 6 cm
// and base radius 4 cm, its net, the sector's radius and arc, and its
// central angle from radius : slant height.
#include <cmath>
#include <string>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// The sector's bounds as turn fractions: the 240-degree sector whose gap
// opens upward between 30 and 150 degrees.
float H1, H2;

}  // namespace

void ShowConeNetStep() {
  const Points p = XY();
  OpenPage208Step("4");

  // The cone: base diameter 1-2 round the centre 3, apex 4.
  SetUpFigureFrame(480, 350, 8, 7, 40);
  RR = 4;
  H = std::sqrt(6 * 6 - RR * RR);
  p.Cells({{1, 0, 1.5f}, {2, 2 * RR, 1.5f}, {3, RR, 1.5f}, {4, 4, 1.5f + H}});
  RR = SIZE * RR;
  p.Face({4, 1, 2}, 13, 13);
  p.FilledEllipse(3, RR, 13, 13, 1.0f / 3, 0, 0.5f);
  DottedArcBetween(1, 2, {RR / 5, -1, 5, 0});
  DottedArcBetween(1, 2, {RR / 3, 1, 1, 0});  // RR is half the chord again
  p.Segment(4, 1, 0);
  p.Segment(4, 2, 0);
  DottedArcBetween(1, 4, {-20, -1, 8, 3, "6cm", 3});
  DottedArcBetween(1, 3, {0, 1, 5, 3, "4cm", 3});

  // The net: the base circle round 0 touching the sector round 10.
  SetUpFigureFrame(GX2 + 40, 70, 12, 18, 30);
  R1 = 4;
  R2 = 6;
  p.Cells({{0, R2, R1}, {10, R2, 2 * R1 + R2}});
  R1 = R1 * SIZE;
  R2 = R2 * SIZE;
  R_A(1) = 150 * PI / 180;
  R_A(2) = 30 * PI / 180;
  H1 = 11.0f / 12;
  H2 = 7.0f / 12;
  X_A(5) = X_A(0) + R1 * std::cos(PI);
  Y_A(5) = Y_A(0) - R1 * std::sin(PI);
  X_A(11) = X_A(10) + R2 * std::cos(R_A(1));
  Y_A(11) = Y_A(10) - R2 * std::sin(R_A(1));
  X_A(12) = X_A(10) + R2 * std::cos(R_A(2));
  Y_A(12) = Y_A(10) - R2 * std::sin(R_A(2));
  p.FilledEllipse(0, R1, 0, 9);
  p.Segment(5, 0, 0);
  DottedArcBetween(5, 0, {-20, -1, 8, 0, "4cm", 0});
  p.FilledEllipse(10, R2, 0, 13, 1, H1, H2);
  p.Segment(11, 10, 0);
  p.Segment(12, 10, 0);
  Pause();

  WriteAtXI0(0, "(1)", 60);
  WriteAt(XI1, YI1, 3, "おうぎ形の半径=母線の長さ");
  WriteOn(0, "だから", 30);
  Pause();
  WriteOn(5, "6cm", 30);
  DottedArcBetween(11, 10, {-20, 1, 8, 3, "6cm", 3});
  Pause();
  WriteLine(3, "おうぎ形の弧の長さ=底面の円周");
  WriteLine(0, "だから");
  Pause();
  WriteOn(0, "2π*4=", 40);
  WriteOn(5, "8π(cm)");
  Pause();

  WriteAtXI0(0, "(2)", 70);
  WriteAt(XI1, YI1, 3, "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ");
  WriteOn(0, " だから");
  WriteLine(0, "中心角を", 60);
  WriteOn(3, "x");
  WriteOn(0, "とすると");
  ZX0 = X_A(10);
  ZY0 = Y_A(10);
  ZX1 = X_A(11);
  ZY1 = Y_A(11);
  ZX2 = X_A(12);
  ZY2 = Y_A(12);
  HONSU = 0;
  NAGASA = 30;
  CCC2 = 0;
  CCC3 = 5;
  ITI = 1;
  AAA_S = std::string("x");  // (a one-letter assign trips a false -Wrestrict in GCC 12)
  CCC1 = 5;
  AAAX = 0;
  AAAY = 0;
  DrawAngleMark();
  Pause();
  WriteLine(0, "ﾀx/360°ﾀ=ﾀ4/6ﾀ", 80);
  Pause();
  WriteOn(0, "=ﾀ2/3ﾀ");
  Pause();
  WriteLine(5, "x=", 80);
  WriteOn(0, "ﾀ2/3ﾀ*360°=");
  Pause();
  WriteOn(5, "240°");
}

}  // namespace benrith
