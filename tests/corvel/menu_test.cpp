// menu_test.cpp - Corvel's main menu, the landings of its items and the
// ranges of the bars of topics 1 and 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvel_play.h"

namespace corvel_test {
namespace {

TEST(CorvelMainMenu, DrawsTitleSevenItemsAndPrompt) {
  Play p = PlayCorvel("");
  ASSERT_EQ(p.status, 0);
  EXPECT_EQ(p.Count(kMenuTitle), 1);
  struct Item {
    float y;
    int colour;
    const char* text;
  };
  const std::vector<Item> items = {
      {120, 13, "1　平面の決定条件"},       {180, 15, "2　位置関係"},       {240, 13, "3　直線と平面の垂直"},
      {300, 15, "4　平面と平面のつくる角"}, {360, 13, "5　点と平面の距離"}, {420, 15, "6　"},
      {480, 13, "7　終了"},
  };
  for (const Item& item : items) EXPECT_TRUE(p.HasText({44, item.y, item.colour, item.text})) << item.text;
  EXPECT_EQ(p.Count("text 816 648 0 plain 番号を入力して下さい。"), 1);
  // The panel under them.
  EXPECT_EQ(p.Count("fillbox 22 10 1342 610 15 10"), 1);
}

TEST(CorvelMainMenu, SevenEndsTheProgramWithoutClearing) {
  Play p = PlayCorvel("7 Enter");
  EXPECT_EQ(p.status, 0);
  EXPECT_EQ(p.EndReason(), "menu");
  Play after = p.Section("entry 7", 0);
  EXPECT_EQ(after.Count(kFullClear), 0);
}

// Entries that open nothing draw the whole menu again; the blank item 6
// does so through a full clear.
TEST(CorvelMainMenu, NumbersOutsideTheTopicsRedrawTheMenu) {
  for (const char* keys : {"0 Enter", "8 Enter", "- 1 Enter", "Enter", "6 Enter", "1 / 2 Enter"}) {
    Play p = PlayCorvel(keys);
    EXPECT_EQ(p.status, 0) << keys;
    EXPECT_EQ(p.Count(kMenuTitle), 2) << keys;
    EXPECT_EQ(p.Count("text 44 240 3 formula <めあて>"), 0) << keys;
    EXPECT_EQ(p.Count("text 44 480 13 formula 7　終了"), 2) << keys;
  }
}

// Each topic's landing: a full clear, its goal screen, then its bar on the
// bottom strip under the goal.
TEST(CorvelMainMenu, TopicsLandOnTheirGoalScreenAndBar) {
  struct Landing {
    const char* keys;
    std::vector<const char*> goalLines;
    const char* bar;
  };
  const std::vector<Landing> landings = {
      {"1 Enter", {"空間における直線と平面の意味を知り、", "平面が1つに決まる場合を調べよう。"}, kTopic1Bar},
      {"2 Enter", {"空間内にある直線や平面の位置関係を分類しよう。"}, kTopic2Bar},
      {"3 Enter",
       {"空間内にある直線と平面が垂直になる場合を考えよう。"},
       "text 16 666 0 plain ①垂直定義　②三角定規　③問4　④終了"},
      {"4 Enter",
       {"空間内にある平面と平面のつくる角を考えよう。"},
       "text 16 666 0 plain ①P198Q　②垂直　③問5　④例　⑤終了"},
      {"5 Enter",
       {"点と平面、平面と平面の距離を考えよう。"},
       "text 16 666 0 plain ①距離　②高さ　③問6　④終了"},
  };
  for (const Landing& l : landings) {
    Play p = PlayCorvel(l.keys);
    EXPECT_EQ(p.status, 0) << l.keys;
    Play landing = p.Section(std::string("entry ") + l.keys[0], 0);
    ASSERT_GE(landing.lines.size(), 2u) << l.keys;
    EXPECT_EQ(landing.Count(kFullClear), 2) << l.keys;  // the dispatch's and the goal screen's
    EXPECT_TRUE(landing.HasText({44, 240, 3, "<めあて>"})) << l.keys;
    float y = 305;
    for (const char* line : l.goalLines) {
      EXPECT_TRUE(landing.HasText({44, y, 0, line})) << line;
      y += 65;
    }
    EXPECT_EQ(landing.Count(l.bar), 1) << l.keys;
  }
}

// On a bar, a number outside its range writes the bar again over the same
// screen; the last item goes back to a freshly drawn menu.
TEST(CorvelBars, RangesAndLastItem) {
  struct Case {
    const char* keys;
    const char* bar;
    int bars;
    int menus;
    int clears;  // the menu's own, the dispatch's and the goal screen's
  };
  const std::vector<Case> cases = {
      {"1 Enter 5 Enter", kTopic1Bar, 2, 1, 3}, {"1 Enter 0 Enter", kTopic1Bar, 2, 1, 3},
      {"1 Enter Enter", kTopic1Bar, 2, 1, 3},   {"1 Enter 4 Enter", kTopic1Bar, 1, 2, 4},
      {"2 Enter 8 Enter", kTopic2Bar, 2, 1, 3}, {"2 Enter - 1 Enter", kTopic2Bar, 2, 1, 3},
      {"2 Enter 7 Enter", kTopic2Bar, 1, 2, 4},
  };
  for (const Case& c : cases) {
    Play p = PlayCorvel(c.keys);
    EXPECT_EQ(p.status, 0) << c.keys;
    EXPECT_EQ(p.Count(c.bar), c.bars) << c.keys;
    EXPECT_EQ(p.Count(kMenuTitle), c.menus) << c.keys;
    // A retry on the bar clears nothing.
    EXPECT_EQ(p.Count(kFullClear), c.clears) << c.keys;
  }
}

}  // namespace
}  // namespace corvel_test
