// window_backend.cpp - the platform in a real window, with SDL2.
//
// One resizable window, maximised at start and titled with the program's
// title. The canvas is painted straight into the window's own surface at the
// window's resolution, scaled to fit with its aspect kept and letterboxed in
// the background colour; after a resize it is painted again from its
// operations, so it stays sharp. There is no renderer and no texture: on a
// machine without a GPU driver (a virtual machine, a remote desktop) a
// renderer means a software 3D stack, several times slower to start and
// several times larger than the whole program.
//
// Presents: only the rectangles the painter changed, once when the program
// starts to wait for a key, and while a step draws for long at most every
// 40 ms counted from the first operation not yet shown (so a key that only
// moves a step on is answered with one present). An expose or a resize
// presents the whole window.
//
// Keys arrive as SDL text input (every key that gives a character) plus
// Enter, Backspace, Delete (code 12), Escape and the keypad digits when Num
// Lock is off. Waits block in SDL_WaitEvent (with a time limit, exactly until
// it): a window waiting for the pupil uses no CPU. Closing the window ends
// the program from any wait, and while a step draws, at its next present.
//
// With LESSONS_DEBUG_PRESENTS set in the environment, each present writes
// "present N" (N rectangles) on stderr; the window tests and the benchmark
// count them.
//
// Without a display (DISPLAY and WAYLAND_DISPLAY unset, empty or naming no
// server) SDL would fall back to a video driver that shows nothing to anyone
// and the program would run on unseen. Unless SDL_VIDEODRIVER asked for such
// a driver, the program says in one line that there is no display and exits
// with status 1 instead.
//
// Depends on SDL2, the cairo painter (canvas.h), Linux's memfd_create and, on
// X11, x11_errors.cpp.
#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/backend.h"
#include "platform/program.h"

namespace rt {
namespace detail {

void IgnoreLateWakeUpErrors();

namespace {

constexpr Uint64 kPresentEveryMs = 40;

// SDL tries its video drivers in turn, and the libraries behind those that
// find nothing may complain on stderr while they are tried (Wayland's client
// library about XDG_RUNTIME_DIR, say). Those lines are held here during
// SDL_Init: beside our own line about a missing display they are only noise,
// and they are let through when a display did open, where they may matter.
class HeldStderr {
 public:
  HeldStderr() {
    std::fflush(stderr);
    held_ = memfd_create("held-stderr", MFD_CLOEXEC);
    saved_ = held_ >= 0 ? dup(STDERR_FILENO) : -1;
    if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) Close();
  }
  ~HeldStderr() { Release(false); }
  HeldStderr(const HeldStderr&) = delete;
  HeldStderr& operator=(const HeldStderr&) = delete;

  // Puts stderr back, writing on it what was held if `show`.
  void Release(bool show) {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    if (show) {
      char buf[4096];
      ssize_t n;
      lseek(held_, 0, SEEK_SET);
      while ((n = read(held_, buf, sizeof buf)) > 0) {
        if (write(STDERR_FILENO, buf, static_cast<size_t>(n)) < 0) break;
      }
    }
    Close();
  }

 private:
  void Close() {
    if (saved_ >= 0) close(saved_);
    if (held_ >= 0) close(held_);
    saved_ = held_ = -1;
  }
  int held_ = -1;
  int saved_ = -1;
};

// The drivers SDL falls back to when no display answers; nobody sees them.
bool ShowsNothing(const char* driver) {
  for (const char* unseen : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcmp(driver, unseen) == 0) return true;
  }
  return false;
}

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

void SayThereIsNoDisplay() {
  std::string why;
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    why = "DISPLAY and WAYLAND_DISPLAY are not set";
  } else {
    why = "nothing answers at ";
    if (IsSet("DISPLAY")) why += std::string("DISPLAY=") + std::getenv("DISPLAY");
    if (IsSet("DISPLAY") && IsSet("WAYLAND_DISPLAY")) why += " or ";
    if (IsSet("WAYLAND_DISPLAY")) why += std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
  }
  std::fprintf(stderr, "error: no display to open a window on: %s; to run the lessons without one, use lessonplay\n",
               why.c_str());
}

