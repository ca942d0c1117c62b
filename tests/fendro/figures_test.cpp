// Fendro's own figures, drawn in-process on a headless screen: where their
// vertices fall, what they leave alone, how they scale, and the edges of the
// ring-built dodecahedron and icosahedron.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "lessons/fendro/fendro.h"
#include "platform/platform.h"
#include "tests/figures/figure_fixture.h"

namespace {

using Points = std::map<int, std::pair<float, float>>;

// A figure routine, the five frame values passed to SetUpFigureFrame, the vertices it must
// produce, and the point entries it must not touch.
struct FigureCase {
  const char* name;
  void (*figure)();
  float ggx, ggy, yoko, tate, size;
  // Vertex numbers appearing in neither expected nor untouched are not checked.
  Points expected;           // vertices in pixels, to 0.1 px
  // Each is compared exactly with the sentinels 1000 + i and 2000 + i that the tests read back.
  std::vector<int> untouched;  // entries the figure must leave as they were
};
// Gives gtest the case's name in parameter listings and failure messages.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }


// For the dodecahedron, vertices 1 and 6 lie 125 px above and below vertex 0 on x 765. For the
// icosahedron, vertices 0, 1 and 4 are spread the same way on x 1045.
const std::vector<FigureCase>& FigureCases() {
  static const std::vector<FigureCase> cases = {
      {"TriangularPrism", fendro::DrawTriangularPrismFigure, 800, 90, 10, 15, 20,
       {{1, {800, 330}}, {2, {923.6f, 363.1f}}, {3, {999.2f, 312.6f}}, {4, {800, 130}}, {5, {923.6f, 163.1f}},
        {6, {999.2f, 112.6f}}},
       {0, 7, 8, 20}},
      {"TriangularPyramid", fendro::DrawTriangularPyramidFigure, 800, 90, 10, 15, 20,
       {{1, {800, 330}}, {2, {923.6f, 363.1f}}, {3, {999.7f, 319.5f}}, {4, {800, 120}}, {5, {899.9f, 120}}},
       {0, 6, 7}},
      {"RegularTriangularPrism", fendro::DrawRegularTriangularPrismFigure, 800, 90, 10, 15, 20,
       {{1, {800, 330}}, {2, {921.2f, 400}}, {3, {999.2f, 312.6f}}, {5, {921.2f, 200}}, {6, {999.2f, 112.6f}}},
       {0, 7}},
      {"RegularTriangularPyramid", fendro::DrawRegularTriangularPyramidFigure, 800, 90, 10, 15, 20,
       {{1, {800, 330}}, {2, {921.2f, 400}}, {3, {999.7f, 319.5f}}, {5, {899.9f, 120}}},
       {0, 6}},
      {"RegularQuadPyramid", fendro::DrawRegularQuadPyramidFigure, 800, 90, 10, 15, 20,
       {{1, {800, 330}}, {2, {908.3f, 349.1f}}, {3, {999.2f, 312.6f}}, {4, {890.2f, 291.7f}}, {5, {800, 130}},
        {6, {899.6f, 121.3f}}, {7, {999.2f, 112.6f}}},
       {0, 8}},
      {"UprightCylinder", fendro::DrawUprightCylinderFigure, 680, 150, 10, 15, 20,
       {{0, {770, 300}}, {1, {680, 390}}, {2, {860, 390}}, {3, {680, 210}}, {4, {860, 210}}, {5, {770, 390}},
        {6, {770, 210}}},
       {7, 8}},
      {"RegularTetrahedron", fendro::DrawRegularTetrahedronFigure, 560, 90, 10, 12, 20,
       {{1, {560, 250}}, {2, {681.2f, 320}}, {3, {759.7f, 239.5f}}, {5, {659.9f, 110}}},
       {0, 6}},
      {"RegularOctahedron", fendro::DrawRegularOctahedronFigure, 560, 90, 10, 12, 20,
       {{1, {560, 230}}, {2, {668.3f, 249.1f}}, {3, {759.2f, 212.6f}}, {4, {650.2f, 191.7f}}, {5, {560, 120}},
        {6, {659.6f, 111.3f}}, {7, {759.2f, 102.6f}}, {8, {659.6f, 331.3f}}},
       {0, 9}},
      {"RegularDodecahedron", fendro::DrawRegularDodecahedronFigure, 640, 350, 10, 11, 25,
       {{0, {765, 500}}, {1, {765, 375}}, {2, {691.5f, 398.9f}}, {3, {646.1f, 461.4f}}, {6, {765, 625}},
        {10, {838.5f, 398.9f}}, {11, {765, 425}}, {12, {720.9f, 439.3f}}, {13, {693.7f, 476.8f}},
        {16, {765, 575}}},
       {21, 22}},
      {"RegularIcosahedron", fendro::DrawRegularIcosahedronFigure, 920, 350, 10, 11, 25,
       {{0, {1045, 500}}, {1, {1045, 375}}, {2, {936.7f, 437.5f}}, {4, {1045, 625}}, {6, {1153.3f, 437.5f}},
        {7, {1045, 375}}, {12, {980, 462.5f}}, {14, {1045, 575}}, {16, {1110, 462.5f}}, {17, {1045, 425}}},
       {8, 9, 10, 18}},
  };
  return cases;
}

// Before each test, SetUp selects Fendro and fills every point entry with its sentinel. An entry a
// figure leaves alone then still reads 1000 + i, 2000 + i.
class FendroFigure : public FigureTest, public ::testing::WithParamInterface<FigureCase> {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    UseProgram(ProgramKind::Fendro);
    // This runs before any Draw, so the untouched checks see sentinels and not values left by an
    // earlier test.
    FillPointSentinels();
  }
  // The frame is set again on every call. A second Draw therefore starts from the same frame, with
  // only size changed.
  void Draw(float size) {
    const FigureCase& c = GetParam();
    fendro::SetUpFigureFrame(c.ggx, c.ggy, c.yoko, c.tate, size);
    c.figure();
  }
};

