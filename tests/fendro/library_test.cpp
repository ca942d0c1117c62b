// Fendro's graph and term library, called in-process on a headless screen.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/fendro/fendro.h"
#include "platform/platform.h"
#include "tests/figures/figure_fixture.h"

namespace {

using namespace fendro;

// Only selects Fendro; unlike the figure fixture, no point sentinels are filled.
class FendroLibrary : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    UseProgram(ProgramKind::Fendro);
  }
  // The glyph texts drawn, with their top-left corners.
  struct Glyph {
    float x, y;
    std::string text;
  };
  // Reads lines shaped "symbol X Y XS YS C text". XS, YS and C are dropped, and the one separating
  // blank is erased from the text.
  std::vector<Glyph> Glyphs(const std::vector<std::string>& lines) {
    std::vector<Glyph> glyphs;
    for (const std::string& line : lines) {
      if (line.rfind("symbol ", 0) != 0) continue;
      std::istringstream in(line.substr(7));
      Glyph g;
      float xs, ys, c;
      in >> g.x >> g.y >> xs >> ys >> c;
      std::getline(in, g.text);
      g.text.erase(0, 1);
      glyphs.push_back(g);
    }
    return glyphs;
  }
};

// The number factored, its expected (prime, exponent) pairs, and what is left after dividing out
// every prime up to 23.
struct FactorCase {
  float number;
  std::vector<std::pair<float, float>> factors;  // prime, exponent
  float left;
};

// Factoring 58 = 2·29 lists 2 and leaves 29, which is above 23. Factoring 899 = 29·31 lists
// nothing and leaves 899. R_A holds ten primes, from 2 at R_A(1) to 29 at R_A(10). SOSU ends as
// the absolute value of the input.
TEST_F(FendroLibrary, FactorIntoPrimesFindsPrimesUpTo23AndEndsOnZero) {
  const FactorCase cases[] = {
      {360, {{2, 3}, {3, 2}, {5, 1}}, 1}, {58, {{2, 1}}, 29},       {-12, {{2, 2}, {3, 1}}, 1},
      {23, {{23, 1}}, 1},                 {899, {}, 899},           {1, {}, 1},
      {0, {}, 0},  // every prime divides 0: nothing is taken out, and the loop ends
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.number);
    SOSU = c.number;
    // For 360, the check after its three factors reads G_A(4, 1). It only passes if the routine
    // cleared the 99 placed here.
    G_A(4, 1) = 99;  // cleared first
    FactorIntoPrimes();
    // ASSERT, so a wrong count stops the case before the pairs are read.
    ASSERT_EQ(Q, static_cast<float>(c.factors.size()));
    for (size_t k = 0; k < c.factors.size(); ++k) {
      EXPECT_EQ(G_A(k + 1, 1), c.factors[k].first);
      EXPECT_EQ(G_A(k + 1, 2), c.factors[k].second);
    }
    EXPECT_EQ(G_A(c.factors.size() + 1, 1), 0);
    EXPECT_EQ(G_A(10, 1), c.left);
    EXPECT_EQ(G_A(10, 2), 1);
    EXPECT_EQ(SOSU, std::fabs(c.number));
    EXPECT_EQ(R_A(1), 2);
    EXPECT_EQ(R_A(10), 29);
  }
}

