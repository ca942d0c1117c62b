// What the figures of topics 3-5 must show: the shapes whose numbers carry
// the worked answer (sectors and their wrap through 0, the nets' widths, the
// base ellipses), the order of drawing where one part covers another, and
// the highlight redraws that come with a piece of text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/aldova_exercises/exercise_run.h"

namespace aldova_exercises_test {
namespace {

// The indices of the lines of operation `name` whose numbers are `want`,
// each within `tolerance`.
std::vector<int> FindOps(const Trace& t, const std::string& name, const std::vector<float>& want,
                         float tolerance = 0.05f) {
  std::vector<int> found;
  for (size_t i = 0; i < t.lines.size(); ++i) {
    const std::vector<std::vector<float>> ops = Trace{0, {t.lines[i]}}.Ops(name);
    if (!ops.empty() && testing_support::Near(ops.front(), want, tolerance)) found.push_back(static_cast<int>(i));
  }
  return found;
}

int FirstOp(const Trace& t, const std::string& name, const std::vector<float>& want, float tolerance = 0.05f) {
  const std::vector<int> found = FindOps(t, name, want, tolerance);
  return found.empty() ? -1 : found.front();
}

int PausesBeforeLine(const Trace& t, int index) {
  int pauses = 0;
  for (int i = 0; i < index; ++i) pauses += t.lines[static_cast<size_t>(i)] == "pause";
  return pauses;
}

TEST(PrismCylinderVolumes, GreenBaseTriangleAndCylinderTop) {
  const Trace& run = PlayedItem("PrismCylinderVolumes");
  // The green face 6-2-3: the right angle at 3, 2.5 cells behind 2 at 20°.
  EXPECT_NE(FirstOp(run, "polygon", {0, 9, 373.97f, 105.8f, 280, 300, 373.97f, 265.8f, 373.97f, 105.8f}, 0.02f), -1);
  EXPECT_NE(FirstOp(run, "fillellipse", {823.5f, 76, 103.5f, 0, 9, 1.0f / 3, 0, 0}), -1);
}

TEST(PyramidConeVolumes, ConeBaseIsWholeAndUnderTheTriangle) {
  const Trace& run = PlayedItem("PyramidConeVolumes");
  const int base = FirstOp(run, "fillellipse", {845, 280, 125, 0, 13, 1.0f / 3, 0, 0});
  const int side = FirstOp(run, "polygon", {13, 13, 720, 280, 970, 280, 845, 55, 720, 280});
  ASSERT_NE(base, -1);
  EXPECT_GT(side, base);
  // The apex stands straight above the base centre of the pyramid.
  EXPECT_NE(FirstOp(run, "polygon", {0, 13, 80, 280, 242.49f, 308.65f, 229.44f, 116.93f, 80, 280}, 0.05f), -1);
}

TEST(PrismCylinderNets, TheNetsKeepTheirProportionsAndTheSideIsHighlighted) {
  const Trace& run = PlayedItem("PrismCylinderNets");
  // The prism's lateral rectangle 10 + 8 + 6 cm as 5 + 4 + 3 cells.
  EXPECT_NE(FirstOp(run, "polygon", {13, 13, 830, 300, 1190, 300, 1190, 120, 830, 120, 830, 300}), -1);
  // The cylinder's side is 4 PI cells wide, the circumference 8 PI cm.
  const int side = FirstOp(run, "polygon", {0, 13, 790, 320, 790, 470, 1166.99f, 470, 1166.99f, 320, 790, 320});
  ASSERT_NE(side, -1);
  // The highlight follows the second line of text at once.
  const int said = run.IndexOf("text 40 140 0 formula 底面の円周の長さと等しいから、");
  ASSERT_NE(said, -1);
  const int top = FirstOp(run, "line", {790, 320, 1166.99f, 320, 5});
  const int circle = FirstOp(run, "ellipse", {978.5f, 260, 60, 5, 1, 0, 0});
  EXPECT_GT(top, said);
  EXPECT_GT(circle, top);
  EXPECT_EQ(PausesBeforeLine(run, circle), PausesBeforeLine(run, said));
}

TEST(ConeSurfaceArea, SectorWrapsThroughZeroAboveTheBaseCircle) {
  const Trace& run = PlayedItem("ConeSurfaceArea");
  EXPECT_NE(FirstOp(run, "fillellipse", {1008, 174, 160, 0, 13, 1, 0.95f, 0.55f}), -1);
  EXPECT_NE(FirstOp(run, "fillellipse", {1008, 430, 96, 0, 9, 1, 0, 0}), -1);
  EXPECT_NE(FirstOp(run, "fillellipse", {680, 250, 120, 13, 13, 1.0f / 3, 0, 0.5f}), -1);
}

TEST(SphereRadius4, BandLiesBetweenTheFillAndTheOutline) {
  const Trace& run = PlayedItem("SphereRadius4");
  const int fill = FirstOp(run, "fillellipse", {940, 210, 180, 0, 14, 1, 0, 0});
  const int outline = FirstOp(run, "ellipse", {940, 210, 180, 0, 1, 0, 0});
  const int wide = run.IndexOf("width 20");
  ASSERT_NE(fill, -1);
  EXPECT_GT(wide, fill);
  EXPECT_GT(outline, wide);
  EXPECT_EQ(run.IndexOf("width 5", wide) < outline, true);
}

TEST(PrismEdgesAndFaces, ErasesTheFigureBetweenTheQuestions) {
  const Trace& run = PlayedItem("PrismEdgesAndFaces");
  EXPECT_EQ(run.Count("fillbox 840 100 1190 450 15 15"), 3);
  // DEF green for (2) and (3), ADEB green for (4), "B" black over it.
  EXPECT_EQ(FindOps(run, "polygon", {9, 9, 840, 400, 938.7f, 437.59f, 1130.95f, 389.74f, 840, 400}, 0.05f).size(),
            1u);
  EXPECT_NE(FirstOp(run, "polygon", {0, 9, 840, 150, 840, 400, 938.7f, 437.59f, 938.7f, 187.59f, 840, 150}, 0.05f),
            -1);
  EXPECT_EQ(run.PausesBefore({898.7f, 193.59f, 0, "B"}), 6);
}

TEST(ThreeSolids, NetsOfTheCylinderAndThePyramid) {
  const Trace& run = PlayedItem("ThreeSolids");
  EXPECT_NE(FirstOp(run, "fillellipse", {938, 338, 78, 0, 9, 1, 0, 0}, 0.1f), -1);
  EXPECT_NE(FirstOp(run, "fillellipse", {938, 559, 78, 0, 9, 1, 0, 0}, 0.1f), -1);
  // The pyramid net's base square is white, its four faces yellow.
  EXPECT_NE(FirstOp(run, "polygon", {0, 15, 897.48f, 300, 1017.48f, 300, 1017.48f, 180, 897.48f, 180, 897.48f, 300},
                    0.05f),
            -1);
  EXPECT_EQ(run.LinesStarting("text 40 110 7 formula (").size(), 3u);
}

TEST(SweptCone, ConeOutlinedAroundTheTriangleThenTheWrappedSector) {
  const Trace& run = PlayedItem("SweptCone");
  const int left = FirstOp(run, "line", {680, 130, 520, 250, 5});
  const int right = FirstOp(run, "line", {680, 130, 840, 250, 5});
  ASSERT_NE(left, -1);
  ASSERT_NE(right, -1);
  EXPECT_EQ(PausesBeforeLine(run, left), 1);
  EXPECT_NE(FirstOp(run, "fillellipse", {1023, 203, 140, 0, 13, 1, 0.85f, 0.65f}), -1);
}

TEST(CubeAngles, RightAngleAtBAndOneArcInsideAngleAEF) {
  const Trace& run = PlayedItem("CubeAngles");
  // From the ray EA (up) clockwise to the ray EF (10° below the horizontal).
  const std::vector<int> arcs = FindOps(run, "ellipse", {720, 510, 52, 5, 1, 0.75f, 10.0f / 360}, 0.002f);
  EXPECT_EQ(arcs.size(), 1u);
}

TEST(ShortestString, SixtyDegreeSectorAndTheStringAsItsChord) {
  const Trace& run = PlayedItem("ShortestString");
  EXPECT_NE(FirstOp(run, "fillellipse", {970, 100, 360, 0, 13, 1, 1.0f / 6, 1.0f / 3}, 0.001f), -1);
  const int chord = FirstOp(run, "line", {790, 411.77f, 1150, 411.77f, 5}, 0.05f);
  ASSERT_NE(chord, -1);
  EXPECT_EQ(PausesBeforeLine(run, chord), 1);
}

TEST(Octahedron, FaceCentresAndTheMiddlePlane) {
  const Trace& run = PlayedItem("Octahedron");
  int dots = 0;
  for (const std::vector<float>& op : run.Ops("fillellipse")) {
    dots += op.size() == 8 && op[2] == 4 && op[3] == 5 && op[4] == 5;
  }
  EXPECT_EQ(dots, 6);
  // The middle plane halves the upright edges: 21 is the middle of 1-5.
  const std::vector<std::vector<float>> polygons = run.Ops("polygon");
  bool plane = false;
  for (const std::vector<float>& p : polygons) plane |= p.size() == 12 && p[0] == 0 && p[1] == 13 && p[2] == 880 && p[3] == 225;
  EXPECT_TRUE(plane);
  EXPECT_NE(FirstOp(run, "polygon", {3, 11, 970, 570, 1060, 480, 970, 390, 880, 480, 970, 570}), -1);
}

TEST(RolledCone, BaseCircumferenceLaidRoundCircleO) {
  const Trace& run = PlayedItem("RolledCone");
  const int first = FirstOp(run, "fillellipse", {1008, 206, 160, 0, 13, 1, 0.05f, 0.45f});
  const std::vector<int> second = FindOps(run, "fillellipse", {1008, 206, 160, 0, 15, 1, 0.45f, 0.85f});
  const int third = FirstOp(run, "fillellipse", {1008, 206, 160, 0, 15, 1, 0.85f, 0.05f});
  ASSERT_NE(first, -1);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(PausesBeforeLine(run, first), 2);
  EXPECT_EQ(PausesBeforeLine(run, second[0]), 3);
  EXPECT_EQ(PausesBeforeLine(run, third), 4);
  EXPECT_EQ(PausesBeforeLine(run, second[1]), 10);
  EXPECT_NE(FirstOp(run, "ellipse", {1008, 206, 160, 3, 1, 0.85f, 0.05f}), -1);
  // Each time the second sector covers O, the dot and the radius's label come back.
  int xcm = 0, fifteen = 0;
  for (const Text& t : run.Texts()) {
    xcm += t.text == "xcm" && t.colour == 3;
    fifteen += t.text == "15cm" && t.colour == 3;
  }
  EXPECT_EQ(xcm, 4);  // the row, the cone's generatrix, circle O's radius twice
  EXPECT_EQ(fifteen, 1);
  EXPECT_EQ(FindOps(run, "fillellipse", {1008, 206, 6, 0, 0, 1, 0, 0}).size(), 3u);
}

}  // namespace
}  // namespace aldova_exercises_test