// The tolerance of 0.1 px matches the one decimal of the expected values.
TEST_P(FendroFigure, PutsItsVerticesOnTheFrameAndLeavesOtherPointsAlone) {
  Draw(GetParam().size);
  for (const auto& [i, p] : GetParam().expected) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(X_A(i), p.first, 0.1);
    EXPECT_NEAR(Y_A(i), p.second, 0.1);
  }
  // Exact equality: an untouched entry must still hold its sentinel exactly.
  for (int i : GetParam().untouched) {
    EXPECT_EQ(X_A(i), 1000.0f + i) << i;
    EXPECT_EQ(Y_A(i), 2000.0f + i) << i;
  }
}

// The first expected vertex is the reference. Offsets from it at size 28 must be 28/20 = 1.4 times
// those at size 20. For RegularTetrahedron, vertex 2 sits (121.2, 70) from vertex 1 at size 20, so
// it must sit (169.7, 98) away at 28.
TEST_P(FendroFigure, ScalesWithTheCellSizeAlone) {
  const FigureCase& c = GetParam();
  const int reference = c.expected.begin()->first;
  Draw(20);
  Points small;
  // The reference's own offset is 0, so it checks nothing by itself; the others carry the test.
  for (const auto& [i, p] : c.expected) small[i] = {X_A(i) - X_A(reference), Y_A(i) - Y_A(reference)};
  Draw(28);
  for (const auto& [i, p] : c.expected) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(X_A(i) - X_A(reference), small[i].first * 1.4f, 0.01);
    EXPECT_NEAR(Y_A(i) - Y_A(reference), small[i].second * 1.4f, 0.01);
  }
}

// The two lists of trace lines are compared whole, so any change in order, count or value between
// two identical draws fails.
TEST_P(FendroFigure, DrawnAgainOnTheSameFrameGivesTheSamePicture) {
  Draw(GetParam().size);
  std::vector<std::string> first = TakeLines();
  Draw(GetParam().size);
  EXPECT_EQ(TakeLines(), first);
}

