// fractions.cpp - numbers as texts for worked answers: reduced fractions in
// formula markup, the divisor and multiple behind them, the sum of two
// fractions, whole arrays of numbers as texts, markup stripped again, and
// square roots with the square factors taken out.
//
// Scratch overwritten here: E1, E2, A_S, LEM (ReduceFraction); X1, X2, LB8
// (ComputeGcdLcm); I, A_S (ConvertNumbersToText); TA1, TA2, TA3
// (StripMarkup); R1I, A_S (SimplifySquareRoot); and RemoveSpaces' scratch.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

const std::string kBar = "ﾀ";

// The text of a number without the blank that positive numbers carry.
std::string NumberText(float v) {
  A_S = rt::Str(v);
  RemoveSpaces();
  return A_S;
}

std::string WithoutBlanks(const std::string& text) {
  A_S = text;
  RemoveSpaces();
  return A_S;
}

std::string Stacked(const std::string& numerator, const std::string& denominator) {
  return kBar + numerator + "/" + denominator + kBar;
}

// A fraction over the common denominator DB_S, signed by `sign`: `plain`
// with a "-" only when negative, `withPlus` with a "+" when positive.
void SignedStacked(float sign, const std::string& numerator, std::string& plain, std::string& withPlus) {
  if (sign > 0) {
    plain = Stacked(numerator, DB_S);
    withPlus = "+" + plain;
  } else {
    plain = "-" + Stacked(numerator, DB_S);
    withPlus = plain;
  }
}

std::string WithoutMarkup(const std::string& text) {
  A_S = text;
  StripMarkup();
  return A_S;
}

void RemoveAll(std::string& text, const std::string& mark) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, mark.size());
}

}  // namespace

// Reduces DS/DB to lowest terms (sign on the numerator) and builds the
// texts of the given and the reduced fraction: A1_S, A2_S, A21_S, A3_S,
// A31_S, TKAI1_S, TKAI2_S, FDS1_S, DS1_S, DA1_S, DB_S, DS_S. YAK tells the
// kind: 0 no denominator, 1 whole, 2 reduced or negative, 3 already lowest.
// With YAK = 0 only the given fraction's texts are formed; the result texts
// are left empty.
void ReduceFraction() {
  DB1 = DB;
  DS1 = DS;
  YAK1 = (DS * DB < 0) ? -1 : 1;
  if (DB == 0) {
    YAK = 0;
  } else if (DB == 1) {
    YAK = 1;
  } else {
    DS = std::fabs(DS);
    DB = std::fabs(DB);
    ComputeGcdLcm();
    E1 = YAK1 * DS / X3;
    E2 = DB / X3;
    if (E1 == 0 || E2 == 1) {
      YAK = 1;
    } else if (E2 == DB1 && YAK1 == 1) {
      YAK = 3;
    } else {
      YAK = 2;
    }
    DS = E1;
    DB = E2;
  }

  DS1_S = NumberText(DS1);
  DA1_S = NumberText(DB1);
  DB_S = NumberText(DB);
  DS_S = NumberText(DS);
  if (rt::KLeft(DS_S, 1) == "-") DS_S = rt::KMid(DS_S, 2);
  A1_S = Stacked(DS1_S, DA1_S);
  FDS1_S = (YAK1 == 1) ? "+" : "";

  if (YAK == 0) {
    A2_S.clear();
    A21_S.clear();
    A3_S.clear();
    A31_S.clear();
    TKAI1_S.clear();
    TKAI2_S.clear();
    return;
  }
  std::string magnitude;
  if (YAK == 1) {
    magnitude = DS_S;
  } else if (YAK == 2) {
    magnitude = Stacked(DS_S, DB_S);
  } else {
    magnitude = Stacked(DS1_S, DA1_S);
  }
  if (YAK1 == 1) {
    A2_S = magnitude;
    A21_S = "+" + magnitude;
  } else {
    A2_S = "-" + magnitude;
    A21_S = A2_S;
  }
  if (YAK == 3) {
    A3_S = A2_S;
    A31_S = A21_S;
  } else {
    A3_S = A1_S + "=" + A2_S;
    A31_S = FDS1_S + A1_S + "=" + A21_S;
  }
  TKAI1_S = WithoutMarkup(A2_S);
  TKAI2_S = WithoutMarkup(A21_S);
}

// X3 = the greatest common divisor of DS and DB (Euclid with the floor
// remainder), X4 = DS * DB / X3.
void ComputeGcdLcm() {
  X1 = DS;
  X2 = DB;
  LB8 = X1 * X2;
  while (X2 != 0) {
    X1 = rt::Mod(X1, X2);
    std::swap(X1, X2);
  }
  X3 = X1;
  X4 = LB8 / X3;
}

