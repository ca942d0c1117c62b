// exercise_run.cpp - the items of topics 3-5 and the slices of a trace that
// their runs drew.
#include "tests/aldova_exercises/exercise_run.h"

#include <cstring>
#include <map>
#include <stdexcept>

namespace aldova_exercises_test {

// Any topic other than 3 or 4 falls to the default, so it gets topic 5's bar.
std::string BarLine(int topic) {
  switch (topic) {
    case 3: return "text 16 666 0 plain P217 基本の問題 ①～⑤解答　　　⑥終了";
    case 4: return "text 16 666 0 plain P218 章の問題A ①～⑤解答　　　　⑥終了";
    default: return "text 16 666 0 plain P219 章の問題B ①～③解答　　　④終了";
  }
}

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the run.
const std::vector<Item>& AllItems() {
  static const std::vector<Item> items = {
      {"PrismCylinderVolumes", 3, 1, 6},  {"PyramidConeVolumes", 3, 2, 6}, {"PrismCylinderNets", 3, 3, 20},
      {"ConeSurfaceArea", 3, 4, 11},      {"SphereRadius4", 3, 5, 8},      {"PrismEdgesAndFaces", 4, 1, 9},
      {"FourSolidsSorted", 4, 2, 6},      {"ThreeSolids", 4, 3, 18},       {"SweptCone", 4, 4, 8},
      {"CubeAngles", 4, 5, 2},            {"ShortestString", 5, 1, 7},     {"Octahedron", 5, 2, 19},
      {"RolledCone", 5, 3, 15},
  };
  return items;
}

const Item& FindItem(const char* name) {
  for (const Item& i : AllItems()) {
    if (std::strcmp(i.name, name) == 0) return i;
  }
  // An unknown name throws, with the name as the message.
  throw std::out_of_range(name);
}

// For example, CubeAngles {4, 5, 2} gives "4 Enter 5 Enter Space*2".
std::string ItemKeys(const Item& i) { return std::to_string(i.topic) + " Enter " + AgainKeys(i); }

std::string AgainKeys(const Item& i) {
  return std::to_string(i.item) + " Enter Space*" + std::to_string(i.pauses);
}

Trace ItemRun(const Trace& t, int topic, int n) {
  const std::string bar = BarLine(topic);
  int seen = 0;
  size_t i = 0;
  for (; i < t.lines.size(); ++i) {
    // The short-circuit means `seen` counts bar lines only; if there are fewer than n bars, `i`
    // ends at the end and the run comes back empty.
    if (t.lines[i] == bar && ++seen == n) break;
  }
  // Skips the bar and any lines after it, so the run starts at the item's own full clear.
  for (; i < t.lines.size() && t.lines[i] != aldova_test::kFullClear; ++i) {
  }
  Trace run{t.status, {}};
  for (; i < t.lines.size(); ++i) {
    run.lines.push_back(t.lines[i]);
    if (t.lines[i] == bar) break;
  }
  return run;
}

const Trace& PlayedItem(const char* name) {
  static std::map<std::string, Trace> runs;
  auto it = runs.find(name);
  if (it == runs.end()) {
    const Item& item = FindItem(name);
    // Keys are taken from the item's default run (n = 1), and std::map nodes don't move, so
    // references returned earlier stay valid.
    it = runs.emplace(name, ItemRun(aldova_test::PlayAldova(ItemKeys(item)), item.topic)).first;
  }
  return it->second;
}

}  // namespace aldova_exercises_test
