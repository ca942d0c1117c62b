// geometry_fixture.h - a headless session with fresh globals, and the
// drawing operations of its trace read back as numbers.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/framework.h"
#include "framework/globals.h"
#include "platform/platform.h"
#include "platform/session.h"

// One trace line: its name, its numbers in order, and for text lines the
// text after the numbers and the kind ("formula" or "plain").
struct TraceOp {
  std::string name;
  std::vector<float> v;
  std::string kind;
  std::string text;
  int width = 0;  // the draw width in force when the op was recorded
};

std::vector<TraceOp> ParseTrace(const std::vector<std::string>& trace, int startWidth);

class GeometryTest : public ::testing::Test {
 protected:
  GeometryTest();
  ~GeometryTest() override;

  // The recorded ops named `name` ("line", "fillellipse", "text", ...).
  std::vector<TraceOp> Ops(std::string_view name) const;
  // Every op, in order.
  std::vector<TraceOp> AllOps() const;
  // The "text" ops whose text is `text`, drawn on the visible screen (the
  // width measuring draws far below it).
  std::vector<TraceOp> TextsOf(std::string_view text) const;
  void ClearTrace();

  // Inputs set in one line: a vertex and the ends of its two rays; a chord
  // or segment; a line AB.
  static void SetRays(float x0, float y0, float x1, float y1, float x2, float y2);
  static void SetSegment(float x0, float y0, float x1, float y1);
  static void SetLineAb(float ax, float ay, float bx, float by);

  std::optional<rt::HeadlessSession> session;
  int startWidth = 1;
};

// Points are compared to a hundredth of a pixel, enough for single floats
// of a few hundred pixels and far below anything visible.
inline constexpr float kPx = 0.01f;
