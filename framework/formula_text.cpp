// formula_text.cpp - the formula text output: the typesetter that decides
// how each character looks, stacked fractions, text measuring and the main
// text routine DrawFormulaText.
//
// The markup flags JYOU, JYOUK, HROOT, TXM, KAKKO and BUN live in globals
// and carry over between calls, so measuring a text must move them exactly
// as drawing it would. Measuring therefore runs the very same typesetting
// with the drawing switched off: every advance, flag and pen move is shared,
// only the canvas, font and pen calls are skipped.
//
// Scratch overwritten here: TX, TY, B_S, R_S, NAG, I, TA2, DR
// (TypesetSegment); A_S, LEM, N, AA_A_S (DrawFormulaText); XT, YT,
// RTASKAI1_S, RTASKAI2_S, TA1, TA5, TA6, TBSI, TBBO, NAGA, TBSI1, TBBO1,
// BSEN (DrawStackedFraction); XX1, YY1, AA1_S (MeasureTextWidth).
#include <string>
#include <vector>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

const char* const kGothic = "ゴシック";
const char* const kSerif = "Times New Roman";
const char* const kScript = "MT Extra";

// True while a text is only being measured.
bool measuring = false;

// Measuring nests (a fraction inside a measured text measures its parts);
// the scope puts the previous mode back, also when a runtime error unwinds.
class MeasuringScope {
 public:
  MeasuringScope() : was_(measuring) { measuring = true; }
  ~MeasuringScope() { measuring = was_; }
  MeasuringScope(const MeasuringScope&) = delete;
  MeasuringScope& operator=(const MeasuringScope&) = delete;

 private:
  bool was_;
};

int Colour() { return rt::Cint(CCC1); }

void Symbol(float x, float y, const std::string& text, float xs, float ys) {
  if (!measuring) rt::DrawSymbolText(x, y, text, xs, ys, Colour());
}
void Stroke(float x1, float y1, float x2, float y2) {
  if (!measuring) rt::DrawLine(x1, y1, x2, y2, Colour());
}
void Polyline(const std::vector<rt::Point>& pts) {
  if (!measuring) rt::DrawPolyline(pts, Colour());
}
void Width(float w) {
  if (!measuring) rt::SetDrawWidth(static_cast<int>(w));
}
void Face(const char* face) {
  if (!measuring) rt::SetFontName(face);
}
void Size(float size) {
  if (!measuring) rt::SetFontSize(size);
}
void Bold(bool on) {
  if (!measuring) rt::SetFontBold(on);
}
void Italic(bool on) {
  if (!measuring) rt::SetFontItalic(on);
}

// Back to the formula face after a row that changed face or size.
void GothicAgain() {
  Size(16);
  Face(kGothic);
}

bool IsItalicLetter(const std::string& ch) { return ch == "a" || ch == "x" || ch == "c"; }

// The row of the character table that sets B_S, full-width or half-width
// by TA2. Moves TX by the character's advance.
void SetCharacter() {
  const std::string& ch = B_S;
  if (ch == ".") {
    Symbol(TX - 3, TY + 14, ch, 3, 2);
    TX = TX + 8;
  } else if (ch == "'" || ch == "°") {
    Symbol(TX, TY, ch, 3, 3);
    TX = TX + 12;
  } else if (ch == "(" && KAKKO == 1) {
    Symbol(TX - 4, TY - 6, ch, 3, 4);
    TX = TX + 27;
  } else if (ch == ")" && KAKKO == 1) {
    Symbol(TX + 6, TY - 6, ch, 3, 4);
    TX = TX + 27;
    KAKKO = 0;
  } else if (ch == "=") {
    Size(14);
    Bold(true);
    Symbol(TX + 4, TY, ch, 3, 3);
    GothicAgain();
    TX = TX + 32;
  } else if (JYOUK == 1) {
    Size(8);
    Symbol(TX, TY - 10, ch, 6, 3);
    GothicAgain();
    TX = TX + 24;
    JYOUK = 0;
  } else if (JYOU == 1 && BUN == 1) {
    Size(8);
    Symbol(TX, TY - 4, ch, 6, 3);
    GothicAgain();
    TX = TX + 24;
    JYOU = 0;
  } else if (JYOU == 1) {
    Symbol(TX, TY, ch, 3, 2);
    TX = TX + 24;
    JYOU = 0;
  } else if (IsItalicLetter(ch)) {
    Face(kSerif);
    Size(8);
    Italic(true);
    if (BUN == 1) {
      Symbol(TX + 4, TY - 16, ch, 12, 5);
      TX = TX + 32;
    } else {
      Symbol(TX + 4, TY - 22, ch, 10, 7);
      TX = TX + 27;
    }
    Italic(false);
    GothicAgain();
  } else if (ch == "l") {
    // The script l. Corvel sets it larger, in two sizes of its own.
    Face(kScript);
    if (CurrentProgram == ProgramKind::Corvel) {
      if (BUN == 1) {
        Size(32);
        Bold(true);
        Symbol(TX, TY, ch, 3, 1);
      } else {
        Size(56);
        Bold(true);
        Symbol(TX + 4, TY, ch, 1, 1);
      }
    } else {
      Size(16);
      Bold(true);
      Symbol(TX, TY, ch, 6, 3);
    }
    GothicAgain();
    Bold(false);
    TX = TX + 32;
  } else if ((ch == "-" || ch == "+") && BUN == 1) {
    Width(5);
    Stroke(TX + 6, TY + 14, TX + 26, TY + 14);
    if (ch == "+") Stroke(TX + 16, TY + 4, TX + 16, TY + 24);
    Width(3);
    TX = TX + 32;
  } else if (ch == "-" || ch == "+") {
    Width(5);
    if (ch == "-") {
      Stroke(TX + 4, TY + 20, TX + 23, TY + 20);
    } else {
      Stroke(TX + 4, TY + 22, TX + 23, TY + 22);
      Stroke(TX + 13, TY + 10, TX + 13, TY + 34);
    }
    Width(3);
    TX = TX + 27;
  } else if ((ch == "×" || ch == "÷" || ch == "±") && BUN != 1) {
    Symbol(TX - 4, TY, ch, 2, 3);
    TX = TX + 27;
  } else if (ch == " ") {
    TX = TX + 27;
  } else if (TA2 == 2 && BUN == 1) {
    Size(11);
    Symbol(TX, TY, ch, 3, 3);
    GothicAgain();
    TX = TX + 38;
  } else if (TA2 == 2) {
    Symbol(TX, TY, ch, 2, 3);
    TX = TX + 34;
  } else if (BUN == 1) {
    Symbol(TX, TY, ch, 4, 2);
    TX = TX + 32;
  } else {
    Symbol(TX, TY, ch, 3, 3);
    TX = TX + 27;
  }
}

