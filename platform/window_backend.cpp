// window_backend.cpp - the platform in a real window, with SDL2.
//
// One resizable window, maximised at start and titled with the program's
// title. The canvas is painted at the window's own resolution, scaled to fit
// with its aspect kept and letterboxed in the background colour; after a
// resize it is painted again from its operations, so it stays sharp.
// Keys arrive as SDL text input (every key that gives a character) plus
// Enter, Backspace, Delete (code 12), Escape and the keypad digits when
// Num Lock is off. Waits block in SDL_WaitEventTimeout: a window waiting for
// the pupil uses no CPU. Closing the window ends the program from any wait,
// and, while a step draws, at the next repaint (every ~40 ms).
//
// Depends on SDL2 and the cairo painter. Without a display it says so on
// stderr and the program exits with status 1.
#include <SDL.h>

#include <deque>

#include "platform/backend.h"
#include "platform/program.h"

namespace rt {
namespace detail {
namespace {

constexpr Uint32 kRepaintEveryMs = 40;

class WindowBackend : public Backend {
 public:
  bool Open(std::string_view title) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "error: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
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
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "error: cannot draw in the window: %s\n", SDL_GetError());
      return false;
    }
    SDL_MaximizeWindow(window_);
    SDL_StartTextInput();
    Resize();
    return true;
  }

  ~WindowBackend() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void AfterDraw() override {
    dirty_ = true;
    if (SDL_GetTicks() - lastRepaint_ >= kRepaintEveryMs) {
      Drain();
      Present();
    }
  }

  std::string PollKey() override {
    Drain();
    return Pop();
  }

  std::string WaitKey(int timeoutMs) override {
    Uint32 deadline = SDL_GetTicks() + static_cast<Uint32>(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
      Drain();
      if (!keys_.empty()) return Pop();
      if (dirty_) Present();
      int wait = 1000;
      if (timeoutMs >= 0) {
        Sint64 left = static_cast<Sint64>(deadline) - static_cast<Sint64>(SDL_GetTicks());
        if (left <= 0) return "";
        wait = static_cast<int>(left);
      }
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, wait)) Handle(e);
    }
  }

  void WaitForClose() override {
    for (;;) {
      WaitKey(-1);  // keys do nothing here; a close throws out of the loop
    }
  }

 private:
  void Resize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    painter_.Resize(w, h);
    dirty_ = true;
  }

  void Present() {
    painter_.Update(ScreenCanvas());
    cairo_surface_t* s = painter_.Surface();
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    dirty_ = false;
    lastRepaint_ = SDL_GetTicks();
  }

  void Drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw ProgramClosed{};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw ProgramClosed{};
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          Resize();
          Present();
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          Present();
        }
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
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Painter painter_;
  std::deque<std::string> keys_;
  bool dirty_ = true;
  Uint32 lastRepaint_ = 0;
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
