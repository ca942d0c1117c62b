// cells.cpp - table cells (a filled, bordered box with one or two centred
// formula texts, drawn left to right along a row) and the smaller text
// style with its own cells.
//
// Scratch overwritten here: X1, Y1, Y2, Y3, Y4, Y22, LT1, N1, MOTOA_S,
// KAKKO1, A_S, AA_S, LLT and what the text routines overwrite; TX, TY, DR,
// LEM, A_S, R_S, NAG, I, B_S, TA2 (TypesetSmallText).
#include <cmath>
#include <string>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

const char* const kGothic = "ゴシック";
const char* const kSerif = "Times New Roman";

// True while a small text is only being measured.
bool measuringSmall = false;

class SmallMeasuringScope {
 public:
  SmallMeasuringScope() : was_(measuringSmall) { measuringSmall = true; }
  ~SmallMeasuringScope() { measuringSmall = was_; }
  SmallMeasuringScope(const SmallMeasuringScope&) = delete;
  SmallMeasuringScope& operator=(const SmallMeasuringScope&) = delete;

 private:
  bool was_;
};

void Symbol(float x, float y, const std::string& text, float xs, float ys) {
  if (!measuringSmall) rt::DrawSymbolText(x, y, text, xs, ys, rt::Cint(CCC1));
}
void Size(float size) {
  if (!measuringSmall) rt::SetFontSize(size);
}
void Face(const char* face) {
  if (!measuringSmall) rt::SetFontName(face);
}
void Bold(bool on) {
  if (!measuringSmall) rt::SetFontBold(on);
}
void Italic(bool on) {
  if (!measuringSmall) rt::SetFontItalic(on);
}

float Floor(float v) { return std::floor(v); }

// Half the room the cell leaves beside a text of width LLT, at least 0: a
// text wider than the cell starts at its left edge.
float CentringOffset() {
  float offset = (HABA - LLT) / 2;
  return offset < 0 ? 0 : offset;
}

bool HoldsFraction(const std::string& text) { return rt::KInstr(text, "ﾀ") != 0; }

// LLT = the width of `text` in formula markup; KAKKO is kept.
void MeasureFormula(const std::string& text) {
  KAKKO1 = KAKKO;
  A_S = text;
  MeasureTextWidth();
  KAKKO = KAKKO1;
}

// LLT = the width of `text` in the small style; KAKKO is kept.
void MeasureSmall(const std::string& text) {
  KAKKO1 = KAKKO;
  A_S = text;
  MeasureSmallTextWidth();
  KAKKO = KAKKO1;
}

void DrawFormulaAt(float x, float y, const std::string& text) {
  X = x;
  Y = y;
  AA_S = text;
  DrawFormulaText();
}

void DrawSmallAt(float x, float y, const std::string& text) {
  X = x;
  Y = y;
  AA_S = text;
  TypesetSmallText();
}

struct CellStyle {
  void (*measure)(const std::string&);
  void (*draw)(float, float, const std::string&);
  float lineHeight;      // the room a line of text takes in the cell
  float fractionHeight;  // the same for a line holding a stacked fraction
};

const CellStyle kFormulaCell{MeasureFormula, DrawFormulaAt, 44, 50};
const CellStyle kSmallCell{MeasureSmall, DrawSmallAt, 26, 26};

void DrawCellBox(float top) {
  rt::FillBox(X1, top, X1 + HABA, top + TATE, rt::Cint(CCC2), rt::Cint(CCC3));
}

// The pen moves on to the next cell's left edge.
void EndCell() {
  X = X1 + HABA;
  Y = Y1;
}

// One cell at (X, Y) with A_S centred in it.
void DrawOneLineCell(const CellStyle& style) {
  X1 = X;
  Y1 = Y;
  MOTOA_S = A_S;
  N1 = static_cast<float>(rt::KInstr(A_S, "ﾀ"));
  style.measure(MOTOA_S);
  LT1 = CentringOffset();
  Y2 = Y1 + Floor((TATE - (N1 == 0 ? style.lineHeight : style.fractionHeight)) / 2);
  DrawCellBox(Y1);
  style.draw(X1 + LT1, Y2, MOTOA_S);
  EndCell();
}

}  // namespace

// One cell at (X, Y), HABA by TATE, border CCC2, fill CCC3, with A_S centred
// in CCC1. Leaves X at the next cell's left edge.
void DrawTextCell() { DrawOneLineCell(kFormulaCell); }

