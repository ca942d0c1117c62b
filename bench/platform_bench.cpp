// platform_bench - what a pupil waits for: a screen of text painted, a
// menu-like screen after a full clear, and a program's start-up to its
// first wait for a key. Painting is forced (the headless session paints
// only when asked), so the figures include cairo's work as the window pays it.
//
// Goals: the text screen under 5 ms, the start-up under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/framework.h"
#include "platform/platform.h"
#include "platform/session.h"

namespace {

// About 400 glyphs, mixed faces and scales, set one character at a time as
// the formula typesetter sets them.
void DrawTextScreen() {
  static const std::string line = "円柱の表面積は、底面積×2+側面積で求められる。";
  rt::FillBox(0, 0, 1760, 1800, 15, 15);
  for (int row = 0; row < 12; ++row) {
    float x = 40, y = 30 + 50.0f * row;
    rt::SetFontName("ゴシック");
    rt::SetFontSize(16);
    rt::SetFontBold(true);
    for (const std::string& c : rt::SplitChars(line)) {
      bool half = rt::IsHalfWidth(c);
      rt::DrawSymbolText(x, y, c, half ? 3 : 2, 3, 0);
      x += half ? 27 : 34;
    }
    rt::SetFontName("Times New Roman");
    rt::SetFontSize(8);
    rt::SetFontItalic(true);
    for (const char* c : {"a", "x", "c"}) {
      rt::DrawSymbolText(x + 4, y - 22, c, 10, 7, 0);
      x += 27;
    }
    rt::SetFontItalic(false);
    rt::SetFontName("ゴシック");
    rt::SetFontSize(16);
    for (const char* c : {"c", "m", "2"}) {
      rt::DrawSymbolText(x, y, c, 3, 3, 5);
      x += 27;
    }
  }
}

void MenuScreen() {
  rt::FillBox(0, 54, 1440, 900, 15, 15);
  rt::FillBox(0, 0, 1760, 1800, 15, 15);
  rt::FillBox(22, 10, 1342, 610, 15, 10);
  const char* items[] = {"＜Fendro　メニュー＞", "1　多面体", "2　正多面体", "3　", "4　", "5　終了"};
  float y = 30;
  for (const char* item : items) {
    float x = 44;
    for (const std::string& c : rt::SplitChars(item)) {
      rt::DrawSymbolText(x, y, c, rt::IsHalfWidth(c) ? 3 : 2, 3, 13);
      x += rt::IsHalfWidth(c) ? 27 : 34;
    }
    y += 60;
  }
}

void BM_TextScreen(benchmark::State& state) {
  rt::HeadlessSession session({.keepTrace = false});
  for (auto _ : state) {
    DrawTextScreen();
    benchmark::DoNotOptimize(session.ColourAt(0, 0));  // paints what was drawn
  }
}
BENCHMARK(BM_TextScreen)->Unit(benchmark::kMillisecond);

void BM_FullClearAndMenu(benchmark::State& state) {
  rt::HeadlessSession session({.keepTrace = false});
  for (auto _ : state) {
    MenuScreen();
    benchmark::DoNotOptimize(session.ColourAt(0, 0));
  }
}
BENCHMARK(BM_FullClearAndMenu)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstWait(benchmark::State& state) {
  for (auto _ : state) {
    rt::HeadlessSession session({.keepTrace = false});
    try {
      StartProgram(ProgramKind::Test, "Bench", [] {
        MenuScreen();
        rt::WaitKey(-1);  // no keys: ends here as a closed window
      });
    } catch (const rt::ProgramClosed&) {
    }
    benchmark::DoNotOptimize(session.ColourAt(0, 0));
  }
}
BENCHMARK(BM_StartUpToFirstWait)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