class WindowBackend : public Backend {
 public:
  bool Open(std::string_view title) {
    IgnoreLateWakeUpErrors();
    HeldStderr probing;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      probing.Release(true);
      std::fprintf(stderr, "error: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (ShowsNothing(driver) && !IsSet("SDL_VIDEODRIVER"))) {
      probing.Release(false);
      SayThereIsNoDisplay();
      return false;
    }
    probing.Release(true);
    // X11 shows a window's own pixels directly (shared memory on a local
    // display); anything else SDL would put between them costs more.
    if (SDL_strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    logPresents_ = std::getenv("LESSONS_DEBUG_PRESENTS") != nullptr;

    std::string t(title);
    // Made as large as the desktop allows, so that the window fills the
    // screen even where no window manager honours the maximised flag.
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth, kCanvasHeight};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) {
      area = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth, kCanvasHeight};
    }
    window_ = SDL_CreateWindow(t.c_str(), area.x, area.y, area.w, area.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      std::fprintf(stderr, "error: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    if (!AttachSurface()) {
      std::fprintf(stderr, "error: cannot draw in the window: %s\n", SDL_GetError());
      return false;
    }
    SDL_MaximizeWindow(window_);
    SDL_StartTextInput();
    return true;
  }

  ~WindowBackend() override {
    painter_.Detach();  // the pixels are SDL's
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void AfterDraw() override {
    Uint64 now = SDL_GetTicks64();
    if (!unshown_) {
      unshown_ = true;
      firstUnshown_ = now;
      return;
    }
    if (now - firstUnshown_ >= kPresentEveryMs) {
      Drain();
      Present();
    }
  }

  std::string PollKey() override {
    Drain();
    return Pop();
  }

  std::string WaitKey(int timeoutMs) override {
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(timeoutMs < 0 ? 0 : timeoutMs);
    // Keys typed ahead are read by the wait below, which returns at once
    // then; reading the display here as well would double what every blink
    // of the caret costs.
    for (;;) {
      if (!keys_.empty()) return Pop();
      if (unshown_ || wholeWanted_ || surfaceStale_) Present();
      SDL_Event e;
      int got = 0;
      if (timeoutMs < 0) {
        got = SDL_WaitEvent(&e);
      } else {
        Uint64 now = SDL_GetTicks64();
        if (now >= deadline) return "";
        got = SDL_WaitEventTimeout(&e, static_cast<int>(deadline - now));
      }
      if (got) {
        Handle(e);
        TakeQueued();  // the wait has just read the display: no need to again
      }
    }
  }

  void WaitForClose() override {
    for (;;) {
      WaitKey(-1);  // keys do nothing here; a close throws out of the loop
    }
  }

 private:
  // Points the painter at the window's surface as it now is (SDL makes a
  // new one after every resize) and paints everything again.
  bool AttachSurface() {
    painter_.Detach();
    surface_ = SDL_GetWindowSurface(window_);
    surfaceStale_ = false;
    wholeWanted_ = true;
    if (!surface_) return false;
    Uint32 format = surface_->format->format;
    direct_ = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    if (direct_) {
      painter_.Attach(surface_->pixels, surface_->w, surface_->h, surface_->pitch,
                      format == SDL_PIXELFORMAT_ARGB8888 ? PixelLayout::Argb : PixelLayout::Xrgb);
    } else {
      // A display of another depth: paint aside and convert what changed.
      painter_.Resize(surface_->w, surface_->h);
    }
    return true;
  }

  void Present() {
    SDL_Surface* now = SDL_GetWindowSurface(window_);
    if (surfaceStale_ || now != surface_ || (now && (now->w != painter_.Width() || now->h != painter_.Height()))) {
      if (!AttachSurface()) return;  // nothing to show on; the next present tries again
    }
    painter_.Update(ScreenCanvas());
    std::vector<DeviceRect> damage = painter_.TakeDamage();
    if (wholeWanted_) damage = {{0, 0, surface_->w, surface_->h}};
    std::vector<SDL_Rect> rects;
    rects.reserve(damage.size());
    for (const DeviceRect& d : damage) rects.push_back({d.x, d.y, d.w, d.h});
    if (!direct_) Convert(rects);
    if (!rects.empty()) {
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
      if (logPresents_) std::fprintf(stderr, "present %zu\n", rects.size());
    }
    unshown_ = false;
    wholeWanted_ = false;
  }

  void Convert(const std::vector<SDL_Rect>& rects) {
    cairo_surface_t* from = painter_.Surface();
    const auto* src = cairo_image_surface_get_data(from);
    int srcPitch = cairo_image_surface_get_stride(from);
    auto* dst = static_cast<unsigned char*>(surface_->pixels);
    int bpp = surface_->format->BytesPerPixel;
    for (const SDL_Rect& r : rects) {
      SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, src + r.y * srcPitch + r.x * 4, srcPitch,
                        surface_->format->format, dst + r.y * surface_->pitch + r.x * bpp, surface_->pitch);
    }
  }

  // Reads the display once and handles everything that came.
  void Drain() {
    SDL_PumpEvents();
    TakeQueued();
  }

  void TakeQueued() {
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(e);
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw ProgramClosed{};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw ProgramClosed{};
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) surfaceStale_ = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) wholeWanted_ = true;
        break;
      case SDL_TEXTINPUT:
        for (const std::string& c : SplitChars(e.text.text)) keys_.push_back(c);
        break;
      case SDL_KEYDOWN:
        KeyDown(e.key.keysym);
        break;
      default:
        break;
    }
  }

  void KeyDown(const SDL_Keysym& k) {
    switch (k.sym) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        keys_.push_back("\r");
        return;
      case SDLK_BACKSPACE:
        keys_.push_back("\b");
        return;
      case SDLK_DELETE:
        keys_.push_back("\f");
        return;
      case SDLK_ESCAPE:
        keys_.push_back("\x1b");
        return;
      default:
        break;
    }
    // With Num Lock on the keypad types text like the main row; with it off
    // the digits still count as digits.
    if (k.mod & KMOD_NUM) return;
    if (k.sym >= SDLK_KP_1 && k.sym <= SDLK_KP_9) keys_.push_back(std::string(1, static_cast<char>('1' + (k.sym - SDLK_KP_1))));
    if (k.sym == SDLK_KP_0) keys_.push_back("0");
    if (k.sym == SDLK_KP_PERIOD) keys_.push_back(".");
  }

  std::string Pop() {
    if (keys_.empty()) return "";
    std::string k = keys_.front();
    keys_.pop_front();
    return k;
  }

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, as last attached
  bool direct_ = true;              // the painter paints into surface_ itself
  Painter painter_;
  std::deque<std::string> keys_;
  bool unshown_ = false;            // operations drawn since the last present
  Uint64 firstUnshown_ = 0;         // when the first of them was drawn
  bool wholeWanted_ = true;         // exposed, resized or new: present all of it
  bool surfaceStale_ = false;       // resized: SDL has a new surface for us
  bool logPresents_ = false;
};

}  // namespace
}  // namespace detail

int RunInWindow(const ProgramInfo& program) {
  detail::WindowBackend backend;
  if (!backend.Open(program.title)) return 1;
  detail::ResetRuntimeState();
  detail::SetActiveBackend(&backend);
  ClearArithmetic();
  int status = 0;
  try {
    program.run();
  } catch (const ProgramEnded&) {
  } catch (const ProgramClosed&) {
  } catch (const RuntimeError& e) {
    std::fprintf(stderr, "error %d,%d before the error screen was armed\n", e.line, e.number);
    status = 3;
  }
  detail::SetActiveBackend(nullptr);
  return status;
}

}  // namespace rt
