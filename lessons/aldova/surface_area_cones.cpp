// surface_area_cones.cpp - topic 1 steps ⑤ and ⑥: the cone's lateral area
// and its surface area, from the cone and its net.
#include <cmath>
#include <string_view>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// The cone 6 cells wide with a slant of 8 cells (apex sqrt(55) above the
// base centre) beside its net: the base circle of 1.5 cells touching the
// 135-degree sector of 4 cells. Step ⑥ draws the same figures with its own
// labels.
void DrawConeAndNet(std::string_view slantLabel, std::string_view radiusLabel) {
  SetUpFigureFrame(560, 30, 6, 9, 40);
  SetUprightConeCells(6, 1, std::sqrt(55.0f));
  DrawUprightConeView();
  DrawDimensionArc(1, 4, slantLabel, -20, -1, 8);
  DrawDimensionArc(1, 3, radiusLabel, 0, 1, 5, 40);

  Pause();
  SetUpFigureFrame(GX2 + 8, 70, 10, 9, 40);
  SetConeNetPoints(5, 1.5f, 5, 7, 1.5f, 4, 202.5f, -22.5f, 0.0625f, 0.4375f);
  DrawConeNet(radiusLabel, slantLabel);
}

}  // namespace

// ⑤ 例2: the lateral area of the cone with slant 8 and radius 3.
void ShowConeExampleStep() {
  OpenStandardStep();
  WriteTitle(3, "例2 円錐の側面積は？");
  DrawConeAndNet("8cm", "3cm");
  Pause();
  WriteLine(5, " ﾀ中心角/360ﾀ=ﾀ半径/母線ﾀ", 90);
  WriteOn(0, " だから");
  Pause();
  WriteLine(0, " π*8^2*ﾀ3/8ﾀ", 80);
  Pause();
  WriteLine(0, "=π*8*3=", 80);
  WriteOn(3, "24π");
  WriteLine(5, "  答　24πcm^2", 50);
  Pause();
  WriteLine(7, "教科書P214 問3 をやろう。", 70);
}

// ⑥ P214 問3: the surface area of the cone with slant 9 and radius 3.
void ShowConeProblemStep() {
  OpenStandardStep();
  WriteTitle(3, "教科書P214 問3 解答");
  DrawConeAndNet("9cm", "3cm");
  Pause();
  WriteLine(5, " ﾀ中心角/360ﾀ=ﾀ半径/母線ﾀ", 90);
  WriteOn(0, " だから");
  Pause();
  WriteLine(3, "側面積は", 60);
  Pause();
  WriteLine(0, " π*9^2*ﾀ3/9ﾀ", 60);
  Pause();
  WriteLine(0, "=π*9*3=", 80);
  WriteOn(3, "27π");
  Pause();
  WriteLine(3, "底面積は", 50);
  Pause();
  WriteLine(0, "π*3^2=", 50);
  Pause();
  WriteOn(3, "9π");
  Pause();
  WriteLine(0, "したがって、", 50);
  WriteOn(3, "表面積は");
  Pause();
  WriteLine(0, "27π+9π=", 50);
  Pause();
  WriteOn(3, "36π");
  WriteLine(5, "  答 36πcm^2", 50);
}

}  // namespace aldova
