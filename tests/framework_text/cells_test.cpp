// Table cells and small text: the boxes, where the centred texts start,
// the pen left at the next cell, KAKKO kept across measuring, and the small
// text style with its cells.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/framework_text/text_fixture.h"

namespace {

// Width 3 is set before the trace is cleared, so a routine that changes the width and gives it
// back can be checked against 3 without the setup's own width line showing in the trace. Every
// expected box below ends in colours 0 and 14, the values CCC2 and CCC3 take here.
class CellsTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    rt::SetDrawWidth(3);
    ClearTrace();
    CCC1 = 0;
    CCC2 = 0;
    CCC3 = 14;
  }

  // The cell routines take the box from these globals. For example, At(100, 200, 120, 60) gives
  // the box "fillbox 100 200 220 260", whose corners are X, Y and X + HABA, Y + TATE.
  void At(float x, float y, float haba, float tate) {
    X = x;
    Y = y;
    HABA = haba;
    TATE = tate;
  }

  // The cell's box and the texts drawn in it.
  std::vector<std::string> BoxAndTexts() const { return Lines({"fillbox", "text"}); }
};

// One row of the centring table: the cell size, the text, and the box and text lines the trace
// must hold.
struct CellCase {
  std::string name;
  std::string text;
  float haba, tate;
  std::vector<std::string> expected;
};

// The horizontal start is the left edge plus half the spare width. "3cm" measures 81, so (120 −
// 81) / 2 = 19.5 and the text starts at 119.5. The fraction measures 32, giving 100 + 44 = 144.
// When the cell is narrower than the text (40 < 81), the text starts at the left edge and not left
// of it. A 41-high cell sets the text at 198 instead of 208.
TEST_F(CellsTest, DrawTextCellCentresItsTextInTheBox) {
  const std::vector<CellCase> cases = {
      {"plain text", "3cm", 120, 60, {"fillbox 100 200 220 260 0 14", "text 119.5 208 0 formula 3cm"}},
      {"fraction", "ﾀ1/2ﾀ", 120, 100, {"fillbox 100 200 220 300 0 14", "text 144 225 0 formula ﾀ1/2ﾀ"}},
      {"wider than the cell", "3cm", 40, 60, {"fillbox 100 200 140 260 0 14", "text 100 208 0 formula 3cm"}},
      {"lower than a line", "3cm", 120, 41, {"fillbox 100 200 220 241 0 14", "text 119.5 198 0 formula 3cm"}},
  };
  // The trace is cleared for each case so that only that case's lines are compared. After each
  // cell the pen sits at the right edge (X = 100 + haba) with Y unchanged, ready for the next cell
  // in the row.
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTrace();
    At(100, 200, c.haba, c.tate);
    A_S = c.text;
    DrawTextCell();
    EXPECT_EQ(BoxAndTexts(), c.expected);
    EXPECT_EQ(X, 100 + c.haba);
    EXPECT_EQ(Y, 200);
  }
}

// The second cell starts at X = 220, where the first one left the pen, so the boxes tile along the
// row. Each digit is 27 wide, so it starts at 100 + (120 − 27) / 2 = 146.5.
TEST_F(CellsTest, CellsFollowOneAnotherAlongARow) {
  At(100, 200, 120, 60);
  A_S = "1";
  DrawTextCell();
  A_S = "2";
  DrawTextCell();
  EXPECT_EQ(BoxAndTexts(), (std::vector<std::string>{"fillbox 100 200 220 260 0 14", "text 146.5 208 0 formula 1",
                                                     "fillbox 220 200 340 260 0 14", "text 266.5 208 0 formula 2"}));
  EXPECT_EQ(X, 340);
}

