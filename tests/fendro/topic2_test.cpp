// Topic 2, regular polyhedra: what each step writes, where, in which colour
// and after how many pauses; the table of steps ④ and ⑤ and the solids that
// stand beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fendro/fendro_play.h"

namespace fendro_test {
namespace {

const std::vector<StepFacts>& Topic2Facts() {
  static const std::vector<StepFacts> steps = {
      {"CompareRegular",
       "2 Enter 1 Enter Space*8",
       {{600, 70, 3, "ア", 0},
        {790, 70, 3, "イ", 0},
        {1020, 80, 3, "ウ", 0},
        {640, 350, 3, "エ", 0},
        {920, 330, 3, "オ", 0},
        {40, 20, 7, "「教科書P191Q」共通点とちがいは？", 0},
        {40, 70, 3, "<共通点>", 1},
        {40, 120, 0, "①多面体である。", 2},
        {40, 170, 0, "②どの面もすべて合同。", 3},
        {40, 220, 0, "③頂点に集まる面の数が同じ。", 4},
        {40, 270, 0, "④頂点に集まる辺の数が同じ。", 5},
        {40, 320, 3, "<ちがい>", 6},
        {40, 370, 0, "①合同な面が正三角形(アウオ)", 7},
        {74, 420, 0, "正方形(イ)、正五角形(エ)。", 7},
        {40, 470, 0, "②アは平行な面がないが、", 8},
        {74, 520, 0, "ほかはある。", 8}}},
      {"DefineRegular",
       "2 Enter 2 Enter Space*9",
       {{40, 30, 5, "<正多面体>", 0},
        {40, 80, 0, "多面体で次の2つの性質をもち、", 1},
        {40, 130, 0, "へこみのないもの", 1},
        {40, 180, 0, "①", 1},
        {-1, 180, 3, "どの面もすべて合同な正多角形", 1},
        {40, 230, 0, "②", 1},
        {-1, 230, 3, "どの頂点にも面が同じ数だけ", 1},
        {74, 280, 3, "集まっている。", 1},
        {40, 350, 7, "正多面体は、5種類しかない。", 2},
        {40, 400, 0, "正四面体、正六面体、正八面体、", 2},
        {40, 450, 0, "正十二面体、正二十面体", 2},
        {600, 60, 3, "正四面体", 3},
        {790, 60, 3, "正六面体", 4},
        {790, 10, 0, "(立方体)", 5},
        {1020, 40, 3, "正八面体", 6},
        {640, 320, 3, "正十二面体", 7},
        {920, 320, 3, "正二十面体", 8},
        {40, 520, 7, "教科書P192 問5 をやろう。", 9}}},
      {"Bipyramid",
       "2 Enter 3 Enter Space*3",
       {{40, 30, 3, "教科書P192 問5 解答", 0},
        {865.7f, 34.5f, 5, "A", 1},
        {896.1f, 335.1f, 5, "B", 1},
        {40, 130, 0, "頂点Aに集まっている面の数は", 1},
        {-1, 130, 3, "3", 1},
        {40, 180, 0, "頂点Bに集まっている面の数は", 1},
        {-1, 180, 3, "4", 1},
        {40, 280, 5, "頂点によって集まっている面の数が", 2},
        {40, 330, 5, "ちがうから、正多面体ではない。", 2},
        {40, 400, 7, "教科書P192 問6 をやろう。", 3}}},
      {"PolyhedraTable",
       "2 Enter 4 Enter Space*16",
       {{40, 30, 3, "教科書P192 問6 解答", 0},
        {-1, 118, 0, "面の形", 0},
        {-1, 93, 0, "1つの頂点に", 0},
        {-1, 137, 0, "集まる面の数", 0},
        {-1, 193, 0, "正四面体", 0},
        {-1, 393, 0, "正二十面体", 0},
        {-1, 243, 5, "正方形", 0},
        {40, 480, 7, "教科書P192 問7 をやろう。", 16}}},
      {"EulerCheckTable",
       "2 Enter 5 Enter Space*6",
       {{40, 30, 3, "教科書P192 問7 解答", 0}, {-1, 118, 0, "計算結果", 0}, {-1, 193, 0, "6", 0}}},
  };
  return steps;
}

INSTANTIATE_TEST_SUITE_P(Topic2, FendroStepFacts, ::testing::ValuesIn(Topic2Facts()),
                         [](const ::testing::TestParamInfo<StepFacts>& info) { return std::string(info.param.name); });

// The step cut at its pauses: beat k is what is drawn after the k-th pause.
bool HasBox(const Play& run, float x1, float y1, float x2, float y2, int border, int fill) {
  for (const std::vector<float>& v : run.Ops("fillbox")) {
    if (v.size() == 6 && v[0] == x1 && v[1] == y1 && v[2] == x2 && v[3] == y2 && v[4] == border && v[5] == fill) {
      return true;
    }
  }
  return false;
}

const float kColumnEdges[] = {40, 220, 364, 580, 688, 796, 940, 1084};
const float kRowTops[] = {90, 190, 240, 290, 340, 390};

// The pauses before `text` is written in colour 5 into the body cell at
// row r (1-5), column j (1-7); -1 if it never is.
int PausesBeforeCellText(const Play& step, int r, int j, const std::string& text) {
  return PausesBeforeIn(step, kColumnEdges[j - 1], kColumnEdges[j], kRowTops[r] + 3, 5, text);
}

TEST(FendroTopic2, TableHasItsHeaderAndBodyCells) {
  for (int columns : {6, 7}) {
    SCOPED_TRACE(columns);
    Play step = PlayFendro(columns == 6 ? "2 Enter 4 Enter Space*16" : "2 Enter 5 Enter Space*6").LastScreen();
    for (int j = 1; j <= columns; ++j) {
      EXPECT_TRUE(HasBox(step, kColumnEdges[j - 1], 90, kColumnEdges[j], 190, 3, 11)) << "header " << j;
      for (int r = 1; r <= 5; ++r) {
        EXPECT_TRUE(HasBox(step, kColumnEdges[j - 1], kRowTops[r], kColumnEdges[j], kRowTops[r] + 50, 3,
                           j == 1 ? 13 : 15))
            << "row " << r << " column " << j;
      }
    }
    EXPECT_FALSE(HasBox(step, kColumnEdges[columns], 90, kColumnEdges[columns] + 144, 190, 3, 11));
  }
}

TEST(FendroTopic2, TableBlanksFillRowByRowLeftToRight) {
  Play step = PlayFendro("2 Enter 4 Enter Space*16").LastScreen();
  const struct {
    int row, column;
    const char* answer;
    int pauses;
  } blanks[] = {{1, 5, "6", 2},  {1, 6, "4", 3},  {2, 3, "3", 5},   {2, 5, "12", 6},  {3, 3, "4", 8},
                {3, 6, "6", 9},  {4, 3, "3", 11}, {4, 5, "30", 12}, {5, 3, "5", 14},  {5, 6, "12", 15}};
  for (const auto& b : blanks) {
    SCOPED_TRACE("row " + std::to_string(b.row) + " column " + std::to_string(b.column));
    EXPECT_EQ(PausesBeforeCellText(step, b.row, b.column, b.answer), b.pauses);
    // The blank's box is drawn twice: empty, then with its answer.
    int boxes = 0;
    for (const std::vector<float>& v : step.Ops("fillbox")) {
      boxes += v == std::vector<float>{kColumnEdges[b.column - 1], kRowTops[b.row], kColumnEdges[b.column],
                                       kRowTops[b.row] + 50, 3, 15};
    }
    EXPECT_EQ(boxes, 2);
  }
}

// Every polygon point of a beat, as (x, y).
std::vector<std::pair<float, float>> PolygonPoints(const Play& beat) {
  std::vector<std::pair<float, float>> pts;
  for (const std::vector<float>& v : beat.Ops("polygon")) {
    for (size_t i = 2; i + 1 < v.size(); i += 2) pts.emplace_back(v[i], v[i + 1]);
  }
  return pts;
}

TEST(FendroTopic2, EachRowsSolidStandsInTheFrameBesideTheTable) {
  Play step = PlayFendro("2 Enter 4 Enter Space*16").LastScreen();
  std::vector<Play> beats = step.Frames("pause");
  ASSERT_EQ(beats.size(), 17u);
  const int figureBeats[] = {1, 4, 7, 10, 13};
  for (int k = 0; k <= 16; ++k) {
    SCOPED_TRACE("beat " + std::to_string(k));
    const bool figure = std::find(std::begin(figureBeats), std::end(figureBeats), k) != std::end(figureBeats);
    std::vector<std::pair<float, float>> pts = PolygonPoints(beats[k]);
    EXPECT_EQ(!pts.empty(), figure);
    // The frame at x 950-1230 every time: taken once, before the solids
    // overwrite the column edges. (The octahedron's lower apex reaches 2 px
    // below the frame.)
    for (const auto& [x, y] : pts) {
      EXPECT_GE(x, 949.99f);
      EXPECT_LE(x, 1230.01f);
      EXPECT_GE(y, 89.99f);
      EXPECT_LE(y, 430);
    }
    // Rows 2-5 erase the previous solid first, from the frame's corner.
    EXPECT_EQ(beats[k].Count("fillbox 950 90 2710 1890 15 15"), figure && k > 1 ? 1 : 0);
  }
  // The tetrahedron's left base corner is cell (0, 4) of the 28-px frame.
  ASSERT_FALSE(PolygonPoints(beats[1]).empty());
  EXPECT_FLOAT_EQ(PolygonPoints(beats[1])[0].first, 950);
  EXPECT_FLOAT_EQ(PolygonPoints(beats[1])[0].second, 314);
  // The dodecahedron and icosahedron: centre (1090, 286), outer radius 140.
  for (int k : {10, 13}) {
    for (const auto& [x, y] : PolygonPoints(beats[k])) EXPECT_LE(std::hypot(x - 1090, y - 286), 140.01f);
  }
}

TEST(FendroTopic2, CheckColumnFillsWithTwoThenOneMorePause) {
  Play step = PlayFendro("2 Enter 5 Enter Space*6").LastScreen();
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(PausesBeforeCellText(step, r, 7, "2"), r) << "row " << r;
  std::vector<Play> beats = step.Frames("pause");
  ASSERT_EQ(beats.size(), 7u);
  // The last beat draws nothing but the bar; no solid is shown.
  EXPECT_EQ(beats[6].Ops("text").size(), 2u);  // the bar and its entry prompt
  EXPECT_EQ(beats[6].Count(kTopic2Bar), 1);
  EXPECT_TRUE(step.Ops("polygon").empty());
}

}  // namespace
}  // namespace fendro_test
