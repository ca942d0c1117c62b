// Line crossings, feet, arrows and the displacement arrows.
#include <cmath>
#include <ostream>
#include <string>

#include "tests/framework_geometry/geometry_fixture.h"

namespace {

// Adds a setter for both segments: AB goes through the fixture's SetLineAb, while C and D are
// written straight into CX, CY, DX and DY.
class LineTest : public GeometryTest {
 protected:
  // Arguments run A, B, C, D, each as x then y. No other state is touched, so outputs such as AX2
  // keep whatever the test put there.
  void SetLines(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    SetLineAb(ax, ay, bx, by);
    CX = cx;
    CY = cy;
    DX = dx;
    DY = dy;
  }
};

// One crossing case holds the endpoints of AB and CD, then the point expected in AX2, AY2 after
// IntersectLines.
struct CrossingCase {
  const char* name;
  float ax, ay, bx, by, cx, cy, dx, dy;
  float x, y;  // AX2, AY2 afterwards (they start at 7, 8)
};
// Gives gtest the case name to print instead of the raw bytes of the struct.
void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }

class CrossingTest : public LineTest, public ::testing::WithParamInterface<CrossingCase> {};

// AX2, AY2 are preset to 7, 8 so the parallel cases can show that the old point is left as it was
// rather than overwritten.
TEST_P(CrossingTest, FindsTheCrossingOrKeepsTheOldPoint) {
  const CrossingCase& c = GetParam();
  SetLines(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.dx, c.dy);
  AX2 = 7;
  AY2 = 8;
  IntersectLines();
  EXPECT_NEAR(AX2, c.x, kPx);
  EXPECT_NEAR(AY2, c.y, kPx);
}

