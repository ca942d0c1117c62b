// Drawing through the platform contract: arcs and sectors by turn fraction,
// the ellipse aspect, pen widths, text cells, clipping far off the canvas,
// the trace lines and the checks every call makes first; and the faces
// taken from their files drawing as fontconfig's match of them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/session.h"

namespace {

// The centre and radius shared by the arc tests.
constexpr float kCx = 400, kCy = 300, kR = 100;

// The pixel on the circle of radius r about the centre, at a screen angle
// in degrees clockwise from +x (the way turn fractions count).
// Edges are anti-aliased, so a stroke counts as there when a pixel next to
// the exact spot has its colour.
int ColourOnCircle(const rt::HeadlessSession& s, float r, float degrees) {
  // Screen y grows downward, so increasing angles run clockwise on screen.
  float a = degrees * static_cast<float>(M_PI) / 180;
  int x = static_cast<int>(std::lround(kCx + r * std::cos(a)));
  int y = static_cast<int>(std::lround(kCy + r * std::sin(a)));
  // The 3x3 block around the rounded point takes in anti-aliased strokes. 15 (the untouched canvas
  // in these tests) and -1 are skipped.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int c = s.ColourAt(x + dx, y + dy);
      if (c != 15 && c != -1) return c;
    }
  }
  // When nothing in the block is inked, the exact pixel is returned, which is normally the
  // background.
  return s.ColourAt(x, y);
}

// Turn fraction 0 is +x, 0.25 the bottom and 0.75 the top, so 0.75 to 0.25 runs clockwise through
// 0 over the right half. Start and end both 0 draw the whole ellipse.
TEST(Arcs, RunClockwiseFromStartToEndAndWrapThroughZero) {
  const struct {
    float start, end;
    bool upperRight, lowerRight, lowerLeft, upperLeft;
  } cases[] = {
      {0.75f, 0, true, false, false, false},    // top to the right end
      {0, 0.25f, false, true, false, false},    // right end down to the bottom
      {0.75f, 0.25f, true, true, false, false}, // wraps through 0
      {0.25f, 0.75f, false, false, true, true}, // the left half
      {0, 0, true, true, true, true},           // the whole ellipse
  };
  for (const auto& c : cases) {
    rt::HeadlessSession s;
    rt::SetDrawWidth(3);
    // The arguments are the centre, the radius, the colour, the aspect (1) and the start and end
    // fractions.
    rt::DrawEllipse(kCx, kCy, kR, 5, 1, c.start, c.end);
    SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
    EXPECT_EQ(ColourOnCircle(s, kR, 315) == 5, c.upperRight);
    EXPECT_EQ(ColourOnCircle(s, kR, 45) == 5, c.lowerRight);
    EXPECT_EQ(ColourOnCircle(s, kR, 135) == 5, c.lowerLeft);
    EXPECT_EQ(ColourOnCircle(s, kR, 225) == 5, c.upperLeft);
  }
}

TEST(Arcs, FilledSectorCoversOnlyItsTurn) {
  rt::HeadlessSession s;
  // From 0.75 to 0 the sector covers the upper-right quarter. Points at half the radius in the
  // other quarters stay at 15.
  rt::FillEllipse(kCx, kCy, kR, 0, 13, 1, 0.75f, 0);
  EXPECT_EQ(ColourOnCircle(s, 50, 315), 13);
  EXPECT_EQ(ColourOnCircle(s, 50, 135), 15);
  EXPECT_EQ(ColourOnCircle(s, 50, 45), 15);
}

TEST(Arcs, AspectScalesTheVerticalHalfAxis) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(3);
  // With aspect 0.5 the vertical half-axis is 50, so the top is at y 250 and y 200 stays empty.
  rt::DrawEllipse(kCx, kCy, kR, 0, 0.5f);
  EXPECT_EQ(s.ColourAt(400, 250), 0);  // top at r * aspect
  EXPECT_EQ(s.ColourAt(500, 300), 0);  // side at r
  EXPECT_EQ(s.ColourAt(400, 200), 15);
  // With aspect 2 and r 30 the half-axes are 30 and 60. (800, 340) lies inside, while (825, 350)
  // gives (25/30)² + (50/60)² ≈ 1.39, so it lies outside.
  rt::FillEllipse(800, 300, 30, 0, 11, 2);
  EXPECT_EQ(s.ColourAt(800, 340), 11);  // taller than wide
  EXPECT_EQ(s.ColourAt(825, 350), 15);
}

