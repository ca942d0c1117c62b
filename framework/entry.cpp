// entry.cpp - the dialogue with the pupil: number entry at the answer box,
// the three prompts before it, the two any-key pauses, and the erasers of
// the areas they use.
//
// Scratch overwritten here: X1, Y1 (the caller's pen, copied by the entry),
// LEM, N, A_S, B_S (ParseEntryValue), CCC0 and DR (the pauses; DR also by
// AskNextStep), and the plain text output's scratch.
#include <string>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

constexpr int kErase = 15;
// The caret blinks at a pace a person can follow; between blinks the wait
// sleeps on the keyboard instead of spinning.
constexpr int kBlinkMs = 250;
constexpr int kMaxEntryChars = 10;

void Erase(float x1, float y1, float x2, float y2) { rt::FillBox(x1, y1, x2, y2, kErase, kErase); }

void DrawCaret(int colour) { rt::FillEllipse(XX + 8, YY + 8, 4, colour, colour); }

bool IsEntryCharacter(const std::string& key) {
  // "-", ".", "/" and the digits: the run from "-" to "9" in code order.
  return key.size() == 1 && key[0] >= '-' && key[0] <= '9';
}

}  // namespace

// The entry at (KAIX, KAIY): label, caret, typed characters; ends on Enter
// and erases itself. Leaves AINP_S, I_S = Enter, Y = KAIY, X at the last
// echoed character (else KAIX - 16) and CCC1 = 5 if anything was echoed,
// else 0.
void ReadNumberEntry() {
  XX = KAIX;
  YY = KAIY;
  X1 = X;
  Y1 = Y;
  AINP_S.clear();
  CCC1 = 0;
  X = XX - 48;
  Y = YY;
  AA_S = "入力";
  DrawPlainText();
  RunEntryKeyLoop();
  if (rt::Tracing()) rt::TraceLine("entry " + AINP_S);
  Erase(KAIX - 48, KAIY - 8, KAIX - 48 + 240, KAIY - 8 + 30);
}

// Reads keys until Enter. Backspace, code 12, or any key after a tenth
// character clears what was typed; "-", ".", "/" and digits are echoed in
// their full-width forms and appended to AINP_S; other keys are ignored.
void RunEntryKeyLoop() {
  for (;;) {
    DrawCaret(5);
    I_S = rt::WaitKey(kBlinkMs);
    if (I_S.empty()) {
      DrawCaret(kErase);
      I_S = rt::WaitKey(kBlinkMs);
      if (I_S.empty()) continue;
    }
    // Checked before Enter: the key after a tenth character clears the
    // entry whatever it is.
    if (I_S == rt::kBackspace || I_S == rt::kCode12 || rt::KLen(AINP_S) >= kMaxEntryChars) {
      Erase(KAIX, KAIY - 8, KAIX + 192, KAIY - 8 + 30);
      AINP_S.clear();
      I_S.clear();
      XX = KAIX;
      YY = KAIY;
      continue;
    }
    if (I_S == rt::kEnter) {
      DrawCaret(kErase);
      return;
    }
    if (IsEntryCharacter(I_S)) {
      DrawCaret(kErase);
      CCC1 = 5;
      A_S = I_S;
      X = XX;
      Y = YY;
      DrawPlainChars();
      XX = XT;
      AINP_S += I_S;
    }
  }
}

// AINP = the value of AINP_S; with a "/", the part before the first one
// divided by the part after it. A fraction with nothing or 0 after the
// slash gives 0, which every caller treats as out of range and asks again.
void ParseEntryValue() {
  LEM = static_cast<float>(rt::KLen(AINP_S));
  N = static_cast<float>(rt::KInstr(AINP_S, "/"));
  if (N == 0) {
    AINP = rt::Val(AINP_S);
    return;
  }
  A_S = rt::KLeft(AINP_S, static_cast<int>(N) - 1);
  B_S = rt::KMid(AINP_S, static_cast<int>(N) + 1);
  float denominator = rt::Val(B_S);
  AINP = (denominator == 0) ? 0 : rt::Val(A_S) / denominator;
}

// AA_S in colour 5 ending 80 px left of the answer box, then the entry.
void AskNumberBesideAnswerBox() {
  CCC1 = 5;
  X = KAIX - 16 * (static_cast<float>(rt::KLen(AA_S)) + 5);
  Y = KAIY;
  DrawPlainText();
  ReadNumberEntry();
  ParseEntryValue();
}

// The sub-menu bar's text AA_S on the bottom strip, then the entry.
void AskNumberOnBottomStrip() {
  CCC1 = 0;
  X = 16;
  Y = 666;
  DrawPlainText();
  ReadNumberEntry();
  ParseEntryValue();
}

// The boxed request for the next example, then the entry; erases both.
void AskNextStep() {
  DR = static_cast<float>(rt::GetDrawWidth());
  rt::SetDrawWidth(2);
  rt::FillBox(96, 639, 400, 675, 13, 12);
  CCC1 = 9;
  X = 128;
  Y = 648;
  AA_S = "次のステップは１を入力。";
  DrawPlainText();
  ReadNumberEntry();
  ParseEntryValue();
  Erase(KAIX - 48, KAIY - 9, KAIX - 48 + 160, KAIY - 9 + 27);
  Erase(96, 639, 400, 675);
  rt::SetDrawWidth(static_cast<int>(DR));
}

namespace {

// A boxed text on the bottom strip (box from x1 to x2, text AA_S from
// textX), a wait for any key, and the erasure up to (eraseX2, eraseY2). A
// key typed ahead ends the wait at once. CCC1 and the draw width come back
// as they were; X is left after the text, Y = 666.
void ShowBoxWaitKey(float x1, float x2, float textX, float eraseX2, float eraseY2) {
  CCC0 = CCC1;
  DR = static_cast<float>(rt::GetDrawWidth());
  rt::SetDrawWidth(3);
  rt::FillBox(x1, 657, x2, 693, 13, 4);
  CCC1 = 9;
  X = textX;
  Y = 666;
  DrawPlainText();
  if (rt::Tracing()) rt::TraceLine("pause");
  I_S = rt::WaitKey(-1);
  Erase(0, 657, eraseX2, eraseY2);
  CCC1 = CCC0;
  rt::SetDrawWidth(static_cast<int>(DR));
}

}  // namespace

// The any-key pause: "何かキーを押して下さい。" boxed on the bottom strip.
void WaitAnyKey() {
  AA_S = "何かキーを押して下さい。";
  ShowBoxWaitKey(96, 400, 128, 400, 693);
}

// The caller's AA_S in the message box, then a wait for any key; erases the
// whole bottom strip.
void ShowMessageWaitKey() { ShowBoxWaitKey(16, 496, 48, 992, 720); }

void ClearAnswerStrip() { Erase(KAIX - 640, KAIY - 8, KAIX - 640 + 1056, KAIY - 8 + 50); }

void ClearBottomStrip() { Erase(0, 657, 992, 720); }

void ClearWorkArea() { Erase(0, 54, 1440, 900); }

void ClearStripRightOfAnswerBox() {
  X = KAIX + 80;
  Y = KAIY - 72;
  Erase(X, Y, X + 1440, Y + 90);
}
