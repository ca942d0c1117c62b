// Number entry, prompts and pauses: the key sequences and the values they
// give, the echo and caret at the answer box, the boxes, texts and erasures
// of the prompts and pauses, and what each leaves in the globals.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/framework_text/text_fixture.h"

namespace {

using EntryTest = TextTest;

// Appends the extra keys, such as Enter, after the keys built from a string. The first vector is
// taken by value and returned with the extras added.
std::vector<std::string> Then(std::vector<std::string> keys, const std::vector<std::string>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// One entry case: the keys pushed, the text AINP_S must hold, and the value ParseEntryValue gives.
struct EntryCase {
  std::string name;
  std::vector<std::string> keys;
  std::string text;
  float value;
};

// The cases show how the entry is parsed. "1/2/3" gives 0.5 because the second slash ends the
// denominator. A zero or empty denominator gives 0. Backspace and code 12 clear what was typed.
// Once ten characters are in, Enter clears them and entry goes on. Any other key clears them and
// is used up, so the Enter that follows gives an empty entry.
TEST_F(EntryTest, KeySequencesGiveTheirTextAndValue) {
  const std::string enter = rt::kEnter;
  const std::vector<EntryCase> cases = {
      {"fraction", Then(Keys("3/4"), {enter}), "3/4", 0.75f},
      {"negative", Then(Keys("-2"), {enter}), "-2", -2},
      {"leading point", Then(Keys(".5"), {enter}), ".5", 0.5f},
      {"lone minus", Then(Keys("-"), {enter}), "-", 0},
      {"second slash read as the end", Then(Keys("1/2/3"), {enter}), "1/2/3", 0.5f},
      {"zero denominator", Then(Keys("1/0"), {enter}), "1/0", 0},
      {"empty denominator", Then(Keys("1/"), {enter}), "1/", 0},
      {"nothing typed", {enter}, "", 0},
      {"backspace clears", {"1", "2", rt::kBackspace, "3", enter}, "3", 3},
      {"code 12 clears", {"1", rt::kCode12, "7", enter}, "7", 7},
      {"other keys ignored", {"4", "a", " ", "+", "5", enter}, "45", 45},
      {"nine characters", Then(Keys("123456789"), {enter}), "123456789", 123456789.0f},
      {"enter after ten clears", Then(Keys("1234567890"), {enter, "5", enter}), "5", 5},
      {"key after ten clears and is used up", Then(Keys("1234567890"), {"6", enter}), "", 0},
  };
  // The cases run one after another on the same globals without a reset. Each one must therefore
  // end on its own Enter, which leaves I_S as Enter.
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    PushKeys(c.keys);
    ReadNumberEntry();
    ParseEntryValue();
    EXPECT_EQ(AINP_S, c.text);
    EXPECT_FLOAT_EQ(AINP, c.value);
    EXPECT_EQ(I_S, rt::kEnter);
  }
}

// Each key is echoed in its full-width form in colour 5, and "/" is echoed as ÷. The caret ellipse
// is drawn on in 5, then off in 15, at the next position. "．" is narrow, so the caret stays at
// 1080 after it. At Enter the answer area from 1008 is erased. X and Y are left at the last echoed
// character, and X1, Y1 keep the pen from before the call (7, 9).
TEST_F(EntryTest, EchoesFullWidthFormsWithTheCaretAfterThemAndErasesAtEnter) {
  PushKeys({"1", ".", "5", "/", "3", rt::kEnter});
  X = 7;
  Y = 9;
  ReadNumberEntry();
  const std::string on = " 4 5 5 1 0 0";
  const std::string off = " 4 15 15 1 0 0";
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "symbol 1008 648 1 1 0 入",
                         "symbol 1024 648 1 1 0 力",
                         "fillellipse 1064 656" + on,
                         "fillellipse 1064 656" + off,
                         "symbol 1056 648 1 1 5 １",
                         "fillellipse 1080 656" + on,
                         "fillellipse 1080 656" + off,
                         "symbol 1068 648 1 1 5 ．",
                         "fillellipse 1080 656" + on,
                         "fillellipse 1080 656" + off,
                         "symbol 1072 648 1 1 5 ５",
                         "fillellipse 1096 656" + on,
                         "fillellipse 1096 656" + off,
                         "symbol 1088 648 1 1 5 ÷",
                         "fillellipse 1112 656" + on,
                         "fillellipse 1112 656" + off,
                         "symbol 1104 648 1 1 5 ３",
                         "fillellipse 1128 656" + on,
                         "fillellipse 1128 656" + off,
                         "fillbox 1008 640 1248 670 15 15",
                     }));
  // The entry line records the text as typed, not its full-width echo.
  EXPECT_EQ(Lines({"entry"}), (std::vector<std::string>{"entry 1.5/3"}));
  EXPECT_EQ(AINP_S, "1.5/3");
  EXPECT_EQ(X, 1104);
  EXPECT_EQ(Y, 648);
  EXPECT_EQ(CCC1, 5);
  EXPECT_EQ(X1, 7);
  EXPECT_EQ(Y1, 9);
}

