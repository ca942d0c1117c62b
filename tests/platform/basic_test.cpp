// BASIC semantics: number texts, VAL, character counts, conversions, arrays
// and the arithmetic faults that must reach the error screen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/basic.h"

namespace {

// Returns the number of the RuntimeError that f throws, or 0 when f returns normally. Any other
// exception passes through. It takes a plain function pointer, so the lambdas handed to it cannot
// capture anything.
int ErrorOf(void (*f)()) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.number;
  }
  return 0;
}

TEST(NumberText, PrintsSinglesAsBasicDoes) {
  const struct {
    float v;
    const char* text;
  } cases[] = {
      {0, " 0"},          {1, " 1"},           {-1, "-1"},           {0.5f, " .5"},
      {-0.25f, "-.25"},   {3.14159f, " 3.14159"}, {1234567, " 1234567"}, {12345678, " 1.234568E+07"},
      {0.1f, " .1"},      {1.0f / 3, " .3333333"}, {100, " 100"},       {2.5e-5f, " 2.5E-05"},
      {-1536, "-1536"},   {40.5f, " 40.5"},
  };
  // Worked rows: a non-negative number gets a leading blank and a fraction below one loses its
  // leading zero (" .5"). Seven significant digits are printed, so 12345678 becomes "
  // 1.234568E+07".
  for (const auto& c : cases) EXPECT_EQ(rt::Str(c.v), c.text) << c.v;
}

TEST(NumberText, ValReadsTheLeadingNumberOnly) {
  const struct {
    const char* text;
    float v;
  } cases[] = {
      {"12", 12},  {" 3.5abc", 3.5f}, {"-2", -2},    {".5", 0.5f}, {"-", 0},   {"", 0},
      {"abc", 0},  {"1/2", 1},        {"1E3", 1000}, {"３", 0},    {"-.", 0},  {"007", 7},
  };
  // Leading blanks are skipped and reading stops at the first character that cannot continue a
  // number: "1/2" gives 1, "1E3" gives 1000, and a full-width "３" gives 0.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(rt::Val(c.text), c.v) << c.text;
}

TEST(NumberText, ValLeavesNoFaultBehind) {
  rt::ClearArithmetic();
  // An exponent too large for a single gives the largest single, and CheckArithmetic then finds no
  // pending fault.
  EXPECT_FLOAT_EQ(rt::Val("1E999"), 3.4e38f);
  EXPECT_NO_THROW(rt::CheckArithmetic());
}

TEST(Strings, CountCharactersAndCp932Bytes) {
  const struct {
    const char* text;
    int chars, bytes;
  } cases[] = {
      {"abc", 3, 3}, {"円柱", 2, 4}, {"ｶﾀｶﾅ", 4, 4}, {"ﾀ1/2ﾀ", 5, 5}, {"Ａ", 1, 2}, {"", 0, 0}, {"3cm^2", 5, 5},
      {"①P213Q　②例１", 10, 15},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::KLen(c.text), c.chars) << c.text;
    EXPECT_EQ(rt::ByteLen(c.text), c.bytes) << c.text;
  }
}

TEST(Strings, CutByCharacters) {
  // Positions count characters from 1. KMid takes a start and an optional length, and a start past
  // the end gives "".
  EXPECT_EQ(rt::KMid("円柱の体積", 2, 2), "柱の");
  EXPECT_EQ(rt::KMid("円柱の体積", 4), "体積");
  EXPECT_EQ(rt::KMid("円柱", 3, 1), "");
  EXPECT_EQ(rt::KLeft("ﾀ1/2ﾀ", 2), "ﾀ1");
  EXPECT_EQ(rt::KRight("半径/母線", 2), "母線");
  EXPECT_EQ(rt::KRight("ab", 5), "ab");
  EXPECT_EQ(rt::KInstr("半径/母線", "/"), 3);
  // The third argument is the start position, so the second ﾀ is found at character 5.
  EXPECT_EQ(rt::KInstr("ﾀ1/2ﾀ", "ﾀ", 2), 5);
  EXPECT_EQ(rt::KInstr("abc", "x"), 0);
  EXPECT_EQ(rt::SplitChars("aあｱ").size(), 3u);
}

