// canvas.cpp - internal: the operation list, the font look-up and the cairo
// painter behind both backends (see canvas.h).
//
// Index
//   1. Palette
//   2. Fonts
//   3. The operation list
//   4. Geometry kept within cairo's range
//   5. The painter
#include "platform/canvas.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

namespace rt::detail {

// ---------------------------------------------------------------------------
// 1. Palette (why these colours: docs/palette.md)
// ---------------------------------------------------------------------------
const uint32_t kPalette[16] = {
    0x000000,  //  0 black: body text, edges
    0x1030B0,  //  1 blue
    0x00843C,  //  2 dark green
    0x0050D0,  //  3 blue: headings, labels, highlights
    0x12266E,  //  4 navy: pause boxes
    0xD80010,  //  5 red: answers, typed numbers
    0xB86000,  //  6 brown
    0xA0209A,  //  7 purple: tags, highlights
    0x808080,  //  8 grey
    0x2CD82C,  //  9 green: pause texts, green faces
    0x0E5A3E,  // 10 deep green: the menu panel
    0x84D8FF,  // 11 light blue faces
    0x5A1C74,  // 12 dark purple: the next-step box
    0xFFE400,  // 13 yellow
    0x8CA8D8,  // 14 grey-blue: every fifth grid line
    0xFFFFFF,  // 15 white: the background
};

namespace {
void SetColour(cairo_t* cr, int index) {
  uint32_t c = kPalette[std::clamp(index, 0, 15)];
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}
}  // namespace

// ---------------------------------------------------------------------------
// 2. Fonts
//
// The lessons name the faces of the machines they were first written for;
// each stands for an installed one here. A face is looked up once per
// (name, bold, italic) and kept for the run.
//
// Where Debian's packages put a face (fonts-ipafont-gothic,
// fonts-liberation2), it is taken from its file without asking fontconfig:
// loading fontconfig's configuration, dozens of files of rules, costs more
// than all else a program does up to its first wait. What those rules give
// these faces is given here: a synthetic bold where the family has no bold
// of its own (IPAGothic has neither bold nor italic). Their synthetic
// oblique is a font matrix, which cairo does not apply, and the render
// options they set give way to the painter's (TextOptions), so neither is
// repeated. A family whose file is missing is matched through fontconfig's
// system configuration, loaded then, as every face was before.
// ---------------------------------------------------------------------------
namespace {
struct FaceChoice {
  const char* family;
  bool scriptL;
};

FaceChoice ChooseFamily(const std::string& name) {
  if (name == "ｺﾞｼｯｸ" || name == "ゴシック") return {"IPAGothic", false};
  if (name == "Times New Roman") return {"Liberation Serif", false};
  if (name == "MT Extra") return {"Liberation Serif", true};
  std::fprintf(stderr, "warning: unknown font \"%s\"; using IPAGothic\n", name.c_str());
  return {"IPAGothic", false};
}

// A family's files by [bold][italic]; the same file for bold and regular
// means the bold is synthesised.
struct InstalledFamily {
  const char* family;
  const char* files[2][2];
};

constexpr const char* kIpaGothicFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const InstalledFamily kInstalledFamilies[] = {
    {"IPAGothic", {{kIpaGothicFile, kIpaGothicFile}, {kIpaGothicFile, kIpaGothicFile}}},
    {"Liberation Serif",
     {{"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
       "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf"},
      {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
       "/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf"}}},
};

bool Readable(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}
}  // namespace

cairo_font_face_t* InstalledFace(const std::string& family, bool bold, bool italic) {
  for (const InstalledFamily& f : kInstalledFamilies) {
    if (family != f.family) continue;
    const char* file = f.files[bold][italic];
    if (!Readable(file)) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    if (bold && std::string_view(file) == f.files[0][italic]) FcPatternAddBool(pattern, FC_EMBOLDEN, FcTrue);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    return face;
  }
  return nullptr;
}

cairo_font_face_t* MatchedFace(const std::string& family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) {
    std::fprintf(stderr, "warning: no font found for %s; using cairo's own\n", family.c_str());
    return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  FcChar8* found = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &found) != FcResultMatch ||
      family != reinterpret_cast<char*>(found)) {
    std::fprintf(stderr, "warning: font %s is not installed; using %s\n", family.c_str(),
                 found ? reinterpret_cast<char*>(found) : "the nearest face");
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return face;
}

