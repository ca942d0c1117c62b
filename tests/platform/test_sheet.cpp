/*
 * Paints one fixed screen for looking at and for the painter tests: a filled background, the 16
 * palette swatches each labelled with its index, text in four face names at several sizes and
 * scales, lines, boxes, ellipses and polygons at pen widths 5, 3 and 35, and two shapes reaching
 * millions of pixels off the canvas. Each call changes the shared font and pen state, so the order
 * of the calls matters. It ends with the face ゴシック at size 16, neither bold nor italic, and a pen
 * of width 3. Anything drawn afterwards starts from that state.
 */
#include "tests/platform/test_sheet.h"

#include <string>

#include "platform/platform.h"

void DrawTestSheet() {
  // The box runs to 1760 x 1800, well past the 1472 x 720 canvas, so colour 15 covers every canvas
  // pixel before anything else is drawn.
  rt::FillBox(0, 0, 1760, 1800, 15, 15);
  // The palette, with its index in each swatch.
  rt::SetFontName("ｺﾞｼｯｸ");
  rt::SetFontSize(16);
  rt::SetDrawWidth(1);
  for (int c = 0; c < 16; ++c) {
    // Swatches are 80 wide with a gap of 8. For example, c = 15 gives x = 1340, and its swatch
    // spans 1340 to 1420, still inside the canvas.
    float x = 20 + 88 * c;
    rt::FillBox(x, 20, x + 80, 70, 0, c);
    rt::DrawSymbolText(x + 4, 74, std::to_string(c), 1, 1, 0);
  }
  // Glyphs: the Gothic face at scale 1, 2x3, 3x3 and half-width forms.
  rt::SetFontBold(true);
  rt::DrawSymbolText(20, 110, "何かキーを押して下さい。ｶﾀｶﾅ ABC 123", 1, 1, 0);
  rt::DrawSymbolText(20, 140, "円柱の表面積", 2, 3, 3);
  rt::DrawSymbolText(420, 140, "3cm", 3, 3, 5);
  rt::DrawSymbolText(620, 140, "×÷±°", 2, 3, 7);
  rt::SetFontBold(false);
  rt::SetFontName("Times New Roman");
  rt::SetFontSize(8);
  rt::SetFontItalic(true);
  rt::DrawSymbolText(860, 118, "a x c", 10, 7, 0);
  rt::SetFontItalic(false);
  rt::SetFontName("MT Extra");
  rt::SetFontSize(16);
  rt::SetFontBold(true);
  rt::DrawSymbolText(1100, 140, "l", 6, 3, 0);
  // 0.8 * 26 gives size 20.8, a fractional size, drawn in the same face as the size-16 "l" beside
  // it.
  rt::SetFontSize(0.8f * 26);
  rt::DrawSymbolText(1200, 140, "l", 3, 3, 3);
  rt::SetFontName("ゴシック");
  rt::SetFontSize(16);
  rt::SetFontBold(false);
  // Shapes at several pen widths.
  rt::SetDrawWidth(5);
  rt::DrawLine(20, 260, 300, 330, 0);
  rt::DrawBox(320, 240, 460, 340, 2);
  rt::FillBox(480, 240, 620, 340, 13, 4);
  rt::DrawEllipse(720, 290, 80, 0, 1.0f / 3);
  rt::FillEllipse(900, 290, 60, 0, 11);
  rt::FillEllipse(1060, 290, 60, 0, 13, 1, 0.75f, 0);  // quarter up and right
  rt::DrawEllipse(1220, 290, 60, 5, 1, 0.5f, 0);       // the upper half
  rt::SetDrawWidth(3);
  rt::FillPolygon({{40, 600}, {200, 420}, {360, 600}}, 0, 9);
  rt::DrawPolyline({{400, 600}, {480, 420}, {560, 600}, {640, 420}}, 3);
  rt::SetPolylineStart(700, 600);
  rt::ContinuePolyline({{800, 420}}, 0);
  rt::ContinuePolyline({{900, 600}}, 0);
  rt::SetDrawWidth(35);
  rt::DrawLine(1000, 500, 1300, 500, 14);
  rt::SetDrawWidth(3);
  // Far off the screen: clipped, not wrapped.
  rt::DrawLine(-1e7f, 650, 1e7f, 650, 7);
  // A thin sliver ten pixels high, whose far corners lie millions of pixels off both sides of the
  // canvas.
  rt::FillPolygon({{-5e6f, 690}, {5e6f, 700}, {-5e6f, 700}}, 8, 8);
}
