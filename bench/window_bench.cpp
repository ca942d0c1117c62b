// window_bench.cpp - the six lesson programs in their real window, measured
// side by side with window_floor on a private virtual X server.
//
//   window_bench --programs DIR --floor PATH [--rounds N] [--idle SECONDS]
//
// DIR holds aldova benrith corvel emvar dremmit fendro (and lessonplay, used
// to check the key plans before anything is measured). Each round runs the
// floor, then a program, the floor, the next program, and so on, so that
// every program is measured next to a floor run on the same noisy machine.
// Per run it measures:
//   start     fork/exec to the first moment a pixel inside the menu panel
//             shows the panel's deep green (one root pixel read every ~1 ms)
//   idle CPU  time on a CPU of the program (/proc/PID/task/*/schedstat) and
//             of the X server over IDLE seconds, as % of one core, at the menu's number
//             entry (its caret blinks), at an any-key pause and at a
//             "1 ends, other keys move" prompt; the floor idles at its wait
//   key       20 keys pressed through XTest at pauses whose next wait is a
//             pause again: time to the first damage on the program's window
//             and to the last one before 300 ms of quiet ("settled");
//             the floor repaints its whole screen per key
//   presents  `present` lines the program writes on stderr per key at a
//             pause (LESSONS_DEBUG_PRESENTS=1); n/a when it writes none
//   RSS       VmHWM from /proc/PID/status just before the window is closed
//   close     WM_DELETE_WINDOW as a window manager sends it: exit status
//             and the time to exit (a close not obeyed within 10 s is
//             reported as lost and the program killed)
// It prints the median (min-max) of each figure, its ratio to the floor's
// median and whether each program meets the goals: start <= 1.2 x floor,
// idle CPU (program + X server) < 0.3 % of a core at every kind of wait,
// exactly one present per key at a pause, settled key time <= 1.3 x floor,
// peak RSS <= 1.3 x floor. Anything else the programs wrote on stderr and
// any X error the driver met are listed at the end.
//
// Limits: run by hand, never in CI; about 1 minute per program per round
// with the default 10 s idle. Idle CPU is read in nanoseconds. The window is assumed
// to fill the 1920 x 1080 screen (no window manager runs), which places the
// panel probe; a window found elsewhere is reported.
// Depends on Xlib, XTest and XDamage (libx11-dev libxtst-dev
// libxdamage-dev) and on Xvfb.
//
// Index
//   1. Key plans: where each program pauses and prompts
//   2. Clock, /proc and statistics
//   3. The X server and the connection to it
//   4. A program in its window
//   5. One run
//   6. The plans checked with lessonplay
//   7. Report and goals
//   8. main
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// 1. Key plans
//
// Found by playing each program headless (lessonplay PROGRAM --keys ...
// --trace F) and counting the `pause` lines a step gives before it asks for
// a number again, and the frames of its prompt loops. Section 6 checks them
// against the programs given before measuring. Only corvel and emvar (and
// dremmit, which has emvar's lessons) have prompt loops.
// ---------------------------------------------------------------------------
struct Plan {
  const char* name;
  int topic, step;     // menu number and bar number of a step with many pauses
  int pausesInStep;    // its pauses in a row before it hands back to the bar
  int barItems;        // that topic's bar; the last item goes back to the menu
  const char* toPrompt;  // from the menu to a prompt loop; nullptr: none
};

const Plan kPlans[] = {
    {"aldova", 2, 1, 19, 6, nullptr},
    {"benrith", 3, 1, 22, 5, nullptr},
    {"corvel", 1, 2, 28, 4, "1 Enter 1 Enter Space"},
    {"emvar", 2, 4, 42, 7, "1 Enter 9 Enter Space"},
    {"dremmit", 2, 4, 42, 7, "1 Enter 9 Enter Space"},
    {"fendro", 1, 2, 21, 8, nullptr},
};

constexpr int kKeysAtPauses = 20;
constexpr double kQuietMs = 300;         // no damage and no CPU this long: settled
constexpr double kSettleLimitMs = 20000;
constexpr double kStartLimitMs = 30000;
constexpr double kCloseLimitMs = 10000;
constexpr double kKeyGapMs = 30;         // between keys typed to move about
constexpr double kMenuSettleMs = 1000;   // after the panel shows, before the idle at the menu

// The probe: a canvas point inside the menu panel, clear of any text, and
// the panel's colour (palette colour 10).
constexpr double kCanvasWidth = 1472, kCanvasHeight = 720;
constexpr double kProbeX = 1320, kProbeY = 596;
constexpr unsigned long kPanelColour = 0x0E5A3E;

enum class KeyRole { Move, AtPause };
struct Key {
  std::string token;  // lessonplay's names: "Space", "Enter", "1"
  KeyRole role;
};

