// chapter_a_prism_and_solids.cpp - topic 4 items ① and ②: the edges and
// faces of the prism ABC-DEF in five questions, and four solids sorted by
// three questions.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"

namespace aldova {

namespace {

// D, E, F (1, 2, 3) on two half-ellipses over the chord 1-0, the top A, B, C
// (4, 5, 6) five cells above them.
void SetPrismABCDEFPoints() {
  SetUpFigureFrame(840, 100, 7, 7, 50);
  SetCellPoint(0, 6, 1);
  SetCellPoint(1, 0, 1);
  ConvertPointsToPixels(0, 1);
  PlaceOnBaseEllipse(3, 1, 0, 30, 20);
  PlaceOnBaseEllipse(2, 1, 0, 40, 250);
  for (int i = 1; i <= 3; ++i) {
    X_A(i + 3) = X_A(i);
    Y_A(i + 3) = Y_A(i) - 5 * SIZE;
  }
}

// Between the questions the figure area is cleared and the plain prism
// drawn again.
void RedrawPrism() {
  EraseFigureArea();
  DrawPrismABCDEF();
}

constexpr int kD = 1, kE = 2, kF = 3, kA = 4, kB = 5, kC = 6;

}  // namespace

void ShowPrismEdgesAndFaces() {
  OpenExerciseItem(kChapterProblemsATitle, "1", 40 + 81, 20);
  SetPrismABCDEFPoints();
  DrawPrismABCDEF();

  // (1) the edges parallel to AD.
  WriteAtXI0(0, "(1)", 60);
  DrawSegment(kA, kD, 5);
  DrawSegment(kB, kE, 3);
  DrawSegment(kC, kF, 3);
  Pause();
  WriteOn(5, "辺BE,辺CF");

  // (2) the edges parallel to the face DEF.
  Pause();
  RedrawPrism();
  WriteAtXI0(0, "(2)", 50);
  DrawOutline({kA, kB, kC, kA}, 3);
  FillFace({kD, kE, kF}, 9, 9);
  DrawHiddenEdgeBetween(kD, kF, 5);
  DrawOutline({kD, kE, kF}, 0);
  DrawSegment(kB, kE, 0);
  Pause();
  WriteOn(5, "辺AB,辺BC,辺CA");

  // (3) the edges perpendicular to DEF, on the figure of (2).
  Pause();
  WriteAtXI0(0, "(3)", 50);
  DrawOutline({kA, kB, kC, kA}, 0);
  DrawSegment(kA, kD, 3);
  DrawSegment(kB, kE, 3);
  DrawSegment(kC, kF, 3);
  Pause();
  WriteOn(5, "辺AD,辺BE,辺CF");

  // (4) the faces perpendicular to ADEB.
  Pause();
  RedrawPrism();
  WriteAtXI0(0, "(4)", 50);
  FillFace({kA, kD, kE, kB}, 0, 9);
  DrawVertexLetter(kB, "B", -40, 6, 0);
  DrawHiddenEdgeBetween(kD, kF, 5);
  Pause();
  WriteOn(5, "面ABC,面DEF,面BEFC");

  // (5) the edges skew to AD.
  Pause();
  RedrawPrism();
  WriteAtXI0(0, "(5)", 50);
  DrawSegment(kA, kD, 5);
  DrawSegment(kB, kC, 3);
  DrawSegment(kE, kF, 3);
  Pause();
  WriteOn(5, "辺BC,辺EF");
}

void ShowFourSolidsSorted() {
  OpenExerciseItem(kChapterProblemsATitle, "2", 40 + 81);
  struct Solid {
    void (*draw)();
    const char* name;
    float nameDx;
  };
  const Solid solids[] = {{DrawQuadPrismFigure, "ア", -40},
                          {DrawQuadPyramidFigure, "イ", 0},
                          {DrawConeFigure, "ウ", 0},
                          {DrawSphereFigure, "エ", 0}};
  float ggx = 120;
  for (const Solid& s : solids) {
    SetUpFigureFrame(ggx, 275, 10, 15, 20);
    s.draw();
    WriteAtNoStore(GX1 + s.nameDx, GY1, 3, s.name);
    ggx = GX2 + 30;
  }

  Pause();
  WriteAtXI0(0, "(1)", 70);
  Pause();
  WriteOn(5, "イ,ウ", 10);
  Pause();
  WriteOn(0, "(2)", 60);
  Pause();
  WriteOn(5, "ア,イ", 10);
  Pause();
  WriteOn(0, "(3)", 60);
  Pause();
  WriteOn(5, "エ", 10);
}

}  // namespace aldova
