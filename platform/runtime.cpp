// runtime.cpp - the platform contract (platform.h) on top of a backend.
//
// The core owns all state a lesson can set: pen width, font selection, the
// remembered polyline point and the canvas. Every call first raises any
// arithmetic fault the lesson left pending, then records its operation (on
// the canvas and in the trace) and lets the backend show it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <ctime>

#include "platform/backend.h"

namespace rt {
namespace detail {
namespace {

// The settings a lesson can change, plus the random generator's state; ResetRuntimeState puts all
// of them back to these defaults. Until Randomize is called, Rnd runs from the fixed start value,
// so the sequence is the same on every run.
struct State {
  int width = 1;
  std::string face = "ｺﾞｼｯｸ";
  float size = 16;
  bool bold = false;
  bool italic = false;
  // Cleared by changes to the face, bold or italic, but not by size changes, because each text
  // operation carries its own size.
  const FontFace* font = nullptr;  // resolved lazily, dropped on any change
  Point polylinePoint{0, 0};
  uint32_t rnd = 0x50000;
};

// Plain globals, not function statics: every call of the contract reaches
// them, and a function static is checked for its first use each time.
State g_state;
Canvas g_canvas;

State& S() { return g_state; }
Canvas& TheCanvas() { return g_canvas; }

Backend* g_backend = nullptr;

// Every drawing, key and trace call goes through here, so a call made while no backend is set
// stops the process instead of dereferencing null.
Backend& B() {
  if (!g_backend) {
    // A platform call with no backend is a programming error of ours, not
    // the lesson's: fail loudly.
    std::fprintf(stderr, "internal error: no platform backend is active\n");
    std::abort();
  }
  return *g_backend;
}

// A trace line costs more to format than most operations cost to record,
// so it is made only when a trace is kept.
template <class MakeLine>
void TraceOp(const MakeLine& makeLine) {
  // makeLine runs only when the backend keeps a trace, so an untraced run never formats a line.
  if (B().Tracing()) B().Trace(makeLine());
}

// Appends a number as the trace writes it (see TraceNumber).
void AppendNumber(std::string& out, float v) {
  char buf[64];
  std::to_chars_result res;
  // Whole values below 1e9 are written without a fraction, e.g. 3.0f gives "3" and -12.0f gives
  // "-12". Fractional or larger values use the shortest fixed form, e.g. 2.5f gives "2.5".
  if (std::isfinite(v) && v == std::nearbyint(v) && std::fabs(v) < 1e9f) {
    res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
  } else {
    res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  }
  out.append(buf, res.ptr);
}

// "WORD N N ...": an operation's trace line.
template <class... Numbers>
std::string OpLine(std::string_view word, Numbers... numbers) {
  std::string line(word);
  ((line += ' ', AppendNumber(line, static_cast<float>(numbers))), ...);
  return line;
}

// Accepts only palette indices 0 to 15; 16 or -1 raises kIllegalFunctionCall at the lesson's call
// site.
int CheckedColour(int colour, const std::source_location& loc) {
  if (colour < 0 || colour > 15) RaiseError(kIllegalFunctionCall, loc);
  return colour;
}

// The order matters: the op takes the current pen width, goes on the canvas, is traced, and is
// then handed to the backend. The window backend may present it from AfterDraw. Only after all of
// that is any pending arithmetic fault cleared.
template <class MakeLine>
void Emit(Op op, const MakeLine& makeLine) {
  op.width = static_cast<float>(S().width);
  TheCanvas().Add(std::move(op));
  TraceOp(makeLine);
  B().AfterDraw();
  ClearArithmetic();
}

void TraceFont() {
  TraceOp([] {
    const State& s = S();
    // For example "font NAME 16 1 0" for a bold, upright font of size 16.
    return "font " + s.face + " " + TraceNumber(s.size) + " " + (s.bold ? "1" : "0") + " " + (s.italic ? "1" : "0");
  });
}

// Maps control keys to the same names the key script accepts, so the trace shows "Enter" rather
// than a raw control character. Printable keys pass through unchanged.
std::string KeyName(const std::string& key) {
  if (key == kEnter) return "Enter";
  if (key == kBackspace) return "Backspace";
  if (key == kCode12) return "Delete";
  if (key == "\x1b") return "Escape";
  if (key == " ") return "Space";
  return key;
}

}  // namespace

Backend* ActiveBackend() { return g_backend; }
void SetActiveBackend(Backend* backend) { g_backend = backend; }
Canvas& ScreenCanvas() { return TheCanvas(); }

// RunInWindow calls this before activating its backend, so each run starts from the default pen,
// font, canvas and random state.
void ResetRuntimeState() {
  S() = State{};
  TheCanvas() = Canvas{};
}

// The local wall clock as HH:MM:SS. This is used when no fixed time is given.
std::string Backend::TimeText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return buf;
}

}  // namespace detail

using detail::B;
using detail::Emit;
using detail::Op;
using detail::OpKind;
using detail::S;