// A running radical overbar grows to the pen; otherwise the bar's start
// follows the pen.
void ExtendOverbar() {
  float barY;
  if (HROOT == 1) {
    barY = Y - 4;
  } else if (HROOT == 11) {
    barY = Y - 6;
  } else if (HROOT == 22 && BUN != 1) {
    barY = Y - 14;
  } else {
    TXM = TX;
    return;
  }
  Width(3);
  Stroke(TXM, barY, TX, barY);
}

}  // namespace

// Sets the segment A_S at (X, Y) in CCC1, character by character, inside a
// fraction part when BUN = 1. Leaves X after the segment, the markup flags
// as the segment left them, the font "ゴシック" 16 with bold and italics off
// and the draw width as on entry.
void TypesetSegment() {
  TX = X;
  TY = Y;
  DR = static_cast<float>(rt::GetDrawWidth());
  Face(kGothic);
  Size(16);
  Bold(true);
  R_S = A_S;
  std::vector<std::string> chars = rt::SplitChars(R_S);
  NAG = static_cast<float>(chars.size());
  I = 0;
  for (const std::string& ch : chars) {
    I = I + 1;
    B_S = ch;
    if (B_S == "%") {
      B_S = "°";
    } else if (B_S == "*") {
      B_S = "×";
    } else if (B_S == "/") {
      B_S = "÷";
    } else if (B_S == "@") {
      B_S = "±";
    } else if (B_S == "!") {
      B_S = "√";
    }

    if (B_S == "^") {
      JYOU = 1;
      continue;
    }
    if (B_S == "\\") {
      JYOUK = 1;
      continue;
    }
    if (B_S == "ﾝ") {
      HROOT = 0;
      continue;
    }

    if (B_S == "√") {
      Width(3);
      if (BUN == 1) {
        Polyline({{TX + 4, TY + 24}, {TX + 8, TY + 13}, {TX + 16, TY + 29}, {TX + 24, TY - 6}, {TX + 26, TY - 6}});
        HROOT = 11;
        TX = TX + 26;
      } else {
        Polyline({{TX + 4, TY + 36}, {TX + 8, TY + 24}, {TX + 16, TY + 40}, {TX + 24, TY - 4}, {TX + 32, TY - 4}});
        HROOT = 1;
        TX = TX + 28;
      }
      TXM = TX;
      continue;
    }
    if (B_S == "&") {
      Width(5);
      Polyline({{TX + 4, TY + 40}, {TX + 25, TY + 40}, {TX + 32, TY + 8}, {TX + 11, TY + 8}, {TX + 4, TY + 40}});
      Width(3);
      TX = TX + 36;
      TXM = TX;
      continue;
    }
    if (B_S == "＃") {
      Width(5);
      Polyline({{TX + 10, TY + 8}, {TX + 4, TY + 36}, {TX + 26, TY + 36}, {TX + 32, TY + 8}, {TX + 10, TY + 8}});
      Width(3);
      TX = TX + 36;
      TXM = TX;
      continue;
    }

    TA2 = static_cast<float>(rt::ByteLen(B_S));
    SetCharacter();
    ExtendOverbar();
  }
  X = TX;
  Y = TY;
  Bold(false);
  Width(DR);
}

