// One screen with every kind of geometry drawn at once, checked pixel by
// pixel where it matters. Set GEOMETRY_SHEET_PNG to a path to keep the
// picture for a look.
#include <cstdlib>

#include "framework/patterns.h"
#include "tests/framework_geometry/geometry_fixture.h"

namespace {

class SheetTest : public GeometryTest {
 protected:
  void Arc(float x0, float y0, float x1, float y1, float takasa, float houkou, const char* label, int colour) {
    SetSegment(x0, y0, x1, y1);
    TAKASA = takasa;
    HOUKOU = houkou;
    HABA = 5;
    CCC2 = static_cast<float>(colour);
    CCC1 = static_cast<float>(colour);
    AAA_S = label;
    DrawDottedArc();
  }
};

TEST_F(SheetTest, DrawsArcsLabelsMarksGridPolygonAndArrows) {
  OpenStep(30, 40, 20);
  WriteAt(XI1, YI1, 3, "幾何の見本");

  // A square ABCD with a dotted arc bulging out of every side, each
  // labelled outside; and one arc drawn right to left.
  Arc(100, 300, 300, 300, 20, 1, "下", 0);    // bottom side, bulging down
  Arc(100, 100, 300, 100, 20, -1, "上", 0);   // top side, bulging up
  Arc(100, 100, 100, 300, 20, 1, "左", 4);    // left side, downward chord, bulging left
  Arc(300, 100, 300, 300, 20, -1, "右", 4);   // right side, bulging right
  Arc(300, 200, 100, 200, 0.5f, -1, "8", 7);  // right to left: bulges down by 8
  DrawHiddenEdge(100, 100, 300, 300, 8, 0);

  // A visible grid frame with a labelled triangle and a right angle on it.
  GGX = 420;
  GGY = 80;
  SIZE = 20;
  YOKO = 12;
  TATE = 15;
  CCC2 = 1;
  DrawGridFrame();
  G_A.Dim(10, 2);
  const float cells[3][2] = {{2, 2}, {10, 2}, {2, 12}};
  for (int i = 0; i < 3; ++i) {
    G_A(i + 1, 1) = GX0 + SIZE * cells[i][0];
    G_A(i + 1, 2) = GY0 - SIZE * cells[i][1];
  }
  KAKU = 3;
  CCC2 = 0;
  SIZE1 = 5;
  NAGASA = 16;
  CCC1 = 3;
  AAA_S = "A";
  DrawPolygonOutline();
  SetRays(G_A(1, 1), G_A(1, 2), G_A(2, 1), G_A(2, 2), G_A(3, 1), G_A(3, 2));
  NAGASA = 24;
  CCC2 = 5;
  DrawRightAngleMark();

  // Angle marks: arcs with a label, a filled sector, the other side.
  SetRays(800, 300, 950, 300, 880, 180);
  HONSU = 2;
  NAGASA = 60;
  CCC3 = 4;
  CCC1 = 4;
  AAA_S = "60%";
  DrawAngleMark();
  SetRays(800, 300, 950, 300, 880, 180);
  HONSU = 0;
  NAGASA = 30;
  CCC2 = 0;
  CCC3 = 13;
  DrawAngleMark();
  rt::DrawLine(800, 300, 950, 300, 0);
  rt::DrawLine(800, 300, 880, 180, 0);

  // Parallel and equal-length marks on a parallelogram's sides.
  rt::DrawLine(1000, 120, 1300, 120, 0);
  rt::DrawLine(1050, 260, 1350, 260, 0);
  rt::DrawLine(1000, 120, 1050, 260, 0);
  rt::DrawLine(1300, 120, 1350, 260, 0);
  for (float y : {120.0f, 260.0f}) {
    float left = y == 120 ? 1000 : 1050;
    SetLineAb(left, y, left + 300, y);
    A = 1;
    B = 1;
    HONSU = 2;
    NAGASA = 12;
    CCC2 = 0;
    DrawParallelMarks();
  }
  for (float x : {1000.0f, 1300.0f}) {
    SetLineAb(x, 120, x + 50, 260);
    HONSU = 2;
    AIDA = 8;
    ITI = -8;
    NAGASA = 10;
    CCC2 = 0;
    DrawEqualLengthMarks();
  }

  // Arrows: single, double-headed, and the displacement pair.
  for (float muki : {1.0f, -1.0f}) {
    bool both = muki == -1;
    ZX0 = 800;
    ZY0 = both ? 520 : 450;
    ZX = 1000;
    ZY = both ? 520 : 400;
    NAGASA = 20;
    CCC2 = both ? 12 : 2;
    MUKI = muki;
    YA = both ? 2 : 1;
    DrawArrow();
  }
  GX3 = 1100;
  GY3 = 560;
  GX4 = 1300;
  GY4 = 420;
  SIZE = 50;
  HYOUJI_S = "yy";
  DrawDisplacementArrows();

  if (const char* path = std::getenv("GEOMETRY_SHEET_PNG")) {
    EXPECT_TRUE(session->SavePng(path));
  }

  // The grid: the thick left border in colour 14.
  EXPECT_EQ(session->ColourAt(420, 250), 14);
  // The filled sector between the rays, near the vertex.
  EXPECT_EQ(session->ColourAt(815, 295), 13);
  // The polygon's edge along the bottom of the triangle.
  EXPECT_EQ(session->ColourAt(540, 340), 0);
}

}  // namespace
