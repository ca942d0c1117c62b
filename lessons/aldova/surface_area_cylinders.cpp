// surface_area_cylinders.cpp - topic 1 steps ② and ④: the cylinder of
// example 1 and the rectangle turned into a cylinder, each with its net.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// The cylinder's frame and points 0-6 in pixels, R1 = 90.
void PlaceUprightCylinder() {
  SetUpFigureFrame(680, 30, 9, 14, 20);
  SetUprightCylinderCells();
  ConvertPointsToPixels(0, 6);
  R1 = SIZE * 4.5f;
}

}  // namespace

// ② 例1: the cylinder r = 5, h = 10, its net and its surface area.
void ShowCylinderExampleStep() {
  OpenStandardStep();
  WriteTitle(3, "例1 円柱の表面積は？");
  PlaceUprightCylinder();
  DrawUprightCylinderView(9);
  DrawDimensionArc(2, 5, "5cm", 0, 1, 8, 0, -30);
  DrawDimensionArc(4, 2, "10cm", 20, -1, 8);
  Pause();
  DrawCylinderNetBelow(9, "5cm", "10cm");
  Pause();
  WriteLine(0, "側面の長方形の横の長さは、", 60);
  Pause();
  WriteLine(0, "底面の円周の長さと等しいから、", 50);
  HighlightCylinderNet();
  Pause();
  WriteLine(3, "側面積は", 50);
  Pause();
  WriteLine(0, "10*(2π*5)=", 50);
  Pause();
  WriteOn(0, "10*10π=");
  Pause();
  WriteOn(3, "100π");
  Pause();
  WriteLine(3, "底面積は", 50);
  Pause();
  WriteLine(0, "π*5^2=", 50);
  Pause();
  WriteOn(3, "25π");
  Pause();
  WriteLine(0, "したがって、", 50);
  WriteOn(3, "表面積は");
  Pause();
  WriteLine(0, " 100π+25π*2", 50);
  Pause();
  WriteLine(0, "=100π+50π=", 50);
  Pause();
  WriteOn(3, "150π");
  WriteLine(5, "  答 150πcm^2", 50);
  Pause();
  WriteLine(7, "教科書P213 問1をやろう。", 50);
}

// ④ P213 問2: the rectangle ABCD turned about CD, the cylinder drawn round
// it, its net and its surface area.
void ShowRectangleCylinderStep() {
  OpenStandardStep();
  WriteTitle(3, "教科書P213 問2 解答");
  PlaceUprightCylinder();
  FillFace({3, 1, 5, 6}, 0, 13);
  DrawVertexLetter(3, "A", -40, -25);
  DrawVertexLetter(1, "B", -40, -25);
  DrawVertexLetter(5, "C", 6, -25);
  DrawVertexLetter(6, "D", 6, -25);
  DrawDimensionArc(1, 5, "4cm", 0, -1, 8, 0, -30, 3, 0);
  DrawDimensionArc(3, 1, "6cm", 20, 1, 8);

  Pause();
  // The cylinder in outline only, round the rectangle.
  rt::DrawEllipse(X_A(5), Y_A(5), R1, 0, 1.0f / 3, 0, 0.5f);
  rt::DrawEllipse(X_A(6), Y_A(6), R1, 0, 1.0f / 3);
  DrawSegment(1, 3, 0);
  DrawSegment(2, 4, 0);
  DrawBaseBackHalf(5);
  WriteLine(7, "円柱ができる。", 60);

  Pause();
  DrawCylinderNetBelow(9, "4cm", "6cm");
  Pause();
  WriteLine(0, "側面の長方形の横の長さは、", 50);
  Pause();
  WriteLine(0, "底面の円周の長さと等しいから、", 50);
  HighlightCylinderNet();
  Pause();
  WriteLine(3, "側面積は", 50);
  Pause();
  WriteLine(0, "6*(2π*4)=", 50);
  Pause();
  WriteOn(0, "6*8π=");
  Pause();
  WriteOn(3, "48π");
  Pause();
  WriteLine(3, "底面積は", 50);
  Pause();
  WriteLine(0, "π*4^2=", 50);
  Pause();
  WriteOn(3, "16π");
  Pause();
  WriteLine(0, "したがって、", 50);
  WriteOn(3, "表面積は");
  Pause();
  WriteLine(0, " 48π+16π*2", 50);
  Pause();
  WriteLine(0, "=48π+32π=", 50);
  Pause();
  WriteOn(3, "80π");
  WriteLine(5, "  答 80πcm^2", 50);
}

}  // namespace aldova