const FontFace& LookupFont(const std::string& name, bool bold, bool italic) {
  static std::map<std::tuple<std::string, bool, bool>, FontFace> cache;
  auto key = std::make_tuple(name, bold, italic);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;

  FaceChoice choice = ChooseFamily(name);
  FontFace font;
  font.scriptL = choice.scriptL;
  font.face = InstalledFace(choice.family, bold, italic);
  if (!font.face) font.face = MatchedFace(choice.family, bold, italic);
  return cache.emplace(key, font).first->second;
}

// ---------------------------------------------------------------------------
// 3. The operation list
// ---------------------------------------------------------------------------
namespace {
bool CoversCanvas(const Op& op) {
  if (op.kind == OpKind::Clear) return true;
  if (op.kind != OpKind::FillBox) return false;
  float x1 = std::min(op.pts[0].x, op.pts[1].x), x2 = std::max(op.pts[0].x, op.pts[1].x);
  float y1 = std::min(op.pts[0].y, op.pts[1].y), y2 = std::max(op.pts[0].y, op.pts[1].y);
  return x1 <= 0 && y1 <= 0 && x2 >= kCanvasWidth && y2 >= kCanvasHeight;
}
}  // namespace

void Canvas::Add(Op op) {
  if (CoversCanvas(op)) {
    first_ += ops_.size();
    ops_.clear();
  }
  ops_.push_back(std::move(op));
}

// ---------------------------------------------------------------------------
// 4. Geometry kept within cairo's range
//
// cairo stores coordinates as 24.8 fixed point, so a figure thousands of
// screens away would wrap around into view. Segments and polygons are cut to
// a box far larger than the screen first; what lies outside it cannot show.
// ---------------------------------------------------------------------------
namespace {
constexpr double kFar = 100000;

// Liang-Barsky: false when nothing of the segment lies inside the box.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2) {
  double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + kFar, kFar - x1, y1 + kFar, kFar - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

// Sutherland-Hodgman against the same box.
std::vector<Point> ClipPolygon(std::span<const Point> in) {
  std::vector<Point> poly(in.begin(), in.end());
  for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
    auto inside = [edge](const Point& p) {
      switch (edge) {
        case 0: return p.x >= -kFar;
        case 1: return p.x <= kFar;
        case 2: return p.y >= -kFar;
        default: return p.y <= kFar;
      }
    };
    auto cross = [edge](const Point& a, const Point& b) {
      double bound = (edge == 0 || edge == 2) ? -kFar : kFar;
      double t = (edge < 2) ? (bound - a.x) / (static_cast<double>(b.x) - a.x)
                            : (bound - a.y) / (static_cast<double>(b.y) - a.y);
      return Point{static_cast<float>(a.x + t * (b.x - a.x)), static_cast<float>(a.y + t * (b.y - a.y))};
    };
    std::vector<Point> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Point& cur = poly[i];
      const Point& prev = poly[(i + poly.size() - 1) % poly.size()];
      if (inside(cur)) {
        if (!inside(prev)) out.push_back(cross(prev, cur));
        out.push_back(cur);
      } else if (inside(prev)) {
        out.push_back(cross(prev, cur));
      }
    }
    poly = std::move(out);
  }
  return poly;
}

bool Finite(float v) { return std::isfinite(v); }
}  // namespace

// Text keeps grey smoothing (never colour fringes: it is drawn on every
// colour of the palette), whatever the desktop's font settings say.
const cairo_font_options_t* TextOptions() {
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    return o;
  }();
  return options;
}

// ---------------------------------------------------------------------------
// 5. The painter
// ---------------------------------------------------------------------------
namespace {
// A window presents each rectangle separately; past this many, the two that
// merge at the least cost of extra pixels are merged.
constexpr size_t kMaxDamageRects = 8;

long long Area(const DeviceRect& r) { return static_cast<long long>(r.w) * r.h; }

DeviceRect Union(const DeviceRect& a, const DeviceRect& b) {
  int x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
  int x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
  return {x1, y1, x2 - x1, y2 - y1};
}

bool Touch(const DeviceRect& a, const DeviceRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Whether `c` (one character as SplitChars cuts it) is well-formed UTF-8.
// cairo refuses anything else and then refuses every later call too.
bool ValidUtf8(std::string_view c) {
  if (c.empty()) return false;
  auto b = [&c](size_t i) { return static_cast<unsigned char>(c[i]); };
  size_t n = b(0) < 0x80 ? 1 : (b(0) & 0xE0) == 0xC0 ? 2 : (b(0) & 0xF0) == 0xE0 ? 3 : (b(0) & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || c.size() != n) return false;
  char32_t cp = n == 1 ? b(0) : n == 2 ? (b(0) & 0x1F) : n == 3 ? (b(0) & 0x0F) : (b(0) & 0x07);
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= kLeast[n] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}
}  // namespace

Painter::~Painter() { Detach(); }

void Painter::Detach() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
  width_ = height_ = 0;
  damage_.clear();
}

