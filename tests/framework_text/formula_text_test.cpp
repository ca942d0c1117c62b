// The formula typesetter and text routine: every row of the character
// table with its position, scale, face and advance, the markup flags and
// how they carry over, radicals and their overbars, stacked fractions, and
// measuring without drawing.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/framework_text/text_fixture.h"

namespace {

// Width 3 is set before the trace is cleared. The tests can then check that drawing gives the
// width back, and the first traced lines all come from the routine under test.
class FormulaTextTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    rt::SetDrawWidth(3);
    ClearTrace();
  }

  // Sets `text` as one segment at (100, 200) in colour 0.
  void Segment(const std::string& text, float bun) {
    // BUN 1 is the in-fraction setting. For example, digits drawn with it take scale 4 2, the same
    // as in the stacked fractions below.
    X = 100;
    Y = 200;
    CCC1 = 0;
    BUN = bun;
    A_S = text;
    TypesetSegment();
  }

  // The last font selection before the first drawing line of the trace.
  std::string FontBeforeFirstDrawing() const {
    // Only "symbol " and "line " stop the scan. "polyline" lines do not start with "line ", so
    // rows drawn with strokes give no font here, and the test skips the check for them.
    std::string font;
    for (const std::string& line : Trace()) {
      if (line.rfind("font ", 0) == 0) font = line;
      if (line.rfind("symbol ", 0) == 0 || line.rfind("line ", 0) == 0) break;
    }
    return font;
  }
};

// The drawn lines are compared exactly, so a row that draws nothing expects an empty list.
struct RowCase {
  std::string text;
  float bun;
  std::vector<std::string> drawn;
  float advance;
  std::string font;  // the selection the glyph is drawn in; "" for strokes
};

// The font line's fields after the size are the bold and italic flags, so this is Gothic 16 in
// bold.
const std::string kGothic16 = "font ゴシック 16 1 0";

// BUN changes both place and advance. "-" is a stroke at y 220 over 27 outside a fraction, and at
// y 214 over 32 inside one. "^", "\\" and "ﾝ" are markup: they draw nothing and advance 0. "=" is
// drawn 4 px right in Gothic 14 and still advances 32.
TEST_F(FormulaTextTest, EachCharacterTableRowSetsItsGlyphOrStrokesAndAdvance) {
  const std::vector<RowCase> rows = {
      {".", 0, {"symbol 97 214 3 2 0 ."}, 8, kGothic16},
      {"'", 0, {"symbol 100 200 3 3 0 '"}, 12, kGothic16},
      {"%", 0, {"symbol 100 200 3 3 0 °"}, 12, kGothic16},
      {"%", 1, {"symbol 100 200 3 3 0 °"}, 12, kGothic16},
      {"(", 0, {"symbol 100 200 3 3 0 ("}, 27, kGothic16},
      {"=", 0, {"symbol 104 200 3 3 0 ="}, 32, "font ゴシック 14 1 0"},
      {"a", 1, {"symbol 104 184 12 5 0 a"}, 32, "font Times New Roman 8 1 1"},
      {"x", 0, {"symbol 104 178 10 7 0 x"}, 27, "font Times New Roman 8 1 1"},
      {"c", 0, {"symbol 104 178 10 7 0 c"}, 27, "font Times New Roman 8 1 1"},
      {"l", 0, {"symbol 100 200 6 3 0 l"}, 32, "font MT Extra 16 1 0"},
      {"l", 1, {"symbol 100 200 6 3 0 l"}, 32, "font MT Extra 16 1 0"},
      {"-", 1, {"line 106 214 126 214 0"}, 32, ""},
      {"+", 1, {"line 106 214 126 214 0", "line 116 204 116 224 0"}, 32, ""},
      {"-", 0, {"line 104 220 123 220 0"}, 27, ""},
      {"+", 0, {"line 104 222 123 222 0", "line 113 210 113 234 0"}, 27, ""},
      {"*", 0, {"symbol 96 200 2 3 0 ×"}, 27, kGothic16},
      {"/", 0, {"symbol 96 200 2 3 0 ÷"}, 27, kGothic16},
      {"@", 0, {"symbol 96 200 2 3 0 ±"}, 27, kGothic16},
      {"*", 1, {"symbol 100 200 3 3 0 ×"}, 38, "font ゴシック 11 1 0"},
      {" ", 0, {}, 27, ""},
      {" ", 1, {}, 27, ""},
      {"半", 1, {"symbol 100 200 3 3 0 半"}, 38, "font ゴシック 11 1 0"},
      {"半", 0, {"symbol 100 200 2 3 0 半"}, 34, kGothic16},
      {"3", 1, {"symbol 100 200 4 2 0 3"}, 32, kGothic16},
      {"3", 0, {"symbol 100 200 3 3 0 3"}, 27, kGothic16},
      {"ﾀ", 0, {"symbol 100 200 3 3 0 ﾀ"}, 27, kGothic16},
      {"!", 0, {"polyline 0 104 236 108 224 116 240 124 196 132 196"}, 28, ""},
      {"!", 1, {"polyline 0 104 224 108 213 116 229 124 194 126 194"}, 26, ""},
      {"&", 0, {"polyline 0 104 240 125 240 132 208 111 208 104 240"}, 36, ""},
      {"＃", 0, {"polyline 0 110 208 104 236 126 236 132 208 110 208"}, 36, ""},
      {"^", 0, {}, 0, ""},
      {"\\", 0, {}, 0, ""},
      {"ﾝ", 0, {}, 0, ""},
  };
  // All markup flags are cleared before each row so that one row's flag cannot change the next
  // row's output.
  for (const RowCase& row : rows) {
    SCOPED_TRACE("\"" + row.text + "\" BUN " + std::to_string(row.bun));
    JYOU = 0;
    JYOUK = 0;
    HROOT = 0;
    KAKKO = 0;
    ClearTrace();
    Segment(row.text, row.bun);
    EXPECT_EQ(Drawn(), row.drawn);
    EXPECT_EQ(X, 100 + row.advance);
    EXPECT_EQ(Y, 200);
    if (!row.font.empty()) {
      EXPECT_EQ(FontBeforeFirstDrawing(), row.font);
    }
  }
}

