// The painter behind both backends: what it reports as changed must cover
// every pixel that changed (a window shows nothing else), a small change
// must stay small, and no text may stop it painting.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/session.h"
#include "tests/platform/test_sheet.h"

namespace {

using rt::detail::DeviceRect;
using rt::detail::Painter;

// A window's copy of the painter's pixels, brought up to date only where
// the painter says it changed.
class PresentedCopy {
 public:
  // Only a reference is kept, so the painter must outlive this copy. The byte buffer stays empty
  // until the first Present sizes it.
  explicit PresentedCopy(Painter& painter) : painter_(painter) {}

  // Paints what is new on the canvas and copies the damage.
  void Present() {
    // Update must come before TakeDamage, because the damage handed over is what this update
    // changed on the painter's surface.
    painter_.Update(rt::detail::ScreenCanvas());
    cairo_surface_t* s = painter_.Surface();
    const unsigned char* from = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // The copy is sized by stride times height, not width times 4, so any offset computed for the
    // painter's surface addresses the same pixel here. It starts all zero, so a pixel the painter
    // changes without reporting it keeps its old value and FirstDifference finds it.
    if (copy_.empty()) copy_.assign(static_cast<size_t>(stride) * painter_.Height(), 0);
    // Each rectangle is copied one row at a time, at four bytes a pixel. For r = {x 10, y 2, w 3}
    // and a stride of 5888, the bytes 11816 to 11827 are copied.
    for (const DeviceRect& r : painter_.TakeDamage()) {
      for (int y = r.y; y < r.y + r.h; ++y) {
        size_t at = static_cast<size_t>(y) * stride + static_cast<size_t>(r.x) * 4;
        std::memcpy(copy_.data() + at, from + at, static_cast<size_t>(r.w) * 4);
      }
    }
  }

