// Every item of topics 3-5, played from program start: it reaches its bar
// without the error screen after exactly its pauses, chosen twice in a row
// it draws the same screens, and every screen it opens carries the two
// caption plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/aldova_exercises/exercise_run.h"

namespace aldova_exercises_test {
namespace {

class ExerciseItem : public ::testing::TestWithParam<Item> {};

TEST_P(ExerciseItem, RunsFromTheMenuToItsBarAfterItsPauses) {
  const Item& item = GetParam();
  const Trace t = aldova_test::PlayAldova(ItemKeys(item));
  EXPECT_EQ(t.status, 0);
  EXPECT_FALSE(t.HasStarting("error"));
  const Trace run = ItemRun(t, item.topic);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.Count("pause"), item.pauses);
  // The bar comes back right after the last piece, with no pause of its own.
  EXPECT_EQ(run.lines.back(), BarLine(item.topic));
  const auto lastPause = std::find(run.lines.rbegin(), run.lines.rend(), "pause");
  EXPECT_GT(std::count_if(run.lines.rbegin(), lastPause, [](const std::string& l) { return l.rfind("text ", 0) == 0; }),
            1);
}

TEST_P(ExerciseItem, ChosenTwiceInARowDrawsTheSameScreens) {
  const Item& item = GetParam();
  const Trace t = aldova_test::PlayAldova(ItemKeys(item) + " " + AgainKeys(item));
  // Pen-state lines are left out: the trace writes them only on a change,
  // and the pen before each run differs (the menu's, then the item's).
  const Trace first = ItemRun(t, item.topic, 1).WithoutPenState();
  const Trace second = ItemRun(t, item.topic, 2).WithoutPenState();
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.lines.back(), BarLine(item.topic));
  const auto differ = std::mismatch(first.lines.begin(), first.lines.end(), second.lines.begin(), second.lines.end());
  EXPECT_TRUE(differ.first == first.lines.end() && differ.second == second.lines.end())
      << "first difference at line " << differ.first - first.lines.begin() << ": "
      << (differ.first == first.lines.end() ? "(end)" : *differ.first) << " | "
      << (differ.second == second.lines.end() ? "(end)" : *differ.second);
}

INSTANTIATE_TEST_SUITE_P(AllItems, ExerciseItem, ::testing::ValuesIn(AllItems()),
                         [](const auto& info) { return std::string(info.param.name); });

// The plates of every screen: the title plate 396 x 50 at (40, 30), the item
// plate 30 px to its right (20 in topic 4 item 1), 120 px wide for "3(1)"
// and "3(2)". Their texts stand 3 px down from the plates' tops.
struct PlateCase {
  const char* name;
  const char* title;
  std::vector<const char*> itemTexts;  // one per screen
  float itemX;
  float itemWidth;
};
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

const PlateCase kPlates[] = {
    {"PrismCylinderVolumes", "P217 基本の問題", {"1"}, 466, 40},
    {"PyramidConeVolumes", "P217 基本の問題", {"2"}, 466, 40},
    {"PrismCylinderNets", "P217 基本の問題", {"3(1)", "3(2)"}, 466, 120},
    {"ConeSurfaceArea", "P217 基本の問題", {"4"}, 466, 40},
    {"SphereRadius4", "P217 基本の問題", {"5"}, 466, 40},
    {"PrismEdgesAndFaces", "P218 章の問題A", {"1"}, 456, 40},
    {"FourSolidsSorted", "P218 章の問題A", {"2"}, 466, 40},
    {"ThreeSolids", "P218 章の問題A", {"3", "3", "3"}, 466, 40},
    {"SweptCone", "P218 章の問題A", {"4"}, 466, 40},
    {"CubeAngles", "P218 章の問題A", {"5"}, 466, 40},
    {"ShortestString", "P219 章の問題B", {"1"}, 466, 40},
    {"Octahedron", "P219 章の問題B", {"2"}, 466, 40},
    {"RolledCone", "P219 章の問題B", {"3"}, 466, 40},
};

std::string Num(float v) {
  std::string s = std::to_string(static_cast<int>(v));
  return s;
}

class ExercisePlates : public ::testing::TestWithParam<PlateCase> {};

TEST_P(ExercisePlates, EveryScreenOpensWithTheTwoPlates) {
  const PlateCase& c = GetParam();
  const Trace& run = PlayedItem(c.name);
  // The boxes and texts alone, without the pen and the glyphs of the texts.
  Trace drawn{run.status, {}};
  for (const std::string& l : run.lines) {
    if (l.rfind("fillbox ", 0) == 0 || l.rfind("text ", 0) == 0) drawn.lines.push_back(l);
  }
  std::vector<size_t> clears;
  for (size_t i = 0; i < drawn.lines.size(); ++i) {
    if (drawn.lines[i] == aldova_test::kFullClear) clears.push_back(i);
  }
  ASSERT_EQ(clears.size(), c.itemTexts.size());
  const std::string itemBox =
      "fillbox " + Num(c.itemX) + " 30 " + Num(c.itemX + c.itemWidth) + " 80 4 3";
  for (size_t s = 0; s < clears.size(); ++s) {
    SCOPED_TRACE("screen " + std::to_string(s + 1));
    ASSERT_GT(drawn.lines.size(), clears[s] + 4);
    EXPECT_EQ(drawn.lines[clears[s] + 1], "fillbox 40 30 436 80 3 13");
    const Text title = Trace{0, {drawn.lines[clears[s] + 2]}}.Texts().at(0);
    EXPECT_EQ(title.text, c.title);
    EXPECT_EQ(title.colour, 0);
    EXPECT_FLOAT_EQ(title.y, 33);
    EXPECT_GT(title.x, 40);
    EXPECT_EQ(drawn.lines[clears[s] + 3], itemBox);
    const Text item = Trace{0, {drawn.lines[clears[s] + 4]}}.Texts().at(0);
    EXPECT_EQ(item.text, c.itemTexts[s]);
    EXPECT_EQ(item.colour, 13);
    EXPECT_FLOAT_EQ(item.y, 33);
    EXPECT_GT(item.x, c.itemX);
    EXPECT_LT(item.x, c.itemX + c.itemWidth);
  }
  // The figures are drawn at width 5 from the opening on.
  EXPECT_EQ(run.lines.at(1), "width 5");
}

INSTANTIATE_TEST_SUITE_P(AllItems, ExercisePlates, ::testing::ValuesIn(kPlates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aldova_exercises_test
