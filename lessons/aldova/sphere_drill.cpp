// sphere_drill.cpp - topic 2 step ③: the random sphere drill, volume then
// surface area, one worked example after another until the pupil types 1.
#include <cmath>
#include <string>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// A whole radius from 1 to `largest`, never the previous example's.
void DrawNewRadius(float largest) {
  do {
    T_A(1) = std::floor(largest * rt::Rnd() + 1);
  } while (T_A(1) == FMAESU);
  FMAESU = T_A(1);
}

// Each example starts on a screen cleared well beyond the window.
void ClearForExample() { rt::FillBox(0, 0, 0 + 3520, 0 + 2400, 15, 15); }

void ShowVolumeExample() {
  ClearForExample();
  DrawNewRadius(6);
  T_A(3) = 4 * T_A(1) * T_A(1) * T_A(1);
  DB = 3;
  DS = T_A(3);
  ReduceFraction();
  T_A(4) = DS;
  F_A(4) = DB;
  T_A(6) = T_A(1) * T_A(1) * T_A(1);
  ConvertNumbersToText();
  // The coefficient of pi: whole (radius 3 or 6) or a stacked fraction.
  if (YAK == 1) {
    T_SA(5) = T_SA(4) + "π";
  } else {
    T_SA(5) = "ﾀ" + T_SA(4) + "/" + F_SA(4) + "ﾀπ";
  }
  DrawLabelledSphere();
  WriteAt(XI1, 30, 0, "例1 ");
  WriteOn(3, std::string("半径") + T_SA(1) + "cm");
  WriteOn(0, "の球の体積を求めなさい。");
  Pause();
  WriteAtXI0(7, "V=ﾀ4/3ﾀπr^3", 100);
  WriteOn(0, " だから");
  Pause();
  WriteAtXI0(0, std::string(" ﾀ4/3ﾀπ*") + T_SA(1) + "^3", 100);
  Pause();
  WriteAtXI0(0, std::string("=ﾀ4/3ﾀπ*") + T_SA(6), 100);
  Pause();
  WriteAtXI0(5, std::string("=") + T_SA(5) + "(cm^3)", 100);
  AskNextStep();
}

void ShowSurfaceExample() {
  ClearForExample();
  DrawNewRadius(9);
  T_A(2) = T_A(1) * T_A(1);
  T_A(3) = 4 * T_A(2);
  ConvertNumbersToText();
  DrawLabelledSphere();
  WriteAt(XI1, 30, 0, "例1 ");
  WriteOn(3, std::string("半径") + T_SA(1) + "cm");
  WriteOn(0, "の球の表面積を求めなさい。");
  Pause();
  WriteAtXI0(7, "S=4πr^2", 100);
  WriteOn(0, " だから");
  Pause();
  WriteAtXI0(0, std::string(" 4π*") + T_SA(1) + "^2", 100);
  Pause();
  WriteAtXI0(0, std::string("=4π*") + T_SA(2), 100);
  Pause();
  WriteAtXI0(5, std::string("=") + T_SA(3) + "π(cm^2)", 100);
  AskNextStep();
}

}  // namespace

// ③ 例1: volume examples until 1 is typed, then surface examples until 1 is
// typed, then the pointer to the next exercise.
void RunSphereDrillStep() {
  OpenStep(40 + 160, 40, 30);
  AINP = 3;
  while (AINP != 1) ShowVolumeExample();
  AINP = 3;
  while (AINP != 1) ShowSurfaceExample();
  Pause();
  WriteAt(XI1, YI1 + 80, 7, "教科書P217 問1をやろう。");
}

}  // namespace aldova
