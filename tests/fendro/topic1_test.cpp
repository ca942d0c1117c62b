// Topic 1, kinds of solids: what each step writes, where, in which colour
// and after how many pauses; the callouts of step ③.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fendro/fendro_play.h"

namespace fendro_test {
namespace {

// The function-local static builds the table on the first call and hands out a reference, so
// ValuesIn reads a vector that lasts for the whole run. Polyhedron lists no text at pause 13, so
// nothing written at that beat is checked. BasesFacesVertices lists only its titles, because its
// callout terms are checked by the callout test below.
const std::vector<StepFacts>& Topic1Facts() {
  static const std::vector<StepFacts> steps = {
      {"SortSolids",
       "1 Enter 1 Enter Space*12",
       {{800, 70, 3, "ア", 0},
        {1030, 70, 3, "イ", 0},
        {80, 375, 3, "ウ", 0},
        {350, 375, 3, "エ", 0},
        {580, 355, 3, "オ", 0},
        {810, 375, 3, "カ", 0},
        {1040, 375, 3, "キ", 0},
        {470, 5, 7, "「教科書P189Q」立体を分類しよう。", 0},
        {30, 5, 7, "1", 1},
        {70, 5, 0, "2つに分類すると", 1},
        {70, 55, 3, "①", 2},
        {-1, 55, 0, "ア,イ,ウ,エ", 2},
        {70, 105, 3, "②", 3},
        {-1, 105, 0, "オ,カ,キ", 3},
        {-1, 55, 3, "(平面だけ)", 4},
        {-1, 105, 3, "(曲面がある)", 5},
        {30, 155, 7, "2", 6},
        {70, 155, 0, "3つに分類すると", 6},
        {70, 205, 3, "①", 7},
        {-1, 205, 0, "ア,ウ,オ", 7},
        {70, 255, 3, "②", 8},
        {-1, 255, 0, "イ,エ,カ", 8},
        {70, 305, 3, "③", 9},
        {-1, 305, 0, "キ", 9},
        {-1, 205, 3, "(底面の数2つ)", 10},
        {-1, 255, 3, "(底面の数1つ)", 11},
        {-1, 305, 3, "(底面なし)", 12}}},
      {"Polyhedron",
       "1 Enter 2 Enter Space*21",
       {{800, 70, 3, "ア", 0},
        {1030, 70, 3, "ウ", 0},
        {800, 375, 3, "イ", 0},
        {1030, 375, 3, "エ", 0},
        {40, 30, 3, "<多面体・角柱・角錐>", 0},
        {40, 110, 5, "多面体", 1},
        {-1, 110, 0, "…平面だけで囲まれた立体(右図)", 2},
        {90, 160, 3, "四面体", 3},
        {-1, 160, 0, "…面の数が4の多面体", 4},
        {40, 210, 7, "教科書P190 問1 をやろう。", 5},
        {40, 260, 0, "ア", 6},
        {-1, 260, 3, "五面体", 7},
        {-1, 260, 0, "イ", 8},
        {-1, 260, 3, "四面体", 9},
        {-1, 260, 0, "ウ", 10},
        {-1, 260, 3, "六面体", 11},
        {-1, 260, 0, "エ", 12},
        {40, 330, 5, "角柱", 14},
        {-1, 330, 0, "…右上図のような多面体", 15},
        {80, 380, 3, "三角柱", 16},
        {-1, 380, 0, "…底面が三角形の角柱", 17},
        {40, 450, 5, "角錐", 18},
        {-1, 450, 0, "…右下図のような多面体", 19},
        {80, 500, 3, "三角錐", 20},
        {-1, 500, 0, "…底面が三角形の角錐", 21}}},
      {"BasesFacesVertices",
       "1 Enter 3 Enter Space*12",
       {{120, 100, 3, "角柱", 0},
        {440, 100, 3, "角錐", 0},
        {40, 30, 5, "<底面,側面,頂点>", 0},
        {720, 75, 3, "円柱", 6},
        {1040, 75, 3, "円錐", 6}}},
      {"RegularPrismPyramid",
       "1 Enter 4 Enter Space*10",
       {{760, 40, 3, "正三角柱", 0},
        {1020, 40, 3, "正三角錐", 0},
        {40, 30, 3, "<正三角柱・正三角錐>", 0},
        {40, 90, 5, "正三角柱", 1},
        {-1, 90, 0, "…底面が正三角形で、", 2},
        {-1, 140, 0, "側面がすべて合同な長方形", 2},
        {40, 200, 5, "正三角錐", 3},
        {-1, 200, 0, "…底面が正三角形で、", 4},
        {-1, 250, 0, "側面がすべて合同な二等辺三角形", 4},
        {40, 330, 0, "底面が正方形で、側面がすべて", 6},
        {40, 380, 0, "合同な長方形である角柱は？", 6},
        {40, 430, 5, "正四角柱", 7},
        {680, 360, 3, "正四角柱", 7},
        {40, 480, 0, "底面が正方形で、側面がすべて", 8},
        {40, 530, 0, "合同な二等辺三角形である角錐は？", 8},
        {40, 580, 5, "正四角錐", 9},
        {940, 360, 3, "正四角錐", 9},
        {-1, 580, 7, "教科書P191 問2 をやろう。", 10}}},
      {"Exercise2",
       "1 Enter 5 Enter Space*8",
       {{760, 40, 3, "正三角柱", 0},
        {1020, 40, 3, "正三角錐", 0},
        {40, 30, 7, "教科書P191 問2 解答", 0},
        {40, 130, 3, "<共通点>", 1},
        {40, 180, 0, "①多面体である。", 2},
        {40, 230, 0, "②側面の数が底面の辺の数に等しい。", 3},
        {40, 280, 0, "③底面が正三角形である。", 4},
        {40, 330, 3, "<ちがい>", 5},
        {40, 380, 0, "①底面の数が正三角柱は2つで、正三角錐は1つ。", 6},
        {40, 430, 0, "②側面は正三角柱が長方形で、正三角錐が二等辺三角形。", 7},
        {40, 490, 7, "教科書P191 問3 をやろう。", 8}}},
      {"Exercise3",
       "1 Enter 6 Enter Space*5",
       {{720, 25, 3, "円柱", 0},
        {1040, 25, 3, "円錐", 0},
        {40, 30, 7, "教科書P191 問3 解答", 0},
        {40, 80, 3, "<円柱と円錐の共通点>", 0},
        {40, 130, 0, "①多面体ではない。", 1},
        {40, 180, 0, "②底面が円。", 2},
        {40, 230, 3, "<円柱と円錐のちがい>", 3},
        {40, 280, 0, "①底面の数が円柱は2つで、円錐は1つ。", 4},
        {40, 380, 7, "教科書P191 問4 をやろう。", 5}}},
      {"Exercise4Sphere",
       "1 Enter 7 Enter Space*4",
       {{40, 30, 3, "<問4　解答>", 0},
        {986, 60, 5, "球", 1},
        {100, 80, 5, "球", 1},
        {40, 130, 3, "<特徴>", 2},
        {40, 180, 0, "①どこから見ても円に見える。", 3},
        {40, 230, 0, "②どこを切っても切り口は円になる。", 4}}},
  };
  return steps;
}

// Each StepFacts entry becomes one FendroStepFacts case, named after its first field, and its keys
// play from the main menu to the end of the step.
INSTANTIATE_TEST_SUITE_P(Topic1, FendroStepFacts, ::testing::ValuesIn(Topic1Facts()),
                         [](const ::testing::TestParamInfo<StepFacts>& info) { return std::string(info.param.name); });

// The x of the first text `text` on line y.
float XOf(const Play& run, float y, const std::string& text) {
  // y is compared within 0.1 instead of exactly because the coordinates are floats. When a text
  // appears twice on the same line, the first one drawn is used.
  for (const Text& t : run.Texts()) {
    if (std::fabs(t.y - y) < 0.1f && t.text == text) return t.x;
  }
  // ADD_FAILURE records the miss but lets the test go on. The -1 it returns then makes the
  // position checks that use it fail as well.
  ADD_FAILURE() << text << " not found on y " << y;
  return -1;
}

// Both continuation lines, at y 140 and 250, must share one x, and each must sit exactly 34 px
// right of the ellipsis line above it. For example, an ellipsis at 300 puts the continuation at
// 334.
TEST(FendroTopic1, HangingLinesStandOneCharacterRightOfTheEllipsis) {
  Play step = PlayFendro("1 Enter 4 Enter Space*10").LastScreen();
  const float first = XOf(step, 140, "側面がすべて合同な長方形");
  const float second = XOf(step, 250, "側面がすべて合同な二等辺三角形");
  EXPECT_FLOAT_EQ(first, second);
  EXPECT_FLOAT_EQ(first - 34, XOf(step, 90, "…底面が正三角形で、"));
  EXPECT_FLOAT_EQ(second - 34, XOf(step, 200, "…底面が正三角形で、"));
}

TEST(FendroTopic1, PropertiesStartWhereTheirGroupListEnded) {
  Play step = PlayFendro("1 Enter 1 Enter Space*12").LastScreen();
  // A property goes to the pen position after its list: right of the list's
  // last character, within one character cell.
  const struct {
    float y;
    const char* list;
    const char* property;
  } groups[] = {{55, "ア,イ,ウ,エ", "(平面だけ)"}, {105, "オ,カ,キ", "(曲面がある)"}, {205, "ア,ウ,オ", "(底面の数2つ)"},
                {255, "イ,エ,カ", "(底面の数1つ)"}, {305, "キ", "(底面なし)"}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.property);
    const float listX = XOf(step, g.y, g.list);
    const float propertyX = XOf(step, g.y, g.property);
    // The symbols drawn for the list: its last one starts before the property.
    float lastSymbolX = -1;
    bool inList = false;
    // The lines are scanned in drawing order. Each "text " line sets inList to whether it is this
    // group's list at this y, so the "symbol " lines that follow the list, up to the next text,
    // keep updating lastSymbolX, and the last of them wins.
    for (const std::string& line : step.lines) {
      // Play{0, {line}} wraps a single line with status 0 so that Texts() can parse it alone.
      if (line.rfind("text ", 0) == 0) inList = Play{0, {line}}.Texts().front().text == g.list &&
                                                std::fabs(Play{0, {line}}.Texts().front().y - g.y) < 0.1f;
      // substr(7) skips "symbol ", and stof reads the number that follows, the symbol's x.
      if (inList && line.rfind("symbol ", 0) == 0) lastSymbolX = std::stof(line.substr(7));
    }
    // The property must start after the last symbol and at most one 34-px cell later. For example,
    // with the last symbol at 300, propertyX must lie in (300, 334].
    EXPECT_GE(lastSymbolX, listX);
    EXPECT_GT(propertyX, lastSymbolX);
    EXPECT_LE(propertyX, lastSymbolX + 34);
  }
}

struct Callout {
  float boxX, boxY;       // the box's text line
  float anchorX, anchorY;  // where its arrow points
  const char* term;
  int pauses;  // before its term replaces its number
};

// A line op carries five values: two end points and a colour. The 0.15 tolerance absorbs rounding
// in computed ends such as 147.8.
bool HasLine(const Play& run, float x1, float y1, float x2, float y2, int colour) {
  for (const std::vector<float>& v : run.Ops("line")) {
    if (v.size() == 5 && std::fabs(v[0] - x1) < 0.15f && std::fabs(v[1] - y1) < 0.15f &&
        std::fabs(v[2] - x2) < 0.15f && std::fabs(v[3] - y2) < 0.15f && v[4] == colour) {
      return true;
    }
  }
  return false;
}

// This counts instead of stopping at the first match, so the caller can require exactly two
// drawings. Each comparison result adds 0 or 1 to n.
int CountBoxes(const Play& run, float x1, float y1, float x2, float y2, int border, int fill) {
  int n = 0;
  for (const std::vector<float>& v : run.Ops("fillbox")) {
    n += v.size() == 6 && std::fabs(v[0] - x1) < 0.15f && std::fabs(v[1] - y1) < 0.15f &&
         std::fabs(v[2] - x2) < 0.15f && std::fabs(v[3] - y2) < 0.15f && v[4] == border && v[5] == fill;
  }
  return n;
}

// Each term replaces its number after as many pauses as its place in the list, 1 to 12, and is
// written in colour 5 within the box's 80-px span. For example, k = 3 is callout 4 of pair 1, with
// its box at x 360 to 440 and its arrow tail at (440, 195) pointing to the apex (499.9, 230).
TEST(FendroTopic1, CalloutsPointAtFacesAndApexesAndTurnIntoTerms) {
  Play step = PlayFendro("1 Enter 3 Enter Space*12").LastScreen();
  const Callout callouts[] = {
      // The prism and the pyramid.
      {200, 147.8f, 179.6f, 247.8f, "底面", 1},
      {320, 230, 241.4f, 322.6f, "側面", 2},
      {203.6f, 493.1f, 179.6f, 447.8f, "底面", 3},
      {360, 170, 499.9f, 230, "頂点", 4},
      {320, 290, 461.8f, 351.6f, "側面", 5},
      {400, 493.1f, 499.9f, 451.3f, "底面", 6},
      // The cylinder and the cone.
      {840, 130, 770, 210, "底面", 7},
      {920, 200, 770, 300, "側面", 8},
      {900, 340, 770, 390, "底面", 9},
      {960, 130, 1100, 190, "頂点", 10},
      {920, 260, 1100, 290, "側面", 11},
      {900, 400, 1100, 390, "底面", 12},
  };
  // The bound 12 matches the twelve entries of callouts. The first six are the prism and the
  // pyramid, and the last six are the cylinder and the cone.
  for (size_t k = 0; k < 12; ++k) {
    const Callout& c = callouts[k];
    SCOPED_TRACE("callout " + std::to_string(k % 6 + 1) + " of pair " + std::to_string(k / 6 + 1));
    // Drawn with its number, then again with its term: 80 x 50 about its line.
    EXPECT_EQ(CountBoxes(step, c.boxX, c.boxY - 3, c.boxX + 80, c.boxY + 47, 3, 15), 2);
    // ①-③ send their arrow from the box's left edge, ④-⑥ from its right.
    const float tailX = k % 6 < 3 ? c.boxX : c.boxX + 80;
    EXPECT_TRUE(HasLine(step, tailX, c.boxY + 25, c.anchorX, c.anchorY, 7));
    EXPECT_EQ(PausesBeforeIn(step, c.boxX, c.boxX + 80, c.boxY, 5, c.term), c.pauses);
  }
}

}  // namespace
}  // namespace fendro_test
