// The real window, on a virtual X server of the test's own: it opens, shows
// what the headless player paints, answers keys with one present each, waits
// without using the CPU, stays sharp through a resize, and ends with status 0
// within a second whenever it is closed, at whatever moment. With no display
// at all it says so in one line and exits with status 1.
//
// No bound here is tight: the machine running the tests is shared.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "tests/platform/x_display.h"
#include "tests/support/process.h"

// Built with AddressSanitizer, every program runs slower, and after main
// returns it searches its whole heap for leaks: a few tenths of a second,
// over a second on a busy machine.
#if defined(__SANITIZE_ADDRESS__)
#define WITH_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WITH_ADDRESS_SANITIZER 1
#endif
#endif

namespace rt::detail {
void IgnoreLateWakeUpErrors();
}

namespace {

using testing_support::RunProcess;
using testing_support::VirtualDisplay;
using testing_support::WindowedProgram;

constexpr uint32_t kMenuPanel = 0x0E5A3E;  // colour 10
constexpr uint32_t kWhite = 0xFFFFFF;

// How long a closed program (or one without a display) may take to end, and the CPU time a program
// waiting at its menu entry may use over 3 s. A sanitized build is held to
// what they stand for (it ends; it stays near idle), not to the figures.
#ifdef WITH_ADDRESS_SANITIZER
constexpr double kEndsWithin = 5;
constexpr double kIdleCpu = 0.06;
#else
constexpr double kEndsWithin = 1;
constexpr double kIdleCpu = 0.03;
#endif

std::string ProgramPath(const std::string& name) { return std::string(PROGRAM_DIR) + "/" + name; }

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Where a point of the canvas lands in a window of w x h: scaled to fit,
// centred, whole-number coordinates naming pixels.
struct Placed {
  int x, y;
};
Placed Place(int w, int h, float cx, float cy) {
  double scale = std::min(w / double(rt::kCanvasWidth), h / double(rt::kCanvasHeight));
  double ox = std::floor((w - rt::kCanvasWidth * scale) / 2), oy = std::floor((h - rt::kCanvasHeight * scale) / 2);
  return {static_cast<int>(ox + scale * (cx + 0.5)), static_cast<int>(oy + scale * (cy + 0.5))};
}

// A point well inside every program's menu panel, clear of its texts.
Placed PanelPoint(WindowedProgram& p) { return Place(p.Width(), p.Height(), 1000, 500); }

// Resizes the window, waits for the present that answers it, then for quiet;
// false if no present came. A program repaints when it is next scheduled,
// which on a busy machine can be later than any quiet spell is long.
bool ResizeAndWaitRepaint(WindowedProgram& p, int width, int height) {
  int presents = p.Presents();
  p.Resize(width, height);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (p.Presents() == presents && std::chrono::steady_clock::now() < deadline) Sleep(0.005);
  p.WaitQuiet(0.3);
  return p.Presents() != presents;
}

class Window : public testing::Test {
 protected:
  void SetUp() override {
    if (!testing_support::HaveXvfb()) GTEST_SKIP() << "Xvfb is needed";
    ASSERT_TRUE(display_.Ready());
  }
  // Starts `program` and waits for its menu.
  void Start(WindowedProgram& p) {
    ASSERT_TRUE(p.WaitMapped(10)) << p.Errors();
    Placed at = PanelPoint(p);
    ASSERT_TRUE(p.WaitForPixel(at.x, at.y, kMenuPanel, 10)) << p.Errors();
  }
  VirtualDisplay display_;
};

TEST_F(Window, TypedKeysReachTheProgramAndItsMenuEndsItWithStatusZero) {
  WindowedProgram p(display_, TESTPROG_WINDOW);
  ASSERT_TRUE(p.WaitMapped(10));
  p.Type("a b Enter q");
  EXPECT_EQ(p.WaitExit(5), 0) << p.Errors();
  EXPECT_EQ(p.Output(), "key a\nkey b\nkey \r\nkey q\n");
}

TEST_F(Window, ShowsExactlyWhatThePlayerPaintsAtTheCanvasOwnSize) {
  // At 1472 x 720 a window pixel is a canvas pixel, so the window must hold
  // the player's picture bit for bit, although it received it in pieces.
  struct Case {
    const char* program;
    const char* keys;
  };
  for (const Case& c : {Case{"fendro", "1 Enter 1 Enter Space Space Space"},
                        Case{"emvar", "1 Enter 9 Enter Space Space Space Space"}}) {
    SCOPED_TRACE(c.program);
    WindowedProgram p(display_, ProgramPath(c.program));
    Start(p);
    p.Resize(rt::kCanvasWidth, rt::kCanvasHeight);
    p.WaitQuiet(0.3);
    p.Type(c.keys);
    p.WaitQuiet(0.5);

    std::string png = testing_support::MakeTempDir("window") + "/player.png";
    ASSERT_EQ(RunProcess({LESSONPLAY, c.program, "--keys", c.keys, "--png", png}).status, 0);
    cairo_surface_t* want = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(want), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(p.Width(), rt::kCanvasWidth);
    ASSERT_EQ(p.Height(), rt::kCanvasHeight);
    std::vector<uint32_t> got = p.Image();
    const unsigned char* data = cairo_image_surface_get_data(want);
    int stride = cairo_image_surface_get_stride(want), differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < rt::kCanvasHeight; ++y) {
      for (int x = 0; x < rt::kCanvasWidth; ++x) {
        uint32_t w = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
        if (got[static_cast<size_t>(y) * rt::kCanvasWidth + x] != w && differing++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
    cairo_surface_destroy(want);
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
    p.Close();
    EXPECT_EQ(p.WaitExit(5), 0);
  }
}

TEST_F(Window, WaitingAtTheMenuEntryUsesAlmostNoCpu) {
  WindowedProgram p(display_, ProgramPath("fendro"));
  Start(p);
  double before = p.CpuSeconds();
  Sleep(3);
  // The caret blinks four times a second: each blink is a few hundred pixels.
  EXPECT_LT(p.CpuSeconds() - before, kIdleCpu) << 100 * kIdleCpu / 3 << "% of a core over 3 s";
  p.Close();
  EXPECT_EQ(p.WaitExit(5), 0);
}

TEST_F(Window, AKeyAtAPauseIsAnsweredWithOnePresent) {
  WindowedProgram p(display_, ProgramPath("fendro"));
  Start(p);
  p.Type("1 Enter 1 Enter");
  p.WaitQuiet(0.5);
  for (int key = 0; key < 3; ++key) {
    int before = p.Presents();
    p.Type("Space");
    p.WaitQuiet(0.4);
    EXPECT_EQ(p.Presents() - before, 1) << "key " << key;
  }
  p.Close();
  EXPECT_EQ(p.WaitExit(5), 0);
}

TEST_F(Window, AResizeRepaintsSharplyAndKeepsTheScreen) {
  WindowedProgram p(display_, ProgramPath("fendro"));
  Start(p);
  const int w = p.Width(), h = p.Height();
  // (400, 595) lies in the panel at full size and in the white band below
  // the canvas at 800 x 600, so it tells which size was painted last.
  p.Resize(800, 600);
  EXPECT_TRUE(p.WaitForPixel(400, 595, kWhite, 5)) << "letterboxed below at 800 x 600";
  Placed small = Place(800, 600, 1000, 500);
  EXPECT_EQ(p.Pixel(small.x, small.y), kMenuPanel) << "the menu at 800 x 600";
  p.Resize(w, h);
  EXPECT_TRUE(p.WaitForPixel(400, 595, kMenuPanel, 5)) << "the menu back at full size";

  // At a pause nothing blinks: a round trip through a small size must give
  // back the same pixels, which only a repaint from the drawing can.
  p.Type("1 Enter 1 Enter");
  p.WaitQuiet(0.5);
  std::vector<uint32_t> before = p.Image();
  EXPECT_TRUE(ResizeAndWaitRepaint(p, 800, 600)) << "repainted at 800 x 600";
  EXPECT_TRUE(ResizeAndWaitRepaint(p, w, h)) << "repainted at full size";
  EXPECT_TRUE(p.Image() == before);
  p.Close();
  EXPECT_EQ(p.WaitExit(5), 0);
}

TEST_F(Window, ClosingEndsTheProgramWithinASecondWhereverItWaits) {
  struct Case {
    const char* where;
    const char* program;
    const char* keys;
  };
  for (const Case& c : {Case{"at the menu entry", "fendro", ""},
                        Case{"at a pause", "aldova", "1 Enter 1 Enter"},
                        Case{"at a bar's entry", "corvel", "1 Enter"},
                        Case{"mid-animation", "emvar", "1 Enter 9 Enter Space Space*30"},
                        Case{"on the error screen", TESTPROG_WINDOW, "d"}}) {
    SCOPED_TRACE(c.where);
    std::string path = c.program[0] == '/' ? c.program : ProgramPath(c.program);
    WindowedProgram p(display_, path);
    ASSERT_TRUE(p.WaitMapped(10));
    p.Type(c.keys);
    Sleep(0.3);
    p.Close();
    EXPECT_EQ(p.WaitExit(kEndsWithin), 0) << p.Errors();
  }
}

// Monkey closes: each program started again and again, sometimes typed
// into in a burst, and closed at a random moment from 0.1 to 2 s after its
// window appeared. Every ending must be status 0 within a second, with
// nothing on stderr.
class ClosedAtRandom : public Window, public testing::WithParamInterface<const char*> {};

TEST_P(ClosedAtRandom, EndsWithStatusZeroWithinASecond) {
  std::mt19937 random(std::hash<std::string>{}(GetParam()));
  std::uniform_real_distribution<double> moment(0.1, 2.0);
  // Into a step and its pauses, into the turning and pouring animations
  // (emvar's doughnut, corvel's tower, benrith's slabs), or just typing.
  static const char* const kBursts[] = {"",
                                        "1 Enter",
                                        "1 Enter 1 Enter Space Space",
                                        "2 Enter 3 Enter",
                                        "1 Enter 2 Enter Space*12",
                                        "1 Enter 9 Enter Space*20",
                                        "3 Enter 2 Enter Space*12"};
  for (int trial = 0; trial < 9; ++trial) {
    double wait = moment(random);
    const char* burst = kBursts[random() % std::size(kBursts)];
    SCOPED_TRACE("trial " + std::to_string(trial) + ": keys \"" + burst + "\", closed after " + std::to_string(wait) + " s");
    WindowedProgram p(display_, ProgramPath(GetParam()));
    ASSERT_TRUE(p.WaitMapped(10));
    auto mapped = std::chrono::steady_clock::now();
    if (random() % 2) p.Type(burst);
    std::this_thread::sleep_until(mapped + std::chrono::duration<double>(wait));
    p.Close();
    EXPECT_EQ(p.WaitExit(kEndsWithin), 0);
    EXPECT_EQ(p.Errors(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ClosedAtRandom,
                         testing::Values("aldova", "benrith", "corvel", "emvar", "dremmit", "fendro"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// SDL wakes its own wait by sending an event to the window over a second
// connection; a program that ends meanwhile destroys the window first. The
// server's BadWindow for that event must not end the process; any other
// error still reaches the handler that was there before.
TEST_F(Window, AWakeUpSentToAWindowAlreadyGoneIsNoError) {
  EXPECT_EQ(testing_support::ErrorsPassedOnAtTheEnd(display_, rt::detail::IgnoreLateWakeUpErrors), 1)
      << "the wake-up's error swallowed, the other passed on";
}

// Started as a user starts it, with no SDL_VIDEODRIVER: SDL would fall back
// to a driver that shows nothing, and the program would run on unseen.
// XDG_RUNTIME_DIR is an empty folder of the test's own where it is set, so
// that a desktop running the tests offers no Wayland display by accident.
TEST(WindowWithoutDisplay, SaysSoInOneLineAndExitsWithOneWithinASecond) {
  std::string runtimeDir = testing_support::MakeTempDir("xdg");
  int nowhere = 99;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(nowhere)) ||
         std::filesystem::exists("/tmp/.X" + std::to_string(nowhere) + "-lock")) {
    ++nowhere;
  }
  const std::string nowhereDisplay = ":" + std::to_string(nowhere);
  struct Case {
    const char* how;
    std::vector<std::string> env;
    std::string names;  // what the line must say is missing
  };
  const Case cases[] = {
      {"nothing set, as over ssh or from cron", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR"},
       "DISPLAY and WAYLAND_DISPLAY are not set"},
      {"DISPLAY empty", {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=" + runtimeDir},
       "DISPLAY and WAYLAND_DISPLAY are not set"},
      {"DISPLAY naming no server", {"-u", "WAYLAND_DISPLAY", "DISPLAY=" + nowhereDisplay, "XDG_RUNTIME_DIR=" + runtimeDir},
       "nothing answers at DISPLAY=" + nowhereDisplay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::vector<std::string> argv = {"/usr/bin/env", "-u", "SDL_VIDEODRIVER"};
    argv.insert(argv.end(), c.env.begin(), c.env.end());
    argv.push_back(ProgramPath("fendro"));
    auto r = RunProcess(argv, kEndsWithin);
    EXPECT_EQ(r.status, 1) << "-1: still running after " << kEndsWithin << " s";
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_TRUE(r.err.starts_with("error: no display to open a window on: " + c.names)) << r.err;
    EXPECT_NE(r.err.find("lessonplay"), std::string::npos) << r.err;
  }
}

// A driver the user names is the user's choice, even one that shows nothing;
// one that cannot start is an error of its own.
TEST(WindowWithoutDisplay, HonoursTheDriverTheUserAsksFor) {
  auto unseen = RunProcess({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen",
                            ProgramPath("fendro")},
                           1.5);
  EXPECT_EQ(unseen.status, -1) << "still running when stopped: " << unseen.err;
  EXPECT_EQ(unseen.err, "");

  auto x11 = RunProcess({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", TESTPROG_WINDOW}, 30);
  EXPECT_EQ(x11.status, 1);
  EXPECT_EQ(x11.err.find('\n'), x11.err.size() - 1) << "one line: " << x11.err;
  EXPECT_TRUE(x11.err.starts_with("error: cannot open a window: ")) << x11.err;
}

}  // namespace
