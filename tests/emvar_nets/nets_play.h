// nets_play.h - the steps of Emvar topics 2 and 3 as the tests play them
// from program start: their bars, their keys and their pauses.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/emvar/emvar_play.h"

namespace emvar_nets_test {

using emvar_test::AnyKeyPausesBefore;
using emvar_test::Play;
using emvar_test::Text;

inline constexpr const char* kNetsBar =
    "text 16 666 0 plain  ①復習正三角柱　②円柱　③P203Q　④P204Q　⑤正六角錐　⑥円錐　⑦終了";
inline constexpr const char* kSectorBar = "text 16 666 0 plain  ①P205Q　②中心角　③問2　④終了";

// A step: main-menu item `topic`, bar item `item`, and the any-key pauses
// it waits for before it returns to its bar.
struct Step {
  const char* name;
  int topic;
  int item;
  int pauses;
};
inline void PrintTo(const Step& s, std::ostream* os) { *os << s.name; }

const std::vector<Step>& AllSteps();
const char* BarOf(const Step& s);
// A text a step writes (x < 0: anywhere on its line, a text continuing it)
// and the number of pauses before it.
struct Fact {
  Text text;
  int pauses;
};

struct StepFacts {
  Step step;
  std::vector<Fact> facts;
};
inline void PrintTo(const StepFacts& s, std::ostream* os) { *os << s.step.name; }

// Instantiated per topic with its table of facts.
class NetsStepFacts : public ::testing::TestWithParam<StepFacts> {};

// "T Enter I Enter Space*P": the step chosen once and played to its end.
std::string StepKeys(const Step& s);
std::string ChoiceKeys(const Step& s);  // "I Enter Space*P", from the bar

// A drawing operation's numbers, as Play::Ops gives them.
using Numbers = std::vector<float>;
// The corner i (0-based) of a polygon's numbers ("polygon EDGE FILL x y ...").
inline float CornerX(const Numbers& polygon, int i) { return polygon.at(2 + 2 * i); }
inline float CornerY(const Numbers& polygon, int i) { return polygon.at(3 + 2 * i); }

}  // namespace emvar_nets_test