// With CurrentProgram set to Corvel, the script l is set in MT Extra 56 outside a fraction and 32
// inside one. Both advance 32, from 100 to 132.
TEST_F(FormulaTextTest, CorvelSetsTheScriptLLargerInsideAndOutsideFractions) {
  CurrentProgram = ProgramKind::Corvel;
  Segment("l", 0);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 104 200 1 1 0 l"}));
  EXPECT_EQ(FontBeforeFirstDrawing(), "font MT Extra 56 1 0");
  EXPECT_EQ(X, 132);

  ClearTrace();
  Segment("l", 1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 100 200 3 1 0 l"}));
  EXPECT_EQ(FontBeforeFirstDrawing(), "font MT Extra 32 1 0");
  EXPECT_EQ(X, 132);
}

// While KAKKO is set, the brackets are drawn 4 px left and 6 px up at scale 3 4. The closing
// bracket clears the flag, and the three characters together advance 81.
TEST_F(FormulaTextTest, EnlargedBracketsWhileKakkoIsSetAndTheClosingOneClearsIt) {
  KAKKO = 1;
  Segment("(2)", 0);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 96 194 3 4 0 (", "symbol 127 200 3 3 0 2",
                                               "symbol 160 194 3 4 0 )"}));
  EXPECT_EQ(KAKKO, 0);
  EXPECT_EQ(X, 181);
}

// Whatever the segment held, it ends by selecting Gothic 16 without bold and puts back the width
// of 3 it found.
TEST_F(FormulaTextTest, SegmentEndsInGothic16WithoutBoldAndTheEntryWidth) {
  Segment("1-l2", 0);
  EXPECT_EQ(Lines({"font"}).back(), "font ゴシック 16 0 0");
  EXPECT_EQ(rt::GetDrawWidth(), 3);
}

