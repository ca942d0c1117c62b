// library.cpp - Fendro's own small library: a coordinate plane with grid and
// labelled axes, plotted points and graphs, sign helpers for term texts, a
// brace, a written calculation in two rows, prime factors and divisor pairs.
// No lesson step calls these; only the graph routine calls its two helpers.
#include <algorithm>
#include <cmath>
#include <string>

#include "framework/framework.h"
#include "lessons/fendro/fendro.h"
#include "platform/platform.h"

namespace fendro {

// Shared coefficients for DrawFunctionGraph, chosen by IROIRO: 1 plots y = AA/x, 2 plots y =
// AA·x², 3 plots y = AA·x + BB, and 4 reads AA·x + BB·y = CC.
float AA, BB, CC;
// Axis units per grid cell. The graph routines turn 0 into 1, and PlotGraphPoint and
// DrawFunctionGraph reset both to 1 once they are done.
float BAIX, BAIY;
// Setting this to -1 hides the grid numbers for one DrawCoordinateAxes call, which then puts it
// back to 0.
float NASI;
float IROIRO;
// XG, YG is a point in axis units for PlotGraphPoint, and GX, GY is the pixel position it computes
// from them.
float XG, YG;
float GX, GY;
// A one-shot offset for the next plotted label. It is cleared after each use.
float KASANARIX, KASANARIY;
// SplitTickValue leaves the whole digits here, with their sign, and the tenth digit.
float P1, P2;
// FactorIntoPrimes reads SOSU and gives it back unsigned. Q is the number of distinct primes it
// found.
float SOSU, Q;
// ListDivisorPairs sets P to the number of divisors and KOSUU to half of that.
float P, KOSUU;
float XI3;
// Text that DrawTwoRowCalculation writes at the left of its lower row.
std::string ENZAN_S;

namespace {

// 0 means one axis unit per cell; a negative scale counts by its size.
float UsableScale(float v) { return v == 0 ? 1 : std::fabs(v); }

// The text of a number without the blank a non-negative one carries.
std::string NumberText(float v) {
  A_S = rt::Str(v);
  RemoveSpaces();
  return A_S;
}

// Loads the shared inputs of DrawFormulaText, so X, Y, CCC1 and AA_S are overwritten.
void DrawFormulaAt(float x, float y, int colour, const std::string& text) {
  X = x;
  Y = y;
  CCC1 = static_cast<float>(colour);
  AA_S = text;
  DrawFormulaText();
}

bool IsMultipleOfFive(float i) { return rt::Clng(i) % 5 == 0; }

}  // namespace

// Converts the x range AA1..AA2 and the y range BB1..BB2 from axis units into cells, in place. It
// then places the origin pixel GX0/GY0 and the frame GX1..GX2, GY1..GY2 from the corner GGX/GGY.
// For example, a range of -5..5 on both axes with SIZE 30 and the default corner gives GX0 = 790,
// GY0 = 330, GX2 = 940 and GY2 = 480.
void DrawCoordinateAxes() {
  // Saves the current pen width so it can be restored on the last lines.
  DR = static_cast<float>(rt::GetDrawWidth());
  BAIX = UsableScale(BAIX);
  BAIY = UsableScale(BAIY);
  // After this step the loops below advance one cell at a time. For example, AA2 = 10 with BAIX =
  // 2 becomes 5 cells.
  AA1 = AA1 / BAIX;
  AA2 = AA2 / BAIX;
  BB1 = BB1 / BAIY;
  BB2 = BB2 / BAIY;
  if (GGX == 0 && GGY == 0) {
    GGX = 640;
    GGY = 180;
  }
  GX0 = GGX + SIZE * std::fabs(AA1);
  GY0 = GGY + SIZE * BB2;
  GX1 = GGX;
  GY1 = GGY;
  GX2 = GX0 + SIZE * AA2;
  GY2 = GY0 + SIZE * std::fabs(BB1);
  // The font size is 26 for cells under 40 px and 30 otherwise.
  SIZE1 = SIZE < 40 ? 26 : 30;
  rt::SetFontSize(SIZE1);
  CCC1 = 0;
  // Any nonzero CCC2 draws the grid.
  if (CCC2 != 0) {
    for (float i = AA1; i <= AA2; i += 1) {
      rt::SetDrawWidth(1);
      rt::DrawLine(GX0 + SIZE * i - 0.5f, GY1, GX0 + SIZE * i - 0.5f, GY2, 0);
      // Every fifth cell gets a heavier line in colour 1 and, away from the origin, a number. That
      // number is the cell index i itself; LabelAxisValues is what writes scaled values.
      if (IsMultipleOfFive(i)) {
        rt::SetDrawWidth(3);
        rt::DrawLine(GX0 + SIZE * i, GY1, GX0 + SIZE * i, GY2, 1);
        if (i != 0 && NASI != -1) {
          std::string label = NumberText(i);
          float chars = static_cast<float>(rt::KLen(label));
          rt::DrawSymbolText(GX0 + SIZE * i - chars / 2 * SIZE1, GY0, label, 2, 1, 0);
        }
      }
    }
    for (float i = BB1; i <= BB2; i += 1) {
      rt::SetDrawWidth(1);
      rt::DrawLine(GX1, GY0 - SIZE * i - 0.5f, GX2, GY0 - SIZE * i - 0.5f, 0);
      if (IsMultipleOfFive(i)) {
        rt::SetDrawWidth(3);
        rt::DrawLine(GX1, GY0 - SIZE * i, GX2, GY0 - SIZE * i, 1);
        if (i != 0 && NASI != -1) {
          std::string label = NumberText(i);
          float chars = static_cast<float>(rt::KLen(label));
          // The y numbers end just left of the y axis and are centred on their grid line.
          rt::DrawSymbolText(GX0 - chars * SIZE1, GY0 - SIZE * i - SIZE1 / 2 - 4, label, 2, 1, 0);
        }
      }
    }
  }
  // The axes are drawn after the grid so they lie on top of it.
  rt::SetDrawWidth(4);
  rt::DrawLine(GX0, GY1, GX0, GY2, 0);
  rt::DrawLine(GX1, GY0, GX2, GY0, 0);
  rt::SetFontBold(true);
  rt::SetFontName("Times New Roman");
  rt::SetFontSize(0.8f * SIZE1);
  rt::SetFontItalic(true);
  rt::DrawSymbolText(GX2 - 0.8f * SIZE1, GY0 - 1.5f * SIZE1, "x", 3, 2, 0);
  rt::SetFontName("ゴシック");
  rt::SetFontSize(SIZE1);
  rt::SetFontItalic(false);
  rt::DrawSymbolText(GX0 - SIZE1, GY0, "0", 2, 1, 0);
  rt::DrawSymbolText(GX0, GY1 - SIZE1 / 2, "y", 2, 1, 0);
  rt::SetFontBold(false);
  rt::SetFontSize(16);
  // The pen width is restored, and NASI is reset so a -1 hides labels only once.
  rt::SetDrawWidth(static_cast<int>(DR));
  NASI = 0;
}

namespace {

// The whole part and the tenth of v as texts. A negative value is split by
// its size, so that -2.5 reads "-2" and "5" (rounding down would give -3).
void SplitTickValue(float v, std::string& whole, std::string& tenth) {
  // Another example: 7.25 gives P1 = 7 and P2 = floor(72.5) - 70 = 2. Any hundredths are dropped.
  float size = std::fabs(v);
  P1 = std::floor(size);
  P2 = std::floor(10 * size) - 10 * P1;
  whole = (v < 0 ? "-" : "") + NumberText(P1);
  tenth = P2 == 0 ? "" : NumberText(P2);
  // P1 gets its sign back only after both texts have been built.
  if (v < 0) P1 = -P1;
}

}  // namespace

// Relies on DrawCoordinateAxes having run first, for GX0, GY0, SIZE1 and the cell ranges.
// Multiplying i by the scale recovers the axis value. For example, BAIX = 0.5 at i = 5 gives 2.5,
// which is written as "25" with a "." placed after the "2".
void LabelAxisValues() {
  rt::SetFontSize(SIZE1);
  CCC1 = 0;
  std::string whole, tenth;
  for (float i = AA1; i <= AA2; i += 1) {
    if (i == 0 || !IsMultipleOfFive(i)) continue;
    SplitTickValue(i * BAIX, whole, tenth);
    float chars = static_cast<float>(rt::KLen(whole + tenth));
    float x = GX0 + SIZE * i - chars / 2 * SIZE1;
    rt::DrawSymbolText(x, GY0 + 4, whole + tenth, 2, 1, 0);
    // The decimal point is drawn on its own, a little lower, 6 px before the end of the whole
    // digits.
    if (!tenth.empty()) rt::DrawSymbolText(x + rt::KLen(whole) * SIZE1 - 6, GY0 + 8, ".", 2, 1, 0);
  }
  for (float i = BB1; i <= BB2; i += 1) {
    if (i == 0 || !IsMultipleOfFive(i)) continue;
    SplitTickValue(i * BAIY, whole, tenth);
    float chars = static_cast<float>(rt::KLen(whole + tenth));
    float x = GX0 - chars * SIZE1;
    float y = GY0 - SIZE * i - SIZE1 / 2;
    rt::DrawSymbolText(x, y, whole + tenth, 2, 1, 0);
    if (!tenth.empty()) rt::DrawSymbolText(x + rt::KLen(whole) * SIZE1 - 6, y + 4, ".", 2, 1, 0);
  }
  rt::SetFontSize(16);
}

// Divides axis units by the scale to get cells, then converts to pixels, with y growing downward.
// For example, XG = 3 and YG = -2 with SIZE 30 give GX0 + 90 and GY0 + 60. The dot has radius R
// and colour CCC3, and its label goes 20 px left and 40 px up.
void PlotGraphPoint() {
  if (BAIX == 0) BAIX = 1;
  if (BAIY == 0) BAIY = 1;
  GX = GX0 + SIZE * XG / BAIX;
  GY = GY0 - SIZE * YG / BAIY;
  rt::FillEllipse(GX, GY, R, static_cast<int>(CCC3), static_cast<int>(CCC3));
  DrawFormulaAt(GX - 20 + KASANARIX, GY - 40 + KASANARIY, static_cast<int>(CCC3), AAA_S);
  KASANARIX = 0;
  KASANARIY = 0;
  BAIX = 1;
  BAIY = 1;
}

void DrawFunctionGraph() {
  DR = static_cast<float>(rt::GetDrawWidth());
  if (BAIX == 0) BAIX = 1;
  if (BAIY == 0) BAIY = 1;
  // A line with BB = 0 is vertical at x = CC/AA. For example, 2x = 6 draws at 3.
  if (IROIRO == 4 && BB == 0) {
    CC = CC / AA;
    DrawVerticalGraphLine();
  } else if (IROIRO == 4) {
    // ax + by = c in slope form: y = (-a/b)x + c/b.
    AA = -AA / BB;
    BB = CC / BB;
    IROIRO = 3;
    PlotFunctionCurve();
  } else if (IROIRO >= 1 && IROIRO <= 3) {
    PlotFunctionCurve();
  }
  float saved = DR;  // DrawFormulaText keeps its own width in DR
  // X and Y hold the last point the plot drew, so the formula text lands at the end of the curve.
  DrawFormulaAt(X + KASANARIX, Y + KASANARIY, static_cast<int>(CCC3), AAA_S);
  KASANARIX = 0;
  KASANARIY = 0;
  BAIX = 1;
  BAIY = 1;
  rt::SetDrawWidth(static_cast<int>(saved));
}

// Takes 5001 samples from AA1 to AA2. For example, a range of -5..5 gives a step of 0.002. Sharing
// HABA means its value is left at 5000.
void PlotFunctionCurve() {
  HABA = 5000;
  float step = (AA2 - AA1) / HABA;
  float x = AA1;
  // For the kinds other than 3, a range that starts at 0 is moved 0.002 inward.
  if (AA1 == 0 && IROIRO != 3) x = AA1 + 0.002f;
  for (int n = 0; n <= 5000; ++n) {
    if (x == 0 && IROIRO != 3) x += step;  // y = a/x has no point at 0
    float y = 0;
    if (IROIRO == 1) {
      y = AA / x;
    } else if (IROIRO == 2) {
      y = AA * x * x;
    } else {
      y = AA * x + BB;
    }
    float px = GX0 + SIZE * x / BAIX;
    float py = GY0 - SIZE * y / BAIY;
    // Only points inside the frame's height are dotted and remembered in X and Y. If no point
    // fits, X and Y keep their earlier values.
    if (py >= GY1 && py <= GY2) {
      rt::FillEllipse(px, py, 1, static_cast<int>(CCC3), static_cast<int>(CCC3));
      X = px;
      Y = py;
    }
    x += step;
  }
}

// Spans the whole y range at width 5. The caller restores the pen width afterwards.
void DrawVerticalGraphLine() {
  rt::SetDrawWidth(5);
  float x = GX0 + SIZE * CC;
  float bottom = GY0 - SIZE * BB1 / BAIY;
  float top = GY0 - SIZE * BB2 / BAIY;
  rt::DrawLine(x, bottom, x, top, static_cast<int>(CCC3));
  // The label anchor is 10 px right of the top end of the line.
  X = x + 10;
  Y = top;
}

// Works on A_S: "-3" becomes "+3", "+3" becomes "-3", "3" becomes "-3", and an empty text stays
// empty.
void FlipTextSign() {
  if (A_S.empty()) return;
  if (A_S[0] == '-') {
    A_S = "+" + A_S.substr(1);
  } else if (A_S[0] == '+') {
    A_S = "-" + A_S.substr(1);
  } else {
    A_S = "-" + A_S;
  }
}

void DropLeadingPlus() {
  if (!A_S.empty() && A_S[0] == '+') A_S.erase(0, 1);
}

void DropLeadingSign() {
  if (!A_S.empty() && (A_S[0] == '+' || A_S[0] == '-')) A_S.erase(0, 1);
}

void WrapNegativeInParentheses() {
  // A '-' anywhere triggers the wrap, so "3-x" also becomes "(3-x)".
  if (A_S.find('-') != std::string::npos) A_S = "(" + A_S + ")";
}

void StripParenthesesAndPlus() {
  // Removes every bracket and plus sign wherever it is: "(+3)" becomes "3" and "(-3)" becomes
  // "-3".
  for (char c : {'(', ')', '+'}) A_S.erase(std::remove(A_S.begin(), A_S.end(), c), A_S.end());
}

// The tip points left and sits at mid-height, and the brace is HABA tall. For example, Y = 100 and
// HABA = 200 give ends at 105 and 290 with the tip at 197.5.
void DrawBrace() {
  int saved = rt::GetDrawWidth();
  float x1 = X + 35;
  float x2 = x1 - 12;
  float x4 = x2 - 15;
  float y1 = Y + 5;
  float y7 = Y + HABA - 10;
  float y4 = (y1 + y7) / 2;
  rt::SetDrawWidth(5);
  rt::DrawPolyline({{x1, y1}, {x2, y1 + 3}, {x2, y4 - 7}, {x4, y4}, {x2, y4 + 7}, {x2, y7 - 3}, {x1, y7}},
                   static_cast<int>(CCC1));
  rt::SetDrawWidth(saved);
}

// The rule under the rows spans the wider of the two measured texts. The ")" goes wherever X
// stands after ENZAN_S has been drawn. XI2, YI1 and XI3 are left set for the text that follows.
void DrawTwoRowCalculation() {
  int saved = rt::GetDrawWidth();
  float x1 = X;
  float y1 = Y;
  int colour = static_cast<int>(CCC1);
  A_S = A1_S;
  MeasureTextWidth();
  float lt = LLT;
  A_S = A2_S;
  MeasureTextWidth();
  lt = std::max(lt, LLT);
  DrawFormulaAt(x1 + 54, y1, colour, A1_S);
  DrawFormulaAt(x1, y1 + TAKASA + 6, colour, ENZAN_S);
  DrawFormulaAt(X, y1 + TAKASA + 6, colour, ")");
  DrawFormulaAt(x1 + 54, y1 + TAKASA, colour, A2_S);
  rt::SetDrawWidth(3);
  rt::DrawLine(x1 + 27, y1 + 2 * TAKASA, x1 + 27 + lt + 30, y1 + 2 * TAKASA, static_cast<int>(CCC2));
  XI2 = x1 + 44 * (lt + 1.5f);
  YI1 = y1 + TAKASA;
  XI3 = x1 + 54;
  rt::SetDrawWidth(saved);
}

// Trial division keeps p below 10, so the divisors tried are R_A(1..9), that is 2 through 23. Rows
// G_A(1..Q) hold each prime and its exponent. For example, 360 gives (2,3), (3,2), (5,1) and Q =
// 3.
void FactorIntoPrimes() {
  for (int i = 1; i <= 10; ++i) {
    G_A(i, 1) = 0;
    G_A(i, 2) = 0;
  }
  const float primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
  for (int i = 1; i <= 10; ++i) R_A(i) = primes[i - 1];
  SOSU = std::fabs(SOSU);
  float original = SOSU;
  int p = 1;
  Q = 1;
  while (p < 10) {
    // 0 is divisible by every prime: it has no factors to find.
    if (SOSU != 0 && rt::Clng(SOSU) % rt::Clng(R_A(p)) == 0) {
      G_A(Q, 1) = R_A(p);
      G_A(Q, 2) = G_A(Q, 2) + 1;
      SOSU = SOSU / R_A(p);
    } else {
      if (G_A(Q, 1) != 0) Q = Q + 1;
      ++p;
    }
  }
  Q = Q - 1;
  // Row 10 holds the cofactor that is left over. For example, 58 leaves 29, and 0 leaves Q = 0
  // with a cofactor of 0.
  G_A(10, 1) = SOSU;
  G_A(10, 2) = 1;
  SOSU = original;
}

// Stores each divisor i with its partner DY/i, in increasing order of i. For example, 12 gives
// (1,12), (2,6), (3,4), (4,3), (6,2), (12,1), so P = 6 and KOSUU = 3.
void ListDivisorPairs() {
  DY = std::fabs(DY);
  P = 0;
  float i = 1;
  // The loop body runs at least once, so DY = 0 still records the pair (1, 0).
  do {
    float quotient = DY / i;
    if (quotient == std::floor(quotient)) {
      P = P + 1;
      X_A(P) = i;
      Y_A(P) = quotient;
    }
    i += 1;
  } while (i <= DY);
  KOSUU = static_cast<float>(rt::Cint(P / 2));
}

}  // namespace fendro
