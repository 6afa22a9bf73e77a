#pragma once
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/math.h"

namespace game {

class TextTool {
 public:
  // The toolkit's colour markup around `txt`; `color` is a value such as "#RRGGBB".
  static std::string FormatUBBColor(std::string_view txt, std::string_view color);

  // Replaces every occurrence of `pattern`, again and again while the text still
  // contains it. An empty pattern changes nothing; a replacement that contains the
  // pattern is applied once (repeating would never end), with a Warning.
  static std::string ReplaceAll(std::string_view content, std::string_view pattern, std::string_view repl);
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static std::string ReplaceAll(std::string_view content, std::string_view pattern, const T& repl) {
    return ReplaceAll(content, pattern, std::string_view(ToText(repl)));
  }

  // Roman numeral; 0 (or a negative number) gives the empty text.
  static std::string IntToRoman(int number);

  // "{0}", "{1}", ... replaced by the arguments; "{{" and "}}" are literal braces.
  // A placeholder without an argument stays as it is.
  static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

  // The text form of a value: integers in decimal, floating point in the shortest
  // form that reads back the same, bools as "True" / "False".
  static std::string ToText(std::string_view s) { return std::string(s); }
  static std::string ToText(bool b) { return b ? "True" : "False"; }
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::string ToText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  }
};

class NumberTool {
 public:
  static constexpr int THOUSAND = 1000;
  static constexpr int MILLION = 1000000;

  // 9999 -> "9,999"; 12345 -> "12.3K"; 9999999 -> "9,999.9K"; 12345678 -> "12.3M".
  // Negative numbers are written in full ("-50,000"). Digits are grouped by ","
  // and the decimal point is ".".
  static std::string FormatShortNumber(int num);
  // `value` rounded to `decimals` places with "," digit grouping.
  static std::string FormatGrouped(double value, int decimals);
};

class MathTool {
 public:
  // Least common multiple by stepping through the multiples of the larger number.
  static int CalculateLCM(int a, int b);
};

class Vector2Extension {
 public:
  static bool EpsilonEquals(platform::Vec2 vector2, platform::Vec2 other, float epsilon) {
    return std::fabs(vector2.x - other.x) <= epsilon && std::fabs(vector2.y - other.y) <= epsilon;
  }
};

}  // namespace game
