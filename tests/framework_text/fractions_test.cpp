// Fractions and number texts: the kinds and texts of a reduced fraction,
// the divisor and multiple, the sum of two fractions, arrays of numbers as
// texts, markup stripped, and square roots simplified.
#include <string>
#include <vector>

#include "tests/framework_text/text_fixture.h"

namespace {

using FractionsTest = TextTest;

// The number arrays and their texts as start-up dimensions them, with T()
// and T$() up to `tBound`.
void DimNumberArrays(int tBound) {
  // Only T() and T$() take the bound from the caller; the tests use 80 and 40. F(), U() and V()
  // and their texts keep fixed sizes.
  T_A.Dim(tBound);
  T_SA.Dim(tBound);
  F_A.Dim(40);
  F_SA.Dim(40);
  U_A.Dim(40);
  V_A.Dim(40);
  U_SA.Dim(20);
  V_SA.Dim(20);
}

// Add(1, 2, 1, 3) is the sum 1/2 + 1/3. The four values are stored in the globals that
// AddFractions reads, so each test states its sum in one call.
void Add(float dsm1, float dbm1, float dsm2, float dbm2) {
  DSM1 = dsm1;
  DBM1 = dbm1;
  DSM2 = dsm2;
  DBM2 = dbm2;
  AddFractions();
}

// A stacked fraction in formula markup.
std::string Frac(const std::string& numerator, const std::string& denominator) {
  // Every expected text is built through Frac, so the expectations use exactly the ﾀ…ﾀ markup the
  // routines produce.
  return "ﾀ" + numerator + "/" + denominator + "ﾀ";
}

// One row per input: ds/db go in, outDs/outDb are the reduced pair, and the rest are the expected
// YAK, YAK1 and texts.
struct ReduceCase {
  float ds, db;
  float outDs, outDb;
  float yak, yak1;
  std::string a1, a2, a21, a3, a31, tkai1, tkai2;
};

TEST_F(FractionsTest, ReduceFractionGivesKindNumbersAndTexts) {
  // The rows are: a reducible fraction, one already in lowest terms, a negative whole result, a
  // zero numerator, two negatives, a negative denominator, a denominator of one, and a whole
  // result. For 6/8 the pair becomes 3/4 with YAK 2. For -6/3 it becomes -2/1 with YAK1 -1, and
  // the "+" forms drop their plus.
  const std::vector<ReduceCase> cases = {
      {6, 8, 3, 4, 2, 1, Frac("6", "8"), Frac("3", "4"), "+" + Frac("3", "4"),
       Frac("6", "8") + "=" + Frac("3", "4"), "+" + Frac("6", "8") + "=+" + Frac("3", "4"), "3/4", "+3/4"},
      {3, 4, 3, 4, 3, 1, Frac("3", "4"), Frac("3", "4"), "+" + Frac("3", "4"), Frac("3", "4"),
       "+" + Frac("3", "4"), "3/4", "+3/4"},
      {-6, 3, -2, 1, 1, -1, Frac("-6", "3"), "-2", "-2", Frac("-6", "3") + "=-2", Frac("-6", "3") + "=-2", "-2",
       "-2"},
      {0, 5, 0, 1, 1, 1, Frac("0", "5"), "0", "+0", Frac("0", "5") + "=0", "+" + Frac("0", "5") + "=+0", "0",
       "+0"},
      {-6, -8, 3, 4, 2, 1, Frac("-6", "-8"), Frac("3", "4"), "+" + Frac("3", "4"),
       Frac("-6", "-8") + "=" + Frac("3", "4"), "+" + Frac("-6", "-8") + "=+" + Frac("3", "4"), "3/4", "+3/4"},
      {3, -4, -3, 4, 2, -1, Frac("3", "-4"), "-" + Frac("3", "4"), "-" + Frac("3", "4"),
       Frac("3", "-4") + "=-" + Frac("3", "4"), Frac("3", "-4") + "=-" + Frac("3", "4"), "-3/4", "-3/4"},
      {5, 1, 5, 1, 1, 1, Frac("5", "1"), "5", "+5", Frac("5", "1") + "=5", "+" + Frac("5", "1") + "=+5", "5",
       "+5"},
      {12, 4, 3, 1, 1, 1, Frac("12", "4"), "3", "+3", Frac("12", "4") + "=3", "+" + Frac("12", "4") + "=+3", "3",
       "+3"},
  };
  for (const ReduceCase& c : cases) {
    // The trace names the input fraction, so a failure within the loop points to its row.
    SCOPED_TRACE(std::to_string(c.ds) + "/" + std::to_string(c.db));
    DS = c.ds;
    DB = c.db;
    ReduceFraction();
    EXPECT_EQ(DS, c.outDs);
    EXPECT_EQ(DB, c.outDb);
    EXPECT_EQ(YAK, c.yak);
    EXPECT_EQ(YAK1, c.yak1);
    // DS1 and DB1 must still hold the given pair after DS and DB are overwritten with the reduced
    // one.
    EXPECT_EQ(DS1, c.ds);
    EXPECT_EQ(DB1, c.db);
    EXPECT_EQ(A1_S, c.a1);
    EXPECT_EQ(A2_S, c.a2);
    EXPECT_EQ(A21_S, c.a21);
    // A3 gets "=reduced" appended only when reducing changed something. The 3/4 row expects the
    // bare fraction.
    EXPECT_EQ(A3_S, c.a3);
    EXPECT_EQ(A31_S, c.a31);
    EXPECT_EQ(TKAI1_S, c.tkai1);
    EXPECT_EQ(TKAI2_S, c.tkai2);
  }
}

// With a zero denominator nothing is reduced: YAK is 0, DS and DB stay 7 and 0, and A1_S still
// shows 7/0.
TEST_F(FractionsTest, ReduceFractionKeepsTheGivenNumbersWithoutADenominator) {
  DS = 7;
  DB = 0;
  ReduceFraction();
  EXPECT_EQ(YAK, 0);
  EXPECT_EQ(DS, 7);
  EXPECT_EQ(DB, 0);
  EXPECT_EQ(A1_S, Frac("7", "0"));
}

TEST_F(FractionsTest, ReduceFractionByOneLeavesDivisorAndMultipleAlone) {
  // 99 and 98 are sentinels. If ReduceFraction wrote X3 or X4 for the already reduced 5/1, they
  // would change.
  X3 = 99;
  X4 = 98;
  DS = 5;
  DB = 1;
  ReduceFraction();
  EXPECT_EQ(X3, 99);
  EXPECT_EQ(X4, 98);
}

TEST_F(FractionsTest, ComputeGcdLcmGivesDivisorAndMultiple) {
  struct Case {
    float ds, db, gcd, lcm;
  };
  // Worked rows: 12 and 18 give 6 and 36, since 12*18/6 = 36. 0 and 5 give 5 and 0.
  for (const Case& c : std::vector<Case>{{12, 18, 6, 36}, {7, 5, 1, 35}, {8, 8, 8, 8}, {0, 5, 5, 0}}) {
    SCOPED_TRACE(std::to_string(c.ds) + ", " + std::to_string(c.db));
    DS = c.ds;
    DB = c.db;
    ComputeGcdLcm();
    EXPECT_EQ(X3, c.gcd);
    EXPECT_EQ(X4, c.lcm);
  }
}

TEST_F(FractionsTest, AddFractionsWritesBothOverTheCommonDenominator) {
  // For 1/2 + 1/3 the common denominator is 6. The numerators become 1*3 = 3 and 1*2 = 2, and
  // their sum DS4 is 5.
  Add(1, 2, 1, 3);
  EXPECT_EQ(DB, 6);
  EXPECT_EQ(DS1, 3);
  EXPECT_EQ(DS2, 2);
  EXPECT_EQ(DS4, 5);
  EXPECT_EQ(A1_S, Frac("3", "6"));
  EXPECT_EQ(A11_S, "+" + Frac("3", "6"));
  EXPECT_EQ(A21_S, "+" + Frac("2", "6"));
  EXPECT_EQ(A3_S, Frac("3+2", "6"));
  EXPECT_EQ(A4_S, Frac("5", "6"));
  EXPECT_EQ(A5_S, Frac("3", "6") + "+" + Frac("2", "6"));
  EXPECT_EQ(B3_S, Frac("3", "6"));
  EXPECT_EQ(B4_S, Frac("2", "6"));
}

TEST_F(FractionsTest, AddFractionsCarriesSignsOnTheNumerators) {
  // DSM1 and DBM1 become -1 and 2. Then DS1 = -1*3 = -3 and DS4 = -3 + 2 = -1, and the minus sign
  // is written before the stacked fraction.
  Add(1, -2, 1, 3);  // the sign moves to the numerator
  EXPECT_EQ(DSM1, -1);
  EXPECT_EQ(DBM1, 2);
  EXPECT_EQ(DS1, -3);
  EXPECT_EQ(DS4, -1);
  EXPECT_EQ(A1_S, "-" + Frac("3", "6"));
  EXPECT_EQ(A11_S, A1_S);
  // DS3_S holds the 3 without its sign.
  EXPECT_EQ(DS3_S, "3");
  EXPECT_EQ(A3_S, Frac("-3+2", "6"));
  EXPECT_EQ(A4_S, "-" + Frac("1", "6"));
  EXPECT_EQ(A41_S, A4_S);
}

TEST_F(FractionsTest, AddFractionsWithAWholeNumberScalesOnlyIt) {
  // For 2/1 + 1/3 the common denominator is 3, so only the whole number is scaled (2*3 = 6) and 1
  // stays as it is.
  Add(2, 1, 1, 3);
  EXPECT_EQ(DB, 3);
  EXPECT_EQ(DS1, 6);
  EXPECT_EQ(DS2, 1);
  EXPECT_EQ(A3_S, Frac("6+1", "3"));
}

TEST_F(FractionsTest, ConvertNumbersToTextFillsTheTextArraysAndMapsTheKey) {
  // Only chosen elements are set. T_SA(1) shows that untouched elements come out as "0", and
  // U_SA(0) shows that a fraction below one loses its leading zero.
  DimNumberArrays(80);
  T_A(80) = 3.5f;
  F_A(2) = -2;
  U_A(0) = 0.25f;
  V_A(20) = 7;
  I_S = "W";
  ConvertNumbersToText();
  EXPECT_EQ(T_SA(80), "3.5");
  EXPECT_EQ(T_SA(1), "0");
  EXPECT_EQ(F_SA(2), "-2");
  EXPECT_EQ(U_SA(0), ".25");
  EXPECT_EQ(V_SA(20), "7");
  EXPECT_EQ(FKIG, 1);
  EXPECT_EQ(HHKIG, 2);

  // Changing I_S from "W" to "q" takes FKIG from 1 to 0, while HHKIG stays 2.
  I_S = "q";
  ConvertNumbersToText();
  EXPECT_EQ(FKIG, 0);
  EXPECT_EQ(HHKIG, 2);
}

TEST_F(FractionsTest, ConvertNumbersToTextStaysWithinSmallerArrays) {
  // Emvar and Dremmit dimension T() and T$() to 40.
  DimNumberArrays(40);
  T_A(40) = 9;
  // An index past the bound of 40 would throw a subscript error and fail EXPECT_NO_THROW.
  EXPECT_NO_THROW(ConvertNumbersToText());
  EXPECT_EQ(T_SA(40), "9");
}

TEST_F(FractionsTest, StripMarkupKeepsSignsAndSlashes) {
  A_S = "-" + Frac("3", "4");
  StripMarkup();
  EXPECT_EQ(A_S, "-3/4");
  // The ﾝ marks, the "=" and the "^" are removed, while "!" and the digits stay.
  A_S = "!12ﾝ=2!3ﾝcm^2";
  StripMarkup();
  EXPECT_EQ(A_S, "!122!3cm2");
}

// given is loaded into R1B. r1a and r1b are the expected R1A and R1B afterwards, and the strings
// are the expected texts.
struct RootCase {
  float given;
  float r1a, r1b;
  std::string r1aText, r1a1, rab, rabm, r1bText;
};

TEST_F(FractionsTest, SimplifySquareRootTakesOutSquareFactors) {
  // Worked rows: 72 = 36*2 gives 6 and 2, and 12 = 4*3 gives 2 and 3. A prime such as 7 keeps R1A
  // at 1, and R1A_S and RABM_S stay empty. For 16 the root is 4 with nothing left under it. For 0,
  // R1A is 1 and R1B is 0.
  const std::vector<RootCase> cases = {
      {12, 2, 3, "2", "! 3", "2!3ﾝ", "!12ﾝ=", "!3ﾝ"},
      {72, 6, 2, "6", "! 2", "6!2ﾝ", "!72ﾝ=", "!2ﾝ"},
      {7, 1, 7, "", "! 7", "!7ﾝ", "", "!7ﾝ"},
      {1, 1, 1, "1", "", "1ﾝ", "", "ﾝ"},
      {16, 4, 1, "4", "", "4ﾝ", "!16ﾝ=", "ﾝ"},
      {0, 1, 0, "", "! 0", "!0ﾝ", "", "!0ﾝ"},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.given);
    R1B = c.given;
    SimplifySquareRoot();
    EXPECT_EQ(R1A, c.r1a);
    EXPECT_EQ(R1B, c.r1b);
    // R1B1 must keep the given number after R1B is reduced.
    EXPECT_EQ(R1B1, c.given);
    EXPECT_EQ(R1A_S, c.r1aText);
    EXPECT_EQ(R1A1_S, c.r1a1);
    EXPECT_EQ(RAB_S, c.rab);
    EXPECT_EQ(RABM_S, c.rabm);
    EXPECT_EQ(R1B_S, c.r1bText);
  }
}

}  // namespace
