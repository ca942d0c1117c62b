// staircase_volume.cpp - topic 3, the volume of prisms and cylinders: its
// goal screen and bar, and step ① (P209Q), the staircase solid's volume
// worked twice: as three cuboids, and as a prism on its stepped face.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"
#include "platform/platform.h"

namespace benrith {

// The fill of the middle cuboid; the outer two take CCC5.
float CCC4 = 0;

void ShowPrismVolumeGoal() { ShowGoalScreen("角柱や円柱の体積を求めよう。"); }

void RunPrismVolumeTopic() {
  ShowPrismVolumeGoal();
  for (;;) {
    switch (AskSubMenuChoice(" ①P209Q　②角柱　③円柱た１　④問１　⑤終了", 5)) {
      case 1: StaircaseVolumeStep(); break;
      case 2: StackedPrismStep(); break;
      case 3: StackedCylinderStep(); break;
      case 4: PrismVolumeAnswersStep(); break;
      default: return;  // ⑤終了
    }
  }
}

namespace {

// One cuboid of the staircase: its left face, its tread and its front face,
// then its letter beside vertex `at`.
void ColourCuboid(std::initializer_list<int> left, std::initializer_list<int> tread,
                  std::initializer_list<int> front, float fill, const char* letter, int at) {
  FillFace(left, 0, rt::Cint(fill));
  FillFace(tread, 0, rt::Cint(fill));
  FillFace(front, 0, rt::Cint(fill));
  WriteAtNoStore(X_A(at) + 14, Y_A(at) + 30, 5, letter);
}

}  // namespace

void StaircaseVolumeStep() {
  OpenStep(30, 66, 20);
  WriteAt(XI0, YI1, 7, "P209Q ");
  WriteOn(3, "階段の形の体積を求めよう。");
  U_A(1) = X;  // the end of the title line, where the answer goes
  V_A(1) = Y;
  DrawStaircasePrism();
  LabelStaircasePrism();
  Pause();

  WriteAtXI0(7, "①");
  WriteOn(0, "直方体に分けて求めよう。");
  Pause();
  CCC5 = 13;
  CCC4 = 11;
  ColourCuboid({1, 5, 8, 4}, {5, 6, 7, 8}, {1, 5, 17, 2}, CCC5, "C", 8);
  ColourCuboid({6, 9, 12, 7}, {9, 10, 11, 12}, {6, 9, 18, 17}, CCC4, "B", 12);
  ColourCuboid({10, 13, 16, 11}, {13, 14, 15, 16}, {10, 13, 14, 18}, CCC5, "A", 16);
  LabelStaircasePrism();
  Pause();

  WriteLine(3, "直方体A ", 60);
  Pause();
  WriteOn(0, "3*2*2=");
  Pause();
  WriteOn(3, "12(cm^3)");
  WriteLine(3, "直方体B ", 60);
  Pause();
  WriteOn(0, "3*4*2=");
  Pause();
  WriteOn(3, "24(cm^3)");
  Pause();
  WriteLine(3, "直方体C ", 60);
  Pause();
  WriteOn(0, "3*6*2=");
  Pause();
  WriteOn(3, "36(cm^3)");
  Pause();
  WriteLine(3, "階段の形の体積は ", 60);
  Pause();
  WriteLine(0, "12+24+36=");
  Pause();
  WriteOn(5, "72(cm^3)");
  WriteAtNoStore(U_A(1) + 30, V_A(1), 5, "72cm^3");
  Pause();
  Pause();

  WriteAtXI0(7, "②", 60);
  WriteOn(0, "底面を､その面と垂直な方向に動かして");
  WriteLine(0, "できた立体と考えると、");
  WriteLine(3, "どの面が底面になりますか?");
  // The staircase afresh in its own colours, over the cuboids.
  DrawStaircasePrism();
  LabelStaircasePrism();
  Pause();
  WriteOn(5, "黄色の面");
  Pause();

  // Only the text under the title line goes; the figure lies right of x 680.
  rt::FillBox(0, V_A(1) + 50, 680, 1800, 15, 15);
  XI0 = 30;
  XI1 = 66;
  YI1 = V_A(1);
  WriteAtXI0(7, "③");
  WriteOn(0, "底面積を計算し､体積を求めよう。");
  WriteLine(3, "底面積 ", 60);
  Pause();
  WriteOn(0, "2*2*6=");
  Pause();
  WriteOn(3, "24(cm^2)");
  WriteLine(3, "体積は ", 60);
  Pause();
  WriteOn(0, "24*3=");
  Pause();
  WriteOn(5, "72(cm^3)");
  Pause();
  WriteLine(5, "角柱の体積=(底面積)*(高さ)", 80);
  WriteLine(5, "円柱の体積=(底面積)*(高さ)");
}

}  // namespace benrith
