// The figures of topics 2 and 3 beat by beat: the prism unfolded into its
// net, the nets drawn to scale (circles touching the sides and arcs they
// roll along), the strings on the solids and the nets, the square pyramid's
// side faces swung key by key onto one apex, the pyramid fans closing in on
// the cone's sector, and the cone nets of topic 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/emvar_nets/nets_play.h"

namespace emvar_nets_test {
namespace {

Play PlayStep(int topic, int item) {
  for (const Step& s : AllSteps()) {
    if (s.topic == topic && s.item == item) return emvar_test::PlayEmvar(StepKeys(s)).AfterLastEntry();
  }
  ADD_FAILURE() << "no step " << topic << "/" << item;
  return {};
}

std::vector<float> Fills(const Play& part) {
  std::vector<float> fills;
  for (const Numbers& p : part.Ops("polygon")) fills.push_back(p.at(1));
  return fills;
}

bool Near(float a, float b, float tolerance = 0.05f) { return std::fabs(a - b) < tolerance; }

// Numbers of the ops called `name` whose first numbers are `head` (within
// 0.05 each).
int CountOps(const Play& part, const char* name, const Numbers& head) {
  int n = 0;
  for (const Numbers& op : part.Ops(name)) {
    bool same = op.size() >= head.size();
    for (size_t i = 0; same && i < head.size(); ++i) same = Near(op[i], head[i]);
    n += same;
  }
  return n;
}

// ---------------------------------------------------------------------------
// Topic 2 step ①: the triangular prism unfolded
// ---------------------------------------------------------------------------
TEST(TriangularPrismNet, UnfoldsInThreeBeatsAndTheNetHidesTheFoldedPrism) {
  Play step = PlayStep(2, 1);
  // The solid: two side faces yellow, the top light blue, edge AB in red.
  EXPECT_EQ(Fills(step.Beat(0)), (std::vector<float>{13, 13, 11}));
  EXPECT_EQ(CountOps(step.Beat(0), "line", {319, 523, 319, 343, 5}), 1);
  // The copy at the net's place, then its top opened into two triangles.
  EXPECT_EQ(Fills(step.Beat(1)), (std::vector<float>{13, 13, 11}));
  EXPECT_EQ(Fills(step.Beat(2)), (std::vector<float>{11, 11, 13, 13, 15}));
  // The net: a white middle over the folded prism, yellow outer faces,
  // light-blue triangles, and the cut edge AB in red.
  Play net = step.Beat(3);
  EXPECT_EQ(Fills(net), (std::vector<float>{15, 13, 13, 11, 11}));
  std::vector<Numbers> faces = net.Ops("polygon");
  EXPECT_EQ(faces[0], (Numbers{0, 15, 838, 280, 838, 460, 1000, 460, 1000, 280, 838, 280}));
  EXPECT_EQ(faces[1], (Numbers{0, 13, 676, 280, 676, 460, 838, 460, 838, 280, 676, 280}));
  EXPECT_EQ(faces[2], (Numbers{0, 13, 1000, 280, 1000, 460, 1162, 460, 1162, 280, 1000, 280}));
  EXPECT_EQ(CountOps(net, "line", {676, 280, 676, 460, 5}), 1);
  // Beat 4 is followed by two pauses: nothing is drawn between them.
  EXPECT_TRUE(step.Beat(4).Ops("polygon").empty());
  EXPECT_EQ(step.Beat(4).Texts().size(), 1u);  // the pause box only
}

// ---------------------------------------------------------------------------
// Topic 2 step ②: the cylinder's net
// ---------------------------------------------------------------------------
TEST(CylinderNet, BaseCirclesTouchTheSideWhoseWidthIsTheirCircumference) {
  Play step = PlayStep(2, 2);
  const float centreX = 640 + 40 * (1 + 2 * 3.14159f);
  EXPECT_EQ(CountOps(step.Beat(1), "fillellipse", {centreX, 180, 80, 0, 11}), 1);
  EXPECT_EQ(CountOps(step.Beat(2), "fillellipse", {centreX, 540, 80, 0, 11}), 1);
  std::vector<Numbers> side = step.Beat(3).Ops("polygon");
  ASSERT_EQ(side.size(), 1u);
  EXPECT_NEAR(CornerX(side[0], 2) - CornerX(side[0], 0), 2 * 3.14159f * 80, 0.05);
  EXPECT_EQ(CornerY(side[0], 0), 180 + 80);  // the upper circle's lowest point
  EXPECT_EQ(CornerY(side[0], 1), 540 - 80);  // the lower circle's highest point
  EXPECT_NEAR((CornerX(side[0], 0) + CornerX(side[0], 2)) / 2, centreX, 0.05);
  // The highlights: the top side, then the circle's outline, in red.
  EXPECT_EQ(CountOps(step.Beat(5), "line", {680, 260, CornerX(side[0], 2), 260, 5}), 1);
  EXPECT_EQ(CountOps(step.Beat(6), "ellipse", {centreX, 180, 80, 5, 1, 0, 0}), 1);
  EXPECT_EQ(step.Count("width 1"), 0);  // invisible frames: no grid lines
}

// ---------------------------------------------------------------------------
// Topic 2 step ③: the shortest strings
// ---------------------------------------------------------------------------
TEST(ShortestString, StringsRunAThirdDownEachFaceAndRoundTheCylinder) {
  Play question = PlayStep(2, 3).Beat(0);
  // On the prism: A to a third down the right back edge, behind to two
  // thirds down the left back edge, on to B.
  EXPECT_EQ(CountOps(question, "line", {1121, 193, 1202, 190, 5}), 1);
  EXPECT_EQ(CountOps(question, "line", {1040, 250, 1121, 373, 5}), 1);
  // On the cylinder: A and B on the rims' fronts, the visible arcs ending
  // 1.5 px above them.
  EXPECT_EQ(CountOps(question, "fillellipse", {1121, 466, 2, 3, 3}), 1);
  EXPECT_EQ(CountOps(question, "fillellipse", {1121, 628, 2, 3, 3}), 1);
  EXPECT_EQ(CountOps(question, "ellipse", {1121, 491.5f, 81, 5, 1.0f / 3, 0.75f, 1}), 1);
  EXPECT_EQ(CountOps(question, "ellipse", {1121, 572.5f, 81, 5, 2.0f / 3, 0.25f, 0.5f}), 1);
  EXPECT_EQ(CountOps(question, "line", {1121, 466, 1121, 628, 7}), 1);
}

TEST(ShortestString, SideNetsStandUnderTheSecondLineWithTheStringsAsDiagonals) {
  Play step = PlayStep(2, 3);
  std::vector<Numbers> nets = step.Beat(5).Ops("polygon");
  ASSERT_EQ(nets.size(), 2u);
  const Numbers& prism = nets[0];
  const Numbers& cylinder = nets[1];
  // 1 cm = 40 px; the frame's top 50 px under the "②" line (y 220).
  EXPECT_EQ(CornerY(prism, 0), 270 + 360 - 160);
  EXPECT_EQ(CornerY(prism, 1), 630);
  EXPECT_NEAR(CornerX(prism, 2) - CornerX(prism, 1), 9 * 40, 0.05);
  EXPECT_EQ(CornerY(cylinder, 0), 270);
  EXPECT_NEAR(CornerX(cylinder, 2) - CornerX(cylinder, 1), 9.42f * 40, 0.05);
  EXPECT_EQ(CornerX(cylinder, 0), CornerX(prism, 0));
  const float left = CornerX(prism, 0);
  const float cylinderRight = CornerX(cylinder, 2);
  const float prismRight = CornerX(prism, 2);
  EXPECT_EQ(CountOps(step.Beat(7), "line", {cylinderRight, 270, cylinderRight, 430, 7}), 1);
  EXPECT_EQ(CountOps(step.Beat(8), "line", {left, 270, cylinderRight, 430, 5}), 1);
  EXPECT_EQ(CountOps(step.Beat(9), "line", {left, 470, prismRight, 630, 5}), 1);
  // A at the top corners, B at the bottom ones: left of the left corners,
  // right of the right ones.
  EXPECT_TRUE(step.Beat(5).HasText({left - 34, 445, 0, "A"}));
  EXPECT_TRUE(step.Beat(5).HasText({left - 34, 605, 0, "B"}));
  EXPECT_TRUE(step.Beat(7).HasText({cylinderRight + 4, 245, 0, "A"}));
  EXPECT_TRUE(step.Beat(7).HasText({cylinderRight + 4, 405, 0, "B"}));
  EXPECT_TRUE(step.Beat(9).HasText({prismRight + 4, 445, 0, "A"}));
  EXPECT_TRUE(step.Beat(9).HasText({prismRight + 4, 605, 0, "B"}));
}

// ---------------------------------------------------------------------------
// Topic 2 step ④: the square pyramid's net, unfolded
// ---------------------------------------------------------------------------
struct Swing {
  const char* name;
  int firstFrame;      // the pause after which the loop's first frame is drawn
  Numbers erase;       // its erase box
  int movingFace;      // the polygon (from the last) of the face whose apex moves
  float apexX, apexY;  // where that apex lands
};
void PrintTo(const Swing& s, std::ostream* os) { *os << s.name; }

const float kR = std::sqrt(21.0f);
const Swing kSwings[] = {
    {"RightFaceAboutCorner13", 9, {600, 100, 1090, 590, 15, 15}, 1, 600 + 35 * (kR + 2), 590 - 35 * (9 + kR)},
    {"BottomFaceAboutCorner11", 20, {520, 100, 1090, 590, 15, 15}, 1, 600, 590 - 35 * 7},
    {"LeftFaceAboutCorner14", 31, {480, 40, 1090, 590, 15, 15}, 2, 600 + 35 * (kR + 2), 590 - 35 * (9 + kR)},
};

class PyramidSwing : public ::testing::TestWithParam<Swing> {};

TEST_P(PyramidSwing, ElevenFramesEachAfterAKeyFromTheFaceAtRestToItsApexOnTheTarget) {
  const Swing& s = GetParam();
  Play step = PlayStep(2, 4);
  for (int frame = 0; frame <= 10; ++frame) {
    Play part = step.Beat(s.firstFrame + frame);
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_FALSE(part.Ops("fillbox").empty());
    // The pause box's erase first, then the figure area's.
    EXPECT_EQ(CountOps(part, "fillbox", s.erase), 1);
    EXPECT_EQ(part.Ops("polygon").size(), 5u);
  }
  std::vector<Numbers> last = step.Beat(s.firstFrame + 10).Ops("polygon");
  const Numbers& face = last[last.size() - s.movingFace];
  EXPECT_NEAR(CornerX(face, 0), s.apexX, 0.1);
  EXPECT_NEAR(CornerY(face, 0), s.apexY, 0.1);
  // No erase reaches the solid (right of x 418.9) or the titles.
  EXPECT_GT(s.erase[0], 418.9f);
}

INSTANTIATE_TEST_SUITE_P(SquarePyramidNet, PyramidSwing, ::testing::ValuesIn(kSwings),
                         [](const ::testing::TestParamInfo<Swing>& info) { return std::string(info.param.name); });

TEST(SquarePyramidNet, FirstFrameOfEachSwingDrawsTheFacesWhereTheyStand) {
  Play step = PlayStep(2, 4);
  // The right face 17-13-12 before the first swing.
  std::vector<Numbers> first = step.Beat(9).Ops("polygon");
  EXPECT_NEAR(CornerX(first.back(), 0), 600 + 35 * (2 * kR + 4), 0.1);
  EXPECT_NEAR(CornerY(first.back(), 0), 345, 0.1);
  EXPECT_NEAR(CornerY(first.back(), 2), 415, 0.1);
  // The bottom face 16-12-11 before the second.
  std::vector<Numbers> second = step.Beat(20).Ops("polygon");
  EXPECT_NEAR(CornerX(second.back(), 0), 600 + 35 * (kR + 2), 0.1);
  EXPECT_NEAR(CornerY(second.back(), 0), 590 - 35 * (5 - kR), 0.1);
}

TEST(SquarePyramidNet, EndsAsAFanWithTheGreenSquareAndTheCutBaseEdgesInRed) {
  Play step = PlayStep(2, 4);
  // The clear before the swings: the net again, its square now green.
  Play again = step.Beat(8);
  EXPECT_EQ(again.Count(emvar_test::kFullClear), 1);
  EXPECT_EQ(Fills(again), (std::vector<float>{13, 11, 9, 11, 13, 13, 13}));
  // The carried bottom face's far corner ends above the last erase box.
  std::vector<Numbers> last = step.Beat(41).Ops("polygon");
  EXPECT_NEAR(CornerX(last.back(), 1), 675.7, 0.1);
  EXPECT_NEAR(CornerY(last.back(), 1), 32.7, 0.1);
  Play end = step.Beat(42);
  EXPECT_TRUE(end.Ops("polygon").empty());
  EXPECT_EQ(end.Ops("line").size(), 2u);
  for (const Numbers& line : end.Ops("line")) EXPECT_EQ(line.back(), 5);
}

// ---------------------------------------------------------------------------
// Topic 2 step ⑤: the hexagonal pyramid's net
// ---------------------------------------------------------------------------
TEST(HexagonalPyramidNet, SideFacesFanOutAboutOneApexOnTheHexagonsTopSide) {
  Play step = PlayStep(2, 5);
  std::vector<Numbers> hexagon = step.Beat(1).Ops("polygon");
  ASSERT_EQ(hexagon.size(), 1u);
  EXPECT_EQ(hexagon[0].at(1), 9);
  std::vector<Numbers> face = step.Beat(2).Ops("polygon");
  ASSERT_EQ(face.size(), 1u);
  // Face 10-14-15 stands on the hexagon's top side 3-2, its apex straight
  // above the centre.
  EXPECT_EQ(CornerX(face[0], 1), CornerX(hexagon[0], 2));
  EXPECT_EQ(CornerY(face[0], 1), CornerY(hexagon[0], 2));
  EXPECT_EQ(CornerX(face[0], 2), CornerX(hexagon[0], 1));
  EXPECT_NEAR(CornerX(face[0], 0), 825, 0.05);
  EXPECT_NEAR(CornerY(face[0], 0), 221.2, 0.05);

  Play whole = step.Beat(3);
  EXPECT_EQ(CountOps(whole, "fillbox", {600, 10, 892.5f, 382.09f, 15, 15}), 1);
  std::vector<Numbers> fan = whole.Ops("polygon");
  ASSERT_EQ(fan.size(), 2u);
  ASSERT_EQ(fan[0].size(), 2u + 2 * 9);  // 10, 11-17 and back to 10
  EXPECT_EQ(fan[0].at(1), 13);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_NEAR(std::hypot(CornerX(fan[0], i) - 825, CornerY(fan[0], i) - 221.2f), 180, 0.1) << "fan point " << i;
  }
  EXPECT_EQ(fan[1], face[0]);  // the face on the top side again
}

// ---------------------------------------------------------------------------
// Topic 2 step ⑥: pyramid nets closing in on the cone's net
// ---------------------------------------------------------------------------
struct Fan {
  const char* name;
  int beat;
  int sides;
  float apexX, apexY;
  int hingeB, hingeC;  // base vertices under fan points k, k + 1
  int k;
};
void PrintTo(const Fan& f, std::ostream* os) { *os << f.name; }

const Fan kFans[] = {
    {"TwelveSides", 0, 12, 240, 237.1f, 5, 4, 6},
    {"EighteenSides", 2, 18, 610, 233.2f, 6, 5, 9},
};

class PyramidFan : public ::testing::TestWithParam<Fan> {};

TEST_P(PyramidFan, BaseIsAClosedPathAndTheFanStandsOnItsTopSide) {
  const Fan& f = GetParam();
  Play net = PlayStep(2, 6).Beat(f.beat);
  // The base: one start point and one continued segment per side, the last
  // one ending where the path began.
  ASSERT_EQ(net.Ops("point").size(), 1u);
  const Numbers start = net.Ops("point")[0];
  std::vector<Numbers> path;
  for (const Numbers& p : net.Ops("polyline")) {
    if (p.size() == 5) path.push_back(p);
  }
  ASSERT_EQ(path.size(), static_cast<size_t>(f.sides));
  EXPECT_NEAR(path.back()[3], start[0], 0.01);
  EXPECT_NEAR(path.back()[4], start[1], 0.01);
  // Dots: n base vertices, the apex, n + 1 fan points.
  std::vector<Numbers> vertices;
  std::vector<Numbers> fanPoints;
  for (const Numbers& d : net.Ops("fillellipse")) {
    if (d[2] != 3) continue;
    (static_cast<int>(vertices.size()) < f.sides ? vertices : fanPoints).push_back(d);
  }
  ASSERT_EQ(fanPoints.size(), static_cast<size_t>(f.sides + 1));
  EXPECT_EQ(CountOps(net, "fillellipse", {f.apexX, f.apexY, 6}), 1);
  for (const Numbers& p : fanPoints) EXPECT_NEAR(std::hypot(p[0] - f.apexX, p[1] - f.apexY), 160, 0.1);
  EXPECT_NEAR(fanPoints[f.k][0], vertices[f.hingeB - 1][0], 0.05);
  EXPECT_NEAR(fanPoints[f.k][1], vertices[f.hingeB - 1][1], 0.05);
  EXPECT_NEAR(fanPoints[f.k + 1][0], vertices[f.hingeC - 1][0], 0.05);
  EXPECT_NEAR(fanPoints[f.k + 1][1], vertices[f.hingeC - 1][1], 0.05);
  // Inner radii thin in colour 2; the first and last radii thick in 0.
  int thin = 0;
  for (const Numbers& l : net.Ops("line")) thin += l[4] == 2;
  EXPECT_EQ(thin, f.sides);
  EXPECT_EQ(CountOps(net, "line", {f.apexX, f.apexY, fanPoints.back()[0], fanPoints.back()[1], 0}), 1);
}

INSTANTIATE_TEST_SUITE_P(ConeNet, PyramidFan, ::testing::ValuesIn(kFans),
                         [](const ::testing::TestParamInfo<Fan>& info) { return std::string(info.param.name); });

TEST(ConeNet, BothConeNetsTouchTheirSectorsArcBelowItsCentre) {
  Play step = PlayStep(2, 6);
  // Screen 1: a 270° sector of radius 160 over a circle of radius 120.
  Play row = step.Beat(4);
  EXPECT_EQ(CountOps(row, "ellipse", {980, 510, 120, 0, 1, 0, 0}), 1);
  EXPECT_EQ(CountOps(row, "ellipse", {980, 230, 160, 0, 1, 0.875f, 0.625f}), 1);
  EXPECT_EQ(510 - 120, 230 + 160);
  // Screen 2: a 120° sector of radius 240 over a circle of radius 80.
  EXPECT_EQ(CountOps(step.Beat(7), "fillellipse", {950, 430, 80, 0, 11, 1, 0, 0}), 1);
  EXPECT_EQ(CountOps(step.Beat(8), "fillellipse", {950, 110, 240, 0, 13, 1, 1.0f / 12, 5.0f / 12}), 1);
  EXPECT_EQ(430 - 80, 110 + 240);
  // The highlights: the arc, then the circle, in red; the radius and the
  // slant edge in blue.
  EXPECT_EQ(CountOps(step.Beat(9), "ellipse", {950, 110, 240, 5, 1, 1.0f / 12, 5.0f / 12}), 1);
  EXPECT_EQ(CountOps(step.Beat(10), "ellipse", {950, 430, 80, 5, 1, 0, 0}), 1);
  EXPECT_EQ(CountOps(step.Beat(11), "line", {950, 110, 950 + 240 * std::cos(30 * 3.14159f / 180), 230, 3}), 1);
  EXPECT_EQ(CountOps(step.Beat(12), "line", {580, 340, 480, 540, 3}), 1);
}

// ---------------------------------------------------------------------------
// Topic 3: the labelled cone and the cone nets
// ---------------------------------------------------------------------------
TEST(ConeAndNetQuestion, LabelledConeHasItsSlantAndRadiusMarked) {
  Play question = PlayStep(3, 1).Beat(0);
  const float apexY = 490 - 80 * std::sqrt(7.0f);
  EXPECT_EQ(CountOps(question, "polygon", {13, 13, 880, apexY, 640, 490, 1120, 490, 880, apexY}), 1);
  EXPECT_EQ(CountOps(question, "fillellipse", {880, 490, 240, 13, 13, 1.0f / 3, 0, 0.5f}), 1);
  int labels = 0;
  for (const Text& t : question.Texts()) labels += t.colour == 3 && (t.text == "4cm" || t.text == "3cm");
  EXPECT_EQ(labels, 2);
}

TEST(CentralAngle, SectorItsAngleMarkAndItsHighlightSpanTheSame270Degrees) {
  Play step = PlayStep(3, 2);
  Play net = step.Beat(0);
  EXPECT_EQ(CountOps(net, "fillellipse", {1000, 510, 120, 0, 11, 1, 0, 0}), 1);
  EXPECT_EQ(CountOps(net, "fillellipse", {1000, 230, 160, 0, 13, 1, 0.875f, 0.625f}), 1);
  EXPECT_EQ(CountOps(net, "fillellipse", {1000, 230, 30, 0, 5, 1, 0.875f, 0.625f}), 1);
  EXPECT_EQ(510 - 120, 230 + 160);  // O' touches the arc at its middle
  bool xBelowO = false;
  for (const Text& t : net.Texts()) xBelowO |= t.text == "x" && t.colour == 5 && t.y > 230 && Near(t.x + 14, 1000, 1);
  EXPECT_TRUE(xBelowO);
  EXPECT_EQ(CountOps(step.Beat(1), "ellipse", {1000, 510, 120, 5, 1, 0, 0}), 1);
  EXPECT_EQ(CountOps(step.Beat(1), "ellipse", {1000, 230, 160, 5, 1, 0.875f, 0.625f}), 1);
  EXPECT_EQ(CountOps(step.Beat(3), "ellipse", {1000, 230, 160, 7, 1, 0, 0}), 1);
}

TEST(Problem2CentralAngle, HalfDiscNetComesOnlyAfterTheLastPause) {
  Play step = PlayStep(3, 3);
  for (int beat = 0; beat < 5; ++beat) EXPECT_EQ(CountOps(step.Beat(beat), "fillellipse", {960}), 0);
  Play net = step.Beat(5);
  EXPECT_EQ(CountOps(net, "fillellipse", {960, 490, 120, 0, 11, 1, 0, 0}), 1);
  EXPECT_EQ(CountOps(net, "fillellipse", {960, 130, 240, 0, 13, 1, 1, 0.5f}), 1);
  EXPECT_EQ(490 - 120, 130 + 240);
  // The cone: slant 8 and radius 4 over a base from 400 to 680.
  Play cone = step.Beat(0);
  EXPECT_EQ(CountOps(cone, "polygon", {13, 13, 540, 595 - 35 * 4 * std::sqrt(3.0f), 400, 595, 680, 595}), 1);
}

}  // namespace
}  // namespace emvar_nets_test
