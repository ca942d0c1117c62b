// school_shadow_scene.cpp - topic 2 (positional relations): its sub-menu
// bar, the building-and-shadow scene that steps ①-④ draw beside their own
// figures, and step ①, which introduces the scene.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {
namespace {

float C1, C2, C3;  // weights of the ray starts: (C3 corner - C2 shadow) / C1

// A light ray from its start to a roof corner, with one chevron along the
// light at a:b of the way.
void DrawLightRay(int start, int corner, float a, float b) {
  XYs.Segment(start, corner, 0);
  AX = X_A(start);
  AY = Y_A(start);
  BX = X_A(corner);
  BY = Y_A(corner);
  HONSU = 1;
  NAGASA = 20;
  CCC2 = 3;
  A = a;
  B = b;
  DrawParallelMarks();
}

// The start of the ray through `corner` from its shadow, half the
// corner-to-shadow distance beyond the corner.
void PlaceRayStart(int i, int corner, int shadow) {
  XYs.Set(i, (C3 * X_A(corner) - C2 * X_A(shadow)) / C1, (C3 * Y_A(corner) - C2 * Y_A(shadow)) / C1);
}

}  // namespace

void RunPositionalRelationsTopic() {
  for (;;) {
    switch (AskSubMenuChoice("①P195Q　②平面位置関係　③平面と直線関係　④直線関係　⑤問2　⑥問3　⑦終了", 7)) {
      case 1:
        ShowShadowSceneStep();
        break;
      case 2:
        ShowTwoPlanesStep();
        break;
      case 3:
        ShowPlaneAndLineStep();
        break;
      case 4:
        ShowTwoLinesStep();
        break;
      case 5:
        ShowSkewEdgesStep();
        break;
      case 6:
        ShowLinesBetweenPlanesStep();
        break;
      default:  // ⑦終了
        return;
    }
  }
}

void DrawSchoolShadowScene() {
  // The front face and the shadow of B, in cells.
  XYs.Cell(11, 1, 1);
  XYs.Cell(3, 3.5, 1);    // C
  XYs.Cell(2, 3.5, 4.5);  // B
  XYs.Cell(6, 8.5, 1);    // F
  XYs.Cell(10, 1, 4.5);
  // The depth: 4 cells at 50 degrees.
  R1 = 4 * SIZE;
  float dx = R1 * std::cos(50 * PI / 180);
  float dy = -R1 * std::sin(50 * PI / 180);
  XYs.Set(1, X_A(2) + dx, Y_A(2) + dy);    // A
  XYs.Set(9, X_A(10) + dx, Y_A(10) + dy);
  XYs.Set(4, X_A(3) + dx, Y_A(3) + dy);    // D
  XYs.Set(5, X_A(6) + dx, Y_A(6) + dy);    // E
  C1 = 2;
  C2 = 1;
  C3 = C1 + C2;
  PlaceRayStart(7, 1, 5);
  PlaceRayStart(8, 2, 6);
  XYs.Crossing(12, 2, 6, 3, 4);  // where the ray BF passes in front of CD

  XYs.Outline({1, 9, 10, 2, 1}, 0);   // roof
  XYs.Outline({2, 10, 11, 3, 2}, 0);  // front face
  XYs.Plane({4, 3, 6, 5, 4}, 11, 11);  // shadow on the ground
  XYs.Plane({1, 2, 6, 5, 1}, 0, 11);   // plane of light
  DrawLightRay(8, 2, 1, 3);
  DrawLightRay(7, 1, 1, 2);
  XYs.Segment(3, 6, 0);
  XYs.Segment(3, 12, 0);
  XYs.Hidden(12, 4, 20);  // behind the plane of light
  XYs.Hidden(1, 4, 10);
  XYs.Hidden(4, 5, 10);

  XYs.Label(1, 0, -50, 0, "A");
  XYs.Label(2, -32, 4, 0, "B");
  XYs.Label(3, -14, 0, 0, "C");
  XYs.Label(4, 4, -50, 0, "D");
  XYs.Label(5, 4, -25, 0, "E");
  XYs.Label(6, 10, -15, 0, "F");
  XYs.Label(2, 45, -25, 7, "P");
  XYs.Label(3, 45, -50, 7, "Q");
  CCC1 = 7;
  CCC2 = 0;
}

void AskShadowSceneQuestion(std::string_view number, std::string_view question) {
  SetUpFigureFrame(640, 200, 12, 10, 40);
  DrawSchoolShadowScene();
  XI0 = 500;
  XI1 = XI0 + 36;
  YI1 = 30;
  rt::SetDrawWidth(5);
  WriteAt(XI0 - 40, YI1, 7, number);
  WriteOn(0, question);
}

void ShowShadowSceneStep() {
  OpenStep(30, 30 + 36, 30);
  WriteAt(XI0, YI1, 7, "P195Q ");
  WriteOn(3, "校舎の影の図で、平面や直線の位置関係を考えよう");
  SetUpFigureFrame(640, 200, 12, 10, 40);
  DrawSchoolShadowScene();
  Pause();
  WriteLine(0, "平行な光によって", 80);
  WriteLine(0, "ABの部分の影がEFにできている");
}

}  // namespace corvel