// Test names are the case names, such as
// Figures/FendroFigure.ScalesWithTheCellSizeAlone/RegularIcosahedron.
INSTANTIATE_TEST_SUITE_P(Figures, FendroFigure, ::testing::ValuesIn(FigureCases()),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// Both ring figures are drawn on the frame of the RegularDodecahedron case. SetUp ends by taking
// the ops, so each test's TakeOps holds only its figure's operations.
class FendroRingFigure : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    UseProgram(ProgramKind::Fendro);
    // Leftover points far from any figure: an edge to one of them shows.
    FillPointSentinels();
    // The width is set to something other than 5, so the final check of 5 shows the figure set it
    // itself.
    rt::SetDrawWidth(2);
    fendro::SetUpFigureFrame(640, 350, 10, 11, 25);
    TakeOps();
  }
  // The dotted segment expected from point a to point b, with the given haba. Its other fields are
  // 0, 1 and 0 for every hidden edge here.
  static ArcShape Hidden(int a, int b, float haba) { return {X_A(a), Y_A(a), X_A(b), Y_A(b), 0, 1, haba, 0}; }
  // The expected line from point a to point b, ending in colour 0.
  static std::vector<float> Line(int a, int b) { return {X_A(a), Y_A(a), X_A(b), Y_A(b), 0}; }
  // Both colour fields take `colour`, then each corner follows in order, then the first corner
  // again to close. Face({1, 2, 12}, 11) gives 2 + 8 = 10 numbers.
  static std::vector<float> Face(std::initializer_list<int> pts, int colour) {
    std::vector<float> v = {static_cast<float>(colour), static_cast<float>(colour)};
    for (int i : pts) v.insert(v.end(), {X_A(i), Y_A(i)});
    v.insert(v.end(), {X_A(*pts.begin()), Y_A(*pts.begin())});
    return v;
  }
};

// The drawn edges add up to 30: ten dotted, fifteen lines and five from the front pentagon's
// polyline. That is the dodecahedron's edge count, each edge once.
TEST_F(FendroRingFigure, DodecahedronHasEveryEdgeOnceAndTheBackPentagonCloses) {
  fendro::DrawRegularDodecahedronFigure();
  const std::vector<TraceOp> ops = TakeOps();
  // Faces first, without outlines of their own; the front face in the
  // background colour.
  const std::vector<TraceOp> faces = OpsNamed(ops, "polygon");
  const std::vector<std::vector<float>> expectedFaces = {
      Face({11, 13, 15, 17, 19}, 15), Face({1, 2, 3, 13, 11}, 13), Face({3, 4, 5, 15, 13}, 11),
      Face({5, 6, 7, 17, 15}, 9),     Face({7, 8, 9, 19, 17}, 11), Face({9, 10, 1, 11, 19}, 13)};
  // ASSERT, so the loop below never indexes past the shorter list.
  ASSERT_EQ(faces.size(), expectedFaces.size());
  for (size_t k = 0; k < faces.size(); ++k) EXPECT_EQ(faces[k].v, expectedFaces[k]) << "face " << k;
  // Ten hidden edges: five spokes to the back face and the back pentagon,
  // which closes from 20 to 12.
  const std::vector<TraceOp> dots = Dots(ops);
  // ConsumeDottedArc moves `at` past each arc it matches, so the arcs must come in this order. The
  // check after the loop makes sure no dots are left over.
  size_t at = 0;
  // For i = 2, 4, …, 10 there is a spoke i → 10 + i at 16, then a back edge 10 + i → 12 + i at 8.
  // When i is 10 that edge is 20 → 12, which closes the pentagon.
  for (int i = 2; i <= 10; i += 2) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ConsumeDottedArc(dots, at, Hidden(i, 10 + i, 16)));
    EXPECT_TRUE(ConsumeDottedArc(dots, at, Hidden(10 + i, i == 10 ? 12 : 12 + i, 8)));
  }
  EXPECT_EQ(at, dots.size());
  // Twenty visible: five spokes to the front face, the decagon, the front
  // pentagon.
  std::vector<std::vector<float>> lines;
  for (const TraceOp& op : OpsNamed(ops, "line")) lines.push_back(op.v);
  std::vector<std::vector<float>> expectedLines;
  // The odd points 1, 3, …, 9 each join 11, 13, …, 19.
  for (int i = 1; i <= 9; i += 2) expectedLines.push_back(Line(i, 10 + i));
  // i % 10 + 1 wraps 10 back to 1, so the decagon runs 1-2, 2-3, …, 10-1.
  for (int i = 1; i <= 10; ++i) expectedLines.push_back(Line(i, i % 10 + 1));
  EXPECT_EQ(lines, expectedLines);
  const std::vector<TraceOp> polylines = OpsNamed(ops, "polyline");
  ASSERT_EQ(polylines.size(), 1u);
  // Colour 0, then the front pentagon 11-13-15-17-19, with 11 repeated to close it.
  EXPECT_EQ(polylines[0].v, std::vector<float>({0, X_A(11), Y_A(11), X_A(13), Y_A(13), X_A(15), Y_A(15), X_A(17),
                                                Y_A(17), X_A(19), Y_A(19), X_A(11), Y_A(11)}));
  // The figure leaves the width at 5, not at the 2 set in SetUp.
  EXPECT_EQ(rt::GetDrawWidth(), 5);
}

