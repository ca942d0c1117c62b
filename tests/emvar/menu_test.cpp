// The main menu of Emvar and Dremmit, the goal screen of topic 1 and the
// ranges and last item of the topic-1 bar.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/emvar/emvar_play.h"

namespace emvar_test {
namespace {

constexpr const char* kGoal = "空間図形を、面の移動という見方でみてみよう。";

struct TitleCase {
  const char* program;
  const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.program; }

class EmvarProgramStart : public ::testing::TestWithParam<TitleCase> {};

TEST_P(EmvarProgramStart, ShowsItsTitleOverTheSameMenu) {
  Play run = PlayProgram(GetParam().program, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.Count(kFullClear), 1);
  EXPECT_EQ(run.Count(kPanel), 1);
  EXPECT_TRUE(run.HasText({264, 30, 15, GetParam().title}));
  const Text items[] = {{44, 120, 13, "1　面の動き"}, {44, 180, 15, "2　展開図"}, {44, 240, 13, "3　おうぎ形の中心角"},
                        {44, 300, 15, "4　"}, {44, 360, 13, "5　終了"}};
  for (const Text& item : items) EXPECT_TRUE(run.HasText(item)) << item.text;
  EXPECT_EQ(run.Count("text 816 648 0 plain 番号を入力して下さい。"), 1);
}

TEST_P(EmvarProgramStart, RunsTopic1StepsWithTheSmallerPointLists) {
  // Step ④ uses points up to 22 and step ③ up to 32 of the 0-40 lists.
  for (const char* keys : {"1 Enter 3 Enter Space*4", "1 Enter 4 Enter Space 1 Space*4 1 Space*5"}) {
    SCOPED_TRACE(keys);
    Play run = PlayProgram(GetParam().program, keys);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.CountStarting("error"), 0);
    EXPECT_EQ(run.LastScreen().Count(kTopic1Bar), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(BothDeliverables, EmvarProgramStart,
                         ::testing::Values(TitleCase{"emvar", "＜Emvar　メニュー＞"},
                                           TitleCase{"dremmit", "＜Dremmit　メニュー＞"}),
                         [](const auto& info) { return std::string(info.param.program); });

TEST(EmvarMainMenu, FiveEndsTheProgramWithoutAClear) {
  Play run = PlayEmvar("5 Enter");
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "end menu");
  EXPECT_EQ(run.Count(kFullClear), 1);  // the menu's own
  // The prompt and the typed number are erased before the end.
  EXPECT_EQ(run.Count("fillbox 416 640 1472 690 15 15"), 1);
}

struct MenuCase {
  const char* name;
  const char* keys;
  int menus;       // times the whole menu is drawn
  int fullClears;  // the menu's, and one before each landing
  const char* goal;  // the goal sentence shown, or nullptr
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class EmvarMenuChoice : public ::testing::TestWithParam<MenuCase> {};

TEST_P(EmvarMenuChoice, RedrawsOrLandsAsTheTypedTextSays) {
  const MenuCase& c = GetParam();
  Play run = PlayEmvar(c.keys);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.Count(kMenuTitle), c.menus);
  EXPECT_EQ(run.Count(kPanel), c.menus);
  EXPECT_EQ(run.Count(kFullClear), c.fullClears);
  EXPECT_EQ(run.Count("text 44 240 3 formula <めあて>"), c.goal ? 1 : 0);
  if (c.goal) {
    EXPECT_TRUE(run.HasText({44, 305, 0, c.goal}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    RangesBlankItemAndFractions, EmvarMenuChoice,
    ::testing::Values(MenuCase{"Zero", "0 Enter", 2, 2, nullptr}, MenuCase{"OnePastTheLast", "6 Enter", 2, 2, nullptr},
                      MenuCase{"Empty", "Enter", 2, 2, nullptr}, MenuCase{"Negative", "- 1 Enter", 2, 2, nullptr},
                      // The blank item clears the screen and comes back to the menu.
                      MenuCase{"BlankItem", "4 Enter", 2, 3, nullptr},
                      MenuCase{"Topic1", "1 Enter", 1, 2, kGoal},
                      MenuCase{"Topic2", "2 Enter", 1, 2, "角柱・角錐・円柱・円錐の展開図を調べよう。"},
                      MenuCase{"Topic3", "3 Enter", 1, 2, "円錐の展開図で、側面のおうぎ形の中心角を求めよう。"},
                      // A typed fraction opens the item of its value: 2/2 is item 1,
                      // 8/2 the blank item 4.
                      MenuCase{"FractionWorthOne", "2 / 2 Enter", 1, 2, kGoal},
                      MenuCase{"FractionWorthTheBlankItem", "8 / 2 Enter", 2, 3, nullptr},
                      MenuCase{"FractionNotWhole", "3 / 2 Enter", 2, 2, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EmvarMainMenu, FractionWorthFiveEndsTheProgram) {
  Play run = PlayEmvar("1 0 / 2 Enter");
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "end menu");
}

TEST(EmvarTopic1, GoalScreenStandsAboveTheBarWithoutAPause) {
  Play screen = PlayEmvar("1 Enter").LastScreen();
  EXPECT_TRUE(screen.HasText({44, 240, 3, "<めあて>"}));
  EXPECT_TRUE(screen.HasText({44, 305, 0, kGoal}));
  EXPECT_EQ(screen.Count(kTopic1Bar), 1);
  EXPECT_EQ(screen.Count("pause"), 0);
  EXPECT_EQ(screen.Texts().size(), 4u);  // goal, its sentence, the bar, the entry's label
}

struct BarCase {
  const char* name;
  const char* keys;
  int bars;        // times the bar text is drawn
  int fullClears;  // menu, topic, and one per step run
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class EmvarTopic1BarRefuses : public ::testing::TestWithParam<BarCase> {};

TEST_P(EmvarTopic1BarRefuses, WritesTheBarAgainAndLeavesTheScreen) {
  Play run = PlayEmvar(GetParam().keys);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.Count(kTopic1Bar), GetParam().bars);
  EXPECT_EQ(run.Count(kFullClear), GetParam().fullClears);
  // After the refused entry only the strip is erased and the bar written.
  Play last = run.LastScreen();
  ASSERT_GT(last.CountStarting("entry "), 0);
  for (const std::string& l : last.AfterLastEntry().lines) {
    const bool figure = l.rfind("line", 0) == 0 || l.rfind("polygon", 0) == 0 || l.rfind("polyline", 0) == 0 ||
                        l.rfind("ellipse", 0) == 0;
    EXPECT_FALSE(figure) << l;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, EmvarTopic1BarRefuses,
    ::testing::Values(BarCase{"Zero", "1 Enter 0 Enter", 2, 2}, BarCase{"OnePastTheLast", "1 Enter 1 1 Enter", 2, 2},
                      BarCase{"Empty", "1 Enter Enter", 2, 2},
                      BarCase{"OnePastTheLastAfterAStep", "1 Enter 9 Enter Space 1 Space 1 1 Enter", 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EmvarTopic1, LastItemReturnsToTheMenuWhichClearsTheStep) {
  const struct {
    const char* keys;
    int menus;
  } cases[] = {{"1 Enter 1 0 Enter 5 Enter", 2},
               {"1 Enter 8 Enter Space*4 1 0 Enter 5 Enter", 2},
               {"1 Enter 1 0 Enter 1 Enter 1 0 Enter 5 Enter", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Play run = PlayEmvar(c.keys);
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "end menu");
    EXPECT_EQ(run.Count(kMenuTitle), c.menus);
    // The menu comes back on a cleared screen: nothing of the topic stays.
    Play menu = run.LastScreen();
    EXPECT_EQ(menu.Count(kMenuTitle), 1);
    EXPECT_EQ(menu.Count("text 44 240 3 formula <めあて>"), 0);
  }
}

}  // namespace
}  // namespace emvar_test
