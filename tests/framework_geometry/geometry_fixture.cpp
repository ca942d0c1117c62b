/*
 * Builds each geometry test's fresh session and globals, and parses the session's text trace back
 * into TraceOps. Every query reparses the whole trace. The width stamped on each op starts from
 * the width saved at construction or at the last ClearTrace.
 */
#include "tests/framework_geometry/geometry_fixture.h"

#include <sstream>

// Every line starts with an op name. "text" lines hold x, y, colour and kind, then the text.
// symbol, font, key and entry lines keep the rest as text, and all others are read as numbers. A
// "width" op carries the old width itself and changes only the ops after it.
std::vector<TraceOp> ParseTrace(const std::vector<std::string>& trace, int startWidth) {
  std::vector<TraceOp> ops;
  int width = startWidth;
  for (const std::string& line : trace) {
    std::istringstream in(line);
    TraceOp op;
    in >> op.name;
    op.width = width;
    if (op.name == "text") {
      float x, y, c;
      in >> x >> y >> c >> op.kind;
      op.v = {x, y, c};
      std::getline(in, op.text);
      // Drops the single separator space left after the kind.
      if (!op.text.empty() && op.text[0] == ' ') op.text.erase(0, 1);
    } else if (op.name == "symbol" || op.name == "font" || op.name == "key" || op.name == "entry") {
      std::getline(in, op.text);
    } else {
      float value;
      while (in >> value) op.v.push_back(value);
      if (op.name == "width" && !op.v.empty()) width = static_cast<int>(op.v[0]);
    }
    ops.push_back(std::move(op));
  }
  return ops;
}

GeometryTest::GeometryTest() {
  session.emplace();
  ResetGlobals();
  CurrentProgram = ProgramKind::Test;
  // Saved once the session exists, so ops recorded before any width op still get the width in
  // force.
  startWidth = rt::GetDrawWidth();
}

GeometryTest::~GeometryTest() = default;

std::vector<TraceOp> GeometryTest::AllOps() const { return ParseTrace(session->Trace(), startWidth); }

std::vector<TraceOp> GeometryTest::Ops(std::string_view name) const {
  std::vector<TraceOp> out;
  for (TraceOp& op : AllOps()) {
    if (op.name == name) out.push_back(std::move(op));
  }
  return out;
}

std::vector<TraceOp> GeometryTest::TextsOf(std::string_view text) const {
  std::vector<TraceOp> out;
  for (TraceOp& op : Ops("text")) {
    // Keeps only text drawn on the canvas; width measuring draws at y ≥ kCanvasHeight.
    if (op.text == text && op.v[1] < rt::kCanvasHeight) out.push_back(std::move(op));
  }
  return out;
}

void GeometryTest::ClearTrace() {
  // The width op that set the current width is cleared along with the trace, so the width is
  // re-read here for later ops.
  startWidth = rt::GetDrawWidth();
  session->ClearTrace();
}

void GeometryTest::SetRays(float x0, float y0, float x1, float y1, float x2, float y2) {
  SetSegment(x0, y0, x1, y1);
  ZX2 = x2;
  ZY2 = y2;
}

void GeometryTest::SetSegment(float x0, float y0, float x1, float y1) {
  ZX0 = x0;
  ZY0 = y0;
  ZX1 = x1;
  ZY1 = y1;
}

void GeometryTest::SetLineAb(float ax, float ay, float bx, float by) {
  AX = ax;
  AY = ay;
  BX = bx;
  BY = by;
}