// The box is raised 8 above Y (292 to 352), and both the plain text and the fraction are drawn
// with Y = 300 itself. By contrast, DrawTextCell moves the text down into the box.
TEST_F(CellsTest, DrawTextCellOnLineCentresTheBoxOnTheTextLine) {
  At(100, 300, 120, 60);
  A_S = "3cm";
  DrawTextCellOnLine();
  EXPECT_EQ(BoxAndTexts(), (std::vector<std::string>{"fillbox 100 292 220 352 0 14", "text 119.5 300 0 formula 3cm"}));
  EXPECT_EQ(X, 220);
  EXPECT_EQ(Y, 300);

  ClearTrace();
  At(100, 300, 120, 60);
  A_S = "ﾀ1/2ﾀ";
  DrawTextCellOnLine();
  EXPECT_EQ(BoxAndTexts().back(), "text 144 300 0 formula ﾀ1/2ﾀ");
}

// Two plain lines are set at 203 and 247 inside a 100-high box. Two fractions are set at 200 and
// 250. Each line is centred on its own width, so "5" starts at 146.5 and "3cm" at 119.5.
TEST_F(CellsTest, DrawTwoLineCellStacksTwoCentredLines) {
  At(100, 200, 120, 100);
  A1_S = "3cm";
  A2_S = "5";
  DrawTwoLineCell();
  EXPECT_EQ(BoxAndTexts(), (std::vector<std::string>{"fillbox 100 200 220 300 0 14", "text 119.5 203 0 formula 3cm",
                                                     "text 146.5 247 0 formula 5"}));
  EXPECT_EQ(X, 220);
  EXPECT_EQ(Y, 200);

  ClearTrace();
  At(100, 200, 120, 100);
  A1_S = "ﾀ1/2ﾀ";
  A2_S = "ﾀ3/4ﾀ";
  DrawTwoLineCell();
  EXPECT_EQ(BoxAndTexts(), (std::vector<std::string>{"fillbox 100 200 220 300 0 14",
                                                     "text 144 200 0 formula ﾀ1/2ﾀ",
                                                     "text 144 250 0 formula ﾀ3/4ﾀ"}));
}

// An empty second line puts the first one at 228, lower than the 203 it takes when two lines share
// the box.
TEST_F(CellsTest, DrawTwoLineCellSetsALoneLineLower) {
  At(100, 200, 120, 100);
  A1_S = "3cm";
  A2_S = "";
  DrawTwoLineCell();
  EXPECT_EQ(BoxAndTexts(), (std::vector<std::string>{"fillbox 100 200 220 300 0 14", "text 119.5 228 0 formula 3cm"}));
}

// The text is measured before it is drawn, and that measuring must not use up KAKKO. The width 81
// centres the start at 119.5. The enlarged opening bracket is drawn 4 px left of that point, at
// 115.5, with scale 3 4. The closing bracket then clears the flag.
TEST_F(CellsTest, MeasuringForTheCellKeepsKakkoForTheDrawing) {
  KAKKO = 1;
  At(100, 200, 120, 60);
  A_S = "(2)";
  DrawTextCell();
  EXPECT_EQ(Lines({"symbol"}), (std::vector<std::string>{"symbol 115.5 202 3 4 0 (", "symbol 146.5 208 3 3 0 2",
                                                         "symbol 179.5 202 3 4 0 )"}));
  EXPECT_EQ(KAKKO, 0);
}

// One row of the small text table: the text, the symbol lines it should draw, and how far X must
// move.
struct SmallRow {
  std::string text;
  std::vector<std::string> drawn;
  float advance;
};

// Each row checks its own offset and advance. "(" is drawn 8 px left of the pen yet advances 12.
// "x" is moved 4 right and 12 up at scale 7 4. A space draws nothing but still advances 20. AA_S
// is emptied after every call.
TEST_F(CellsTest, SmallTextRowsSetEachCharacterWithItsOffsetAndAdvance) {
  const std::vector<SmallRow> rows = {
      {".", {"symbol 100 200 3 2 0 ."}, 8},
      {",", {"symbol 100 200 3 2 0 ,"}, 8},
      {"(", {"symbol 92 200 3 2 0 ("}, 12},
      {")", {"symbol 100 200 3 2 0 )"}, 8},
      {" ", {}, 20},
      {"半", {"symbol 100 200 2 2 0 半"}, 30},
      {"x", {"symbol 104 188 7 4 0 x"}, 20},
      {"y", {"symbol 100 194 3 2 0 y"}, 20},
      {"^", {"symbol 100 200 3 2 0 ^"}, 20},
      {"ﾀ", {"symbol 100 200 3 2 0 ﾀ"}, 20},
  };
  for (const SmallRow& row : rows) {
    SCOPED_TRACE(row.text);
    ClearTrace();
    X = 100;
    Y = 200;
    AA_S = row.text;
    TypesetSmallText();
    EXPECT_EQ(Drawn(), row.drawn);
    EXPECT_EQ(X, 100 + row.advance);
    EXPECT_EQ(Y, 200);
    EXPECT_EQ(AA_S, "");
  }
}

