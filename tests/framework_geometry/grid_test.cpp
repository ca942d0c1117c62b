// Grid frame and the labelled polygon.
#include <cmath>

#include "tests/framework_geometry/geometry_fixture.h"

namespace {

class GridTest : public GeometryTest {
 protected:
  void SetFrame(float ggx, float ggy, float size, float yoko, float tate, float colour) {
    GGX = ggx;
    GGY = ggy;
    SIZE = size;
    YOKO = yoko;
    TATE = tate;
    CCC2 = colour;
  }
};

TEST_F(GridTest, InvisibleFrameDrawsNothingButGivesItsCorners) {
  // Colour 15 draws nothing, yet the corners are still set: GX2 = 640 + 30 × 10 = 940, GY2 = 100 +
  // 30 × 12 = 460, and the origin GX0/GY0 is the bottom-left corner (640, 460).
  SetFrame(640, 100, 30, 10, 12, 15);
  CCC3 = 7;
  DrawGridFrame();
  EXPECT_TRUE(AllOps().empty());
  EXPECT_EQ(CCC3, 7);
  EXPECT_EQ(GX1, 640);
  EXPECT_EQ(GY1, 100);
  EXPECT_EQ(GX2, 940);
  EXPECT_EQ(GY2, 460);
  EXPECT_EQ(GX0, 640);
  EXPECT_EQ(GY0, 460);
  EXPECT_EQ(PI, 3.14159f);
}

TEST_F(GridTest, VisibleFrameThickensEveryFifthLineFromTheOrigin) {
  rt::SetDrawWidth(5);
  // Clearing after setting width 5 makes 5 the width stamped on the first recorded ops.
  ClearTrace();
  SetFrame(100, 50, 20, 12, 15, 1);
  DrawGridFrame();

  std::vector<TraceOp> lines = Ops("line");
  // 12 columns need 13 vertical lines and 15 rows 16 horizontal ones.
  ASSERT_EQ(lines.size(), 13u + 16u);
  for (int i = 0; i <= 12; ++i) {  // vertical, left to right
    const TraceOp& line = lines[i];
    SCOPED_TRACE("vertical " + std::to_string(i));
    EXPECT_EQ(line.v[0], 100 + 20 * i);
    EXPECT_EQ(line.v[1], 50);
    EXPECT_EQ(line.v[2], 100 + 20 * i);
    EXPECT_EQ(line.v[3], 350);
    bool thick = i % 5 == 0;
    EXPECT_EQ(line.v[4], thick ? 14 : 1);
    EXPECT_EQ(line.width, thick ? 3 : 1);
  }
  for (int i = 0; i <= 15; ++i) {  // horizontal, bottom to top
    const TraceOp& line = lines[13 + i];
    SCOPED_TRACE("horizontal " + std::to_string(i));
    EXPECT_EQ(line.v[0], 100);
    // Bottom to top from the origin row at y 350 = 50 + 20 × 15.
    EXPECT_EQ(line.v[1], 350 - 20 * i);
    EXPECT_EQ(line.v[2], 340);
    EXPECT_EQ(line.v[3], 350 - 20 * i);
    bool thick = i % 5 == 0;
    EXPECT_EQ(line.v[4], thick ? 14 : 1);
    EXPECT_EQ(line.width, thick ? 3 : 1);
  }
  // CCC3 is left at the thick-line colour, while the caller's width 5 comes back.
  EXPECT_EQ(CCC3, 14);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
  EXPECT_EQ(GX0, 100);
  EXPECT_EQ(GY0, 350);
  // On the screen: the top border is thick (15 rows), the right one thin
  // (a one-pixel line shows only blended, so it is not a palette colour).
  EXPECT_EQ(session->ColourAt(200, 50), 14);
  EXPECT_EQ(session->ColourAt(100, 200), 14);
  EXPECT_NE(session->ColourAt(340, 200), 14);
  EXPECT_NE(session->ColourAt(340, 200), 15);
}

class PolygonTest : public GeometryTest {
 protected:
  void SetUp() override {
    // Sizes the arrays the polygon code reads; vertices and names are 1-based.
    G_A.Dim(10, 2);
    X_SA.Dim(20);
  }
  void SetVertices(const std::vector<rt::Point>& pts) {
    // KAKU holds the vertex count the outline loops over.
    KAKU = static_cast<float>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
      G_A(i + 1, 1) = pts[i].x;
      G_A(i + 1, 2) = pts[i].y;
    }
  }
  // The label texts drawn, each with the centre of its box.
  struct Label {
    std::string text;
    float cx, cy;
  };
  std::vector<Label> Labels() const {
    std::vector<Label> out;
    for (const TraceOp& op : Ops("text")) {
      if (op.v[1] >= rt::kCanvasHeight) continue;  // width measuring
      // Box centre from its top-left: half of 27, the one-letter width, and half of the 44 px box.
      // This holds only for one-letter labels, which every test here uses.
      out.push_back({op.text, op.v[0] + 13.5f, op.v[1] + 22});
    }
    return out;
  }
};