std::string TraceNumber(float v) {
  std::string text;
  detail::AppendNumber(text, v);
  return text;
}

// Checks for a null backend first, so TraceLine is a quiet no-op when no backend is set, unlike
// B(), which aborts.
bool Tracing() { return detail::g_backend && B().Tracing(); }
void TraceLine(std::string_view line) {
  if (Tracing()) B().Trace(line);
}

// ---------------------------------------------------------------------------
// Pen and font
// ---------------------------------------------------------------------------
void SetDrawWidth(int width, std::source_location loc) {
  CheckArithmetic(loc);
  // Out-of-range widths are pulled to the nearest end: 0 becomes 1 and 40 becomes 35. Setting the
  // width it already has records nothing.
  width = std::clamp(width, 1, 35);
  if (width == S().width) return;
  S().width = width;
  detail::TraceOp([width] { return detail::OpLine("width", width); });
}

int GetDrawWidth() { return S().width; }

void SetFontName(std::string_view face, std::source_location loc) {
  CheckArithmetic(loc);
  if (face == S().face) return;
  S().face = std::string(face);
  S().font = nullptr;
  detail::TraceFont();
}

void SetFontSize(float size, std::source_location loc) {
  CheckArithmetic(loc);
  // The cached font stays valid here, because the size travels in each text op instead of in the
  // looked-up face.
  if (size == S().size) return;
  S().size = size;
  detail::TraceFont();
}

// Unlike the other setters, the bold and italic setters do not check for a pending arithmetic
// fault.
void SetFontBold(bool on) {
  if (on == S().bold) return;
  S().bold = on;
  S().font = nullptr;
  detail::TraceFont();
}