// The scan takes the last font line before the "2" drawn at 132, which shows that the characters
// after the l lose bold.
TEST_F(FormulaTextTest, CharactersAfterAScriptLInTheSameSegmentLoseBold) {
  Segment("l2", 1);
  std::string fontBefore2;
  for (const std::string& line : Trace()) {
    if (line.rfind("font ", 0) == 0) fontBefore2 = line;
    if (line == "symbol 132 200 4 2 0 2") break;
  }
  EXPECT_EQ(fontBefore2, "font ゴシック 16 0 0");
}

// In "cm^2" the 2 is drawn at scale 3 2 on the same baseline and advances 24, ending at 178. JYOU
// is cleared once it is used. In a fraction, "^2" moves up 4 to 196 in Gothic 8.
TEST_F(FormulaTextTest, CaretRaisesTheNextCharacterOutsideAndInsideFractions) {
  Formula("cm^2");
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 104 178 10 7 0 c", "symbol 127 200 3 3 0 m",
                                               "symbol 154 200 3 2 0 2"}));
  EXPECT_EQ(X, 178);
  EXPECT_EQ(JYOU, 0);

  ClearTrace();
  Segment("^2", 1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 100 196 6 3 0 2"}));
  EXPECT_EQ(FontBeforeFirstDrawing(), "font ゴシック 8 1 0");
  EXPECT_EQ(X, 124);
}

// A raised x and a raised minus are both drawn as Gothic glyphs at scale 3 2, not as the italic
// letter or the minus stroke.
TEST_F(FormulaTextTest, RaisedLetterAndMinusAreGothicGlyphs) {
  Formula("^x^-");
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 100 200 3 2 0 x", "symbol 124 200 3 2 0 -"}));
}

// With JYOU already set, "\\" still applies to the next 2, drawn at 190 with scale 6 3, and clears
// both JYOU and JYOUK.
TEST_F(FormulaTextTest, SmallCharacterWinsOverAPendingSuperscript) {
  JYOU = 1;
  Segment("\\23", 0);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 100 190 6 3 0 2", "symbol 124 200 3 2 0 3"}));
  EXPECT_EQ(JYOU, 0);
  EXPECT_EQ(JYOUK, 0);
}

// Points, primes, equals, the drawn marks and the end mark all leave the raise pending. It lands
// on the final 2 at 252 and is then cleared.
TEST_F(FormulaTextTest, PendingSuperscriptSkipsPointsPrimesEqualsAndDrawnMarks) {
  Formula("^.'=!&＃ﾝ2");
  EXPECT_EQ(Drawn().back(), "symbol 252 200 3 2 0 2");
  EXPECT_EQ(JYOU, 0);
}

// JYOU stays set between calls, so the first character of the next text is raised, drawn at scale
// 3 2. DrawPlainText also takes the pending raise, drawing at 196 with scale 1 1.
TEST_F(FormulaTextTest, TrailingCaretRaisesTheFirstCharacterOfTheNextText) {
  Formula("1^");
  EXPECT_EQ(JYOU, 1);
  ClearTrace();
  Formula("2", 300, 200);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 300 200 3 2 0 2"}));

  // The plain text output shares the flag: it takes the character as typed.
  Formula("1^");
  ClearTrace();
  X = 300;
  Y = 200;
  AA_S = "2";
  DrawPlainText();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 300 196 1 1 0 2"}));
}

// After "!", each character gets an overbar at y 196 across its own advance, drawn after the
// glyph. "ﾝ" ends the bar, so "3" has none, and HROOT is 0 again.
TEST_F(FormulaTextTest, RadicalOverbarGrowsWithTheTextUntilItsEndMark) {
  Formula("!2ﾝ3");
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "polyline 0 104 236 108 224 116 240 124 196 132 196",
                         "symbol 128 200 3 3 0 2",
                         "line 128 196 155 196 0",
                         "symbol 155 200 3 3 0 3",
                     }));
  EXPECT_EQ(HROOT, 0);
  EXPECT_EQ(X, 182);
}

// Without "ﾝ", HROOT stays 1. The next text's bar starts at 128, where the root left off, and runs
// to 300 + 27 = 327.
TEST_F(FormulaTextTest, RadicalOverbarRunsOnIntoTheNextText) {
  Formula("!2");
  ClearTrace();
  Formula("3", 300, 200);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"symbol 300 200 3 3 0 3", "line 128 196 327 196 0"}));
  EXPECT_EQ(HROOT, 1);
}