// With nothing typed, the pen stays at 1040, just after the two-character label that starts at
// 1008, and CCC1 is 0 because no echo set it to 5.
TEST_F(EntryTest, EmptyEntryLeavesThePenAfterTheLabelInColour0) {
  PushKeys({rt::kEnter});
  ReadNumberEntry();
  EXPECT_EQ(X, 1040);
  EXPECT_EQ(Y, 648);
  EXPECT_EQ(CCC1, 0);
  EXPECT_EQ(Lines({"entry"}), (std::vector<std::string>{"entry "}));
}

// Backspace erases from 1056, where typed text begins after the label, and not from the label
// itself. The next lines are the caret-on line, then the caret-off line skipped by the +3, then
// "２" at 1056.
TEST_F(EntryTest, BackspaceErasesTheTypedTextAndStartsAgainAtTheBox) {
  PushKeys({"8", rt::kBackspace, "2", rt::kEnter});
  ReadNumberEntry();
  std::vector<std::string> drawn = Drawn();
  auto reset = std::find(drawn.begin(), drawn.end(), "fillbox 1056 640 1248 670 15 15");
  ASSERT_NE(reset, drawn.end());
  EXPECT_EQ(*(reset + 1), "fillellipse 1064 656 4 5 5 1 0 0");
  EXPECT_EQ(*(reset + 3), "symbol 1056 648 1 1 5 ２");
  EXPECT_EQ(AINP_S, "2");
}

// Both prompts draw their text first and then read the entry. One draws at 944, 648 in colour 5
// and empties AA_S. The other draws at 16, 666 in colour 0, and its CCC1 ends as 5 from the echo.
TEST_F(EntryTest, PromptsPutTheirTextBeforeTheEntry) {
  PushKeys({"2", rt::kEnter});
  AA_S = "12";
  AskNumberBesideAnswerBox();
  EXPECT_EQ(Trace().front(), "text 944 648 5 plain 12");
  EXPECT_EQ(AINP, 2);
  EXPECT_EQ(AA_S, "");

  ClearTrace();
  PushKeys({"7", rt::kEnter});
  AA_S = " ①P213Q　②例１　③問１　④問2　⑤例2　⑥問3　⑦終了";
  AskNumberOnBottomStrip();
  EXPECT_EQ(Trace().front(), "text 16 666 0 plain  ①P213Q　②例１　③問１　④問2　⑤例2　⑥問3　⑦終了");
  EXPECT_EQ(AINP, 7);
  EXPECT_EQ(CCC1, 5);
}

// The width is set to 2 before anything is drawn. The box uses colours 13 and 12 and the text
// colour 9. The last two drawings erase the entry area and then the box, and the width set before
// the call (5) comes back.
TEST_F(EntryTest, AskNextStepShowsItsBoxAtWidth2AndErasesEntryAndBox) {
  rt::SetDrawWidth(5);
  PushKeys({"1", rt::kEnter});
  ClearTrace();
  AskNextStep();
  std::vector<std::string> drawn = Drawn();
  EXPECT_EQ(Trace()[0], "width 2");
  EXPECT_EQ(drawn.front(), "fillbox 96 639 400 675 13 12");
  EXPECT_EQ(Trace()[2], "text 128 648 9 plain 次のステップは１を入力。");
  EXPECT_EQ(drawn[drawn.size() - 2], "fillbox 1008 639 1168 666 15 15");
  EXPECT_EQ(drawn.back(), "fillbox 96 639 400 675 15 15");
  EXPECT_EQ(Trace().back(), "width 5");
  EXPECT_EQ(AINP, 1);
}

