/*
 * Builds display text and numbers without keeping any state between calls: colour markup, repeated
 * replacement, Roman numerals, placeholder formatting, digit grouping and a least common multiple.
 * FormatShortNumber scales a value and leaves the grouping to FormatGrouped, while ReplaceAll
 * repeats single passes of ReplaceOnce.
 */
#include "framework/core/text_tool.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "platform/core/log.h"

namespace game {

std::string TextTool::FormatUBBColor(std::string_view txt, std::string_view color) {
  std::string out;
  out.reserve(txt.size() + color.size() + 16);
  out.append("[color=").append(color).append("]").append(txt).append("[/color]");
  return out;
}

namespace {

// One pass: every occurrence, left to right. Returns whether anything changed.
bool ReplaceOnce(std::string& s, std::string_view pattern, std::string_view repl) {
  size_t pos = s.find(pattern);
  if (pos == std::string::npos) return false;
  std::string out;
  size_t from = 0;
  while (pos != std::string::npos) {
    out.append(s, from, pos - from).append(repl);
    from = pos + pattern.size();
    // The search resumes behind the match, so inserted text is not examined again within this
    // pass.
    pos = s.find(pattern, from);
  }
  out.append(s, from, std::string::npos);
  s = std::move(out);
  return true;
}

}  // namespace

std::string TextTool::ReplaceAll(std::string_view content, std::string_view pattern, std::string_view repl) {
  std::string s(content);
  if (pattern.empty()) return s;
  if (repl.find(pattern) != std::string_view::npos) {
    platform::Log::Warning("@TextTool ReplaceAll: the replacement contains the pattern, replaced once");
    ReplaceOnce(s, pattern, repl);
    return s;
  }
  // Each pass removes at least one occurrence; still, a rewrite that keeps growing
  // new ones must not hang the game.
  constexpr int kMaxPasses = 1000;
  constexpr size_t kMaxSize = size_t{1} << 20;
  // Replacing can join pieces into a new match, hence the repetition: "aaaa" with "aa" -> "a"
  // becomes "aa", then "a", and the next pass finds nothing.
  for (int pass = 0; ReplaceOnce(s, pattern, repl); ++pass) {
    if (pass + 1 >= kMaxPasses || s.size() > kMaxSize) {
      platform::Log::Warning("@TextTool ReplaceAll: stopped, the text keeps producing the pattern");
      break;
    }
  }
  return s;
}

std::string TextTool::IntToRoman(int number) {
  // Subtractive pairs stand in the table as values of their own, so taking the largest that fits
  // is enough: 1994 gives M, CM, XC, IV.
  static constexpr int kValues[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
  static constexpr const char* kSymbols[] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
  std::string out;
  for (size_t i = 0; i < std::size(kValues) && number > 0; ++i)
    while (number >= kValues[i]) {
      out += kSymbols[i];
      number -= kValues[i];
    }
  return out;
}

std::string TextTool::Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      size_t j = i + 1;
      size_t index = 0;
      // At most six digits are read, which keeps the index from overflowing. Anything that is not
      // a closed placeholder with an argument falls through and is copied as it stands.
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 6)
        index = index * 10 + static_cast<size_t>(pattern[j++] - '0');
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
        out.append(args.begin()[index]);
        i = j;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string NumberTool::FormatGrouped(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s(buf);
  size_t start = (s[0] == '-') ? 1 : 0;
  size_t point = s.find('.');
  size_t intEnd = point == std::string::npos ? s.size() : point;
  std::string out = s.substr(0, start);
  for (size_t i = start; i < intEnd; ++i) {
    out += s[i];
    // Digits still to come before the decimal point; in 1234567 a comma follows the 1 (6 left) and
    // the 4 (3 left).
    size_t left = intEnd - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  out.append(s, intEnd, std::string::npos);
  return out;
}

std::string NumberTool::FormatShortNumber(int num) {
  // Rounding down first keeps the one-decimal output from rounding up: 9999999 becomes 9999.9 and
  // "9,999.9K", not "10,000.0K".
  if (num >= 10000000) return FormatGrouped(std::floor(num * 10.0 / 1000000.0) / 10.0, 1) + "M";
  if (num >= 10000) return FormatGrouped(std::floor(num * 10.0 / 1000.0) / 10.0, 1) + "K";
  return FormatGrouped(num, 0);
}

// For 4 and 6 it tests 6, then 12, and returns 12. When the smaller number is 0 or 1 the loop does
// not run, so there is no division by zero and the product is the result.
int MathTool::CalculateLCM(int a, int b) {
  int64_t large = a > b ? a : b;
  int64_t small = a > b ? b : a;
  int64_t result = large;
  for (int64_t i = 1; i < small; ++i) {
    if (result % small == 0) return static_cast<int>(result);
    result += large;
  }
  return static_cast<int>(small * large);
}

}  // namespace game