// A fraction case: the text, its exact drawing lines, and where X ends.
struct FractionCase {
  std::string text;
  std::vector<std::string> drawn;
  float xAfter;
};

// The bar lies at Y + 25 and spans the wider part. The denominator is set at 228 and the numerator
// at 190, each centred on the bar. For example, in "ﾀ32/3ﾀ" the bar is 64 long and the 32-wide "3"
// starts at 100 + (64 − 32) / 2 = 116.
TEST_F(FormulaTextTest, StackedFractionsCentreBothPartsOnTheBar) {
  const std::vector<FractionCase> cases = {
      {"ﾀ1/2ﾀ", {"line 100 225 132 225 0", "symbol 100 228 4 2 0 2", "symbol 100 190 4 2 0 1"}, 132},
      {"ﾀ32/3ﾀ",
       {"line 100 225 164 225 0", "symbol 116 228 4 2 0 3", "symbol 100 190 4 2 0 3", "symbol 132 190 4 2 0 2"},
       164},
      {"ﾀ半径/母線ﾀ",
       {"line 100 225 176 225 0", "symbol 100 228 3 3 0 母", "symbol 138 228 3 3 0 線",
        "symbol 100 190 3 3 0 半", "symbol 138 190 3 3 0 径"},
       176},
      // A raised character in the denominator sets it 8 px lower.
      {"ﾀ1/2^2ﾀ",
       {"line 100 225 156 225 0", "symbol 100 236 4 2 0 2", "symbol 132 232 6 3 0 2", "symbol 112 190 4 2 0 1"},
       156},
      // A root in the fraction sets the denominator 8 px lower still.
      {"ﾀ!3ﾝ/2ﾀ",
       {"line 100 225 158 225 0", "symbol 113 236 4 2 0 2", "polyline 0 104 214 108 203 116 219 124 184 126 184",
        "symbol 126 190 4 2 0 3", "line 126 184 158 184 0"},
       158},
      // A second "/" stays in the denominator as a division sign.
      {"ﾀ1/2/3ﾀ",
       {"line 100 225 202 225 0", "symbol 100 228 4 2 0 2", "symbol 132 228 3 3 0 ÷", "symbol 170 228 4 2 0 3",
        "symbol 135 190 4 2 0 1"},
       202},
      // "#" puts a radical over the fraction, with a bar on top of it that
      // runs on over the text after it.
      {"#ﾀ1/2ﾀ3ﾝ4",
       {"polyline 0 104 236 108 224 116 260 130 186 138 186", "line 132 225 164 225 0", "line 132 186 164 186 0",
        "symbol 132 228 4 2 0 2", "symbol 132 190 4 2 0 1", "symbol 164 200 3 3 0 3", "line 164 186 191 186 0",
        "symbol 191 200 3 3 0 4"},
       218},
      // An unclosed bar mark is dropped and the rest is ordinary text.
      {"ﾀ1/2", {"symbol 100 200 3 3 0 1", "symbol 123 200 2 3 0 ÷", "symbol 154 200 3 3 0 2"}, 181},
  };
  // HROOT is cleared because the root cases can leave it set. After every fraction, BUN is 0, AA_S
  // is empty and the width is 3 again.
  for (const FractionCase& c : cases) {
    SCOPED_TRACE(c.text);
    HROOT = 0;
    ClearTrace();
    Formula(c.text);
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(X, c.xAfter);
    EXPECT_EQ(Y, 200);
    EXPECT_EQ(BUN, 0);
    EXPECT_EQ(AA_S, "");
    EXPECT_EQ(rt::GetDrawWidth(), 3);
  }
}

// The bar alone is drawn at width 4, with the width set right before it and put back to 3 right
// after.
TEST_F(FormulaTextTest, FractionBarIsDrawnAtWidth4AndTheWidthComesBack) {
  Formula("ﾀ1/2ﾀ");
  std::vector<std::string> trace = Trace();
  auto bar = std::find(trace.begin(), trace.end(), "line 100 225 132 225 0");
  ASSERT_NE(bar, trace.end());
  EXPECT_EQ(*(bar - 1), "width 4");
  EXPECT_EQ(*(bar + 1), "width 3");
}

