// The goal screens and sub-menu bars of topics 3-5: what the main menu opens,
// what a number out of range does, and the last items back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/corvel345/corvel_play.h"

namespace corvel_test {
namespace {

constexpr const char* kMenuTitle = "＜Corvel　メニュー＞";
constexpr const char* kFullClear = "fillbox 0 0 1760 1800 15 15";

struct TopicCase {
  const char* topic;
  const char* goal;
  const char* bar;
  const char* last;       // the bar's last item
  const char* outOfRange;  // numbers the bar refuses
};

const TopicCase kTopics[] = {
    {"3", "空間内にある直線と平面が垂直になる場合を考えよう。", "①垂直定義　②三角定規　③問4　④終了", "4",
     "0 Enter 5 Enter - 1 Enter Enter"},
    {"4", "空間内にある平面と平面のつくる角を考えよう。", "①P198Q　②垂直　③問5　④例　⑤終了", "5",
     "0 Enter 6 Enter - 1 Enter Enter"},
    {"5", "点と平面、平面と平面の距離を考えよう。", "①距離　②高さ　③問6　④終了", "4",
     "0 Enter 5 Enter - 1 Enter Enter"},
};

TEST(TopicBars, GoalScreenStaysUnderTheBarAndOutOfRangeNumbersOnlyAskAgain) {
  for (const auto& t : kTopics) {
    SCOPED_TRACE(t.topic);
    std::string topic = t.topic, refused = t.outOfRange, last = t.last;
    Play play = PlayCorvel(topic + " Enter " + refused + " " + last + " Enter 7 Enter");
    ASSERT_EQ(play.status, 0);
    EXPECT_EQ(play.lines.back(), "end menu");

    Play goal = play.AfterEntry(0);
    EXPECT_TRUE(goal.HasText({44, 240, 3, "<めあて>"}, kPlace));
    EXPECT_TRUE(goal.HasText({44, 305, 0, t.goal}, kPlace));
    EXPECT_TRUE(goal.HasText({16, 666, 0, t.bar}, kPlace));

    // Four refused numbers: each shows the bar again and clears nothing else.
    for (int entry = 1; entry <= 4; ++entry) {
      Play again = play.AfterEntry(entry);
      EXPECT_EQ(again.Count(kFullClear), 0) << "entry " << entry;
      EXPECT_TRUE(again.HasText({16, 666, 0, t.bar}, kPlace)) << "entry " << entry;
      EXPECT_EQ(again.Count("pause"), 0);
    }
    // The last item returns to the main menu, which redraws itself.
    Play back = play.AfterEntry(5);
    EXPECT_TRUE(back.HasText({264, 30, 15, kMenuTitle}, kPlace));
  }
}

TEST(TopicBars, MainMenuItemsOpenTheirGoalScreensAgainEachTime) {
  Play play = PlayCorvel("5 Enter 4 Enter 5 Enter 4 Enter 7 Enter");
  ASSERT_EQ(play.status, 0);
  EXPECT_TRUE(play.AfterEntry(0).HasText({44, 305, 0, "点と平面、平面と平面の距離を考えよう。"}, kPlace));
  EXPECT_TRUE(play.AfterEntry(2).HasText({44, 305, 0, "点と平面、平面と平面の距離を考えよう。"}, kPlace));
}

TEST(TopicBars, BlankItemSixRedrawsTheMenuWithNothingOfATopic) {
  Play play = PlayCorvel("6 Enter 7 Enter");
  ASSERT_EQ(play.status, 0);
  EXPECT_EQ(play.lines.back(), "end menu");
  Play after = play.AfterEntry(0);
  EXPECT_TRUE(after.HasText({264, 30, 15, kMenuTitle}, kPlace));
  EXPECT_FALSE(after.HasText({44, 240, 3, "<めあて>"}, kPlace));
}

}  // namespace
}  // namespace corvel_test
