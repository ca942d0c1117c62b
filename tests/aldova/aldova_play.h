// aldova_play.h - plays Aldova headless from a key script and reads the
// trace back: the texts with their places and colours, the drawing
// operations, the pauses, and the trace cut into screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace aldova_test {

struct Text {
  float x = 0;
  float y = 0;
  int colour = 0;
  std::string text;
};

struct Trace {
  int status = -1;                 // lessonplay's exit status (3: the error screen)
  std::vector<std::string> lines;  // one event a line

  std::vector<Text> Texts() const;
  // How often `line` occurs exactly.
  int Count(std::string_view line) const;
  // Whether a line starts with `prefix`.
  bool HasLineStartingWith(std::string_view prefix) const;
  // Pauses before the first text equal to `want` (x, y within 0.5 px; a
  // negative x matches any x); -1 when the text never comes.
  int PausesBefore(const Text& want) const;
  // The numbers of every drawing operation called `name`.
  std::vector<std::vector<float>> Ops(std::string_view name) const;
  // The lines from the last full clear before the n-th occurrence (from 1) of
  // `line` up to and including that occurrence; empty if it does not occur.
  Trace ScreenEndingAt(std::string_view line, int n) const;
  // The lines after the first occurrence of `line` (all of them if absent).
  Trace After(std::string_view line) const;
  // Without the pen-state lines (`width`, `font`), which the trace writes
  // only when they change.
  Trace WithoutPenState() const;
};

// `lessonplay aldova --keys KEYS --trace FILE --time TIME`.
Trace PlayAldova(const std::string& keys, const std::string& time = "08:00:00");

// Trace lines the tests look for.
inline constexpr const char* kFullClear = "fillbox 0 0 1760 1800 15 15";
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Aldova　メニュー＞";
inline constexpr const char* kTopic1Bar = "text 16 666 0 plain  ①P213Q　②例１　③問１　④問2　⑤例2　⑥問3　⑦終了";
inline constexpr const char* kTopic2Bar = "text 16 666 0 plain  ①P215Q　②表面積　③例１　④問１　⑤問2　⑥終了";

}  // namespace aldova_test
