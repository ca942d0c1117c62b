// menu_test.cpp - Aldova's main menu, the goal screens of topics 1 and 2 and
// their sub-menu bars: what they draw, which entries they take and where
// each entry leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/aldova/aldova_play.h"

namespace aldova_test {
namespace {

TEST(AldovaMainMenu, DrawsPanelTitleItemsAndPrompt) {
  const Trace t = PlayAldova("");
  ASSERT_EQ(t.status, 0);
  EXPECT_EQ(t.Count("fillbox 22 10 1342 610 15 10"), 1);
  EXPECT_EQ(t.Count(kMenuTitle), 1);
  const Text items[] = {
      {44, 120, 13, "1　表面積"},         {44, 180, 15, "2　球の体積と表面積"}, {44, 240, 13, "3　P217 基本の問題"},
      {44, 300, 15, "4　P218 章の問題A"}, {44, 360, 13, "5　P219 章の問題B"},  {44, 420, 15, "6　"},
      {44, 480, 13, "7　終了"},
  };
  for (const Text& item : items) EXPECT_EQ(t.PausesBefore(item), 0) << item.text;
  EXPECT_EQ(t.Count("text 816 648 0 plain 番号を入力して下さい。"), 1);
}

TEST(AldovaMainMenu, SevenEndsTheProgramAtOnce) {
  const Trace t = PlayAldova("7 Enter 1 Enter");
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(t.lines.back(), "end menu");
  EXPECT_EQ(t.Count(kFullClear), 1);  // the menu's own clear, none after the choice
}

// Entries that name no topic draw the whole menu again and open nothing.
TEST(AldovaMainMenu, EntriesOutOfRangeOrBlankDrawTheMenuAgain) {
  for (const char* entry : {"0 Enter", "8 Enter", "- 1 Enter", "Enter", "6 Enter", "2 . 5 Enter", "1 / 0 Enter"}) {
    const Trace t = PlayAldova(entry);
    EXPECT_EQ(t.status, 0) << entry;
    EXPECT_EQ(t.Count(kMenuTitle), 2) << entry;
    EXPECT_FALSE(t.HasStarting("text 16 666")) << entry;
    EXPECT_FALSE(t.HasStarting("text 44 240 3 formula <めあて>")) << entry;
  }
}

// A typed fraction opens the item of its value, like any entry: 4/2 opens
// topic 2, 13/2 (6.5) is no item and 14/2 (7) ends the program.
TEST(AldovaMainMenu, FractionsOpenTheItemOfTheirValue) {
  // The menu's entry and its erase end on this box; the topic follows.
  const char* const kStripErased = "fillbox 416 640 1472 690 15 15";
  const Trace typed = PlayAldova("4 / 2 Enter");
  const Trace plain = PlayAldova("2 Enter");
  ASSERT_EQ(typed.status, 0);
  const Trace a = typed.After(kStripErased).WithoutPenState();
  const Trace b = plain.After(kStripErased).WithoutPenState();
  ASSERT_FALSE(b.lines.empty());
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(PlayAldova("1 3 / 2 Enter").Count(kMenuTitle), 2);
  EXPECT_EQ(PlayAldova("1 4 / 2 Enter").lines.back(), "end menu");
}

TEST(AldovaMainMenu, ItemOneShowsTheSurfaceAreaGoalUnderItsBar) {
  const Trace t = PlayAldova("1 Enter");
  EXPECT_EQ(t.PausesBefore({44, 240, 3, "<めあて>"}), 0);
  EXPECT_EQ(t.PausesBefore({44, 305, 0, "立体の底面や側面の面積を、展開図から求めよう。"}), 0);
  EXPECT_EQ(t.Count(kTopic1Bar), 1);
  EXPECT_EQ(t.Count(kFullClear), 2);  // the menu's, then the one before the topic
}

TEST(AldovaMainMenu, ItemTwoShowsTheSphereGoalOnTwoLines) {
  const Trace t = PlayAldova("2 Enter");
  EXPECT_EQ(t.PausesBefore({44, 240, 3, "<めあて>"}), 0);
  EXPECT_EQ(t.PausesBefore({44, 305, 0, "球の体積や表面積を、"}), 0);
  EXPECT_EQ(t.PausesBefore({44, 365, 0, "その球がちょうど入る円柱と比べて考えよう。"}), 0);
  EXPECT_EQ(t.Count(kTopic2Bar), 1);
}

TEST(AldovaMainMenu, ExerciseTopicsOpenOnAClearedScreenWithoutAGoal) {
  for (const char* item : {"3 Enter", "4 Enter", "5 Enter"}) {
    const Trace t = PlayAldova(item);
    EXPECT_EQ(t.status, 0) << item;
    EXPECT_EQ(t.Count(kFullClear), 2) << item;
    EXPECT_FALSE(t.HasStarting("text 44 240 3 formula <めあて>")) << item;
    EXPECT_TRUE(t.HasStarting("text 16 666 0 plain")) << item;
  }
}

struct BarCase {
  const char* name;
  const char* keys;
  const char* bar;
  int bars;    // times the bar text is drawn
  int menus;   // times the main menu is drawn
  int clears;  // full clears: the menu's own and the one before a topic
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class AldovaBars : public ::testing::TestWithParam<BarCase> {};

// Out of range only the bar is drawn again (no clear); the last item goes
// back to the main menu.
TEST_P(AldovaBars, RangesAndLastItem) {
  const BarCase& c = GetParam();
  const Trace t = PlayAldova(c.keys);
  ASSERT_EQ(t.status, 0);
  EXPECT_EQ(t.Count(c.bar), c.bars);
  EXPECT_EQ(t.Count(kMenuTitle), c.menus);
  EXPECT_EQ(t.Count(kFullClear), c.clears);
}

INSTANTIATE_TEST_SUITE_P(
    Topics12, AldovaBars,
    ::testing::Values(BarCase{"Topic1LastItemBackToMenu", "1 Enter 7 Enter", kTopic1Bar, 1, 2, 3},
                      BarCase{"Topic1EightOnlyRedrawsTheBar", "1 Enter 8 Enter", kTopic1Bar, 2, 1, 2},
                      BarCase{"Topic1ZeroAndEmptyRedrawTheBar", "1 Enter 0 Enter Enter 1 . 5 Enter", kTopic1Bar, 4, 1, 2},
                      BarCase{"Topic2LastItemBackToMenu", "2 Enter 6 Enter", kTopic2Bar, 1, 2, 3},
                      BarCase{"Topic2SevenOnlyRedrawsTheBar", "2 Enter 7 Enter", kTopic2Bar, 2, 1, 2}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST(AldovaBars, AChoiceOutOfRangeErasesNothingAboveTheStrip) {
  const Trace t = PlayAldova("1 Enter 8 Enter").After(kTopic1Bar);
  ASSERT_EQ(t.Count(kTopic1Bar), 1);
  for (const std::vector<float>& box : t.Ops("fillbox")) {
    ASSERT_GE(box.size(), 2u);
    EXPECT_GE(box[1], 639) << "an erase reaches up to y " << box[1];
  }
}

}  // namespace
}  // namespace aldova_test
