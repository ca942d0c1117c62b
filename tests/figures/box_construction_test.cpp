/*
 * Checks the four-sided box figures and the square pyramid against hand-derived cell tables, on
 * every pairing of figure and grid frame. Each BoxCase names a drawing routine, its base and top
 * heights in cells and its table of corner offsets; each FrameCase is a grid frame set up before
 * the figure draws. Expected turns a table row into pixels from the frame origin GX0, GY0, and the
 * tests compare that with the X_A, Y_A points the figure leaves. They then read the trace for face
 * and dot order, check the globals left behind and check that a redraw repeats. A fixed test works
 * one frame through by hand.
 */
#include <cmath>

#include "figures/figures.h"
#include "platform/platform.h"
#include "tests/figures/figure_fixture.h"

namespace {

// Derived base corners in cells relative to vertex 1 (y up), by depth factor.
struct BaseOffsets {
  float v2[2];
  float v3[2];
  float v4[2];
  // Length of edge 2-3 in cells; times the cell size it is the R2 the figure leaves, e.g. 4.162 *
  // 20 = 83.24 px.
  float edge23;
};
// Vertex 3 is the same in both tables, so only vertices 2 and 4 and the 2-3 edge differ between
// them.
constexpr BaseOffsets kDepth64{{6.303f, -1.111f}, {9.962f, 0.872f}, {3.831f, 1.626f}, 4.162f};
constexpr BaseOffsets kDepth55{{5.416f, -0.955f}, {9.962f, 0.872f}, {4.509f, 1.914f}, 4.899f};

// base and top are the heights in cells of vertex 1 and vertex 5 above the frame origin; pyramid
// marks the member whose vertex 6 is an apex and which has no vertex 8.
struct BoxCase {
  const char* name;
  void (*draw)();
  float base;
  float top;
  const BaseOffsets* offsets;
  bool pyramid;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// Five members; with the three frames below, Combine gives fifteen instances of each parameterised
// test.
const BoxCase kBoxCases[] = {
    {"QuadPrism", DrawQuadPrismFigure, 3, 9.5f, &kDepth64, false},
    {"TallQuadPrism", DrawTallQuadPrismFigure, 3, 12.5f, &kDepth64, false},
    {"RegularQuadPrism", DrawRegularQuadPrismFigure, 3, 12.5f, &kDepth55, false},
    {"Cube", DrawCubeFigure, 2, 9, &kDepth55, false},
    {"QuadPyramid", DrawQuadPyramidFigure, 3, 13, &kDepth64, true},
};

struct FrameCase {
  const char* name;
  // Passed in this order to SetUpInvisibleFrame; the origin that results is GX0 = ggx and GY0 =
  // ggy + tate * size, e.g. 275 + 15 * 20 = 575 for Aldova20.
  float ggx, ggy, yoko, tate, size;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

const FrameCase kFrames[] = {
    {"Aldova20", 120, 275, 10, 15, 20},
    {"Fendro20", 800, 90, 10, 12, 20},
    {"Cube28", 950, 90, 10, 12, 28},
};

class BoxConstructionTest : public FigureTest,
                            public ::testing::WithParamInterface<std::tuple<BoxCase, FrameCase>> {
 protected:
  const BoxCase& Box() const { return std::get<0>(GetParam()); }
  const FrameCase& Frame() const { return std::get<1>(GetParam()); }
  void SetUpFrame() {
    const FrameCase& f = Frame();
    SetUpInvisibleFrame(f.ggx, f.ggy, f.yoko, f.tate, f.size);
  }
  // Expected pixel position of a vertex from the cell tables.
  std::pair<float, float> Expected(int v) const {
    const BoxCase& b = Box();
    const float s = Frame().size;
    // For QuadPrism on Aldova20, y1 = 575 - 20 * 3 = 515 and y5 = 575 - 20 * 9.5 = 385.
    const float x1 = GX0, y1 = GY0 - s * b.base, y5 = GY0 - s * b.top;
    const float* off = nullptr;
    switch (v) {
      case 1: return {x1, y1};
      case 5: return {x1, y5};
      case 2: case 6: off = b.offsets->v2; break;
      case 3: case 7: off = b.offsets->v3; break;
      case 4: case 8: off = b.offsets->v4; break;
    }
    // Top vertices 6-8 reuse the base offsets from vertex 5, so each vertical edge is plumb.
    // Vertex 2 on Aldova20: x = 120 + 20 * 6.303 = 246.06, y = 515 - 20 * (-1.111) = 537.22.
    return {x1 + s * off[0], (v < 5 ? y1 : y5) - s * off[1]};
  }
};

TEST_P(BoxConstructionTest, PlacesTheVerticesOfTheCellTable) {
  SetUpFrame();
  Box().draw();
  // For 20 px cells this is 0.032 px; it grows with the cell size because the table's rounding is
  // scaled by it.
  const float tolerance = 0.0006f * Frame().size + 0.02f;  // the table's 3 decimals
  // The pyramid has no vertex 8, and its apex 6 is checked below against 5 and 7 instead of the
  // table.
  const int last = Box().pyramid ? 7 : 8;
  for (int v = 1; v <= last; v++) {
    if (Box().pyramid && v == 6) continue;
    SCOPED_TRACE(v);
    EXPECT_NEAR(X_A(v), Expected(v).first, tolerance);
    EXPECT_NEAR(Y_A(v), Expected(v).second, tolerance);
  }
  if (Box().pyramid) {
    // The apex stands over the middle of the diagonal 5-7.
    EXPECT_FLOAT_EQ(X_A(6), (X_A(5) + X_A(7)) / 2);
    EXPECT_FLOAT_EQ(Y_A(6), (Y_A(5) + Y_A(7)) / 2);
  }
  EXPECT_FLOAT_EQ(R1, 10 * Frame().size);
  EXPECT_NEAR(R2, Box().offsets->edge23 * Frame().size, tolerance);
  // Both angles are in radians derived from the PI global.
  EXPECT_FLOAT_EQ(R_A(1), 5 * PI / 180);
  EXPECT_FLOAT_EQ(R_A(2), 23 * PI / 180);
}

TEST_P(BoxConstructionTest, DrawsFacesThenTheThreeHiddenEdgesFromTheBackCorner) {
  SetUpFrame();
  // Drops the grid frame's drawing so ops holds only the figure.
  TakeOps();
  Box().draw();
  const std::vector<TraceOp> ops = TakeOps();

  const std::vector<TraceOp> shapes = Shapes(ops);
  // Closed vertex loops in drawing order: front, side, then top for prisms; the pyramid shows two
  // triangles meeting at apex 6.
  const std::vector<std::vector<int>> faces =
      Box().pyramid ? std::vector<std::vector<int>>{{1, 2, 6, 1}, {2, 3, 6, 2}}
                    : std::vector<std::vector<int>>{{1, 2, 6, 5, 1}, {2, 3, 7, 6, 2}, {5, 6, 7, 8, 5}};
  const int fills[] = {13, 11, 9};
  ASSERT_EQ(shapes.size(), faces.size());
  for (size_t f = 0; f < faces.size(); f++) {
    SCOPED_TRACE(f);
    ASSERT_EQ(shapes[f].name, "polygon");
    EXPECT_EQ(shapes[f].v[0], 0);
    EXPECT_EQ(shapes[f].v[1], fills[f]);
    const auto pts = PolygonPoints(shapes[f]);
    ASSERT_EQ(pts.size(), faces[f].size());
    for (size_t k = 0; k < pts.size(); k++) {
      EXPECT_FLOAT_EQ(pts[k].first, X_A(faces[f][k]));
      EXPECT_FLOAT_EQ(pts[k].second, Y_A(faces[f][k]));
    }
  }

  const std::vector<TraceOp> dots = Dots(ops);
  // All three hidden edges leave back corner 4, for the far top corner (8, or apex 6), for 3 and
  // for 1, as straight dotted lines with bulge 0 and houkou 1.
  const int far = Box().pyramid ? 6 : 8;
  const float habas[2][3] = {{5, 5, 8}, {5, 7, 9}};
  const float* haba = habas[Box().pyramid ? 1 : 0];
  size_t at = 0;
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {X_A(4), Y_A(4), X_A(far), Y_A(far), 0, 1, haba[0], 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {X_A(4), Y_A(4), X_A(3), Y_A(3), 0, 1, haba[1], 0}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {X_A(4), Y_A(4), X_A(1), Y_A(1), 0, 1, haba[2], 0}));
  EXPECT_EQ(at, dots.size());
  // Each straight edge has floor(180 / haba) + 1 dots: step 5 gives 37, 7 gives 26, 8 gives 23 and
  // 9 gives 21.
  EXPECT_EQ(dots.size(), Box().pyramid ? 37u + 26u + 21u : 37u + 37u + 23u);
  EXPECT_TRUE(IsDot(ops.back()));
}

TEST_P(BoxConstructionTest, LeavesItsGlobalsAndTheCallersFrame) {
  SetUpFrame();
  const float frame[] = {GX0, GY0, GX1, GY1, GX2, GY2, SIZE};
  CCC1 = 4;
  CCC3 = 6;
  Box().draw();
  EXPECT_FLOAT_EQ(CCC2, 0);
  EXPECT_FLOAT_EQ(HOUKOU, 1);
  // HABA is left at the step of the last hidden edge, 8 or 9 as in habas.
  EXPECT_FLOAT_EQ(HABA, Box().pyramid ? 9 : 8);
  EXPECT_FLOAT_EQ(TAKASA, 0);
  EXPECT_EQ(AAA_S, "");
  EXPECT_FLOAT_EQ(CCC1, 4);
  EXPECT_FLOAT_EQ(CCC3, 6);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
  const float after[] = {GX0, GY0, GX1, GY1, GX2, GY2, SIZE};
  for (int k = 0; k < 7; k++) EXPECT_FLOAT_EQ(after[k], frame[k]);
}

TEST_P(BoxConstructionTest, RedrawingChangesNothingElseAndDrawsTheSame) {
  SetUpFrame();
  // Sentinels go in before the first draw, so any slot a draw writes loses its 1000 + i or 2000 +
  // i value.
  FillPointSentinels();
  TakeLines();
  Box().draw();
  const std::vector<std::string> first = TakeLines();
  Box().draw();
  EXPECT_EQ(TakeLines(), first);
  // Slots outside 1-8 that no box writes; the pyramid, having no vertex 8, leaves that too.
  std::vector<int> untouched = {0, 9, 10, 50};
  if (Box().pyramid) untouched.push_back(8);
  for (int i : untouched) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(X_A(i), 1000.0f + i);
    EXPECT_FLOAT_EQ(Y_A(i), 2000.0f + i);
  }
}

INSTANTIATE_TEST_SUITE_P(Members, BoxConstructionTest,
                         ::testing::Combine(::testing::ValuesIn(kBoxCases), ::testing::ValuesIn(kFrames)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class BoxWorkedExampleTest : public FigureTest {};

// The Aldova call, to the pixel figures worked out by hand.
TEST_F(BoxWorkedExampleTest, AldovaPrismAndPyramid) {
  SetUpInvisibleFrame(120, 275, 10, 15, 20);
  DrawQuadPrismFigure();
  const float prism[9][2] = {{0, 0},           {120, 515},      {246.1f, 537.2f}, {319.2f, 497.6f}, {196.6f, 482.5f},
                             {120, 385},       {246.1f, 407.2f}, {319.2f, 367.6f}, {196.6f, 352.5f}};
  for (int v = 1; v <= 8; v++) {
    SCOPED_TRACE(v);
    EXPECT_NEAR(X_A(v), prism[v][0], 0.05);
    EXPECT_NEAR(Y_A(v), prism[v][1], 0.05);
  }
  EXPECT_FLOAT_EQ(R1, 200);
  EXPECT_NEAR(R2, 83.24, 0.005);

  // Vertex 5 moves up to 13 cells, 575 - 260 = 315, and apex 6 lands halfway along 5-7: ((120 +
  // 319.2) / 2, (315 + 297.6) / 2) = (219.6, 306.3).
  DrawQuadPyramidFigure();
  EXPECT_NEAR(X_A(5), 120, 0.05);
  EXPECT_NEAR(Y_A(5), 315, 0.05);
  EXPECT_NEAR(X_A(7), 319.2, 0.05);
  EXPECT_NEAR(Y_A(7), 297.6, 0.05);
  EXPECT_NEAR(X_A(6), 219.6, 0.05);
  EXPECT_NEAR(Y_A(6), 306.3, 0.05);

  // The 55 table: R2 = 4.899 * 20 = 97.98 and vertex 2 = (120 + 108.32, 515 + 19.1).
  DrawRegularQuadPrismFigure();
  EXPECT_NEAR(R2, 97.98, 0.005);
  EXPECT_NEAR(X_A(2), 228.3, 0.05);
  EXPECT_NEAR(Y_A(2), 534.1, 0.05);
  EXPECT_NEAR(X_A(4), 210.2, 0.05);
  EXPECT_NEAR(Y_A(4), 476.7, 0.05);
}

TEST_F(BoxWorkedExampleTest, TakesPiFromTheFrame) {
  SetUpInvisibleFrame(120, 275, 10, 15, 20);
  PI = 0;  // no angle at all: every edge runs along +x
  DrawQuadPrismFigure();
  EXPECT_FLOAT_EQ(Y_A(3), Y_A(1));
  EXPECT_FLOAT_EQ(Y_A(2), Y_A(1));
}

}  // namespace
