// exercise_run.h - the items of Aldova's exercise-answer topics (3, 4, 5) as
// the tests play them: their bars, their keys and the part of the trace that
// one run of an item drew.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/aldova/aldova_play.h"

namespace aldova_exercises_test {

using aldova_test::Text;
using aldova_test::Trace;

// The bar line of topic 3, 4 or 5 as the trace writes it.
std::string BarLine(int topic);

struct Item {
  const char* name;
  int topic;
  int item;
  int pauses;  // any-key pauses before the item returns to its bar
};
inline void PrintTo(const Item& i, std::ostream* os) { *os << i.name; }

// Every item of the three topics.
const std::vector<Item>& AllItems();
const Item& FindItem(const char* name);

// "<topic> Enter <item> Enter Space*<pauses>": from program start through
// the item back to its bar.
std::string ItemKeys(const Item& i);
// The same item chosen again from its bar.
std::string AgainKeys(const Item& i);

// The lines one run of the item drew: from the first full clear after the
// n-th bar line (from 1) up to and including the next bar line.
Trace ItemRun(const Trace& t, int topic, int n = 1);

// The item named `name` played from program start (ItemKeys) and cut to its
// run: played once per test program and kept.
const Trace& PlayedItem(const char* name);

}  // namespace aldova_exercises_test