  // The first pixel where the copy and the painter differ, as "(x, y)";
  // empty if none does.
  std::string FirstDifference() const {
    cairo_surface_t* s = painter_.Surface();
    const unsigned char* from = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // The scan goes row by row, so the difference it reports is the topmost one, and the leftmost
    // within that row.
    for (int y = 0; y < painter_.Height(); ++y) {
      for (int x = 0; x < painter_.Width(); ++x) {
        size_t at = static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
        // Only the low 24 bits are compared, so a difference in the top byte alone, which cairo's
        // 32-bit formats give to alpha or leave unused, does not count.
        if ((*reinterpret_cast<const uint32_t*>(from + at) & 0xFFFFFF) !=
            (*reinterpret_cast<const uint32_t*>(copy_.data() + at) & 0xFFFFFF)) {
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
      }
    }
    return "";
  }

 private:
  Painter& painter_;
  // Laid out exactly like the painter's surface, stride for stride.
  std::vector<unsigned char> copy_;
};

// Every kind of operation, at random places (often across the canvas's
// edges), pen widths, faces and scales.
void DrawRandomOperation(std::mt19937& random) {
  // Every draw comes from the one generator, so the same seed always gives the same sequence of
  // operations.
  auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  // Gives 0 to n-1, taken by modulus.
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Coordinates reach 150 past every edge, so many shapes cross the border or lie wholly outside
  // it. Their damage must still be clipped to the surface.
  auto x = [&] { return uniform(-150, rt::kCanvasWidth + 150); };
  auto y = [&] { return uniform(-150, rt::kCanvasHeight + 150); };
  // About one pen in four is wide, from 1 to 35; the rest are from 1 to 5.
  rt::SetDrawWidth(pick(4) == 0 ? 1 + pick(35) : 1 + pick(5));
  int colour = pick(16), fill = pick(16);
  switch (pick(9)) {
    case 0:
      rt::DrawLine(x(), y(), x(), y(), colour);
      break;
    case 1:
      rt::DrawBox(x(), y(), x(), y(), colour);
      break;
    case 2:
      rt::FillBox(x(), y(), x(), y(), colour, fill);
      break;
    case 3:
      rt::DrawEllipse(x(), y(), uniform(0, 300), colour, uniform(0.1f, 3), uniform(0, 1), uniform(0, 1));
      break;
    case 4:
      rt::FillEllipse(x(), y(), uniform(0, 200), colour, fill, uniform(0.1f, 3), pick(2) ? 0 : uniform(0, 1),
                      pick(2) ? 0 : uniform(0, 1));
      break;
    case 5:
      rt::DrawPolyline({{x(), y()}, {x(), y()}, {x(), y()}}, colour);
      break;
    case 6:
      rt::FillPolygon({{x(), y()}, {x(), y()}, {x(), y()}, {x(), y()}}, colour, fill);
      break;
    case 7:
      rt::FillEllipse(x(), y(), uniform(0, 2), colour, colour);  // a dot
      break;
    default: {
      // The faces and texts mix Japanese, half-width katakana, Latin letters and symbols, so glyph
      // bounds of every kind feed the damage.
      static const char* const kFaces[] = {"ゴシック", "Times New Roman", "MT Extra"};
      static const char* const kTexts[] = {"l", "円柱の表面積", "3cm", "a x c", "ｶﾀｶﾅ", "×÷±°", "ℓ=2πr"};
      rt::SetFontName(kFaces[pick(3)]);
      rt::SetFontSize(uniform(6, 26));
      rt::SetFontBold(pick(2));
      rt::SetFontItalic(pick(2));
      rt::DrawSymbolText(x(), y(), kTexts[pick(7)], uniform(0.5f, 10), uniform(0.5f, 8), colour);
      break;
    }
  }
}

// Each size gets a fresh session and painter. Seeding with the width gives each size its own
// sequence that can be repeated. ASSERT stops at the first mismatch, so the trace names the
// operation that broke coverage.
TEST(Painter, WhatItReportsChangedCoversEveryChangedPixelAtAnySize) {
  struct Size {
    int w, h;
  };
  for (Size size : {Size{1472, 720}, Size{1920, 1080}, Size{800, 600}, Size{1000, 1000}}) {
    SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
    rt::HeadlessSession session({.keepTrace = false});
    Painter painter;
    painter.Resize(size.w, size.h);
    PresentedCopy window(painter);
    DrawTestSheet();
    window.Present();
    ASSERT_EQ(window.FirstDifference(), "") << "after the test sheet";
    std::mt19937 random(size.w);
    for (int op = 0; op < 150; ++op) {
      DrawRandomOperation(random);
      window.Present();
      ASSERT_EQ(window.FirstDifference(), "") << "after random operation " << op;
    }
  }
}

// The first TakeDamage throws away the sheet's damage. What follows comes from the one small
// ellipse alone.
TEST(Painter, ASmallChangeIsASmallDamage) {
  rt::HeadlessSession session({.keepTrace = false});
  Painter painter;
  painter.Resize(1920, 1080);
  DrawTestSheet();
  painter.Update(rt::detail::ScreenCanvas());
  painter.TakeDamage();
  // At 1920 x 1080 the scale is min(1920/1472, 1080/720), about 1.30. A radius-4 dot is then
  // roughly 10 device pixels across, near 100 pixels of area, so the bound of 1000 allows margin
  // yet rejects any damage spanning a whole row or the whole screen.
  rt::FillEllipse(700, 650, 4, 5, 5);  // the entry's caret
  painter.Update(rt::detail::ScreenCanvas());
  long long area = 0;
  for (const DeviceRect& r : painter.TakeDamage()) area += static_cast<long long>(r.w) * r.h;
  EXPECT_GT(area, 0);
  EXPECT_LT(area, 1000);
  // A second Update with nothing drawn in between must report no damage at all.
  painter.Update(rt::detail::ScreenCanvas());
  EXPECT_TRUE(painter.TakeDamage().empty()) << "nothing new, nothing changed";
}

TEST(Painter, ManyScatteredChangesComeAsAFewRectangles) {
  rt::HeadlessSession session({.keepTrace = false});
  Painter painter;
  painter.Resize(1472, 720);
  // The first Update and take give an empty starting point.
  painter.Update(rt::detail::ScreenCanvas());
  painter.TakeDamage();
  // The dots run from (30, 20) to (30 + 35*39, 20 + 17*39) = (1395, 683), all on the 1472 x 720
  // canvas, which maps one to one here. At most 8 rectangles for 40 dots requires nearby damage to
  // be merged.
  for (int i = 0; i < 40; ++i) rt::FillEllipse(30.0f + 35 * i, 20.0f + 17 * i, 3, 0, 0);
  painter.Update(rt::detail::ScreenCanvas());
  EXPECT_LE(painter.TakeDamage().size(), 8u);
}

TEST(Painter, KeepsPaintingAfterATextThatIsNotUtf8) {
  // Each string breaks UTF-8 in its own way. The literal is split as "A\xff" "B" so that B is not
  // read as another hex digit of the escape.
  for (const char* bad : {"\xff", "\xe3\x81", "\xc1\xb9", "A\xff" "B"}) {
    SCOPED_TRACE(testing::PrintToString(bad));
    rt::HeadlessSession session({.keepTrace = false});
    rt::DrawSymbolText(100, 100, bad, 2, 2, 0);
    // Drawing must go on after the bad text: colour 5 has to land at the box's centre.
    rt::FillBox(300, 300, 360, 360, 5, 5);
    EXPECT_EQ(session.ColourAt(330, 330), 5);
    rt::DrawSymbolText(400, 400, "円", 3, 3, 0);
    int inked = 0;
    // Counts the colour-0 pixels in a 48 x 48 square at the glyph's origin. At scale 3, more than
    // 50 inked pixels shows that a real glyph was drawn.
    for (int y = 400; y < 448; ++y) {
      for (int x = 400; x < 448; ++x) inked += session.ColourAt(x, y) == 0;
    }
    EXPECT_GT(inked, 50) << "a glyph drawn after it";
  }
}

}  // namespace
