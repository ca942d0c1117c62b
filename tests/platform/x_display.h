// x_display.h - a program of ours in a real window on a virtual X server of
// the test's own, driven the way a pupil and a window manager drive it:
// keys typed through the XTest extension, a close asked for with
// WM_DELETE_WINDOW, a resize, and the window's pixels read back.
//
// The programs run with LESSONS_DEBUG_PRESENTS set, so their stderr says
// each time they present; the tests count those lines.
//
// Depends on Xvfb (Debian's xvfb), Xlib and XTest.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

typedef struct _XDisplay Display;

namespace testing_support {

// An Xvfb of 1920 x 1080 on a free display number, and a connection to it.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  bool Ready() const { return x_ != nullptr; }
  const std::string& Name() const { return name_; }
  Display* X() const { return x_; }

 private:
  pid_t server_ = -1;
  std::string name_;
  Display* x_ = nullptr;
};

// Provokes on `display` the two errors a program may meet at its end: a
// wake-up event sent to a window already destroyed, then another request on
// that window. `install` puts the handler under test in place; returns how
// many of the two reached the handler that was there before it.
int ErrorsPassedOnAtTheEnd(VirtualDisplay& display, void (*install)());

// Whether Xvfb is installed at all (the window tests skip without it).
bool HaveXvfb();

class WindowedProgram {
 public:
  // Starts `path` on `display` with no arguments.
  WindowedProgram(VirtualDisplay& display, const std::string& path);
  // Kills the program if it still runs.
  ~WindowedProgram();
  WindowedProgram(const WindowedProgram&) = delete;
  WindowedProgram& operator=(const WindowedProgram&) = delete;

  // Waits until the program's window is mapped; false if it is not within
  // `seconds`.
  bool WaitMapped(double seconds);
  unsigned long Window() const { return window_; }
  int Width();
  int Height();

  // The window's pixels as 0xRRGGBB, row by row.
  std::vector<uint32_t> Image();
  uint32_t Pixel(int x, int y);
  // Waits until the pixel at (x, y) of the window shows `rgb`.
  bool WaitForPixel(int x, int y, uint32_t rgb, double seconds);

  // Types keys given as the player's key script ("1 Enter Space*3").
  void Type(std::string_view script);
  // Asks the window to close, as a window manager's close button does.
  void Close();
  void Resize(int width, int height);

  // Presents so far.
  int Presents() const;
  // Waits until no present has come for `quiet` seconds (at most `most`).
  void WaitQuiet(double quiet, double most = 5);
  // CPU time the program has used, all threads.
  double CpuSeconds() const;
  // Waits at most `seconds` for the program to end: its exit status, or -1
  // if it had not ended (it is killed then) or was killed by a signal.
  int WaitExit(double seconds);
  // What it wrote on stderr besides its presents.
  std::string Errors() const;
  // What it wrote on stdout.
  std::string Output() const;

 private:
  VirtualDisplay& display_;
  pid_t pid_ = -1;
  std::string errFile_, outFile_;
  unsigned long window_ = 0;
};

}  // namespace testing_support
