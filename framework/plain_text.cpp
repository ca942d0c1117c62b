// plain_text.cpp - the plain text output of prompts, pauses, bars and typed
// digits, its full-width conversion, and the blank remover of number texts.
//
// Scratch overwritten here: A_S and LEM (DrawPlainText); B_S, I, LE, L, XT
// (DrawPlainChars); N1, N and the four HENK tables (ConvertToFullWidth);
// X8_S, X9_S, KB8, IB8 (RemoveSpaces).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/framework.h"
#include "platform/platform.h"

namespace {

int Colour(float c) { return rt::Cint(c); }

// A fixed text's characters, found by position (1-based) or by character
// (the first position holding it; 0 for none) without walking the text.
class CharacterTable {
 public:
  explicit CharacterTable(std::string_view text) : cells_(rt::SplitChars(text)) {
    for (size_t i = 0; i < cells_.size(); ++i) positions_.emplace(cells_[i], static_cast<int>(i) + 1);
  }
  int Find(const std::string& character) const {
    auto it = positions_.find(character);
    return it == positions_.end() ? 0 : it->second;
  }
  std::string At(int position) const {
    return position >= 1 && position <= static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(position) - 1]
                                                                         : std::string();
  }

 private:
  std::vector<std::string> cells_;
  std::unordered_map<std::string, int> positions_;  // emplace keeps the first of a repeated one
};

}  // namespace

// Draws AA_S cell by cell at (X, Y) in CCC1; a "^" lets the next character
// through as typed. Leaves X after the text and AA_S empty.
void DrawPlainText() {
  if (rt::Tracing()) {
    rt::TraceLine("text " + rt::TraceNumber(X) + " " + rt::TraceNumber(Y) + " " + rt::TraceNumber(CCC1) +
                  " plain " + AA_S);
  }
  // Taken a character at a time from the front; the count left goes down by
  // one each time rather than being counted again.
  int left = rt::KLen(AA_S);
  while (!AA_S.empty()) {
    A_S = rt::KLeft(AA_S, 1);
    AA_S.erase(0, A_S.size());
    LEM = static_cast<float>(--left);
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
  static constexpr const char* kHenk1 = " XYABCDEFGHIJKLMNOPQRSTUVWZ";
  static constexpr const char* kHenk2 = "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ";
  static constexpr const char* kHenk = " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:";
  static constexpr const char* kHenk3 =
      "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：";
  // Every character drawn passes through here; the tables are looked up by
  // an index made once instead of being walked character by character.
  static const CharacterTable henk1(kHenk1), henk2(kHenk2), henk(kHenk), henk3(kHenk3);
  HENK1_S = kHenk1;
  HENK2_S = kHenk2;
  HENK_S = kHenk;
  HENK3_S = kHenk3;
  N1 = static_cast<float>(henk1.Find(B_S));
  if (N1 > 0) B_S = henk2.At(static_cast<int>(N1));
  N = static_cast<float>(henk.Find(B_S));
  if (N > 0) B_S = henk3.At(static_cast<int>(N));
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