// Nine painted faces, twelve dotted edges and eighteen lines. The edges total 30, the
// icosahedron's count.
TEST_F(FendroRingFigure, IcosahedronHasEveryEdgeOnceAndLeavesTheFrontFaceUnpainted) {
  fendro::DrawRegularIcosahedronFigure();
  const std::vector<TraceOp> ops = TakeOps();
  const std::vector<TraceOp> faces = OpsNamed(ops, "polygon");
  const std::vector<std::vector<float>> expectedFaces = {
      Face({1, 2, 12}, 11),  Face({1, 12, 16}, 13), Face({1, 16, 6}, 11), Face({2, 3, 12}, 11), Face({12, 3, 14}, 13),
      Face({16, 14, 5}, 13), Face({16, 5, 6}, 11),  Face({3, 4, 14}, 11), Face({4, 5, 14}, 11)};
  ASSERT_EQ(faces.size(), expectedFaces.size());
  for (size_t k = 0; k < faces.size(); ++k) EXPECT_EQ(faces[k].v, expectedFaces[k]) << "face " << k;
  // Twelve hidden: from each back corner 11, 13, 15 to three outer points,
  // and the back triangle, which closes from 15 to 11.
  const std::vector<TraceOp> dots = Dots(ops);
  size_t at = 0;
  // Row k lists the outer points joined to back corner 11 + 2k, in the order they are dotted.
  const int outer[3][3] = {{6, 1, 2}, {2, 3, 4}, {4, 5, 6}};
  // Each back corner's last edge goes to the next one: 11 → 13, 13 → 15, 15 → 11.
  const int next[3] = {13, 15, 11};
  for (int k = 0; k < 3; ++k) {
    // The back corners are 11, 13 and 15.
    const int b = 11 + 2 * k;
    SCOPED_TRACE(b);
    EXPECT_TRUE(ConsumeDottedArc(dots, at, Hidden(b, outer[k][0], 6)));
    // The middle edge of each corner is dotted with haba 14; the other three use 6.
    EXPECT_TRUE(ConsumeDottedArc(dots, at, Hidden(b, outer[k][1], 14)));
    EXPECT_TRUE(ConsumeDottedArc(dots, at, Hidden(b, outer[k][2], 6)));
    EXPECT_TRUE(ConsumeDottedArc(dots, at, Hidden(b, next[k], 6)));
  }
  EXPECT_EQ(at, dots.size());
  // Eighteen visible: the front triangle and three edges from each of its
  // corners (16 to 1 closing the ring), then the hexagon.
  std::vector<std::vector<float>> lines;
  for (const TraceOp& op : OpsNamed(ops, "line")) lines.push_back(op.v);
  // The order matters because the whole vectors are compared.
  const std::vector<std::vector<float>> expectedLines = {
      Line(12, 16), Line(12, 1), Line(12, 2), Line(12, 3), Line(14, 12), Line(14, 3), Line(14, 4),
      Line(14, 5),  Line(16, 14), Line(16, 5), Line(16, 6), Line(16, 1), Line(1, 2),  Line(2, 3),
      Line(3, 4),   Line(4, 5),  Line(5, 6),  Line(6, 1)};
  EXPECT_EQ(lines, expectedLines);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
}

}  // namespace
