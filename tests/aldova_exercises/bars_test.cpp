// The sub-menu bars of topics 3-5: each stands alone on the screen the main
// menu has cleared, asks again for a number out of its range without
// touching the screen, and its last item goes back to the main menu.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/aldova_exercises/exercise_run.h"

namespace aldova_exercises_test {
namespace {

struct BarCase {
  const char* name;
  int topic;
  int last;              // the item that goes back to the main menu
  const char* rejected;  // entries the bar refuses
  int rejectedCount;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

// 0, an empty entry and a negative number everywhere; topic 5 also refuses
// 5 and 6, which the bars of topics 3 and 4 accept.
const BarCase kBars[] = {
    {"BasicProblems", 3, 6, "0 Enter Enter - 1 Enter 7 Enter", 4},
    {"ChapterProblemsA", 4, 6, "0 Enter Enter - 1 Enter 7 Enter", 4},
    {"ChapterProblemsB", 5, 4, "0 Enter Enter - 1 Enter 5 Enter 6 Enter 7 Enter", 6},
};

class ExerciseBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(ExerciseBar, StandsAloneOnTheClearedScreen) {
  const BarCase& c = GetParam();
  const Trace t = aldova_test::PlayAldova(std::to_string(c.topic) + " Enter");
  const Trace screen = t.ScreenEndingAt(BarLine(c.topic), 1).WithoutPenState();
  ASSERT_EQ(screen.lines.size(), 2u);
  EXPECT_EQ(screen.lines[0], aldova_test::kFullClear);
}

TEST_P(ExerciseBar, RefusesNumbersOutOfRangeWithoutTouchingTheScreen) {
  const BarCase& c = GetParam();
  const Trace t = aldova_test::PlayAldova(std::to_string(c.topic) + " Enter " + c.rejected);
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(t.Count(BarLine(c.topic)), 1 + c.rejectedCount);
  const Trace after = t.After(BarLine(c.topic));
  EXPECT_EQ(after.Count(aldova_test::kFullClear), 0);
  EXPECT_EQ(after.Count(aldova_test::kMenuTitle), 0);
  // Only the entry and the strip under the bar change.
  for (const std::string& l : after.lines) {
    if (l.rfind("fillbox", 0) != 0) continue;
    EXPECT_TRUE(l == "fillbox 0 657 992 720 15 15" || l.rfind("fillbox 1008 640", 0) == 0) << l;
  }
}

TEST_P(ExerciseBar, LastItemGoesBackToTheMainMenu) {
  const BarCase& c = GetParam();
  const Trace t =
      aldova_test::PlayAldova(std::to_string(c.topic) + " Enter " + std::to_string(c.last) + " Enter 7 Enter");
  EXPECT_EQ(t.status, 0);
  const Trace after = t.After(BarLine(c.topic));
  EXPECT_EQ(after.Count(aldova_test::kMenuTitle), 1);
  EXPECT_EQ(after.Count(BarLine(c.topic)), 0);
  EXPECT_TRUE(after.HasStarting("end"));
}

INSTANTIATE_TEST_SUITE_P(Topics, ExerciseBar, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

// After an item the bar is drawn over the item's finished screen, and the
// last item still returns to the menu, whose screen replaces the figure.
TEST(ExerciseBarAfterAnItem, LastItemReplacesTheItemsScreenByTheMenu) {
  const Item& item = FindItem("CubeAngles");
  const Trace t = aldova_test::PlayAldova(ItemKeys(item) + " 6 Enter");
  const int firstBar = t.IndexOf(BarLine(4));
  const int secondBar = t.IndexOf(BarLine(4), firstBar + 1);
  ASSERT_GT(secondBar, firstBar);
  EXPECT_EQ(t.IndexOf(BarLine(4), secondBar + 1), -1);
  const int menu = t.IndexOf(aldova_test::kMenuTitle, secondBar);
  ASSERT_GT(menu, secondBar);
  EXPECT_GT(t.IndexOf(aldova_test::kFullClear, secondBar), secondBar);
  EXPECT_LT(t.IndexOf(aldova_test::kFullClear, secondBar), menu);
}

}  // namespace
}  // namespace aldova_exercises_test
