// chapter_a_cone_and_cube.cpp - topic 4 items ④ and ⑤: the cone swept by
// the 3-4-5 right triangle turned about its leg CA, with its net, and the
// angles ABC and AEF of a cube.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"
#include "platform/platform.h"

namespace aldova {

namespace {

// The triangle ABC: B (1), the right angle C (3) and the apex A (4); point 2
// is B mirrored across CA, the other end of the cone's base diameter.
void DrawRightTriangleABC() {
  SetUpFigureFrame(520, 50, 8, 6, 40);
  SetCellPoint(1, 0, 1);
  SetCellPoint(2, 8, 1);
  SetCellPoint(3, 4, 1);
  SetCellPoint(4, 4, Y_A(1) + 3);
  ConvertPointsToPixels(1, 4);
  FillFace({4, 1, 3}, 0, 13);
  MarkRightAngle(3, 1, 4, 20);
  DrawVertexLetter(4, "A", -14, -50);
  DrawVertexLetter(1, "B", -40, 10);
  WriteAtNoStore(X_A(3) + 4, Y_A(2) + 4, 3, "C");
  // Dotted along the black edges, so that only the labels stand out.
  DrawDimensionArc(1, 4, "5cm", 0, -1, 8, 0, 0, 3, 0);
  DrawDimensionArc(1, 3, "4cm", 0, 1, 8, 0, 0, 3, 0);
  DrawDimensionArc(3, 4, "3cm", 0, 1, 8, 0, 0, 3, 0);
}

// The cone it sweeps, outlined in colour 5 over the triangle.
void DrawSweptConeOutline() {
  RR = SIZE * 3;
  const float bulge = RR / 3;
  DrawDottedHalf(1, 2, bulge, -1, 5, 5);
  DrawDottedHalf(1, 2, bulge, 1, 1, 5);
  DrawSegment(4, 1, 5);
  DrawSegment(4, 2, 5);
}

// The net at 0.8 cell a centimetre: the base circle of 3.2 cells and the
// 288-degree sector of 4 cells from 0.85 of a turn through 0 to 0.65.
void DrawSweptConeNet() {
  SetUpFigureFrame(GX2 + 8, 70, 10, 11, 35);
  SetConeNetPoints(5, 0, 5, 7.2f, 3.2f, 4, 126, 54, 0.85f, 0.65f);
  H2 = 0.65f;
  H1 = 0.85f;
  rt::FillEllipse(X_A(0), Y_A(0), R1, 0, 9, 1);
  DrawPointDot(0, 0);
  DrawVertexLetter(0, "O'", 0, 0, 3);
  DrawSegment(5, 0, 0);
  DrawDimensionArc(5, 0, "4cm", 0, -1, 8, -80);
  rt::FillEllipse(X_A(10), Y_A(10), R2, 0, 13, 1, H1, H2);
  DrawPointDot(10, 0);
  DrawVertexLetter(10, "O", -14, 10);
  DrawSegment(11, 10, 0);
  DrawSegment(12, 10, 0);
  DrawDimensionArc(11, 10, "5cm", -20, -1, 8);
  DrawVertexLetter(11, "A", -40, -50);
  DrawVertexLetter(12, "B", 10, -50);
}

// The cube ABCD-EFGH by the box construction: E (1), F (2), G (3), H (4)
// below A (5), B (6), C (7), D (8).
void DrawCubeABCDEFGH() {
  SetUpFigureFrame(720, 150, 13, 15, 30);
  BuildBoxConstruction(3, 9, true);
  FillFace({1, 2, 6, 5}, 0, 13);
  FillFace({2, 3, 7, 6}, 0, 11);
  FillFace({5, 6, 7, 8}, 0, 9);
  DrawHiddenEdgeBetween(4, 8, 5);
  DrawHiddenEdgeBetween(4, 3, 5);
  DrawHiddenEdgeBetween(4, 1, 8);
  DrawVertexLetter(5, "A", -40, -25);
  DrawVertexLetter(6, "B", 4, 8);
  DrawVertexLetter(7, "C", 10, -25);
  DrawVertexLetter(8, "D", -14, -50);
  DrawVertexLetter(1, "E", -40, 10);
  DrawVertexLetter(2, "F", -14, 10);
  DrawVertexLetter(3, "G", 10, -25);
  DrawVertexLetter(4, "H", -40, -40);
  MarkRightAngle(6, 7, 5, 40);
  // One arc inside the angle AEF: from the ray EA clockwise to the ray EF.
  ZX0 = X_A(1);
  ZY0 = Y_A(1);
  ZX1 = X_A(2);
  ZY1 = Y_A(2);
  ZX2 = X_A(5);
  ZY2 = Y_A(5);
  HONSU = 1;
  NAGASA = 60;
  CCC3 = 5;
  CCC2 = 0;
  CCC1 = 3;
  ITI = 1;
  AAA_S.clear();
  DrawAngleMark();
}

}  // namespace

void ShowSweptCone() {
  OpenExerciseItem(kChapterProblemsATitle, "4", 40 + 81);
  DrawRightTriangleABC();
  Pause();
  DrawSweptConeOutline();
  Pause();
  DrawSweptConeNet();

  Pause();
  WriteLine(3, "V=", 70);
  WriteOn(0, "ﾀ1/3ﾀ*π*4^2*3");
  Pause();
  WriteAt(XI1 + 27, YI1 + 50, 0, "=π*16");
  WriteAt(XI1 + 27, YI1 + 50, 5, "=16π(cm^3)");
  Pause();
  WriteAt(XI0, YI1 + 70, 3, " ﾀ中心角/360ﾀ=ﾀ半径/母線ﾀ");
  WriteOn(0, " だから");
  Pause();
  WriteAt(XI0, YI1 + 80, 3, "S=");
  WriteOn(0, "π*5^2*ﾀ4/5ﾀ+π*4^2");
  Pause();
  WriteAt(XI0 + 27, YI1 + 70, 0, "=π*5*4+16π");
  Pause();
  WriteAt(XI0 + 27, YI1 + 50, 0, "=20π+16π");
  WriteAt(XI0 + 27, YI1 + 50, 5, "=36π(cm^2)");
}

void ShowCubeAngles() {
  // The explanation rows stand at XI1 = 80.
  OpenExerciseItem(kChapterProblemsATitle, "5", 40 + 40);
  DrawCubeABCDEFGH();

  Pause();
  WriteAtXI0(5, "正しいものは ウ", 60);
  Pause();
  WriteLine(0, "立方体の6つの面はすべて正方形であり、", 60);
  WriteLine(0, "∠ABCも∠AEFも正方形の1つの角で、", 50);
  WriteLine(0, "90%となり、等しい。", 50);
}

}  // namespace aldova
