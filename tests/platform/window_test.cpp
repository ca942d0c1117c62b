// The real window, on a virtual X server: it opens, answers keys typed on
// the keyboard, and ends cleanly when it is closed; with no display at all
// it says so and exits non-zero.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/process.h"

namespace {

using testing_support::RunProcess;

bool Have(const char* tool) {
  return RunProcess({"/bin/sh", "-c", std::string("command -v ") + tool}).status == 0;
}

class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int n = 90; n < 110 && pid_ < 0; ++n) {
      if (std::ifstream("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      pid_t pid = fork();
      if (pid == 0) {
        std::string display = ":" + std::to_string(n);
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1600x900x24", "-nolisten", "tcp", nullptr);
        _exit(127);
      }
      display_ = ":" + std::to_string(n);
      pid_ = pid;
      for (int i = 0; i < 100 && !Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Ready() const {
    return pid_ > 0 && RunProcess({"/usr/bin/env", "DISPLAY=" + display_, "xdotool", "getmouselocation"}, 5).status == 0;
  }
  const std::string& Name() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST(Window, AnswersKeysAndEndsCleanlyWhenClosed) {
  if (!Have("Xvfb") || !Have("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
  VirtualDisplay display;
  ASSERT_TRUE(display.Ready());
  std::string out = testing_support::MakeTempDir("window") + "/out.txt";
  std::string env = "DISPLAY=" + display.Name();
  // The program runs in the background of a shell so that the test can type
  // into it and close it while it runs.
  std::string script = "export " + env + "; " + std::string(TESTPROG_WINDOW) + " > " + out +
                       " & prog=$!; "
                       "xdotool search --sync --name '^TestProgram$' > /dev/null || exit 10; "
                       "wid=$(xdotool search --name '^TestProgram$' | head -1); "
                       "xdotool windowfocus --sync $wid; sleep 0.3; "
                       "xdotool type --delay 50 'ab'; xdotool key Return; sleep 0.5; " +
                       std::string(XCLOSE) +
                       " TestProgram || exit 11; "
                       "for i in $(seq 50); do kill -0 $prog 2>/dev/null || break; sleep 0.1; done; "
                       "kill -0 $prog 2>/dev/null && { kill $prog; exit 12; }; wait $prog";
  auto r = RunProcess({"/bin/sh", "-c", script}, 60);
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream in(out);
  std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, "key a\nkey b\nkey \r\n");
}

TEST(Window, WithoutADisplaySaysSoAndExitsNonZero) {
  auto r = RunProcess({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", TESTPROG_WINDOW}, 30);
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
  EXPECT_NE(r.err.find("window"), std::string::npos);
}

}  // namespace
