// platform.h - the whole contract between the lesson programs and the machine.
//
// The lessons were written for a BASIC-like runtime with a graphics window.
// This header is our stand-in for it: drawing on a 16-colour canvas, text
// drawn as scaled glyphs, the pen and font state, the keyboard, the clock,
// the random generator and the runtime-error path. Two backends implement it
// (platform/window_backend.cpp with SDL2, platform/headless_backend.cpp for
// tests and the lessonplay player). No lesson, framework or figure code
// includes SDL or cairo; only platform/ itself, the platform's own tests
// (tests/platform) and the benchmarks (bench/) do.
//
// Index
//   1. Coordinates and colours
//   2. Pen and font state
//   3. Drawing
//   4. Keyboard
//   5. Clock and random numbers
//   6. Trace (what the headless player records)
//   7. Ending the program
//
// BASIC strings, number texts, checked arrays and runtime errors live in
// platform/basic.h, which this header includes.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic.h"

namespace rt {

// ---------------------------------------------------------------------------
// 1. Coordinates and colours
//
// Pixels of the lessons' drawing space, origin top left, y down. About
// 1472 x 720 of it is visible; everything else is clipped, however far off
// (figures reach thousands of pixels away). Colours are palette indices 0-15
// (see docs/palette.md); 15 is the white background, 0 black.
// ---------------------------------------------------------------------------
inline constexpr int kCanvasWidth = 1472;
inline constexpr int kCanvasHeight = 720;
inline constexpr int kBackground = 15;

struct Point {
  float x;
  float y;
};

// ---------------------------------------------------------------------------
// 2. Pen and font state
//
// Each setting holds until it is changed. Draw width is 1-35 px and applies
// to every stroke of section 3. Face names are the lessons' own:
// "ｺﾞｼｯｸ" and "ゴシック" (Japanese Gothic), "Times New Roman" (italic
// serif), "MT Extra" (draws "l" as a script ℓ). Any other name falls back to
// the Gothic face with a warning on stderr.
// ---------------------------------------------------------------------------
void SetDrawWidth(int width, std::source_location loc = std::source_location::current());
int GetDrawWidth();
void SetFontName(std::string_view face, std::source_location loc = std::source_location::current());
void SetFontSize(float size, std::source_location loc = std::source_location::current());
void SetFontBold(bool on);
void SetFontItalic(bool on);

// ---------------------------------------------------------------------------
// 3. Drawing
//
// Geometry first, then colours, then options. Every call first checks for a
// pending arithmetic fault (see basic.h) and reaches the error screen if one
// is waiting, so no garbage coordinate is ever drawn. `loc` names the caller
// for that error; leave it defaulted.
//
// Ellipses: centre (cx, cy), half-axes r across and r*aspect down. `start`
// and `end` are turn fractions clockwise on screen from +x; the arc runs from
// start to end, through 0 when end < start; 0 and 0 is the whole ellipse.
// ---------------------------------------------------------------------------
void DrawLine(float x1, float y1, float x2, float y2, int colour,
              std::source_location loc = std::source_location::current());
void DrawBox(float x1, float y1, float x2, float y2, int colour,
             std::source_location loc = std::source_location::current());
void FillBox(float x1, float y1, float x2, float y2, int border, int fill,
             std::source_location loc = std::source_location::current());
void DrawEllipse(float cx, float cy, float r, int colour, float aspect = 1, float start = 0, float end = 0,
                 std::source_location loc = std::source_location::current());
// Filled ellipse or sector: inside in `fill`, edge in `colour`.
void FillEllipse(float cx, float cy, float r, int colour, int fill, float aspect = 1, float start = 0,
                 float end = 0, std::source_location loc = std::source_location::current());
// 2-11 points. DrawPolyline is open; FillPolygon closes the outline, fills
// the inside with `fill` and strokes the edges in `colour` (zero area is
// fine: only the edges show).
void DrawPolyline(const std::vector<Point>& pts, int colour,
                  std::source_location loc = std::source_location::current());
void FillPolygon(const std::vector<Point>& pts, int colour, int fill,
                 std::source_location loc = std::source_location::current());
// The remembered start of a polyline that is continued point by point.
void SetPolylineStart(float x, float y, std::source_location loc = std::source_location::current());
// A polyline from the remembered point through `pts`; the last point becomes
// the remembered one.
void ContinuePolyline(const std::vector<Point>& pts, int colour,
                      std::source_location loc = std::source_location::current());
// Text drawn as graphics in the current face, size, bold and italic. (x, y)
// is the top left of the first character cell; each cell is size*xs wide
// (half that for a half-width character) and size*ys high; no background.
void DrawSymbolText(float x, float y, std::string_view text, float xs, float ys, int colour,
                    std::source_location loc = std::source_location::current());
// Clears the whole window to black (the colour of the error screen).
void ClearScreen(std::source_location loc = std::source_location::current());

// ---------------------------------------------------------------------------
// 4. Keyboard
//
// Keys come as one-character UTF-8 texts: digits (main row and keypad), "-",
// ".", "/", and every other key that gives a character; Enter is "\r" (13),
// Backspace "\b" (8), Delete "\f" (code 12), Escape "\x1b". Keys typed while
// the program draws are queued in order; none is lost.
// ---------------------------------------------------------------------------
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
inline const std::string kCode12 = "\f";

// The waiting key, or "" at once.
std::string Inkey(std::source_location loc = std::source_location::current());
// The next key, waiting at most `timeoutMs` (negative: without limit);
// "" when the time ran out. The window keeps painting meanwhile; closing it
// ends the program from here. In the headless player a key comes at once.
std::string WaitKey(int timeoutMs, std::source_location loc = std::source_location::current());

// ---------------------------------------------------------------------------
// 5. Clock and random numbers
// ---------------------------------------------------------------------------
std::string TimeText();          // "HH:MM:SS" (the player's --time fixes it)
void Randomize(long seed);       // a 32-bit seed
float Rnd();                     // in [0, 1)

// ---------------------------------------------------------------------------
// 6. Trace
//
// The headless player writes one line per event (docs/lessonplay.md, "Trace format"). Drawing
// calls record themselves; the framework adds the lines only it knows of
// ("text ...", "pause", "entry ..."). Cheap when no trace is written.
// ---------------------------------------------------------------------------
bool Tracing();
void TraceLine(std::string_view line);
// A number as the trace writes it: plain decimal, whole numbers bare.
std::string TraceNumber(float v);

// ---------------------------------------------------------------------------
// 7. Ending the program
//
// Both unwind to the program's entry point (platform/program.h) by throwing;
// lesson code never catches them.
// ---------------------------------------------------------------------------
struct ProgramEnded {};   // thrown by EndProgram
struct ProgramClosed {};  // the window was closed (in the player: the keys ran out)

[[noreturn]] void EndProgram();     // the main menu's last item
// The error screen's endless wait. Records the error (the player's trace
// line "error LINE,NUMBER", the text on stderr, exit status 3), then waits
// until the window is closed; in the player that is at once.
[[noreturn]] void WaitOnErrorScreen(int line, int number, std::string_view text);

}  // namespace rt
