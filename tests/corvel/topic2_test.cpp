// topic2_test.cpp - Corvel topic 2: the building-and-shadow scene and the
// positional relations of planes and lines, steps ①-⑥.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corvel_play.h"

namespace corvel_test {
namespace {

const std::vector<StepFacts>& Topic2Facts() {
  static const std::vector<StepFacts> facts = {
      {"① the scene",
       "2 Enter 1 Enter Space",
       1,
       {{30, 30, 7, "P195Q "},
        {-1, 30, 3, "校舎の影の図で、平面や直線の位置関係を考えよう"},
        {66, 110, 0, "平行な光によって"},
        {66, 160, 0, "ABの部分の影がEFにできている"},
        {882.85, 247.43, 0, "A"},
        {748, 424, 0, "B"},
        {766, 560, 0, "C"},
        {886.85, 387.43, 0, "D"},
        {1086.85, 412.43, 0, "E"},
        {990, 545, 0, "F"},
        {825, 395, 7, "P"},
        {825, 510, 7, "Q"}}},
      {"② two planes",
       "2 Enter 2 Enter Space*5",
       5,
       {{40, 30, 3, "<平面の位置関係>"},
        {251.96, 250, 3, "l"},
        {105.15, 165.15, 3, "P"},
        {70, 250, 3, "Q"},
        {70, 95.15, 5, "(1)交わる"},
        {110, 490, 3, "P"},
        {70, 530, 3, "Q"},
        {70, 420, 5, "(2)平行"},
        {110, 590, 3, "P∥Q"},
        {293.92, 190, 3, "交線"},
        {460, 30, 7, "① "},
        {-1, 30, 0, "直線EFはどの平面とどの平面の交線ですか?"},
        {536, 90, 3, "平面Pと平面Q"}}},
      {"③ a plane and a line",
       "2 Enter 3 Enter Space*5",
       5,
       {{30, 20, 3, "<平面と直線の位置関係>"},
        {241.96, 150, 3, "l"},
        {60, 150, 3, "P"},
        {60, 80, 5, "(1)平面上にある"},
        {140, 275, 3, "l"},
        {60, 330, 3, "P"},
        {60, 230, 5, "(2)交わる"},
        {80, 465, 3, "l"},
        {60, 520, 3, "P"},
        {100, 580, 3, "l∥P"},
        {60, 420, 5, "(3)平行"},
        {460, 30, 7, "② "},
        {-1, 30, 0, "平面Qと直線ABの位置関係は?"},
        {536, 90, 3, "平行 AB∥Q"}}},
      {"④ two lines",
       "2 Enter 4 Enter Space*10",
       10,
       {{30, 20, 3, "<直線の位置関係>"},
        {279.9, 130, 3, "l"},
        {429.9, 130, 3, "m"},
        {65, 195, 3, "P"},
        {65, 70, 5, "(1)交わる"},
        {214.95, 352.5, 3, "l"},
        {364.95, 352.5, 3, "m"},
        {65, 360, 3, "P"},
        {115, 420, 3, "l∥m"},
        {65, 275, 5, "(2)平行"},
        {775, 220, 3, "P"},
        {-1, 20, 0, "直線lとmは平行でも"},
        {-1, 70, 0, "なく、交わりもしない"},
        {775, 20, 5, "(3)ねじれの位置"},
        {30, 470, 7, "③ "},
        {-1, 470, 0, "ねじれの位置にある2つの直線は?"},
        {66, 520, 3, "ABとCF,DE,CDとBF,AE"},
        {66, 570, 3, "BCとDE,AE,ADとBF,CF"},
        {30, 610, 7, "教科書P196 問2 をやろう。"}}},
      {"⑤ edges skew to a diagonal",
       "2 Enter 5 Enter Space*3",
       3,
       {{40, 30, 7, "問2解答"},
        {40, 80, 3, "直線AGとねじれの位置にある辺"},
        {40, 130, 0, "辺DC,辺EF,辺BC,辺EH,辺BF,辺DH"},
        {40, 210, 5, "直方体の対角線"},
        {-1, 210, 3, "(AG,BH,CE,DF)"},
        {40, 260, 7, "教科書P196 問3 をやろう。"},
        {726, 170, 0, "A"},
        {726, 348, 0, "E"}}},
      {"⑥ two lines between parallel planes",
       "2 Enter 6 Enter Space",
       1,
       {{40, 30, 3, "問3解答"},
        {40, 80, 5, "直線l,mは同一平面(R)上にあって"},
        {40, 130, 5, "交わらないから、平行である。"},
        {945.88, 345, 3, "Q"},
        {697.94, 395, 7, "m"}}},
  };
  return facts;
}

TEST(CorvelTopic2, StepsWriteTheirTextsAndPauseAsScripted) {
  for (const StepFacts& step : Topic2Facts()) ExpectStepFacts(step, kTopic2Bar);
}

TEST(CorvelTopic2, StepChosenTwiceDrawsTheSame) {
  ExpectSameScreenTwice("2 Enter 1 Enter Space 1 Enter Space", "entry 1", 0, kTopic2Bar);
  ExpectSameScreenTwice("2 Enter 2 Enter Space*5 2 Enter Space*5", "entry 2", 1, kTopic2Bar);
  ExpectSameScreenTwice("2 Enter 3 Enter Space*5 3 Enter Space*5", "entry 3", 0, kTopic2Bar);
  ExpectSameScreenTwice("2 Enter 4 Enter Space*10 4 Enter Space*10", "entry 4", 0, kTopic2Bar);
  ExpectSameScreenTwice("2 Enter 5 Enter Space*3 5 Enter Space*3", "entry 5", 0, kTopic2Bar);
  ExpectSameScreenTwice("2 Enter 6 Enter Space 6 Enter Space", "entry 6", 0, kTopic2Bar);
}

// Another step in between leaves its points in X(), Y(); the next step
// still builds its own figure from its own template points.
TEST(CorvelTopic2, StepsDoNotInheritEachOthersPoints) {
  Play alone = PlayCorvel("2 Enter 6 Enter Space");
  Play after = PlayCorvel("2 Enter 4 Enter Space*10 5 Enter Space*3 6 Enter Space");
  EXPECT_EQ(StepDrawing(alone.Section("entry 6", 0).Until(kTopic2Bar)),
            StepDrawing(after.Section("entry 6", 0).Until(kTopic2Bar)));
}

// With the frame of steps ①-③ the scene's corners are A (882.85, 297.43),
// B (780, 420), C (780, 560), D (882.85, 437.43), E (1082.85, 437.43) and
// F (980, 560); step ④ draws it 50 px lower.
TEST(CorvelTopic2, SceneStandsOnItsFrame) {
  struct Case {
    const char* keys;
    float dy;
  };
  for (const Case& c : std::vector<Case>{{"2 Enter 1 Enter Space", 0}, {"2 Enter 4 Enter Space*10", 50}}) {
    Play p = PlayCorvel(c.keys);
    const float d = c.dy;
    // plane of light A, B, F, E over the shadow D, C, F, E
    EXPECT_TRUE(HasPolygon(p, 0, {882.85, 297.43f + d, 780, 420 + d, 980, 560 + d, 1082.85, 437.43f + d, 882.85,
                                  297.43f + d}))
        << c.keys;
    EXPECT_TRUE(HasPolygon(p, 11, {882.85, 437.43f + d, 780, 560 + d, 980, 560 + d, 1082.85, 437.43f + d, 882.85,
                                   437.43f + d}))
        << c.keys;
    // The light rays start beyond the roof corners: at (680, 350) to B and
    // (782.85, 227.43) to A.
    bool rayB = false, rayA = false;
    for (const Op& op : p.Ops("line")) {
      auto near = [&](float x1, float y1, float x2, float y2) {
        return std::fabs(op[0] - x1) < 0.1 && std::fabs(op[1] - y1) < 0.1 && std::fabs(op[2] - x2) < 0.1 &&
               std::fabs(op[3] - y2) < 0.1;
      };
      rayB = rayB || near(680, 350 + d, 780, 420 + d);
      rayA = rayA || near(782.85, 227.43f + d, 882.85, 297.43f + d);
    }
    EXPECT_TRUE(rayB && rayA) << c.keys;
  }
}

TEST(CorvelTopic2, CrossingAndParallelPlanesOfStep2) {
  Play p = PlayCorvel("2 Enter 2 Enter Space*5");
  // Figure 1: the tilted plane P and the level plane Q, both without outline.
  EXPECT_TRUE(HasPolygon(p, 13, {105.15, 215.15, 274.85, 384.85, 378.78, 324.85, 209.07, 155.15, 105.15, 215.15}));
  EXPECT_TRUE(HasPolygon(p, 13, {70, 300, 310, 300, 413.92, 240, 173.92, 240, 70, 300}));
  // Figure 2: P over Q, 2 cells right and up, with its outline.
  EXPECT_TRUE(HasPolygon(p, 0, {110, 540, 350, 540, 453.92, 480, 213.92, 480, 110, 540}));
  // The highlight redraws only line l of figure 1, in colour 5.
  int highlighted = 0;
  for (const Op& op : p.Ops("line")) highlighted += op[4] == 5;
  EXPECT_EQ(highlighted, 1);
}

TEST(CorvelTopic2, LineThroughThePlaneIsDottedUnderIt) {
  Play p = PlayCorvel("2 Enter 3 Enter Space*5");
  bool above = false, below = false;
  for (const Op& op : p.Ops("line")) {
    if (op[4] != 7) continue;
    above = above || (std::fabs(op[0] - 180) < 0.1 && std::fabs(op[1] - 300) < 0.1 &&
                      std::fabs(op[2] - 213.33) < 0.1 && std::fabs(op[3] - 340) < 0.1);
    below = below || (std::fabs(op[0] - 246.67) < 0.1 && std::fabs(op[1] - 380) < 0.1 &&
                      std::fabs(op[2] - 280) < 0.1 && std::fabs(op[3] - 420) < 0.1);
  }
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
  // P's front edge is drawn again over the line.
  EXPECT_EQ(p.Count("line 60 380 300 380 0"), 1);
}

TEST(CorvelTopic2, SkewLinesEndOnPlanePAlone) {
  Play p = PlayCorvel("2 Enter 4 Enter Space*10");
  // Beat 8 erases exactly figure (3)'s frame, and the scene is drawn over
  // the screen without an erase of its own.
  EXPECT_EQ(p.Count("fillbox 750 70 1225 395 15 15"), 1);
  Play afterErase = p.Section("fillbox 750 70 1225 395 15 15", 0);
  EXPECT_TRUE(afterErase.HasText({775, 220, 3, "P"}));
  EXPECT_EQ(afterErase.Count(kFullClear), 0);
}

TEST(CorvelTopic2, CuboidBackEdgeLeansShorter) {
  Play p = PlayCorvel("2 Enter 5 Enter Space*3");
  // Vertex 8 (D) is placed at 20 degrees, vertex 4 (H) at 23: DH is about
  // 112 px against 120 for AE. The letters stand at (x - 14, y - 50) and
  // (x - 14, y + 8) of their vertices.
  const Text* d = nullptr;
  const Text* h = nullptr;
  std::vector<Text> texts = p.Texts();
  for (const Text& t : texts) {
    if (t.text == "D" && t.colour == 0) d = &t;
    if (t.text == "H" && t.colour == 0) h = &t;
  }
  ASSERT_TRUE(d && h);
  EXPECT_NEAR(std::hypot(d->x - h->x, (d->y + 50) - (h->y - 8)), 112, 1);
  // The six skew edges are redrawn in colour 3: four segments and two
  // hidden edges.
  int highlighted = 0;
  for (const Op& op : p.Ops("line")) highlighted += op[4] == 3;
  EXPECT_EQ(highlighted, 4);
}

TEST(CorvelTopic2, ParallelPlanesCutInParallelLines) {
  Play p = PlayCorvel("2 Enter 6 Enter Space");
  // P's visible outline ends at 18, which falls on 8, the strip's corner.
  // The open outlines of five points: Q's (9-1-2-3-32), P's (17-13-14-15-18)
  // and the strip's (11-5-8-12-11).
  std::vector<Op> outlines;
  for (const Op& op : p.Ops("polyline")) {
    if (op.size() == 11 && op[0] == 0) outlines.push_back(op);
  }
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_NEAR(outlines[1][9], outlines[2][5], 0.05);
  EXPECT_NEAR(outlines[1][10], outlines[2][6], 0.05);
  // l and m in colour 7.
  int lines7 = 0;
  for (const Op& op : p.Ops("line")) lines7 += op[4] == 7;
  EXPECT_EQ(lines7, 2);
}

}  // namespace
}  // namespace corvel_test