// Bytes that are not well-formed UTF-8 never fail: a stray byte is a
// character of its own, a lead byte takes as many bytes as it announces
// (what follows included, cut at the end of the text), and an overlong form
// decodes to the character it spells.
TEST(Strings, InvalidUtf8CountsByLeadBytes) {
  const struct {
    const char* text;
    int chars, bytes;
    const char* split;  // the characters joined by "|"
    const char* fromSecond;
    const char* last;
  } cases[] = {
      {"\xff", 1, 2, "\xff", "", "\xff"},
      {"\xe3\x81", 1, 2, "\xe3\x81", "", "\xe3\x81"},
      {"\xc1\xb9", 1, 1, "\xc1\xb9", "", "\xc1\xb9"},
      {"a\xff" "b", 3, 4, "a|\xff|b", "\xff" "b", "b"},
      {"\xe3\x81" "A", 1, 2, "\xe3\x81" "A", "", "\xe3\x81" "A"},
      {"\x80\x80円", 3, 6, "\x80|\x80|円", "\x80円", "円"},
      {"円\xe3", 2, 4, "円|\xe3", "\xe3", "\xe3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::KLen(c.text), c.chars) << c.text;
    EXPECT_EQ(rt::ByteLen(c.text), c.bytes) << c.text;
    std::string split;
    // The characters are joined with "|" so that the split can be compared as one string.
    for (const std::string& ch : rt::SplitChars(c.text)) split += (split.empty() ? "" : "|") + ch;
    EXPECT_EQ(split, c.split) << c.text;
    EXPECT_EQ(rt::KMid(c.text, 2), c.fromSecond) << c.text;
    EXPECT_EQ(rt::KRight(c.text, 1), c.last) << c.text;
    EXPECT_EQ(rt::KLeft(c.text, c.chars), c.text) << c.text;
  }
  EXPECT_EQ(rt::KInstr("a\xff" "b", "b"), 3);
  EXPECT_EQ(rt::KInstr("\xe3\x81" "A", "A"), 0) << "the A belongs to the cut character";
  EXPECT_EQ(rt::KInstr("円", "\x86"), 0) << "found only where a character starts";
}

TEST(Strings, EdgesOfPositionsAndCounts) {
  // A start of 0 or below is treated as 1, a length of 0 gives "", and a length past the end stops
  // at the end.
  EXPECT_EQ(rt::KMid("abc", 0, 2), "ab");
  EXPECT_EQ(rt::KMid("abc", -3), "abc");
  EXPECT_EQ(rt::KMid("abc", 2, 0), "");
  EXPECT_EQ(rt::KMid("abc", 2, 99), "bc");
  EXPECT_EQ(rt::KMid("", 1), "");
  EXPECT_EQ(rt::KLeft("abc", 0), "");
  EXPECT_EQ(rt::KLeft("abc", -1), "");
  EXPECT_EQ(rt::KRight("abc", 0), "");
  // An empty search text is found at the start position while that position is within the text,
  // but it is never found in an empty text.
  EXPECT_EQ(rt::KInstr("abc", "", 3), 3);
  EXPECT_EQ(rt::KInstr("abc", "", 4), 0);
  EXPECT_EQ(rt::KInstr("", ""), 0);
  EXPECT_EQ(rt::KInstr("abcabc", "bc", 0), 2);
  EXPECT_EQ(rt::KInstr("円柱円柱", "円柱", 2), 3);
  EXPECT_TRUE(rt::SplitChars("").empty());
}

TEST(Strings, ChrAndAscUseCp932ForHalfWidthKatakana) {
  EXPECT_EQ(rt::Chr(65), "A");
  // Code 0xC0 maps to the half-width ﾀ both ways. Asc reads only the first character and gives 0
  // for "".
  EXPECT_EQ(rt::Chr(0xC0), "ﾀ");
  EXPECT_EQ(rt::Asc("ﾀ"), 0xC0);
  EXPECT_EQ(rt::Asc("B2"), 66);
  EXPECT_EQ(rt::Asc(""), 0);
  EXPECT_EQ(rt::Chr(rt::Asc("A") + 2), "C");
}

TEST(Conversions, RoundHalfToEvenAndOverflowAtTheLimits) {
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 32767.6 rounds to 32768, one
  // past the largest value, so it overflows. NaN also overflows.
  EXPECT_EQ(rt::Cint(2.5), 2);
  EXPECT_EQ(rt::Cint(3.5), 4);
  EXPECT_EQ(rt::Cint(-2.6), -3);
  EXPECT_EQ(rt::Cint(-32768), -32768);
  EXPECT_EQ(rt::Clng(141), 141);
  EXPECT_EQ(ErrorOf([] { rt::Cint(32767.6); }), rt::kOverflow);
  EXPECT_EQ(ErrorOf([] { rt::Clng(3e9); }), rt::kOverflow);
  EXPECT_EQ(ErrorOf([] { rt::Cint(NAN); }), rt::kOverflow);
}

TEST(Conversions, ModTakesTheSignOfTheDivisor) {
  // The remainder takes the divisor's sign: -7 mod 3 is 2 and 7 mod -3 is -2.
  EXPECT_FLOAT_EQ(rt::Mod(7, 3), 1);
  EXPECT_FLOAT_EQ(rt::Mod(-7, 3), 2);
  EXPECT_FLOAT_EQ(rt::Mod(7, -3), -2);
  EXPECT_FLOAT_EQ(rt::Mod(0, 5), 0);
  EXPECT_EQ(ErrorOf([] { rt::Mod(1, 0); }), rt::kDivisionByZero);
}

TEST(Arrays, IndicesRunFromZeroToTheBound) {
  rt::Array<float> a;
  a.Dim(10);
  a(0) = 1;
  a(10) = 2;
  // Fractional indices are rounded before the bounds check, and the bound itself (10) is a valid
  // index.
  a(2.4) = 3;  // rounds to 2
  EXPECT_FLOAT_EQ(a(2), 3);
  a(2.6) = 4;  // rounds to 3
  EXPECT_FLOAT_EQ(a(3), 4);
  // b is static so the captureless lambdas below can reach it.
  static rt::Array<float> b;
  b.Dim(10);
  EXPECT_EQ(ErrorOf([] { b(11); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([] { b(-1); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([] { b(NAN); }), rt::kSubscriptOutOfRange);
  // Two indices on a one-dimensional array are out of range too.
  EXPECT_EQ(ErrorOf([] { b(1, 1); }), rt::kSubscriptOutOfRange);  // not two-dimensional
}

TEST(Arrays, TwoDimensionsAndRedimensionClears) {
  static rt::Array<float> g;
  g.Dim(10, 2);
  g(10, 2) = 5;
  g(1, 1) = 6;
  EXPECT_FLOAT_EQ(g(10, 2), 5);
  EXPECT_EQ(ErrorOf([] { g(1, 3); }), rt::kSubscriptOutOfRange);
  // Dimensioning again zeroes every element, as the read of g(10, 2) shows.
  g.Dim(10, 2);
  EXPECT_FLOAT_EQ(g(10, 2), 0);
  static rt::Array<std::string> s;
  // An array that was never dimensioned throws on any index.
  EXPECT_EQ(ErrorOf([] { s(0); }), rt::kSubscriptOutOfRange);  // not dimensioned
}

TEST(ArithmeticFaults, EachFaultHasItsErrorNumber) {
  // volatile forces each operation to happen at run time, so the floating-point flags really are
  // raised and not folded away by the compiler.
  static volatile float zero = 0, big = 3e38f, minus = -1;
  static volatile float sink = 0;
  (void)sink;
  const struct {
    void (*fault)();
    int number;
  } cases[] = {
      {[] { sink = 1 / zero; }, rt::kDivisionByZero},
      {[] { sink = big * 10; }, rt::kOverflow},
      {[] { sink = std::sqrt(minus); }, rt::kIllegalFunctionCall},
      {[] { sink = 0 / zero; }, rt::kIllegalFunctionCall},
  };
  for (const auto& c : cases) {
    rt::ClearArithmetic();
    c.fault();
    EXPECT_EQ(ErrorOf([] { rt::CheckArithmetic(); }), c.number);
    // The second check passes, because checking a fault clears it.
    EXPECT_NO_THROW(rt::CheckArithmetic()) << "the fault is raised once";
  }
  rt::ClearArithmetic();
  // 1/3 is inexact but raises none of the checked faults.
  sink = 1.0f / 3;
  EXPECT_NO_THROW(rt::CheckArithmetic()) << "an inexact result is no fault";
}

}  // namespace
