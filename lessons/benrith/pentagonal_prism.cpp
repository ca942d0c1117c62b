// pentagonal_prism.cpp - topic 2 step ① (problem 1): the right pentagonal
// prism ABCDE-FGHIJ and the four parts of its answer, each pointed at by a
// highlight redraw.
#include <utility>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "platform/platform.h"

namespace benrith {

namespace {

struct Letter {
  const char* text;
  int vertex;
  float dx, dy;
};
constexpr Letter kLetters[] = {{"A", 6, -40, -25}, {"B", 7, -14, -45}, {"C", 8, 4, -25},  {"D", 9, -14, -50},
                               {"E", 10, -14, -50}, {"F", 1, -40, -25}, {"G", 2, -14, 6},  {"H", 3, 4, -25},
                               {"I", 4, 4, -50},   {"J", 5, 4, -50}};

// The base corner at `degrees` on the half-ellipse over F-H (half-axis 30
// px across it) becomes point i.
void PlaceOnBaseEllipse(int i, float degrees) {
  ZX0 = X_A(1);
  ZY0 = Y_A(1);
  ZX1 = X_A(3);
  ZY1 = Y_A(3);
  TAKASA = 30;
  C = degrees;
  KAKUDO = C;
  ComputeArcPoint();
  X_A(i) = ZX;
  Y_A(i) = ZY;
}

// The silhouette E-A-F-G-H-C-D, then the prism over it: the plain figure.
void DrawPlainPrism() {
  XY().Face({10, 6, 1, 2, 3, 8, 9}, 13);
  DrawPentagonalPrism();
}

void HighlightHiddenEdges(std::initializer_list<std::pair<int, int>> edges, float haba) {
  for (const auto& [a, b] : edges) XY().Hidden(a, b, haba, 7);
}

}  // namespace

void DrawPentagonalPrism() {
  const Points p = XY();
  p.Face({6, 7, 8, 9, 10}, 9);
  p.Segment(7, 2, 0);
  p.Hidden(10, 5, 5);
  p.Hidden(9, 4, 5);
  p.Hidden(1, 5, 20);
  p.Hidden(5, 4, 10);
  p.Hidden(4, 3, 10);
  for (const Letter& l : kLetters) WriteAtNoStore(X_A(l.vertex) + l.dx, Y_A(l.vertex) + l.dy, 0, l.text);
}

void ShowPentagonalPrismStep() {
  const Points p = XY();
  OpenPage208Step("1");
  SetUpFigureFrame(840, 100, 6, 8, 50);
  p.Cells({{1, 0, 1}, {3, 6, 1}});
  PlaceOnBaseEllipse(2, 270);
  PlaceOnBaseEllipse(4, 72);
  PlaceOnBaseEllipse(5, 120);
  for (int k = 1; k <= 5; ++k) {
    X_A(k + 5) = X_A(k);
    Y_A(k + 5) = Y_A(k) - 6 * SIZE;
  }
  DrawPlainPrism();
  Pause();

  WriteAtXI0(3, "(1)", 60);
  Pause();
  p.Face({6, 1, 2, 7}, 11);
  DrawPentagonalPrism();
  Pause();
  WriteAt(XI1, YI1, 0, "辺CH,辺DI,辺EJ");
  p.Segment(8, 3, 7);
  HighlightHiddenEdges({{10, 5}, {9, 4}}, 5);
  Pause();

  WriteAtXI0(3, "(2)", 60);
  Pause();
  DrawPlainPrism();
  p.Segment(7, 8, 5);
  Pause();
  WriteAt(XI1, YI1, 0, "面FGHIJ");
  p.Face({1, 2, 3, 4, 5}, 11);
  p.Segment(7, 2, 0);
  Pause();

  WriteAtXI0(3, "(3)", 60);
  Pause();
  WriteAt(XI1, YI1, 0, "7つ");
  p.Segment(1, 2, 7);
  p.Segment(1, 6, 7);
  HighlightHiddenEdges({{10, 5}, {9, 4}}, 5);
  p.Hidden(1, 5, 20, 7);
  HighlightHiddenEdges({{5, 4}, {4, 3}}, 10);
  Pause();

  WriteAtXI0(3, "(4)", 60);
  DrawPlainPrism();
  Pause();
  p.Segment(7, 2, 5);
  Pause();
  WriteAt(XI1, YI1, 0, "面ABCDE,面FGHIJ");
  p.Face({1, 2, 3, 4, 5}, 11);
  p.Face({6, 7, 8, 9, 10}, 11);
  WriteAtNoStore(X_A(7) - 14, Y_A(7) - 45, 0, "B");
  p.Segment(7, 2, 5);
}

}  // namespace benrith
