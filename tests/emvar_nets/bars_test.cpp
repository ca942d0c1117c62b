// The landings of topics 2 and 3: each goal screen on the screen the main
// menu cleared, then its bar; numbers out of range write the bar again over
// the same screen; the last item goes back to the main menu, which redraws
// itself. Dremmit runs the same topics.
#include <gtest/gtest.h>

#include <string>

#include "tests/emvar_nets/nets_play.h"

namespace emvar_nets_test {
namespace {

struct Landing {
  const char* name;
  const char* program;
  const char* menuKey;
  const char* goal;
  const char* bar;
  int lastItem;
};
void PrintTo(const Landing& l, std::ostream* os) { *os << l.name; }

const Landing kLandings[] = {
    {"EmvarNets", "emvar", "2", "角柱・角錐・円柱・円錐の展開図を調べよう。", kNetsBar, 7},
    {"EmvarSectorAngle", "emvar", "3", "円錐の展開図で、側面のおうぎ形の中心角を求めよう。", kSectorBar, 4},
    {"DremmitNets", "dremmit", "2", "角柱・角錐・円柱・円錐の展開図を調べよう。", kNetsBar, 7},
    {"DremmitSectorAngle", "dremmit", "3", "円錐の展開図で、側面のおうぎ形の中心角を求めよう。", kSectorBar, 4},
};

// Texts written above the bottom strip and the answer box.
int TextsAboveTheStrip(const Play& part) {
  int n = 0;
  for (const Text& t : part.Texts()) n += t.y < 640;
  return n;
}

class TopicLanding : public ::testing::TestWithParam<Landing> {};

TEST_P(TopicLanding, ShowsTheGoalOnTheClearedScreenAndThenTheBar) {
  const Landing& l = GetParam();
  Play run = emvar_test::PlayProgram(l.program, std::string(l.menuKey) + " Enter");
  Play topic = run.LastScreen();  // from the menu's clear after the choice
  EXPECT_EQ(TextsAboveTheStrip(topic), 2);
  EXPECT_TRUE(topic.HasText({44, 240, 3, "<めあて>"}));
  EXPECT_TRUE(topic.HasText({44, 305, 0, l.goal}));
  EXPECT_EQ(topic.Count(l.bar), 1);
  EXPECT_EQ(topic.Count(emvar_test::kFullClear), 1);
}

TEST_P(TopicLanding, RefusedNumbersWriteOnlyTheBarAgain) {
  const Landing& l = GetParam();
  const std::string over = std::to_string(l.lastItem + 1);
  // 0, one past the last item, a negative number, an empty entry, a
  // number that is not whole.
  Play run = emvar_test::PlayProgram(
      l.program, std::string(l.menuKey) + " Enter 0 Enter " + over + " Enter - 1 Enter Enter 1 . 5 Enter");
  Play topic = run.LastScreen();
  EXPECT_EQ(topic.Count(l.bar), 6);
  EXPECT_EQ(topic.Count(emvar_test::kFullClear), 1);
  EXPECT_EQ(topic.CountStarting("polygon"), 0);
  EXPECT_EQ(TextsAboveTheStrip(topic), 2);
  EXPECT_NE(run.lines.back().find("keys"), std::string::npos);
}

TEST_P(TopicLanding, LastItemGoesBackToTheMainMenu) {
  const Landing& l = GetParam();
  Play run = emvar_test::PlayProgram(
      l.program, std::string(l.menuKey) + " Enter " + std::to_string(l.lastItem) + " Enter 5 Enter");
  EXPECT_EQ(run.status, 0);
  const std::string title = std::string("text 264 30 15 formula ＜") +
                            (l.program == std::string("emvar") ? "Emvar" : "Dremmit") + "　メニュー＞";
  EXPECT_EQ(run.Count(title), 2);
  EXPECT_EQ(run.lines.back(), "end menu");
}

INSTANTIATE_TEST_SUITE_P(Topics2And3, TopicLanding, ::testing::ValuesIn(kLandings),
                         [](const ::testing::TestParamInfo<Landing>& info) { return std::string(info.param.name); });

TEST(TopicLanding, StepsAfterTheFirstStandUnderTheBarOfTheirOwnTopic) {
  // Topic 3's bar after its step ①, then back to the menu, then topic 2.
  Play run = emvar_test::PlayEmvar("3 Enter 1 Enter Space*6 4 Enter 2 Enter");
  Play last = run.LastScreen();
  EXPECT_TRUE(last.HasText({44, 305, 0, "角柱・角錐・円柱・円錐の展開図を調べよう。"}));
  EXPECT_EQ(last.Count(kNetsBar), 1);
  EXPECT_EQ(last.Count(kSectorBar), 0);
}

}  // namespace
}  // namespace emvar_nets_test