// Diagonals are y = x and y = 100 - x, meeting at (50, 50). In VerticalAbSlantedCd, CD rises 50
// over 100, so at x = 40 it stands at y = 20. Two verticals still take CD's x, 90, but leave AY2
// at 8. Horizontal or slanted parallels leave both 7 and 8.
INSTANTIATE_TEST_SUITE_P(
    Lines, CrossingTest,
    ::testing::Values(CrossingCase{"Diagonals", 0, 0, 100, 100, 0, 100, 100, 0, 50, 50},
                      CrossingCase{"VerticalAbHorizontalCd", 40, 0, 40, 100, 0, 70, 100, 70, 40, 70},
                      CrossingCase{"HorizontalAbVerticalCd", 0, 70, 100, 70, 40, 0, 40, 100, 40, 70},
                      CrossingCase{"VerticalAbSlantedCd", 40, 0, 40, 100, 0, 0, 100, 50, 40, 20},
                      CrossingCase{"SlantedAbVerticalCd", 0, 0, 100, 50, 40, 0, 40, 100, 40, 20},
                      CrossingCase{"TwoHorizontalsKeepThePoint", 0, 10, 100, 10, 0, 70, 100, 70, 7, 8},
                      CrossingCase{"TwoVerticalsLeaveTheSecondX", 40, 0, 40, 100, 90, 0, 90, 100, 90, 8},
                      CrossingCase{"ParallelSlantsKeepThePoint", 0, 0, 100, 50, 0, 20, 100, 70, 7, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// The slopes and intercepts of both lines stay in A1, B1, A2, B2 after the call. (0, 0)-(100, 100)
// gives slope 1 and intercept 0; (0, 100)-(100, 0) gives slope -1 and intercept 100.
TEST_F(LineTest, CrossingLeavesSlopesAndIntercepts) {
  SetLines(0, 0, 100, 100, 0, 100, 100, 0);
  IntersectLines();
  EXPECT_EQ(A1, 1);
  EXPECT_EQ(B1, 0);
  EXPECT_EQ(A2, -1);
  EXPECT_EQ(B2, 100);
  // The second call crosses a vertical AB at x = 40 with the horizontal y = 70, whose slope 0 and
  // intercept 70 land in A2, B2.
  SetLines(40, 0, 40, 100, 0, 70, 100, 70);
  IntersectLines();
  EXPECT_EQ(A1, 1000);  // the slope that stands for a vertical line
  EXPECT_EQ(A2, 0);
  EXPECT_EQ(B2, 70);
}

// One foot case holds the segment AB, the point C to drop onto it, and the foot expected in EX,
// EY.
struct FootCase {
  const char* name;
  float ax, ay, bx, by, cx, cy, ex, ey;
};
void PrintTo(const FootCase& c, std::ostream* os) { *os << c.name; }

class FootTest : public LineTest, public ::testing::WithParamInterface<FootCase> {};

// Besides the foot in EX, EY, exactly one filled ellipse must be drawn there. By the field order
// noted for sectors in the marks tests, 2 is its radius and 15, 15 are its colour and fill.
TEST_P(FootTest, DropsThePointOntoTheLineAndMarksItWhite) {
  const FootCase& c = GetParam();
  SetLineAb(c.ax, c.ay, c.bx, c.by);
  CX = c.cx;
  CY = c.cy;
  MarkPerpendicularFoot();
  EXPECT_NEAR(EX, c.ex, kPx);
  EXPECT_NEAR(EY, c.ey, kPx);
  std::vector<TraceOp> dots = Ops("fillellipse");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].v[0], c.ex, kPx);
  EXPECT_NEAR(dots[0].v[1], c.ey, kPx);
  EXPECT_EQ(dots[0].v[2], 2);
  EXPECT_EQ(dots[0].v[3], 15);
  EXPECT_EQ(dots[0].v[4], 15);
}

// Slanted: C (0, 100) dropped onto y = x lands at (50, 50). Horizontal: C falls straight to y = 30
// at x = 0. Vertical: C moves across to x = 40, keeping y = 100.
INSTANTIATE_TEST_SUITE_P(Feet, FootTest,
                         ::testing::Values(FootCase{"Slanted", 0, 0, 100, 100, 0, 100, 50, 50},
                                           FootCase{"Horizontal", 0, 30, 100, 30, 0, 100, 0, 30},
                                           FootCase{"Vertical", 40, 0, 40, 100, 0, 100, 40, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Arrow fixture: a 100 px horizontal shaft from (100, 100) to (200, 100), head length NAGASA 16
// and colour CCC2 3. Each test sets MUKI and YA.
class ArrowTest : public LineTest {
 protected:
  void SetArrow(float muki, float ya) {
    ZX0 = 100;
    ZY0 = 100;
    ZX = 200;
    ZY = 100;
    NAGASA = 16;
    CCC2 = 3;
    MUKI = muki;
    YA = ya;
  }
  // The head strokes (every line but the shafts, which run 100 px).
  std::vector<TraceOp> HeadStrokes() const {
    std::vector<TraceOp> out;
    for (const TraceOp& op : Ops("line")) {
      if (std::abs(op.v[0] - op.v[2]) < 50) out.push_back(op);
    }
    return out;
  }
  // The fifth value is the stroke colour, which must be CCC2's 3.
  void ExpectStroke(const TraceOp& op, float x1, float y1, float x2, float y2) {
    EXPECT_NEAR(op.v[0], x1, kPx);
    EXPECT_NEAR(op.v[1], y1, kPx);
    EXPECT_NEAR(op.v[2], x2, kPx);
    EXPECT_NEAR(op.v[3], y2, kPx);
    EXPECT_EQ(op.v[4], 3);
  }
};

// Head strokes start 16 px back from the tip along the shaft and 8 px either side: (184, 108) and
// (184, 92) to (200, 100). Afterwards ZX0 and ZX are swapped, MUKI is reset to 0 and YA stays 1.
TEST_F(ArrowTest, HeadAtTheSecondEndAndTheEndsExchanged) {
  SetArrow(1, 1);
  DrawArrow();
  std::vector<TraceOp> lines = Ops("line");
  ASSERT_EQ(lines.size(), 3u);
  ExpectStroke(lines[0], 100, 100, 200, 100);
  ExpectStroke(lines[1], 184, 108, 200, 100);
  ExpectStroke(lines[2], 184, 92, 200, 100);
  EXPECT_EQ(ZX0, 200);
  EXPECT_EQ(ZX, 100);
  EXPECT_EQ(MUKI, 0);
  EXPECT_EQ(YA, 1);
}

// With MUKI -1 the head goes to (100, 100), with strokes from x 116. The ends stay as given, and
// MUKI is still reset.
TEST_F(ArrowTest, MukiMinus1PutsTheHeadAtTheFirstEndAndKeepsTheEnds) {
  SetArrow(-1, 1);
  DrawArrow();
  std::vector<TraceOp> heads = HeadStrokes();
  ASSERT_EQ(heads.size(), 2u);
  ExpectStroke(heads[0], 116, 92, 100, 100);
  ExpectStroke(heads[1], 116, 108, 100, 100);
  EXPECT_EQ(ZX0, 100);
  EXPECT_EQ(ZX, 200);
  EXPECT_EQ(MUKI, 0);
}

// YA 2 with MUKI -1 draws heads at both ends, the first-end pair first. Both YA and MUKI are
// reset, and the ends come back exchanged.
TEST_F(ArrowTest, YaTwoWithMukiMinus1HeadsBothEnds) {
  SetArrow(-1, 2);
  DrawArrow();
  std::vector<TraceOp> heads = HeadStrokes();
  ASSERT_EQ(heads.size(), 4u);
  EXPECT_NEAR(heads[0].v[2], 100, kPx);
  EXPECT_NEAR(heads[1].v[2], 100, kPx);
  EXPECT_NEAR(heads[2].v[2], 200, kPx);
  EXPECT_NEAR(heads[3].v[2], 200, kPx);
  EXPECT_EQ(YA, 0);
  EXPECT_EQ(MUKI, 0);
  EXPECT_EQ(ZX0, 200);  // the ends stand exchanged
  EXPECT_EQ(ZX, 100);
}

// YA 2 with MUKI 1 gives four head strokes all ending at 200, so the same head is drawn twice.
TEST_F(ArrowTest, YaTwoWithMuki1DrawsTheSameArrowTwice) {
  SetArrow(1, 2);
  DrawArrow();
  std::vector<TraceOp> heads = HeadStrokes();
  ASSERT_EQ(heads.size(), 4u);
  for (const TraceOp& head : heads) EXPECT_NEAR(head.v[2], 200, kPx);
  EXPECT_EQ(YA, 0);
}

// G3 (300, 200) lies right of G4 (100, 100), so the arrows start from G4: a horizontal shaft in
// colour 7 at y 100, then a vertical one in colour 3 at x 300, each with two head strokes, six
// lines in all. X_S = 200 / SIZE = 4. Y_S = (100 - 200) / 50 = -2, start y minus end y, so upward
// counts as positive.
TEST_F(LineTest, DisplacementArrowsRunRightThenToTheEndPoint) {
  GX3 = 300;
  GY3 = 200;
  GX4 = 100;
  GY4 = 100;
  SIZE = 50;
  HYOUJI_S = "yy";
  DrawDisplacementArrows();
  std::vector<TraceOp> lines;  // the arrows, drawn before the labels
  // The scan stops at the first text op, so only lines drawn before any label are collected.
  for (const TraceOp& op : AllOps()) {
    if (op.name == "text") break;
    if (op.name == "line") lines.push_back(op);
  }
  ASSERT_EQ(lines.size(), 6u);
  // Shafts: the start swapped to the left.
  EXPECT_EQ(lines[0].v, (std::vector<float>{100, 100, 300, 100, 7}));
  EXPECT_EQ(lines[3].v, (std::vector<float>{300, 100, 300, 200, 3}));
  EXPECT_EQ(lines[0].width, 4);
  EXPECT_EQ(X_S, "4");
  EXPECT_EQ(Y_S, "-2");
  // After drawing, CCC2, NAGASA and MUKI hold 3, 16 and 0, and the drawing width stays at 4.
  EXPECT_EQ(CCC2, 3);
  EXPECT_EQ(NAGASA, 16);
  EXPECT_EQ(MUKI, 0);
  EXPECT_EQ(rt::GetDrawWidth(), 4);

  // HYOUJI_S "yy" writes both labels: the across label at (186, 100) in the shaft colour 7, the
  // down label at (300, 134) in colour 3.
  std::vector<TraceOp> across = TextsOf("4");
  ASSERT_EQ(across.size(), 1u);
  EXPECT_EQ(across[0].v, (std::vector<float>{186, 100, 7}));
  std::vector<TraceOp> down = TextsOf("-2");
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].v, (std::vector<float>{300, 134, 3}));
}

// Here the horizontal shaft lies at y 200 and its label sits at 156, 44 px above it. The second
// letter n of HYOUJI_S suppresses the down label "2".
TEST_F(LineTest, DisplacementLabelGoesAboveWhenTheArrowRises) {
  GX3 = 100;
  GY3 = 200;
  GX4 = 300;
  GY4 = 100;
  SIZE = 50;
  HYOUJI_S = "yn";
  DrawDisplacementArrows();
  std::vector<TraceOp> across = TextsOf("4");
  ASSERT_EQ(across.size(), 1u);
  EXPECT_EQ(across[0].v[1], 156);
  EXPECT_TRUE(TextsOf("2").empty());
}

// gy4 moves only the end point's y; text is the Y_S expected.
struct FractionCase {
  const char* name;
  float gy4;
  const char* text;
};
void PrintTo(const FractionCase& c, std::ostream* os) { *os << c.name; }

class DisplacementTextTest : public LineTest, public ::testing::WithParamInterface<FractionCase> {};

// With SIZE 50 and start y 200, 175 gives (200 - 175) / 50 = 0.5, written with its leading zero.
// 225 gives -0.5 and 150 gives 1. HYOUJI_S "nn" means neither label is written.
TEST_P(DisplacementTextTest, FractionOfACellGetsItsLeadingZero) {
  GX3 = 100;
  GY3 = 200;
  GX4 = 300;
  GY4 = GetParam().gy4;
  SIZE = 50;
  HYOUJI_S = "nn";
  DrawDisplacementArrows();
  EXPECT_EQ(Y_S, GetParam().text);
  EXPECT_TRUE(TextsOf(GetParam().text).empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, DisplacementTextTest,
                         ::testing::Values(FractionCase{"HalfACell", 175, "0.5"},
                                           FractionCase{"NegativeHalfACell", 225, "-0.5"},
                                           FractionCase{"WholeCell", 150, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cx or cy of -1 marks which coordinate is unknown; x1, y1 is the point expected.
struct CoordinateCase {
  const char* name;
  float ax, ay, bx, by, cx, cy, x1, y1;
};
void PrintTo(const CoordinateCase& c, std::ostream* os) { *os << c.name; }

class CoordinateTest : public LineTest, public ::testing::WithParamInterface<CoordinateCase> {};

// X1, Y1 are preset to 7, 8 so the case with neither value at -1 can show they are kept.
TEST_P(CoordinateTest, FindsThePointAtTheGivenCoordinate) {
  const CoordinateCase& c = GetParam();
  SetLineAb(c.ax, c.ay, c.bx, c.by);
  CX = c.cx;
  CY = c.cy;
  X1 = 7;
  Y1 = 8;
  IntersectLineAtCoordinate();
  EXPECT_NEAR(X1, c.x1, kPx);
  EXPECT_NEAR(Y1, c.y1, kPx);
}

// On y = x / 2, y 25 gives x 50 and x 60 gives y 30. A vertical AB at x 40 answers 40 for any y; a
// horizontal one at y 30 answers 30 for any x.
INSTANTIATE_TEST_SUITE_P(
    Queries, CoordinateTest,
    ::testing::Values(CoordinateCase{"XAtAGivenY", 0, 0, 100, 50, -1, 25, 50, 25},
                      CoordinateCase{"YAtAGivenX", 0, 0, 100, 50, 60, -1, 60, 30},
                      CoordinateCase{"NeitherNegativeKeepsThePoint", 0, 0, 100, 50, 60, 25, 7, 8},
                      CoordinateCase{"VerticalLine", 40, 0, 40, 100, -1, 25, 40, 25},
                      CoordinateCase{"HorizontalLine", 0, 30, 100, 30, 60, -1, 60, 30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