TEST(Pen, WidthAppliesToLaterStrokesOnly) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(9);
  rt::DrawLine(100, 100, 300, 100, 0);
  rt::SetDrawWidth(1);
  rt::DrawLine(100, 200, 300, 200, 0);
  // A width of 9 reaches 4.5 px from the line, so y 103 is inked, while a width of 1 leaves y 203
  // blank.
  EXPECT_EQ(s.ColourAt(200, 103), 0);
  EXPECT_EQ(s.ColourAt(200, 203), 15);
  EXPECT_EQ(rt::GetDrawWidth(), 1);
  rt::SetDrawWidth(99);
  // A width past the maximum is clamped to 35.
  EXPECT_EQ(rt::GetDrawWidth(), 35);
}

TEST(Boxes, FillInsideTheBorderColour) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(3);
  // The fill colour (4) covers the inside and the border colour (13) the edge at x 96.
  rt::FillBox(96, 657, 400, 693, 13, 4);
  EXPECT_EQ(s.ColourAt(200, 675), 4);
  EXPECT_EQ(s.ColourAt(96, 675), 13);
  rt::DrawBox(500, 500, 600, 600, 2);
  // DrawBox only outlines, so the middle stays at the background colour.
  EXPECT_EQ(s.ColourAt(550, 550), 15);
  EXPECT_EQ(s.ColourAt(500, 550), 2);
}

TEST(Polygons, FillAndOutlineWithZeroAreaAllowed) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(3);
  rt::FillPolygon({{100, 400}, {300, 400}, {200, 200}}, 0, 9);
  EXPECT_EQ(s.ColourAt(200, 350), 9);
  EXPECT_EQ(s.ColourAt(200, 400), 0);
  // Three collinear points enclose no area, but the call still succeeds and strokes the outline in
  // colour 3.
  EXPECT_NO_THROW(rt::FillPolygon({{500, 500}, {600, 500}, {700, 500}}, 3, 9));
  EXPECT_EQ(s.ColourAt(600, 500), 3);
}

TEST(Polylines, ContinueFromTheRememberedPoint) {
  rt::HeadlessSession s;
  // The remembered point starts the first segment, and each ContinuePolyline traces from wherever
  // the previous one ended.
  rt::SetPolylineStart(100, 100);
  rt::ContinuePolyline({{200, 100}}, 0);
  rt::ContinuePolyline({{200, 200}}, 0);
  const auto& t = s.Trace();
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[t.size() - 2], "polyline 0 100 100 200 100");
  EXPECT_EQ(t.back(), "polyline 0 200 100 200 200");
}

TEST(Text, CellsAreFullOrHalfWidthAndScaled) {
  rt::HeadlessSession s;
  rt::SetFontName("ｺﾞｼｯｸ");
  rt::SetFontSize(16);
  // A full block fills most of its cell: at scale 2x3 each cell is 32 x 48.
  rt::DrawSymbolText(100, 100, "■■", 2, 3, 0);
  // Cells are 32 wide from x 100: 116 lies in the first, 148 in the second, and 180 is past the
  // end at 164.
  EXPECT_EQ(s.ColourAt(116, 124), 0);
  EXPECT_EQ(s.ColourAt(148, 124), 0);
  EXPECT_EQ(s.ColourAt(180, 124), 15);
  // A half-width character takes half a cell: the block after "ｱ" starts 8 on.
  rt::DrawSymbolText(300, 100, "ｱ■", 1, 1, 5);
  // ｱ takes 8 px, so the block spans 308 to 324. 316 is inside and 328 beyond it.
  EXPECT_EQ(s.ColourAt(316, 108), 5);
  EXPECT_EQ(s.ColourAt(328, 108), 15);
}

