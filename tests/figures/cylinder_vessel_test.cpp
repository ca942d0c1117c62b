/*
 * Checks the cylindrical vessel and the water drawn into it, with the vessel's six points and
 * radius placed directly instead of from a frame. The vessel routine reads X_A, Y_A and R1. The
 * water routine reads U_A, V_A, a copy of the vessel's points with the top three moved to the
 * water level; drawn over the vessel, it repeats the vessel's near rim and sides around its own
 * body. Tests follow the shapes and dotted arcs in the trace, the globals both routines leave and
 * the screen colours where the surface meets the rim.
 */
#include "figures/figures.h"
#include "platform/platform.h"
#include "tests/figures/figure_fixture.h"

namespace {

// The Benrith vessel: frame (150, 100), cells of 30 px, radius 3 cells.
class CylinderVesselTest : public FigureTest {
 protected:
  void PlaceVessel() {
    // Points 1 and 2 are the bottom's ends, 3 and 4 the top's, 5 and 6 the bottom and top centres;
    // row 0 is padding.
    const float pts[7][2] = {{0, 0}, {150, 610}, {330, 610}, {150, 340}, {330, 340}, {240, 610}, {240, 340}};
    for (int i = 1; i <= 6; i++) {
      X_A(i) = pts[i][0];
      Y_A(i) = pts[i][1];
    }
    R1 = 90;
  }
  // What both routines leave for the radius of 90 px.
  static void ExpectVesselGlobals() {
    EXPECT_FLOAT_EQ(TAKASA, 30);
    EXPECT_FLOAT_EQ(A, 1);
    EXPECT_FLOAT_EQ(B, 2);
    EXPECT_FLOAT_EQ(C, 4);
    EXPECT_FLOAT_EQ(D, 3);
    EXPECT_FLOAT_EQ(M, 2);
    EXPECT_FLOAT_EQ(N, 4);
    EXPECT_FLOAT_EQ(CCC2, 0);
    EXPECT_FLOAT_EQ(HOUKOU, -1);
    EXPECT_FLOAT_EQ(HABA, 5);
    EXPECT_EQ(AAA_S, "");
  }
  // Water sharing the vessel's bottom, its surface at `level`.
  void PlaceWater(float level) {
    for (int i = 1; i <= 6; i++) {
      U_A(i) = X_A(i);
      V_A(i) = Y_A(i);
    }
    // Only the top points move, so the water shares the vessel's bottom; level 520 fills 90 of the
    // 270 px height.
    V_A(3) = V_A(4) = V_A(6) = level;
  }
};

TEST_F(CylinderVesselTest, DrawsBottomBodyTopSidesThenTheFarHalfOfTheBottom) {
  PlaceVessel();
  DrawCylinderVessel();
  const std::vector<TraceOp> ops = TakeOps();

  const std::vector<TraceOp> shapes = Shapes(ops);
  ASSERT_EQ(shapes.size(), 5u);
  EXPECT_EQ(shapes[0].name, "fillellipse");
  // Bottom ellipse, then body polygon 1-2-4-3-1 in outline and fill 13, then top ellipse, then
  // both sides in colour 0.
  EXPECT_EQ(shapes[0].v, (std::vector<float>{240, 610, 90, 0, 13, 1.0f / 3, 0, 0}));
  EXPECT_EQ(shapes[1].name, "polygon");
  EXPECT_EQ(shapes[1].v, (std::vector<float>{13, 13, 150, 610, 330, 610, 330, 340, 150, 340, 150, 610}));
  EXPECT_EQ(shapes[2].name, "fillellipse");
  EXPECT_EQ(shapes[2].v, (std::vector<float>{240, 340, 90, 0, 13, 1.0f / 3, 0, 0}));
  EXPECT_EQ(shapes[3].name, "line");
  EXPECT_EQ(shapes[3].v, (std::vector<float>{150, 610, 150, 340, 0}));
  EXPECT_EQ(shapes[4].name, "line");
  EXPECT_EQ(shapes[4].v, (std::vector<float>{330, 610, 330, 340, 0}));

  const std::vector<TraceOp> dots = Dots(ops);
  size_t at = 0;
  // Only the bottom's far half is dotted: 37 dots at 5 degrees, bulging 30 px.
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {150, 610, 330, 610, 30, -1, 5, 0}));
  EXPECT_EQ(at, dots.size());
  EXPECT_TRUE(IsDot(ops.back()));
}

TEST_F(CylinderVesselTest, LeavesTheBulgeForTheWater) {
  PlaceVessel();
  // Sentinels overwrite points 1-6 and R1 is untouched by them, but the points must be placed
  // again afterwards.
  FillPointSentinels();
  PlaceVessel();
  CCC1 = 4;
  DrawCylinderVessel();

  ExpectVesselGlobals();
  EXPECT_FLOAT_EQ(R1, 90);
  EXPECT_FLOAT_EQ(CCC1, 4);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
  EXPECT_FLOAT_EQ(X_A(1), 150);
  EXPECT_FLOAT_EQ(Y_A(6), 340);
  for (int i : {0, 7, 50}) EXPECT_FLOAT_EQ(X_A(i), 1000.0f + i);
  // The vessel leaves U_A and V_A alone; only the water routine reads them.
  EXPECT_FLOAT_EQ(U_A(1), 3001);
}