// DSM1/DBM1 + DSM2/DBM2 over their common denominator DB: the scaled
// numerators DS1, DS2 and their sum DS4, with texts of each fraction
// (A1_S, A11_S, A2_S, A21_S, A4_S, A41_S), of the sum over the common
// denominator (A3_S), of both in a row (A5_S) and of the sizes (B3_S, B4_S).
void AddFractions() {
  if (DSM1 * DBM1 < 0) {
    DSM1 = -std::fabs(DSM1);
    DBM1 = std::fabs(DBM1);
  }
  if (DSM2 * DBM2 < 0) {
    DSM2 = -std::fabs(DSM2);
    DBM2 = std::fabs(DBM2);
  }
  if (DBM1 == 1 && DBM2 == 1) {
    DB = 1;
    DS1 = DSM1;
    DS2 = DSM2;
  } else if (DBM1 == 1) {
    DB = DBM2;
    DS1 = DSM1 * DBM2;
    DS2 = DSM2;
  } else if (DBM2 == 1) {
    DB = DBM1;
    DS1 = DSM1;
    DS2 = DSM2 * DBM1;
  } else {
    DS = std::fabs(DBM1);
    DB = std::fabs(DBM2);
    ReduceFraction();
    DB = X4;
    DS1 = DSM1 * DBM2 / X3;
    DS2 = DSM2 * DBM1 / X3;
  }
  DS4 = DS1 + DS2;

  DS1_S = NumberText(std::fabs(DS1));
  B1_S = DS1_S;
  DB_S = NumberText(DB);
  DS2_S = NumberText(std::fabs(DS2));
  B2_S = DS2_S;
  DS4_S = NumberText(std::fabs(DS4));

  SignedStacked(DSM1, DS1_S, A1_S, A11_S);
  SignedStacked(DSM2, DS2_S, A2_S, A21_S);
  SignedStacked(DS4, DS4_S, A4_S, A41_S);

  if (DSM1 < 0) {
    DS3_S = DS1_S;
    DS1_S = "-" + DS1_S;
  }
  DS2_S = (DSM2 < 0 ? "-" : "+") + DS2_S;

  A3_S = Stacked(DS1_S + DS2_S, DB_S);
  A5_S = A1_S + A21_S;
  B3_S = Stacked(B1_S, DB_S);
  B4_S = Stacked(B2_S, DB_S);
}

// T_SA, F_SA, U_SA, V_SA = the texts of T_A, F_A, U_A, V_A (blanks removed);
// then FKIG and HHKIG from the key in I_S. Programs that dimension the
// arrays smaller (Emvar, Dremmit) get as many texts as their arrays hold.
void ConvertNumbersToText() {
  const int tLast = std::min({80, T_A.Bound(), T_SA.Bound()});
  for (I = 1; I <= tLast; I = I + 1) T_SA(I) = NumberText(T_A(I));
  const int fLast = std::min({40, F_A.Bound(), F_SA.Bound()});
  for (I = 1; I <= fLast; I = I + 1) F_SA(I) = NumberText(F_A(I));
  const int uvLast = std::min({20, U_A.Bound(), U_SA.Bound(), V_A.Bound(), V_SA.Bound()});
  for (I = 0; I <= uvLast; I = I + 1) {
    U_SA(I) = NumberText(U_A(I));
    V_SA(I) = NumberText(V_A(I));
  }

  static const char* const kKeys[] = {"Q", "W", "E", "R", "T", "@", "I", "[", "]", "S"};
  FKIG = 0;
  for (int k = 0; k < 10; ++k) {
    if (I_S == kKeys[k]) {
      FKIG = 1;
      HHKIG = static_cast<float>(k + 1);
    }
  }
}

// Takes the markup out of A_S: every "^", "ﾝ", "ﾀ" and "=".
void StripMarkup() {
  TA1 = static_cast<float>(rt::KInstr(A_S, "^"));
  RemoveAll(A_S, "^");
  TA2 = static_cast<float>(rt::KInstr(A_S, "ﾝ"));
  RemoveAll(A_S, "ﾝ");
  TA3 = static_cast<float>(rt::KInstr(A_S, kBar));
  RemoveAll(A_S, kBar);
  RemoveAll(A_S, "=");
}

// Writes the root of R1B as R1A times the root of what is left in R1B, with
// the texts R1A_S, R1A1_S, RAB_S (the simplified root), RABM_S (the given
// root and "=", empty when nothing came out) and R1B_S. A radicand below 1
// is left as it is.
void SimplifySquareRoot() {
  R1A = 1;
  R1I = 2;
  R1B1 = R1B;
  if (R1B >= 1) {
    while (R1I < 201) {
      long square = rt::Clng(R1I) * rt::Clng(R1I);
      if (rt::Clng(R1B) % square == 0) {
        R1A = R1A * R1I;
        R1B = R1B / (R1I * R1I);
        R1I = 2;
      } else {
        R1I = R1I + 1;
      }
    }
  }
  R1A1_S = (R1B == 1) ? "" : "!" + rt::Str(R1B);
  if (R1B == 1 && R1A == 1) {
    R1A_S = "1";
  } else if (R1A == 1) {
    R1A_S.clear();
  } else {
    R1A_S = rt::Str(R1A);
  }
  RAB_S = R1A_S + R1A1_S + "ﾝ";
  RABM_S = (R1A == 1) ? "" : "!" + rt::Str(R1B1) + "ﾝ=";
  R1B_S = R1A1_S + "ﾝ";
  R1A_S = WithoutBlanks(R1A_S);
  RAB_S = WithoutBlanks(RAB_S);
  RABM_S = WithoutBlanks(RABM_S);
  R1B_S = WithoutBlanks(R1B_S);
}
