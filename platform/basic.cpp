// basic.cpp - BASIC semantics: errors, array indices, character-counted
// strings and number texts. See basic.h.
#include "platform/basic.h"

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rt {

// ---------------------------------------------------------------------------
// Runtime errors
// ---------------------------------------------------------------------------
void RaiseError(int number, std::source_location loc) {
  ClearArithmetic();
  throw RuntimeError{number, static_cast<int>(loc.line())};
}

void CheckArithmetic(std::source_location loc) {
  int flags = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
  if (flags == 0) return;
  // A division by zero is named as such even when an overflow followed it.
  if (flags & FE_DIVBYZERO) RaiseError(kDivisionByZero, loc);
  if (flags & FE_OVERFLOW) RaiseError(kOverflow, loc);
  RaiseError(kIllegalFunctionCall, loc);
}

void ClearArithmetic() { std::feclearexcept(FE_ALL_EXCEPT); }

namespace {
// Round half to even, as BASIC's conversions do; NaN and values beyond
// `limit` are overflows.
long RoundChecked(double v, double limitLow, double limitHigh, const std::source_location& loc) {
  CheckArithmetic(loc);
  if (!(v >= limitLow - 0.5 && v < limitHigh + 0.5)) RaiseError(kOverflow, loc);
  double r = std::nearbyint(v);
  if (r < limitLow || r > limitHigh) RaiseError(kOverflow, loc);
  return static_cast<long>(r);
}
}  // namespace

int Cint(double v, std::source_location loc) {
  return static_cast<int>(RoundChecked(v, -32768.0, 32767.0, loc));
}

long Clng(double v, std::source_location loc) { return RoundChecked(v, -2147483648.0, 2147483647.0, loc); }

float Mod(float a, float b, std::source_location loc) {
  if (b == 0) RaiseError(kDivisionByZero, loc);
  float r = a - b * std::floor(a / b);
  CheckArithmetic(loc);
  return r;
}

size_t ArrayIndex(double v, int bound, const std::source_location& loc) {
  if (!(v > -0.5 - 1e-9 && v < bound + 0.5)) RaiseError(kSubscriptOutOfRange, loc);
  double r = std::nearbyint(v);
  if (r < 0 || r > bound) RaiseError(kSubscriptOutOfRange, loc);
  return static_cast<size_t>(r);
}

// ---------------------------------------------------------------------------
// Strings
// ---------------------------------------------------------------------------
namespace {
size_t CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray byte counts as one character of its own
}

char32_t Decode(std::string_view c) {
  if (c.empty()) return 0;
  unsigned char b0 = c[0];
  size_t n = CharLength(b0);
  if (n == 1 || c.size() < n) return b0;
  char32_t cp = b0 & (0xFF >> (n + 1));
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(c[i]) & 0x3F);
  return cp;
}

std::string Encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Where the character starting at byte `i` ends; a lead byte announcing
// more bytes than are left is cut at the end of the text. Every string
// function walks the text through here, so ASCII takes the short way.
inline size_t NextChar(std::string_view s, size_t i) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) return i + 1;
  return std::min(s.size(), i + CharLength(lead));
}

// The byte where the character `count` characters after byte `i` starts, or
// the end of the text when it has fewer.
size_t SkipChars(std::string_view s, size_t i, int count) {
  for (; count > 0 && i < s.size(); --count) i = NextChar(s, i);
  return i;
}
}  // namespace

bool IsHalfWidth(std::string_view character) {
  char32_t cp = Decode(character);
  return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F);
}

std::vector<std::string> SplitChars(std::string_view s) {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(KLen(s)));
  for (size_t i = 0, next; i < s.size(); i = next) {
    next = NextChar(s, i);
    out.emplace_back(s.substr(i, next - i));
  }
  return out;
}

int KLen(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i = NextChar(s, i)) ++n;
  return n;
}

std::string KMid(std::string_view s, int start, int length) {
  if (start < 1) start = 1;
  if (length == 0) return "";
  size_t from = SkipChars(s, 0, start - 1);
  size_t to = length < 0 ? s.size() : SkipChars(s, from, length);
  return std::string(s.substr(from, to - from));
}

std::string KLeft(std::string_view s, int n) { return n <= 0 ? std::string() : KMid(s, 1, n); }

std::string KRight(std::string_view s, int n) {
  int len = KLen(s);
  if (n <= 0) return "";
  if (n >= len) return std::string(s);
  return KMid(s, len - n + 1);
}

int KInstr(std::string_view s, std::string_view find, int start) {
  if (start < 1) start = 1;
  size_t i = SkipChars(s, 0, start - 1);
  if (find.empty()) return i < s.size() ? start : 0;
  for (int k = start; i < s.size(); i = NextChar(s, i), ++k) {
    if (s.substr(i).starts_with(find)) return k;
  }
  return 0;
}

int ByteLen(std::string_view s) {
  int bytes = 0;
  for (size_t i = 0, next; i < s.size(); i = next) {
    next = NextChar(s, i);
    bytes += IsHalfWidth(s.substr(i, next - i)) ? 1 : 2;
  }
  return bytes;
}

std::string Chr(int code) {
  if (code >= 0 && code < 0x80) return std::string(1, static_cast<char>(code));
  if (code >= 0xA1 && code <= 0xDF) return Encode(0xFF61 + (code - 0xA1));
  if (code < 0) return "";
  return Encode(static_cast<char32_t>(code));
}

int Asc(std::string_view s) {
  if (s.empty()) return 0;
  char32_t cp = Decode(s);
  if (cp >= 0xFF61 && cp <= 0xFF9F) return static_cast<int>(0xA1 + (cp - 0xFF61));
  return static_cast<int>(cp);
}

// ---------------------------------------------------------------------------
// Number texts
// ---------------------------------------------------------------------------
std::string Str(float v) {
  if (v == 0) return " 0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(v));
  std::string t = buf;
  // Split off an exponent, trim trailing zeros of the mantissa.
  std::string exponent;
  size_t e = t.find('E');
  if (e != std::string::npos) {
    exponent = t.substr(e);
    t = t.substr(0, e);
  }
  if (t.find('.') != std::string::npos) {
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
  }
  bool negative = t[0] == '-';
  if (negative) t.erase(0, 1);
  if (t.starts_with("0.")) t.erase(0, 1);
  return (negative ? "-" : " ") + t + exponent;
}

float Val(std::string_view s) {
  // Reading a number is our own work: it must neither raise a fault nor hide
  // one the lesson left pending.
  std::fexcept_t saved;
  std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  std::string num;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) num += s[i++];
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { num += s[i++]; digits = true; }
  if (i < s.size() && s[i] == '.') {
    num += s[i++];
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { num += s[i++]; digits = true; }
  }
  if (!digits) {
    std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
    return 0;
  }
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string ex = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ex += s[j++];
    bool expDigits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ex += s[j++]; expDigits = true; }
    if (expDigits) num += ex;
  }
  double d = std::strtod(num.c_str(), nullptr);
  // A huge exponent saturates at the largest single.
  if (!std::isfinite(d) || std::fabs(d) > 3.4e38) d = std::copysign(3.4e38, d);
  float f = static_cast<float>(d);
  std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
  return f;
}

}  // namespace rt
