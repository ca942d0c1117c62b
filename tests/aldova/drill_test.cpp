// drill_test.cpp - the random sphere drill: volume examples until 1 is
// typed, then surface examples until 1 is typed, each with a new radius;
// --time fixes the seed, so a run is repeatable.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/aldova/aldova_play.h"

namespace aldova_test {
namespace {

struct Example {
  bool volume = false;
  int radius = 0;
  std::vector<Text> lines;  // the texts of the example after its question
};

// The examples of a run in order, told apart by their question texts.
std::vector<Example> Examples(const Trace& t) {
  std::vector<Example> examples;
  const std::vector<Text> texts = t.Texts();
  for (size_t i = 0; i < texts.size(); ++i) {
    const Text& x = texts[i];
    if (x.y == 30 && x.colour == 3 && x.text.rfind("半径", 0) == 0 && i + 1 < texts.size()) {
      Example e;
      e.volume = texts[i + 1].text == "の球の体積を求めなさい。";
      const std::string digits = x.text.substr(std::string("半径").size());
      e.radius = std::stoi(digits);
      examples.push_back(e);
    } else if (!examples.empty() && x.x == 200 && x.y >= 130) {
      examples.back().lines.push_back(x);
    }
  }
  return examples;
}

// `volumes` volume examples and `surfaces` surface examples: every example
// but the last of each kind is answered with 0 (a new one).
std::string DrillKeys(int volumes, int surfaces) {
  std::string keys = "2 Enter 3 Enter";
  for (int i = 1; i <= volumes; ++i) keys += i < volumes ? " Space*4 0 Enter" : " Space*4 1 Enter";
  for (int i = 1; i <= surfaces; ++i) keys += i < surfaces ? " Space*4 0 Enter" : " Space*4 1 Enter";
  return keys + " Space";
}

TEST(AldovaSphereDrill, WorksEveryRadiusOutWithItsReducedFraction) {
  const std::map<int, std::string> volumeResult = {{1, "=ﾀ4/3ﾀπ(cm^3)"},   {2, "=ﾀ32/3ﾀπ(cm^3)"},
                                                   {3, "=36π(cm^3)"},      {4, "=ﾀ256/3ﾀπ(cm^3)"},
                                                   {5, "=ﾀ500/3ﾀπ(cm^3)"}, {6, "=288π(cm^3)"}};
  const Trace t = PlayAldova(DrillKeys(30, 30), "10:20:30");
  ASSERT_EQ(t.status, 0);
  const std::vector<Example> examples = Examples(t);
  ASSERT_EQ(examples.size(), 60u);
  std::set<int> volumeRadii, surfaceRadii;
  for (size_t i = 0; i < examples.size(); ++i) {
    const Example& e = examples[i];
    const std::string r = std::to_string(e.radius);
    ASSERT_EQ(e.lines.size(), 4u) << "example " << i;
    EXPECT_EQ(e.volume, i < 30) << "example " << i;
    if (e.volume) {
      volumeRadii.insert(e.radius);
      EXPECT_EQ(e.lines[0].text, "V=ﾀ4/3ﾀπr^3");
      EXPECT_EQ(e.lines[1].text, " ﾀ4/3ﾀπ*" + r + "^3");
      EXPECT_EQ(e.lines[2].text, "=ﾀ4/3ﾀπ*" + std::to_string(e.radius * e.radius * e.radius));
      EXPECT_EQ(e.lines[3].text, volumeResult.at(e.radius)) << "radius " << r;
    } else {
      surfaceRadii.insert(e.radius);
      EXPECT_EQ(e.lines[0].text, "S=4πr^2");
      EXPECT_EQ(e.lines[1].text, " 4π*" + r + "^2");
      EXPECT_EQ(e.lines[2].text, "=4π*" + std::to_string(e.radius * e.radius));
      EXPECT_EQ(e.lines[3].text, "=" + std::to_string(4 * e.radius * e.radius) + "π(cm^2)");
    }
    // Worked lines 100 px apart from y 130, the result in colour 5.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(e.lines[k].y, 130 + 100 * static_cast<float>(k));
    EXPECT_EQ(e.lines[3].colour, 5);
    // No two examples in a row share a radius, across the two loops too.
    if (i > 0) {
      EXPECT_NE(e.radius, examples[i - 1].radius) << "example " << i;
    }
  }
  EXPECT_EQ(volumeRadii, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(surfaceRadii, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(AldovaSphereDrill, EachExampleStartsOnAClearedScreenWithItsSphere) {
  const Trace t = PlayAldova(DrillKeys(2, 1));
  int clears = 0;
  for (const std::string& line : t.lines) clears += line == "fillbox 0 0 3520 2400 15 15";
  EXPECT_EQ(clears, 3);
  EXPECT_EQ(t.PausesBefore({40, 30, 0, "例1 "}), 0);
  // The labelled sphere's frame spans x 760-1120: its ball at (940, 210).
  int balls = 0;
  for (const std::vector<float>& e : t.Ops("fillellipse")) balls += e.size() == 8 && e[0] == 940 && e[1] == 210 && e[2] == 180;
  EXPECT_EQ(balls, 3);
}

// Only a value of 1 ends a loop: 0, an empty entry and any other number
// bring a new example; 1/1 is 1.
TEST(AldovaSphereDrill, OnlyTheValueOneMovesOn) {
  const Trace t = PlayAldova(
      "2 Enter 3 Enter Space*4 Enter Space*4 0 Enter Space*4 7 Enter Space*4 1 / 1 Enter Space*4 - 1 Enter Space*4 "
      "1 Enter Space");
  const std::vector<Example> examples = Examples(t);
  ASSERT_EQ(examples.size(), 6u);
  for (size_t i = 0; i < examples.size(); ++i) EXPECT_EQ(examples[i].volume, i < 4) << "example " << i;
}

// After the last surface example: one pause, the pointer under its last
// worked line, then the bar.
TEST(AldovaSphereDrill, EndsOnThePointerToTheNextProblem) {
  const Trace t = PlayAldova(DrillKeys(1, 1));
  EXPECT_EQ(t.PausesBefore({40, 510, 7, "教科書P217 問1をやろう。"}), 9);
  EXPECT_EQ(t.Count(kTopic2Bar), 2);
  EXPECT_EQ(t.lines.back(), "end keys");
  EXPECT_EQ(t.Count("pause"), 9);
}

// The previous radius lasts for the whole run: the first example of a second
// visit never repeats the last of the first, and the same time gives the
// same radii.
TEST(AldovaSphereDrill, TheLastRadiusCarriesIntoTheNextVisit) {
  const std::string visit = " Space*4 1 Enter Space*4 1 Enter Space";
  for (const char* time : {"00:00:00", "01:02:03", "09:59:58", "12:30:00", "23:59:59"}) {
    const std::string keys = "2 Enter 3 Enter" + visit + " 3 Enter" + visit + " 3 Enter" + visit;
    const Trace t = PlayAldova(keys, time);
    const std::vector<Example> examples = Examples(t);
    ASSERT_EQ(examples.size(), 6u) << time;
    for (size_t i = 1; i < examples.size(); ++i) EXPECT_NE(examples[i].radius, examples[i - 1].radius) << time;
    std::vector<int> radii, again;
    for (const Example& e : examples) radii.push_back(e.radius);
    for (const Example& e : Examples(PlayAldova(keys, time))) again.push_back(e.radius);
    EXPECT_EQ(radii, again) << time;
  }
}

}  // namespace
}  // namespace aldova_test
