// lesson_trace.h - a lesson program played headless (lessonplay) and its
// trace read back: texts with places and colours, drawing operations,
// pauses, and the screens cut at every full clear.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct TraceText {
  float x = 0;
  float y = 0;
  int colour = 0;
  std::string kind;  // "formula" or "plain"
  std::string text;
};

struct LessonTrace {
  int status = -1;                 // lessonplay's exit status (3: error screen)
  std::vector<std::string> lines;  // the trace, one event a line

  // `lessonplay PROGRAM --keys KEYS --trace ...` with the clock fixed.
  static LessonTrace Play(const std::string& lessonplay, const std::string& program, const std::string& keys);

  std::vector<TraceText> Texts() const;
  // The pauses before the first text `text` in `colour` at (x, y) within
  // 0.1 px (x < 0: anywhere on that line); -1 if there is none.
  int PausesBefore(float x, float y, int colour, std::string_view text) const;
  int Count(std::string_view line) const;
  bool Has(std::string_view line) const { return Count(line) > 0; }
  // The numbers of every operation called `name` ("polygon", "line", ...).
  std::vector<std::vector<float>> Ops(std::string_view name) const;
  // One trace per full clear, from it up to the next.
  std::vector<LessonTrace> Screens() const;
  LessonTrace LastScreen() const;
  // The lines up to and including the first equal to `line`.
  LessonTrace UpTo(std::string_view line) const;
  // The lines that draw: without the pen-width and font changes, which the
  // trace writes only when they change.
  std::vector<std::string> Drawing() const;
};

// The full clear as the trace writes it.
inline constexpr const char* kFullClearLine = "fillbox 0 0 1760 1800 15 15";

}  // namespace testing_support
