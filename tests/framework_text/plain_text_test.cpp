// Plain text output: the full-width conversion, the 16 px cells, the
// raised one-byte characters, "^" passing a character through, and the
// blank remover.
#include <string>
#include <utility>
#include <vector>

#include "tests/framework_text/text_fixture.h"

namespace {

using PlainTextTest = TextTest;

// One row: the typed text and the text ConvertToFullWidth leaves in B_S.
struct Conversion {
  std::string typed;
  std::string drawn;
};

const std::vector<Conversion> kConversions = {
    {"A", "Α"},
    {"x", "χ"},
    {"*", "×"},
    {"/", "÷"},
    {"ﾀ", "―"},
    {"?", "∽"},
    {"!", "√"},
    {"$", "≡"},
    {"@", "±"},
    {"&", "π"},
    {"'", "∠"},
    {"[", "≦"},
    {"]", "≧"},
    {"%", "°"},
    {"~", "△"},
    {"B", "Ｂ"},
    {"C", "Ｃ"},
    {"D", "Ｄ"},
    {"E", "Ｅ"},
    {"F", "Ｆ"},
    {"G", "Ｇ"},
    {"H", "Ｈ"},
    {"I", "Ｉ"},
    {"J", "Ｊ"},
    {"K", "Ｋ"},
    {"L", "Ｌ"},
    {"M", "Ｍ"},
    {"N", "Ｎ"},
    {"O", "Ｏ"},
    {"P", "Ｐ"},
    {"Q", "Ｑ"},
    {"R", "Ｒ"},
    {"S", "Ｓ"},
    {"T", "Ｔ"},
    {"U", "Ｕ"},
    {"V", "Ｖ"},
    {"W", "Ｗ"},
    {"X", "Ｘ"},
    {"Y", "Ｙ"},
    {"Z", "Ｚ"},
    {"a", "ａ"},
    {"b", "ｂ"},
    {"c", "ｃ"},
    {"d", "ｄ"},
    {"e", "ｅ"},
    {"f", "ｆ"},
    {"g", "ｇ"},
    {"h", "ｈ"},
    {"i", "ｉ"},
    {"j", "ｊ"},
    {"k", "ｋ"},
    {"l", "ｌ"},
    {"m", "ｍ"},
    {"n", "ｎ"},
    {"o", "ｏ"},
    {"p", "ｐ"},
    {"q", "ｑ"},
    {"r", "ｒ"},
    {"s", "ｓ"},
    {"t", "ｔ"},
    {"u", "ｕ"},
    {"v", "ｖ"},
    {"w", "ｗ"},
    {"y", "ｙ"},
    {"0", "０"},
    {"1", "１"},
    {"2", "２"},
    {"3", "３"},
    {"4", "４"},
    {"5", "５"},
    {"6", "６"},
    {"7", "７"},
    {"8", "８"},
    {"9", "９"},
    {"+", "＋"},
    {"-", "－"},
    {"=", "＝"},
    {".", "．"},
    {"(", "（"},
    {")", "）"},
    {"<", "＜"},
    {">", "＞"},
    {",", "，"},
    {":", "："},
    {"z", "z"},
    {"^", "^"},
    {"．", "．"},
    {"ﾝ", "ﾝ"},
    {"#", "#"},
    {"\\", "\\"},
    {"円", "円"},
};

TEST_F(PlainTextTest, ConvertToFullWidthMapsEveryTableCharacter) {
  // Each row runs alone, so one entry's result never depends on another's.
  for (const Conversion& c : kConversions) {
    B_S = c.typed;
    ConvertToFullWidth();
    EXPECT_EQ(B_S, c.drawn) << "typed " << c.typed;
  }
}

TEST_F(PlainTextTest, DrawPlainTextPutsEachCharacterIn16PxCellsOneByteOnes4PxHigher) {
  X = 100;
  Y = 200;
  CCC1 = 4;
  AA_S = "Az^2";
  // X starts at 100. "A" is drawn converted at 100. "z" stays one-byte and is raised to y 196 at
  // 116. "^" takes no cell and lets "2" through raised at 132. X ends at 100 + 3*16 = 148, and
  // AA_S is emptied.
  DrawPlainText();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "symbol 100 200 1 1 4 Α",
                         "symbol 116 196 1 1 4 z",
                         "symbol 132 196 1 1 4 2",
                     }));
  EXPECT_EQ(X, 148);
  EXPECT_EQ(Y, 200);
  EXPECT_EQ(AA_S, "");
  EXPECT_EQ(JYOU, 0);
  // Before any drawing, the first trace line records the whole call: the position, the colour and
  // the text.
  EXPECT_EQ(Trace().front(), "text 100 200 4 plain Az^2");
}

TEST_F(PlainTextTest, PointTakesNoCellAndStands4PxLeftOfThePen) {
  X = 100;
  Y = 200;
  CCC1 = 0;
  AA_S = "3.5";
  DrawPlainText();
  // The point is drawn at 116 - 4 = 112 and takes no cell, so "5" lands at 116 and X ends at 100 +
  // 2*16 = 132.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "symbol 100 200 1 1 0 ３",
                         "symbol 112 200 1 1 0 ．",
                         "symbol 116 200 1 1 0 ５",
                     }));
  EXPECT_EQ(X, 132);
}

TEST_F(PlainTextTest, EmptyTextDrawsNothingAndALoneBlankTakesOneCell) {
  X = 100;
  Y = 200;
  AA_S = "";
  DrawPlainText();
  EXPECT_EQ(X, 100);
  EXPECT_TRUE(Drawn().empty());

  AA_S = " ";
  DrawPlainText();
  EXPECT_EQ(X, 116);
  EXPECT_TRUE(Drawn().empty());

  // Inside a longer piece handed to DrawPlainChars a blank is just dropped.
  A_S = "1 2";
  X = 100;
  DrawPlainChars();
  EXPECT_EQ(XT, 132);
  EXPECT_EQ(A_S, "12");
}

TEST_F(PlainTextTest, TrailingCaretPassesTheNextTextsFirstCharacterThrough) {
  X = 100;
  Y = 200;
  // A trailing "^" cannot pass its character through within this call, so it leaves JYOU at 1 for
  // the next call.
  AA_S = "1^";
  DrawPlainText();
  EXPECT_EQ(JYOU, 1);
  AA_S = "xx";
  DrawPlainText();
  EXPECT_EQ(JYOU, 0);
  // The first "x" of the next text is drawn as typed and raised. The second is converted to χ, and
  // JYOU is back to 0.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "symbol 100 200 1 1 0 １",
                         "symbol 116 196 1 1 0 x",
                         "symbol 132 200 1 1 0 χ",
                     }));
}

TEST_F(PlainTextTest, BoldStaysOnAfterPlainText) {
  X = 0;
  Y = 0;
  AA_S = "1";
  DrawPlainText();
  // The last font line traced after the call carries 1 in the field that the plain font lines in
  // the trace test leave at 0.
  EXPECT_EQ(Lines({"font"}).back(), "font ｺﾞｼｯｸ 16 1 0");
}

TEST_F(PlainTextTest, RemoveSpacesDropsOneByteBlanksOnly) {
  // The full-width blank in the middle is kept; only the one-byte blanks are dropped.
  A_S = " 12 .5　3 ";
  RemoveSpaces();
  EXPECT_EQ(A_S, "12.5　3");
}

}  // namespace