void SetFontItalic(bool on) {
  if (on == S().italic) return;
  S().italic = on;
  S().font = nullptr;
  detail::TraceFont();
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------
void DrawLine(float x1, float y1, float x2, float y2, int colour, std::source_location loc) {
  CheckArithmetic(loc);
  Op op(OpKind::Line);
  op.colour = detail::CheckedColour(colour, loc);
  op.pts = {{x1, y1}, {x2, y2}};
  // The lambda captures by reference safely, because Emit calls it before DrawLine returns.
  Emit(std::move(op), [&] { return detail::OpLine("line", x1, y1, x2, y2, colour); });
}

void DrawBox(float x1, float y1, float x2, float y2, int colour, std::source_location loc) {
  CheckArithmetic(loc);
  Op op(OpKind::Box);
  op.colour = detail::CheckedColour(colour, loc);
  op.pts = {{x1, y1}, {x2, y2}};
  Emit(std::move(op), [&] { return detail::OpLine("box", x1, y1, x2, y2, colour); });
}

void FillBox(float x1, float y1, float x2, float y2, int border, int fill, std::source_location loc) {
  CheckArithmetic(loc);
  Op op(OpKind::FillBox);
  op.colour = detail::CheckedColour(border, loc);
  op.fill = detail::CheckedColour(fill, loc);
  op.pts = {{x1, y1}, {x2, y2}};
  Emit(std::move(op), [&] { return detail::OpLine("fillbox", x1, y1, x2, y2, border, fill); });
}

void DrawEllipse(float cx, float cy, float r, int colour, float aspect, float start, float end,
                 std::source_location loc) {
  CheckArithmetic(loc);
  Op op(OpKind::Ellipse);
  op.colour = detail::CheckedColour(colour, loc);
  op.pts = {{cx, cy}};
  op.r = r;
  op.aspect = aspect;
  op.start = start;
  op.end = end;
  Emit(std::move(op), [&] { return detail::OpLine("ellipse", cx, cy, r, colour, aspect, start, end); });
}

void FillEllipse(float cx, float cy, float r, int colour, int fill, float aspect, float start, float end,
                 std::source_location loc) {
  CheckArithmetic(loc);
  Op op(OpKind::FillEllipse);
  op.colour = detail::CheckedColour(colour, loc);
  op.fill = detail::CheckedColour(fill, loc);
  op.pts = {{cx, cy}};
  op.r = r;
  op.aspect = aspect;
  op.start = start;
  op.end = end;
  Emit(std::move(op), [&] { return detail::OpLine("fillellipse", cx, cy, r, colour, fill, aspect, start, end); });
}

namespace {
std::string PointsLine(std::string line, const std::vector<Point>& pts) {
  for (const Point& p : pts) {
    line += ' ';
    detail::AppendNumber(line, p.x);
    line += ' ';
    detail::AppendNumber(line, p.y);
  }
  return line;
}

void CheckPointCount(size_t n, size_t least, const std::source_location& loc) {
  // A polyline or polygon takes between least and 11 points; 1 or 12 points raise
  // kIllegalFunctionCall.
  if (n < least || n > 11) RaiseError(kIllegalFunctionCall, loc);
}
}  // namespace

void DrawPolyline(const std::vector<Point>& pts, int colour, std::source_location loc) {
  CheckArithmetic(loc);
  CheckPointCount(pts.size(), 2, loc);
  Op op(OpKind::Polyline);
  op.colour = detail::CheckedColour(colour, loc);
  op.pts = pts;
  // The last point is remembered so that ContinuePolyline can start from it.
  S().polylinePoint = pts.back();
  Emit(std::move(op), [&] { return PointsLine(detail::OpLine("polyline", colour), pts); });
}

void FillPolygon(const std::vector<Point>& pts, int colour, int fill, std::source_location loc) {
  CheckArithmetic(loc);
  CheckPointCount(pts.size(), 2, loc);
  Op op(OpKind::Polygon);
  op.colour = detail::CheckedColour(colour, loc);
  op.fill = detail::CheckedColour(fill, loc);
  op.pts = pts;
  S().polylinePoint = pts.back();
  Emit(std::move(op), [&] { return PointsLine(detail::OpLine("polygon", colour, fill), pts); });
}

void SetPolylineStart(float x, float y, std::source_location loc) {
  CheckArithmetic(loc);
  S().polylinePoint = {x, y};
  detail::TraceOp([&] { return detail::OpLine("point", x, y); });
}

void ContinuePolyline(const std::vector<Point>& pts, int colour, std::source_location loc) {
  CheckArithmetic(loc);
  // The +1 counts the remembered start point. An empty pts gives 1 and raises; at most 10 new
  // points are allowed.
  CheckPointCount(pts.size() + 1, 2, loc);
  std::vector<Point> all{S().polylinePoint};
  all.insert(all.end(), pts.begin(), pts.end());
  // DrawPolyline checks again and also moves the remembered point to the new last point.
  DrawPolyline(all, colour, loc);
}

void DrawSymbolText(float x, float y, std::string_view text, float xs, float ys, int colour,
                    std::source_location loc) {
  CheckArithmetic(loc);
  detail::State& s = S();
  // The face is looked up only on the first text after a face, bold or italic change, and then
  // reused.
  if (!s.font) s.font = &detail::LookupFont(s.face, s.bold, s.italic);
  Op op(OpKind::Text);
  op.colour = detail::CheckedColour(colour, loc);
  op.pts = {{x, y}};
  op.font = s.font;
  op.size = s.size;
  op.xs = xs;
  op.ys = ys;
  op.text = std::string(text);
  Emit(std::move(op), [&] {
    std::string line = detail::OpLine("symbol", x, y, xs, ys, colour);
    line += ' ';
    // The text goes last and unquoted, so any blanks in it stay inside the trace line.
    line += text;
    return line;
  });
}

void ClearScreen(std::source_location loc) {
  CheckArithmetic(loc);
  Emit(Op(OpKind::Clear), [] { return std::string("cls"); });
}

// ---------------------------------------------------------------------------
// Keyboard
// ---------------------------------------------------------------------------
std::string Inkey(std::source_location loc) {
  CheckArithmetic(loc);
  // An empty string means no key was waiting; only real keys are traced.
  std::string key = B().PollKey();
  if (!key.empty()) detail::TraceOp([&] { return "key " + detail::KeyName(key); });
  return key;
}

std::string WaitKey(int timeoutMs, std::source_location loc) {
  CheckArithmetic(loc);
  // In the window backend, a negative timeout waits with no limit, and an elapsed timeout returns
  // "".
  std::string key = B().WaitKey(timeoutMs);
  if (!key.empty()) detail::TraceOp([&] { return "key " + detail::KeyName(key); });
  return key;
}

// ---------------------------------------------------------------------------
// Clock and random numbers: a 24-bit linear congruential generator, so a
// seed gives the same numbers on every machine.
// ---------------------------------------------------------------------------
std::string TimeText() { return B().TimeText(); }

// Only the low 24 bits are kept, so seeds 1 and 0x1000001 give the same sequence.
void Randomize(long seed) { S().rnd = static_cast<uint32_t>(seed) & 0xFFFFFF; }

float Rnd() {
  uint32_t& x = S().rnd;
  // The product may exceed 32 bits, but unsigned wrap is modulo 2^32, a multiple of 2^24, so the
  // mask still gives the exact value modulo 2^24. From x = 0 the next x is 0xC39EC3, and Rnd
  // returns about 0.7641. Dividing by 2^24 keeps every result in [0, 1).
  x = (x * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<float>(x) / 16777216.0f;
}

// ---------------------------------------------------------------------------
// Ending
// ---------------------------------------------------------------------------
void EndProgram() { throw ProgramEnded{}; }

// Clears any pending fault so the trace and backend calls below are not interrupted. It records
// the error, shows it, and waits for a close. It always leaves by throwing ProgramClosed, either
// from WaitForClose or from the line after it.
void WaitOnErrorScreen(int line, int number, std::string_view text) {
  ClearArithmetic();
  detail::TraceOp([&] { return "error " + std::to_string(line) + "," + std::to_string(number); });
  B().NoteError(line, number, text);
  B().WaitForClose();
  throw ProgramClosed{};
}

}  // namespace rt