std::vector<Key> Tokens(const std::string& text, KeyRole role = KeyRole::Move) {
  std::vector<Key> keys;
  std::istringstream in(text);
  for (std::string t; in >> t;) keys.push_back({t, role});
  return keys;
}

// The whole script of a run, in four parts: menu to the first pause; the
// measured keys (with unmeasured keys that re-enter the step whenever its
// last pause comes up, since that key goes back to the bar); the rest of the
// step, back to the menu and on to the prompt.
struct Script {
  std::vector<Key> toPause, atPauses, toPrompt;
};

Script MakeScript(const Plan& p) {
  Script s;
  s.toPause = Tokens(std::to_string(p.topic) + " Enter " + std::to_string(p.step) + " Enter");
  int left = p.pausesInStep;
  for (int measured = 0; measured < kKeysAtPauses;) {
    if (left >= 2) {
      s.atPauses.push_back({"Space", KeyRole::AtPause});
      --left;
      ++measured;
    } else {
      for (const Key& k : Tokens("Space " + std::to_string(p.step) + " Enter")) s.atPauses.push_back(k);
      left = p.pausesInStep;
    }
  }
  if (p.toPrompt) {
    for (int i = 0; i < left; ++i) s.toPrompt.push_back({"Space", KeyRole::Move});
    for (const Key& k : Tokens(std::to_string(p.barItems) + " Enter " + p.toPrompt)) s.toPrompt.push_back(k);
  }
  return s;
}

// ---------------------------------------------------------------------------
// 2. Clock, /proc and statistics
// ---------------------------------------------------------------------------
double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void SleepMs(double ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

// utime + stime in clock ticks, or -1 when the process is gone.
long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(all.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  // Fields from the 3rd (state) on; utime and stime are the 14th and 15th.
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

// Time on a CPU of all the process's threads, in seconds (the scheduler's
// own nanosecond count: a caret blinking costs too little for clock ticks);
// negative when the process is gone.
double CpuSeconds(pid_t pid) {
  DIR* tasks = opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
  if (!tasks) return -1;
  unsigned long long ns = 0;
  while (dirent* t = readdir(tasks)) {
    if (t->d_name[0] == '.') continue;
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + t->d_name + "/schedstat");
    unsigned long long onCpu = 0;
    if (in >> onCpu) ns += onCpu;
  }
  closedir(tasks);
  return static_cast<double>(ns) / 1e9;
}

double PeakRssMiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return NAN;
}

struct Samples {
  std::vector<double> v;
  void Add(double x) {
    if (!std::isnan(x)) v.push_back(x);
  }
  bool Empty() const { return v.empty(); }
  double Median() const {
    if (v.empty()) return NAN;
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    size_t n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
  }
  double Min() const { return v.empty() ? NAN : *std::min_element(v.begin(), v.end()); }
  double Max() const { return v.empty() ? NAN : *std::max_element(v.begin(), v.end()); }
};

// ---------------------------------------------------------------------------
// 3. The X server and the connection to it
// ---------------------------------------------------------------------------
std::vector<pid_t> g_started;  // everything this driver started, killed on the way out

void KillStarted() {
  for (pid_t pid : g_started) {
    if (pid > 0) kill(pid, SIGKILL);
  }
}

void OnSignal(int sig) {
  KillStarted();
  signal(sig, SIG_DFL);
  raise(sig);
}

void Forget(pid_t pid) { g_started.erase(std::remove(g_started.begin(), g_started.end(), pid), g_started.end()); }

struct XServer {
  pid_t pid = -1;
  std::string display;
};

