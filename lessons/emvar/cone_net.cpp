// cone_net.cpp - topic 2 step ⑥: the nets of the regular 12- and 18-gonal
// pyramids closing in on the cone's net, then a cone beside its net and the
// three facts of a cone's net.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar::nets {

namespace {

// The net of a regular n-gonal pyramid on the current frame: the base of
// radius 3 cells about cell (5, 4), its first vertex at `firstDegrees`; the
// fan of its n side faces (side edges 4 cells) about the apex 40, the face
// k + 1 standing on the hinge side B-C (the base's top side).
void DrawRegularPyramidNet(int n, float firstDegrees, int hingeB, int hingeC, int k, int apexColour) {
  XY.Cell(0, 5, 4);
  R1 = 3 * SIZE;
  R_A(1) = 2 * PI / static_cast<float>(n);
  for (int i = 1; i <= n + 1; ++i) {
    XY.Polar(i, XY[0], R1, Radians(firstDegrees) + static_cast<float>(i - 1) * R_A(1));
  }
  // The base as a path from vertex 1, one continued segment per vertex.
  rt::SetPolylineStart(XY.x(1), XY.y(1));
  for (int i = 2; i <= n + 1; ++i) rt::ContinuePolyline({XY[i]}, 0);
  for (int i = 1; i <= n; ++i) rt::FillEllipse(XY.x(i), XY.y(i), 3, 7, 7);

  // The apex: R1 from B and R2 from C, on the left of the direction B -> C.
  B = static_cast<float>(hingeB);
  C = static_cast<float>(hingeC);
  R1 = 4 * SIZE;
  R2 = 4 * SIZE;
  D = XY.Distance(hingeB, hingeC);
  HHP1 = DirectionOf(XY[hingeB], XY[hingeC]);
  A = (D * D + R1 * R1 - R2 * R2) / (2 * D);
  H = std::sqrt(R1 * R1 - A * A);
  XY.Set(40, {XY.x(hingeB) + A, XY.y(hingeB) - H});
  DirectionOf(XY[hingeB], XY[40]);
  XY.Polar(40, XY[hingeB], R1, HHP1 + HHP);
  CCC2 = static_cast<float>(apexColour);
  rt::FillEllipse(XY.x(40), XY.y(40), 6, apexColour, apexColour);

  // The fan: k faces clockwise of the hinge face, n - k - 1 beyond it.
  R1 = XY.Distance(40, hingeC);
  SetRays(40, hingeB, hingeC);
  ITI = 1;
  ComputeRayAngles();
  HH = HH4 - HH3;
  HH0 = HH3 - static_cast<float>(k) * HH;
  XY.Polar(0, XY[40], R1, HH0);
  XY.Line(40, 0, 0);
  for (int j = 1; j <= n; ++j) {
    XY.Polar(j, XY[40], R1, HH0 + static_cast<float>(j) * HH);
    XY.Line(j - 1, j, 0);
    rt::SetDrawWidth(2);
    XY.Line(40, j, 2);
    rt::SetDrawWidth(5);
  }
  XY.Line(40, n, 0);
  for (int j = 0; j <= n; ++j) rt::FillEllipse(XY.x(j), XY.y(j), 3, 7, 7);
}

// The cone's net of the row: a circle of the pyramids' base radius and the
// 270° sector of their side edge, the circle touching the arc below O.
void DrawRowConeNet() {
  XY.Cell(0, 5, 4);
  R1 = 3 * SIZE;
  XY.Cell(10, 5, 11);
  R2 = 4 * SIZE;
  HH1 = 0.875f;
  HH2 = 0.625f;
  R_A(1) = Radians(135);
  R_A(2) = Radians(45);
  XY.Polar(1, XY[10], R2, R_A(1));
  XY.Polar(2, XY[10], R2, R_A(2));
  rt::DrawEllipse(XY.x(0), XY.y(0), R1, 0);
  rt::DrawEllipse(XY.x(10), XY.y(10), R2, 0, 1, HH1, HH2);
  XY.Line(10, 1, 0);
  XY.Line(10, 2, 0);
}

// The solid cone: apex 6 over the base 1-2 (centre 5), its side face the
// sector of the slant about the apex, down to the base ellipse.
void DrawSolidCone() {
  SetUpFigureFrame(480, 300, 13, 15, 20);
  XY.Cell(1, 0, 3);
  XY.Cell(2, 10, 3);
  XY.Cell(5, 5, 3);
  XY.Cell(6, 5, 13);
  R2 = XY.Distance(6, 1);
  R1 = 5 * SIZE;
  R3 = R1;
  R4 = R2;
  SetRays(6, 1, 2);
  HONSU = 0;
  NAGASA = R2;
  CCC2 = 0;
  CCC3 = 13;
  ITI = 1;
  AAA_S.clear();
  DrawAngleMark();
  rt::FillEllipse(XY.x(5), XY.y(5), R1, 13, 13, 1.0f / 3);
}

// The solid cone's base edge: the back half dotted, the front dense.
void DrawSolidConeBaseEdge(int colour) {
  DottedArc(XY[1], XY[2], R1 / 3, 5, -1, colour);
  DottedArc(XY[1], XY[2], R1 / 3, 1, 1, colour);
}

void BuildConeNet() {
  SetUpFigureFrame(GX2 - 30, 70, 12, 11, 40);
  XY.Cell(0, 6, 2);
  R1 = 2 * SIZE;
  XY.Cell(10, 6, 10);
  R2 = 6 * SIZE;
  HH1 = 1.0f / 12;
  HH2 = 5.0f / 12;
  XY.Polar(11, XY[10], R2, Radians(-30));
}

}  // namespace

void ShowConeNetStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "立体は？");
  SetUpFigureFrame(40, 70, 10, 15, 40);
  DrawRegularPyramidNet(12, -15, 5, 4, 6, 6);

  Pause();
  WriteOn(5, "正十二角錐", 20);

  Pause();
  SetUpFigureFrame(GX2 - 30, 70, 10, 15, 40);
  DrawRegularPyramidNet(18, 0, 6, 5, 9, 9);

  Pause();
  WriteAt(GX1 + 120, YI1, 5, "正十八角錐");

  Pause();
  SetUpFigureFrame(GX2 - 30, 70, 10, 15, 40);
  DrawRowConeNet();

  Pause();
  WriteAt(GX1 + 120, YI1, 5, "円錐");

  Pause();
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1 - 10, 3, "<円錐の展開図>");
  DrawSolidCone();
  DrawSolidConeBaseEdge(0);
  BuildConeNet();

  Pause();
  WriteLine(0, "①底面は円");
  rt::FillEllipse(XY.x(0), XY.y(0), R1, 0, 11);

  Pause();
  WriteOn(0, "、側面はおうぎ形になる。");
  rt::FillEllipse(XY.x(10), XY.y(10), R2, 0, 13, 1, HH1, HH2);

  Pause();
  WriteLine(3, "②おうぎ形の弧の長さは、");
  rt::DrawEllipse(XY.x(10), XY.y(10), R2, 5, 1, HH1, HH2);

  Pause();
  WriteOn(5, "底面の円周に等しい。");
  rt::DrawEllipse(XY.x(0), XY.y(0), R1, 5);
  R1 = R3;
  R2 = R4;
  DrawSolidConeBaseEdge(5);

  Pause();
  WriteLine(3, "③おうぎ形の半径は、");
  XY.Line(10, 11, 3);

  Pause();
  WriteOn(5, "円錐の母線に等しい。");
  XY.Line(6, 1, 3);

  Pause();
  WriteLine(7, "教科書P204 問1をやろう。", 70);

  Pause();
  WriteLine(0, "2π*4=");
  WriteOn(5, "8π(cm)");
}

}  // namespace emvar::nets
