// canvas.h - internal: the screen as a list of drawing operations, and the
// cairo renderer that paints them at any scale.
//
// Keeping the operations (not only pixels) is what lets the window repaint
// sharply after a resize: the list is replayed at the window's own
// resolution. An opaque box over the whole visible canvas makes everything
// before it invisible, so the list is cut there and stays short.
//
// Depends on cairo (with its FreeType/fontconfig backend). Not part of the
// platform contract: only platform/*.cpp and the platform's own tests
// include it.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace rt::detail {

// The 16 colours (docs/palette.md), as 0xRRGGBB.
extern const uint32_t kPalette[16];

// A font selection resolved to an installed face, looked up once.
struct FontFace {
  cairo_font_face_t* face = nullptr;
  bool scriptL = false;  // draws "l" as the script ℓ
};
// The face for a lesson font name with bold and italic; cached.
const FontFace& LookupFont(const std::string& name, bool bold, bool italic);
// LookupFont's two ways to a face of a family, kept apart so that a test can
// compare them: from the file Debian installs (nullptr when it is not there
// or the family is none of ours), and fontconfig's match of it (never fails:
// cairo's own face when fontconfig has nothing).
cairo_font_face_t* InstalledFace(const std::string& family, bool bold, bool italic);
cairo_font_face_t* MatchedFace(const std::string& family, bool bold, bool italic);
// The font options every text is painted with.
const cairo_font_options_t* TextOptions();

enum class OpKind { Line, Box, FillBox, Ellipse, FillEllipse, Polyline, Polygon, Text, Clear };

// An operation's points, kept in the operation itself: a step records
// thousands of operations, and a heap block for each one's two points cost
// more than recording the rest of it.
class PointList {
 public:
  static constexpr size_t kCapacity = 11;  // the most a polyline may have
  PointList() = default;
  PointList(std::initializer_list<Point> pts) { Assign(pts.begin(), pts.end()); }
  PointList& operator=(std::initializer_list<Point> pts) { return Assign(pts.begin(), pts.end()); }
  PointList& operator=(std::span<const Point> pts) { return Assign(pts.begin(), pts.end()); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Point* begin() const { return pts_.data(); }
  const Point* end() const { return pts_.data() + size_; }
  const Point& operator[](size_t i) const { return pts_[i]; }
  operator std::span<const Point>() const { return {begin(), end()}; }

 private:
  template <class It>
  PointList& Assign(It first, It last) {
    size_ = 0;
    for (; first != last && size_ < kCapacity; ++first) pts_[size_++] = *first;
    return *this;
  }
  std::array<Point, kCapacity> pts_{};
  size_t size_ = 0;
};

struct Op {
  explicit Op(OpKind k) : kind(k) {}
  OpKind kind;
  float width = 1;           // pen width
  int colour = 0;
  int fill = 0;
  PointList pts;             // lines, boxes (two corners), polylines, polygons; centre for ellipses
  float r = 0, aspect = 1, start = 0, end = 0;
  // Text
  const FontFace* font = nullptr;
  float size = 16, xs = 1, ys = 1;
  std::string text;
};

class Canvas {
 public:
  void Add(Op op);
  // Operations are numbered from 0 for the whole run; those before First()
  // have been cut away as invisible.
  uint64_t First() const { return first_; }
  uint64_t End() const { return first_ + ops_.size(); }
  const Op& At(uint64_t seq) const { return ops_[seq - first_]; }

 private:
  std::deque<Op> ops_;
  uint64_t first_ = 0;
};

// A rectangle of device pixels.
struct DeviceRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// How the pixels the painter is handed are laid out: 32 bits a pixel in the
// machine's byte order, red in bits 16-23; the top byte either unused or
// alpha (always opaque here, since every colour is).
enum class PixelLayout { Xrgb, Argb };

// Paints a canvas onto a cairo image surface, scaled and letterboxed, and
// remembers how far it got so that later calls paint only what is new.
// Every operation painted marks the device pixels it may have touched (pen
// and glyph overhang included); a window presents only those.
class Painter {
 public:
  // A target of `width` x `height` device pixels, owned by the painter.
  void Resize(int width, int height);
  // A target owned by someone else (a window's surface), which must outlive
  // the painter's use of it; everything is painted again.
  void Attach(void* pixels, int width, int height, int stride, PixelLayout layout);
  // Lets go of the target (before its owner frees it).
  void Detach();
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Brings the surface up to date with the canvas.
  void Update(const Canvas& canvas);
  // The pixels changed since the last call, as a few rectangles (overlapping
  // ones merged); forgets them.
  std::vector<DeviceRect> TakeDamage();
  cairo_surface_t* Surface() const { return surface_; }
  // Saves the surface as a PNG; false if it could not be written, and then
  // `why` (when given) says why: the system's strerror text for a refused
  // open, write or close.
  bool WritePng(const std::string& path, std::string* why = nullptr) const;
  Painter() = default;
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

 private:
  void Adopt(cairo_surface_t* surface);
  void Reset();
  void Paint(const Op& op);
  // The box (x1, y1)-(x2, y2) of canvas units, grown by `margin` of them
  // and one device pixel for smoothing, joins the damage.
  void Damage(double x1, double y1, double x2, double y2, double margin);
  // The same for the box around `pts`.
  void DamageAround(std::span<const Point> pts, double margin);
  void DamageDevice(DeviceRect r);
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int width_ = 0, height_ = 0;
  double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  uint64_t next_ = 0;
  bool blank_ = false;  // nothing painted since the last reset
  std::vector<DeviceRect> damage_;
};

}  // namespace rt::detail
