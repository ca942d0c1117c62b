// basic.h - BASIC semantics the lessons rely on: runtime errors, checked
// arrays, character-counted strings and number texts.
//
// No SDL, no cairo, no I/O: everything here is testable on its own.
//
// Index
//   1. Runtime errors
//   2. Checked arrays
//   3. Strings counted by characters
//   4. Number texts
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// ---------------------------------------------------------------------------
// 1. Runtime errors
//
// The classic BASIC error numbers. A fault never crashes and is never let
// through with a garbage value: it is thrown as RuntimeError, which the
// program's start-up turns into the error screen. `line` is the source line
// of the statement that detected the fault (see docs/errors.md).
//
// Arithmetic is plain `float`. Faults are caught through the floating-point
// status flags: every platform call checks them first (CheckArithmetic), so
// a division by zero, an overflow or an invalid operation (such as the root
// of a negative number) reaches the error screen before any result of it is
// drawn or waited on.
// ---------------------------------------------------------------------------
enum ErrorNumber : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
};

struct RuntimeError {
  int number;
  int line;
};

[[noreturn]] void RaiseError(int number, std::source_location loc = std::source_location::current());
// Raises the pending arithmetic fault, if any, and clears the flags.
void CheckArithmetic(std::source_location loc = std::source_location::current());
// Forgets pending flags (after work of our own that may leave some behind).
void ClearArithmetic();

// BASIC's whole-number conversions: round to nearest (halves to even);
// overflow beyond 16 or 32 bits raises error 6.
int Cint(double v, std::source_location loc = std::source_location::current());
long Clng(double v, std::source_location loc = std::source_location::current());
// The one-line remainder of the lessons: a - b*floor(a/b) (sign of b).
float Mod(float a, float b, std::source_location loc = std::source_location::current());

// ---------------------------------------------------------------------------
// 2. Checked arrays
//
// Indices run from 0 to the bound given to Dim; a fractional index rounds as
// BASIC rounds it. Anything outside raises error 9 at the caller's line.
// Dim gives every element its zero value again.
// ---------------------------------------------------------------------------
template <class T>
class Array {
 public:
  void Dim(int bound1) { Dim(bound1, -1); }
  void Dim(int bound1, int bound2) {
    b1_ = bound1;
    b2_ = bound2;
    size_t n = static_cast<size_t>(bound1 + 1) * static_cast<size_t>(bound2 < 0 ? 1 : bound2 + 1);
    data_.assign(n, T{});
  }
  int Bound(int dimension = 1) const { return dimension == 1 ? b1_ : b2_; }

  T& operator()(double i, std::source_location loc = std::source_location::current()) {
    return data_[Index(i, b1_, loc)];
  }
  T& operator()(double i, double j, std::source_location loc = std::source_location::current()) {
    if (b2_ < 0) RaiseError(kSubscriptOutOfRange, loc);
    return data_[Index(i, b1_, loc) * static_cast<size_t>(b2_ + 1) + Index(j, b2_, loc)];
  }

 private:
  static size_t Index(double v, int bound, const std::source_location& loc);
  std::vector<T> data_;
  int b1_ = -1;
  int b2_ = -1;
};

size_t ArrayIndex(double v, int bound, const std::source_location& loc);
template <class T>
size_t Array<T>::Index(double v, int bound, const std::source_location& loc) {
  return ArrayIndex(v, bound, loc);
}

// ---------------------------------------------------------------------------
// 3. Strings counted by characters
//
// Texts are UTF-8 in memory. The K-functions count characters, a full-width
// character being one (positions are 1-based, as in BASIC); ByteLen counts
// the bytes the text would take in cp932, where ASCII and the half-width
// katakana take one byte and every other character two.
// ---------------------------------------------------------------------------
bool IsHalfWidth(std::string_view character);           // one character
std::vector<std::string> SplitChars(std::string_view s);
int KLen(std::string_view s);
std::string KMid(std::string_view s, int start, int length = -1);
std::string KLeft(std::string_view s, int n);
std::string KRight(std::string_view s, int n);
// Position (1-based, in characters) of `find` in `s` from character `start`; 0 if absent.
int KInstr(std::string_view s, std::string_view find, int start = 1);
int ByteLen(std::string_view s);
// The character of a code: ASCII and half-width katakana by their cp932 byte
// (0xA1-0xDF), anything else by its Unicode code point.
std::string Chr(int code);
// The code of the first character, counted as Chr counts it; 0 for "".
int Asc(std::string_view s);

// ---------------------------------------------------------------------------
// 4. Number texts
//
// Str prints a single as BASIC does: a blank before values of 0 or more, at
// most 7 significant digits, no trailing zeros, no zero before the point
// (" .5", "-.25"), an exponent from 1E+07 up and below 1E-04.
// Val reads the leading number of a text (blanks skipped) and gives 0 when
// there is none.
// ---------------------------------------------------------------------------
std::string Str(float v);
float Val(std::string_view s);

}  // namespace rt
