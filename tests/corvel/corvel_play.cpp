// corvel_play.cpp - running Corvel under lessonplay and reading its trace.
#include "corvel_play.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/process.h"

namespace corvel_test {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

Play PlayCorvel(const std::string& keys) {
  static const std::string dir = testing_support::MakeTempDir("corvel_tests");
  static int runs = 0;
  const std::string trace = dir + "/trace" + std::to_string(++runs) + ".txt";
  testing_support::ProcessResult r =
      testing_support::RunProcess({LESSONPLAY_PATH, "corvel", "--keys", keys, "--trace", trace, "--time", "12:00:00"});
  Play play;
  play.status = r.status;
  play.lines = testing_support::ReadLines(trace);
  std::remove(trace.c_str());
  return play;
}

std::vector<Text> Play::Texts() const {
  std::vector<Text> texts;
  for (const std::string& line : lines) {
    if (!StartsWith(line, "text ")) continue;
    std::istringstream in(line.substr(5));
    Text t;
    in >> t.x >> t.y >> t.colour >> t.kind;
    std::getline(in, t.text);
    if (!t.text.empty() && t.text[0] == ' ') t.text.erase(0, 1);
    texts.push_back(t);
  }
  return texts;
}

std::vector<Op> Play::Ops(std::string_view name) const {
  std::vector<Op> ops;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    Op op;
    in >> op.name;
    if (op.name != name) continue;
    float v;
    while (in >> v) op.v.push_back(v);
    ops.push_back(op);
  }
  return ops;
}

int Play::Count(std::string_view line) const {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

bool Play::HasText(float x, float y, int colour, std::string_view text) const {
  return CountText(x, y, colour, text) > 0;
}

int Play::CountText(float x, float y, int colour, std::string_view text) const {
  int n = 0;
  for (const Text& t : Texts()) {
    n += (x < 0 || std::fabs(t.x - x) < 0.5) && std::fabs(t.y - y) < 0.5 && t.colour == colour && t.text == text;
  }
  return n;
}

Play Play::Section(std::string_view marker, int n) const {
  Play part;
  part.status = status;
  int seen = -1;
  for (const std::string& line : lines) {
    if (line == marker) {
      ++seen;
      if (seen > n) break;
    }
    if (seen == n) part.lines.push_back(line);
  }
  return part;
}

Play Play::Until(std::string_view line) const {
  Play part;
  part.status = status;
  for (const std::string& l : lines) {
    if (l == line) break;
    part.lines.push_back(l);
  }
  return part;
}

std::vector<std::string> Play::Drawing() const {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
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

std::string Play::EndReason() const {
  for (const std::string& line : lines) {
    if (StartsWith(line, "end ")) return line.substr(4);
  }
  return "";
}

void ExpectStepFacts(const StepFacts& step, const char* bar) {
  Play p = PlayCorvel(step.keys);
  EXPECT_EQ(p.status, 0) << step.name;
  EXPECT_EQ(p.Count("pause"), step.pauses) << step.name;
  EXPECT_EQ(p.Count(bar), 2) << step.name;
  for (const TextFact& t : step.texts) {
    EXPECT_TRUE(p.HasText(t.x, t.y, t.colour, t.text)) << step.name << ": " << t.text << " at " << t.x << ", " << t.y;
  }
}

void ExpectSameScreenTwice(const char* keys, const char* entry, int first, const char* bar) {
  Play p = PlayCorvel(keys);
  ASSERT_EQ(p.status, 0) << keys;
  std::vector<std::string> once = p.Section(entry, first).Until(bar).Drawing();
  std::vector<std::string> twice = p.Section(entry, first + 1).Until(bar).Drawing();
  EXPECT_GT(once.size(), 20u) << keys;
  EXPECT_EQ(once, twice) << keys;
}

bool HasPolygon(const Play& p, int edges, const std::vector<float>& xy) {
  for (const Op& op : p.Ops("polygon")) {
    if (op.v[0] != edges || op.v.size() != xy.size() + 2) continue;
    bool same = true;
    for (size_t i = 0; i < xy.size(); ++i) same = same && std::fabs(op.v[i + 2] - xy[i]) < 0.2;
    if (same) return true;
  }
  return false;
}

}  // namespace corvel_test
