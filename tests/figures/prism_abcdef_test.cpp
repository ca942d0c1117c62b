/*
 * Checks the triangular prism ABCDEF drawn over six points placed by hand: points 4-6 are the top
 * A, B, C and points 1-3 the bottom D, E, F, as the letter positions show. Tests cover the three
 * faces and their order, the dotted hidden edge DF, the right-angle mark at B with its 30 px arms,
 * the six letters, and the globals left behind.
 */
#include <cmath>

#include "figures/figures.h"
#include "platform/platform.h"
#include "tests/figures/figure_fixture.h"

namespace {

// The chapter exercise's prism: D, E, F on two half-ellipses over the chord
// (840, 400)-(1140, 400), A, B, C 250 px above them.
class PrismABCDEFTest : public FigureTest {
 protected:
  void PlacePrism() {
    const float pts[7][2] = {{0, 0},         {840, 400},        {938.70f, 437.59f}, {1130.95f, 389.74f},
                             {840, 150},     {938.70f, 187.59f}, {1130.95f, 139.74f}};
    for (int i = 1; i <= 6; i++) {
      X_A(i) = pts[i][0];
      Y_A(i) = pts[i][1];
    }
  }
};

TEST_F(PrismABCDEFTest, DrawsThreeYellowFacesInOrder) {
  PlacePrism();
  DrawPrismABCDEF();
  const std::vector<TraceOp> polygons = OpsNamed(TakeOps(), "polygon");
  ASSERT_EQ(polygons.size(), 3u);
  // Closed loops A-D-E-B, B-E-F-C and the top A-B-C, each with outline 0 and fill 13.
  const std::vector<std::vector<int>> faces = {{4, 1, 2, 5, 4}, {5, 2, 3, 6, 5}, {4, 5, 6, 4}};
  for (size_t f = 0; f < 3; f++) {
    SCOPED_TRACE(f);
    EXPECT_EQ(polygons[f].v[0], 0);
    EXPECT_EQ(polygons[f].v[1], 13);
    const auto pts = PolygonPoints(polygons[f]);
    ASSERT_EQ(pts.size(), faces[f].size());
    for (size_t k = 0; k < pts.size(); k++) {
      EXPECT_FLOAT_EQ(pts[k].first, X_A(faces[f][k]));
      EXPECT_FLOAT_EQ(pts[k].second, Y_A(faces[f][k]));
    }
  }
}

TEST_F(PrismABCDEFTest, DotsDFAndMarksTheRightAngleAtB) {
  PlacePrism();
  DrawPrismABCDEF();
  const std::vector<TraceOp> ops = TakeOps();

  const std::vector<TraceOp> dots = Dots(ops);
  size_t at = 0;
  // DF is the only hidden edge: straight, colour 0, 5-degree steps, 37 dots.
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {840, 400, 1130.95f, 389.74f, 0, 1, 5, 0}));
  EXPECT_EQ(at, dots.size());

  // The mark's corners: 30 px from B towards A and towards C, and the
  // corner of the parallelogram they span.
  const std::vector<TraceOp> marks = OpsNamed(ops, "polyline");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].v[0], 5);
  // One leading number, 5, then three points: an arm end, the corner, the other arm end.
  ASSERT_EQ(marks[0].v.size(), 7u);
  const float bx = X_A(5), by = Y_A(5);
  auto unit = [&](int p) {
    const float dx = X_A(p) - bx, dy = Y_A(p) - by, len = std::hypot(dx, dy);
    return std::pair<float, float>{dx / len, dy / len};
  };
  const auto [ax, ay] = unit(4);
  const auto [cx, cy] = unit(6);
  const float towardA[2] = {bx + 30 * ax, by + 30 * ay};
  const float towardC[2] = {bx + 30 * cx, by + 30 * cy};
  EXPECT_NEAR(marks[0].v[3], bx + 30 * (ax + cx), 0.05);
  EXPECT_NEAR(marks[0].v[4], by + 30 * (ay + cy), 0.05);
  // The arm ends may come in either order, so the first is matched to whichever end it lies on.
  const bool aFirst = std::fabs(marks[0].v[1] - towardA[0]) < 0.05f;
  const float* first = aFirst ? towardA : towardC;
  const float* last = aFirst ? towardC : towardA;
  EXPECT_NEAR(marks[0].v[1], first[0], 0.05);
  EXPECT_NEAR(marks[0].v[2], first[1], 0.05);
  EXPECT_NEAR(marks[0].v[5], last[0], 0.05);
  EXPECT_NEAR(marks[0].v[6], last[1], 0.05);
}

TEST_F(PrismABCDEFTest, LettersEachVertexInColourThree) {
  PlacePrism();
  DrawPrismABCDEF();
  const std::vector<TraceOp> texts = OpsNamed(TakeOps(), "text");
  struct Letter {
    const char* text;
    float x;
    float y;
  };
  // From their points, A and C sit 25 px higher and B 6 px lower; A and B 40 px left and C 4 px
  // right; D, E and F 14 px left and 8 px lower.
  const Letter expected[] = {
      {"A", 800, 125},          {"B", 898.70f, 193.59f},  {"C", 1134.95f, 114.74f},
      {"D", 826, 408},          {"E", 924.70f, 445.59f},  {"F", 1116.95f, 397.74f},
  };
  ASSERT_EQ(texts.size(), 6u);
  for (size_t k = 0; k < 6; k++) {
    SCOPED_TRACE(expected[k].text);
    EXPECT_EQ(texts[k].text, expected[k].text);
    EXPECT_NEAR(texts[k].v[0], expected[k].x, 0.01);
    EXPECT_NEAR(texts[k].v[1], expected[k].y, 0.01);
    EXPECT_EQ(texts[k].v[2], 3);
  }
}

TEST_F(PrismABCDEFTest, LeavesLetterAndMarkColours) {
  FillPointSentinels();
  PlacePrism();
  CCC3 = 6;
  DrawPrismABCDEF();
  EXPECT_FLOAT_EQ(CCC1, 3);
  EXPECT_FLOAT_EQ(CCC2, 5);
  // NAGASA matches the 30 px arms of the mark.
  EXPECT_FLOAT_EQ(NAGASA, 30);
  EXPECT_FLOAT_EQ(ITI, -1);
  EXPECT_FLOAT_EQ(TAKASA, 0);
  EXPECT_FLOAT_EQ(HOUKOU, 1);
  EXPECT_FLOAT_EQ(HABA, 5);
  EXPECT_EQ(AAA_S, "");
  EXPECT_FLOAT_EQ(CCC3, 6);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
  // The last letter, F, leaves Y at its own y, Y_A(3) + 8.
  EXPECT_FLOAT_EQ(Y, Y_A(3) + 8);
  EXPECT_GT(X, X_A(3) - 14);
  EXPECT_FLOAT_EQ(X_A(4), 840);
  EXPECT_FLOAT_EQ(X_A(7), 1007);
  EXPECT_FLOAT_EQ(X_A(0), 1000);
}

}  // namespace