// The main text routine: AA_S with its markup at (X, Y) in CCC1. A stacked
// fraction "ﾀnum/denﾀ" goes to DrawStackedFraction (an unclosed "ﾀ" is
// dropped), "#" draws a radical over the next fraction, "^" raises the next
// character, everything else is set by TypesetSegment. Leaves X after the
// text, AA_S empty and the draw width as on entry.
void DrawFormulaText() {
  if (!measuring && rt::Tracing()) {
    rt::TraceLine("text " + rt::TraceNumber(X) + " " + rt::TraceNumber(Y) + " " + rt::TraceNumber(CCC1) +
                  " formula " + AA_S);
  }
  for (;;) {
    DR = static_cast<float>(rt::GetDrawWidth());
    if (AA_S.empty()) {
      Width(DR);
      return;
    }
    A_S = rt::KLeft(AA_S, 1);
    AA_S = rt::KMid(AA_S, 2);
    LEM = static_cast<float>(rt::KLen(AA_S));
    if (A_S == "ﾀ") {
      N = static_cast<float>(rt::KInstr(AA_S, "ﾀ"));
      if (N == 0) continue;
      A_S = rt::KLeft(AA_S, static_cast<int>(N) - 1);
      AA_A_S = rt::KMid(AA_S, static_cast<int>(N) + 1);
      DrawStackedFraction();
      AA_S = AA_A_S;
    } else if (A_S == "#") {
      Width(3);
      Polyline({{X + 4, Y + 36}, {X + 8, Y + 24}, {X + 16, Y + 60}, {X + 30, Y - 14}, {X + 38, Y - 14}});
      HROOT = 22;
      Width(DR);
      X = X + 32;
      TXM = X;
    } else if (A_S == "^") {
      JYOU = 1;
    } else {
      TypesetSegment();
    }
  }
}

// Numerator over denominator (A_S = "num/den", split at the first "/"),
// centred on a bar as long as the wider part, the line's top at (X, Y).
// Leaves X after the bar and BUN = 0.
void DrawStackedFraction() {
  XT = X;
  YT = Y;
  TA5 = static_cast<float>(rt::KInstr(A_S, "!"));
  TA6 = static_cast<float>(rt::KInstr(A_S, "√"));
  TA1 = static_cast<float>(rt::KInstr(A_S, "/"));
  if (TA1 == 0) {
    // Not written by any lesson: the whole text is taken as the numerator.
    RTASKAI1_S = A_S;
    RTASKAI2_S.clear();
  } else {
    RTASKAI1_S = rt::KLeft(A_S, static_cast<int>(TA1) - 1);
    RTASKAI2_S = rt::KMid(A_S, static_cast<int>(TA1) + 1);
  }

  X = XT;
  Y = YT;
  A_S = RTASKAI1_S;
  BUN = 1;
  MeasureTextWidth();
  TBSI = LLT;
  X = XT;
  Y = YT;
  A_S = RTASKAI2_S;
  BUN = 1;
  MeasureTextWidth();
  TBBO = LLT;
  BUN = 0;

  NAGA = (TBBO <= TBSI) ? TBSI : TBBO;
  TBSI1 = (NAGA - TBSI) / 2;
  TBBO1 = (NAGA - TBBO) / 2;

  DR = static_cast<float>(rt::GetDrawWidth());
  Width(4);
  BSEN = YT + 25;
  Stroke(XT, BSEN, XT + NAGA, BSEN);
  Width(DR);
  if (HROOT == 22) {
    Width(3);
    Stroke(XT, YT - 14, XT + NAGA, YT - 14);
    Width(DR);
  }

  float top = (rt::KInstr(RTASKAI2_S, "√") == 0 && rt::KInstr(RTASKAI2_S, "^") == 0) ? YT + 28 : YT + 36;
  if (TA5 != 0 || TA6 != 0) top = top + 8;

  // The denominator goes first: a "^" it leaves pending raises the
  // numerator's first character.
  X = XT + TBBO1;
  Y = top;
  BUN = 1;
  A_S = RTASKAI2_S;
  TypesetSegment();
  X = XT + TBSI1;
  Y = YT - 10;
  BUN = 1;
  A_S = RTASKAI1_S;
  TypesetSegment();

  BUN = 0;
  X = XT + NAGA;
  Y = YT;
}

// LLT = the width of A_S with its markup, as DrawFormulaText would set it
// (BUN = 1 for a fraction part). Nothing is drawn, but the markup flags move
// as drawing would move them. X, Y and A_S are kept; AA_S is left empty.
void MeasureTextWidth() {
  // Kept in locals as well: a fraction inside the text measures its parts
  // through here again, which overwrites the globals.
  const float keptX = X;
  const float keptY = Y;
  const std::string keptText = A_S;
  XX1 = keptX;
  YY1 = keptY;
  AA1_S = keptText;

  {
    MeasuringScope scope;
    X = 0;
    Y = 1800;
    AA_S = A_S;
    DrawFormulaText();
  }
  LLT = X;

  X = keptX;
  Y = keptY;
  A_S = keptText;
}
