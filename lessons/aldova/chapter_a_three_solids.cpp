// chapter_a_three_solids.cpp - topic 4 item ③: the volume V and the surface
// area S of a cylinder, a square pyramid and a sphere, one screen each; the
// first two with their nets.
#include <cmath>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"

namespace aldova {

namespace {

// Every screen opens the same way; its tag "(1) ", "(2) ", "(3) " stands
// 80 px below the plates.
void OpenScreen() { OpenExerciseItem(kChapterProblemsATitle, "3", 40 + 40); }
void WriteScreenTag(std::string_view tag) { WriteAt(XI0, YI1 + 80, 7, tag); }

// Radius 6 cm, height 5 cm: 12 cells wide and 5 high.
void DrawWideCylinder() {
  SetUpFigureFrame(680, 30, 9, 10, 20);
  SetCellPoint(1, 0, 3);
  SetCellPoint(2, 12, 3);
  SetCellPoint(3, 0, 8);
  SetCellPoint(4, 12, 8);
  SetCellPoint(5, 6, 3);
  SetCellPoint(6, 6, 8);
  ConvertPointsToPixels(1, 6);
  R1 = SIZE * 6;
  DrawUprightCylinderView(9);
  DrawDimensionArc(2, 5, "6cm", 0, 1, 8);
  DrawDimensionArc(4, 2, "5cm", 20, -1, 8);
}

// One cell per centimetre: the side rectangle 12 PI cells wide between the
// two base circles of 6 cells.
void DrawWideCylinderNet() {
  SetUpFigureFrame(GX1, GY2 + 30, 36, 29, 13);
  SetCellPoint(11, 1, 17);
  SetCellPoint(12, X_A(11), 12);
  SetCellPoint(13, X_A(12) + 12 * PI, Y_A(12));
  SetCellPoint(14, X_A(13), Y_A(11));
  SetCellPoint(15, (X_A(11) + X_A(14)) / 2, Y_A(11) + 6);
  SetCellPoint(16, X_A(15), 6);
  SetCellPoint(17, X_A(15) + 6, Y_A(15));
  ConvertPointsToPixels(11, 17);
  R1 = 6 * SIZE;
  DrawCylinderNet(9);
  DrawDimensionArc(15, 17, "6cm", 0, 1, 8, 0, 0);
  DrawDimensionArc(11, 12, "5cm", 20, 1, 8);
}

// Base edge 16 cm, height 15 cm, slant height 17 cm. After the box
// construction the apex 6 is taken from the top corners 5 and 7 before both
// are reused: 5 as the base centre, 7 as the middle of the front edge.
void DrawSquarePyramid16() {
  SetUpFigureFrame(600, 350, 10, 9, 30);
  BuildBoxConstruction(3, 8, false);
  SetMidpoint(6, 5, 7);
  SetMidpoint(5, 1, 3);
  SetMidpoint(7, 1, 2);
  FillFace({1, 2, 6}, 0, 13);
  FillFace({2, 3, 6}, 0, 13);
  DrawHiddenEdgeBetween(4, 6, 10);
  DrawHiddenEdgeBetween(4, 3, 7);
  DrawHiddenEdgeBetween(4, 1, 9);
  DrawDimensionArc(5, 6, "15cm", 0, 1, 1, 0, 40);
  MarkRightAngle(5, 1, 6, 16);
  DrawDimensionArc(6, 7, "17cm", 0, 1, 1, -30, 0);
  MarkRightAngle(7, 1, 6, 16);
  DrawSegment(2, 6, 0);
  DrawDimensionArc(2, 3, "16cm", 20, 1, 5);
  DrawDimensionArc(1, 2, "16cm", -20, 1, 5);
}

// The net: the white base square of 4 cells with a face on each side, each
// face sqrt(21) cells high.
void DrawSquarePyramid16Net() {
  SetUpFigureFrame(760, 30, 14, 14, 30);
  R = std::sqrt(21.0f);
  SetCellPoint(11, R, 5);
  SetCellPoint(12, X_A(11) + 4, 5);
  SetCellPoint(13, X_A(12), Y_A(11) + 4);
  SetCellPoint(14, X_A(11), Y_A(13));
  SetCellPoint(15, 0, 7);
  SetCellPoint(16, X_A(11) + 2, Y_A(11) - R);
  SetCellPoint(17, X_A(12) + R, Y_A(12) + 2);
  SetCellPoint(18, X_A(16), Y_A(13) + R);
  ConvertPointsToPixels(11, 18);
  SetMidpoint(19, 11, 12);
  FillFace({11, 12, 13, 14}, 0, 15);
  DrawDimensionArc(14, 13, "16cm", 20, 1, 8);
  FillFace({11, 16, 12}, 0, 13);
  DrawDimensionArc(16, 19, "17cm", 0, -1, 8);
  MarkRightAngle(19, 11, 16, 16);
  FillFace({14, 15, 11}, 0, 13);
  FillFace({12, 17, 13}, 0, 13);
  FillFace({13, 18, 14}, 0, 13);
}

}  // namespace

void ShowThreeSolidsVolumeSurface() {
  OpenScreen();
  DrawWideCylinder();
  DrawWideCylinderNet();
  Pause();
  WriteScreenTag("(1) ");
  WriteLine(3, "V=", 50);
  WriteOn(0, "π*6^2*5");
  Pause();
  WriteLine(0, " =π*6*30=", 50);
  WriteOn(5, "180π(cm^3)");
  Pause();
  WriteLine(3, "S=", 70);
  WriteOn(0, "5*(2π*6)+2*(π*6^2)");
  Pause();
  WriteLine(0, " =5*12π+2*36π", 50);
  WriteLine(0, " =60π+72π=", 50);
  Pause();
  WriteOn(5, "132π(cm^2)");
  Pause();

  OpenScreen();
  WriteScreenTag("(2) ");
  DrawSquarePyramid16();
  DrawSquarePyramid16Net();
  Pause();
  WriteLine(3, "V=", 70);
  WriteOn(0, "ﾀ1/3ﾀ*16^2*15");
  Pause();
  WriteLine(0, " =256*5=", 60);
  WriteOn(5, "1280(cm^3)");
  Pause();
  WriteLine(3, "S=", 70);
  WriteOn(0, "16^2+4*(ﾀ1/2ﾀ*16*17)");
  Pause();
  WriteLine(0, " =256+2*272", 60);
  WriteLine(0, " =256+544=", 50);
  Pause();
  WriteOn(5, "800(cm^2)");
  Pause();

  OpenScreen();
  WriteScreenTag("(3) ");
  DrawBandedSphere(760, 200, 70, "10cm");
  Pause();
  WriteOn(3, "V=");
  WriteOn(0, "ﾀ4/3ﾀπ*10^3");
  Pause();
  WriteLine(0, "  =ﾀ4/3ﾀπ*1000=", 70);
  Pause();
  WriteOn(5, "ﾀ4000/3ﾀπ(cm^3)");
  Pause();
  WriteLine(3, "S=", 70);
  WriteOn(0, "4π*10^2");
  Pause();
  WriteLine(0, " =4π*100=", 50);
  Pause();
  WriteOn(5, "400π(cm^2)");
}

}  // namespace aldova
