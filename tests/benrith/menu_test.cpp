// The main menu and the bars of topics 1 and 2: what they draw, which
// entries they refuse, where their items lead and how the program ends.
#include <gtest/gtest.h>

#include <string>

#include "tests/benrith/benrith_play.h"

namespace benrith_test {
namespace {

using testing_support::kFullClearLine;

// Played with no keys, the run must end with status 0; only fillbox and text lines are kept, in
// order, and the first eleven must match this list, so later lines and other operations do not
// matter.
TEST(BenrithMenu, DrawsPanelTitleItemsAndPrompt) {
  LessonTrace run = PlayBenrith("");
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> expected = {
      "fillbox 0 54 1440 900 15 15",
      kFullClearLine,
      "fillbox 22 10 1342 610 15 10",
      kMenuTitle,
      "text 44 120 13 formula 1　立体の投影図",
      "text 44 180 15 formula 2　P208 基本の問題",
      "text 44 240 13 formula 3　角柱や円柱の体積",
      "text 44 300 15 formula 4　角錐や円錐の体積",
      "text 44 360 13 formula 5　",
      "text 44 420 15 formula 6　終了",
      kMenuPrompt,
  };
  std::vector<std::string> drawn;
  for (const std::string& l : run.Drawing()) {
    // rfind from position 0 matches only at the start, so this is a starts-with test on the
    // operation name.
    if (l.rfind("fillbox", 0) == 0 || l.rfind("text", 0) == 0) drawn.push_back(l);
  }
  // Without this check the slice below would build an iterator past the end when fewer than eleven
  // lines were kept.
  ASSERT_GE(drawn.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + expected.size()), expected);
}

TEST(BenrithMenu, LastItemEndsTheProgramWithoutAClear) {
  LessonTrace run = PlayBenrith("6 Enter");
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "end menu");
  // A single full clear, the one in the menu's own drawing, so choosing 6 adds none.
  EXPECT_EQ(run.Count(kFullClearLine), 1);
}

struct Entry {
  const char* name;
  const char* keys;
};
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class BenrithMenuRefuses : public ::testing::TestWithParam<Entry> {};

// Out of range, not whole or empty: the whole menu again, then 6 ends.
TEST_P(BenrithMenuRefuses, DrawsTheWholeMenuAgain) {
  // The trailing 6 Enter ends the run; two titles, prompts and panel fills mean a refused entry
  // redraws the whole menu once: 7 Enter 6 Enter gives menu, refusal, menu, end.
  LessonTrace run = PlayBenrith(std::string(GetParam().keys) + " 6 Enter");
  EXPECT_EQ(run.Count(kMenuTitle), 2);
  EXPECT_EQ(run.Count(kMenuPrompt), 2);
  EXPECT_EQ(run.Count("fillbox 0 54 1440 900 15 15"), 2);
  EXPECT_EQ(run.lines.back(), "end menu");
}

