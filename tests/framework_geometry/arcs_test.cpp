// Directions, dotted arcs, arc points and labels.
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "tests/framework_geometry/geometry_fixture.h"

namespace {

// The code's PI is 3.14159, so expected angles are built from the same value to stay within tight
// tolerances.
constexpr float kLessonPi = 3.14159f;

class ArcTest : public GeometryTest {
 protected:
  // The chord (100, 300)-(300, 300) with dots every 5 degrees in colour 0.
  void SetChord(float x0, float y0, float x1, float y1, float takasa, float houkou) {
    // HABA 5 degrees gives 180/5 + 1 = 37 dots over a half turn, the count most tests below
    // expect.
    SetSegment(x0, y0, x1, y1);
    TAKASA = takasa;
    HOUKOU = houkou;
    HABA = 5;
    CCC2 = 0;
  }
};

TEST_F(ArcTest, UpperHalfOverLevelChordHas37DotsAndLeavesMiddleAndEnds) {
  SetChord(100, 300, 300, 300, 20, -1);
  DrawDottedArc();

  // Dots run from the second end (0°) to the first (180°). Dot 18 sits at 18 × 5 = 90°, which with
  // HOUKOU -1 is 20 px above the centre: (200, 280).
  std::vector<TraceOp> dots = Ops("fillellipse");
  ASSERT_EQ(dots.size(), 37u);
  EXPECT_NEAR(dots.front().v[0], 300, kPx);
  EXPECT_NEAR(dots.front().v[1], 300, kPx);
  EXPECT_NEAR(dots[18].v[0], 200, kPx);
  EXPECT_NEAR(dots[18].v[1], 280, kPx);
  EXPECT_NEAR(dots.back().v[0], 100, kPx);
  EXPECT_NEAR(dots.back().v[1], 300, kPx);
  for (const TraceOp& dot : dots) {
    // On the ellipse with half-axes 100 and 20 about (200, 300), upper half.
    float u = (dot.v[0] - 200) / 100, w = (dot.v[1] - 300) / 20;
    EXPECT_NEAR(u * u + w * w, 1, 1e-3);
    EXPECT_LE(dot.v[1], 300 + kPx);
    EXPECT_EQ(dot.v[2], 0.5f);  // radius
    EXPECT_EQ(dot.v[3], 0);     // colour
    EXPECT_EQ(dot.v[4], 0);     // fill
  }

  // Drawing rewrites its inputs. The middle goes into ZX0/ZY0 (and ZX/ZY), and the ends into
  // ZX1/ZY1 and ZX2/ZY2, so a second arc needs its segment set again.
  EXPECT_NEAR(ZX0, 200, kPx);
  EXPECT_NEAR(ZY0, 280, kPx);
  EXPECT_NEAR(ZX, 200, kPx);
  EXPECT_NEAR(ZY, 280, kPx);
  EXPECT_EQ(ZX1, 100);
  EXPECT_EQ(ZY1, 300);
  EXPECT_EQ(ZX2, 300);
  EXPECT_EQ(ZY2, 300);
  EXPECT_EQ(TAKASA, 20);
  // NAKA, ITI, NAGASA and AAA_S come back cleared whether or not they were used.
  EXPECT_EQ(NAKA, 0);
  EXPECT_EQ(ITI, 0);
  EXPECT_EQ(NAGASA, 0);
  EXPECT_TRUE(AAA_S.empty());
  EXPECT_TRUE(Ops("text").empty());  // no label asked for
}

// Chord ends, HOUKOU and NAKA, then the expected dot count and the first, middle and last dot.
struct SideCase {
  const char* name;
  float x0, y0, x1, y1, houkou, naka;
  size_t dots;
  float firstX, firstY, midX, midY, lastX, lastY;
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class ArcSideTest : public ArcTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(ArcSideTest, BulgesToTheSideHoukouSelects) {
  const SideCase& c = GetParam();
  SetChord(c.x0, c.y0, c.x1, c.y1, 20, c.houkou);
  NAKA = c.naka;
  DrawDottedArc();
  std::vector<TraceOp> dots = Ops("fillellipse");
  ASSERT_EQ(dots.size(), c.dots);
  EXPECT_NEAR(dots.front().v[0], c.firstX, kPx);
  EXPECT_NEAR(dots.front().v[1], c.firstY, kPx);
  EXPECT_NEAR(dots.back().v[0], c.lastX, kPx);
  EXPECT_NEAR(dots.back().v[1], c.lastY, kPx);
  EXPECT_NEAR(ZX0, c.midX, kPx);
  EXPECT_NEAR(ZY0, c.midY, kPx);
  // NAKA is cleared even in the cases that used it.
  EXPECT_EQ(NAKA, 0);
}

// The middle of a quarter from 180 to 270 degrees: (200 + 100 cos 225, 300 + 20 sin 45).
const float kQ = static_cast<float>(std::numbers::sqrt2 / 2);

// A left-to-right chord with HOUKOU 1 and a right-to-left one with -1 draw the same lower half.
// HOUKOU 0 draws the upper half and ignores NAKA. NAKA 90 draws a quarter, 90/5 + 1 = 19 dots,
// from the first end for HOUKOU 1 or the second end for -1. A downward chord bulges right (x 220)
// with -1 and left (x 180) with 1.
INSTANTIATE_TEST_SUITE_P(
    Sides, ArcSideTest,
    ::testing::Values(
        SideCase{"LowerHalfWithHoukou1", 100, 300, 300, 300, 1, 0, 37, 100, 300, 200, 320, 300, 300},
        SideCase{"RightToLeftChordBulgesDown", 300, 300, 100, 300, -1, 0, 37, 100, 300, 200, 320, 300, 300},
        SideCase{"HoukouZeroIsTheUpperHalf", 100, 300, 300, 300, 0, 0, 37, 300, 300, 200, 280, 100, 300},
        SideCase{"HoukouZeroIgnoresNaka", 100, 300, 300, 300, 0, 90, 37, 300, 300, 200, 280, 100, 300},
        SideCase{"DownwardChordBulgesRightWithMinus1", 200, 100, 200, 300, -1, 0, 37, 200, 300, 220, 200, 200,
                 100},
        SideCase{"DownwardChordBulgesLeftWith1", 200, 100, 200, 300, 1, 0, 37, 200, 100, 180, 200, 200, 300},
        SideCase{"NakaWithHoukou1IsTheQuarterFromTheFirstEnd", 100, 300, 300, 300, 1, 90, 19, 100, 300,
                 200 - 100 * kQ, 300 + 20 * kQ, 200, 320},
        SideCase{"NakaWithHoukouMinus1IsTheQuarterFromTheSecondEnd", 100, 300, 300, 300, -1, 90, 19, 300, 300,
                 200 + 100 * kQ, 300 - 20 * kQ, 200, 280}),
    [](const auto& info) { return std::string(info.param.name); });

// A TAKASA as given and the pixel bulge it becomes.
struct BulgeCase {
  const char* name;
  float takasa, scaled;
};
void PrintTo(const BulgeCase& c, std::ostream* os) { *os << c.name; }

class ArcBulgeTest : public ArcTest, public ::testing::WithParamInterface<BulgeCase> {};

TEST_P(ArcBulgeTest, ScalesTheBulge) {
  SetChord(100, 300, 300, 300, GetParam().takasa, -1);
  DrawDottedArc();
  EXPECT_EQ(TAKASA, GetParam().scaled);
  EXPECT_NEAR(ZY0, 300 - GetParam().scaled, kPx);
  EXPECT_NEAR(ZX0, 200, kPx);
}

// Per these cases, 0.5 becomes 8 px while 16 stays 16, a negative value keeps its size, and 0
// gives a straight line.
INSTANTIATE_TEST_SUITE_P(Bulges, ArcBulgeTest,
                         ::testing::Values(BulgeCase{"HalfIsEightPixels", 0.5f, 8},
                                           BulgeCase{"SixteenStaysSixteen", 16, 16},
                                           BulgeCase{"NegativeIsItsSize", -20, 20},
                                           BulgeCase{"ZeroIsStraight", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Dots sit at equal angle steps, so on a straight chord x = 200 + 100 cos θ. The end gap is 100(1
// − cos 5°) ≈ 0.38 px and the middle gap 100 sin 5° ≈ 8.7 px, more than ten times as wide.
TEST_F(ArcTest, StraightDottedLineCrowdsItsDotsAtTheEnds) {
  SetChord(100, 300, 300, 300, 0, 1);
  DrawDottedArc();
  std::vector<TraceOp> dots = Ops("fillellipse");
  ASSERT_EQ(dots.size(), 37u);
  for (const TraceOp& dot : dots) EXPECT_NEAR(dot.v[1], 300, kPx);
  float endGap = std::fabs(dots[1].v[0] - dots[0].v[0]);
  float middleGap = std::fabs(dots[19].v[0] - dots[18].v[0]);
  EXPECT_LT(endGap * 10, middleGap);
}

// HABA 30 gives 180/30 + 1 = 7 dots, each outlined and filled in CCC2.
TEST_F(ArcTest, DotsTakeTheColourCcc2) {
  SetChord(100, 300, 300, 300, 0, 1);
  CCC2 = 7;
  HABA = 30;
  DrawDottedArc();
  std::vector<TraceOp> dots = Ops("fillellipse");
  ASSERT_EQ(dots.size(), 7u);
  for (const TraceOp& dot : dots) {
    EXPECT_EQ(dot.v[3], 7);
    EXPECT_EQ(dot.v[4], 7);
  }
}

struct ArcPointCase {
  const char* name;
  float x0, y0, x1, y1, takasa, kakudo, x, y;
};
void PrintTo(const ArcPointCase& c, std::ostream* os) { *os << c.name; }

class ArcPointTest : public ArcTest, public ::testing::WithParamInterface<ArcPointCase> {};

// ComputeArcPoint only computes. It records no op and, unlike DrawDottedArc, uses TAKASA as
// pixels.
TEST_P(ArcPointTest, FindsThePointAtTheAngleWithoutDrawing) {
  const ArcPointCase& c = GetParam();
  SetSegment(c.x0, c.y0, c.x1, c.y1);
  TAKASA = c.takasa;
  KAKUDO = c.kakudo;
  ComputeArcPoint();
  EXPECT_NEAR(ZX, c.x, kPx);
  EXPECT_NEAR(ZY, c.y, kPx);
  EXPECT_EQ(TAKASA, c.takasa);  // used as given, never scaled
  EXPECT_EQ(PI, kLessonPi);
  EXPECT_TRUE(AllOps().empty());
}

// Angles run counter-clockwise on screen from the second end (0°), so 90° is above a level chord
// and right of a downward one. For the slanted chord (0,0)-(60,80), the midpoint (30, 40) plus 10
// px along (0.8, -0.6), the unit direction (0.6, 0.8) turned by 90°, gives (38, 34).
INSTANTIATE_TEST_SUITE_P(
    Points, ArcPointTest,
    ::testing::Values(ArcPointCase{"At90AboveTheMiddle", 100, 300, 300, 300, 30, 90, 200, 270},
                      ArcPointCase{"At270BelowTheMiddle", 100, 300, 300, 300, 30, 270, 200, 330},
                      ArcPointCase{"At0TheSecondEnd", 100, 300, 300, 300, 30, 0, 300, 300},
                      ArcPointCase{"At180TheFirstEnd", 100, 300, 300, 300, 30, 180, 100, 300},
                      ArcPointCase{"At360TheSecondEnd", 100, 300, 300, 300, 30, 360, 300, 300},
                      ArcPointCase{"SmallTakasaIsPixels", 100, 300, 300, 300, 5, 90, 200, 295},
                      ArcPointCase{"DownwardChordAt90IsRight", 100, 100, 100, 300, 30, 90, 130, 200},
                      ArcPointCase{"SlantedChordAt90IsLeftOfIt", 0, 0, 60, 80, 10, 90, 38, 34}),
    [](const auto& info) { return std::string(info.param.name); });

// The point is first found as if the 200 px chord ran level from (100, 100): centre 100 px right
// of it, and the 90° point 30 px above that centre.
TEST_F(ArcTest, ArcPointLeavesTheUnturnedPointAndCentre) {
  SetSegment(100, 100, 100, 300);
  TAKASA = 30;
  KAKUDO = 90;
  ComputeArcPoint();
  EXPECT_NEAR(ZX2, 200, kPx);  // unturned centre: (ZX0 + half chord, ZY0)
  EXPECT_NEAR(ZY2, 100, kPx);
  EXPECT_NEAR(ZX1, 200, kPx);  // unturned point at 90 degrees
  EXPECT_NEAR(ZY1, 70, kPx);
}

struct DirectionCase {
  const char* name;
  float x1, y1, radians;
};
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class DirectionTest : public ArcTest, public ::testing::WithParamInterface<DirectionCase> {};

// Screen y grows downward, so the angle is measured with y flipped: straight down (0, 10) is 3π/2.
// Equal points give π rather than an error.
TEST_P(DirectionTest, MeasuresCounterClockwiseOnTheScreen) {
  SetSegment(0, 0, GetParam().x1, GetParam().y1);
  ComputeDirectionAngle();
  EXPECT_NEAR(HHP, GetParam().radians, 1e-5);
  EXPECT_NEAR(HH, GetParam().radians * 180 / kLessonPi, 1e-3);
  EXPECT_EQ(PI, kLessonPi);
}

INSTANTIATE_TEST_SUITE_P(Directions, DirectionTest,
                         ::testing::Values(DirectionCase{"DownIsThreeQuarters", 0, 10, 3 * kLessonPi / 2},
                                           DirectionCase{"RightIsZero", 10, 0, 0},
                                           DirectionCase{"LeftIsPi", -10, 0, kLessonPi},
                                           DirectionCase{"EqualPointsArePi", 0, 0, kLessonPi},
                                           DirectionCase{"UpIsAQuarter", 0, -10, kLessonPi / 2},
                                           DirectionCase{"UpRightIsAnEighth", 10, -10, kLessonPi / 4},
                                           DirectionCase{"DownRightIsSevenEighths", 10, 10, 7 * kLessonPi / 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArcTest, RayAnglesGiveTurnFractionsAndTheBisector) {
  // Everything else is zero from ResetGlobals, so the rays run from the origin to (10, 0) and (0,
  // -10), at angles 0 and π/2 on screen.
  ZX1 = 10;
  ZY2 = -10;
  ComputeRayAngles();
  EXPECT_NEAR(HH3, 0, 1e-6);
  EXPECT_NEAR(HH4, kLessonPi / 2, 1e-6);
  EXPECT_NEAR(HH5, kLessonPi / 4, 1e-6);
  EXPECT_NEAR(HH1, 1, 1e-6);
  EXPECT_NEAR(HH2, 0.75, 1e-6);
  EXPECT_NEAR(HHP, kLessonPi / 2, 1e-6);

  // ITI -1 exchanges the two rays, so the bisector moves to the other side: π/4 + π = 5π/4.
  ITI = -1;
  ComputeRayAngles();
  EXPECT_NEAR(HH3, kLessonPi / 2, 1e-6);
  EXPECT_NEAR(HH4, 0, 1e-6);
  EXPECT_NEAR(HH5, 5 * kLessonPi / 4, 1e-5);
  EXPECT_NEAR(HH1, 0.75, 1e-6);
  EXPECT_NEAR(HH2, 1, 1e-6);
  EXPECT_NEAR(HHP, kLessonPi / 2, 1e-6);  // still the ray to (ZX2, ZY2)
  EXPECT_EQ(ITI, -1);
}

struct DegreesCase {
  const char* name;
  float x2, y2, iti;
  float degrees;
  const char* text;
};
void PrintTo(const DegreesCase& c, std::ostream* os) { *os << c.name; }

class AngleDegreesTest : public ArcTest, public ::testing::WithParamInterface<DegreesCase> {};

// (10, -3) gives atan(0.3) ≈ 16.699°, shown as "16.7". ITI -1 measures the other side, 360 − 90 =
// 270.
TEST_P(AngleDegreesTest, GivesTheAngleToOneDecimal) {
  ZX1 = 10;
  ZX2 = GetParam().x2;
  ZY2 = GetParam().y2;
  ITI = GetParam().iti;
  ComputeAngleDegrees();
  EXPECT_NEAR(HH, GetParam().degrees, 0.01);
  EXPECT_NEAR(HH5, GetParam().degrees * kLessonPi / 180, 1e-4);
  EXPECT_EQ(KAKUDO_S, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Angles, AngleDegreesTest,
                         ::testing::Values(DegreesCase{"RightAngle", 0, -10, 0, 90, "90"},
                                           DegreesCase{"TheOtherSide", 0, -10, -1, 270, "270"},
                                           DegreesCase{"FractionOfADegree", 10, -3, 0, 16.6992f, "16.7"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Labels: the vertex (200, 200) and two rays whose bisector points the way
// the case names.
struct LabelCase {
  const char* name;
  float x1, y1, x2, y2, iti;
  // The text box's place from the point, in units of the label's width and
  // of NAGASA: X = 200 + wFactor*LLT + nx*NAGASA, Y = 200 + dyFactor*22 + ny*NAGASA.
  float wFactor, nx, dyFactor, ny;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class LabelTest : public ArcTest, public ::testing::WithParamInterface<LabelCase> {};

// LLT is the measured text width, DY the line height, and the test expects Y to equal the drawn
// text's top.
TEST_P(LabelTest, TurnsTheNearSideOfTheTextToThePoint) {
  const LabelCase& c = GetParam();
  SetRays(200, 200, c.x1, c.y1, c.x2, c.y2);
  ITI = c.iti;
  NAGASA = 10;
  CCC1 = 3;
  AAA_S = "A";
  PlaceVertexLabel();
  ASSERT_EQ(LLT, 27);  // one half-width letter
  std::vector<TraceOp> texts = TextsOf("A");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].v[0], 200 + c.wFactor * 27 + c.nx * 10, 0.01);
  EXPECT_NEAR(texts[0].v[1], 200 + c.dyFactor * 22 + c.ny * 10, 0.01);
  EXPECT_EQ(texts[0].v[2], 3);
  EXPECT_NEAR(Y, texts[0].v[1], 0.01);
  EXPECT_EQ(DY, 22);
}

// For Up, the level rays' bisector points up: x = 200 − 27/2 and top = 200 − 2·22 − 10 = 146. Down
// puts the top 10 px below the point. Right puts the left edge 10 px right, centred by one line
// height. Exchanging the rays with ITI -1 turns Right into Left.
INSTANTIATE_TEST_SUITE_P(
    Places, LabelTest,
    ::testing::Values(
        // Straight up: left edge 13.5 px left of the point, top 54 px above it.
        LabelCase{"Up", 300, 200, 100, 200, 0, -0.5f, 0, -2, -1},
        LabelCase{"Down", 100, 200, 300, 200, 0, -0.5f, 0, 0, 1},
        LabelCase{"Right", 200, 300, 200, 100, 0, 0, 1, -1, 0},
        LabelCase{"LeftWhenTheRaysAreExchanged", 200, 300, 200, 100, -1, -1, -1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// AAAX and AAAY are added after placing: (200 − 13.5 + 5, 200 − 54 − 7). Every input is then
// cleared except KAKKO.
TEST_F(ArcTest, LabelAddsItsOffsetsAndResetsItsInputs) {
  SetRays(200, 200, 300, 200, 100, 200);
  NAGASA = 10;
  AAAX = 5;
  AAAY = -7;
  KAKKO = 1;
  AAA_S = "A";
  PlaceVertexLabel();
  std::vector<TraceOp> texts = TextsOf("A");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].v[0], 200 - 13.5 + 5, 0.01);
  EXPECT_NEAR(texts[0].v[1], 200 - 54 - 7, 0.01);
  EXPECT_EQ(ITI, 0);
  EXPECT_EQ(NAGASA, 0);
  EXPECT_EQ(AAAX, 0);
  EXPECT_EQ(AAAY, 0);
  EXPECT_EQ(MU_DO, 0);
  EXPECT_TRUE(AAA_S.empty());
  EXPECT_EQ(KAKKO, 1);
}

// A label of this form doubles DY to 40, so placing it above the point puts its top at 200 − 2 ×
// 40 = 120.
TEST_F(ArcTest, FractionLabelIsTwoLinesHigh) {
  SetRays(200, 200, 300, 200, 100, 200);
  AAA_S = "ﾀ1/2ﾀ";
  PlaceVertexLabel();
  EXPECT_EQ(DY, 40);
  EXPECT_EQ(LLT, 32);
  EXPECT_NEAR(Y, 200 - 80, 0.01);
}

// With no text, only the position is computed, the place a one-line label would take 10 + 44 px
// above; ITI and NAGASA are still cleared.
TEST_F(ArcTest, EmptyLabelDrawsNothingButMovesThePen) {
  SetRays(200, 200, 300, 200, 100, 200);
  NAGASA = 10;
  ITI = 1;
  PlaceVertexLabel();
  EXPECT_TRUE(Ops("text").empty());
  EXPECT_NEAR(X, 200, 0.01);
  EXPECT_NEAR(Y, 200 - 10 - 44, 0.01);
  EXPECT_EQ(ITI, 0);
  EXPECT_EQ(NAGASA, 0);
}

struct ArcLabelCase {
  const char* name;
  float takasa, houkou;
  bool above;
};
void PrintTo(const ArcLabelCase& c, std::ostream* os) { *os << c.name; }

class ArcLabelTest : public ArcTest, public ::testing::WithParamInterface<ArcLabelCase> {};

// The text is centred over the arc's middle at 200 − LLT/2. The 44 px box (two 22 px lines) sits
// above the middle for upper arcs and below it otherwise; HOUKOU 0 on an upper arc puts it towards
// the chord.
TEST_P(ArcLabelTest, SetsTheLabelAgainstTheMiddle) {
  SetChord(100, 300, 300, 300, GetParam().takasa, GetParam().houkou);
  CCC1 = 0;
  AAA_S = "4cm";
  DrawDottedArc();
  std::vector<TraceOp> texts = TextsOf("4cm");
  ASSERT_EQ(texts.size(), 1u);
  float middleY = ZY0;
  EXPECT_NEAR(texts[0].v[0], 200 - LLT / 2, 0.01);  // centred over the middle
  if (GetParam().above) {
    EXPECT_NEAR(texts[0].v[1], middleY - 44, 0.01);  // its bottom on the middle
  } else {
    EXPECT_NEAR(texts[0].v[1], middleY, 0.01);  // its top on the middle
  }
  EXPECT_TRUE(AAA_S.empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, ArcLabelTest,
                         ::testing::Values(ArcLabelCase{"UpperArcLabelAbove", 20, -1, true},
                                           ArcLabelCase{"LowerArcLabelBelow", 20, 1, false},
                                           ArcLabelCase{"LineWithMinus1LabelAbove", 0, -1, true},
                                           ArcLabelCase{"LineWith1LabelBelow", 0, 1, false},
                                           ArcLabelCase{"LineWith0LabelBelow", 0, 0, false},
                                           ArcLabelCase{"UpperArcWithHoukou0LabelTowardsTheChord", 20, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A HABA of 0 or below would never move the angle forward, so DrawDottedArc must throw
// rt::RuntimeError with kIllegalFunctionCall. ADD_FAILURE catches a call that returns normally.
TEST_F(ArcTest, ASpacingThatNeverAdvancesIsAnIllegalCallNotAHang) {
  for (float haba : {0.0f, -5.0f}) {
    SetChord(100, 300, 300, 300, 20, -1);
    HABA = haba;
    try {
      DrawDottedArc();
      ADD_FAILURE() << "no error for HABA " << haba;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number, rt::kIllegalFunctionCall);
    }
  }
}

}  // namespace
