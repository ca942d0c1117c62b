// pyramid_net.cpp - topic 2 step ④, the task of page 204: the square
// pyramid A-BCDE and its cross-shaped net built piece by piece, then the
// net unfolded again: three side faces swung about corners of the base
// square, one frame per key, until all four meet at one apex.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "lessons/emvar/nets.h"
#include "platform/platform.h"

namespace emvar::nets {

namespace {

void WriteTask() {
  WriteAt(XI1, YI1 - 10, 3, "P204");
  WriteLine(3, "正四角錐の展開図をかこう");
}

// The pyramid on the solid frame: base B(1) C(2) D(3) E(4), apex A(6).
void BuildSquarePyramid() {
  SetUpFigureFrame(120, 200, 12, 12, 30);
  XY.Cell(1, 0, 3);
  XY.Cell(5, 0, 10);
  R1 = 10 * SIZE;
  R_A(1) = Radians(5);
  XY.Polar(3, XY[1], R1, R_A(1));
  XY.Polar(7, XY[5], R1, R_A(1));
  R2 = R1 * 5.5f / 10;
  R_A(2) = Radians(-10);
  XY.Polar(2, XY[1], R2, R_A(2));
  R2 = XY.Distance(2, 3);
  R_A(2) = Radians(23);
  XY.Polar(4, XY[1], R2, R_A(2));
  XY.Middle(6, 5, 7);
}

void DrawSquarePyramid() {
  XY.Fill({1, 2, 6}, 0, 13);
  XY.Fill({2, 3, 6}, 0, 11);
  XY.Hidden(4, 6, 5);
  XY.Hidden(4, 3, 7);
  XY.Hidden(4, 1, 9);
}

// The net on its frame: the base square C(11) D(12) E(13) B(14) and the
// apexes of the side faces on its four sides, each face 4 wide and √21 high.
void BuildCrossNet() {
  SetUpFigureFrame(600, 100, 14, 14, 35);
  R = std::sqrt(21.0f);
  XY.Cell(11, R, 5);
  XY.Cell(12, R + 4, 5);
  XY.Cell(13, R + 4, 9);
  XY.Cell(14, R, 9);
  XY.Cell(15, 0, 7);
  XY.Cell(16, R + 2, 5 - R);
  XY.Cell(17, 2 * R + 4, 7);
  XY.Cell(18, R + 2, 9 + R);
}

void MarkEdge(int a, int b, float houkou, std::string_view label) { MarkLength(XY[a], XY[b], 20, 8, houkou, label); }

// A point of U()/V() swung `length` px from net point `about` to `radians`.
void Swing(int i, int about, float length, float radians) { UV.Polar(i, XY[about], length, radians); }

void EraseSwingArea(float x1, float y1) { rt::FillBox(x1, y1, GX2, GY2, 15, 15); }

// First swing: the right face turns about corner 13 until its apex lies on 18.
void SwingRightFace() {
  EraseSwingArea(GX1, GY1);
  KAKUDO1 = HHP1 + IJ * DHH;
  KAKUDO2 = -PI / 2 + IJ * DHH;
  Swing(1, 13, R1, KAKUDO1);
  Swing(3, 13, R2, KAKUDO2);
  XY.Fill({11, 12, 13, 14}, 0, 9);
  XY.Fill({11, 16, 12}, 0, 11);
  XY.Fill({14, 15, 11}, 0, 13);
  XY.Fill({13, 18, 14}, 0, 13);
  UV.Fill({1, 2, 3}, 0, 13);
}

// Second swing: the bottom face turns about corner 11 until its apex lies
// on 15, against the left face.
void SwingBottomFace() {
  EraseSwingArea(GX1 - 80, GY1);
  KAKUDO1 = HHP1 - IJ * DHH;
  KAKUDO2 = 2 * PI - IJ * DHH;
  Swing(4, 11, R1, KAKUDO1);
  Swing(5, 11, R2, KAKUDO2);
  XY.Fill({11, 12, 13, 14}, 0, 9);
  XY.Fill({14, 15, 11}, 0, 13);
  XY.Fill({13, 18, 14}, 0, 13);
  UV.Fill({1, 2, 3}, 0, 13);
  UV.Fill({4, 5, 6}, 0, 11);
}

// Third swing: the left face turns about corner 14, carrying the bottom
// face (far corner U10), until their apex lies on 18.
void SwingLeftAndBottomFaces() {
  EraseSwingArea(GX1 - 120, GY1 - 60);
  KAKUDO1 = HHP1 - IJ * DHH;
  KAKUDO2 = 1.5f * PI - IJ * DHH;
  KAKUDO3 = HHP3 - IJ * DHH;
  Swing(7, 14, R1, KAKUDO1);
  Swing(8, 14, R2, KAKUDO2);
  Swing(10, 14, R3, KAKUDO3);
  XY.Fill({11, 12, 13, 14}, 0, 9);
  XY.Fill({13, 18, 14}, 0, 13);
  UV.Fill({1, 2, 3}, 0, 13);
  UV.Fill({7, 8, 9}, 0, 13);
  UV.Fill({7, 10, 8}, 0, 11);
}

// Eleven frames, IJ = 0 to 10; each waits for a key before it is drawn.
template <class Frame>
void RunSwing(Frame frame) {
  for (IJ = 0; IJ <= 10; IJ = IJ + 1) {
    Pause();
    frame();
  }
}

}  // namespace

void ShowSquarePyramidNetStep() {
  OpenStep(XI0, 40, 30);
  WriteTask();
  BuildSquarePyramid();
  DrawSquarePyramid();
  XY.Label(6, -14, -50, 0, "A");
  XY.Label(1, -40, 10, 0, "B");
  XY.Label(2, -14, 10, 0, "C");
  XY.Label(3, 10, -25, 0, "D");
  XY.Label(4, -40, -40, 0, "E");
  MarkEdge(6, 3, -1, "5cm");
  MarkEdge(1, 2, 1, "4cm");
  BuildCrossNet();

  Pause();
  XY.Fill({11, 12, 13, 14}, 0, 15);
  MarkEdge(14, 13, 1, "4cm");

  Pause();
  XY.Line(2, 6, 5);

  Pause();
  XY.Line(3, 6, 5);

  Pause();
  XY.Fill({11, 16, 12}, 0, 11);
  MarkEdge(12, 16, -1, "5cm");

  Pause();
  XY.Line(1, 6, 5);

  Pause();
  XY.Fill({14, 15, 11}, 0, 13);

  Pause();
  XY.Fill({12, 17, 13}, 0, 13);
  XY.Fill({13, 18, 14}, 0, 13);

  Pause();
  // The moving faces as apex, corner, corner: right 17-13-12, bottom
  // 16-12-11, left 15-11-14.
  const int fromNet[] = {0, 17, 13, 12, 16, 12, 11, 15, 11, 14};
  for (int i = 1; i <= 9; ++i) UV.Set(i, XY[fromNet[i]]);
  OpenStep(XI0, 40, 30);
  WriteTask();
  DrawSquarePyramid();
  XY.Fill({11, 12, 13, 14}, 0, 9);
  XY.Fill({11, 16, 12}, 0, 11);
  XY.Fill({14, 15, 11}, 0, 13);
  XY.Fill({12, 17, 13}, 0, 13);
  XY.Fill({13, 18, 14}, 0, 13);
  R1 = XY.Distance(13, 17);
  R2 = 4 * SIZE;

  HHP1 = DirectionOf(XY[13], XY[17]) - 2 * PI;
  HHP2 = DirectionOf(XY[13], XY[18]);
  DHH = (HHP2 - HHP1) / 10;
  RunSwing(SwingRightFace);

  HHP1 = DirectionOf(XY[11], XY[16]);
  HHP2 = DirectionOf(XY[11], XY[15]);
  DHH = (HHP1 - HHP2) / 10;
  RunSwing(SwingBottomFace);

  // The angle at 14 from 15 round to 18 equals the one at 11 from 16 round
  // to 15, so the second swing's turn lands this one on 18 too.
  R3 = std::sqrt((U_A(5) - XY.x(14)) * (U_A(5) - XY.x(14)) + (V_A(5) - XY.y(14)) * (V_A(5) - XY.y(14)));
  HHP1 = DirectionOf(XY[14], XY[15]);
  HHP3 = DirectionOf(XY[14], UV[5]);
  RunSwing(SwingLeftAndBottomFaces);

  Pause();
  XY.Line(1, 2, 5);
  XY.Line(2, 3, 5);
  XY.Hidden(4, 3, 7, 5);
}

}  // namespace emvar::nets