// A cell standing in a line of text: Y is the text line's y, and the box is
// centred on it.
void DrawTextCellOnLine() {
  X1 = X;
  Y1 = Y;
  MOTOA_S = A_S;
  N1 = static_cast<float>(rt::KInstr(A_S, "ﾀ"));
  MeasureFormula(MOTOA_S);
  LT1 = CentringOffset();
  Y3 = Floor((TATE - 44) / 2);
  DrawCellBox(Y1 - Y3);
  DrawFormulaAt(X1 + LT1, Y1, MOTOA_S);
  EndCell();
}

// The room above a line of `text` in half a cell's height: 44 px for a line,
// 50 for one holding a stacked fraction.
float LineRoom(const std::string& text) { return HoldsFraction(text) ? 50 : 44; }

// A cell with two centred lines, A1_S above A2_S; a lone A1_S sits lower.
void DrawTwoLineCell() {
  X1 = X;
  Y1 = Y;
  MeasureFormula(A1_S);
  LT1 = CentringOffset();
  Y2 = Y1 + Floor((TATE / 2 - LineRoom(A1_S)) / 2);
  DrawCellBox(Y1);
  Y22 = A2_S.empty() ? Y2 + 25 : Y2;
  DrawFormulaAt(X1 + LT1, Y22, A1_S);

  MeasureFormula(A2_S);
  LT1 = CentringOffset();
  Y4 = Y1 + LineRoom(A2_S) + Floor((TATE / 2 - LineRoom(A2_S)) / 2);
  if (!A2_S.empty()) DrawFormulaAt(X1 + LT1, Y4, A2_S);
  EndCell();
}

// AA_S in the small style at (X, Y) in CCC1, without markup. Leaves X after
// the text, AA_S empty, bold off, size 16 and the draw width as on entry.
void TypesetSmallText() {
  TX = X;
  TY = Y;
  DR = static_cast<float>(rt::GetDrawWidth());
  R_S = AA_S;
  NAG = static_cast<float>(rt::KLen(R_S));
  I = 0;
  while (!AA_S.empty()) {
    I = I + 1;
    B_S = rt::KLeft(AA_S, 1);
    AA_S = rt::KMid(AA_S, 2);
    LEM = static_cast<float>(rt::KLen(AA_S));
    A_S = B_S;
    Bold(true);
    Size(15);
    TA2 = static_cast<float>(rt::ByteLen(B_S));
    if (B_S == "." || B_S == ",") {
      Symbol(TX, TY, B_S, 3, 2);
      TX = TX + 8;
    } else if (B_S == "(") {
      Symbol(TX - 8, TY, B_S, 3, 2);
      TX = TX + 12;
    } else if (B_S == ")") {
      Symbol(TX, TY, B_S, 3, 2);
      TX = TX + 8;
    } else if (B_S == " ") {
      TX = TX + 20;
    } else if (TA2 == 2) {
      Symbol(TX, TY, B_S, 2, 2);
      TX = TX + 30;
    } else if (B_S == "a" || B_S == "x" || B_S == "c") {
      Face(kSerif);
      Size(8);
      Italic(true);
      Symbol(TX + 4, TY - 12, B_S, 7, 4);
      Face(kGothic);
      Italic(false);
      TX = TX + 20;
    } else if (B_S == "y") {
      Symbol(TX, TY - 6, B_S, 3, 2);
      TX = TX + 20;
    } else {
      Symbol(TX, TY, B_S, 3, 2);
      TX = TX + 20;
    }
  }
  Bold(false);
  if (!measuringSmall) rt::SetDrawWidth(static_cast<int>(DR));
  Size(16);
  X = TX;
  Y = TY;
}

// LLT = the width of A_S in the small style; nothing is drawn. X and Y are
// kept.
void MeasureSmallTextWidth() {
  const float keptX = X;
  const float keptY = Y;
  {
    SmallMeasuringScope scope;
    X = 0;
    Y = 1800;
    AA_S = A_S;
    TypesetSmallText();
  }
  LLT = X;
  X = keptX;
  Y = keptY;
}

// DrawTextCell in the small style.
void DrawSmallTextCell() { DrawOneLineCell(kSmallCell); }

// DrawTwoLineCell in the small style.
void DrawSmallTwoLineCell() {
  X1 = X;
  Y1 = Y;
  MeasureSmall(A1_S);
  LT1 = CentringOffset();
  Y2 = Y1 + Floor((TATE / 2 - 26) / 2);
  DrawCellBox(Y1);
  Y22 = A2_S.empty() ? Y2 + 15 : Y2;
  DrawSmallAt(X1 + LT1, Y22, A1_S);

  MeasureSmall(A2_S);
  LT1 = CentringOffset();
  Y4 = Y2 + 30;
  if (!A2_S.empty()) DrawSmallAt(X1 + LT1, Y4, A2_S);
  EndCell();
}