// Xvfb picks a free display number itself and writes it once it accepts
// connections.
std::optional<XServer> StartXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) return std::nullopt;
  g_started.push_back(pid);
  std::string number;
  char c;
  pollfd pfd{fds[0], POLLIN, 0};
  while (poll(&pfd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return std::nullopt;
  return XServer{pid, ":" + number};
}

struct XErrorNote {
  int code, request;
};
std::vector<XErrorNote> g_xErrors;

int RecordXError(Display*, XErrorEvent* e) {
  g_xErrors.push_back({e->error_code, e->request_code});
  return 0;
}

struct XConn {
  Display* d = nullptr;
  Window root = 0;
  int width = 0, height = 0;
  int damageEvent = 0, damageError = 0;
  int probeX = 0, probeY = 0;  // root pixel inside the menu panel
  Atom pidAtom = 0, protocols = 0, deleteWindow = 0;
};

std::optional<XConn> Connect(const std::string& display) {
  XConn x;
  x.d = XOpenDisplay(display.c_str());
  if (!x.d) return std::nullopt;
  XSetErrorHandler(RecordXError);
  int ev, err, major, minor;
  if (!XTestQueryExtension(x.d, &ev, &err, &major, &minor)) {
    std::fprintf(stderr, "window_bench: the X server has no XTEST\n");
    return std::nullopt;
  }
  if (!XDamageQueryExtension(x.d, &x.damageEvent, &x.damageError)) {
    std::fprintf(stderr, "window_bench: the X server has no DAMAGE\n");
    return std::nullopt;
  }
  x.root = DefaultRootWindow(x.d);
  x.width = DisplayWidth(x.d, DefaultScreen(x.d));
  x.height = DisplayHeight(x.d, DefaultScreen(x.d));
  // The canvas is scaled and centred in a window filling the screen.
  double scale = std::min(x.width / kCanvasWidth, x.height / kCanvasHeight);
  double offX = std::floor((x.width - kCanvasWidth * scale) / 2), offY = std::floor((x.height - kCanvasHeight * scale) / 2);
  x.probeX = static_cast<int>(offX + (kProbeX + 0.5) * scale);
  x.probeY = static_cast<int>(offY + (kProbeY + 0.5) * scale);
  x.pidAtom = XInternAtom(x.d, "_NET_WM_PID", False);
  x.protocols = XInternAtom(x.d, "WM_PROTOCOLS", False);
  x.deleteWindow = XInternAtom(x.d, "WM_DELETE_WINDOW", False);
  return x;
}

bool ProbeShowsPanel(const XConn& x) {
  XImage* img = XGetImage(x.d, x.root, x.probeX, x.probeY, 1, 1, AllPlanes, ZPixmap);
  if (!img) return false;
  unsigned long pixel = XGetPixel(img, 0, 0) & 0xFFFFFF;
  XDestroyImage(img);
  return pixel == kPanelColour;
}

long WindowPid(const XConn& x, Window w) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(x.d, w, x.pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
      data && n == 1 && format == 32) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

// The viewable top-level window of process `pid` (SDL sets _NET_WM_PID).
Window FindWindow(const XConn& x, pid_t pid) {
  Window rootRet, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(x.d, x.root, &rootRet, &parent, &children, &n)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    XWindowAttributes a;
    if (WindowPid(x, children[i]) == pid && XGetWindowAttributes(x.d, children[i], &a) && a.map_state == IsViewable) {
      found = children[i];
    }
  }
  if (children) XFree(children);
  return found;
}

KeyCode KeyCodeFor(const XConn& x, const std::string& token) {
  KeySym sym = NoSymbol;
  if (token == "Space") sym = XK_space;
  else if (token == "Enter") sym = XK_Return;
  else if (token.size() == 1 && token[0] >= '0' && token[0] <= '9') sym = XK_0 + (token[0] - '0');
  return sym == NoSymbol ? 0 : XKeysymToKeycode(x.d, sym);
}

void PressKey(const XConn& x, const std::string& token) {
  KeyCode code = KeyCodeFor(x, token);
  if (!code) {
    std::fprintf(stderr, "window_bench: no key code for %s\n", token.c_str());
    std::exit(2);
  }
  XTestFakeKeyEvent(x.d, code, True, 0);
  XTestFakeKeyEvent(x.d, code, False, 0);
  XFlush(x.d);
}

// ---------------------------------------------------------------------------
// 4. A program in its window
//
// The driver watches two streams while it waits: damage on the window (each
// rectangle the program sends to the screen) and the program's stderr (its
// `present` lines, and anything else, kept for the report).
// ---------------------------------------------------------------------------
struct Program {
  std::string name;
  pid_t pid = -1;
  int err = -1;         // read end of its stderr
  std::string partial;  // an unfinished stderr line
  Window window = 0;
  Damage damage = 0;
  // Counted since the last Reset().
  int presents = 0, damages = 0;
  double firstDamage = NAN, lastDamage = NAN;
  bool sawPresentLine = false;
  std::vector<std::string> otherLines;

  void Reset() {
    presents = damages = 0;
    firstDamage = lastDamage = NAN;
  }
};

bool Launch(Program& p, const std::string& path, const std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(fds[1], 2);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("LESSONS_DEBUG_PRESENTS", "1", 1);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) return false;
  g_started.push_back(pid);
  p.pid = pid;
  p.err = fds[0];
  fcntl(p.err, F_SETFL, O_NONBLOCK);
  return true;
}

void ReadStderr(Program& p) {
  char buf[4096];
  ssize_t n;
  while (p.err >= 0 && (n = read(p.err, buf, sizeof buf)) > 0) {
    p.partial.append(buf, static_cast<size_t>(n));
    size_t nl;
    while ((nl = p.partial.find('\n')) != std::string::npos) {
      std::string line = p.partial.substr(0, nl);
      p.partial.erase(0, nl + 1);
      if (line.rfind("present ", 0) == 0) {
        ++p.presents;
        p.sawPresentLine = true;
      } else {
        p.otherLines.push_back(line);
      }
    }
  }
}