// The pen ends at 128 + 16 × 12 = 320, after the twelve characters of the prompt. The key read
// right after "pause" is what lands in I_S. The erase runs from x 0, wider than the box drawn at
// 96. CCC1 and the width are given back.
TEST_F(EntryTest, WaitAnyKeyShowsItsBoxWaitsAndGivesBackColourAndWidth) {
  rt::SetDrawWidth(5);
  CCC1 = 7;
  PushKeys({"q"});
  ClearTrace();
  WaitAnyKey();
  std::vector<std::string> drawn = Drawn();
  EXPECT_EQ(drawn.front(), "fillbox 96 657 400 693 13 4");
  EXPECT_EQ(drawn[1], "symbol 128 666 1 1 9 何");
  EXPECT_EQ(drawn.back(), "fillbox 0 657 400 693 15 15");
  EXPECT_EQ(Lines({"text"}), (std::vector<std::string>{"text 128 666 9 plain 何かキーを押して下さい。"}));
  auto pause = std::find(Trace().begin(), Trace().end(), "pause");
  ASSERT_NE(pause, Trace().end());
  EXPECT_EQ(*(pause + 1), "key q");
  EXPECT_EQ(I_S, "q");
  EXPECT_EQ(CCC1, 7);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
  EXPECT_EQ(X, 320);
  EXPECT_EQ(Y, 666);
  EXPECT_EQ(AA_S, "");
}

TEST_F(EntryTest, ShowMessageWaitKeyShowsTheCallersTextAndErasesTheWholeStrip) {
  rt::SetDrawWidth(1);
  CCC1 = 0;
  PushKeys({"1"});
  AA_S = "１で次のステップ。他のキーで動かす。";
  // The length is taken before the call because the call empties AA_S. X then ends at 48 + 16 per
  // character.
  const int chars = rt::KLen(AA_S);
  ClearTrace();
  ShowMessageWaitKey();
  std::vector<std::string> drawn = Drawn();
  EXPECT_EQ(drawn.front(), "fillbox 16 657 496 693 13 4");
  EXPECT_EQ(drawn.back(), "fillbox 0 657 992 720 15 15");
  EXPECT_EQ(Lines({"text"}), (std::vector<std::string>{"text 48 666 9 plain １で次のステップ。他のキーで動かす。"}));
  EXPECT_NE(std::find(Trace().begin(), Trace().end(), "pause"), Trace().end());
  EXPECT_EQ(I_S, "1");
  EXPECT_EQ(CCC1, 0);
  EXPECT_EQ(rt::GetDrawWidth(), 1);
  EXPECT_EQ(X, 48 + 16 * chars);
  EXPECT_EQ(Y, 666);
  EXPECT_EQ(AA_S, "");
}

// Each eraser fills one fixed area in colours 15 15. The pen ends at 1136, 576, the corner of the
// last area erased, after the loop.
TEST_F(EntryTest, ErasersWipeTheirAreasInColour15) {
  // Pairs an erase routine with the one box line it must trace.
  struct Eraser {
    void (*routine)();
    std::string box;
  };
  const std::vector<Eraser> erasers = {
      {ClearAnswerStrip, "fillbox 416 640 1472 690 15 15"},
      {ClearBottomStrip, "fillbox 0 657 992 720 15 15"},
      {ClearWorkArea, "fillbox 0 54 1440 900 15 15"},
      {ClearStripRightOfAnswerBox, "fillbox 1136 576 2576 666 15 15"},
  };
  for (const Eraser& e : erasers) {
    ClearTrace();
    e.routine();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{e.box}));
  }
  EXPECT_EQ(X, 1136);
  EXPECT_EQ(Y, 576);
}

}  // namespace
