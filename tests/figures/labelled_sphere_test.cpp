/*
 * Checks the labelled sphere, which sets up its own 90 px frame, draws a ball with a thick equator
 * band and a dotted radius, and labels the radius with T_SA(1) followed by cm. Tests cover the
 * frame and points it places, the order of drawing and width changes, the label's text and place,
 * the globals it leaves for more than one caller width, and that repeated draws trace the same.
 */
#include "figures/figures.h"
#include "platform/platform.h"
#include "tests/figures/figure_fixture.h"

namespace {

class LabelledSphereTest : public FigureTest {};

TEST_F(LabelledSphereTest, PlacesTheBallOnItsOwnFrame) {
  T_SA(1) = "5";
  DrawLabelledSphere();
  EXPECT_FLOAT_EQ(GGX, 760);
  EXPECT_FLOAT_EQ(GGY, 30);
  EXPECT_FLOAT_EQ(GX0, 760);
  EXPECT_FLOAT_EQ(GY0, 390);
  EXPECT_FLOAT_EQ(GX2, 1120);
  // GY0 = 30 + 4 * 90 = 390 and GX2 = 760 + 4 * 90 = 1120, so the centre (940, 210) is two cells
  // in from each side and R1 is 180.
  EXPECT_FLOAT_EQ(SIZE, 90);
  EXPECT_FLOAT_EQ(YOKO, 4);
  EXPECT_FLOAT_EQ(TATE, 4);
  const float expected[4][2] = {{0, 0}, {940, 210}, {760, 210}, {1120, 210}};
  for (int i = 1; i <= 3; i++) {
    EXPECT_FLOAT_EQ(X_A(i), expected[i][0]);
    EXPECT_FLOAT_EQ(Y_A(i), expected[i][1]);
  }
  EXPECT_FLOAT_EQ(R1, 180);
}

TEST_F(LabelledSphereTest, DrawsBallEquatorBandOutlineAndLabelledRadius) {
  T_SA(1) = "5";
  rt::SetDrawWidth(3);
  TakeOps();
  DrawLabelledSphere();
  const std::vector<TraceOp> ops = TakeOps();

  // In order: ball, far dots at the caller's width, width 20, band, width 5,
  // outline, radius dots, label.
  std::vector<std::string> sequence;
  for (const TraceOp& op : ops) {
    std::string step = IsDot(op) ? "dot" : op.name;
    if (op.name == "width") step += " " + std::to_string(static_cast<int>(op.v[0]));
    if (op.name == "symbol" || op.name == "font") continue;
    // Runs of one step collapse to one entry, so this checks order, not counts.
    if (sequence.empty() || sequence.back() != step) sequence.push_back(step);
  }
  EXPECT_EQ(sequence, (std::vector<std::string>{"fillellipse", "dot", "width 20", "dot", "width 5", "ellipse", "dot",
                                                "text"}));

  const std::vector<TraceOp> shapes = Shapes(ops);
  // The ball is filled 11 with ratio 1, a circle; the later ellipse has the same centre and
  // radius.
  EXPECT_EQ(shapes.front().v, (std::vector<float>{940, 210, 180, 0, 11, 1, 0, 0}));
  EXPECT_EQ(OpsNamed(ops, "ellipse").at(0).v, (std::vector<float>{940, 210, 180, 0, 1, 0, 0}));

  const std::vector<TraceOp> dots = Dots(ops);
  size_t at = 0;
  // Far equator half bulging 60 px and near half bulging 45 px, both every 2 degrees in colour 15;
  // then the radius from the left end to the centre, straight, in colour 3.
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {760, 210, 1120, 210, 60, -1, 2, 15}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {760, 210, 1120, 210, 45, 1, 2, 15}));
  EXPECT_TRUE(ConsumeDottedArc(dots, at, {760, 210, 940, 210, 0, -1, 3, 3}));
  EXPECT_EQ(at, dots.size());

  // The label stands above the radius's middle (850, 210), 10 px right of
  // where it would centre.
  const TraceOp text = OpsNamed(ops, "text").at(0);
  EXPECT_EQ(text.text, "5cm");
  EXPECT_EQ(text.v[2], 3);
  EXPECT_NEAR(text.v[0], 860 - LLT / 2, 0.5);
  // 166 is 44 px above the radius line at 210.
  EXPECT_NEAR(text.v[1], 166, 0.5);
}

TEST_F(LabelledSphereTest, WritesALongerRadiusInFull) {
  T_SA(1) = "12";
  DrawLabelledSphere();
  const std::vector<TraceOp> texts = OpsNamed(TakeOps(), "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "12cm");
}

TEST_F(LabelledSphereTest, LeavesLabelColourAndWidthFive) {
  for (int width : {3, 8}) {
    SCOPED_TRACE(width);
    T_SA(1) = "7";
    rt::SetDrawWidth(width);
    DrawLabelledSphere();
    // Width ends at 5 whichever width the caller set.
    EXPECT_EQ(rt::GetDrawWidth(), 5);
    EXPECT_FLOAT_EQ(CCC1, 3);
    EXPECT_FLOAT_EQ(CCC2, 3);
    EXPECT_FLOAT_EQ(HOUKOU, -1);
    EXPECT_FLOAT_EQ(HABA, 3);
    EXPECT_FLOAT_EQ(TAKASA, 0);
    EXPECT_EQ(AAA_S, "");
    EXPECT_FLOAT_EQ(AAAX, 0);
    EXPECT_FLOAT_EQ(A, 2);
    EXPECT_FLOAT_EQ(B, 1);
    EXPECT_FLOAT_EQ(R1, 180);
  }
}

TEST_F(LabelledSphereTest, RedrawingChangesNothingElseAndDrawsTheSame) {
  FillPointSentinels();
  T_SA(1) = "4";
  DrawLabelledSphere();
  // The first draw's trace is dropped; only the second and third are compared.
  TakeLines();
  DrawLabelledSphere();
  const std::vector<std::string> second = TakeLines();
  DrawLabelledSphere();
  EXPECT_EQ(TakeLines(), second);
  for (int i : {0, 4, 5, 50}) {
    EXPECT_FLOAT_EQ(X_A(i), 1000.0f + i);
    EXPECT_FLOAT_EQ(Y_A(i), 2000.0f + i);
  }
}

}  // namespace