void HandleXEvents(const XConn& x, Program& p) {
  while (XPending(x.d)) {
    XEvent e;
    XNextEvent(x.d, &e);
    if (e.type == x.damageEvent + XDamageNotify) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
      if (d.damage != p.damage) continue;
      double now = NowMs();
      if (std::isnan(p.firstDamage)) p.firstDamage = now;
      p.lastDamage = now;
      ++p.damages;
    }
  }
}

// Watches the window and stderr until `until` (a NowMs() time).
void PumpUntil(const XConn& x, Program& p, double until) {
  for (;;) {
    HandleXEvents(x, p);
    ReadStderr(p);
    double left = until - NowMs();
    if (left <= 0) return;
    pollfd fds[2] = {{ConnectionNumber(x.d), POLLIN, 0}, {p.err, POLLIN, 0}};
    poll(fds, p.err >= 0 ? 2 : 1, static_cast<int>(std::ceil(left)));
  }
}

// Waits until neither damage nor CPU time has come for kQuietMs (a program
// computing without drawing is not settled). False after kSettleLimitMs.
bool Settle(const XConn& x, Program& p, double since) {
  double lastActivity = since;
  long ticks = CpuTicks(p.pid);
  while (NowMs() - since < kSettleLimitMs) {
    PumpUntil(x, p, NowMs() + 50);
    long t = CpuTicks(p.pid);
    if (t != ticks) {
      ticks = t;
      lastActivity = NowMs();
    }
    if (!std::isnan(p.lastDamage)) lastActivity = std::max(lastActivity, p.lastDamage);
    if (NowMs() - lastActivity >= kQuietMs) return true;
  }
  return false;
}

void Type(const XConn& x, Program& p, const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    PressKey(x, k.token);
    PumpUntil(x, p, NowMs() + kKeyGapMs);
  }
}

// ---------------------------------------------------------------------------
// 5. One run
// ---------------------------------------------------------------------------
enum class Wait { Entry, Pause, Prompt };
constexpr const char* kWaitNames[] = {"number entry", "pause", "prompt"};

struct Idle {
  double programPct = NAN, serverPct = NAN;
};

struct RunResult {
  bool ok = false;
  std::string failure;
  double startMs = NAN;
  Idle idle[3];  // by Wait; the floor's own wait is kept under Entry
  std::vector<double> firstMs, settledMs;
  std::vector<int> presentsPerKey;
  bool presentLog = false;
  double rssMiB = NAN;
  std::string exitStatus;
  double exitMs = NAN;
  bool closeLost = false;
  bool windowElsewhere = false;
  std::vector<std::string> stderrLines;
};

Idle MeasureIdle(const XConn& x, Program& p, pid_t server, double seconds) {
  double p0 = CpuSeconds(p.pid), s0 = CpuSeconds(server);
  double t0 = NowMs();
  PumpUntil(x, p, t0 + seconds * 1000);
  double p1 = CpuSeconds(p.pid), s1 = CpuSeconds(server);
  double elapsed = (NowMs() - t0) / 1000;
  Idle r;
  if (p0 >= 0 && p1 >= 0) r.programPct = (p1 - p0) / elapsed * 100;
  if (s0 >= 0 && s1 >= 0) r.serverPct = (s1 - s0) / elapsed * 100;
  return r;
}