void Painter::Resize(int width, int height) {
  Adopt(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1), std::max(height, 1)));
}

void Painter::Attach(void* pixels, int width, int height, int stride, PixelLayout layout) {
  cairo_format_t format = layout == PixelLayout::Argb ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
  Adopt(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, std::max(width, 1),
                                            std::max(height, 1), stride));
}

void Painter::Adopt(cairo_surface_t* surface) {
  Detach();
  surface_ = surface;
  cr_ = cairo_create(surface_);
  width_ = cairo_image_surface_get_width(surface_);
  height_ = cairo_image_surface_get_height(surface_);
  scale_ = std::min(static_cast<double>(width_) / kCanvasWidth, static_cast<double>(height_) / kCanvasHeight);
  offsetX_ = std::floor((width_ - kCanvasWidth * scale_) / 2);
  offsetY_ = std::floor((height_ - kCanvasHeight * scale_) / 2);
  blank_ = false;
  Reset();
}

void Painter::Reset() {
  if (!blank_) {
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    SetColour(cr_, kBackground);
    cairo_paint(cr_);
    DamageDevice({0, 0, width_, height_});
    blank_ = true;
  }
  next_ = 0;
}

void Painter::Update(const Canvas& canvas) {
  if (!cr_) return;
  if (next_ < canvas.First()) {
    Reset();
    next_ = canvas.First();
  }
  for (; next_ < canvas.End(); ++next_) {
    Paint(canvas.At(next_));
    blank_ = false;
    // A context in error skips every later call without a word; start a
    // fresh one on the same pixels rather than stop painting for good.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
      cairo_destroy(cr_);
      cr_ = cairo_create(surface_);
    }
  }
  cairo_surface_flush(surface_);
}

std::vector<DeviceRect> Painter::TakeDamage() { return std::exchange(damage_, {}); }

void Painter::Damage(double x1, double y1, double x2, double y2, double margin) {
  double left = offsetX_ + scale_ * (std::min(x1, x2) - margin) - 1;
  double top = offsetY_ + scale_ * (std::min(y1, y2) - margin) - 1;
  double right = offsetX_ + scale_ * (std::max(x1, x2) + margin) + 1;
  double bottom = offsetY_ + scale_ * (std::max(y1, y2) + margin) + 1;
  // Nothing is painted outside the canvas's own part of the surface.
  left = std::max(left, offsetX_);
  top = std::max(top, offsetY_);
  right = std::min(right, offsetX_ + scale_ * kCanvasWidth + 1);
  bottom = std::min(bottom, offsetY_ + scale_ * kCanvasHeight + 1);
  if (!(left < right && top < bottom)) return;
  int l = static_cast<int>(std::floor(left)), t = static_cast<int>(std::floor(top));
  DamageDevice({l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t});
}

void Painter::DamageAround(std::span<const Point> pts, double margin) {
  if (pts.empty()) return;
  auto [left, right] = std::minmax_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.x < b.x; });
  auto [top, bottom] = std::minmax_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.y < b.y; });
  Damage(left->x, top->y, right->x, bottom->y, margin);
}

void Painter::DamageDevice(DeviceRect r) {
  int x1 = std::max(r.x, 0), y1 = std::max(r.y, 0);
  int x2 = std::min(r.x + r.w, width_), y2 = std::min(r.y + r.h, height_);
  if (x1 >= x2 || y1 >= y2) return;
  r = {x1, y1, x2 - x1, y2 - y1};
  // Swallow every rectangle the new one touches, until none is left.
  for (size_t i = 0; i < damage_.size();) {
    if (Touch(damage_[i], r)) {
      r = Union(damage_[i], r);
      damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  damage_.push_back(r);
  while (damage_.size() > kMaxDamageRects) {
    size_t bestI = 0, bestJ = 1;
    long long bestCost = -1;
    for (size_t i = 0; i < damage_.size(); ++i) {
      for (size_t j = i + 1; j < damage_.size(); ++j) {
        long long cost = Area(Union(damage_[i], damage_[j])) - Area(damage_[i]) - Area(damage_[j]);
        if (bestCost < 0 || cost < bestCost) {
          bestCost = cost;
          bestI = i;
          bestJ = j;
        }
      }
    }
    DeviceRect merged = Union(damage_[bestI], damage_[bestJ]);
    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(bestJ));
    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(bestI));
    // The merged one may now touch others; adding it again sorts that out.
    DamageDevice(merged);
  }
}

