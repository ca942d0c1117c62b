// The Fendro main menu, the goal screens and the ranges of the two bars.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/fendro/fendro_play.h"

namespace fendro_test {
namespace {

TEST(FendroMainMenu, ShowsPanelTitleItemsAndPrompt) {
  Play run = PlayFendro("");
  EXPECT_EQ(run.Count("fillbox 22 10 1342 610 15 10"), 1);
  EXPECT_EQ(run.Count(kMenuTitle), 1);
  const Text items[] = {{44, 120, 13, "1　いろいろな立体"}, {44, 180, 15, "2　正多面体"}, {44, 240, 13, "3　"},
                        {44, 300, 15, "4　"}, {44, 360, 13, "5　終了"}};
  for (const Text& item : items) EXPECT_TRUE(run.HasText(item)) << item.text;
  EXPECT_TRUE(run.HasText({816, 648, 0, "番号を入力して下さい。"}));
}

// Choosing 5 ends the run with status 0 and "end menu" as the last recorded line, so leaving the
// program adds no second full clear on top of the menu's.
TEST(FendroMainMenu, FiveEndsTheProgramWithTheMenuStillOnScreen) {
  Play run = PlayFendro("5 Enter");
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "end menu");
  EXPECT_EQ(run.Count(kFullClear), 1);  // the menu's own
}

struct RefusedCase {
  const char* name;
  const char* keys;
  int fullClears;  // the menu's, twice, and one more for a blank item
};
// gtest calls this overload when it prints a parameter, so a failing case is shown by its name
// rather than by its raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class FendroMenuRefuses : public ::testing::TestWithParam<RefusedCase> {};

// A refused entry makes the panel and title appear twice in total, once more than the single
// drawing in the first test, and the goal heading at (44, 240) in colour 3 never appears, which
// shows that no topic was started.
TEST_P(FendroMenuRefuses, DrawsTheWholeMenuAgainAndStartsNoTopic) {
  Play run = PlayFendro(GetParam().keys);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.Count(kMenuTitle), 2);
  EXPECT_EQ(run.Count("fillbox 22 10 1342 610 15 10"), 2);
  EXPECT_EQ(run.Count(kFullClear), GetParam().fullClears);
  EXPECT_FALSE(run.HasText({44, 240, 3, "<めあて>"}));
}

// Zero, six and an empty entry each give two full clears, one per menu drawing; blank items 3 and
// 4 give a third, so choosing them clears the screen once more before the menu comes back.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeAndBlankItems, FendroMenuRefuses,
    ::testing::Values(RefusedCase{"Zero", "0 Enter", 2}, RefusedCase{"OnePastTheLast", "6 Enter", 2},
                      RefusedCase{"Empty", "Enter", 2}, RefusedCase{"BlankItem3", "3 Enter", 3},
                      RefusedCase{"BlankItem4", "4 Enter", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// goal is the text expected at (44, 305) in colour 0, and bar is the topic's bar text, which must
// be drawn exactly once on the goal screen.
struct GoalCase {
  const char* name;
  const char* keys;
  const char* goal;
  const char* bar;
};
void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class FendroGoalScreen : public ::testing::TestWithParam<GoalCase> {};

// No "pause" on the last screen means the goal and the bar appear together, without waiting for a
// key in between.
TEST_P(FendroGoalScreen, StandsAboveTheTopicBarWithoutAPause) {
  Play screen = PlayFendro(GetParam().keys).LastScreen();
  EXPECT_TRUE(screen.HasText({44, 240, 3, "<めあて>"}));
  EXPECT_TRUE(screen.HasText({44, 305, 0, GetParam().goal}));
  EXPECT_EQ(screen.Count(GetParam().bar), 1);
  EXPECT_EQ(screen.Count("pause"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothTopics, FendroGoalScreen,
    ::testing::Values(GoalCase{"Topic1", "1 Enter", "いろいろな立体を比較し、共通点やちがいを調べよう。", kTopic1Bar},
                      GoalCase{"Topic2", "2 Enter", "正多面体の意味を知り、特徴を調べよう。", kTopic2Bar}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar keeps reading entries until one is accepted, so each refused entry that follows a step
// adds one bar drawing and one full clear.
struct BarCase {
  const char* name;
  const char* keys;
  const char* bar;
  int bars;        // times the bar text is drawn
  int fullClears;  // menu, topic, and one per step run
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class FendroBarRefuses : public ::testing::TestWithParam<BarCase> {};

TEST_P(FendroBarRefuses, AsksAgainWithTheScreenUnchanged) {
  Play run = PlayFendro(GetParam().keys);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.Count(GetParam().bar), GetParam().bars);
  EXPECT_EQ(run.Count(kFullClear), GetParam().fullClears);
  // After the refused entry only the strip is erased and the bar drawn again.
  Play last = run.LastScreen();
  // This needs at least one entry line on the last screen, so that AfterLastEntry has a point to
  // cut from and the loop below has something to check.
  ASSERT_GT(last.CountStarting("entry "), 0);
  for (const std::string& l : last.AfterLastEntry().lines) {
    EXPECT_TRUE(l.rfind("polygon", 0) != 0 && l.rfind("line", 0) != 0) << l;
  }
}

// Topic 1 accepts 1 to 8 and topic 2 accepts 1 to 6, since the last items return to the menu, so 9
// and 7 are one past the last. The AfterAStep cases first run a step through all its pauses, which
// adds one bar drawing and one full clear and turns 2 and 2 into 3 and 3.
INSTANTIATE_TEST_SUITE_P(
    BothBars, FendroBarRefuses,
    ::testing::Values(BarCase{"Topic1OnePastTheLast", "1 Enter 9 Enter", kTopic1Bar, 2, 2},
                      BarCase{"Topic1Zero", "1 Enter 0 Enter", kTopic1Bar, 2, 2},
                      BarCase{"Topic1Empty", "1 Enter Enter", kTopic1Bar, 2, 2},
                      BarCase{"Topic1OnePastTheLastAfterAStep", "1 Enter 7 Enter Space*4 9 Enter", kTopic1Bar, 3, 3},
                      BarCase{"Topic2OnePastTheLast", "2 Enter 7 Enter", kTopic2Bar, 2, 2},
                      BarCase{"Topic2Zero", "2 Enter 0 Enter", kTopic2Bar, 2, 2},
                      BarCase{"Topic2OnePastTheLastAfterAStep", "2 Enter 3 Enter Space*3 7 Enter", kTopic2Bar, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Each return from a bar's last item draws the panel and title again. menus is therefore the first
// menu plus one per return: 2 for a single topic, and 3 for topic 1 followed by topic 2.
TEST(FendroBars, LastItemsReturnToTheMenuWhichEndsOnFive) {
  const struct {
    const char* keys;
    int menus;
  } cases[] = {{"1 Enter 8 Enter 5 Enter", 2}, {"2 Enter 6 Enter 5 Enter", 2}, {"1 Enter 8 Enter 2 Enter 6 Enter 5 Enter", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Play run = PlayFendro(c.keys);
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "end menu");
    EXPECT_EQ(run.Count(kMenuTitle), c.menus);
    EXPECT_EQ(run.Count("fillbox 22 10 1342 610 15 10"), c.menus);
  }
}

}  // namespace
}  // namespace fendro_test
