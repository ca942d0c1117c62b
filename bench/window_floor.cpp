// window_floor.cpp - the least an SDL2 + cairo window like the lesson
// programs' must do; the yardstick window_bench compares them with.
//
// It opens the window the way platform/window_backend.cpp does (as large as
// the desktop's usable area, resizable, maximised, high-DPI, text input on),
// paints a menu-like screen straight into the window surface with cairo (no
// SDL_Renderer, no texture, no copy) and presents it with
// SDL_UpdateWindowSurface. The screen is the programs' canvas (1472 x 720)
// scaled and letterboxed into the window exactly as their painter does, with
// the main menu's deep-green panel at the same place and ~400 bold IPAGothic
// glyphs on it, the face looked up through fontconfig as the programs do.
// Then it sleeps in SDL_WaitEvent: every key repaints the whole screen and
// presents it once; an expose presents again; a resize repaints at the new
// size; closing the window exits with status 0.
//
// With LESSONS_DEBUG_PRESENTS set it writes `present 1` on stderr for each
// present (one rectangle, the whole window), as the programs do.
//
// Limits: no caret, no number entry, nothing but the screen and its wait.
// Depends on SDL2, cairo (with its FreeType backend) and fontconfig.
// Run by hand or by window_bench; it takes no arguments.
#include <SDL.h>
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The programs' canvas and the colours the menu uses (platform/canvas.cpp).
constexpr int kCanvasWidth = 1472;
constexpr int kCanvasHeight = 720;
constexpr uint32_t kWhite = 0xFFFFFF;      // colour 15, the background
constexpr uint32_t kDeepGreen = 0x0E5A3E;  // colour 10, the menu panel
constexpr uint32_t kYellow = 0xFFE400;     // colour 13, every other menu item

// The menu panel, FillBox(22, 10, 22 + 1320, 10 + 600, 15, 10), drawn with
// the menu's pen width.
constexpr double kPanelX1 = 22, kPanelY1 = 10, kPanelX2 = 1342, kPanelY2 = 610;
constexpr double kPanelPen = 3;

// Ten rows of forty glyphs in the menu's cell (size 16 at 2 x 3: 32 x 48),
// kept clear of the panel's lower right corner, where window_bench looks
// for the panel's colour.
constexpr int kRows = 10;
constexpr double kCellW = 32, kCellH = 48;
constexpr double kTextX = 44, kTextY = 30, kRowStep = 55;
const char* const kRowText =
    "表面積球の体積と表面積基本の問題章の問題立体の投影図角柱や円柱の体積面の位置関係";  // 40 glyphs

struct Screen {
  SDL_Window* window = nullptr;
  cairo_font_face_t* face = nullptr;
  bool logPresents = false;
};

void SetColour(cairo_t* cr, uint32_t c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// The face the programs' "ｺﾞｼｯｸ" in bold resolves to.
cairo_font_face_t* LookupFace() {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("IPAGothic"));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return face;
}

void PaintMenu(cairo_t* cr, int width, int height, cairo_font_face_t* face) {
  SetColour(cr, kWhite);
  cairo_paint(cr);

  // Scaled to fit with the aspect kept and centred, as the programs' painter does.
  double scale = std::min(static_cast<double>(width) / kCanvasWidth, static_cast<double>(height) / kCanvasHeight);
  cairo_translate(cr, std::floor((width - kCanvasWidth * scale) / 2), std::floor((height - kCanvasHeight * scale) / 2));
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, kCanvasWidth, kCanvasHeight);
  cairo_clip(cr);

  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_translate(cr, 0.5, 0.5);
  cairo_rectangle(cr, kPanelX1, kPanelY1, kPanelX2 - kPanelX1, kPanelY2 - kPanelY1);
  SetColour(cr, kDeepGreen);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, kPanelPen);
  SetColour(cr, kWhite);
  cairo_stroke(cr);
  cairo_restore(cr);

  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    return o;
  }();
  cairo_set_font_face(cr, face);
  cairo_set_font_options(cr, options);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, kCellW, kCellH);
  cairo_set_font_matrix(cr, &m);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  for (int row = 0; row < kRows; ++row) {
    SetColour(cr, row % 2 == 0 ? kYellow : kWhite);
    cairo_move_to(cr, kTextX, kTextY + kRowStep * row + std::min(fe.ascent, kCellH));
    cairo_show_text(cr, kRowText);
  }
}

void Present(const Screen& s) {
  SDL_UpdateWindowSurface(s.window);
  if (s.logPresents) std::fprintf(stderr, "present 1\n");
}

// Paints into the window surface's own pixels when cairo can address them
// (32-bit XRGB, which is what a 24-bit X screen gives); otherwise paints
// aside and converts.
void Repaint(const Screen& s) {
  SDL_Surface* surface = SDL_GetWindowSurface(s.window);
  if (!surface) {
    std::fprintf(stderr, "error: no window surface: %s\n", SDL_GetError());
    std::exit(1);
  }
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  Uint32 format = surface->format->format;
  bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  std::vector<unsigned char> aside;
  int stride = direct ? surface->pitch : cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, surface->w);
  if (!direct) aside.resize(static_cast<size_t>(stride) * surface->h);
  unsigned char* pixels = direct ? static_cast<unsigned char*>(surface->pixels) : aside.data();
  cairo_surface_t* target = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, surface->w, surface->h, stride);
  cairo_t* cr = cairo_create(target);
  PaintMenu(cr, surface->w, surface->h, s.face);
  cairo_destroy(cr);
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  if (!direct) {
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, pixels, stride, format, surface->pixels,
                      surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace

int main() {
  // A window surface, not a hidden renderer behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "error: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth, kCanvasHeight};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) {
    area = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth, kCanvasHeight};
  }
  Screen s;
  s.logPresents = std::getenv("LESSONS_DEBUG_PRESENTS") != nullptr;
  s.window = SDL_CreateWindow("Floor", area.x, area.y, area.w, area.h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!s.window) {
    std::fprintf(stderr, "error: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_MaximizeWindow(s.window);
  SDL_StartTextInput();
  s.face = LookupFace();
  Repaint(s);
  Present(s);

  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        SDL_DestroyWindow(s.window);
        SDL_Quit();
        return 0;
      case SDL_KEYDOWN:
        Repaint(s);
        Present(s);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          Repaint(s);
          Present(s);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          Present(s);
        }
        break;
      default:
        break;
    }
  }
  std::fprintf(stderr, "error: waiting for events: %s\n", SDL_GetError());
  return 1;
}