// X_A(k) is the k-th divisor and Y_A(k) its partner |n| / divisor. P is the number of divisors. In
// these cases KOSUU comes out as 3 for six divisors, 2 for three, 0 for one and 1 for two.
TEST_F(FendroLibrary, ListDivisorPairsGivesEveryPairAndHalfTheirCount) {
  const struct {
    float number;
    std::vector<float> divisors;
    float half;  // KOSUU: the count halved, made whole as BASIC rounds
  } cases[] = {{12, {1, 2, 3, 4, 6, 12}, 3}, {-9, {1, 3, 9}, 2}, {1, {1}, 0}, {7, {1, 7}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    DY = c.number;
    ListDivisorPairs();
    // A negative input is factored by its size: -9 gives the pairs (1, 9), (3, 3), (9, 1).
    const float n = std::fabs(c.number);
    ASSERT_EQ(P, static_cast<float>(c.divisors.size()));
    for (size_t k = 0; k < c.divisors.size(); ++k) {
      EXPECT_EQ(X_A(k + 1), c.divisors[k]);
      EXPECT_EQ(Y_A(k + 1), n / c.divisors[k]);
    }
    EXPECT_EQ(KOSUU, c.half);
  }
}

TEST_F(FendroLibrary, ListDivisorPairsBeyondTheListReachesTheErrorScreen) {
  DY = 720720;  // 240 divisors; the point lists hold 50
  // Here the overflow shows up as rt::RuntimeError thrown from the call.
  EXPECT_THROW(ListDivisorPairs(), rt::RuntimeError);
}

TEST_F(FendroLibrary, SignHelpersRewriteTermTexts) {
  const struct {
    void (*routine)();
    const char* in;
    const char* out;
  } cases[] = {
      {FlipTextSign, "-3", "+3"},
      {FlipTextSign, "+3", "-3"},
      {FlipTextSign, "3x", "-3x"},
      {FlipTextSign, "+", "-"},
      {FlipTextSign, "", ""},
      {DropLeadingPlus, "+2x", "2x"},
      {DropLeadingPlus, "-2x", "-2x"},
      {DropLeadingSign, "+2", "2"},
      {DropLeadingSign, "-2", "2"},
      {DropLeadingSign, "2", "2"},
      {WrapNegativeInParentheses, "-5", "(-5)"},
      {WrapNegativeInParentheses, "3-x", "(3-x)"},
      {WrapNegativeInParentheses, "5", "5"},
      {StripParenthesesAndPlus, "(+3)+(-2)", "3-2"},
  };
  // Each routine reads the shared string A_S and rewrites it in place. A_S is set fresh before
  // every case.
  for (const auto& c : cases) {
    A_S = c.in;
    c.routine();
    EXPECT_EQ(A_S, c.out) << "from " << c.in;
  }
}

// The brace is drawn with X = 100, Y = 200, HABA = 100 and colour CCC1 = 3. Its seven points run
// from (135, 205) to (135, 290), with the tip at x 108 and y 247.5, facing left. The width set
// before the call is restored afterwards.
TEST_F(FendroLibrary, BraceIsAnOpenPolylineAtWidthFiveFacingLeft) {
  rt::SetDrawWidth(2);
  X = 100;
  Y = 200;
  HABA = 100;
  CCC1 = 3;
  // Throws away earlier ops so only the brace is read below.
  TakeOps();
  DrawBrace();
  const std::vector<TraceOp> polylines = OpsNamed(TakeOps(), "polyline");
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0].v,
            std::vector<float>({3, 135, 205, 123, 208, 123, 240.5f, 108, 247.5f, 123, 254.5f, 123, 287, 135, 290}));
  EXPECT_EQ(rt::GetDrawWidth(), 2);
}

// With x from -10 to 10, y from -5 to 5 and SIZE 20 at corner (100, 100): GX0 = 100 + 10·20 = 300
// and GY0 = 100 + 5·20 = 200. GX2 = 100 + 20·20 = 500 and GY2 = 100 + 10·20 = 300.
TEST_F(FendroLibrary, CoordinateAxesWithGridLabelEveryFifthLineButZero) {
  AA1 = -10;
  AA2 = 10;
  BB1 = -5;
  BB2 = 5;
  BAIX = 0;  // taken as 1
  BAIY = -1;  // taken by its size
  GGX = 100;
  GGY = 100;
  SIZE = 20;
  CCC2 = 1;
  NASI = 0;
  rt::SetDrawWidth(2);
  DrawCoordinateAxes();
  EXPECT_EQ(GX0, 300);
  EXPECT_EQ(GY0, 200);
  EXPECT_EQ(GX2, 500);
  EXPECT_EQ(GY2, 300);
  EXPECT_EQ(SIZE1, 26);
  // The glyphs with top y 200 are the ones under the x axis. Labels at x = -10, -5, 5 and 10
  // belong to grid lines at pixels 100, 200, 400 and 500.
  std::vector<std::string> under;
  for (const Glyph& g : Glyphs(TakeLines())) {
    if (g.y == 200) under.push_back(g.text + "@" + rt::TraceNumber(g.x));
  }
  // Under the x axis: -10, -5, 5, 10 centred on their lines, and the origin's
  // name "0" left of it.
  EXPECT_EQ(under, std::vector<std::string>({"-10@61", "-5@174", "5@387", "10@474", "0@274"}));
  EXPECT_EQ(rt::GetDrawWidth(), 2);
  EXPECT_EQ(NASI, 0);
}

