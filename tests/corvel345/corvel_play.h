// corvel_play.h - plays the corvel program headless with a key script and
// reads back its trace: texts, drawing operations, pauses and entries.
#pragma once

#include <string>
#include <vector>

#include "tests/support/lesson_trace.h"

namespace corvel_test {

using Play = testing_support::LessonTrace;
using Text = testing_support::TraceText;
using testing_support::FirstDifference;
using testing_support::Near;

// How far a text may stand from where a test looks for it.
inline constexpr float kPlace = 0.5f;

// Runs `lessonplay corvel --keys KEYS` from program start, on the running clock.
inline Play PlayCorvel(const std::string& keys) { return Play::Run(LESSONPLAY_PATH, "corvel", keys, ""); }

// A step of topics 3-5 and the keys that play it through.
struct Step {
  const char* name;
  const char* topic;  // the main menu's item
  const char* item;   // the bar's item
  const char* beats;  // the keys from the step's start to its end
  int pauses;         // the waits for a key it shows on the way
  const char* bar;    // its topic's bar text
  const char* last;   // the bar's last item
};
const std::vector<Step>& AllSteps();
const Step& StepNamed(const std::string& name);
// The step played from program start to its end, back to the main menu
// and out: "TOPIC Enter ITEM Enter BEATS LAST Enter 7 Enter". Played once
// per test program and kept; the step's own run is play.AfterEntry(1).
const Play& PlayedStep(const std::string& name);

// What a step run drew up to its bar, without the pen-width changes (a run
// that starts with the pen already at the width it sets traces no change)
// and without the number then typed at the bar.
std::vector<std::string> StepDrawing(const Play& run);

// Whether the texts after the last pause of `run` put `bar` on the bottom
// strip: the step ended and its bar was written under the finished screen.
bool EndsAtBar(const Play& run, const std::string& bar);

}  // namespace corvel_test