// Keys are typed one token at a time: 0 and 7 fall just outside 1 to 6, and 3 / 2 is 1.5, unlike
// the whole 8 / 4 accepted below.
INSTANTIATE_TEST_SUITE_P(Entries, BenrithMenuRefuses,
                         ::testing::Values(Entry{"Zero", "0 Enter"}, Entry{"OnePastTheLast", "7 Enter"},
                                           Entry{"Negative", "- 3 Enter"}, Entry{"Half", "0 . 5 Enter"},
                                           Entry{"Empty", "Enter"}, Entry{"FractionNotWhole", "3 / 2 Enter"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BenrithMenu, BlankItemClearsAndShowsTheMenuAgain) {
  LessonTrace run = PlayBenrith("5 Enter 6 Enter");
  EXPECT_EQ(run.Count(kMenuTitle), 2);
  // Menu, the clear after the choice, the menu again.
  EXPECT_EQ(run.Count(kFullClearLine), 3);
  // Neither topic's bar appears, so item 5 opens no topic.
  EXPECT_EQ(run.Count(kTopic1Bar) + run.Count(kTopic2Bar), 0);
}

TEST(BenrithMenu, FractionChoosesTheItemOfItsValue) {
  EXPECT_EQ(PlayBenrith("8 / 4 Enter").Count(kTopic2Bar), 1);  // the value 2
  // 1 2 / 2 is 12 / 2 = 6, the item that ends the program.
  EXPECT_EQ(PlayBenrith("1 2 / 2 Enter").lines.back(), "end menu");
}

TEST(BenrithTopic1, LandsOnTheGoalScreenUnderTheBar) {
  LessonTrace run = PlayBenrith("1 Enter");
  LessonTrace landing = run.LastScreen();
  EXPECT_TRUE(landing.Has("text 44 240 3 formula <めあて>"));
  EXPECT_TRUE(landing.Has("text 44 305 0 formula 立体の実際の面の形や高さなどが見える方向について調べよう。"));
  EXPECT_EQ(landing.Count(kTopic1Bar), 1);
  // With no pause here, the bar follows the goal text without waiting for a key.
  EXPECT_EQ(landing.Count("pause"), 0);
}

TEST(BenrithTopic2, LandsStraightOnItsBar) {
  LessonTrace landing = PlayBenrith("2 Enter").LastScreen();
  // Every text on topic 2's landing is plain, so no formula text like topic 1's goal appears.
  for (const auto& t : landing.Texts()) EXPECT_EQ(t.kind, "plain") << t.text;  // no goal screen
  EXPECT_EQ(landing.Count(kTopic2Bar), 1);
}

struct BarCase {
  const char* name;
  const char* topic;
  const char* bar;
  const char* refused;  // entries, each followed by Enter
  const char* last;     // the bar's last item
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BenrithBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(BenrithBar, RefusedEntriesDrawOnlyTheBarAgain) {
  const BarCase& c = GetParam();
  int refused = 0;
  const std::string keys = c.refused;
  // Counts each Enter, searching again one past the last match: Topic1's 0 Enter 8 Enter Enter 2 .
  // 5 Enter gives 4, so the bar is expected 5 times and the erase at y 657 4 times.
  for (size_t at = keys.find("Enter"); at != std::string::npos; at = keys.find("Enter", at + 1)) ++refused;
  LessonTrace run = PlayBenrith(std::string(c.topic) + " Enter " + keys);
  LessonTrace landing = run.LastScreen();
  EXPECT_EQ(landing.Count(c.bar), refused + 1);
  EXPECT_EQ(landing.Count("fillbox 0 657 992 720 15 15"), refused);
  EXPECT_EQ(run.Count(kFullClearLine), 2);  // the menu's two clears only
}

TEST_P(BenrithBar, LastItemGoesBackToTheMenu) {
  const BarCase& c = GetParam();
  LessonTrace run = PlayBenrith(std::string(c.topic) + " Enter " + c.last + " Enter");
  EXPECT_EQ(run.Count(kMenuTitle), 2);
  LessonTrace menu = run.LastScreen();
  EXPECT_TRUE(menu.Has(kMenuTitle));
  // The last screen is the menu, with the bar no longer under it.
  EXPECT_EQ(menu.Count(c.bar), 0);
}

// Each refused list holds zero, one past the bar's last item, an empty Enter and a negative or
// fractional entry.
INSTANTIATE_TEST_SUITE_P(
    BothTopics, BenrithBar,
    ::testing::Values(BarCase{"Topic1", "1", kTopic1Bar, "0 Enter 8 Enter Enter 2 . 5 Enter", "7"},
                      BarCase{"Topic2", "2", kTopic2Bar, "0 Enter 6 Enter - 1 Enter Enter", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

// Items 3 and 4 open the volume topics, whose bars lead back to this menu.
TEST(BenrithMenu, VolumeTopicsReturnToTheMenu) {
  // 5 after item 3 and 6 after item 4 lead back; the second menu title shows the return.
  EXPECT_EQ(PlayBenrith("3 Enter 5 Enter").Count(kMenuTitle), 2);
  EXPECT_EQ(PlayBenrith("4 Enter 6 Enter").Count(kMenuTitle), 2);
}

}  // namespace
}  // namespace benrith_test