// The filter keeps each font line and turns each symbol line into "symbol <character>", using the
// last field of the line. This lets the font selected just before a glyph be found at the position
// before it.
TEST_F(CellsTest, SmallTextUsesBoldSize15AndEndsAtSize16WithoutBold) {
  X = 100;
  Y = 200;
  AA_S = "a1";
  TypesetSmallText();
  std::vector<std::string> fonts;
  for (const std::string& line : Trace()) {
    if (line.rfind("font ", 0) == 0) fonts.push_back(line);
    if (line.rfind("symbol ", 0) == 0) fonts.push_back(line.substr(0, 6) + " " + line.substr(line.rfind(' ') + 1));
  }
  // The letter in the italic serif at size 8, the digit in the Gothic face
  // at bold size 15, and size 16 without bold at the end.
  ASSERT_GE(fonts.size(), 4u);
  auto a = std::find(fonts.begin(), fonts.end(), "symbol a");
  auto one = std::find(fonts.begin(), fonts.end(), "symbol 1");
  ASSERT_NE(a, fonts.end());
  ASSERT_NE(one, fonts.end());
  EXPECT_EQ(*(a - 1), "font Times New Roman 8 1 1");
  EXPECT_EQ(*(one - 1), "font ゴシック 15 1 0");
  EXPECT_EQ(fonts.back(), "font ゴシック 16 0 0");
  // The draw width from SetUp comes back as 3 after the small text has been set.
  EXPECT_EQ(rt::GetDrawWidth(), 3);
}

// "a(1)" measures 60. Nothing is traced, and the pen is not moved by the measuring.
TEST_F(CellsTest, MeasureSmallTextWidthDrawsNothingAndKeepsThePen) {
  X = 10;
  Y = 20;
  A_S = "a(1)";
  MeasureSmallTextWidth();
  EXPECT_EQ(LLT, 60);
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(X, 10);
  EXPECT_EQ(Y, 20);
}

// Small digits are 20 wide each. "12" is 40 wide and starts at 100 + (120 − 40) / 2 = 140, at y
// 217. In the two-line cell, "1" is centred at 150 on y 212 and "23" at 140 on y 242. A lone first
// line moves down to 227.
TEST_F(CellsTest, SmallCellsCentreTheirTexts) {
  At(100, 200, 120, 60);
  A_S = "12";
  DrawSmallTextCell();
  EXPECT_EQ(Lines({"fillbox", "symbol"}), (std::vector<std::string>{"fillbox 100 200 220 260 0 14",
                                                                    "symbol 140 217 3 2 0 1", "symbol 160 217 3 2 0 2"}));
  EXPECT_EQ(X, 220);

  ClearTrace();
  At(100, 200, 120, 100);
  A1_S = "1";
  A2_S = "23";
  DrawSmallTwoLineCell();
  EXPECT_EQ(Lines({"fillbox", "symbol"}),
            (std::vector<std::string>{"fillbox 100 200 220 300 0 14", "symbol 150 212 3 2 0 1",
                                      "symbol 140 242 3 2 0 2", "symbol 160 242 3 2 0 3"}));
  EXPECT_EQ(X, 220);

  ClearTrace();
  At(100, 200, 120, 100);
  A1_S = "1";
  A2_S = "";
  DrawSmallTwoLineCell();
  EXPECT_EQ(Lines({"symbol"}), (std::vector<std::string>{"symbol 150 227 3 2 0 1"}));
}

}  // namespace
