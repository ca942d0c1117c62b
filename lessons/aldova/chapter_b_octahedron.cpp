// chapter_b_octahedron.cpp - topic 5 item ②: the regular octahedron whose
// vertices are the face centres of a cube of 6 cm, built one key press at a
// time, cut into two square pyramids and its volume worked out.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"

namespace aldova {

namespace {

// The cube by the box construction: bottom 1-2-3-4 (2 in front, 4 hidden),
// top 5-6-7-8. The octahedron's vertices are the middles of the drawn face
// diagonals (11 top, 12-15 around, 16 bottom); 21-24 halve the upright edges.
void BuildCubeAndFaceCentres() {
  SetUpFigureFrame(880, 30, 10, 12, 30);
  BuildBoxConstruction(2, 9, true);
  SetMidpoint(11, 5, 7);
  SetMidpoint(12, 1, 6);
  SetMidpoint(13, 2, 7);
  SetMidpoint(14, 3, 8);
  SetMidpoint(15, 1, 8);
  SetMidpoint(16, 1, 3);
  SetMidpoint(21, 1, 5);
  SetMidpoint(22, 2, 6);
  SetMidpoint(23, 3, 7);
  SetMidpoint(24, 4, 8);
}

void DrawWireCube() {
  DrawOutline({2, 1, 5, 8, 7, 6, 5}, 0);
  DrawOutline({6, 2, 3, 7}, 0);
  DrawHiddenEdgeBetween(4, 8, 5);
  DrawHiddenEdgeBetween(4, 3, 5);
  DrawHiddenEdgeBetween(4, 1, 8);
}

void DrawFaceCentre(int i) { DrawPointDot(i, 5, 4); }

// An edge from the top vertex, then the cube's top edge it crosses again
// so that the cube's edge stays on top.
void DrawEdgeFromTop(int centre, int edgeA, int edgeB) {
  Pause();
  DrawFaceCentre(centre);
  DrawSegment(11, centre, 3);
  DrawSegment(edgeA, edgeB, 0);
}

// The 6 cm square below the cube and the square of its side middles, the
// pyramid's base (half the big square).
void DrawHalfSquare() {
  SetUpFigureFrame(GX1, GY2, 10, 6, 30);
  R = 6;
  SetCellPoint(31, 0, 0);
  SetCellPoint(32, R, 0);
  SetCellPoint(33, R, R);
  SetCellPoint(34, 0, R);
  ConvertPointsToPixels(31, 34);
  for (int k = 31; k <= 34; ++k) SetMidpoint(k + 4, k, k == 34 ? 31 : k + 1);
  FillFace({31, 32, 33, 34}, 0, 13);
  FillFace({35, 36, 37, 38}, 3, 11);
  DrawDimensionArc(32, 33, "6cm", 20, 1, 10, 0, 0, 7, 7);
  DrawDimensionArc(31, 32, "6cm", 20, 1, 10, 0, 0, 7, 7);
}

}  // namespace

void ShowOctahedronVolume() {
  OpenExerciseItem(kChapterProblemsBTitle, "2", 40);
  BuildCubeAndFaceCentres();
  DrawWireCube();

  Pause();
  DrawSegment(5, 7, 0);
  DrawSegment(6, 8, 0);
  Pause();
  DrawFaceCentre(11);
  DrawEdgeFromTop(15, 5, 6);
  DrawEdgeFromTop(12, 5, 6);
  DrawEdgeFromTop(13, 6, 7);
  DrawEdgeFromTop(14, 6, 7);
  Pause();
  DrawFaceCentre(16);

  // The edges from the bottom vertex, then around the middle.
  Pause();
  DrawOutline({16, 12, 13, 16}, 3);
  DrawHiddenEdgeBetween(15, 16, 10, 3);
  DrawHiddenEdgeBetween(14, 16, 10, 3);
  DrawSegment(6, 2, 0);
  Pause();
  DrawSegment(12, 15, 3);
  DrawSegment(13, 14, 3);
  DrawHiddenEdgeBetween(15, 14, 10, 3);
  DrawDimensionArc(2, 3, "6cm", 20, 1, 10, 0, 0, 7, 7);

  // The cut through the middles of the upright edges.
  Pause();
  FillFace({21, 22, 23, 24}, 0, 13);
  DrawOutline({11, 12, 13, 11}, 3);
  DrawOutline({11, 15, 12, 11}, 3);
  DrawOutline({11, 14, 13, 11}, 3);
  DrawHiddenEdgeBetween(15, 14, 10, 3);
  DrawSegment(5, 6, 0);
  DrawSegment(7, 6, 0);
  DrawSegment(2, 6, 0);

  Pause();
  WriteLine(0, "底面に平行な平面で2等分すると", 80);
  WriteLine(3, "正八面体は正四角錐2つに分けられる。", 50);
  Pause();
  DrawDimensionArc(5, 21, "3cm", 20, 1, 15, 0, 0, 7, 7);
  WriteLine(0, "正四角錐の高さは", 50);
  WriteOn(3, "3cm");
  WriteOn(0, "、底面積は");
  Pause();
  DrawHalfSquare();
  Pause();
  WriteLine(0, "1辺が6cmの正方形の半分になるから", 50);
  Pause();
  WriteLine(0, "6*6/2=", 50);
  WriteOn(3, "18(cm^2)");
  Pause();
  WriteLine(3, "正四角錐の体積は", 70);
  Pause();
  WriteOn(0, "ﾀ1/3ﾀ*18*3=", 20);
  WriteOn(3, "18(cm^3)");
  Pause();
  WriteLine(3, "正八面体の体積は", 60);
  Pause();
  WriteOn(0, "18*2=", 20);
  WriteOn(5, "36(cm^3)");
}

}  // namespace aldova
