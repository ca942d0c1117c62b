// plain_text.cpp - the plain text output of prompts, pauses, bars and typed
// digits, its full-width conversion, and the blank remover of number texts.
//
// Scratch overwritten here: A_S and LEM (DrawPlainText); B_S, I, LE, L, XT
// (DrawPlainChars); N1, N and the four HENK tables (ConvertToFullWidth);
// X8_S, X9_S, KB8, IB8 (RemoveSpaces).
#include <string>
#include <vector>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

int Colour(float c) { return rt::Cint(c); }

// 1-based position of a one-character text among the characters of a table;
// 0 when it is absent (an empty text is never found).
int FindCharacter(const std::string& table, const std::string& ch) {
  if (ch.empty()) return 0;
  std::vector<std::string> cells = rt::SplitChars(table);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] == ch) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

// Draws AA_S cell by cell at (X, Y) in CCC1; a "^" lets the next character
// through as typed. Leaves X after the text and AA_S empty.
void DrawPlainText() {
  if (rt::Tracing()) {
    rt::TraceLine("text " + rt::TraceNumber(X) + " " + rt::TraceNumber(Y) + " " + rt::TraceNumber(CCC1) +
                  " plain " + AA_S);
  }
  while (!AA_S.empty()) {
    A_S = rt::KLeft(AA_S, 1);
    AA_S = rt::KMid(AA_S, 2);
    LEM = static_cast<float>(rt::KLen(AA_S));
    if (A_S == "^") {
      JYOU = 1;
      continue;
    }
    DrawPlainChars();
    X = XT;
  }
}

// Draws A_S (blanks removed) from (X, Y), 16 px a character; "．" takes no
// room and sits 4 px left of the pen; one-byte characters stand 4 px higher.
// Leaves XT after the text and bold on.
void DrawPlainChars() {
  RemoveSpaces();
  LE = static_cast<float>(rt::KLen(A_S));
  XT = X;
  rt::SetFontBold(true);
  std::vector<std::string> chars = rt::SplitChars(A_S);
  // A blank handed over on its own arrives here empty and still takes a cell.
  if (chars.empty()) chars.emplace_back();
  I = 0;
  for (const std::string& ch : chars) {
    I = I + 1;
    B_S = ch;
    if (B_S == "^") {
      JYOU = 1;
      continue;
    }
    if (JYOU == 1) {
      JYOU = 0;
    } else {
      ConvertToFullWidth();
    }
    L = (rt::ByteLen(B_S) == 1) ? 4 : 0;
    if (B_S == "．") XT = XT - 4;
    if (!B_S.empty()) rt::DrawSymbolText(XT, Y - L, B_S, 1, 1, Colour(CCC1));
    if (B_S == "．") XT = XT - 12;
    XT = XT + 16;
  }
}

// Replaces the one character in B_S by its full-width form or sign through
// the two tables (a character the first table replaces never matches the
// second).
void ConvertToFullWidth() {
  HENK1_S = " XYABCDEFGHIJKLMNOPQRSTUVWZ";
  HENK2_S = "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ";
  HENK_S = " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:";
  HENK3_S = "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：";
  N1 = static_cast<float>(FindCharacter(HENK1_S, B_S));
  if (N1 > 0) B_S = rt::KMid(HENK2_S, static_cast<int>(N1), 1);
  N = static_cast<float>(FindCharacter(HENK_S, B_S));
  if (N > 0) B_S = rt::KMid(HENK3_S, static_cast<int>(N), 1);
}

// Takes every one-byte blank out of A_S; the full-width blank stays.
void RemoveSpaces() {
  X9_S.clear();
  KB8 = static_cast<float>(A_S.size());
  IB8 = 0;
  for (char c : A_S) {
    IB8 = IB8 + 1;
    X8_S.assign(1, c);
    if (c != ' ') X9_S += c;
  }
  A_S = X9_S;
}
