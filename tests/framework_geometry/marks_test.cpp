// Parallel, equal-length, angle and right-angle marks.
#include <ostream>
#include <string>

#include "framework/patterns.h"
#include "tests/framework_geometry/geometry_fixture.h"

namespace {

// Fixture for marks along a segment. ExpectLine requires exactly five values but checks only the
// four coordinates.
class MarkTest : public GeometryTest {
 protected:
  // AB runs 200 px horizontally at y 100, so every mark reads as an x offset from 100. CCC2 0 is
  // the stroke colour.
  void SetLevelSegment() {
    SetLineAb(100, 100, 300, 100);
    CCC2 = 0;
  }
  void ExpectLine(const TraceOp& op, float x1, float y1, float x2, float y2) {
    ASSERT_EQ(op.v.size(), 5u);
    EXPECT_NEAR(op.v[0], x1, kPx);
    EXPECT_NEAR(op.v[1], y1, kPx);
    EXPECT_NEAR(op.v[2], x2, kPx);
    EXPECT_NEAR(op.v[3], y2, kPx);
  }
};

// A:B of 1:1 puts the base point at (200, 100). Each chevron's tip is NAGASA 16 further towards B,
// and its arms end 8 px either side back at the base: 200 to 216, then the second chevron from 216
// to 232.
TEST_F(MarkTest, ParallelChevronsPointFromAToBBeyondTheBasePoint) {
  SetLevelSegment();
  A = 1;
  B = 1;
  HONSU = 2;
  NAGASA = 16;
  DrawParallelMarks();
  std::vector<TraceOp> lines = Ops("line");
  ASSERT_EQ(lines.size(), 4u);
  ExpectLine(lines[0], 200, 108, 216, 100);
  ExpectLine(lines[1], 200, 92, 216, 100);
  ExpectLine(lines[2], 216, 108, 232, 100);
  ExpectLine(lines[3], 216, 92, 232, 100);
  // The last chevron's tip and arm ends stay behind.
  EXPECT_NEAR(BX1, 232, kPx);
  EXPECT_NEAR(BY1, 100, kPx);
  EXPECT_NEAR(AX1, 216, kPx);
  EXPECT_NEAR(AY1, 108, kPx);
  EXPECT_NEAR(AX2, 216, kPx);
  EXPECT_NEAR(AY2, 92, kPx);
}

// A ratio of 1:3 puts the base point a quarter of the way along: 100 + 200 × 1 / 4 = 150, with the
// tip at 166.
TEST_F(MarkTest, ParallelBasePointDividesAbInTheRatio) {
  SetLevelSegment();
  A = 1;
  B = 3;
  HONSU = 1;
  NAGASA = 16;
  DrawParallelMarks();
  std::vector<TraceOp> lines = Ops("line");
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], 150, 108, 166, 100);
}

