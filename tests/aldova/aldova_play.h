// aldova_play.h - Aldova played headless from a key script, read with the
// shared trace reader, and the lines its menu and bars write.
#pragma once

#include <string>

#include "tests/support/lesson_trace.h"

namespace aldova_test {

using Text = testing_support::TraceText;
using Trace = testing_support::LessonTrace;

// `lessonplay aldova --keys KEYS --time TIME`.
inline Trace PlayAldova(const std::string& keys, const std::string& time = testing_support::kFixedTime) {
  return Trace::Run(LESSONPLAY_PATH, "aldova", keys, time);
}

// Trace lines the tests look for.
inline constexpr const char* kFullClear = testing_support::kFullClearLine;
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Aldova　メニュー＞";
inline constexpr const char* kTopic1Bar = "text 16 666 0 plain  ①P213Q　②例１　③問１　④問2　⑤例2　⑥問3　⑦終了";
inline constexpr const char* kTopic2Bar = "text 16 666 0 plain  ①P215Q　②表面積　③例１　④問１　⑤問2　⑥終了";

}  // namespace aldova_test