std::string StatusText(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// Sends WM_DELETE_WINDOW and waits for the process to end.
void Close(const XConn& x, Program& p, RunResult& r) {
  if (p.damage) {
    XDamageDestroy(x.d, p.damage);
    p.damage = 0;
  }
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = p.window;
  e.xclient.message_type = x.protocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(x.deleteWindow);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(x.d, p.window, False, NoEventMask, &e);
  XFlush(x.d);
  double t0 = NowMs();
  int status = 0;
  for (;;) {
    pid_t done = waitpid(p.pid, &status, WNOHANG);
    if (done == p.pid) {
      r.exitMs = NowMs() - t0;
      r.exitStatus = StatusText(status);
      break;
    }
    if (NowMs() - t0 > kCloseLimitMs) {
      r.closeLost = true;
      kill(p.pid, SIGKILL);
      waitpid(p.pid, &status, 0);
      r.exitStatus = "killed after a lost close";
      break;
    }
    ReadStderr(p);
    SleepMs(1);
  }
  Forget(p.pid);
  ReadStderr(p);
  if (!p.partial.empty()) p.otherLines.push_back(p.partial);
  close(p.err);
  p.err = -1;
  // Let the server take the window down before the next start looks at the probe.
  XSync(x.d, False);
}

// A run of the floor (plan == nullptr) or of a program.
RunResult RunOnce(const XConn& x, const XServer& server, const std::string& name, const std::string& path,
                  const Plan* plan, double idleSeconds) {
  RunResult r;
  Program p;
  p.name = name;
  auto fail = [&](const std::string& why) {
    r.failure = why;
    if (p.pid > 0) {
      kill(p.pid, SIGKILL);
      waitpid(p.pid, nullptr, 0);
      Forget(p.pid);
    }
    if (p.err >= 0) close(p.err);
    r.stderrLines = p.otherLines;
    return r;
  };

  for (double t0 = NowMs(); ProbeShowsPanel(x) && NowMs() - t0 < 3000;) SleepMs(10);
  if (ProbeShowsPanel(x)) return fail("the panel colour was on screen before the start");

  // Start: fork/exec to the panel's colour at the probe.
  double t0 = NowMs();
  if (!Launch(p, path, server.display)) return fail("cannot start " + path);
  for (double next = t0;; next += 1) {
    if (ProbeShowsPanel(x)) {
      r.startMs = NowMs() - t0;
      break;
    }
    ReadStderr(p);
    if (waitpid(p.pid, nullptr, WNOHANG) == p.pid) {
      p.pid = -1;
      return fail("it ended before its menu showed");
    }
    if (NowMs() - t0 > kStartLimitMs) return fail("no menu panel within 30 s");
    SleepMs(next + 1 - NowMs());
  }

  for (double w0 = NowMs(); !(p.window = FindWindow(x, p.pid)) && NowMs() - w0 < 3000;) SleepMs(10);
  if (!p.window) return fail("its window has no _NET_WM_PID");
  XWindowAttributes a;
  XGetWindowAttributes(x.d, p.window, &a);
  r.windowElsewhere = a.x != 0 || a.y != 0 || a.width != x.width || a.height != x.height;
  p.damage = XDamageCreate(x.d, p.window, XDamageReportRawRectangles);
  XSetInputFocus(x.d, p.window, RevertToPointerRoot, CurrentTime);
  XSync(x.d, False);

  if (!plan) {
    if (!Settle(x, p, NowMs())) return fail("never settled after the start");
    r.idle[static_cast<int>(Wait::Entry)] = MeasureIdle(x, p, server.pid, idleSeconds);
  } else {
    PumpUntil(x, p, NowMs() + kMenuSettleMs);
    r.idle[static_cast<int>(Wait::Entry)] = MeasureIdle(x, p, server.pid, idleSeconds);
  }

  Script script;
  if (plan) {
    script = MakeScript(*plan);
    Type(x, p, script.toPause);
    if (!Settle(x, p, NowMs())) return fail("never settled at its first pause");
    r.idle[static_cast<int>(Wait::Pause)] = MeasureIdle(x, p, server.pid, idleSeconds);
  } else {
    script.atPauses.assign(kKeysAtPauses, {"Space", KeyRole::AtPause});
  }

  // Keys at pauses; the keys between them only bring the step back.
  std::vector<Key> moves;
  for (const Key& k : script.atPauses) {
    if (k.role == KeyRole::Move) {
      moves.push_back(k);
      continue;
    }
    if (!moves.empty()) {
      Type(x, p, moves);
      moves.clear();
      if (!Settle(x, p, NowMs())) return fail("never settled after re-entering its step");
    }
    PumpUntil(x, p, NowMs());
    p.Reset();
    double k0 = NowMs();
    PressKey(x, k.token);
    if (!Settle(x, p, k0)) return fail("never settled after a key at a pause");
    ReadStderr(p);
    r.firstMs.push_back(std::isnan(p.firstDamage) ? NAN : p.firstDamage - k0);
    r.settledMs.push_back(std::isnan(p.lastDamage) ? NAN : p.lastDamage - k0);
    r.presentsPerKey.push_back(p.presents);
  }

  if (plan && plan->toPrompt) {
    Type(x, p, script.toPrompt);
    if (!Settle(x, p, NowMs())) return fail("never settled at its prompt");
    r.idle[static_cast<int>(Wait::Prompt)] = MeasureIdle(x, p, server.pid, idleSeconds);
  }

  r.rssMiB = PeakRssMiB(p.pid);
  r.presentLog = p.sawPresentLine;
  Close(x, p, r);
  r.stderrLines = p.otherLines;
  r.ok = true;
  return r;
}

// ---------------------------------------------------------------------------
// 6. The plans checked with lessonplay
//
// The same keys played headless: each measured key must be read at a pause
// whose next wait is a pause too, the step must start at a pause, and a
// prompt plan must end at a prompt (the pause whose text says 1 ends it).
// ---------------------------------------------------------------------------
struct Heard {
  std::vector<Wait> atKey;  // the wait each key was read at
  Wait last = Wait::Entry;  // the wait when the keys ran out
};

Heard ReadWaits(const std::string& tracePath) {
  Heard h;
  std::ifstream in(tracePath);
  std::string lastText;
  std::optional<Wait> pending;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("text ", 0) == 0) lastText = line;
    if (line == "pause") {
      bool prompt = lastText.find("で次") != std::string::npos;
      pending = prompt ? Wait::Prompt : Wait::Pause;
    }
    if (line.rfind("key ", 0) == 0) {
      h.atKey.push_back(pending.value_or(Wait::Entry));
      pending.reset();
    }
  }
  h.last = pending.value_or(Wait::Entry);
  return h;
}

