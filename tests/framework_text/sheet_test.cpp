// A picture sheet of formula texts, cells, the number entry, both pauses and
// the next-step box, rendered through the headless screen so a person can
// compare the typesetting with the intended geometry. Shots are taken at
// every wait for a key; sheet.png is the screen at the end.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/framework_text/text_fixture.h"

namespace {

void Write(float x, float y, float colour, const std::string& text) {
  X = x;
  Y = y;
  CCC1 = colour;
  AA_S = text;
  DrawFormulaText();
}

TEST(FormulaSheet, RendersFormulaTextsEntryAndPauses) {
  const std::string dir = FRAMEWORK_TEXT_SHEET_DIR;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  rt::SessionOptions options;
  options.shotsDir = dir;
  options.keys = {"1", "2", ".", "5", "/", "3", rt::kEnter, "q", "2", "1", rt::kEnter};
  rt::HeadlessSession session(options);
  ResetGlobals();
  CurrentProgram = ProgramKind::Test;
  KAIX = 1056;
  KAIY = 648;
  rt::SetFontName("ｺﾞｼｯｸ");
  rt::SetDrawWidth(3);

  Write(40, 40, 0, "ﾀ1/2ﾀ+ﾀ32/3ﾀ=ﾀ半径/母線ﾀ-ﾀ1/2^2ﾀ");
  Write(40, 130, 0, "cm^2  x^2+a*c-3/4  90%  @5");
  Write(40, 210, 4, "!12ﾝ=2!3ﾝ  #ﾀ1/2ﾀﾝ  ﾀ!3ﾝ/2ﾀ");
  Write(40, 300, 0, "l  ﾀl/2ﾀ  &ABC  ＃DEF  \\2(x)");
  CurrentProgram = ProgramKind::Corvel;
  Write(760, 300, 3, "l  ﾀl/2ﾀ");
  CurrentProgram = ProgramKind::Test;

  X = 40;
  Y = 390;
  HABA = 120;
  TATE = 100;
  CCC1 = 0;
  CCC2 = 0;
  CCC3 = 14;
  A_S = "3cm";
  DrawTextCell();
  A_S = "ﾀ1/2ﾀ";
  DrawTextCell();
  A1_S = "V";
  A2_S = "ﾀ1/3ﾀ";
  DrawTwoLineCell();
  A_S = "123";
  DrawSmallTextCell();
  X = 600;
  Y = 420;
  CCC1 = 0;
  AA_S = "3.5x^2+1";
  DrawPlainText();

  AA_S = "番号を入力して下さい。";
  X = 1056 - 16 * (11 + 5);
  Y = 648;
  CCC1 = 5;
  DrawPlainText();
  AA_S = "";
  AskNumberBesideAnswerBox();
  EXPECT_FLOAT_EQ(AINP, 12.5f / 3);

  WaitAnyKey();
  AA_S = "１で次のステップ。他のキーで動かす。";
  ShowMessageWaitKey();
  AskNextStep();
  EXPECT_EQ(AINP, 1);

  EXPECT_TRUE(session.SavePng(dir + "/sheet.png"));
  // Drawing below the screen is clipped; the any-key box was erased again.
  EXPECT_EQ(session.ColourAt(200, 670), rt::kBackground);
}

}  // namespace
