// sphere_surface.cpp - topic 2 step ②: the sphere's surface equals the side
// of the cylinder that just holds it.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "platform/platform.h"

namespace aldova {

// ② 表面積.
void ShowSphereSurfaceStep() {
  OpenStandardStep();
  WriteTitle(7, "球の表面積は？");

  // The cylinder with the sphere inside; 7-9 the sphere's equator.
  SetUpFigureFrame(680, 30, 9, 14, 20);
  SetUprightCylinderCells();
  SetCellPoint(7, X_A(5), Y_A(0));
  SetCellPoint(8, X_A(1), Y_A(0));
  SetCellPoint(9, X_A(2), Y_A(0));
  ConvertPointsToPixels(0, 9);
  R1 = 4.5f * SIZE;
  DrawUprightCylinderView(13);
  DrawSphereHighlightBand(0, 8, 9, 11, 5, false);
  DrawSegment(3, 1, 0);
  DrawSegment(4, 2, 0);
  rt::DrawEllipse(X_A(6), Y_A(6), R1, 0, 1.0f / 3);
  DrawDimensionArc(8, 7, "rcm", 0, 1, 3, 10);
  DrawDimensionArc(4, 2, "2rcm", 20, -1, 8);
  Pause();
  WriteLine(5, "ちょうど入る円柱の側面積に等しい。", 50);
  Pause();

  // The cylinder's net, its frame computed, not drawn.
  DrawCylinderNetBelow(11, "rcm", "2rcm");
  Pause();
  WriteLine(0, "側面の長方形の横の長さは、", 60);
  Pause();
  WriteLine(0, "底面の円周の長さと等しいから、", 50);
  HighlightCylinderNet();
  Pause();
  WriteLine(3, "側面積は", 50);
  Pause();
  WriteLine(0, "2r*(2π*r)=", 50);
  Pause();
  WriteOn(0, "2*2*π*r*r=");
  Pause();
  WriteOn(3, "4πr^2");
  Pause();
  WriteLine(7, "<球の体積と表面積>", 80);
  WriteLine(3, "半径rの球の体積V,表面積Sは", 50);
  WriteAt(XI1 + 40, YI1 + 70, 5, "V=ﾀ4/3ﾀπr^3 , S=4πr^2");
}

}  // namespace aldova