// honsu is the chevron count to try.
struct CountCase {
  const char* name;
  float honsu;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class ParallelCountTest : public MarkTest, public ::testing::WithParamInterface<CountCase> {};

// Counts of 0, -2 and 7 each draw one chevron (two lines) and leave HONSU rewritten to 1.
TEST_P(ParallelCountTest, OutOfRangeCountDrawsOneChevron) {
  SetLevelSegment();
  A = 1;
  B = 1;
  NAGASA = 16;
  HONSU = GetParam().honsu;
  DrawParallelMarks();
  EXPECT_EQ(Ops("line").size(), 2u);
  EXPECT_EQ(HONSU, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, ParallelCountTest,
                         ::testing::Values(CountCase{"Zero", 0}, CountCase{"Negative", -2}, CountCase{"AboveSix", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds the stroke count, the spacing, the centre offset, the stroke x positions expected, and the
// AIDA expected afterwards.
struct StrokeCase {
  const char* name;
  float honsu, aida, iti;
  std::vector<float> strokeXs;
  float aidaAfter;
};
void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class EqualLengthTest : public MarkTest, public ::testing::WithParamInterface<StrokeCase> {};

// Strokes cross AB at right angles, NAGASA 20 either side of y 100. The k-th stroke stands at the
// centre plus k × spacing, and AIDA ends at (count + 1) × spacing. Three strokes 6 apart from 200
// give 206, 212, 218 and leave AIDA at 24.
TEST_P(EqualLengthTest, StrokesStandSpacingsBeyondTheCentre) {
  const StrokeCase& c = GetParam();
  SetLevelSegment();
  HONSU = c.honsu;
  AIDA = c.aida;
  ITI = c.iti;
  NAGASA = 20;
  DrawEqualLengthMarks();
  std::vector<TraceOp> lines = Ops("line");
  ASSERT_EQ(lines.size(), c.strokeXs.size());
  for (size_t i = 0; i < lines.size(); ++i) ExpectLine(lines[i], c.strokeXs[i], 80, c.strokeXs[i], 120);
  EXPECT_EQ(AIDA, c.aidaAfter);
}

// A spacing of 40 or 0 is taken as 8, and a count of 0 or 7 as one stroke. ITI 10 moves the centre
// to 210, so the stroke lands at 218; ITI -20 moves it to 180, giving 188.
INSTANTIATE_TEST_SUITE_P(
    Strokes, EqualLengthTest,
    ::testing::Values(StrokeCase{"OneStroke", 1, 8, 0, {208}, 16},
                      StrokeCase{"ZeroCountStillDrawsOne", 0, 8, 0, {208}, 16},
                      StrokeCase{"WideSpacingIsTakenAsEight", 1, 40, 0, {208}, 16},
                      StrokeCase{"ZeroSpacingIsTakenAsEight", 1, 0, 0, {208}, 16},
                      StrokeCase{"ThreeStrokes", 3, 6, 0, {206, 212, 218}, 24},
                      StrokeCase{"OffsetMovesTheCentre", 1, 8, 10, {218}, 16},
                      StrokeCase{"NegativeOffsetMovesTowardsA", 1, 8, -20, {188}, 16},
                      StrokeCase{"CountAboveSixDrawsOne", 7, 8, 0, {208}, 16}),
    [](const auto& info) { return std::string(info.param.name); });

class AngleMarkTest : public MarkTest {
 protected:
  // The vertex (200, 200) with rays to the right and up.
  void SetQuarter() {
    SetRays(200, 200, 300, 200, 200, 100);
    CCC2 = 0;
    // CCC3 5 appears as the arcs' colour and the sector's fill, and CCC2 0 as the sector's colour.
    CCC3 = 5;
  }
};

// The arc radii expected, outermost first.
struct AngleArcCase {
  const char* name;
  float honsu;
  std::vector<float> radii;
};
void PrintTo(const AngleArcCase& c, std::ostream* os) { *os << c.name; }

class AngleArcTest : public AngleMarkTest, public ::testing::WithParamInterface<AngleArcCase> {};

// Two arcs under NAGASA 30 have radii 22 and 14, stepping 8 px inward. A count of 9 draws only the
// 22 arc. No filled sector may appear.
TEST_P(AngleArcTest, DrawsArcsInsideTheRadius) {
  SetQuarter();
  HONSU = GetParam().honsu;
  NAGASA = 30;
  DrawAngleMark();
  std::vector<TraceOp> arcs = Ops("ellipse");
  ASSERT_EQ(arcs.size(), GetParam().radii.size());
  for (size_t i = 0; i < arcs.size(); ++i) {
    // centre, radius, colour, axis ratio, start, end: from ray 2 (up, 0.75) to ray 1 (right, 1).
    EXPECT_EQ(arcs[i].v[0], 200);
    EXPECT_EQ(arcs[i].v[1], 200);
    EXPECT_EQ(arcs[i].v[2], GetParam().radii[i]);
    EXPECT_EQ(arcs[i].v[3], 5);
    EXPECT_NEAR(arcs[i].v[5], 0.75, 1e-6);
    EXPECT_NEAR(arcs[i].v[6], 1, 1e-6);
  }
  EXPECT_TRUE(Ops("fillellipse").empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, AngleArcTest,
                         ::testing::Values(AngleArcCase{"TwoArcs", 2, {22, 14}},
                                           AngleArcCase{"CountAboveSixIsOne", 9, {22}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A count of 0 fills one sector of the full radius 30 instead of drawing arcs.
TEST_F(AngleMarkTest, ZeroCountFillsASector) {
  SetQuarter();
  HONSU = 0;
  NAGASA = 30;
  DrawAngleMark();
  std::vector<TraceOp> sectors = Ops("fillellipse");
  ASSERT_EQ(sectors.size(), 1u);
  // centre, radius, colour, fill, axis ratio, start, end
  EXPECT_EQ(sectors[0].v[2], 30);
  EXPECT_EQ(sectors[0].v[3], 0);
  EXPECT_EQ(sectors[0].v[4], 5);
  EXPECT_NEAR(sectors[0].v[6], 0.75, 1e-6);
  EXPECT_NEAR(sectors[0].v[7], 1, 1e-6);
  EXPECT_TRUE(Ops("ellipse").empty());
}

// The sector on the screen: the quarter up and to the right, or with the
// rays exchanged the other three quarters.
TEST_F(AngleMarkTest, SectorCoversTheCounterClockwiseTurnOnScreen) {
  SetQuarter();
  HONSU = 0;
  NAGASA = 30;
  DrawAngleMark();
  // (212, 188) lies up and right of the vertex within radius 30, so it takes the fill 5. Points in
  // the other quarters keep the background 15.
  EXPECT_EQ(session->ColourAt(212, 188), 5);
  EXPECT_EQ(session->ColourAt(188, 212), 15);
  EXPECT_EQ(session->ColourAt(188, 188), 15);

  // Restores the screen so the pixel reads below see only the second drawing.
  FullClear();
  SetQuarter();
  HONSU = 0;
  NAGASA = 30;
  // ITI -1 exchanges the rays, so the sector turns the other way and fills the other three
  // quarters.
  ITI = -1;
  DrawAngleMark();
  EXPECT_EQ(session->ColourAt(212, 188), 15);
  EXPECT_EQ(session->ColourAt(188, 212), 5);
  EXPECT_EQ(session->ColourAt(188, 188), 5);
  EXPECT_EQ(session->ColourAt(212, 212), 5);
}

// The 90% label with NAGASA 60 goes near the bisector of the quarter. Afterwards ITI, NAGASA,
// AAAX, AAAY and AAA_S are all reset, so each mark call needs its settings anew.
TEST_F(AngleMarkTest, LabelsTheAngleOnItsBisectorAndResets) {
  SetQuarter();
  HONSU = 1;
  NAGASA = 60;
  CCC1 = 3;
  AAA_S = "90%";
  AAAX = 4;
  DrawAngleMark();
  std::vector<TraceOp> texts = TextsOf("90%");
  ASSERT_EQ(texts.size(), 1u);
  // Up and to the right: the box's left edge passes the point 60 px out on
  // the bisector (about (242, 158)), its bottom lies below that point.
  EXPECT_GT(texts[0].v[0], 200);
  EXPECT_LT(texts[0].v[1], 158);
  EXPECT_EQ(ITI, 0);
  EXPECT_EQ(NAGASA, 0);
  EXPECT_EQ(AAAX, 0);
  EXPECT_EQ(AAAY, 0);
  EXPECT_TRUE(AAA_S.empty());
}

// The square has side NAGASA 20 along both rays. The polyline joins (220, 200), (220, 180) and
// (200, 180), leaving the far corner in ZX5, ZY5.
TEST_F(AngleMarkTest, RightAngleMarkJoinsTheFarSidesOfTheSquare) {
  SetQuarter();
  NAGASA = 20;
  DrawRightAngleMark();
  std::vector<TraceOp> polylines = Ops("polyline");
  ASSERT_EQ(polylines.size(), 1u);
  const std::vector<float>& v = polylines[0].v;  // colour, then the points
  ASSERT_EQ(v.size(), 7u);
  EXPECT_EQ(v[0], 0);
  EXPECT_NEAR(v[1], 220, kPx);
  EXPECT_NEAR(v[2], 200, kPx);
  EXPECT_NEAR(v[3], 220, kPx);
  EXPECT_NEAR(v[4], 180, kPx);
  EXPECT_NEAR(v[5], 200, kPx);
  EXPECT_NEAR(v[6], 180, kPx);
  EXPECT_NEAR(ZX5, 220, kPx);
  EXPECT_NEAR(ZY5, 180, kPx);

  // Exchanged rays give the same mark, drawn the other way round; ITI stays.
  ClearTrace();
  SetQuarter();
  NAGASA = 20;
  // With ITI -1 the same three points come in reverse order, and unlike the angle mark, ITI is not
  // reset.
  ITI = -1;
  DrawRightAngleMark();
  const std::vector<float> w = Ops("polyline").at(0).v;
  EXPECT_NEAR(w[1], 200, kPx);
  EXPECT_NEAR(w[2], 180, kPx);
  EXPECT_NEAR(w[3], 220, kPx);
  EXPECT_NEAR(w[4], 180, kPx);
  EXPECT_NEAR(w[5], 220, kPx);
  EXPECT_NEAR(w[6], 200, kPx);
  EXPECT_EQ(ITI, -1);
}

}  // namespace