std::string CheckPlan(const std::string& lessonplay, const Plan& plan) {
  Script s = MakeScript(plan);
  std::vector<Key> all = s.toPause;
  all.insert(all.end(), s.atPauses.begin(), s.atPauses.end());
  all.insert(all.end(), s.toPrompt.begin(), s.toPrompt.end());
  std::string keys;
  for (const Key& k : all) keys += (keys.empty() ? "" : " ") + k.token;
  char dir[] = "/tmp/window_bench.XXXXXX";
  if (!mkdtemp(dir)) return "cannot make a temporary directory";
  std::string trace = std::string(dir) + "/trace";
  std::string cmd = "'" + lessonplay + "' " + plan.name + " --keys '" + keys + "' --trace " + trace + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  Heard h = ReadWaits(trace);
  std::remove(trace.c_str());
  rmdir(dir);
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "lessonplay failed";
  if (h.atKey.size() != all.size()) return "the keys were not all read";
  auto waitAfter = [&](size_t i) { return i + 1 < h.atKey.size() ? h.atKey[i + 1] : h.last; };
  size_t first = s.toPause.size();
  if (h.atKey[first] != Wait::Pause) return "the step does not start at a pause";
  for (size_t i = first; i < first + s.atPauses.size(); ++i) {
    if (all[i].role != KeyRole::AtPause) continue;
    if (h.atKey[i] != Wait::Pause || waitAfter(i) != Wait::Pause) return "a measured key is not between two pauses";
  }
  if (plan.toPrompt && h.last != Wait::Prompt) return "the keys do not end at a prompt";
  return "";
}

// ---------------------------------------------------------------------------
// 7. Report and goals
// ---------------------------------------------------------------------------
struct Subject {
  std::string name;
  const Plan* plan = nullptr;  // nullptr: the floor
  std::vector<RunResult> runs;

  Samples Of(double RunResult::*field) const {
    Samples s;
    for (const RunResult& r : runs) {
      if (r.ok) s.Add(r.*field);
    }
    return s;
  }
  Samples Keys(std::vector<double> RunResult::*field) const {
    Samples s;
    for (const RunResult& r : runs) {
      for (double v : r.*field) s.Add(v);
    }
    return s;
  }
  // Program, X server, or their sum (part 0, 1, 2) at a kind of wait.
  Samples IdleOf(Wait w, int part) const {
    Samples s;
    for (const RunResult& r : runs) {
      if (!r.ok) continue;
      const Idle& i = r.idle[static_cast<int>(w)];
      s.Add(part == 0 ? i.programPct : part == 1 ? i.serverPct : i.programPct + i.serverPct);
    }
    return s;
  }
  bool PresentLog() const {
    return std::any_of(runs.begin(), runs.end(), [](const RunResult& r) { return r.presentLog; });
  }
  Samples Presents() const {
    Samples s;
    for (const RunResult& r : runs) {
      for (int v : r.presentsPerKey) s.Add(v);
    }
    return s;
  }
};