TEST(Text, EveryNamedFaceAndAFractionalSizeDraws) {
  rt::HeadlessSession s;
  const char* faces[] = {"ｺﾞｼｯｸ", "ゴシック", "Times New Roman", "MT Extra"};
  float y = 20;
  for (const char* face : faces) {
    rt::SetFontName(face);
    // 0.8 * 26 gives the fractional size 20.8.
    rt::SetFontSize(0.8f * 26);
    rt::DrawSymbolText(100, y, "lax", 2, 2, 0);
    bool inked = false;
    // The scan covers a 100 x 40 area below the pen and stops at the first pixel in colour 0.
    for (int x = 100; x < 200 && !inked; ++x) {
      for (int yy = static_cast<int>(y); yy < y + 40 && !inked; ++yy) inked = s.ColourAt(x, yy) == 0;
    }
    EXPECT_TRUE(inked) << face;
    y += 60;
  }
}

TEST(Clipping, FiguresFarOffTheCanvasNeitherCrashNorWrap) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(5);
  // A line from -1e7 to 1e7 still shows where it crosses the canvas.
  rt::DrawLine(-1e7f, 100, 1e7f, 100, 0);
  EXPECT_EQ(s.ColourAt(700, 100), 0);
  rt::FillPolygon({{-5e6f, 300}, {5e6f, 300}, {5e6f, 5e6f}}, 3, 3);
  EXPECT_EQ(s.ColourAt(1400, 310), 3);
  // Every later figure lies wholly off the canvas in colour 7. The sample row checks that none of
  // them wrapped back onto the canvas.
  rt::DrawLine(1e30f, -1e30f, 2e30f, 5e29f, 7);
  rt::DrawEllipse(1e9f, 1e9f, 1e12f, 7);
  rt::DrawSymbolText(3e6f, 100, "遠", 1, 1, 7);
  rt::FillBox(-1e20f, -1e20f, -1e19f, -1e19f, 7, 7);
  for (int x = 0; x < 1472; x += 97) EXPECT_NE(s.ColourAt(x, 600), 7);
}

TEST(Trace, EachOperationIsOneLineWithItsNumbersInOrder) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(4);
  rt::DrawLine(1, 2, 3.5f, 4, 5);
  rt::DrawBox(0, 0, 10, 10, 2);
  rt::FillBox(0, 657, 992, 720, 15, 15);
  // For DrawEllipse the trace holds the centre, the radius, the colour, the aspect and the start
  // and end fractions.
  rt::DrawEllipse(10, 20, 30, 0, 0.25f, 0.5f, 1);
  // Omitted arguments appear with their defaults: aspect 1 and start and end 0.
  rt::FillEllipse(10, 20, 0.5f, 3, 3);
  rt::FillPolygon({{0, 0}, {1, 1}, {2, 0}}, 0, 13);
  rt::DrawSymbolText(288, 432, "ｴﾗｰ 1", 1, 1, 13);
  // The font line records the current face name and the new size.
  rt::SetFontSize(14);
  rt::ClearScreen();
  const std::vector<std::string> expected = {
      "width 4",
      "line 1 2 3.5 4 5",
      "box 0 0 10 10 2",
      "fillbox 0 657 992 720 15 15",
      "ellipse 10 20 30 0 0.25 0.5 1",
      "fillellipse 10 20 0.5 3 3 1 0 0",
      "polygon 0 13 0 0 1 1 2 0",
      "symbol 288 432 1 1 13 ｴﾗｰ 1",
      "font ｺﾞｼｯｸ 14 0 0",
      "cls",
  };
  EXPECT_EQ(s.Trace(), expected);
}

