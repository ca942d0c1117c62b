// A headless screen set up as start-up leaves it, and the trace of what a
// figure drew read back as numbers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "platform/session.h"

// One drawing operation of the trace: its name, its numbers, and for text
// lines the colour and the text itself.
struct TraceOp {
  std::string name;
  std::vector<float> v;
  std::string text;
};

// The dots of a dotted arc are filled circles of radius 0.5.
bool IsDot(const TraceOp& op);

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the program whose variant is drawn.
  void UseProgram(ProgramKind kind) { CurrentProgram = kind; }
  // Everything drawn since the last call (width lines included), and forgets it.
  std::vector<TraceOp> TakeOps();
  std::vector<std::string> TakeLines();
  // Fills X_A, Y_A, U_A, V_A with values no figure sets, to see what it
  // leaves alone.
  void FillPointSentinels();

  // When FIGURE_SHOTS names a folder, each test leaves its screen there.
  void SaveShot(const std::string& name);

  std::unique_ptr<rt::HeadlessSession> session_;
};

// The grid frame a lesson sets up before a figure on its frame.
void SetUpInvisibleFrame(float ggx, float ggy, float yoko, float tate, float size);

// Ops of one name, in order.
std::vector<TraceOp> OpsNamed(const std::vector<TraceOp>& ops, const std::string& name);
// The dots, in the order drawn.
std::vector<TraceOp> Dots(const std::vector<TraceOp>& ops);
// Everything but dots, width and font changes: the faces, lines and texts.
std::vector<TraceOp> Shapes(const std::vector<TraceOp>& ops);

// A dotted arc as the figures ask for it: the chord from p0 to p1, the bulge
// in pixels (0: a straight line), which half, degrees between dots, colour.
struct ArcShape {
  float x0, y0, x1, y1;
  float takasa;
  float houkou;
  float haba;
  int colour;
};
// The point at parameter angle theta (degrees) of the half-ellipse over the
// chord: theta 0 is p1, 180 is p0, 90 bulges to the left of p0 -> p1 as
// seen on the screen.
std::pair<float, float> ArcPointAt(const ArcShape& arc, float theta);
// Checks that dots[at...] are exactly the dots of `arc`, and moves `at`
// past them.
::testing::AssertionResult ConsumeDottedArc(const std::vector<TraceOp>& dots, size_t& at, const ArcShape& arc);

// The polygon's points as (x, y) pairs.
std::vector<std::pair<float, float>> PolygonPoints(const TraceOp& polygon);
