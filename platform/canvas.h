// canvas.h - internal: the screen as a list of drawing operations, and the
// cairo renderer that paints them at any scale.
//
// Keeping the operations (not only pixels) is what lets the window repaint
// sharply after a resize: the list is replayed at the window's own
// resolution. An opaque box over the whole visible canvas makes everything
// before it invisible, so the list is cut there and stays short.
//
// Depends on cairo (with its FreeType/fontconfig backend). Not part of the
// platform contract; only platform/*.cpp include it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <deque>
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

enum class OpKind { Line, Box, FillBox, Ellipse, FillEllipse, Polyline, Polygon, Text, Clear };

struct Op {
  explicit Op(OpKind k) : kind(k) {}
  OpKind kind;
  float width = 1;           // pen width
  int colour = 0;
  int fill = 0;
  std::vector<Point> pts;    // lines, boxes (two corners), polylines, polygons; centre for ellipses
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

// Paints a canvas onto a cairo image surface, scaled and letterboxed, and
// remembers how far it got so that later calls paint only what is new.
class Painter {
 public:
  // A target of `width` x `height` device pixels.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Brings the surface up to date with the canvas.
  void Update(const Canvas& canvas);
  cairo_surface_t* Surface() const { return surface_; }
  bool WritePng(const std::string& path) const;
  ~Painter();

 private:
  void Reset();
  void Paint(const Op& op);
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int width_ = 0, height_ = 0;
  double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  uint64_t next_ = 0;
};

}  // namespace rt::detail
