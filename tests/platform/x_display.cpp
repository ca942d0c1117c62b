/*
 * Starts a private Xvfb server and connects to it, forks a program onto that display, and drives
 * the program's real window through Xlib and the XTest extension. VirtualDisplay learns its
 * display number from Xvfb over a pipe. WindowedProgram keeps a reference to it, so the display
 * must outlive every program started on it. The program's stdout and stderr go to files in a fresh
 * temporary directory, and the stderr file is read back to count present lines. WaitMapped must
 * succeed before the window calls are made, because until then window_ is 0.
 */
#include "tests/platform/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/session.h"
#include "tests/support/process.h"

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

bool Before(Clock::time_point deadline) { return Clock::now() < deadline; }

// The double duration has to be cast to the clock's integer ticks before it can be added, so
// In(0.5) gives now plus 500 ms.
Clock::time_point In(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Errors from windows that went away under us (the program ended while we
// looked) are expected here; anything else would be a fault of the test.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Reads one 32-bit item of _NET_WM_PID. Xlib hands format-32 data back as longs, which is why it
// is read as unsigned long. A missing property or one of another shape gives -1. The atom is
// interned once, on the first call's display.
long WindowPid(Display* d, ::Window w) {
  static Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data) {
    if (count == 1 && format == 32) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

// Control characters from the parsed key script map to named keysyms. Any other string is taken as
// a keysym name, and an unknown name yields NoSymbol.
KeySym KeySymFor(const std::string& key) {
  if (key == "\r") return XK_Return;
  if (key == "\b") return XK_BackSpace;
  if (key == " ") return XK_space;
  if (key == "\x1b") return XK_Escape;
  if (key == "\f") return XK_Delete;
  if (key == "-") return XK_minus;
  if (key == ".") return XK_period;
  if (key == "/") return XK_slash;
  return XStringToKeysym(key.c_str());  // digits and letters are their own names
}

}  // namespace

namespace {
int g_passedOn = 0;
int CountError(Display*, XErrorEvent*) { return ++g_passedOn, 0; }
}  // namespace

// CountError is put in place before install() runs, so the handler under test finds it as the
// previous handler and anything it passes on is counted. The counter is reset only after that, so
// each call starts at zero.
int ErrorsPassedOnAtTheEnd(VirtualDisplay& display, void (*install)()) {
  Display* d = display.X();
  XErrorHandler before = XSetErrorHandler(CountError);
  g_passedOn = 0;
  install();
  ::Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(d, gone);
  XEvent wake{};
  wake.xclient.type = ClientMessage;
  wake.xclient.window = gone;
  wake.xclient.format = 8;
  // The window was already destroyed, so this request fails with BadWindow, and so does the map
  // request after it.
  XSendEvent(d, gone, False, NoEventMask, &wake);
  XMapWindow(d, gone);
  // XSync waits for the server's replies, so both errors reach the handlers before the previous
  // handler is put back.
  XSync(d, False);
  XSetErrorHandler(before);
  return g_passedOn;
}

bool HaveXvfb() { return RunProcess({"/bin/sh", "-c", "command -v Xvfb"}).status == 0; }

VirtualDisplay::VirtualDisplay() {
  // The handler is process-wide and stays in place after this constructor returns.
  XSetErrorHandler(IgnoreErrors);
  // The server picks a free display number itself and tells it on a pipe:
  // tests running side by side would otherwise race for the same number.
  int pipeFds[2];
  // If pipe or exec fails, x_ stays null and Ready() reports false.
  if (pipe(pipeFds) != 0) return;
  pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr);
    // Exiting here closes the child's write end, so the parent's read sees end of file and gets no
    // number.
    _exit(127);
  }
  close(pipeFds[1]);
  server_ = pid;
  std::string number;
  char c;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) return;
  name_ = ":" + number;
  x_ = XOpenDisplay(name_.c_str());
}

