// nets_play.cpp - the steps of Emvar topics 2 and 3 and their keys.
#include "tests/emvar_nets/nets_play.h"

#include <string>

namespace emvar_nets_test {

// Built on the first call and returned by reference afterwards. Each entry is {name, topic, item,
// pauses}, and the facts tables repeat these same four values for the steps they cover.
const std::vector<Step>& AllSteps() {
  static const std::vector<Step> steps = {
      {"TriangularPrismNet", 2, 1, 12}, {"CylinderNet", 2, 2, 10},        {"ShortestString", 2, 3, 12},
      {"SquarePyramidNet", 2, 4, 42},   {"HexagonalPyramidNet", 2, 5, 3}, {"ConeNet", 2, 6, 14},
      {"ConeAndNetQuestion", 3, 1, 6},  {"CentralAngle", 3, 2, 11},       {"Problem2CentralAngle", 3, 3, 5},
  };
  return steps;
}

// Topic 2 steps end on the nets bar. Any other topic, which here is only topic 3, ends on the
// sector bar.
const char* BarOf(const Step& s) { return s.topic == 2 ? kNetsBar : kSectorBar; }

// ConeNet (item 6, 14 pauses) gives "6 Enter Space*14": one Space for each pause, counted after
// the item is entered.
std::string ChoiceKeys(const Step& s) { return std::to_string(s.item) + " Enter Space*" + std::to_string(s.pauses); }

// ConeNet gives "2 Enter 6 Enter Space*14", so the topic is picked from the main menu first.
std::string StepKeys(const Step& s) { return std::to_string(s.topic) + " Enter " + ChoiceKeys(s); }

}  // namespace emvar_nets_test
