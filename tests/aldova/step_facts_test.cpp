// step_facts_test.cpp - what each step of topics 1 and 2 shows, played from
// program start: every piece of its text with its place, colour and the
// pauses before it, and the features of its figures.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/aldova/aldova_play.h"

namespace aldova_test {
namespace {

using Fact = testing_support::PacedText;
using testing_support::StepFacts;

// Each parameter is one step: the keys that open it from program start, and the texts it must
// draw, each with the number of pauses the trace records before it.
class AldovaStepFacts : public ::testing::TestWithParam<StepFacts> {};

// Each fact is found as the first matching text in the trace. A text that never appears yields -1
// and fails. Two facts with the same words stay apart by their rows, as 36(cm^2) at y 350 and at y
// 460 do in StaircasePrism.
TEST_P(AldovaStepFacts, PiecesStandWhereTheScriptPutsThem) {
  const StepFacts& s = GetParam();
  const Trace t = PlayAldova(s.keys);
  ASSERT_EQ(t.status, 0);
  for (const Fact& f : s.facts) {
    // The fact becomes a Text with the same x, y, colour and words. Its x of -1 matches any x,
    // which the cases use for a piece that follows another on the same row.
    EXPECT_EQ(t.PausesBefore({f.x, f.y, f.colour, f.text}), f.pauses)
        << "\"" << f.text << "\" at (" << f.x << ", " << f.y << ") colour " << f.colour;
  }
}

// The keys pick the topic on the main menu, then the step on its bar, and sixty Spaces answer the
// pauses that follow. Pause counts climb within a step: in StaircasePrism, 2*2*6= comes after five
// pauses and 24(cm^2) after six, both on row 130. The lambda names each case after its step, so a
// failure names it too.
INSTANTIATE_TEST_SUITE_P(
    Topics12, AldovaStepFacts,
    ::testing::Values(
    StepFacts{"StaircasePrism", "1 Enter 1 Enter Space*60",
        {
         {30, 20, 7, "P209Q ", 0},
         {-1, 20, 3, "階段の形の表面積を求めよう。", 0},
         {760, 20, 5, "側面積", 1},
         {-1, 20, 0, "…側面全体の面積", 1},
         {760, 70, 5, "底面積", 2},
         {-1, 70, 0, "…1つの底面の面積", 2},
         {760, 120, 5, "表面積", 3},
         {-1, 120, 0, "…すべての面の和", 3},
         {30, 70, 7, "①", 4},
         {-1, 70, 0, "黄色の面を底面とすると、底面積は?", 4},
         {66, 130, 3, "底面積 ", 4},
         {-1, 130, 0, "2*2*6=", 5},
         {-1, 130, 3, "24(cm^2)", 6},
         {30, 190, 7, "②", 7},
         {-1, 190, 0, "どの面が側面になりますか?", 7},
         {66, 240, 3, "水色の面と長方形2つ", 8},
         {-1, 240, 0, "側面積は?", 9},
         {66, 300, 7, "水色の面は、", 9},
         {-1, 300, 0, "縦3cm,横2cm*6 ", 9},
         {66, 350, 0, "の長方形だから、", 9},
         {-1, 350, 0, "3*12=", 10},
         {-1, 350, 3, "36(cm^2)", 11},
         {66, 410, 7, "隠れた長方形は、", 11},
         {-1, 410, 0, "縦3cm,横2cm*3", 11},
         {66, 460, 0, "だから、3*6*2=", 12},
         {-1, 460, 3, "36(cm^2)", 13},
         {66, 520, 3, "側面積 ", 13},
         {-1, 520, 0, "36+36=", 14},
         {-1, 520, 3, "72(cm^2)", 15},
         {30, 580, 7, "③", 16},
         {-1, 580, 3, "表面積は?", 16},
         {-1, 580, 0, "72+24*2=", 17},
         {-1, 580, 5, "120(cm^2)", 18},
        }},
    StepFacts{"CylinderExample", "1 Enter 2 Enter Space*60",
        {
         {40, 20, 3, "例1 円柱の表面積は？", 0},
         {40, 80, 0, "側面の長方形の横の長さは、", 2},
         {40, 130, 0, "底面の円周の長さと等しいから、", 3},
         {40, 180, 3, "側面積は", 4},
         {40, 230, 0, "10*(2π*5)=", 5},
         {-1, 230, 0, "10*10π=", 6},
         {-1, 230, 3, "100π", 7},
         {40, 280, 3, "底面積は", 8},
         {40, 330, 0, "π*5^2=", 9},
         {-1, 330, 3, "25π", 10},
         {40, 380, 0, "したがって、", 11},
         {-1, 380, 3, "表面積は", 11},
         {40, 430, 0, " 100π+25π*2", 12},
         {40, 480, 0, "=100π+50π=", 13},
         {-1, 480, 3, "150π", 14},
         {40, 530, 5, "  答 150πcm^2", 14},
         {40, 580, 7, "教科書P213 問1をやろう。", 15},
        }},
    StepFacts{"SquarePrismProblem", "1 Enter 3 Enter Space*60",
        {
         {40, 20, 3, "教科書P213 問1 解答", 0},
         {40, 80, 3, "側面積は", 2},
         {40, 130, 0, " 5*(10+10+10+10)", 3},
         {40, 180, 0, "=5*40=", 4},
         {-1, 180, 3, "200", 4},
         {40, 230, 3, "底面積は", 5},
         {40, 280, 0, "10*10=", 6},
         {-1, 280, 3, "100", 6},
         {40, 330, 0, "したがって、", 7},
         {-1, 330, 3, "表面積は", 7},
         {40, 380, 0, " 200+100*2", 8},
         {40, 430, 0, "=200+200=", 9},
         {-1, 430, 3, "400", 9},
         {40, 490, 5, "  答 400cm^2", 9},
         {40, 540, 7, "教科書P213 問2をやろう。", 10},
        }},
    StepFacts{"RectangleCylinder", "1 Enter 4 Enter Space*60",
        {
         {40, 20, 3, "教科書P213 問2 解答", 0},
         {40, 80, 7, "円柱ができる。", 1},
         {40, 130, 0, "側面の長方形の横の長さは、", 3},
         {40, 180, 0, "底面の円周の長さと等しいから、", 4},
         {40, 230, 3, "側面積は", 5},
         {40, 280, 0, "6*(2π*4)=", 6},
         {-1, 280, 0, "6*8π=", 7},
         {-1, 280, 3, "48π", 8},
         {40, 330, 3, "底面積は", 9},
         {40, 380, 0, "π*4^2=", 10},
         {-1, 380, 3, "16π", 11},
         {40, 430, 0, "したがって、", 12},
         {-1, 430, 3, "表面積は", 12},
         {40, 480, 0, " 48π+16π*2", 13},
         {40, 530, 0, "=48π+32π=", 14},
         {-1, 530, 3, "80π", 15},
         {40, 580, 5, "  答 80πcm^2", 15},
        }},
    StepFacts{"ConeExample", "1 Enter 5 Enter Space*60",
        {
         {40, 20, 3, "例2 円錐の側面積は？", 0},
         {40, 110, 5, " ﾀ中心角/360ﾀ=ﾀ半径/母線ﾀ", 2},
         {-1, 110, 0, " だから", 2},
         {40, 190, 0, " π*8^2*ﾀ3/8ﾀ", 3},
         {40, 270, 0, "=π*8*3=", 4},
         {-1, 270, 3, "24π", 4},
         {40, 320, 5, "  答　24πcm^2", 4},
         {40, 390, 7, "教科書P214 問3 をやろう。", 5},
        }},
    StepFacts{"ConeProblem", "1 Enter 6 Enter Space*60",
        {
         {40, 20, 3, "教科書P214 問3 解答", 0},
         {40, 110, 5, " ﾀ中心角/360ﾀ=ﾀ半径/母線ﾀ", 2},
         {-1, 110, 0, " だから", 2},
         {40, 170, 3, "側面積は", 3},
         {40, 230, 0, " π*9^2*ﾀ3/9ﾀ", 4},
         {40, 310, 0, "=π*9*3=", 5},
         {-1, 310, 3, "27π", 5},
         {40, 360, 3, "底面積は", 6},
         {40, 410, 0, "π*3^2=", 7},
         {-1, 410, 3, "9π", 8},
         {40, 460, 0, "したがって、", 9},
         {-1, 460, 3, "表面積は", 9},
         {40, 510, 0, "27π+9π=", 10},
         {-1, 510, 3, "36π", 11},
         {40, 560, 5, "  答 36πcm^2", 11},
        }},
    StepFacts{"HemispherePouring", "2 Enter 1 Enter Space*60",
        {
         {40, 30, 3, "教科書P215 Q をやろう。", 0},
         {40, 80, 7, "半球の容器3杯で、", 5},
         {40, 130, 7, "円柱の容器はいっぱいになる。", 5},
         {40, 180, 3, "半球の体積は", 6},
         {40, 230, 3, "円柱の体積の何倍？", 6},
         {-1, 230, 5, " ﾀ1/3ﾀ倍", 7},
         {40, 280, 7, "球の体積は", 8},
         {40, 330, 3, "円柱の体積の何倍？", 8},
         {-1, 330, 5, " ﾀ2/3ﾀ倍", 9},
         {40, 390, 7, "半径2cmのとき、球の体積は？", 10},
         {40, 450, 0, "π*2^2*4*ﾀ2/3ﾀ=", 11},
         {-1, 450, 0, "π*4*4*ﾀ2/3ﾀ=", 12},
         {-1, 450, 3, "ﾀ32/3ﾀπ(cm^3)", 13},
         {40, 510, 7, "半径rcmのとき、球の体積は？", 14},
         {40, 570, 0, "πr^2*2r*ﾀ2/3ﾀ=", 15},
         {-1, 570, 0, "π*r*r*r*2*ﾀ2/3ﾀ=", 16},
         {-1, 570, 3, "ﾀ4/3ﾀπr^3(cm^3)", 17},
         {-1, 350, 5, "半径rcmの球の体積Vcm^3は", 18},
         {-1, 420, 5, "V=ﾀ4/3ﾀπr^3", 19},
        }},
    StepFacts{"SphereSurface", "2 Enter 2 Enter Space*60",
        {
         {40, 20, 7, "球の表面積は？", 0},
         {40, 70, 5, "ちょうど入る円柱の側面積に等しい。", 1},
         {40, 130, 0, "側面の長方形の横の長さは、", 3},
         {40, 180, 0, "底面の円周の長さと等しいから、", 4},
         {40, 230, 3, "側面積は", 5},
         {40, 280, 0, "2r*(2π*r)=", 6},
         {-1, 280, 0, "2*2*π*r*r=", 7},
         {-1, 280, 3, "4πr^2", 8},
         {40, 360, 7, "<球の体積と表面積>", 9},
         {40, 410, 3, "半径rの球の体積V,表面積Sは", 9},
         {80, 480, 5, "V=ﾀ4/3ﾀπr^3 , S=4πr^2", 9},
        }},
    StepFacts{"SphereProblem", "2 Enter 4 Enter Space*60",
        {
         {40, 20, 3, "教科書P217 問1 解答", 0},
         {40, 70, 7, "体積は", 1},
         {40, 150, 0, "ﾀ4/3ﾀπ*3^3=", 2},
         {-1, 150, 0, "4π*9=", 3},
         {-1, 150, 3, "36π", 4},
         {40, 220, 7, "表面積は", 5},
         {40, 270, 0, "4π*3^2=", 6},
         {-1, 270, 0, "4π*9=", 7},
         {-1, 270, 3, "36π", 8},
         {40, 340, 5, "  答 体積 36πcm^3 ,表面積 36πcm^2", 8},
         {40, 420, 7, "教科書P217 問2をやろう。", 9},
        }},
    StepFacts{"HemisphereProblem", "2 Enter 5 Enter Space*60",
        {
         {40, 20, 3, "教科書P217 問2 解答", 0},
         {40, 80, 7, "半球ができる。", 2},
         {40, 130, 3, "体積は", 3},
         {40, 210, 0, "ﾀ4/3ﾀπ*6^3*ﾀ1/2ﾀ=", 4},
         {-1, 210, 0, "4π*36=", 5},
         {-1, 210, 3, "144π", 6},
         {40, 280, 7, "底面積は", 7},
         {40, 330, 0, "π*6^2=", 8},
         {-1, 330, 3, "36π", 9},
         {40, 390, 0, "したがって、", 10},
         {-1, 390, 3, "表面積は", 10},
         {40, 460, 0, "4π*6^2*ﾀ1/2ﾀ+36π=", 11},
         {-1, 460, 0, "4π*18+36π=", 12},
         {-1, 460, 0, "72π+36π=", 13},
         {-1, 460, 3, "108π", 14},
         {40, 530, 5, "  答 体積 144πcm^3 ,表面積 108πcm^2", 14},
        }}),
    [](const ::testing::TestParamInfo<StepFacts>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Figures
// ---------------------------------------------------------------------------
bool HasOp(const Trace& t, const char* name, const std::vector<float>& want, float tolerance = 0.01f) {
  // True as soon as any recorded op of that name is near want within the tolerance; with no op of
  // that name the answer is false.
  for (const std::vector<float>& op : t.Ops(name)) {
    if (testing_support::Near(op, want, tolerance)) return true;
  }
  return false;
}

// Five digits of pi, so positions built from it can differ slightly from the program's. The checks
// that use it go through HasOp's or PausesBefore's tolerance.
constexpr float kPi = 3.14159f;

// Counts every text with these exact words and colour, wherever it stands and however often it is
// drawn.
int CountTexts(const Trace& t, const std::string& text, int colour) {
  int n = 0;
  for (const Text& x : t.Texts()) n += x.text == text && x.colour == colour;
  return n;
}

TEST(AldovaFigures, StaircasePrismCarriesItsLabelsInColourSeven) {
  const Trace t = PlayAldova("1 Enter 1 Enter");
  // Six 2cm labels and one 3cm label, all in colour 7, just from opening the step.
  EXPECT_EQ(CountTexts(t, "2cm", 7), 6);
  EXPECT_EQ(CountTexts(t, "3cm", 7), 1);
}

// The net's frame is computed, not drawn: its side rectangle is 4 PI cells of
// 30 px wide from x 790, and the highlight redraws its upper side and the
// upper circle in colour 5.
TEST(AldovaFigures, CylinderNetIsPlacedByHandAndHighlighted) {
  // The left edge, 790, is 760 plus one 30-px cell, and the width is 4π cells. So right = 760 + 30
  // × (1 + 4 × 3.14159) ≈ 1167.0, and the circles' centre x is about (790 + 1167) / 2 ≈ 978.5.
  const float right = 760 + 30 * (1 + 4 * kPi);
  for (const char* keys : {"1 Enter 2 Enter Space*60", "1 Enter 4 Enter Space*60", "2 Enter 2 Enter Space*60"}) {
    const Trace t = PlayAldova(keys);
    // The sphere step (topic 2, step 2) fills the two circles with 11; the two cylinder steps of
    // topic 1 use 9.
    const int fill = std::string(keys).rfind("2 Enter 2", 0) == 0 ? 11 : 9;
    // The side rectangle runs from y 320 to 470, listed corner by corner and closed back on its
    // first corner. Its two leading numbers are matched as they stand.
    EXPECT_TRUE(HasOp(t, "polygon", {0, 13, 790, 320, 790, 470, right, 470, right, 320, 790, 320})) << keys;
    // The circles touch the rectangle: centre y 260 is 60 above its top edge of 320, and 530 is 60
    // below its bottom edge of 470.
    EXPECT_TRUE(HasOp(t, "fillellipse", {(790 + right) / 2, 260, 60, 0, static_cast<float>(fill), 1, 0, 0})) << keys;
    EXPECT_TRUE(HasOp(t, "fillellipse", {(790 + right) / 2, 530, 60, 0, static_cast<float>(fill), 1, 0, 0})) << keys;
    // The highlight needs both the rectangle's upper edge as a line in colour 5 and the upper
    // circle's outline in 5, in the same run.
    EXPECT_TRUE(HasOp(t, "line", {790, 320, right, 320, 5})) << keys;
    EXPECT_TRUE(HasOp(t, "ellipse", {(790 + right) / 2, 260, 60, 5, 1, 0, 0})) << keys;
    // No grid line of a drawn frame (colour 14 every fifth line).
    for (const std::vector<float>& line : t.Ops("line")) EXPECT_NE(line.back(), 14) << keys;
  }
}

// The square base lies on the half-ellipse over 1-0: a rhombus 270 px wide
// and 60 px deep; the top 75 px above it.
TEST(AldovaFigures, SquarePrismStandsOnItsEllipsePlacedBase) {
  const Trace t = PlayAldova("1 Enter 3 Enter Space*60");
  // The two front faces share the vertical edge at x 775, from y 105 to 180. Each face is 135 px
  // wide and 75 px tall, and they meet the base at 640,75 and 910,75.
  EXPECT_TRUE(HasOp(t, "polygon", {0, 13, 640, 75, 640, 150, 775, 180, 775, 105, 640, 75}));
  EXPECT_TRUE(HasOp(t, "polygon", {0, 13, 775, 105, 775, 180, 910, 150, 910, 75, 775, 105}));
  // The base rhombus, filled with 9, spans x 640 to 910 (270 px) and y 45 to 105 (60 px).
  EXPECT_TRUE(HasOp(t, "polygon", {0, 9, 775, 45, 640, 75, 775, 105, 910, 75, 775, 45}));
  // The net: the side strip, then the two squares, outlined in 14.
  EXPECT_TRUE(HasOp(t, "polygon", {14, 13, 640, 485, 1200, 485, 1200, 415, 640, 415, 640, 485}));
  // Each square is 140 px a side, so the 560-px strip from x 640 to 1200 holds four of them. One
  // square sits on the strip's top edge at y 415, the other under its bottom edge at y 485.
  EXPECT_TRUE(HasOp(t, "polygon", {14, 9, 920, 275, 920, 415, 1060, 415, 1060, 275, 920, 275}));
  EXPECT_TRUE(HasOp(t, "polygon", {14, 9, 920, 485, 920, 625, 1060, 625, 1060, 485, 920, 485}));
}

// The cone's slant is 8 cells over a radius of 3; its net's 135-degree sector
// runs from 0.0625 to 0.4375 of a turn about O, the base circle under it.
TEST(AldovaFigures, ConeAndItsNet) {
  for (const char* keys : {"1 Enter 5 Enter Space*60", "1 Enter 6 Enter Space*60"}) {
    const Trace t = PlayAldova(keys);
    // With slant 8 and radius 3, the height is √(64 − 9) = √55 cells of 40 px, measured from the
    // base line at 390 − 40 = 350. So apexY ≈ 390 − 40 × 8.416 ≈ 53.4; the tolerance is widened to
    // 0.05 for the square root.
    const float apexY = 390 - 40 * (1 + std::sqrt(55.0f));
    EXPECT_TRUE(HasOp(t, "polygon", {13, 13, 680, apexY, 560, 350, 800, 350, 680, apexY}, 0.05f)) << keys;
    // The base: radius 120, three cells, squashed to a third, with only the half from 0 to 0.5
    // drawn.
    EXPECT_TRUE(HasOp(t, "fillellipse", {680, 350, 120, 13, 13, 1.0f / 3, 0, 0.5f})) << keys;
    EXPECT_TRUE(HasOp(t, "fillellipse", {1008, 370, 60, 0, 9, 1, 0, 0})) << keys;
    // The net's sector, radius 160 about (1008, 150), covers 0.4375 − 0.0625 = 0.375 of a turn.
    // That is 135°, and 135/360 = 3/8, the base radius over the slant.
    EXPECT_TRUE(HasOp(t, "fillellipse", {1008, 150, 160, 0, 13, 1, 0.0625f, 0.4375f})) << keys;
    // Screen y grows downward, so the sine is subtracted from the centre's y. A's label is drawn
    // 40 px left of and 50 px above the point at 202.5°, and B's 10 px right of and 50 px above
    // the point at −22.5°.
    const float ax = 1008 + 160 * std::cos(202.5f * kPi / 180);
    const float ay = 150 - 160 * std::sin(202.5f * kPi / 180);
    const float bx = 1008 + 160 * std::cos(-22.5f * kPi / 180);
    const float by = 150 - 160 * std::sin(-22.5f * kPi / 180);
    // All four labels come after the same single pause, so they show up together.
    EXPECT_EQ(t.PausesBefore({1008, 370, 0, "O'"}), 1) << keys;
    EXPECT_EQ(t.PausesBefore({994, 90, 3, "O"}), 1) << keys;
    EXPECT_EQ(t.PausesBefore({ax - 40, ay - 50, 3, "A"}), 1) << keys;
    EXPECT_EQ(t.PausesBefore({bx + 10, by - 50, 3, "B"}), 1) << keys;
  }
}

// Three cups of water fill the cylinder to a third, two thirds and the top
// of its 200 px; each cup is drawn full, then empty once poured; the second
// stands 200 px right of the first and the third 150 px above the second.
TEST(AldovaFigures, PouringFillsTheCylinderInThirds) {
  const Trace t = PlayAldova("2 Enter 1 Enter Space*60");
  const std::vector<std::vector<float>> surfaces = [&] {
    std::vector<std::vector<float>> found;
    for (const std::vector<float>& e : t.Ops("fillellipse")) {
      // Water surfaces are the eight-number fillellipses of radius 100 with 10 and 11 in the next
      // two places. Exactly three must appear.
      if (e.size() == 8 && e[2] == 100 && e[3] == 10 && e[4] == 11) found.push_back(e);
    }
    return found;
  }();
  ASSERT_EQ(surfaces.size(), 3u);
  // The cylinder's bottom is at y 300 and its top at 100, so each cup raises the surface by 200/3
  // ≈ 66.7 px: to 233.3, then 166.7, then 100.
  EXPECT_NEAR(surfaces[0][1], 300 - 200.0f / 3, 0.01f);
  EXPECT_NEAR(surfaces[1][1], 300 - 400.0f / 3, 0.01f);
  EXPECT_NEAR(surfaces[2][1], 100, 0.01f);

  // The cups' lower halves, full (11) or empty (13), in the order drawn.
  std::vector<std::vector<float>> cups;
  for (const std::vector<float>& e : t.Ops("fillellipse")) {
    // A cup's lower half is a full-aspect half ellipse of radius 100, from 0 to 0.5. Its fifth
    // number is the fill: 11 when full, 13 when empty.
    if (e.size() == 8 && e[2] == 100 && e[5] == 1 && e[6] == 0 && e[7] == 0.5f) cups.push_back(e);
  }
  ASSERT_EQ(cups.size(), 6u);
  // Positions are checked against the first cup's x, so only the offsets are fixed: the second and
  // third cups sit 200 px right of the first, and the third at y 50, 150 px higher.
  const float x1 = cups[0][0];
  const std::vector<std::vector<float>> want = {{x1, 200, 11}, {x1, 200, 13},       {x1 + 200, 200, 11},
                                                {x1 + 200, 200, 13}, {x1 + 200, 50, 11}, {x1 + 200, 50, 13}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(cups[i][0], want[i][0], 0.01f) << "cup " << i;
    EXPECT_NEAR(cups[i][1], want[i][1], 0.01f) << "cup " << i;
    EXPECT_EQ(cups[i][4], want[i][2]) << "cup " << i;
  }
  // The erase keeps the text column: from the frame's left edge onward.
  bool erased = false;
  for (const std::vector<float>& box : t.Ops("fillbox")) {
    // Some erase box must start 350 px left of the first cup, be 1760 px wide and run from y 0 to
    // 1800.
    erased = erased || (box[1] == 0 && box[2] - box[0] == 1760 && box[3] == 1800 && box[0] == x1 - 350);
  }
  EXPECT_TRUE(erased);
}

// The highlight band: the back bow dotted in 15, the front bow in 15 at
// draw width 20, then width 5 again; the sphere of step 4 in colour 14.
TEST(AldovaFigures, SphereBandsAreDrawnInTheBackgroundAtWidthTwenty) {
  const Trace t = PlayAldova("2 Enter 4 Enter Space*60");
  // The sphere of radius 180 at (940, 210) is filled with 14, and its outline is drawn at the same
  // place.
  EXPECT_TRUE(HasOp(t, "fillellipse", {940, 210, 180, 0, 14, 1, 0, 0}));
  EXPECT_TRUE(HasOp(t, "ellipse", {940, 210, 180, 0, 1, 0, 0}));
  int widthTwenty = 0;
  bool backAgain = false;
  // The pen must switch to width 20 exactly once, and some later line must set width 5 again. A
  // width 5 set before the width 20 does not count.
  for (const std::string& line : t.lines) {
    if (line == "width 20") ++widthTwenty;
    if (widthTwenty > 0 && line == "width 5") backAgain = true;
  }
  EXPECT_EQ(widthTwenty, 1);
  EXPECT_TRUE(backAgain);
  EXPECT_EQ(CountTexts(t, "3cm", 3), 1);
}

// The quarter disc OAB, then the hemisphere over it: upper half disc and the
// base's front half in 14, outlines afterwards, the right angle twice.
TEST(AldovaFigures, QuarterDiscTurnsIntoAHemisphere) {
  const Trace t = PlayAldova("2 Enter 5 Enter Space*60");
  // A quarter outline from 0.75 to 1 of a turn, radius 210 about (890, 310): the quarter disc OAB.
  EXPECT_TRUE(HasOp(t, "ellipse", {890, 310, 210, 0, 1, 0.75f, 1}));
  // The upper half disc (0.5 to 1) and the base's half from 0 to 0.5, squashed to a third, both
  // filled with 14. The next two checks ask for the same arcs as outlines.
  EXPECT_TRUE(HasOp(t, "fillellipse", {890, 310, 210, 14, 14, 1, 0.5f, 1}));
  EXPECT_TRUE(HasOp(t, "fillellipse", {890, 310, 210, 14, 14, 1.0f / 3, 0, 0.5f}));
  EXPECT_TRUE(HasOp(t, "ellipse", {890, 310, 210, 0, 1.0f / 3, 0, 0.5f}));
  EXPECT_TRUE(HasOp(t, "ellipse", {890, 310, 210, 0, 1, 0.5f, 1}));
  // Labels sit off the centre. A is 14 px left of it at y 50, 50 above the top at 100. B is 10 px
  // past the radius end at 1100, and O 40 px left of the centre, both 8 px below it.
  EXPECT_EQ(t.PausesBefore({876, 50, 3, "A"}), 0);
  EXPECT_EQ(t.PausesBefore({1110, 318, 3, "B"}), 0);
  EXPECT_EQ(t.PausesBefore({850, 318, 3, "O"}), 0);
  EXPECT_EQ(CountTexts(t, "O", 3), 2);  // O again over the hemisphere; A and B only once
  EXPECT_EQ(CountTexts(t, "A", 3), 1);
  EXPECT_EQ(CountTexts(t, "6cm", 3), 4);
}

}  // namespace
}  // namespace aldova_test
