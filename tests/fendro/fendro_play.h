// fendro_play.h - Fendro played headless from a key script, read with the
// shared trace reader, and the lines its menu and bars write.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/lesson_trace.h"

namespace fendro_test {

using Play = testing_support::LessonTrace;
using Text = testing_support::TraceText;

// `lessonplay fendro --keys KEYS` with the clock fixed.
inline Play PlayFendro(const std::string& keys) { return Play::Run(LESSONPLAY_PATH, "fendro", keys); }

// The pauses before the first `text` in `colour` on line y that starts at
// an x from xFrom up to (not including) xTo: a text centred in a cell or
// box; -1 if none does.
inline int PausesBeforeIn(const Play& run, float xFrom, float xTo, float y, int colour, const std::string& text) {
  return run.PausesBefore([&](const Text& t) {
    return t.text == text && t.colour == colour && std::fabs(t.y - y) < 0.15f && t.x >= xFrom && t.x < xTo;
  });
}

using Fact = testing_support::PacedText;
using testing_support::StepFacts;

// Instantiated per topic with its table of facts.
class FendroStepFacts : public ::testing::TestWithParam<StepFacts> {};

// Lines as the trace writes them.
inline constexpr const char* kFullClear = testing_support::kFullClearLine;
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Fendro　メニュー＞";
inline constexpr const char* kTopic1Bar =
    "text 16 666 0 plain  ①P189Q　②多面体　③底面、側面、頂点　④正三角柱　⑤問２　⑥問3　⑦問４　⑧終了";
inline constexpr const char* kTopic2Bar = "text 16 666 0 plain  ①P191Q　②正多面体　③問５　④問６　⑤問７　⑥終了";

}  // namespace fendro_test
