// corvel_play.cpp - see corvel_play.h.
#include "tests/corvel345/corvel_play.h"

#include <cstdlib>
#include <map>

namespace corvel_test {

// Built once on first call and shared by every caller; StepNamed and PlayedStep both look steps up
// here by name.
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
  // An unknown name aborts the whole test program instead of returning a reference to nothing.
  std::abort();
}

const Play& PlayedStep(const std::string& name) {
  // Each step is played only once per test program. References handed out stay valid because
  // std::map does not move its nodes when later entries are inserted.
  static std::map<std::string, Play> plays;
  auto it = plays.find(name);
  if (it == plays.end()) {
    const Step& s = StepNamed(name);
    // Example: "problem 5" gives "4 Enter 3 Enter Space*12 5 Enter 7 Enter".
    std::string keys = std::string(s.topic) + " Enter " + s.item + " Enter " + s.beats + " " + s.last + " Enter 7 Enter";
    it = plays.emplace(name, PlayCorvel(keys)).first;
  }
  return it->second;
}

std::vector<std::string> StepDrawing(const Play& run) { return run.BeforeLastKeys().Without("width ").lines; }

bool EndsAtBar(const Play& run, const std::string& bar) {
  // Beat(Count("pause")) picks the part after the last pause. There the bar must stand at (16,
  // 666) in colour 0, within kPlace.
  return run.Beat(run.Count("pause")).HasText({16, 666, 0, bar}, kPlace);
}

}  // namespace corvel_test
