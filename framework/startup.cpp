// startup.cpp - program start-up, the error screen, and two small keyboard
// and random-number routines.
#include <string>

#include "framework/framework.h"
#include "platform/platform.h"

ProgramKind CurrentProgram = ProgramKind::Test;

namespace {

// The seed is hours + minutes + seconds of the clock (0 to 141).
void SeedFromClock() {
  A = rt::Val(rt::KLeft(rt::TimeText(), 2)) + rt::Val(rt::KMid(rt::TimeText(), 4, 2)) +
      rt::Val(rt::KRight(rt::TimeText(), 2));
  rt::Randomize(rt::Clng(A));
}

void DimensionSharedArrays(ProgramKind kind) {
  // Emvar and Dremmit were built with smaller point and text lists.
  const bool small = kind == ProgramKind::Emvar || kind == ProgramKind::Dremmit;
  F_SA.Dim(40);
  F_A.Dim(40);
  T_SA.Dim(small ? 40 : 80);
  T_A.Dim(small ? 40 : 80);
  SFU_A.Dim(static_cast<int>(SAIGO));
  TANI_SA.Dim(6);
  TKAI_SA.Dim(5, 2);
  KKAI_SA.Dim(10);
  XW_A.Dim(5);
  YW_A.Dim(5);
  G_A.Dim(10, 2);
  X_A.Dim(small ? 40 : 50);
  Y_A.Dim(small ? 40 : 50);
  R_A.Dim(10);
  H_A.Dim(10);
  HH_A.Dim(10);
  X_SA.Dim(small ? 20 : 40);
  if (!small) Y_SA.Dim(40);
  XX_A.Dim(5);
  YY_A.Dim(5);
  RAB_SA.Dim(10);
  RABM_SA.Dim(10);
  R1B_SA.Dim(10);
  U_A.Dim(40);
  V_A.Dim(40);
  U_SA.Dim(20);
  V_SA.Dim(20);
}

}  // namespace

void StartProgram(ProgramKind kind, std::string_view title, void (*mainMenu)()) {
  CurrentProgram = kind;
  ResetGlobals();
  // Every runtime error from here on, wherever it arises, ends on the error
  // screen; nothing is resumed.
  try {
    // One unit per pixel with y down, and the maximised window, are how the
    // platform's window is made; nothing to ask for here.
    rt::SetFontName("ｺﾞｼｯｸ");
    rt::SetFontSize(16);
    rt::SetDrawWidth(3);
    SeedFromClock();
    CCC1 = 4;
    KAIX = 1056;
    KAIY = 648;
    TITLE_S = std::string(title);
    SAIGO = 23;
    DimensionSharedArrays(kind);
    mainMenu();
  } catch (const rt::RuntimeError& e) {
    ShowRuntimeError(e.line, e.number);
  }
}

void ShowRuntimeError(int line, int number) {
  rt::ClearScreen();
  A = static_cast<float>(line);
  A_S = rt::Str(A);
  B = static_cast<float>(number);
  B_S = rt::Str(B);
  std::string text = A_S + "," + B_S + "エラーが発生しました。マウスで×をクリックして下さい。";
  rt::DrawSymbolText(288, 432, text, 1, 1, 13);
  rt::WaitOnErrorScreen(line, number, text);
}

void ReseedRandom() { SeedFromClock(); }

void FlushKeys() {
  do {
    I_S = rt::Inkey();
  } while (!I_S.empty());
}
