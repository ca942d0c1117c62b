/*
 * Checks the cone and sphere figures on one 20 px frame with origin (120, 575), once for each
 * program variant, which changes only the cone base's outline and the sphere's fill colour. Each
 * test starts from an empty trace and checks the points 0-6 the figures leave, the order and
 * numbers of the filled shapes, the dotted halves of the base or equator, the globals left behind
 * and that a redraw repeats the trace exactly.
 */
#include <cmath>

#include "figures/figures.h"
#include "platform/platform.h"
#include "tests/figures/figure_fixture.h"

namespace {

struct ColourCase {
  const char* name;
  ProgramKind program;
  int coneBaseOutline;
  int sphereFill;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

const ColourCase kColourCases[] = {
    {"Aldova", ProgramKind::Aldova, 13, 11},
    {"Fendro", ProgramKind::Fendro, 14, 13},
};

// The worked frame: origin (120, 575), cells of 20 px.
class ConeSphereTest : public FigureTest, public ::testing::WithParamInterface<ColourCase> {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    UseProgram(GetParam().program);
    SetUpInvisibleFrame(120, 375, 10, 10, 20);
    // Drops the grid frame's trace so each test's TakeOps sees only its figure.
    TakeOps();
  }
};

TEST_P(ConeSphereTest, PlacesPointsZeroToSixOnTheFrame) {
  struct FigureCase {
    const char* name;
    void (*draw)();
    float points[7][2];
  };
  // The cone's point 0 is halfway between base centre 5 and apex 6; the sphere's is its centre.
  // Both give R1 = 100 and TAKASA = 100 / 3.
  const FigureCase figures[] = {
      {"cone", DrawConeFigure, {{220, 415}, {120, 515}, {320, 515}, {120, 315}, {320, 315}, {220, 515}, {220, 315}}},
      {"sphere", DrawSphereFigure, {{220, 435}, {120, 535}, {320, 535}, {120, 435}, {320, 435}, {220, 535}, {220, 335}}},
  };
  for (const FigureCase& f : figures) {
    SCOPED_TRACE(f.name);
    f.draw();
    for (int i = 0; i <= 6; i++) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(X_A(i), f.points[i][0]);
      EXPECT_FLOAT_EQ(Y_A(i), f.points[i][1]);
    }
    EXPECT_FLOAT_EQ(R1, 100);
    EXPECT_NEAR(TAKASA, 33.333, 0.001);
  }
  // The cone's slant height, from the apex to a base end.
  DrawConeFigure();
  // sqrt(100^2 + 200^2) = 223.607: half the base across and the 200 px height down from apex (220,
  // 315).
  EXPECT_NEAR(R2, 223.607, 0.001);
}

TEST_P(ConeSphereTest, ConeDrawsSectorThenBaseThenItsTwoHalves) {
  DrawConeFigure();
  const std::vector<TraceOp> ops = TakeOps();
  const std::vector<TraceOp> shapes = Shapes(ops);
  ASSERT_EQ(shapes.size(), 2u);

  // The lateral face: a sector about the apex between the rays to the base
  // ends, turn fractions clockwise from +x (63.43 and 116.57 degrees).
  const TraceOp& sector = shapes[0];
  ASSERT_EQ(sector.name, "fillellipse");
  EXPECT_FLOAT_EQ(sector.v[0], 220);
  EXPECT_FLOAT_EQ(sector.v[1], 315);
  EXPECT_NEAR(sector.v[2], 223.607, 0.001);
  EXPECT_EQ(sector.v[3], 0);
  EXPECT_EQ(sector.v[4], 13);
  EXPECT_FLOAT_EQ(sector.v[5], 1);
  // atan(2) is the ray to (320, 515), 100 px right and 200 down from the apex: 63.43 / 360 = 0.176
  // of a turn.
  EXPECT_NEAR(sector.v[6], std::atan(2.0) / (2 * 3.14159), 1e-4);
  EXPECT_NEAR(sector.v[7], 0.5 - std::atan(2.0) / (2 * 3.14159), 1e-4);

  // Centre (220, 515), radius 100, fill 13 and ratio 1/3, so the base's half-height is 33.3 px.
  EXPECT_EQ(shapes[1].v,
            (std::vector<float>{220, 515, 100, static_cast<float>(GetParam().coneBaseOutline), 13, 1.0f / 3, 0, 0}));

  const std::vector<TraceOp> dots = Dots(ops);
  size_t at = 0;
  const float t = 100.0f / 3;
  // Far half first, sparse (houkou -1, every 5 degrees, 37 dots), then the near half at every
  // degree, 181 dots, both bulging 33.3 px.
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {120, 515, 320, 515, t, -1, 5, 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {120, 515, 320, 515, t, 1, 1, 0}));
  EXPECT_EQ(at, dots.size());
  EXPECT_TRUE(IsDot(ops.back()));
}

