// corvel_play.cpp - the checks Corvel's step tests share.
#include "corvel_play.h"

#include <cmath>
#include <string_view>

#include <gtest/gtest.h>

namespace corvel_test {

namespace {

// substr clamps to the string's length, so a string shorter than the prefix compares unequal
// instead of throwing.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::vector<std::string> StepDrawing(const Play& run) {
  std::vector<std::string> out;
  for (const std::string& line : run.lines) {
    // Key, entry and end lines differ between the first and second run of a step even when the
    // drawing is the same.
    if (StartsWith(line, "key ") || StartsWith(line, "entry ") || StartsWith(line, "end ") ||
        StartsWith(line, "width ")) {
      continue;
    }
    // The entry's blinking caret (radius 4 on the answer line) depends on
    // timing, not on the lesson.
    if (StartsWith(line, "fillellipse ") && line.find(" 656 4 ") != std::string::npos) continue;
    out.push_back(line);
  }
  return out;
}

void ExpectStepFacts(const StepFacts& step, const char* bar) {
  Play p = PlayCorvel(step.keys);
  EXPECT_EQ(p.status, 0) << step.name;
  EXPECT_EQ(p.Count("pause"), step.pauses) << step.name;
  // Two bars are expected: one at the topic's landing and one when the step hands control back.
  EXPECT_EQ(p.Count(bar), 2) << step.name;
  for (const TextFact& t : step.texts) {
    EXPECT_TRUE(p.HasText({static_cast<float>(t.x), static_cast<float>(t.y), t.colour, t.text})) << step.name << ": " << t.text << " at " << t.x << ", " << t.y;
  }
}

void ExpectSameScreenTwice(const char* keys, const char* entry, int first, const char* bar) {
  Play p = PlayCorvel(keys);
  ASSERT_EQ(p.status, 0) << keys;
  std::vector<std::string> once = StepDrawing(p.Section(entry, first).Until(bar));
  std::vector<std::string> twice = StepDrawing(p.Section(entry, first + 1).Until(bar));
  // More than 20 lines are required so that two empty or truncated sections cannot pass by
  // matching each other.
  EXPECT_GT(once.size(), 20u) << keys;
  EXPECT_EQ(once, twice) << keys;
}

bool HasPolygon(const Play& p, int edges, const std::vector<float>& xy) {
  for (const Op& op : p.Ops("polygon")) {
    // The first two numbers come before the points, so the size must be exactly two more than xy;
    // the first number must equal edges.
    if (op[0] != edges || op.size() != xy.size() + 2) continue;
    bool same = true;
    // Every coordinate must lie within 0.2 px, and the first polygon that matches returns true.
    for (size_t i = 0; i < xy.size(); ++i) same = same && std::fabs(op[i + 2] - xy[i]) < 0.2;
    if (same) return true;
  }
  return false;
}

}  // namespace corvel_test
