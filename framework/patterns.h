// patterns.h - the screens every lesson program repeats, as helpers.
//
// A step written with these reads like its script: open, draw, pause,
// write, pause. Each helper draws exactly what the inline pattern would, in
// the same order, and leaves the same globals behind (text pen X, Y, CCC1,
// the cursor XI0/XI1/XI2/YI1, AINP, SENTAKU).
//
// Text cursor conventions, shared by the Write* helpers: a helper that
// "stores" sets YI1 = Y and XI2 = X after drawing, as a step does after
// every text line; the *NoStore variants leave YI1 and XI2 alone. Texts go
// through DrawFormulaText in the colour given.
//
// Index
//   1. Menus and goal screens
//   2. Step opening and the text cursor
//   3. Beats and animation loops
//   4. Figure helpers
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// 1. Menus and goal screens
// ---------------------------------------------------------------------------
// The full clear: a filled box (0, 0)-(1760, 1800) in colour 15.
void FullClear();

// The main menu of n = items.size() items (item k's whole text, "1　..."):
// work-area erase, full clear, panel, title, items, prompt, entry. The last
// item ends the program; anything but a whole number 1..n draws the menu
// again. Otherwise does the full clear and returns the item chosen (1..n-1);
// a blank item is returned like any other and its landing simply comes back.
int RunMainMenuScreen(const std::vector<std::string>& items);

// A sub-menu bar of m choices: the bar text on the bottom strip, the entry,
// SENTAKU = AINP, AINP = 10, the strip erased; asks again (only the bar text
// is drawn again) until the value is a whole number 1..m, and returns it.
// Choice m means "back to the menu".
int AskSubMenuChoice(std::string_view barText, int m);

// The lesson goal screen: "<めあて>" in colour 3 at (44, 240), then `goal`
// in colour 0 at (44, 305); XI1 = 44, cursor stored after each. Corvel's goal
// screens do a full clear first; the other programs draw on the screen that
// the main menu has just cleared.
void ShowGoalScreen(std::string_view goal);
// The same texts without any clear, whatever the program.
void WriteGoalScreen(std::string_view goal);
// A second goal line, `dy` (60 or 65) below the first, colour 0; stored.
void ShowGoalSecondLine(std::string_view text, float dy);

// ---------------------------------------------------------------------------
// 2. Step opening and the text cursor
// ---------------------------------------------------------------------------
// Full clear; XI0, XI1, YI1 as given; draw width 5.
void OpenStep(float xi0, float xi1, float yi1);

// Text at (x, y); stores.
void WriteAt(float x, float y, int colour, std::string_view text);
// Text at (x, y); leaves the cursor alone.
void WriteAtNoStore(float x, float y, int colour, std::string_view text);
// A new line at (XI1, YI1 + dy); stores.
void WriteLine(int colour, std::string_view text, float dy = 50);
// On the same line at (XI2 + dx, YI1); stores.
void WriteOn(int colour, std::string_view text, float dx = 0);
// A step number or tag at (XI0, YI1 + dy); stores.
void WriteAtXI0(int colour, std::string_view text, float dy = 50);
// The second line of a hanging definition at (XI2 + 34, YI1 + 50); stores.
void WriteHangingLine(int colour, std::string_view text);

// ---------------------------------------------------------------------------
// 3. Beats and animation loops
// ---------------------------------------------------------------------------
// The any-key beat (WaitAnyKey).
void Pause();

// The step prompt loop: AINP = 5; until the key "1": drawFrame(), the
// program's message in the message box (ShowMessageWaitKey); on any other
// key advance() (which erases what the loop erases and moves the state).
// The message: Corvel "１で次のステップ。他のキーで動かす。", every other
// program "1で次へ、他のキーで動く". The last frame stays on screen.
void RunStepPromptLoop(const std::function<void()>& drawFrame, const std::function<void()>& advance);

// The key-paced frame loop: `var` from `from` to `to` by `step` (a negative
// step counts down); each pass frame() erases and draws, then the any-key
// beat. No key leaves early; `var` ends one step past the last frame.
void RunKeyPacedFrames(float& var, float from, float to, float step, const std::function<void()>& frame);

// ---------------------------------------------------------------------------
// 4. Figure helpers
// ---------------------------------------------------------------------------
// Every figure is drawn on an invisible grid frame set up just before it:
// GGX, GGY, YOKO, TATE, SIZE as given, CCC2 = 15, DrawGridFrame (which sets
// GX0, GY0, GX1, GY1, GX2, GY2 and PI and draws nothing). CCC2 stays 15.
void SetUpFigureFrame(float ggx, float ggy, float yoko, float tate, float size);

// Figure-area erase over the current grid frame: (GX1, GY1)-(GX2, GY2) in 15.
void EraseFigureArea();
// Everything right of and below the frame's top-left corner:
// (GX1, GY1) over 1760 x 1800.
void EraseFromFrameCorner();

// A hidden edge: a straight dotted line from (x0, y0) to (x1, y1) with
// `haba` degrees between dots (DrawDottedArc with TAKASA 0, HOUKOU 1).
void DrawHiddenEdge(float x0, float y0, float x1, float y1, float haba, int colour = 0);

// A named point: a filled circle of `radius` in `colour` at (x, y), and its
// letter at (x + dx, y + dy) in the same colour.
void DrawPointMarker(float x, float y, int colour, std::string_view letter, float dx = -14, float dy = -50,
                     float radius = 6);

// The caption plates of the exercise-answer topics: the heading plate at
// (XI0, YI1), 396 x 50 (text 0, border 3, fill 13; stores), then the item
// plate `gap` to its right (DrawItemPlate; stores).
void DrawCaptionPlate(std::string_view heading, std::string_view number, float gap = 30);
// The heading plate alone, for a step that places its item plate elsewhere.
void DrawHeadingPlate(std::string_view heading);
// The item plate alone at (x, y): 40 x 50 (120 wide for a two-part number
// such as "3(1)"), text 13, border 4, fill 3; stores.
void DrawItemPlate(float x, float y, std::string_view number);