TEST(Checks, BadColoursAndPointCountsAreIllegalFunctionCalls) {
  rt::HeadlessSession s;
  const struct {
    void (*call)();
  } cases[] = {
      {[] { rt::DrawLine(0, 0, 1, 1, 16); }},
      {[] { rt::FillBox(0, 0, 1, 1, 0, -1); }},
      {[] { rt::DrawPolyline({{0, 0}}, 0); }},
      {[] { rt::FillPolygon(std::vector<rt::Point>(12, rt::Point{0, 0}), 0, 0); }},
  };
  // A call that returns normally is a failure, and every rejection must be kIllegalFunctionCall.
  // The rejected inputs are colour 16, colour -1, a one-point polyline and a twelve-point polygon.
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number, rt::kIllegalFunctionCall);
    }
  }
}

TEST(Checks, APendingFaultStopsTheNextCallBeforeItDraws) {
  rt::HeadlessSession s;
  static volatile float zero = 0;
  // The division leaves a pending division-by-zero fault without throwing.
  volatile float x = 1 / zero;
  (void)x;
  // The next call throws before drawing, so nothing reaches the trace, and the fault is cleared,
  // so the call after it succeeds.
  EXPECT_THROW(rt::DrawLine(0, 0, 10, 10, 0), rt::RuntimeError);
  EXPECT_TRUE(s.Trace().empty());
  EXPECT_NO_THROW(rt::DrawLine(0, 0, 10, 10, 0));
}

TEST(Keys, ComeInOrderAndRunningOutClosesTheProgram) {
  // Keys come off the queue in order. Inkey gives "" once the queue is empty, while a WaitKey on
  // the empty queue throws ProgramClosed.
  rt::HeadlessSession s({.keys = {"1", "\r"}});
  EXPECT_EQ(rt::Inkey(), "1");
  EXPECT_EQ(rt::WaitKey(-1), "\r");
  EXPECT_EQ(rt::Inkey(), "");
  EXPECT_THROW(rt::WaitKey(250), rt::ProgramClosed);
  // Only consumed keys are traced, and "\r" appears as Enter.
  const std::vector<std::string> expected = {"key 1", "key Enter"};
  EXPECT_EQ(s.Trace(), expected);
}

TEST(Random, SameSeedSameNumbersInRange) {
  rt::HeadlessSession s;
  // Reseeding with the same value repeats the same sequence, and every value lies in [0, 1).
  rt::Randomize(141);
  float first[5];
  for (float& f : first) {
    f = rt::Rnd();
    EXPECT_GE(f, 0);
    EXPECT_LT(f, 1);
  }
  rt::Randomize(141);
  for (float f : first) EXPECT_FLOAT_EQ(rt::Rnd(), f);
}

}  // namespace

namespace {

TEST(Dots, ACircleSmallerThanThePenIsASolidDot) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(5);
  // A radius of 0.5 under a width-5 pen gives a solid dot that covers the neighbouring pixels too,
  // while x 106 stays clear.
  rt::FillEllipse(100.5f, 100.5f, 0.5f, 3, 3);
  rt::DrawEllipse(200.3f, 100.7f, 0.5f, 5);
  EXPECT_EQ(s.ColourAt(100, 100), 3);
  EXPECT_EQ(s.ColourAt(101, 101), 3);
  EXPECT_EQ(s.ColourAt(200, 100), 5);
  EXPECT_EQ(s.ColourAt(200, 101), 5);
  EXPECT_EQ(s.ColourAt(106, 100), 15);
}

}  // namespace

namespace {

TEST(Erasing, RedrawingInTheBackgroundColourLeavesNothing) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(3);
  rt::FillBox(16, 657, 496, 693, 13, 4);
  rt::FillEllipse(307.3f, 411.6f, 4, 5, 5);
  rt::DrawLine(10.5f, 20.25f, 400.7f, 333.1f, 0);
  // Each figure is redrawn at the same coordinates in colour 15.
  rt::FillBox(0, 657, 992, 720, 15, 15);
  rt::FillEllipse(307.3f, 411.6f, 4, 15, 15);
  rt::DrawLine(10.5f, 20.25f, 400.7f, 333.1f, 15);
  // Every pixel must be back at 15, including the anti-aliased edges at fractional coordinates.
  // ASSERT stops at the first leftover pixel.
  for (int y = 0; y < 720; y += 1) {
    for (int x = 0; x < 1000; x += 1) {
      ASSERT_EQ(s.ColourAt(x, y), 15) << x << "," << y;
    }
  }
}

}  // namespace

