// fendro_play.h - plays Fendro headless from a key script (lessonplay) and
// reads its trace back: texts with places and colours, drawing operations,
// pauses, the screens of the steps.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace fendro_test {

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
  int Count(std::string_view line) const;
  // The number of pauses before the first text that matches `want` within
  // `tolerance` px (a negative x in `want` matches any x); -1 if none does.
  int PausesBefore(const Text& want, float tolerance = 0.1f) const;
  // The same for `text` in `colour` on line y, starting at an x from xFrom
  // up to (not including) xTo: a text centred in a cell or box.
  int PausesBeforeIn(float xFrom, float xTo, float y, int colour, const std::string& text) const;
  // The numbers of every operation called `name` ("polygon", "line", ...).
  std::vector<std::vector<float>> Ops(std::string_view name) const;
  // The trace cut at every full clear: the screens one after another, each
  // from its full clear to the next.
  std::vector<Play> Screens() const;
  Play LastScreen() const;
  // The lines of this run up to and including the first one equal to `line`.
  Play UpTo(std::string_view line) const;
};

// A text of a step (x < 0: anywhere on its line) and the number of pauses
// before it.
struct Fact {
  Text text;
  int pauses;
};

// What a step shows, played from program start with `keys`.
struct StepFacts {
  const char* name;
  const char* keys;
  std::vector<Fact> facts;
};
inline void PrintTo(const StepFacts& s, std::ostream* os) { *os << s.name; }

// Instantiated per topic with its table of facts.
class FendroStepFacts : public ::testing::TestWithParam<StepFacts> {};

// `lessonplay fendro --keys KEYS --trace FILE`.
Play PlayFendro(const std::string& keys);

// Lines as the trace writes them.
inline constexpr const char* kFullClear = "fillbox 0 0 1760 1800 15 15";
inline constexpr const char* kMenuTitle = "text 264 30 15 formula ＜Fendro　メニュー＞";
inline constexpr const char* kTopic1Bar =
    "text 16 666 0 plain  ①P189Q　②多面体　③底面、側面、頂点　④正三角柱　⑤問２　⑥問3　⑦問４　⑧終了";
inline constexpr const char* kTopic2Bar = "text 16 666 0 plain  ①P191Q　②正多面体　③問５　④問６　⑤問７　⑥終了";

}  // namespace fendro_test
