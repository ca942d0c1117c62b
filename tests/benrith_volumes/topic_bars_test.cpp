// The landings of topics 3 and 4: the goal screen on the screen the main
// menu has cleared, the bar under it, the bar's range, and its last item
// back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/benrith_volumes/volumes_play.h"

namespace benrith_volumes_test {
namespace {

struct Topic {
  const char* name;
  int item;          // main-menu item
  const char* goal;  // the goal sentence
  const char* bar;   // the bar's trace line
  int last;          // the bar's last item, back to the main menu
};
void PrintTo(const Topic& t, std::ostream* os) { *os << t.name; }

const Topic kTopics[] = {
    {"PrismVolume", 3, "角柱や円柱の体積を求めよう。", kPrismBar, 5},
    {"PyramidVolume", 4, "角錐や円錐の体積を求めよう。", kPyramidBar, 6},
};

class TopicLanding : public ::testing::TestWithParam<Topic> {};

TEST_P(TopicLanding, ShowsTheGoalOnTheClearedScreenThenTheBar) {
  const Topic& t = GetParam();
  Play run = PlayBenrith(std::to_string(t.item) + " Enter");
  EXPECT_EQ(run.status, 0);
  // After the menu's own clear: the goal's two lines, then the bar.
  Play afterMenu = run.AfterLastEntry();
  ASSERT_GE(afterMenu.lines.size(), 3u);
  EXPECT_EQ(afterMenu.Count(kFullClear), 1);
  EXPECT_EQ(afterMenu.PausesBefore({44, 240, 3, "<めあて>"}), 0);
  EXPECT_EQ(afterMenu.PausesBefore({44, 305, 0, t.goal}), 0);
  EXPECT_EQ(afterMenu.Count(t.bar), 1);
  const auto goalLine = std::string("text 44 305 0 formula ") + t.goal;
  const auto goal = std::find(afterMenu.lines.begin(), afterMenu.lines.end(), goalLine);
  const auto bar = std::find(afterMenu.lines.begin(), afterMenu.lines.end(), t.bar);
  EXPECT_LT(goal, bar);
}

TEST_P(TopicLanding, OutOfRangeOrFractionalChoicesRedrawOnlyTheBar) {
  const Topic& t = GetParam();
  const std::string beyond = std::to_string(t.last + 1);
  for (const std::string& wrong : {std::string("0"), beyond, std::string("- 1"), std::string(""),
                                   std::string("2 . 5")}) {
    SCOPED_TRACE("typed: " + wrong);
    Play run = PlayBenrith(std::to_string(t.item) + " Enter " + wrong + " Enter");
    EXPECT_EQ(run.status, 0);
    Play after = run.AfterLastEntry();
    // The strip is erased and the bar asks again; nothing else is drawn.
    EXPECT_EQ(after.Count(kFullClear), 0);
    EXPECT_EQ(after.Count(t.bar), 1);
    EXPECT_EQ(after.Count("fillbox 0 657 992 720 15 15"), 1);
    int textsAboveTheAnswerBox = 0;
    for (const testing_support::TraceText& text : after.Texts()) textsAboveTheAnswerBox += text.y != 648;
    EXPECT_EQ(textsAboveTheAnswerBox, 1);  // the bar only
  }
}

TEST_P(TopicLanding, LastItemReturnsToTheMainMenu) {
  const Topic& t = GetParam();
  Play run = PlayBenrith(std::to_string(t.item) + " Enter " + std::to_string(t.last) + " Enter");
  EXPECT_EQ(run.status, 0);
  Play after = run.AfterLastEntry();
  EXPECT_EQ(after.Count(kMenuTitle), 1);
  EXPECT_EQ(after.Count(t.bar), 0);
  // Only a new choice of the topic shows its goal again.
  Play again = PlayBenrith(std::to_string(t.item) + " Enter " + std::to_string(t.last) + " Enter " +
                           std::to_string(t.item) + " Enter");
  EXPECT_EQ(again.PausesBefore({44, 305, 0, t.goal}), 0);
  EXPECT_EQ(again.Count(std::string("text 44 305 0 formula ") + t.goal), 2);
}

INSTANTIATE_TEST_SUITE_P(Benrith, TopicLanding, ::testing::ValuesIn(kTopics),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace benrith_volumes_test