VirtualDisplay::~VirtualDisplay() {
  // The connection is closed before the server is stopped, and waitpid reaps the server so no
  // zombie is left.
  if (x_) XCloseDisplay(x_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

// The child opens the two files itself and points fds 1 and 2 at them. Stdin comes from /dev/null,
// and DISPLAY is set only in the child.
WindowedProgram::WindowedProgram(VirtualDisplay& display, const std::string& path) : display_(display) {
  std::string dir = MakeTempDir("window");
  errFile_ = dir + "/stderr.txt";
  outFile_ = dir + "/stdout.txt";
  pid_ = fork();
  if (pid_ == 0) {
    int err = open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int out = open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(out, 1);
    dup2(err, 2);
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("LESSONS_DEBUG_PRESENTS", "1", 1);
    execl(path.c_str(), path.c_str(), nullptr);
    _exit(127);
  }
}

WindowedProgram::~WindowedProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool WindowedProgram::WaitMapped(double seconds) {
  Display* d = display_.X();
  // Polls every 5 ms, looking only at the root's direct children, which are the top-level windows
  // on a bare server. A window matches when its _NET_WM_PID equals the child's pid and it is
  // viewable. Once found, window_ ends the inner loop.
  for (auto deadline = In(seconds); Before(deadline); Sleep(0.005)) {
    ::Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) continue;
    for (unsigned i = 0; i < n && !window_; ++i) {
      XWindowAttributes a;
      if (WindowPid(d, children[i]) == pid_ && XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable) {
        window_ = children[i];
      }
    }
    if (children) XFree(children);
    if (window_) {
      // Keys go where the focus is; there is no window manager to give it.
      XSetInputFocus(d, window_, RevertToPointerRoot, CurrentTime);
      XSync(d, False);
      return true;
    }
  }
  return false;
}

int WindowedProgram::Width() {
  XWindowAttributes a{};
  XGetWindowAttributes(display_.X(), window_, &a);
  return a.width;
}

int WindowedProgram::Height() {
  XWindowAttributes a{};
  XGetWindowAttributes(display_.X(), window_, &a);
  return a.height;
}

std::vector<uint32_t> WindowedProgram::Image() {
  int w = Width(), h = Height();
  std::vector<uint32_t> pixels;
  // Only the low 24 bits of each pixel are kept, which are 0xRRGGBB on the 24-bit screen the
  // server is started with.
  XImage* image = XGetImage(display_.X(), window_, 0, 0, w, h, AllPlanes, ZPixmap);
  if (!image) return pixels;
  pixels.reserve(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return pixels;
}

uint32_t WindowedProgram::Pixel(int x, int y) {
  XImage* image = XGetImage(display_.X(), window_, x, y, 1, 1, AllPlanes, ZPixmap);
  // 0xFFFFFFFF has bits above the 24-bit mask, so it can never equal a real pixel, and
  // WaitForPixel keeps polling when a read fails.
  if (!image) return 0xFFFFFFFF;
  uint32_t p = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return p;
}

bool WindowedProgram::WaitForPixel(int x, int y, uint32_t rgb, double seconds) {
  for (auto deadline = In(seconds); Before(deadline); Sleep(0.005)) {
    if (Pixel(x, y) == rgb) return true;
  }
  return false;
}

void WindowedProgram::Type(std::string_view script) {
  std::vector<std::string> keys;
  std::string error;
  // The parse error text is not checked. Whatever keys were parsed are typed.
  rt::ParseKeyScript(script, keys, error);
  Display* d = display_.X();
  for (const std::string& key : keys) {
    KeyCode code = XKeysymToKeycode(d, KeySymFor(key));
    // Each key is pressed and released before the next one, so no key is held down while another
    // goes in.
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
  }
  XSync(d, False);
}

void WindowedProgram::Close() {
  Display* d = display_.X();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window_;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  // These fields match the message a window manager sends: the WM_PROTOCOLS type, with
  // WM_DELETE_WINDOW and a time in the data.
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, window_, False, NoEventMask, &e);
  XSync(d, False);
}

void WindowedProgram::Resize(int width, int height) {
  XResizeWindow(display_.X(), window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display_.X(), False);
}

int WindowedProgram::Presents() const {
  int n = 0;
  // The whole stderr file is read again on every call. Each line starting with "present " adds
  // one.
  for (const std::string& line : ReadLines(errFile_)) n += line.starts_with("present ");
  return n;
}

// Returns once the present count has stayed the same for `quiet` seconds. With quiet 0.3 and a
// last change at 1.0 s, it returns at about 1.3 s. After `most` seconds it simply returns.
void WindowedProgram::WaitQuiet(double quiet, double most) {
  int seen = Presents();
  auto lastChange = Clock::now();
  for (auto deadline = In(most); Before(deadline); Sleep(0.02)) {
    int now = Presents();
    if (now != seen) {
      seen = now;
      lastChange = Clock::now();
    } else if (Clock::now() - lastChange >= std::chrono::duration<double>(quiet)) {
      return;
    }
  }
}

double WindowedProgram::CpuSeconds() const {
  // Each thread's time on a CPU in nanoseconds: the clock ticks of
  // /proc/PID/stat are too coarse for a few milliseconds.
  unsigned long long ns = 0;
  std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
  // The first field of each thread's schedstat is its time on a CPU in nanoseconds, and these are
  // summed.
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream in(task.path() / "schedstat");
    unsigned long long onCpu = 0;
    if (in >> onCpu) ns += onCpu;
  }
  return static_cast<double>(ns) / 1e9;
}

int WindowedProgram::WaitExit(double seconds) {
  if (pid_ <= 0) return -1;
  int status = 0;
  for (auto deadline = In(seconds); Before(deadline); Sleep(0.005)) {
    // A reaped child gets pid_ set to -1, so the destructor does not signal a pid that may now
    // belong to another process.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  return -1;
}

std::string WindowedProgram::Errors() const {
  std::string out;
  for (const std::string& line : ReadLines(errFile_)) {
    // Keeps every stderr line that Presents does not count, each ending in a newline.
    if (!line.starts_with("present ")) out += line + "\n";
  }
  return out;
}

std::string WindowedProgram::Output() const {
  std::ifstream in(outFile_);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
