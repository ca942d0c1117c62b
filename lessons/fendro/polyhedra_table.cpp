// polyhedra_table.cpp - steps ④ and ⑤ of topic 2: the table of faces, edges
// and vertices of the five regular polyhedra. ④ fills two blanks per row
// while the row's solid stands beside the table; ⑤ adds the column
// "計算結果" and fills it with 2, row by row.
//
// Column edges are X_A(1..8), row tops Y_A(1..6); the cells to fill later
// are anchored at U_A/V_A.
#include <string>

#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/fendro/fendro.h"

namespace fendro {

namespace {

const float kColumnWidths[] = {180, 144, 216, 108, 108, 144, 144};
const char* const kHeaders[] = {"", "面の形", "1つの頂点に", "面の数", "辺の数", "頂点の数", "計算結果"};

struct TableRow {
  const char* texts[6];  // columns 1-6
  int blanks[2];         // the columns step ④ leaves blank
  void (*figure)();
};

const TableRow kRows[] = {
    {{"正四面体", "正三角形", "3", "4", "6", "4"}, {5, 6}, DrawRegularTetrahedronFigure},
    {{"正六面体", "正方形", "3", "6", "12", "8"}, {3, 5}, DrawCubeFigure},
    {{"正八面体", "正三角形", "4", "8", "12", "6"}, {3, 6}, DrawRegularOctahedronFigure},
    {{"正十二面体", "正五角形", "3", "12", "30", "20"}, {3, 5}, DrawRegularDodecahedronFigure},
    {{"正二十面体", "正三角形", "5", "20", "30", "12"}, {3, 6}, DrawRegularIcosahedronFigure},
};

void DrawCell(float x, float y, float width, const std::string& text, int textColour, int fill) {
  X = x;
  Y = y;
  HABA = width;
  TATE = 50;
  A_S = text;
  CCC1 = static_cast<float>(textColour);
  CCC2 = 3;
  CCC3 = static_cast<float>(fill);
  DrawTextCell();
}

// The whole table at once: header row, then the five rows. Step ④ leaves
// two cells of each row blank and anchors them in U_A/V_A(1..10); step ⑤
// adds column 7, empty, anchored in U_A/V_A(1..5).
void DrawPolyhedraTable(bool withCheckColumn) {
  int columns = withCheckColumn ? 7 : 6;
  X_A(1) = XI1;
  for (int j = 1; j <= columns; ++j) X_A(j + 1) = X_A(j) + kColumnWidths[j - 1];
  Y_A(1) = YI1 + 60;
  Y_A(2) = Y_A(1) + 100;
  for (int r = 3; r <= 6; ++r) Y_A(r) = Y_A(r - 1) + 50;
  F_A(1) = X_A(4) - X_A(3);
  F_A(2) = X_A(6) - X_A(5);
  F_A(3) = X_A(7) - X_A(6);
  for (int j = 1; j <= columns; ++j) T_SA(10 + j) = "";
  T_SA(13) = "集まる面の数";

  for (int j = 1; j <= columns; ++j) {
    X = X_A(j);
    Y = Y_A(1);
    HABA = X_A(j + 1) - X_A(j);
    TATE = 100;
    A1_S = kHeaders[j - 1];
    A2_S = T_SA(10 + j);
    CCC1 = 0;
    CCC2 = 3;
    CCC3 = 11;
    DrawTwoLineCell();
  }

  for (int r = 1; r <= 5; ++r) {
    const TableRow& row = kRows[r - 1];
    for (int j = 1; j <= 6; ++j) T_SA(j) = row.texts[j - 1];
    T_SA(7) = "";
    if (!withCheckColumn) {
      T_SA(row.blanks[0]) = "";
      T_SA(row.blanks[1]) = "";
    }
    float top = Y_A(r + 1);
    DrawCell(X_A(1), top, kColumnWidths[0], T_SA(1), 0, 13);
    if (withCheckColumn) {
      U_A(r) = X_A(7);
      V_A(r) = top;
    } else {
      U_A(2 * r - 1) = X_A(row.blanks[0]);
      V_A(2 * r - 1) = top;
      U_A(2 * r) = X_A(row.blanks[1]);
      V_A(2 * r) = top;
    }
    for (int j = 2; j <= columns; ++j) DrawCell(X_A(j), top, X_A(j + 1) - X_A(j), T_SA(j), j == 2 ? 5 : 0, 15);
  }
}

// The width of column j, from the three that hold blanks.
float BlankWidth(int column) { return column == 3 ? F_A(1) : column == 5 ? F_A(2) : F_A(3); }

// An answer in the blank anchored at k: the blank's box again, the answer
// centred in it.
void FillBlank(int k, int answer) {
  DrawCell(U_A(k), V_A(k), T_A(answer), T_SA(answer), 5, 15);
}

}  // namespace

void PolyhedraTableStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "教科書P192 問6 解答");
  DrawPolyhedraTable(false);
  // The frame beside the table, 10 px right of its last column. Taken once:
  // the solids overwrite the column edges in X_A.
  const float figureX = X_A(7) + 10;
  for (int r = 1; r <= 5; ++r) {
    const TableRow& row = kRows[r - 1];
    Pause();
    if (r > 1) EraseFromFrameCorner();
    SetUpFigureFrame(figureX, 90, 10, 12, 28);
    row.figure();
    for (int a = 1; a <= 2; ++a) {
      T_SA(a) = row.texts[row.blanks[a - 1] - 1];
      T_A(a) = BlankWidth(row.blanks[a - 1]);
    }
    Pause();
    FillBlank(2 * r - 1, 1);
    Pause();
    FillBlank(2 * r, 2);
  }
  Pause();
  WriteAt(XI1, YI1 + 450, 7, "教科書P192 問7 をやろう。");
}

void EulerCheckTableStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "教科書P192 問7 解答");
  DrawPolyhedraTable(true);
  for (int r = 1; r <= 5; ++r) {
    Pause();
    DrawCell(U_A(r), V_A(r), 144, "2", 5, 15);
  }
  Pause();
}

}  // namespace fendro
