/*
 * Each test gets a new headless session, with globals reset and arrays sized as at start-up, and
 * leaves a screenshot at tear-down when asked. The session's trace is a list of text lines:
 * TakeLines hands them over and clears them, TakeOps parses them into TraceOp records, and Dots,
 * Shapes and OpsNamed split those records for the tests. ArcPointAt and ConsumeDottedArc rebuild a
 * dotted arc dot by dot and match it against the trace in order.
 */
#include "tests/figures/figure_fixture.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/platform.h"

// Only fills of radius exactly 0.5 count as dots, so larger filled ellipses stay shapes.
bool IsDot(const TraceOp& op) { return op.name == "fillellipse" && op.v.size() >= 3 && op.v[2] == 0.5f; }

void FigureTest::SetUp() {
  session_ = std::make_unique<rt::HeadlessSession>();
  ResetGlobals();
  // The shared arrays as start-up dimensions them.
  F_SA.Dim(40);
  F_A.Dim(40);
  T_SA.Dim(80);
  T_A.Dim(80);
  G_A.Dim(10, 2);
  X_A.Dim(50);
  Y_A.Dim(50);
  R_A.Dim(10);
  HH_A.Dim(10);
  X_SA.Dim(40);
  U_A.Dim(40);
  V_A.Dim(40);
  CCC1 = 4;
  KAIX = 1056;
  KAIY = 648;
  rt::SetDrawWidth(5);
  CurrentProgram = ProgramKind::Aldova;
  // Drops what the set-up traced, so a test's first TakeOps starts from here.
  session_->ClearTrace();
}

void FigureTest::TearDown() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised names contain '/', which would put the shot in a sub-folder.
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  // The shot is taken while the session still exists.
  SaveShot(name);
  session_.reset();
}

void FigureTest::SaveShot(const std::string& name) {
  const char* dir = std::getenv("FIGURE_SHOTS");
  // An unset or empty FIGURE_SHOTS saves nothing.
  if (dir && *dir) session_->SavePng(std::string(dir) + "/" + name + ".png");
}

std::vector<std::string> FigureTest::TakeLines() {
  std::vector<std::string> lines = session_->Trace();
  session_->ClearTrace();
  return lines;
}

std::vector<TraceOp> FigureTest::TakeOps() {
  std::vector<TraceOp> ops;
  for (const std::string& line : TakeLines()) {
    std::istringstream in(line);
    TraceOp op;
    in >> op.name;
    // Text lines carry a kind word before the text, read and dropped; the text keeps its inner
    // spaces and loses only the one separator.
    if (op.name == "text") {
      // text X Y C formula|plain TEXT
      float x = 0, y = 0, c = 0;
      std::string kind;
      in >> x >> y >> c >> kind;
      op.v = {x, y, c};
      std::getline(in, op.text);
      if (!op.text.empty() && op.text.front() == ' ') op.text.erase(0, 1);
    } else if (op.name == "symbol" || op.name == "font") {
      // Symbol and font lines keep the rest of the line as text, leading space included.
      std::getline(in, op.text);
    } else {
      float value;
      while (in >> value) op.v.push_back(value);
    }
    ops.push_back(op);
  }
  return ops;
}

void FigureTest::FillPointSentinels() {
  // Bound is inclusive; slot i of X_A gets 1000 + i, so a value read back names the slot it came
  // from.
  for (int i = 0; i <= X_A.Bound(); i++) {
    X_A(i) = 1000.0f + i;
    Y_A(i) = 2000.0f + i;
  }
  for (int i = 0; i <= U_A.Bound(); i++) {
    U_A(i) = 3000.0f + i;
    V_A(i) = 4000.0f + i;
  }
}

void SetUpInvisibleFrame(float ggx, float ggy, float yoko, float tate, float size) {
  GGX = ggx;
  GGY = ggy;
  YOKO = yoko;
  TATE = tate;
  SIZE = size;
  // The grid is drawn with CCC2 set to 15.
  CCC2 = 15;
  DrawGridFrame();
}

std::vector<TraceOp> OpsNamed(const std::vector<TraceOp>& ops, const std::string& name) {
  std::vector<TraceOp> out;
  for (const TraceOp& op : ops) {
    // Dots are left out, so asking for fillellipse returns only the solid shapes.
    if (op.name == name && !IsDot(op)) out.push_back(op);
  }
  return out;
}

std::vector<TraceOp> Dots(const std::vector<TraceOp>& ops) {
  std::vector<TraceOp> out;
  for (const TraceOp& op : ops) {
    if (IsDot(op)) out.push_back(op);
  }
  return out;
}

std::pair<float, float> ArcPointAt(const ArcShape& arc, float theta) {
  const double dx = arc.x1 - arc.x0, dy = arc.y1 - arc.y0;
  const double len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len;
  const double t = theta * 3.14159 / 180;
  // along runs from len at theta 0 (p1) to 0 at 180 (p0). Chord (120, 515)-(320, 515), bulge 33.3,
  // theta 270: along 100, across -33.3, giving (220, 548.3), below the chord on screen.
  const double along = len / 2 * (1 + std::cos(t));
  const double across = arc.takasa * std::sin(t);
  // Across the chord "up" is (uy, -ux) on the screen: the left of p0 -> p1.
  return {static_cast<float>(arc.x0 + along * ux + across * uy),
          static_cast<float>(arc.y0 + along * uy - across * ux)};
}

::testing::AssertionResult ConsumeDottedArc(const std::vector<TraceOp>& dots, size_t& at, const ArcShape& arc) {
  // houkou > 0 walks 180 to 360, the half to the right of p0 -> p1 on screen, else 0 to 180; both
  // ends count, so there are floor(180 / haba) + 1 dots.
  const float from = arc.houkou > 0 ? 180 : 0;
  const float to = from + 180;
  const size_t start = at;
  for (float theta = from; theta <= to; theta += arc.haba, at++) {
    if (at >= dots.size()) {
      return ::testing::AssertionFailure() << "the trace ends at dot " << at - start << " of the arc (theta "
                                           << theta << ")";
    }
    const TraceOp& dot = dots[at];
    const auto [x, y] = ArcPointAt(arc, theta);
    // Each dot must be within 0.05 px, and both its outline v[3] and fill v[4] must equal the
    // arc's colour.
    if (std::fabs(dot.v[0] - x) > 0.05f || std::fabs(dot.v[1] - y) > 0.05f || dot.v[3] != arc.colour ||
        dot.v[4] != arc.colour) {
      return ::testing::AssertionFailure() << "dot " << at - start << " (theta " << theta << ") is at (" << dot.v[0]
                                           << ", " << dot.v[1] << ") colour " << dot.v[3] << ", expected (" << x
                                           << ", " << y << ") colour " << arc.colour;
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<TraceOp> Shapes(const std::vector<TraceOp>& ops) {
  std::vector<TraceOp> out;
  for (const TraceOp& op : ops) {
    // Width, font and symbol changes go with the dots, leaving drawn shapes and text.
    if (IsDot(op) || op.name == "width" || op.name == "font" || op.name == "symbol") continue;
    out.push_back(op);
  }
  return out;
}

std::vector<std::pair<float, float>> PolygonPoints(const TraceOp& polygon) {
  std::vector<std::pair<float, float>> pts;
  // The first two numbers are the outline and fill colours; the rest pair up as x, y, and an
  // unpaired trailing number is ignored.
  for (size_t i = 2; i + 1 < polygon.v.size(); i += 2) pts.emplace_back(polygon.v[i], polygon.v[i + 1]);
  return pts;
}
