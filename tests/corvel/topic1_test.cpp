// topic1_test.cpp - Corvel topic 1: the leaning tower and its viewpoint
// animation, the growing line and plane, and the conditions that determine
// a plane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corvel_play.h"

namespace corvel_test {
namespace {

const std::vector<StepFacts>& Topic1Facts() {
  static const std::vector<StepFacts> facts = {
      {"leaning tower, 1 at the first prompt",
       "1 Enter 1 Enter Space 1 Space",
       3,
       {{40, 20, 3, "「教科書P193 ピサの斜塔」どこから撮った写真？"},
        {632, 101, 0, "A"},
        {482, 251, 0, "B"},
        {782, 251, 0, "C"},
        {660, 101, 5, "イ"},
        {478, 309, 5, "ウ"},
        {810, 251, 5, "ア"},
        {40, 80, 0, "空間図形を考える場合には、"},
        {40, 130, 3, "どの部分をどこから見るかを"},
        {40, 180, 3, "きちんと決める。"}}},
      {"line and plane growing",
       "1 Enter 2 Enter Space*28",
       28,
       {{40, 30, 3, "<直線>"},
        {-1, 30, 0, "…両方にかぎりなくのびている"},
        {40, 30, 3, "<平面>"},
        {-1, 30, 0, "…かぎりなくひろがっている"},
        {40, 30, 3, "直線ABは平面P上にある"},
        {80, 80, 0, "2点A,Bが平面P上にあるとき"},
        {586, 312, 3, "A"},
        {676, 258, 3, "B"},
        {631, 285, 3, "l"},
        {490, 330, 3, "P"}}},
      {"conditions that determine a plane",
       "1 Enter 3 Enter Space*22",
       22,
       {{40, 30, 3, "平面が1つに決まる場合を調べよう。"},
        {40, 80, 3, "①"},
        {-1, 80, 0, "直線lをふくむ平面"},
        {100, 130, 7, "いくつもあるからちがう"},
        {40, 180, 3, "②"},
        {-1, 180, 0, "直線lと点Cをふくむ平面"},
        {100, 230, 7, "1つに決まる"},
        {40, 280, 3, "③"},
        {-1, 280, 0, "1つの直線上にない3点をふくむ平面"},
        {100, 330, 7, "1つに決まる"},
        {-1, 330, 0, "(問1)"},
        {40, 380, 3, "④"},
        {-1, 380, 0, "交わる2直線をふくむ平面"},
        {100, 430, 7, "1つに決まる"},
        {40, 480, 3, "⑤"},
        {-1, 480, 0, "平行な2直線をふくむ平面"},
        {100, 530, 7, "1つに決まる"},
        {939.7, 310, 3, "l"},  // x34 - 2.5 SIZE, y34 - 18
        {1144.7, 278, 3, "C"},  // point 35
        {680, 30, 3, "<平面が1つに決まる場合>"},
        {680, 80, 3, "1"},
        {-1, 80, 5, "1つの直線上にない3点"},
        {680, 130, 3, "2"},
        {-1, 130, 5, "1つの直線とその上にない点"},
        {680, 180, 3, "3"},
        {-1, 180, 5, "交わる2直線"},
        {680, 230, 3, "4"},
        {-1, 230, 5, "平行な2直線"},
        {600, 420, 7, "P194Q"},
        {-1, 420, 0, "三脚が平らでない地面に"},
        {636, 470, 0, "立てても安定する理由は?"},
        {636, 520, 5, "三脚の先端の3つの点によって"},
        {636, 570, 5, "1つの平面が決まるから"}}},
  };
  return facts;
}

TEST(CorvelTopic1, StepsWriteTheirTextsAndPauseAsScripted) {
  for (const StepFacts& step : Topic1Facts()) ExpectStepFacts(step, kTopic1Bar);
}

// A step run twice from its bar draws the same screens.
TEST(CorvelTopic1, StepChosenTwiceDrawsTheSame) {
  ExpectSameScreenTwice("1 Enter 1 Enter Space*8 1 Space 1 Enter Space*8 1 Space", "entry 1", 1, kTopic1Bar);
  ExpectSameScreenTwice("1 Enter 2 Enter Space*28 2 Enter Space*28", "entry 2", 0, kTopic1Bar);
  ExpectSameScreenTwice("1 Enter 3 Enter Space*22 3 Enter Space*22", "entry 3", 0, kTopic1Bar);
}

// The marker walks 15° a key round point 0 (646, 301) on a circle of 120;
// the tower's top (upright at (1000, 295)) moves sideways only.
TEST(CorvelTopic1, ViewpointAnimationTurnsAndEnds) {
  struct Frame {
    int keys;
    float shift;
    float markerX, markerY;
  };
  const std::vector<Frame> frames = {
      {0, 0, 646, 421},       {6, -12.54f, 766, 301},  {12, 0, 646, 181},
      {18, 12.54f, 526, 301}, {24, 0, 646, 421},       {25, -2.09f, 677.06f, 416.91f},
  };
  for (const Frame& f : frames) {
    std::string keys = "1 Enter 1 Enter Space";
    if (f.keys > 0) keys += " Space*" + std::to_string(f.keys);
    keys += " 1 Space";
    Play p = PlayCorvel(keys);
    ASSERT_EQ(p.status, 0) << f.keys;
    EXPECT_EQ(p.Count("text 48 666 9 plain １で次のステップ。他のキーで動かす。"), f.keys + 1) << f.keys;
    EXPECT_EQ(p.Count(kTopic1Bar), 2) << f.keys;

    const Op* tower = nullptr;
    std::vector<Op> lines = p.Ops("line");
    for (const Op& op : lines) {
      if (op[4] == 3 && std::fabs(op[0] - 1000) < 0.1 && std::fabs(op[1] - 535) < 0.1) tower = &op;
    }
    ASSERT_NE(tower, nullptr);
    EXPECT_NEAR((*tower)[2] - 1000, f.shift, 0.05) << f.keys;
    EXPECT_NEAR((*tower)[3], 295, 0.01) << f.keys;

    const Op* marker = nullptr;
    std::vector<Op> dots = p.Ops("fillellipse");
    for (const Op& op : dots) {
      if (op[2] == 6 && op[3] == 5) marker = &op;
    }
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR((*marker)[0], f.markerX, 0.05) << f.keys;
    EXPECT_NEAR((*marker)[1], f.markerY, 0.05) << f.keys;
    // A and B are drawn once, before the loop; C in every frame.
    EXPECT_EQ(p.CountText({632, 101, 0, "A"}), 1) << f.keys;
    EXPECT_EQ(p.CountText({482, 251, 0, "B"}), 1) << f.keys;
    EXPECT_EQ(p.CountText({782, 251, 0, "C"}), f.keys + 2) << f.keys;
  }
}

TEST(CorvelTopic1, TowerStandsOnTheCrossingOfTheGroundDiagonals) {
  Play p = PlayCorvel("1 Enter 1 Enter Space 1 Space");
  EXPECT_EQ(p.Count("polyline 0 820 595 1180 595 1090 505 910 505 820 595"), 2);
  EXPECT_EQ(p.Count("line 820 595 1090 505 0"), 2);
  EXPECT_EQ(p.Count("line 1180 595 910 505 0"), 2);
  EXPECT_EQ(p.Count("ellipse 646 301 120 0 1 0 0"), 2);
  // The tower is drawn 35 wide and the width goes back to 5.
  std::vector<std::string> l = p.lines;
  for (size_t i = 0; i + 2 < l.size(); ++i) {
    if (l[i].rfind("line 1000", 0) == 0 && l[i].back() == '3') {
      EXPECT_EQ(l[i - 1], "width 35");
      EXPECT_EQ(l[i + 1], "width 5");
    }
  }
}

// Pass k leaves every radius at its start times 1 + k(k+1)/6, about the
// fixed middle (645, 335): the segment first, then the plane with it.
TEST(CorvelTopic1, LineAndPlaneGrowAboutTheirMiddle) {
  Play p = PlayCorvel("1 Enter 2 Enter Space*28");
  ASSERT_EQ(p.status, 0);
  std::vector<Op> segments;
  for (const Op& op : p.Ops("line")) {
    if (op[4] == 0) segments.push_back(op);
  }
  std::vector<Op> planes;
  for (const Op& op : p.Ops("polygon")) {
    if (op[1] == 13) planes.push_back(op);
  }
  ASSERT_EQ(segments.size(), 13u + 13u + 1u);
  ASSERT_EQ(planes.size(), 13u + 1u);
  const float half = std::sqrt(75.f * 75 + 45.f * 45);    // 0 to 1
  const float longHalf = std::sqrt(165.f * 165 + 45.f * 45);  // 0 to 3
  for (int part = 0; part < 2; ++part) {
    for (int k = 0; k <= 12; ++k) {
      const Op& s = segments[part * 13 + k];
      const float factor = 1 + k * (k + 1) / 6.f;
      EXPECT_NEAR((s[0] + s[2]) / 2, 645, 0.05) << part << " " << k;
      EXPECT_NEAR((s[1] + s[3]) / 2, 335, 0.05) << part << " " << k;
      EXPECT_NEAR(std::hypot(s[2] - s[0], s[3] - s[1]) / 2, half * factor, 0.01 * factor) << k;
      if (part == 1) {
        const Op& plane = planes[k];
        EXPECT_NEAR(std::hypot(plane[2] - 645, plane[3] - 335), longHalf * factor, 0.01 * factor) << k;
      }
    }
  }
  // The line part erases right of x 400 only, so its heading stays; the
  // plane part clears everything and writes its heading again each frame.
  EXPECT_EQ(p.Count("fillbox 400 0 2160 1800 15 15"), 13);
  EXPECT_EQ(p.Count("text 40 30 3 formula <直線>"), 1);
  EXPECT_EQ(p.Count("text 40 30 3 formula <平面>"), 14);
  // Frame 12 reaches thousands of pixels past the screen.
  EXPECT_NEAR(half * 27, 2361, 1);
  // The closing screen: the first plane with the segment 1-2 on it.
  EXPECT_EQ(planes.back().size(), 12u);
  EXPECT_EQ(p.Count("polygon 0 13 480 380 660 380 810 290 630 290 480 380"), 1);
  const Op& closing = segments.back();
  EXPECT_EQ(closing, (std::vector<float>{570, 380, 720, 290, 0}));
}

// The planes through line l on step ③'s frame: 31 = (890, 400), R1 = 180.
TEST(CorvelTopic1, PlanesThroughLineLStandWhereTheyShould) {
  Play p = PlayCorvel("1 Enter 3 Enter Space*22");
  ASSERT_EQ(p.status, 0);
  bool lineL = false;
  for (const Op& op : p.Ops("line")) {
    lineL = lineL || (op[0] == 890 && op[1] == 400 && std::fabs(op[2] - 1045.88) < 0.1 &&
                      std::fabs(op[3] - 310) < 0.1 && op[4] == 0);
  }
  EXPECT_TRUE(lineL);
  // vertical plane 5-6-7-8
  EXPECT_TRUE(HasPolygon(p, 0, {890, 220, 890, 580, 1045.88, 490, 1045.88, 130, 890, 220}));
  // tilted plane 9-10-11-12
  EXPECT_TRUE(HasPolygon(p, 0, {762.72, 272.72, 1017.28, 527.28, 1173.16, 437.28, 918.6, 182.72, 762.72, 272.72}));
  // horizontal plane 1-2-3-4, with and without its edges
  EXPECT_TRUE(HasPolygon(p, 13, {710, 400, 1070, 400, 1225.88, 310, 865.88, 310, 710, 400}));
  EXPECT_TRUE(HasPolygon(p, 0, {710, 400, 1070, 400, 1225.88, 310, 865.88, 310, 710, 400}));
  // The visible outline of the vertical plane ends where it passes behind
  // the tilted plane, at 14.
  bool outline = false;
  for (const Op& op : p.Ops("polyline")) {
    outline = outline || (op.size() == 11 && std::fabs(op[9] - 1004.1) < 0.2 && std::fabs(op[10] - 514.1) < 0.2);
  }
  EXPECT_TRUE(outline);
  // Markers of case ④: A at the crossing 36, B at 32, C at 2.
  EXPECT_TRUE(p.HasText({953.94f, 305, 3, "A"}));
  EXPECT_TRUE(p.HasText({1031.88f, 260, 3, "B"}));
  EXPECT_TRUE(p.HasText({1056, 350, 3, "C"}));
  // Each case erases only right of x 680 and below y 100.
  EXPECT_EQ(p.Count("fillbox 680 100 2440 1900 15 15"), 4);
}

}  // namespace
}  // namespace corvel_test