TEST_P(ConeSphereTest, ConeHidesTheSectorsArcInsideTheBase) {
  DrawConeFigure();
  // The arc's lowest point, 1.18 cells below the base centre, lies inside
  // the base ellipse (1.67 cells): only the fill shows there.
  EXPECT_EQ(session_->ColourAt(220, 539), 13);
}

// What both leave after the dense near half, with the caller's text colour
// 4, pen and frame kept.
void ExpectBaseHalvesGlobals() {
  EXPECT_FLOAT_EQ(CCC2, 0);
  EXPECT_FLOAT_EQ(HOUKOU, 1);
  // 1 is the step of the near half, the last arc drawn.
  EXPECT_FLOAT_EQ(HABA, 1);
  EXPECT_EQ(AAA_S, "");
  EXPECT_FLOAT_EQ(CCC1, 4);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
  EXPECT_FLOAT_EQ(GX0, 120);
  EXPECT_FLOAT_EQ(GY0, 575);
  EXPECT_FLOAT_EQ(SIZE, 20);
}

TEST_P(ConeSphereTest, ConeLeavesItsGlobals) {
  CCC1 = 4;
  R_A(1) = 0.5f;
  DrawConeFigure();
  ExpectBaseHalvesGlobals();
  EXPECT_FLOAT_EQ(CCC3, 13);
  EXPECT_FLOAT_EQ(HONSU, 0);
  EXPECT_FLOAT_EQ(NAGASA, 0);
  EXPECT_FLOAT_EQ(ITI, 0);
  EXPECT_FLOAT_EQ(R_A(1), 0.5f);
}

TEST_P(ConeSphereTest, SphereDrawsDiscThenEquatorHalves) {
  DrawSphereFigure();
  const std::vector<TraceOp> ops = TakeOps();
  const std::vector<TraceOp> shapes = Shapes(ops);
  ASSERT_EQ(shapes.size(), 1u);
  // One disc, centre (220, 435), radius 100, outline 0, ratio 1; the equator then repeats the cone
  // base's two halves.
  EXPECT_EQ(shapes[0].v, (std::vector<float>{220, 435, 100, 0, static_cast<float>(GetParam().sphereFill), 1, 0, 0}));

  const std::vector<TraceOp> dots = Dots(ops);
  size_t at = 0;
  const float t = 100.0f / 3;
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {120, 435, 320, 435, t, -1, 5, 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {120, 435, 320, 435, t, 1, 1, 0}));
  EXPECT_EQ(at, dots.size());
}

TEST_P(ConeSphereTest, SphereLeavesItsGlobals) {
  CCC1 = 4;
  CCC3 = 6;
  R2 = 77;
  R_A(2) = 0.25f;
  DrawSphereFigure();
  ExpectBaseHalvesGlobals();
  EXPECT_FLOAT_EQ(A, 3);
  EXPECT_FLOAT_EQ(B, 4);
  EXPECT_FLOAT_EQ(CCC3, 6);
  EXPECT_FLOAT_EQ(R2, 77);
  EXPECT_FLOAT_EQ(R_A(2), 0.25f);
}

TEST_P(ConeSphereTest, RedrawingChangesNothingElseAndDrawsTheSame) {
  // Sentinels are refilled for each figure, and each figure's first draw is compared with its
  // second.
  for (void (*draw)() : {DrawConeFigure, DrawSphereFigure}) {
    FillPointSentinels();
    draw();
    const std::vector<std::string> first = TakeLines();
    draw();
    EXPECT_EQ(TakeLines(), first);
    for (int i : {7, 8, 9, 10, 50}) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(X_A(i), 1000.0f + i);
      EXPECT_FLOAT_EQ(Y_A(i), 2000.0f + i);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ConeSphereTest, ::testing::ValuesIn(kColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ConeSphereScaleTest : public FigureTest {};

TEST_F(ConeSphereScaleTest, SphereOnAFortyPixelFrame) {
  UseProgram(ProgramKind::Fendro);
  // GY0 = 0 + 15 * 40 = 600, so the centre is 7 cells up at 600 - 280 = 320 and the top 12 cells
  // up at 120, both at x = 800 + 5 * 40 = 1000.
  SetUpInvisibleFrame(800, 0, 10, 15, 40);
  DrawSphereFigure();
  EXPECT_FLOAT_EQ(X_A(0), 1000);
  EXPECT_FLOAT_EQ(Y_A(0), 320);
  EXPECT_FLOAT_EQ(X_A(6), 1000);
  EXPECT_FLOAT_EQ(Y_A(6), 120);
  EXPECT_FLOAT_EQ(R1, 200);
}

}  // namespace
