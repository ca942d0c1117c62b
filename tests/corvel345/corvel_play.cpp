// corvel_play.cpp - see corvel_play.h.
#include "tests/corvel345/corvel_play.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "tests/support/process.h"

namespace corvel_test {

Play PlayCorvel(const std::string& keys) {
  std::string dir = testing_support::MakeTempDir("corvel345");
  std::string trace = dir + "/trace.txt";
  auto result = testing_support::RunProcess({LESSONPLAY_PATH, "corvel", "--keys", keys, "--trace", trace}, 120);
  Play play;
  play.status = result.status;
  play.lines = testing_support::ReadLines(trace);
  return play;
}

const std::vector<Step>& AllSteps() {
  static const char* kBar3 = "①垂直定義　②三角定規　③問4　④終了";
  static const char* kBar4 = "①P198Q　②垂直　③問5　④例　⑤終了";
  static const char* kBar5 = "①距離　②高さ　③問6　④終了";
  // Step ② ends both of its animations at once with "1" and then shows
  // its six closing pauses.
  static const std::vector<Step> steps = {
      {"definition", "3", "1", "Space*8", 8, kBar3, "4"},
      {"set squares", "3", "2", "1 1 Space*6", 2 + 6, kBar3, "4"},
      {"problem 4", "3", "3", "Space*3", 3, kBar3, "4"},
      {"book", "4", "1", "Space*5", 5, kBar4, "5"},
      {"perpendicular", "4", "2", "Space*2", 2, kBar4, "5"},
      {"problem 5", "4", "3", "Space*12", 12, kBar4, "5"},
      {"example", "4", "4", "Space*8", 8, kBar4, "5"},
      {"distance", "5", "1", "Space*10", 10, kBar5, "4"},
      {"heights", "5", "2", "Space*8", 8, kBar5, "4"},
      {"problem 6", "5", "3", "Space*7", 7, kBar5, "4"},
  };
  return steps;
}

const Step& StepNamed(const std::string& name) {
  for (const auto& step : AllSteps()) {
    if (step.name == name) return step;
  }
  std::abort();
}

const Play& PlayedStep(const std::string& name) {
  static std::map<std::string, Play> plays;
  auto it = plays.find(name);
  if (it == plays.end()) {
    const Step& s = StepNamed(name);
    std::string keys = std::string(s.topic) + " Enter " + s.item + " Enter " + s.beats + " " + s.last + " Enter 7 Enter";
    it = plays.emplace(name, PlayCorvel(keys)).first;
  }
  return it->second;
}

bool ParseText(const std::string& line, Text& out) {
  if (line.rfind("text ", 0) != 0) return false;
  // text X Y C KIND TEXT: the text is everything after the fifth blank.
  size_t pos = 0;
  std::vector<std::string> fields;
  for (int i = 0; i < 5; ++i) {
    size_t next = line.find(' ', pos);
    if (next == std::string::npos) return false;
    fields.push_back(line.substr(pos, next - pos));
    pos = next + 1;
  }
  out.x = std::stof(fields[1]);
  out.y = std::stof(fields[2]);
  out.colour = std::stoi(fields[3]);
  out.text = line.substr(pos);
  return true;
}

std::vector<Text> TextsOf(const std::vector<std::string>& lines) {
  std::vector<Text> texts;
  Text t;
  for (const auto& line : lines) {
    if (ParseText(line, t)) texts.push_back(t);
  }
  return texts;
}

std::vector<std::string> AfterEntry(const Play& play, int n) {
  std::vector<std::string> out;
  int seen = -1;
  for (const auto& line : play.lines) {
    if (line.rfind("entry", 0) == 0) {
      ++seen;
      if (seen > n) break;
      continue;
    }
    if (seen == n) out.push_back(line);
  }
  return out;
}

int EntryCount(const Play& play) { return CountPrefix(play.lines, "entry"); }

int CountLines(const std::vector<std::string>& lines, const std::string& exact) {
  int n = 0;
  for (const auto& line : lines) n += line == exact;
  return n;
}

int CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(WithPrefix(lines, prefix).size());
}

std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

std::vector<float> NumbersOf(const std::string& line, int skip) {
  std::istringstream in(line);
  std::string word;
  for (int i = 0; i < skip && in >> word; ++i) {
  }
  std::vector<float> v;
  while (in >> word) v.push_back(std::stof(word));
  return v;
}

std::vector<std::string> StepDrawing(const std::vector<std::string>& run) {
  size_t lastPause = 0;
  for (size_t i = 0; i < run.size(); ++i) {
    if (run[i] == "pause") lastPause = i;
  }
  std::vector<std::string> out;
  for (size_t i = 0; i < run.size(); ++i) {
    if (i > lastPause && run[i].rfind("key ", 0) == 0) break;
    if (run[i].rfind("width ", 0) != 0) out.push_back(run[i]);
  }
  return out;
}

bool EndsAtBar(const std::vector<std::string>& run, const std::string& bar) {
  size_t start = 0;
  for (size_t i = 0; i < run.size(); ++i) {
    if (run[i] == "pause") start = i + 1;
  }
  return HasText(TextsOf({run.begin() + static_cast<long>(start), run.end()}), 16, 666, 0, bar);
}

bool Near(const std::vector<float>& a, const std::vector<float>& b, float tolerance) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::fabs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

bool HasText(const std::vector<Text>& texts, float x, float y, int colour, const std::string& text) {
  for (const auto& t : texts) {
    if (t.text != text || t.colour != colour) continue;
    if (x >= 0 && std::fabs(t.x - x) > 0.5f) continue;
    if (y >= 0 && std::fabs(t.y - y) > 0.5f) continue;
    return true;
  }
  return false;
}

}  // namespace corvel_test