// cairo_surface_write_to_png keeps the system's reason for a failure to
// itself; the same bytes go through a stream of our own, where every call
// that can fail is seen and its errno kept.
bool Painter::WritePng(const std::string& path, std::string* why) const {
  auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (!surface_) return fail("nothing painted yet");
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return fail(std::strerror(errno));
  struct Sink {
    FILE* file;
    int error = 0;
  } sink{file};
  auto write = [](void* closure, const unsigned char* data, unsigned int length) {
    Sink& s = *static_cast<Sink*>(closure);
    errno = 0;
    if (std::fwrite(data, 1, length, s.file) == length) return CAIRO_STATUS_SUCCESS;
    s.error = errno ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
  };
  cairo_status_t status = cairo_surface_write_to_png_stream(surface_, write, &sink);
  // The last bytes only reach the file here, so a full disk may show first
  // at the close.
  int closeError = std::fclose(file) == 0 ? 0 : (errno ? errno : EIO);
  if (sink.error) return fail(std::strerror(sink.error));
  if (status != CAIRO_STATUS_SUCCESS) return fail(cairo_status_to_string(status));
  if (closeError) return fail(std::strerror(closeError));
  return true;
}

void Painter::Paint(const Op& op) {
  cairo_t* cr = cr_;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  if (op.kind == OpKind::Clear) {
    SetColour(cr, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    DamageDevice({0, 0, width_, height_});
    return;
  }
  cairo_translate(cr, offsetX_, offsetY_);
  cairo_scale(cr, scale_, scale_);
  cairo_rectangle(cr, 0, 0, kCanvasWidth, kCanvasHeight);
  cairo_clip(cr);
  cairo_set_line_width(cr, op.width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Shapes are not smoothed: the lessons erase by drawing the same shape
  // again in the background colour, which only leaves nothing behind when
  // both cover exactly the same pixels.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // A whole-number coordinate names a pixel: a one-pixel line at x = 340
  // colours the column 340, a three-pixel one the columns 339 to 341.
  if (op.kind != OpKind::Text) cairo_translate(cr, 0.5, 0.5);
  // What a stroke may cover beyond its path: half the pen, round caps and
  // joins, and the half-pixel shift above.
  const double reach = op.width / 2.0 + 1;

  for (const Point& p : op.pts) {
    if (!Finite(p.x) || !Finite(p.y)) {
      cairo_restore(cr);
      return;
    }
  }

  switch (op.kind) {
    case OpKind::Line: {
      double x1 = op.pts[0].x, y1 = op.pts[0].y, x2 = op.pts[1].x, y2 = op.pts[1].y;
      if (ClipSegment(x1, y1, x2, y2)) {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        SetColour(cr, op.colour);
        cairo_stroke(cr);
        Damage(x1, y1, x2, y2, reach);
      }
      break;
    }
    case OpKind::Box:
    case OpKind::FillBox: {
      std::vector<Point> rect = {op.pts[0], {op.pts[1].x, op.pts[0].y}, op.pts[1], {op.pts[0].x, op.pts[1].y}};
      rect = ClipPolygon(rect);
      if (rect.empty()) break;
      cairo_move_to(cr, rect[0].x, rect[0].y);
      for (size_t i = 1; i < rect.size(); ++i) cairo_line_to(cr, rect[i].x, rect[i].y);
      cairo_close_path(cr);
      if (op.kind == OpKind::FillBox) {
        SetColour(cr, op.fill);
        cairo_fill_preserve(cr);
      }
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
      SetColour(cr, op.colour);
      cairo_stroke(cr);
      Damage(op.pts[0].x, op.pts[0].y, op.pts[1].x, op.pts[1].y, reach);
      break;
    }
    case OpKind::Ellipse:
    case OpKind::FillEllipse: {
      double cx = op.pts[0].x, cy = op.pts[0].y, rx = std::fabs(op.r), ry = std::fabs(op.r * op.aspect);
      if (!std::isfinite(rx) || !std::isfinite(ry) || rx > kFar || ry > kFar) break;
      if (cx + rx < -kFar || cx - rx > kFar || cy + ry < -kFar || cy - ry > kFar) break;
      bool whole = op.start == op.end;
      if (whole && 2 * rx < op.width && 2 * ry < op.width) {
        // A circle smaller than the pen is a dot (the dotted lines are made
        // of them); cairo's stroke of so small a path leaves a hole in it.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx + op.width / 2, ry + op.width / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, op.colour);
        cairo_fill(cr);
        Damage(cx - rx, cy - ry, cx + rx, cy + ry, reach);
        break;
      }
      double a0 = 2 * M_PI * op.start, a1 = 2 * M_PI * op.end;
      if (a1 < a0) a1 += 2 * M_PI;
      if (op.kind == OpKind::FillEllipse && !whole) cairo_move_to(cr, cx, cy);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
      if (whole) cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      else cairo_arc(cr, 0, 0, 1, a0, a1);
      cairo_restore(cr);
      if (op.kind == OpKind::FillEllipse) {
        cairo_close_path(cr);
        SetColour(cr, op.fill);
        cairo_fill_preserve(cr);
      }
      SetColour(cr, op.colour);
      cairo_stroke(cr);
      Damage(cx - rx, cy - ry, cx + rx, cy + ry, reach);
      break;
    }
    case OpKind::Polyline: {
      for (size_t i = 0; i + 1 < op.pts.size(); ++i) {
        double x1 = op.pts[i].x, y1 = op.pts[i].y, x2 = op.pts[i + 1].x, y2 = op.pts[i + 1].y;
        if (!ClipSegment(x1, y1, x2, y2)) continue;
        // Joined where consecutive segments meet, so thick corners stay round.
        double cx, cy;
        if (!cairo_has_current_point(cr)) cairo_move_to(cr, x1, y1);
        cairo_get_current_point(cr, &cx, &cy);
        if (cx != x1 || cy != y1) cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
      }
      SetColour(cr, op.colour);
      cairo_stroke(cr);
      DamageAround(op.pts, reach);
      break;
    }
    case OpKind::Polygon: {
      std::vector<Point> poly = ClipPolygon(op.pts);
      if (poly.empty()) break;
      cairo_move_to(cr, poly[0].x, poly[0].y);
      for (size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr, poly[i].x, poly[i].y);
      cairo_close_path(cr);
      SetColour(cr, op.fill);
      cairo_fill_preserve(cr);
      SetColour(cr, op.colour);
      cairo_stroke(cr);
      DamageAround(poly, reach);
      break;
    }
    case OpKind::Text: {
      double x = op.pts[0].x, y = op.pts[0].y;
      if (std::fabs(x) > kFar || std::fabs(y) > kFar || !op.font || op.size <= 0) break;
      double cellW = op.size * op.xs, cellH = op.size * op.ys;
      if (cellW <= 0 || cellH <= 0) break;
      cairo_set_font_face(cr, op.font->face);
      cairo_set_font_options(cr, TextOptions());
      cairo_matrix_t m;
      cairo_matrix_init_scale(&m, cellW, cellH);
      cairo_set_font_matrix(cr, &m);
      cairo_font_extents_t fe;
      cairo_font_extents(cr, &fe);
      // The em square fills the cell's height; the baseline lies the face's
      // ascent below the cell's top.
      double baseline = y + std::min(fe.ascent, cellH);
      SetColour(cr, op.colour);
      const double left = x;
      for (const std::string& c : SplitChars(op.text)) {
        if (ValidUtf8(c)) {
          const char* glyph = (op.font->scriptL && c == "l") ? "ℓ" : c.c_str();
          cairo_move_to(cr, x, baseline);
          cairo_show_text(cr, glyph);
        }
        x += IsHalfWidth(c) ? cellW / 2 : cellW;
      }
      // Glyphs may stand out of their cells: slanted, emboldened, or a
      // face whose descent reaches below the em.
      Damage(left, y, x, y + cellH, std::max(cellW, cellH) / 2);
      break;
    }
    case OpKind::Clear:
      break;
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace rt::detail
