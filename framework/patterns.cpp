// patterns.cpp - the lesson screen patterns (see patterns.h).
#include "framework/patterns.h"

#include <cmath>
#include <string>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

// Menus and bars open an item only for a whole number in their range. A
// fraction such as 13/2 or an empty entry asks again, like 0 or n + 1.
bool IsChoiceInRange(float value, int count) {
  // isfinite turns away NaN and infinity before the whole-number test; for n = 7, 6.5 fails the
  // floor test, 0 fails the lower bound and 8 the upper.
  return std::isfinite(value) && value == std::floor(value) && value >= 1 && value <= count;
}

void WriteText(float x, float y, int colour, std::string_view text) {
  // DrawFormulaText takes its pen colour and position from the globals CCC1, X and Y and its text
  // from AA_S, so each of them is set before the call.
  CCC1 = static_cast<float>(colour);
  X = x;
  Y = y;
  AA_S = std::string(text);
  DrawFormulaText();
}

void StoreCursor() {
  // The pen is copied as it stands after drawing, not from the arguments, so WriteOn and
  // WriteHangingLine go on from XI2 wherever the drawing call left X.
  YI1 = Y;
  XI2 = X;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Menus and goal screens
// ---------------------------------------------------------------------------
void FullClear() { rt::FillBox(0, 0, 1760, 1800, 15, 15); }

int RunMainMenuScreen(const std::vector<std::string>& items) {
  const int n = static_cast<int>(items.size());
  for (;;) {
    ClearWorkArea();
    FullClear();
    rt::FillBox(22, 10, 22 + 1320, 10 + 600, 15, 10);
    WriteText(264, 30, 15, "＜" + TITLE_S + "　メニュー＞");
    for (int k = 1; k <= n; ++k) {
      // Items alternate in colour: odd-numbered items in 13, even ones in 15.
      WriteText(44, 120 + 60 * (k - 1), k % 2 == 1 ? 13 : 15, items[k - 1]);
    }
    CCC1 = 0;
    X = KAIX - 240;
    Y = KAIY;
    AA_S = "番号を入力して下さい。";
    DrawPlainText();
    AskNumberBesideAnswerBox();
    ClearAnswerStrip();
    // Any entry out of range goes round the whole loop again, so the work area, screen and panel
    // are all drawn afresh before the next entry.
    if (!IsChoiceInRange(AINP, n)) continue;
    const int choice = static_cast<int>(AINP);
    if (choice == n) rt::EndProgram();  // the last item, "終了": no clear
    FullClear();
    return choice;
  }
}

int AskSubMenuChoice(std::string_view barText, int m) {
  for (;;) {
    AA_S = std::string(barText);
    AskNumberOnBottomStrip();
    SENTAKU = AINP;
    // AINP is overwritten after the entry is copied, so a caller reads the choice from SENTAKU or
    // from the return value, not from AINP.
    AINP = 10;
    ClearBottomStrip();
    if (IsChoiceInRange(SENTAKU, m)) return static_cast<int>(SENTAKU);
  }
}

void WriteGoalScreen(std::string_view goal) {
  // XI1 and YI1 stay set after the goal is written, so ShowGoalSecondLine can place its line from
  // XI1 and the YI1 the goal line stored.
  XI1 = 44;
  YI1 = 240;
  WriteAt(XI1, YI1, 3, "<めあて>");
  WriteAt(XI1, YI1 + 65, 0, goal);
}

void ShowGoalScreen(std::string_view goal) {
  if (CurrentProgram == ProgramKind::Corvel) FullClear();
  WriteGoalScreen(goal);
}

// dy counts from the YI1 left by the last stored write, which is the goal line, not from 240.
void ShowGoalSecondLine(std::string_view text, float dy) { WriteAt(XI1, YI1 + dy, 0, text); }

// ---------------------------------------------------------------------------
// 2. Step opening and the text cursor
// ---------------------------------------------------------------------------
void OpenStep(float xi0, float xi1, float yi1) {
  FullClear();
  XI0 = xi0;
  XI1 = xi1;
  YI1 = yi1;
  // The width is set after the clear, and the figure templates draw at whatever width is current.
  rt::SetDrawWidth(5);
}

void WriteAt(float x, float y, int colour, std::string_view text) {
  WriteText(x, y, colour, text);
  StoreCursor();
}

void WriteAtNoStore(float x, float y, int colour, std::string_view text) { WriteText(x, y, colour, text); }

void WriteLine(int colour, std::string_view text, float dy) { WriteAt(XI1, YI1 + dy, colour, text); }

void WriteOn(int colour, std::string_view text, float dx) { WriteAt(XI2 + dx, YI1, colour, text); }

void WriteAtXI0(int colour, std::string_view text, float dy) { WriteAt(XI0, YI1 + dy, colour, text); }

void WriteHangingLine(int colour, std::string_view text) { WriteAt(XI2 + 34, YI1 + 50, colour, text); }

// ---------------------------------------------------------------------------
// 3. Beats and animation loops
// ---------------------------------------------------------------------------
void Pause() { WaitAnyKey(); }

void RunStepPromptLoop(const std::function<void()>& drawFrame, const std::function<void()>& advance) {
  const char* message =
      CurrentProgram == ProgramKind::Corvel ? "１で次のステップ。他のキーで動かす。" : "1で次へ、他のキーで動く";
  // Any value but 1 lets the loop run at least once; only the key "1" sets AINP to 1 and ends it.
  AINP = 5;
  while (AINP != 1) {
    drawFrame();
    AA_S = message;
    ShowMessageWaitKey();
    if (I_S == "1") {
      AINP = 1;  // the last frame stays on screen
    } else {
      advance();
    }
  }
}

void RunKeyPacedFrames(float& var, float from, float to, float step, const std::function<void()>& frame) {
  if (!(step != 0)) rt::RaiseError(rt::kIllegalFunctionCall);  // would never reach `to`
  // The sign of step picks the test: from 0 to 1 by 0.25 gives frames at 0, 0.25, 0.5, 0.75 and 1,
  // and var ends at 1.25.
  for (var = from; step >= 0 ? var <= to : var >= to; var = var + step) {
    frame();
    Pause();
  }
}

// ---------------------------------------------------------------------------
// 4. Figure helpers
// ---------------------------------------------------------------------------
void SetUpFigureFrame(float ggx, float ggy, float yoko, float tate, float size) {
  GGX = ggx;
  GGY = ggy;
  YOKO = yoko;
  TATE = tate;
  SIZE = size;
  // With CCC2 at 15, DrawGridFrame returns once the corners are computed, without drawing a line.
  CCC2 = 15;
  DrawGridFrame();
}

void EraseFigureArea() { rt::FillBox(GX1, GY1, GX2, GY2, 15, 15); }

void EraseFromFrameCorner() { rt::FillBox(GX1, GY1, GX1 + 1760, GY1 + 1800, 15, 15); }

void DrawHiddenEdge(float x0, float y0, float x1, float y1, float haba, int colour) {
  ZX0 = x0;
  ZY0 = y0;
  ZX1 = x1;
  ZY1 = y1;
  // A bulge of 0 makes the dotted arc a straight line, and the empty AAA_S gives it no label.
  TAKASA = 0;
  HOUKOU = 1;
  AAA_S.clear();
  CCC2 = static_cast<float>(colour);
  HABA = haba;
  DrawDottedArc();
}

void DrawPointMarker(float x, float y, int colour, std::string_view letter, float dx, float dy, float radius) {
  rt::FillEllipse(x, y, radius, colour, colour);
  WriteText(x + dx, y + dy, colour, letter);
}

void DrawItemPlate(float x, float y, std::string_view number) {
  X = x;
  Y = y;
  // KInstr is positive only when "(" is present: "3(1)" gets 120 px, "3" gets 40.
  HABA = rt::KInstr(number, "(") > 0 ? 120 : 40;  // "3(1)" needs the wide plate
  // HABA and TATE double as the plate's width and height, so this overwrites the grid frame's row
  // count until SetUpFigureFrame sets it again.
  TATE = 50;
  CCC1 = 13;
  CCC2 = 4;
  CCC3 = 3;
  A_S = std::string(number);
  DrawTextCell();
  StoreCursor();
}

void DrawCaptionPlate(std::string_view heading, std::string_view number, float gap) {
  DrawHeadingPlate(heading);
  // The item plate lands on the heading plate's row, at gap px to the right of the XI2 that
  // DrawHeadingPlate stored.
  DrawItemPlate(XI2 + gap, YI1, number);
}

void DrawHeadingPlate(std::string_view heading) {
  X = XI0;
  Y = YI1;
  HABA = 396;
  TATE = 50;
  CCC1 = 0;
  CCC2 = 3;
  CCC3 = 13;
  A_S = std::string(heading);
  DrawTextCell();
  StoreCursor();
}