namespace {

TEST(Pixels, AWholeCoordinateNamesThePixelColumnOrRow) {
  rt::HeadlessSession s;
  rt::SetDrawWidth(1);
  // A width of 1 at x 340 inks only column 340. A width of 3 at y 400 covers rows 399 to 401.
  rt::DrawLine(340, 100, 340, 200, 0);
  EXPECT_EQ(s.ColourAt(340, 150), 0);
  EXPECT_EQ(s.ColourAt(339, 150), 15);
  EXPECT_EQ(s.ColourAt(341, 150), 15);
  rt::SetDrawWidth(3);
  rt::DrawLine(100, 400, 300, 400, 0);
  EXPECT_EQ(s.ColourAt(200, 399), 0);
  EXPECT_EQ(s.ColourAt(200, 401), 0);
  EXPECT_EQ(s.ColourAt(200, 398), 15);
  EXPECT_EQ(s.ColourAt(200, 402), 15);
}

}  // namespace

namespace {

TEST(Text, AnUnknownFaceFallsBackToTheGothicFace) {
  rt::HeadlessSession s;
  rt::SetFontName("No Such Face");
  rt::SetFontSize(16);
  testing::internal::CaptureStderr();
  // The unknown face writes a warning naming it to stderr and still draws the block.
  rt::DrawSymbolText(100, 100, "■", 2, 2, 0);
  std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("No Such Face"), std::string::npos);
  EXPECT_EQ(s.ColourAt(116, 116), 0);
}

}  // namespace

namespace {

// Glyphs of every kind the lessons set, at cell sizes they use, with the
// text options the painter sets; the pixels as bytes.
std::string GlyphPixels(cairo_font_face_t* face) {
  constexpr int kWidth = 1200, kHeight = 260;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_options(cr, rt::detail::TextOptions());
  cairo_set_source_rgb(cr, 0, 0, 0);
  // Each pair is the horizontal and vertical cell size in pixels. y moves down by the cell height
  // plus 8 before each line.
  const double cells[][2] = {{16, 16}, {32, 48}, {12.8, 20.8}, {48, 24}};
  double y = 0;
  for (const auto& cell : cells) {
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, cell[0], cell[1]);
    cairo_set_font_matrix(cr, &m);
    y += cell[1] + 8;
    cairo_move_to(cr, 10.5, y);
    cairo_show_text(cr, "円柱の表面積 ①ｶﾀｶﾅ Ａ×÷√π ℓ lax 3cm^2");
  }
  // The surface is flushed before its data is read, and stride times height copies the whole
  // buffer, padding included.
  cairo_surface_flush(surface);
  std::string pixels(reinterpret_cast<const char*>(cairo_image_surface_get_data(surface)),
                     static_cast<size_t>(cairo_image_surface_get_stride(surface)) * kHeight);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return pixels;
}

// Taking a face from its file skips fontconfig's rules, so whatever they
// would change in the glyphs (the synthetic bold of IPAGothic above all)
// must already be in the face: every style draws the same either way.
TEST(Fonts, InstalledFilesDrawAsFontconfigMatchesThem) {
  for (const char* family : {"IPAGothic", "Liberation Serif"}) {
    for (bool bold : {false, true}) {
      for (bool italic : {false, true}) {
        cairo_font_face_t* installed = rt::detail::InstalledFace(family, bold, italic);
        // A missing font file stops the test before any comparison is made.
        ASSERT_NE(installed, nullptr) << family << " is not where Debian installs it";
        cairo_font_face_t* matched = rt::detail::MatchedFace(family, bold, italic);
        // Both faces must give byte-identical pixels for each family, weight and slant.
        EXPECT_TRUE(GlyphPixels(installed) == GlyphPixels(matched))
            << family << (bold ? " bold" : "") << (italic ? " italic" : "");
        // Both faces are released after each comparison.
        cairo_font_face_destroy(installed);
        cairo_font_face_destroy(matched);
      }
    }
  }
}

}  // namespace
