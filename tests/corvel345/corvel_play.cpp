// corvel_play.cpp - see corvel_play.h.
#include "tests/corvel345/corvel_play.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>


namespace corvel_test {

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

std::vector<Text> TextsOf(const std::vector<std::string>& lines) {
  return Play{0, lines}.Texts();
}

std::vector<std::string> AfterEntry(const Play& play, int n) {
  return play.AfterEntry(n).lines;
}

int EntryCount(const Play& play) { return CountPrefix(play.lines, "entry"); }

int CountLines(const std::vector<std::string>& lines, const std::string& exact) {
  return Play{0, lines}.Count(exact);
}

int CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(WithPrefix(lines, prefix).size());
}

std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  return Play{0, lines}.LinesStarting(prefix);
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
