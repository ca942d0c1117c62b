// emvar_play.h - plays Emvar (or Dremmit) headless from a key script and
// reads its trace back: texts with places and colours, drawing operations,
// the any-key pauses and the prompts of the turning animations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emvar_test {

struct Text {
  float x = 0;
  float y = 0;
  int colour = 0;
  std::string text;
};

struct Play {
  int status = -1;                 // lessonplay's exit status (3: error screen)
  std::vector<std::string> lines;  // the trace

  std::vector<Text> Texts() const;
  // A text at (x, y), within 0.05 px, in `colour`.
  bool Has(const Text& t) const;
  // Lines equal to `line`, and lines that start with `prefix`.
  int Count(std::string_view line) const;
  int CountStarting(std::string_view prefix) const;
  // The numbers of every operation called `name` ("line", "polygon", ...).
  std::vector<std::vector<float>> Ops(std::string_view name) const;
  // Any-key pauses before the first text that matches `want` (x < 0: any
  // x on its line); -1 if no text does.
  int PausesBefore(const Text& want) const;
  // The trace cut at every full clear, from each to the next.
  std::vector<Play> Screens() const;
  Play LastScreen() const;
  // The lines up to and including the first one equal to `line`.
  Play UpTo(std::string_view line) const;
  // The trace cut after every animation prompt: part i holds what was drawn
  // before prompt i (0-based) since the one before it; the rest follows as
  // the last part.
  std::vector<Play> Frames() const;
};

// `lessonplay PROGRAM --keys KEYS --trace FILE` with a fixed clock.
Play PlayProgram(const std::string& program, const std::string& keys);
inline Play PlayEmvar(const std::string& keys) { return PlayProgram("emvar", keys); }

// The drawing of a trace without the pen-width and font lines, which the
// trace writes only when they change.
std::vector<std::string> Drawing(const Play& part);

// Lines as the trace writes them.
inline constexpr const char* kFullClear = "fillbox 0 0 1760 1800 15 15";
inline constexpr const char* kPanel = "fillbox 22 10 1342 610 15 10";
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Emvar　メニュー＞";
inline constexpr const char* kTopic1Bar =
    "text 16 666 0 plain  ①点,線,面　②P200Q　③問1　④P201Q　⑤問2　⑥回転体　⑦問４　⑧問５　⑨ドーナツ　⑩終了";
inline constexpr const char* kAnyKey = "text 128 666 9 plain 何かキーを押して下さい。";
inline constexpr const char* kPrompt = "text 48 666 9 plain 1で次へ、他のキーで動く";

}  // namespace emvar_test
