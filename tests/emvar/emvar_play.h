// emvar_play.h - Emvar (or Dremmit) played headless from a key script, read
// with the shared trace reader; the lines its menu, bar, any-key pauses and
// the prompts of the turning animations write.
#pragma once

#include <string>
#include <vector>

#include "tests/support/lesson_trace.h"

namespace emvar_test {

using Play = testing_support::LessonTrace;
using Text = testing_support::TraceText;

// `lessonplay PROGRAM --keys KEYS` with a fixed clock.
inline Play PlayProgram(const std::string& program, const std::string& keys) {
  return Play::Run(LESSONPLAY_PATH, program, keys, "09:30:00");
}
inline Play PlayEmvar(const std::string& keys) { return PlayProgram("emvar", keys); }

// Lines as the trace writes them.
inline constexpr const char* kFullClear = testing_support::kFullClearLine;
inline constexpr const char* kPanel = "fillbox 22 10 1342 610 15 10";
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Emvar　メニュー＞";
inline constexpr const char* kTopic1Bar =
    "text 16 666 0 plain  ①点,線,面　②P200Q　③問1　④P201Q　⑤問2　⑥回転体　⑦問４　⑧問５　⑨ドーナツ　⑩終了";
inline constexpr const char* kAnyKey = "text 128 666 9 plain 何かキーを押して下さい。";
inline constexpr const char* kPrompt = "text 48 666 9 plain 1で次へ、他のキーで動く";

// The any-key pauses before the first text `want`: the prompts of the
// turning animations wait for keys too, but do not count.
inline int AnyKeyPausesBefore(const Play& run, const Text& want) {
  return run.PausesBefore([&](const Text& t) { return t.Matches(want, testing_support::kTextTolerance); }, kAnyKey);
}

}  // namespace emvar_test
