/*
 * Checks, for each of four programs, that DrawStaircasePrism places the 18 vertices of a staircase
 * prism relative to that program's frame origin. It also checks that the prism draws its seven
 * faces before three dotted hidden edges, keeps the caller's colours and pen width, leaves fixed
 * values in the shared globals, and draws the same when repeated. LabelStaircasePrism is then
 * checked for its seven dimension arcs and their texts. The tests rely on TakeOps and TakeLines
 * clearing the trace: a test that draws twice takes the trace between the draws, so each later
 * read holds only the newer drawing.
 */
#include <cmath>

#include "figures/figures.h"
#include "platform/platform.h"
#include "tests/figures/figure_fixture.h"

namespace {

// One program's expected frame origin; `name` also names the generated test and is what PrintTo
// shows.
struct StaircaseCase {
  const char* name;
  ProgramKind program;
  float gx0;  // origin of the frame the figure sets up
  float gy0;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const StaircaseCase& c, std::ostream* os) { *os << c.name; }

// Aldova and Benrith put the origin at x 720, Emvar and Dremmit at x 40, and only Aldova differs
// in y (585 rather than 560).
const StaircaseCase kStaircaseCases[] = {
    {"Aldova", ProgramKind::Aldova, 720, 585},
    {"Benrith", ProgramKind::Benrith, 720, 560},
    {"Emvar", ProgramKind::Emvar, 40, 560},
    {"Dremmit", ProgramKind::Dremmit, 40, 560},
};

// Vertices relative to the origin, from the Emvar worked example (origin
// (40, 560)); back vertices sit 150 px away at 150 degrees.
struct VertexCase {
  int vertex;
  float dx;
  float dy;
};
// Front vertices lie on a 90 px step. Each back vertex adds (150 cos 150°, -150 sin 150°) ≈
// (-129.9, -75) to its front partner, e.g. vertex 4 = vertex 1 (150, 0) + (-129.9, -75) = (20.1,
// -75).
const VertexCase kVertices[] = {
    {1, 150, 0},       {2, 420, 0},       {5, 150, -90},     {6, 240, -90},     {9, 240, -180},
    {10, 330, -180},   {13, 330, -270},   {14, 420, -270},   {17, 420, -90},    {18, 420, -180},
    {4, 20.1f, -75},   {3, 290.1f, -75},  {15, 290.1f, -345}, {8, 20.1f, -165}, {7, 110.1f, -165},
    {12, 110.1f, -255}, {11, 200.1f, -255}, {16, 200.1f, -345},
};

class StaircasePrismTest : public FigureTest, public ::testing::WithParamInterface<StaircaseCase> {};

TEST_P(StaircasePrismTest, PlacesEveryVertexOnTheProgramsFrame) {
  const StaircaseCase& c = GetParam();
  UseProgram(c.program);
  DrawStaircasePrism();

  // SIZE 30 times YOKO 14 gives the 420 px width in GX2, and SIZE 30 times TATE 12 gives the 360
  // px height that puts GGY above the origin; the third test pins these same globals.
  EXPECT_FLOAT_EQ(GX0, c.gx0);
  EXPECT_FLOAT_EQ(GY0, c.gy0);
  EXPECT_FLOAT_EQ(GGX, c.gx0);
  EXPECT_FLOAT_EQ(GGY, c.gy0 - 360);
  EXPECT_FLOAT_EQ(GX2, c.gx0 + 420);
  for (const VertexCase& v : kVertices) {
    SCOPED_TRACE(v.vertex);
    // The 0.06 tolerance covers the back offsets being written to one decimal (the exact value is
    // -129.904, not -129.9).
    EXPECT_NEAR(X_A(v.vertex), c.gx0 + v.dx, 0.06);
    EXPECT_NEAR(Y_A(v.vertex), c.gy0 + v.dy, 0.06);
  }
}

TEST_P(StaircasePrismTest, DrawsFrontThenStepFacesThenHiddenEdges) {
  UseProgram(GetParam().program);
  DrawStaircasePrism();
  const std::vector<TraceOp> ops = TakeOps();

  // The frame is invisible: only faces are drawn, then the dots.
  const std::vector<TraceOp> shapes = Shapes(ops);
  // Exactly seven filled shapes: the front outline and six four-sided step faces. The invisible
  // frame adds none.
  ASSERT_EQ(shapes.size(), 7u);
  // Each row repeats its first vertex to close the outline, so the front uses 9 entries and each
  // step face 5; the rest of those rows is zero and never read.
  const int faces[7][9] = {
      {1, 2, 14, 13, 10, 9, 6, 5, 1}, {1, 5, 8, 4, 1},     {5, 6, 7, 8, 5},    {6, 9, 12, 7, 6},
      {9, 10, 11, 12, 9},             {10, 13, 16, 11, 10}, {13, 14, 15, 16, 13},
  };
  for (int f = 0; f < 7; f++) {
    SCOPED_TRACE(f);
    const TraceOp& face = shapes[f];
    ASSERT_EQ(face.name, "polygon");
    EXPECT_EQ(face.v[0], 0);                // border
    EXPECT_EQ(face.v[1], f == 0 ? 13 : 11);  // front yellow, steps light blue
    const auto pts = PolygonPoints(face);
    const size_t n = f == 0 ? 9 : 5;
    ASSERT_EQ(pts.size(), n);
    for (size_t k = 0; k < n; k++) {
      EXPECT_FLOAT_EQ(pts[k].first, X_A(faces[f][k]));
      EXPECT_FLOAT_EQ(pts[k].second, Y_A(faces[f][k]));
    }
  }

  const std::vector<TraceOp> dots = Dots(ops);
  size_t at = 0;
  // All three hidden edges end at vertex 3. Bulge 0 makes them straight dotted lines, and with
  // spacings 5, 5 and 8 degrees over a half turn they give 180/5 + 1 = 37, 37 and 0, 8, …, 176 =
  // 23 dots.
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {X_A(4), Y_A(4), X_A(3), Y_A(3), 0, 1, 5, 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {X_A(2), Y_A(2), X_A(3), Y_A(3), 0, 1, 5, 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {X_A(15), Y_A(15), X_A(3), Y_A(3), 0, 1, 8, 0}));
  // `at` reaching the end means no dot is left over beyond the three edges.
  EXPECT_EQ(at, dots.size());
  EXPECT_EQ(dots.size(), 37u + 37u + 23u);
  // Faces first, dots last.
  EXPECT_TRUE(IsDot(ops.back()));
}

TEST_P(StaircasePrismTest, LeavesItsGlobalsAndKeepsCallersPen) {
  UseProgram(GetParam().program);
  // The caller's colours and pen width are set to odd values first, so restoring them is
  // distinguishable from resetting them.
  CCC1 = 4;
  CCC3 = 6;
  rt::SetDrawWidth(5);
  DrawStaircasePrism();

  // These are the values the drawing leaves in the shared globals; pinning them shows up any
  // change that later code reading them would notice.
  EXPECT_FLOAT_EQ(R1, 150);
  EXPECT_FLOAT_EQ(R_A(1), 150 * PI / 180);
  EXPECT_FLOAT_EQ(PI, 3.14159f);
  EXPECT_FLOAT_EQ(CCC5, 11);
  EXPECT_FLOAT_EQ(CCC2, 0);
  EXPECT_FLOAT_EQ(HOUKOU, 1);
  EXPECT_FLOAT_EQ(HABA, 8);
  EXPECT_FLOAT_EQ(TAKASA, 0);
  EXPECT_EQ(AAA_S, "");
  EXPECT_FLOAT_EQ(YOKO, 14);
  EXPECT_FLOAT_EQ(TATE, 12);
  EXPECT_FLOAT_EQ(SIZE, 30);
  EXPECT_FLOAT_EQ(CCC1, 4);
  EXPECT_FLOAT_EQ(CCC3, 6);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
}

TEST_P(StaircasePrismTest, RedrawingChangesNothingElseAndDrawsTheSame) {
  UseProgram(GetParam().program);
  // The sentinels fill the point arrays with 1000 + i and 2000 + i. Indices 0 and 19 and up lie
  // outside the prism's vertices 1–18, so they must survive both draws.
  FillPointSentinels();
  DrawStaircasePrism();
  const std::vector<std::string> first = TakeLines();
  DrawStaircasePrism();
  EXPECT_EQ(TakeLines(), first);

  for (int i : {0, 19, 20, 21, 40, 50}) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(X_A(i), 1000.0f + i);
    EXPECT_FLOAT_EQ(Y_A(i), 2000.0f + i);
  }
}

