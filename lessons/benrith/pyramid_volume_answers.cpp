// pyramid_volume_answers.cpp - topic 4 steps ③-⑤, the answers of page 212:
// 問2 a square pyramid and a cone, 問3 the cone's volume as a formula in r
// and h, 問4 the triangular pyramid cut off a cube's corner.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"
#include "platform/platform.h"

namespace benrith {

namespace {

// An upright cone on the frame just set up, 10 cells wide: base diameter
// 1-2 at cell height 3, centre 5, apex 6 at cell height `apex`; R1 = the
// radius. Draws the base, the face, the base's back half and the slant edges.
void DrawUprightCone(float apex) {
  XY().Cell(1, 0, 3);
  XY().Cell(2, 10, 3);
  XY().Cell(5, 5, 3);
  XY().Cell(6, 5, apex);
  R1 = X_A(6) - X_A(1);
  XY().FilledEllipse(5, R1, 0, 13, 1.0f / 3);
  FillFace({1, 2, 6}, 13, 13);
  DottedArcBetween(1, 2, {R1 / 3, -1, 5, 0});
  XY().Segment(6, 1, 0);
  XY().Segment(6, 2, 0);
}

// The square pyramid of 問2 (1): the box construction's base, the apex 7
// cells above the middle of the diagonal 1-3.
void DrawSquarePyramidAnswerFigure() {
  SetUpFigureFrame(XI0 + 40, 100, 12, 11, 30);
  T_A(1) = XI0;
  F_A(1) = GY2;
  // The construction's top edge 5-7 stands 7 cells above the base; the
  // apex is its middle, straight above the base's centre 5.
  PlaceCubeCorners(3, 10);
  XY().Mid(6, 5, 7);
  XY().Mid(5, 1, 3);
  FillFace({1, 2, 6}, 0, 13);
  FillFace({2, 3, 6}, 0, 13);
  XY().Hidden(4, 6, 5);
  XY().Hidden(4, 3, 7);
  XY().Hidden(4, 1, 9);
  WriteAtNoStore(GX1, GY1, 0, "(1)");
  DrawLabelledArc(5, 6, "7cm", -1, 1, 0, {.aaax = -20, .aaay = 80});
  DrawRightAngleAt(5, 1, 6, 16);
  DrawLabelledArc(2, 3, "4cm", 1, 5, 20);
  DrawLabelledArc(1, 2, "4cm", 1, 5, -20);
}

// The cone of 問2 (2), 200 px right of the pyramid's frame.
void DrawConeAnswerFigure() {
  SetUpFigureFrame(GX2 + 200, GGY, 10, 13, 25);
  DrawUprightCone(12);
  DrawLabelledArc(5, 1, "5cm", -1, 1, 0);
  DrawRightAngleAt(5, 1, 6, 16);
  DrawLabelledArc(6, 5, "9cm", -1, 1, 0);
  WriteAtNoStore(GX1, GY1, 0, "(2)");
  T_A(2) = GX1;
  F_A(2) = GY2;
}

}  // namespace

void PyramidConeAnswersStep() {
  OpenStep(40, 121, 30);
  WriteAt(XI0, YI1, 3, "教科書P212 問2 解答");
  DrawSquarePyramidAnswerFigure();
  DrawConeAnswerFigure();
  Pause();
  // The continuation lines start one half-width "V" further right, so that
  // their "=" stands under the "=" of "V=".
  WriteAt(T_A(1), F_A(1), 0, "V=ﾀ1/3ﾀ*(4*4)*7");
  Pause();
  WriteAt(T_A(1) + 27, YI1 + 70, 0, "=ﾀ1/3ﾀ*16*7");
  WriteAt(T_A(1) + 27, YI1 + 70, 5, "=ﾀ112/3ﾀ(cm^3)");
  Pause();
  WriteAt(T_A(2), F_A(2), 0, "V=ﾀ1/3ﾀ*(π*5^2)*9");
  Pause();
  WriteAt(T_A(2) + 27, YI1 + 70, 0, "=25π*3");
  WriteAt(T_A(2) + 27, YI1 + 60, 5, "=75π(cm^3)");
  Pause();
  WriteAt(XI1 + 200, YI1 + 60, 3, "教科書P212 問3 をやろう。");
}

void ConeFormulaStep() {
  OpenStep(40, 121, 30);
  WriteAt(XI0, YI1, 3, "教科書P212 問3 解答");
  // The cone inside the outline of the cylinder on the same base.
  SetUpFigureFrame(720, 100, 10, 13, 30);
  XY().Cell(3, 0, 12);
  XY().Cell(4, 10, 12);
  DrawUprightCone(12);
  DrawLabelledArc(5, 1, "r", -1, 1, 0);
  DrawRightAngleAt(5, 1, 6, 25);
  DrawLabelledArc(6, 5, "h", -1, 1, 0, {.aaax = 10});
  XY().Segment(1, 3, 0);
  XY().Segment(2, 4, 0);
  for (float houkou : {-1.0f, 1.0f}) {  // the rim, back half then front half
    SetChord(3, 4);
    TAKASA = R1 / 3;
    HOUKOU = houkou;
    HABA = 1;
    CCC2 = 0;
    AAA_S.clear();
    DrawDottedArc();
  }
  Pause();
  WriteAt(XI1, YI1 + 70, 0, "底面積=π*r^2");
  WriteOn(3, "=πr^2");
  WriteLine(0, "だから");
  Pause();
  WriteAt(XI1, YI1 + 80, 5, "V=");
  WriteOn(0, "ﾀ1/3ﾀ*πr^2*h=");
  Pause();
  WriteOn(5, "ﾀ1/3ﾀπr^2h");
  Pause();
  WriteAt(XI1, YI1 + 80, 3, "教科書P212 問4 をやろう。");
}

void CubeCornerPyramidStep() {
  OpenStep(40, XI1, 30);  // every line of this step starts at XI0
  WriteAt(XI0, YI1, 3, "教科書P212 問4 解答");
  SetUpFigureFrame(520, 100, 10, 13, 35);
  PlaceCubeCorners(2, 9);
  // The pyramid's three faces at corner 6; the green one is its base.
  FillFace({5, 2, 6}, 0, 13);
  FillFace({6, 2, 7}, 0, 11);
  FillFace({5, 6, 7}, 0, 9);
  const float hidden[9][3] = {{4, 8, 5}, {4, 3, 8}, {4, 1, 8}, {1, 5, 5}, {1, 2, 5},
                              {3, 7, 5}, {3, 2, 8}, {8, 7, 8}, {8, 5, 8}};
  for (const auto& e : hidden) {
    const int a = static_cast<int>(e[0]);
    const int b = static_cast<int>(e[1]);
    XY().Hidden(a, b, e[2]);
  }
  Pause();
  WriteAt(XI0, YI1 + 50, 7, "緑の面を底面とすると");
  Pause();

  // The pyramid alone, standing on that face: apex 15 above corner 11.
  SetUpFigureFrame(GX2 + 3 * SIZE, GY1, 6, 13, 35);
  for (int i = 1; i <= 5; ++i) {
    X_A(10 + i) = X_A(i) + 13 * SIZE;
    Y_A(10 + i) = Y_A(i);
  }
  FillFace({15, 11, 12}, 0, 13);
  FillFace({15, 12, 14}, 0, 7);
  DrawLabelledArc(11, 14, "6cm", -1, 8, 0, {.aaay = -20, .dots = 0});
  DrawRightAngleAt(11, 12, 14, 40);
  DrawRightAngleAt(11, 15, 14, 35);
  DrawRightAngleAt(11, 15, 12, 30);
  DrawLabelledArc(15, 11, "6cm", 1, 8, 20);
  DrawLabelledArc(11, 12, "6cm", 1, 8, 20);
  Pause();
  WriteAt(XI0, YI1 + 50, 0, "底面は直角三角形になるから、");
  Pause();
  WriteAt(XI0, YI1 + 80, 0, "V=ﾀ1/3ﾀ*(ﾀ1/2ﾀ*6*6)*6");
  Pause();
  WriteAt(XI0 + 27, YI1 + 80, 0, "=ﾀ1/3ﾀ*18*6");
  Pause();
  WriteAt(XI0 + 27, YI1 + 80, 5, "=36(cm^3)");
}

}  // namespace benrith