std::string Fmt(double v, int decimals) {
  if (std::isnan(v)) return "n/a";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string Spread(const Samples& s, int decimals) {
  if (s.Empty()) return "n/a";
  return Fmt(s.Median(), decimals) + " (" + Fmt(s.Min(), decimals) + "-" + Fmt(s.Max(), decimals) + ")";
}

void Row(const std::string& who, const std::string& value, const std::string& ratio) {
  std::printf("  %-9s %-28s %s\n", who.c_str(), value.c_str(), ratio.c_str());
}

// A figure for every subject, with its ratio to the floor's median.
void Figure(const char* title, const std::vector<Subject>& subjects, const Subject& floor,
            const std::function<Samples(const Subject&)>& of, int decimals) {
  std::printf("\n%s\n", title);
  double base = of(floor).Median();
  Row("", "median (min-max)", "x floor");
  for (const Subject& s : subjects) {
    Samples v = of(s);
    std::string ratio = (v.Empty() || std::isnan(base) || base == 0) ? "" : Fmt(v.Median() / base, 2);
    Row(s.name, Spread(v, decimals), ratio);
  }
}

void Report(const std::vector<Subject>& subjects, const XServer& server, int rounds, double idleSeconds) {
  const Subject& floor = subjects.front();
  std::printf("\nwindow_bench: Xvfb %s 1920x1080x24, %d rounds (floor before each program), idle %g s, %d keys at pauses per run\n",
              server.display.c_str(), rounds, idleSeconds, kKeysAtPauses);
  std::printf("key plans (menu number, bar number: pauses in a row; prompt)\n");
  for (const Plan& p : kPlans) {
    std::printf("  %-9s %d, %d: %d pauses; %s\n", p.name, p.topic, p.step, p.pausesInStep,
                p.toPrompt ? ("prompt after the bar's last item and \"" + std::string(p.toPrompt) + "\"").c_str()
                           : "no prompt loop");
  }
  Figure("start to menu presented (fork/exec to the panel colour at the probe), ms", subjects, floor,
         [](const Subject& s) { return s.Of(&RunResult::startMs); }, 0);
  for (Wait w : {Wait::Entry, Wait::Pause, Wait::Prompt}) {
    std::string title = std::string("idle CPU at the ") + kWaitNames[static_cast<int>(w)] +
                        ", % of a core: program + X server (floor: at its wait)";
    std::printf("\n%s\n", title.c_str());
    Row("", "program   X server   sum", "");
    for (const Subject& s : subjects) {
      Wait kind = s.plan ? w : Wait::Entry;
      if (s.plan && w == Wait::Prompt && !s.plan->toPrompt) {
        Row(s.name, "no prompt loop", "");
        continue;
      }
      Samples prog = s.IdleOf(kind, 0), xs = s.IdleOf(kind, 1), sum = s.IdleOf(kind, 2);
      Row(s.name, Fmt(prog.Median(), 2) + "      " + Fmt(xs.Median(), 2) + "       " + Fmt(sum.Median(), 2),
          "sum " + Spread(sum, 2));
    }
  }
  Figure("key at a pause to its first damage, ms", subjects, floor,
         [](const Subject& s) { return s.Keys(&RunResult::firstMs); }, 1);
  Figure("key at a pause to settled (last damage before 300 ms of quiet), ms", subjects, floor,
         [](const Subject& s) { return s.Keys(&RunResult::settledMs); }, 1);
  std::printf("\npresents per key at a pause (present lines on stderr)\n");
  for (const Subject& s : subjects) Row(s.name, s.PresentLog() ? Spread(s.Presents(), 0) : "n/a (no present log)", "");
  Figure("peak RSS (VmHWM before the close), MiB", subjects, floor,
         [](const Subject& s) { return s.Of(&RunResult::rssMiB); }, 1);
  Figure("close (WM_DELETE_WINDOW) to exit, ms", subjects, floor,
         [](const Subject& s) { return s.Of(&RunResult::exitMs); }, 1);

  std::printf("\ngoals (medians; ratios to the floor's median)\n");
  double fStart = floor.Of(&RunResult::startMs).Median();
  double fKey = floor.Keys(&RunResult::settledMs).Median();
  double fRss = floor.Of(&RunResult::rssMiB).Median();
  auto mark = [](bool ok) { return ok ? "ok  " : "MISS"; };
  for (const Subject& s : subjects) {
    if (!s.plan) continue;
    double start = s.Of(&RunResult::startMs).Median() / fStart;
    double key = s.Keys(&RunResult::settledMs).Median() / fKey;
    double rss = s.Of(&RunResult::rssMiB).Median() / fRss;
    std::printf("  %s\n", s.name.c_str());
    std::printf("    %s start <= 1.2 x floor: %s\n", mark(start <= 1.2), Fmt(start, 2).c_str());
    for (Wait w : {Wait::Entry, Wait::Pause, Wait::Prompt}) {
      if (w == Wait::Prompt && !s.plan->toPrompt) {
        std::printf("         idle at the prompt: no prompt loop\n");
        continue;
      }
      double sum = s.IdleOf(w, 2).Median();
      std::printf("    %s idle at the %s < 0.3 %%: %s\n", mark(sum < 0.3), kWaitNames[static_cast<int>(w)],
                  Fmt(sum, 2).c_str());
    }
    Samples pr = s.Presents();
    bool one = s.PresentLog() && !pr.Empty() && pr.Min() == 1 && pr.Max() == 1;
    std::printf("    %s one present per key at a pause: %s\n", s.PresentLog() ? mark(one) : "n/a ",
                s.PresentLog() ? Spread(pr, 0).c_str() : "no present log");
    std::printf("    %s key to settled <= 1.3 x floor: %s\n", mark(key <= 1.3), Fmt(key, 2).c_str());
    std::printf("    %s peak RSS <= 1.3 x floor: %s\n", mark(rss <= 1.3), Fmt(rss, 2).c_str());
  }

  std::printf("\nruns: exit status after the close, and anything odd (by round)\n");
  for (const Subject& s : subjects) {
    std::map<std::string, int> statuses;
    for (const RunResult& r : s.runs) {
      if (!r.exitStatus.empty()) ++statuses[r.exitStatus];
    }
    std::string st;
    for (const auto& [k, n] : statuses) st += (st.empty() ? "" : ", ") + k + " x" + std::to_string(n);
    std::printf("  %-9s %s\n", s.name.c_str(), st.empty() ? "no close" : st.c_str());
    for (size_t i = 0; i < s.runs.size(); ++i) {
      const RunResult& r = s.runs[i];
      int round = s.plan ? static_cast<int>(i) + 1 : static_cast<int>(i) / (static_cast<int>(subjects.size()) - 1) + 1;
      if (!r.ok) std::printf("    round %d: failed: %s\n", round, r.failure.c_str());
      if (r.closeLost) std::printf("    round %d: the close was lost\n", round);
      if (r.windowElsewhere) std::printf("    round %d: window not at 0,0 filling the screen: the probe may miss\n", round);
      if (r.ok && r.exitStatus != "exit 0") std::printf("    round %d: %s\n", round, r.exitStatus.c_str());
      for (const std::string& l : r.stderrLines) std::printf("    round %d: stderr: %s\n", round, l.c_str());
    }
  }
  if (!g_xErrors.empty()) {
    std::map<std::pair<int, int>, int> errs;
    for (const XErrorNote& e : g_xErrors) ++errs[{e.code, e.request}];
    for (const auto& [k, n] : errs) std::printf("  X errors seen by the driver: code %d on request %d, x%d\n", k.first, k.second, n);
  }
}

// ---------------------------------------------------------------------------
// 8. main
// ---------------------------------------------------------------------------
int Usage() {
  std::fprintf(stderr, "usage: window_bench --programs DIR --floor PATH [--rounds N] [--idle SECONDS]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir, floorPath;
  int rounds = 3;
  double idleSeconds = 10;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string v = argv[++i];
    if (a == "--programs") dir = v;
    else if (a == "--floor") floorPath = v;
    else if (a == "--rounds") rounds = std::atoi(v.c_str());
    else if (a == "--idle") idleSeconds = std::atof(v.c_str());
    else return Usage();
  }
  if (dir.empty() || floorPath.empty() || rounds < 1 || !(idleSeconds > 0)) return Usage();
  for (const Plan& p : kPlans) {
    if (access((dir + "/" + p.name).c_str(), X_OK) != 0) {
      std::fprintf(stderr, "window_bench: %s/%s is missing\n", dir.c_str(), p.name);
      return 2;
    }
  }
  if (access(floorPath.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "window_bench: %s is missing\n", floorPath.c_str());
    return 2;
  }

  std::string lessonplay = dir + "/lessonplay";
  if (access(lessonplay.c_str(), X_OK) == 0) {
    for (const Plan& p : kPlans) {
      std::string why = CheckPlan(lessonplay, p);
      if (!why.empty()) {
        std::fprintf(stderr, "window_bench: the key plan for %s no longer fits: %s\n", p.name, why.c_str());
        return 1;
      }
    }
  } else {
    std::fprintf(stderr, "window_bench: no lessonplay in %s; the key plans are not checked\n", dir.c_str());
  }

  signal(SIGINT, OnSignal);
  signal(SIGTERM, OnSignal);
  std::atexit(KillStarted);
  std::optional<XServer> server = StartXvfb();
  if (!server) {
    std::fprintf(stderr, "window_bench: cannot start Xvfb\n");
    return 1;
  }
  std::optional<XConn> x = Connect(server->display);
  if (!x) {
    std::fprintf(stderr, "window_bench: cannot use the X server %s\n", server->display.c_str());
    return 1;
  }

  std::vector<Subject> subjects;
  subjects.push_back({"floor", nullptr, {}});
  for (const Plan& p : kPlans) subjects.push_back({p.name, &p, {}});
  for (int round = 1; round <= rounds; ++round) {
    for (size_t i = 1; i < subjects.size(); ++i) {
      for (Subject* s : {&subjects[0], &subjects[i]}) {
        std::string path = s->plan ? dir + "/" + s->name : floorPath;
        std::fprintf(stderr, "round %d/%d: %s\n", round, rounds, s->name.c_str());
        s->runs.push_back(RunOnce(*x, *server, s->name, path, s->plan, idleSeconds));
        if (!s->runs.back().ok) std::fprintf(stderr, "  failed: %s\n", s->runs.back().failure.c_str());
      }
    }
  }

  Report(subjects, *server, rounds, idleSeconds);
  XCloseDisplay(x->d);
  kill(server->pid, SIGTERM);
  waitpid(server->pid, nullptr, 0);
  Forget(server->pid);
  return 0;
}