// Each suite instance is named after its case, e.g. Programs/StaircasePrismTest.…/Aldova.
INSTANTIATE_TEST_SUITE_P(Programs, StaircasePrismTest, ::testing::ValuesIn(kStaircaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the dimension arcs ---------------------------------------------------

// Where each arc's middle falls against its edge, as seen on the screen.
enum class Side { BelowLeft, Right, Above };
// One dimension arc: the edge from vertex `from` to `to`, the HOUKOU that side takes, its text,
// and where its middle must appear.
struct LabelCase {
  int from;
  int to;
  float houkou;
  const char* label;
  Side side;
};
// Only the 3cm arc over back edge 4→1 uses HOUKOU 1; every 2cm arc uses -1.
const LabelCase kLabels[] = {
    {4, 1, 1, "3cm", Side::BelowLeft}, {5, 1, -1, "2cm", Side::Right},  {8, 7, -1, "2cm", Side::Above},
    {9, 6, -1, "2cm", Side::Right},    {12, 11, -1, "2cm", Side::Above}, {13, 10, -1, "2cm", Side::Right},
    {16, 15, -1, "2cm", Side::Above},
};

class LabelStaircasePrismTest : public FigureTest {};

TEST_F(LabelStaircasePrismTest, DrawsSevenArcsWithTheirLengthsOutsideTheEdges) {
  UseProgram(ProgramKind::Benrith);
  DrawStaircasePrism();
  TakeOps();
  LabelStaircasePrism();
  const std::vector<TraceOp> ops = TakeOps();

  const std::vector<TraceOp> dots = Dots(ops);
  const std::vector<TraceOp> texts = OpsNamed(ops, "text");
  ASSERT_EQ(texts.size(), 7u);
  size_t at = 0;
  for (size_t k = 0; k < 7; k++) {
    const LabelCase& c = kLabels[k];
    SCOPED_TRACE(c.from);
    // Bulge 20, spacing 10 degrees and colour 7, in the same field order as the hidden edges
    // above.
    const ArcShape arc{X_A(c.from), Y_A(c.from), X_A(c.to), Y_A(c.to), 20, c.houkou, 10, 7};
    EXPECT_TRUE(ConsumeDottedArc(dots, at, arc));
    EXPECT_EQ(texts[k].text, c.label);
    EXPECT_EQ(texts[k].v[2], 7);

    // With HOUKOU 1 the arc's middle is at 270°, otherwise at 90°, matching the arc tests where 1
    // bulges below a left-to-right chord.
    const auto [mx, my] = ArcPointAt(arc, c.houkou > 0 ? 270 : 90);
    const float cx = (arc.x0 + arc.x1) / 2, cy = (arc.y0 + arc.y1) / 2;
    switch (c.side) {
      case Side::BelowLeft:
        EXPECT_LT(mx, cx);
        EXPECT_GT(my, cy);
        break;
      case Side::Right:
        // More than 19 px: the 20 px bulge puts the middle about 20 px off the chord's midpoint.
        EXPECT_GT(mx, cx + 19);
        break;
      case Side::Above:
        EXPECT_LT(my, cy - 19);
        break;
    }
  }
  EXPECT_EQ(at, dots.size());
}

// No UseProgram here, so the fixture's default program is used. HOUKOU, HABA and TAKASA keep the
// last arc's settings from kLabels.
TEST_F(LabelStaircasePrismTest, LeavesTheLabelColourSet) {
  DrawStaircasePrism();
  LabelStaircasePrism();
  EXPECT_FLOAT_EQ(CCC1, 7);
  EXPECT_FLOAT_EQ(CCC2, 7);
  EXPECT_FLOAT_EQ(HOUKOU, -1);
  EXPECT_FLOAT_EQ(HABA, 10);
  EXPECT_FLOAT_EQ(TAKASA, 20);
  EXPECT_FLOAT_EQ(A, 16);
  EXPECT_FLOAT_EQ(B, 15);
  EXPECT_EQ(AAA_S, "");
  EXPECT_FLOAT_EQ(NAGASA, 0);
  EXPECT_FLOAT_EQ(ITI, 0);
}

TEST_F(LabelStaircasePrismTest, LabellingAgainDrawsTheSame) {
  UseProgram(ProgramKind::Benrith);
  DrawStaircasePrism();
  LabelStaircasePrism();
  // Discards the first labelling, so the comparison is between labelling over an existing label
  // and labelling after a fresh redraw.
  TakeLines();
  LabelStaircasePrism();
  const std::vector<std::string> second = TakeLines();
  DrawStaircasePrism();
  TakeLines();
  LabelStaircasePrism();
  EXPECT_EQ(TakeLines(), second);
}

}  // namespace