// With both corner values 0, the plane is placed at GX1 640, GY1 180. With CCC2 = 0 no grid is
// drawn.
TEST_F(FendroLibrary, CoordinateAxesWithoutGridDrawOnlyAxesAndNames) {
  AA1 = -3;
  AA2 = 3;
  BB1 = -3;
  BB2 = 3;
  BAIX = 1;
  BAIY = 1;
  GGX = 0;
  GGY = 0;  // both 0: the plane's default corner
  SIZE = 40;
  CCC2 = 0;
  DrawCoordinateAxes();
  EXPECT_EQ(GX1, 640);
  EXPECT_EQ(GY1, 180);
  EXPECT_EQ(SIZE1, 30);
  const std::vector<std::string> lines = TakeLines();
  std::vector<std::string> names;
  for (const Glyph& g : Glyphs(lines)) names.push_back(g.text);
  EXPECT_EQ(names, std::vector<std::string>({"x", "0", "y"}));
  int segments = 0;
  // Only lines starting with "line " are counted. The two found are the axes.
  for (const std::string& l : lines) segments += l.rfind("line ", 0) == 0;
  EXPECT_EQ(segments, 2);
}

// The point (2, -1) lands at 300 + 2·20 = 340 and 200 + 1·20 = 220. It is drawn with radius R 4 in
// CCC3 5, which is copied into CCC1. Afterwards KASANARIX is reset to 0 and BAIX is made 1. The
// label "P" goes at (323, 180).
TEST_F(FendroLibrary, GraphRoutinesPlotInThePlaneAndResetTheirScales) {
  GX0 = 300;
  GY0 = 200;
  GY1 = 100;
  GY2 = 300;
  SIZE = 20;
  CCC3 = 5;
  BAIX = 0;
  BAIY = 0;
  XG = 2;
  YG = -1;
  R = 4;
  AAA_S = "P";
  KASANARIX = 3;
  PlotGraphPoint();
  EXPECT_EQ(GX, 340);
  EXPECT_EQ(GY, 220);
  EXPECT_EQ(CCC1, 5);
  EXPECT_EQ(KASANARIX, 0);
  EXPECT_EQ(BAIX, 1);
  const std::vector<TraceOp> ops = TakeOps();
  EXPECT_EQ(OpsNamed(ops, "fillellipse")[0].v, std::vector<float>({340, 220, 4, 5, 5, 1, 0, 0}));
  EXPECT_EQ(OpsNamed(ops, "text")[0].v, std::vector<float>({323, 180, 5}));

  // a x + b y = c becomes the slope form.
  IROIRO = 4;
  AA = 2;
  BB = 4;
  CC = 8;
  AA1 = -5;
  AA2 = 5;
  DrawFunctionGraph();
  EXPECT_EQ(IROIRO, 3);
  EXPECT_EQ(AA, -0.5f);
  EXPECT_EQ(BB, 2);
  EXPECT_EQ(HABA, 5000);
  // Each dot's pixel y is checked against the line, taking the unit x from its pixel x as (px -
  // 300) / 20.
  for (const TraceOp& dot : OpsNamed(TakeOps(), "fillellipse")) {
    EXPECT_NEAR(dot.v[1], 200 - 20 * (-0.5f * (dot.v[0] - 300) / 20 + 2), 0.01);
  }

  // b = 0: a vertical line at x = c / a, the label 10 px right of its top.
  IROIRO = 4;
  AA = 2;
  BB = 0;
  CC = 6;
  BB1 = -5;
  BB2 = 5;
  AAA_S = "";
  DrawFunctionGraph();
  const std::vector<TraceOp> lines = OpsNamed(TakeOps(), "line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].v, std::vector<float>({360, 300, 360, 100, 5}));
}

// IROIRO 1 with AA 1 plots y = 1/x. The runs start at 0 and at -5, and in both no arithmetic error
// may be left. Each run ends at x 5: 300 + 5·20 = 400, and 200 - 20·(1/5) = 196.
TEST_F(FendroLibrary, HyperbolaStepsOverZero) {
  GX0 = 300;
  GY0 = 200;
  GY1 = 0;
  GY2 = 400;
  SIZE = 20;
  CCC3 = 1;
  AA = 1;
  AA2 = 5;
  AAA_S = "";
  for (float from : {0.0f, -5.0f}) {
    SCOPED_TRACE(from);
    IROIRO = 1;
    BAIX = 0;  // the graph routine takes 0 as 1
    BAIY = 0;
    AA1 = from;
    EXPECT_NO_THROW(DrawFunctionGraph());
    EXPECT_NO_THROW(rt::CheckArithmetic());
    // The curve's last point in the plane is at its right end, about (5, 1/5).
    EXPECT_NEAR(X, 400, 0.1);
    EXPECT_NEAR(Y, 196, 0.1);
  }
}

// The first row, 123, is at y 200. The second, 45, is at 200 + TAKASA = 250 and starts at the same
// x, 154. The rule lies at 300, and XI2 is derived from how wide the rule is.
TEST_F(FendroLibrary, TwoRowCalculationLinesUpItsRows) {
  X = 100;
  Y = 200;
  A1_S = "123";
  A2_S = "45";
  ENZAN_S = "+";
  TAKASA = 50;
  CCC1 = 0;
  CCC2 = 3;
  rt::SetDrawWidth(2);
  TakeOps();
  DrawTwoRowCalculation();
  const std::vector<TraceOp> ops = TakeOps();
  std::vector<std::string> texts;
  for (const TraceOp& t : OpsNamed(ops, "text")) {
    // Texts with y of 1000 or more are skipped; only texts placed at a smaller y are checked.
    if (t.v[1] < 1000) texts.push_back(t.text + "@" + rt::TraceNumber(t.v[0]) + "," + rt::TraceNumber(t.v[1]));
  }
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "123@154,200");
  EXPECT_EQ(texts[1], "+@100,256");
  EXPECT_EQ(texts[2].substr(0, 2), ")@");
  EXPECT_EQ(texts[3], "45@154,250");
  // The rule in CCC2 (the typesetter draws some signs with lines of its own).
  std::vector<TraceOp> lines;
  for (const TraceOp& op : OpsNamed(ops, "line")) {
    // Field 4 is the colour. Keeping colour 3 (CCC2) singles out the rule from other lines the
    // typesetter draws.
    if (op.v[4] == 3) lines.push_back(op);
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].v[0], 127);
  EXPECT_EQ(lines[0].v[1], 300);
  EXPECT_EQ(lines[0].v[3], 300);
  EXPECT_EQ(lines[0].v[4], 3);
  const float widest = lines[0].v[2] - 127 - 30;
  EXPECT_GT(widest, 0);
  EXPECT_FLOAT_EQ(XI2, 100 + 44 * (widest + 1.5f));
  EXPECT_EQ(YI1, 250);
  EXPECT_EQ(XI3, 154);
  EXPECT_EQ(rt::GetDrawWidth(), 2);
}

}  // namespace