// DrawFormulaText records one "text" line with the pen, colour and whole string, even though the
// text is drawn in parts.
TEST_F(FormulaTextTest, EveryCallIsTracedOnceWithItsPenColourAndWholeText) {
  CCC1 = 4;
  X = 44;
  Y = 305;
  AA_S = "ﾀ1/2ﾀcm";
  DrawFormulaText();
  EXPECT_EQ(Lines({"text"}), (std::vector<std::string>{"text 44 305 4 formula ﾀ1/2ﾀcm"}));
}

TEST_F(FormulaTextTest, EmptyTextDrawsNothingAndKeepsPenAndWidth) {
  Formula("");
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(X, 100);
  EXPECT_EQ(rt::GetDrawWidth(), 3);
}

struct WidthCase {
  std::string text;
  float width;
};

// Each width matches the drawing: 32 is the "ﾀ1/2ﾀ" bar length, and 81 is the "3cm" width that
// centres the cells. A_S is kept and AA_S is emptied.
TEST_F(FormulaTextTest, MeasureTextWidthDrawsNothingAndKeepsPenAndText) {
  const std::vector<WidthCase> cases = {
      {"3cm", 81}, {"ﾀ1/2ﾀ", 32}, {"ﾀ32/3ﾀ", 64}, {"ﾀ半径/母線ﾀ", 76}, {"#ﾀ1/2ﾀ", 64}, {"cm^2", 78}, {"", 0},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.text);
    ClearTrace();
    X = 10;
    Y = 20;
    A_S = c.text;
    AA_S = "left over";
    MeasureTextWidth();
    EXPECT_EQ(LLT, c.width);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(X, 10);
    EXPECT_EQ(Y, 20);
    EXPECT_EQ(A_S, c.text);
    EXPECT_EQ(AA_S, "");
  }
}

// A snapshot of the markup globals, compared member by member with the defaulted ==.
struct Flags {
  float jyou, jyouk, hroot, txm, kakko, bun;
  bool operator==(const Flags&) const = default;
};

Flags CurrentFlags() { return {JYOU, JYOUK, HROOT, TXM, KAKKO, BUN}; }
void SetFlags(const Flags& f) {
  JYOU = f.jyou;
  JYOUK = f.jyouk;
  HROOT = f.hroot;
  TXM = f.txm;
  KAKKO = f.kakko;
  BUN = f.bun;
}

// For each starting set of flags, the text is measured, then the same flags are restored and the
// text is drawn at X 0. The drawing must end at X equal to the measured width and leave the same
// flags. For example, "3" starting with HROOT 1 and TXM 40 continues a bar.
TEST_F(FormulaTextTest, MeasuringMovesTheMarkupFlagsAsDrawingFromTheLeftEdgeWould) {
  const std::vector<std::pair<std::string, Flags>> cases = {
      {"1^", {0, 0, 0, 0, 0, 0}},          {"\\", {0, 0, 0, 0, 0, 0}},
      {"2", {1, 1, 0, 0, 0, 0}},           {"!2", {0, 0, 0, 0, 0, 0}},
      {"3", {0, 0, 1, 40, 0, 0}},          {"!2ﾝ3", {0, 0, 0, 0, 0, 0}},
      {"#ﾀ1/2ﾀ3", {0, 0, 0, 0, 0, 0}}, {"ﾀ!3/2ﾀ", {0, 0, 0, 0, 0, 0}},
      {"(x)", {0, 0, 0, 0, 1, 0}},         {"2/3", {0, 0, 0, 0, 0, 1}},
  };
  for (const auto& [text, start] : cases) {
    SCOPED_TRACE(text);
    SetFlags(start);
    A_S = text;
    MeasureTextWidth();
    const float measured = LLT;
    const Flags afterMeasuring = CurrentFlags();

    // The starting flags are restored before drawing, because the measuring may have changed them.
    SetFlags(start);
    Formula(text, 0, 1800);
    EXPECT_EQ(measured, X);
    EXPECT_EQ(afterMeasuring, CurrentFlags());
  }
}

}  // namespace