TEST_F(CylinderVesselTest, SmallRadiusBulgeCountsInSixteens) {
  // 30 px radius: R1/3 = 10 is read as 10 units of 16 px.
  X_A(1) = 100, Y_A(1) = 300, X_A(2) = 160, Y_A(2) = 300;
  X_A(3) = 100, Y_A(3) = 200, X_A(4) = 160, Y_A(4) = 200;
  X_A(5) = 130, Y_A(5) = 300, X_A(6) = 130, Y_A(6) = 200;
  R1 = 30;
  DrawCylinderVessel();
  // The 90 px vessel gets TAKASA 30, so the bulge is not R1 / 3 in pixels for every radius.
  EXPECT_FLOAT_EQ(TAKASA, 160);
}

struct WaterCase {
  const char* name;
  ProgramKind program;
  int surfaceOutline;
};
void PrintTo(const WaterCase& c, std::ostream* os) { *os << c.name; }

const WaterCase kWaterCases[] = {
    {"Aldova", ProgramKind::Aldova, 10},
    {"Benrith", ProgramKind::Benrith, 11},
};

class VesselWaterTest : public CylinderVesselTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(VesselWaterTest, FillsTheVesselAThirdFull) {
  UseProgram(GetParam().program);
  PlaceVessel();
  PlaceWater(520);
  DrawCylinderVessel();
  // Drops the vessel's trace so only the water's drawing is checked.
  TakeOps();
  DrawVesselWater();
  const std::vector<TraceOp> ops = TakeOps();

  const std::vector<TraceOp> shapes = Shapes(ops);
  ASSERT_EQ(shapes.size(), 5u);
  // Water in fill 11: bottom, body up to 520, surface with the program's outline, then the
  // vessel's sides over it at full height.
  EXPECT_EQ(shapes[0].v, (std::vector<float>{240, 610, 90, 0, 11, 1.0f / 3, 0, 0}));
  EXPECT_EQ(shapes[1].name, "polygon");
  EXPECT_EQ(shapes[1].v, (std::vector<float>{11, 11, 150, 610, 330, 610, 330, 520, 150, 520, 150, 610}));
  EXPECT_EQ(shapes[2].v,
            (std::vector<float>{240, 520, 90, static_cast<float>(GetParam().surfaceOutline), 11, 1.0f / 3, 0, 0}));
  EXPECT_EQ(shapes[3].v, (std::vector<float>{150, 610, 150, 340, 0}));
  EXPECT_EQ(shapes[4].v, (std::vector<float>{330, 610, 330, 340, 0}));

  // The vessel's near rim comes before everything else; the water's rims
  // and bottom after it.
  size_t firstShape = 0;
  while (IsDot(ops[firstShape])) firstShape++;
  // 181 dots are the vessel top's near half at one-degree steps, 180 to 360 inclusive.
  EXPECT_EQ(firstShape, 181u);

  const std::vector<TraceOp> dots = Dots(ops);
  size_t at = 0;
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {150, 340, 330, 340, 30, 1, 1, 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {150, 520, 330, 520, 30, -1, 5, 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {150, 520, 330, 520, 30, 1, 1, 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {150, 610, 330, 610, 30, -1, 5, 0}));
  EXPECT_EQ(at, dots.size());
}

TEST_P(VesselWaterTest, LeavesWhatTheVesselLeaves) {
  UseProgram(GetParam().program);
  FillPointSentinels();
  PlaceVessel();
  PlaceWater(400);
  DrawCylinderVessel();
  CCC1 = 4;
  DrawVesselWater();

  ExpectVesselGlobals();
  EXPECT_FLOAT_EQ(CCC1, 4);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
  // The water keeps its own level and the vessel's top, and writes slot 7 in neither array.
  EXPECT_FLOAT_EQ(V_A(3), 400);
  EXPECT_FLOAT_EQ(Y_A(3), 340);
  EXPECT_FLOAT_EQ(U_A(7), 3007);
  EXPECT_FLOAT_EQ(X_A(7), 1007);
}

TEST_P(VesselWaterTest, PouringAgainDrawsTheSame) {
  UseProgram(GetParam().program);
  PlaceVessel();
  PlaceWater(430);
  DrawCylinderVessel();
  DrawVesselWater();
  const std::vector<std::string> first = TakeLines();
  DrawCylinderVessel();
  DrawVesselWater();
  EXPECT_EQ(TakeLines(), first);
}

INSTANTIATE_TEST_SUITE_P(Programs, VesselWaterTest, ::testing::ValuesIn(kWaterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CylinderVesselTest, WaterAtTheRimCoversTheTop) {
  PlaceVessel();
  PlaceWater(340);
  DrawCylinderVessel();
  DrawVesselWater();
  // The surface ellipse is filled over the vessel's top.
  EXPECT_EQ(session_->ColourAt(240, 340), 11);
  EXPECT_EQ(session_->ColourAt(240, 500), 11);
}

TEST_F(CylinderVesselTest, WaterUsesTheBulgeItFindsForTheVesselsRim) {
  PlaceVessel();
  PlaceWater(520);
  TAKASA = 45;  // left by some other figure in between
  DrawVesselWater();
  const std::vector<TraceOp> dots = Dots(TakeOps());
  size_t at = 0;
  // The rim takes the stale 45, so the water routine sets TAKASA only after it; the water's own
  // arcs and the final value are 30.
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {150, 340, 330, 340, 45, 1, 1, 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {150, 520, 330, 520, 30, -1, 5, 0}));
  EXPECT_FLOAT_EQ(TAKASA, 30);
}

}  // namespace