// A triangle listed counter-clockwise as seen on the screen.
const std::vector<rt::Point> kTriangle = {{100, 300}, {300, 300}, {200, 100}};
// Centroid y = (300 + 300 + 100) / 3.
const rt::Point kCentroid = {200, 700.0f / 3};

float Distance(float x, float y, rt::Point p) { return std::hypot(x - p.x, y - p.y); }

TEST_F(PolygonTest, OutlineIsClosedAtItsWidthAndTheWidthComesBack) {
  rt::SetDrawWidth(2);
  ClearTrace();
  SetVertices(kTriangle);
  CCC2 = 4;
  SIZE1 = 6;
  NAGASA = 12;
  // The outline is drawn in CCC2 at width SIZE1, closing back to the first vertex, and the
  // caller's width 2 is restored afterwards.
  DrawPolygonOutline();
  std::vector<TraceOp> lines = Ops("line");
  ASSERT_EQ(lines.size(), 3u);
  const float expected[3][4] = {{100, 300, 300, 300}, {300, 300, 200, 100}, {200, 100, 100, 300}};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(lines[i].v[k], expected[i][k]);
    EXPECT_EQ(lines[i].v[4], 4);
    EXPECT_EQ(lines[i].width, 6);
  }
  EXPECT_EQ(rt::GetDrawWidth(), 2);
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(NAGASA, 12);  // no labels: left as it was
  EXPECT_EQ(NAGASA1, 12);
}

TEST_F(PolygonTest, NamesFallOutsideACounterClockwiseTriangle) {
  SetVertices(kTriangle);
  X_SA(1) = "A";
  X_SA(2) = "B";
  X_SA(3) = "C";
  SIZE1 = 3;
  NAGASA = 20;
  AAA_S = "1";
  // With X_SA names set, these are drawn, while AAA_S only enables labelling.
  DrawPolygonOutline();
  std::vector<Label> labels = Labels();
  ASSERT_EQ(labels.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(labels[i].text);
    EXPECT_EQ(labels[i].text, X_SA(i + 1));
    EXPECT_GT(Distance(labels[i].cx, labels[i].cy, kCentroid), Distance(kTriangle[i].x, kTriangle[i].y, kCentroid));
  }
  // Vertex A's label lies down and to the left of A.
  EXPECT_LT(labels[0].cx, 100);
  EXPECT_GT(labels[0].cy, 300);
  EXPECT_EQ(NAGASA, 0);
  EXPECT_EQ(ITI, 0);
  EXPECT_TRUE(AAA_S.empty());
}

TEST_F(PolygonTest, ClockwiseListingPutsTheLettersInside) {
  // With no X_SA names, the letters count on from AAA_S "P" to Q and R.
  SetVertices({{100, 300}, {200, 100}, {300, 300}});
  SIZE1 = 3;
  NAGASA = 20;
  AAA_S = "P";
  DrawPolygonOutline();
  std::vector<Label> labels = Labels();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].text, "P");
  EXPECT_EQ(labels[1].text, "Q");
  EXPECT_EQ(labels[2].text, "R");
  const rt::Point vertices[3] = {{100, 300}, {200, 100}, {300, 300}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(Distance(labels[i].cx, labels[i].cy, kCentroid), Distance(vertices[i].x, vertices[i].y, kCentroid));
  }
}

TEST_F(PolygonTest, CallersOffsetMovesOnlyTheFirstLabel) {
  SetVertices(kTriangle);
  SIZE1 = 3;
  NAGASA = 20;
  AAA_S = "A";
  DrawPolygonOutline();
  std::vector<Label> plain = Labels();

  ClearTrace();
  // The first draw cleared NAGASA and AAA_S, so they are set again to get labels.
  NAGASA = 20;
  AAA_S = "A";
  AAAX = 30;
  AAAY = -5;
  DrawPolygonOutline();
  std::vector<Label> moved = Labels();
  ASSERT_EQ(plain.size(), 3u);
  ASSERT_EQ(moved.size(), 3u);
  // AAAX and AAAY shift only the first label; the other two stay where they were.
  EXPECT_NEAR(moved[0].cx, plain[0].cx + 30, kPx);
  EXPECT_NEAR(moved[0].cy, plain[0].cy - 5, kPx);
  for (int i = 1; i < 3; ++i) {
    EXPECT_NEAR(moved[i].cx, plain[i].cx, kPx);
    EXPECT_NEAR(moved[i].cy, plain[i].cy, kPx);
  }
}

}  // namespace
