#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

// The language codes the game knows. `default_` stands for "no language chosen" and
// has no native name.
struct LangueCode {
  static constexpr std::string_view default_ = "default";
  static constexpr std::string_view en_US = "en_US";
  static constexpr std::string_view zh_CN = "zh_CN";
  static constexpr std::string_view zh_TW = "zh_TW";
  static constexpr std::string_view pt = "pt";
  static constexpr std::string_view ru = "ru";
  static constexpr std::string_view ja = "ja";
  static constexpr std::string_view es = "es";
  static constexpr std::string_view ko = "ko";
  static constexpr std::string_view id = "id";
  static constexpr std::string_view de = "de";
  static constexpr std::string_view ms = "ms";
  static constexpr std::string_view th = "th";
  static constexpr std::string_view vi = "vi";
  static constexpr std::string_view ar = "ar";
  static constexpr std::string_view it = "it";
  static constexpr std::string_view fr = "fr";

  struct Named {
    std::string_view code;
    std::string_view nativeName;
  };
  // The sixteen real languages, with the name each gives itself.
  static const std::array<Named, 16>& All();
  // True for exactly those sixteen codes (exact, case-sensitive). Only such a code
  // may be turned into a resource path.
  static bool IsKnown(std::string_view code);
};

class LangueDef {
 public:
  // The native name of a code; for any other value (including "default") logs an
  // error and gives the empty text.
  static std::string GetLangueName(std::string_view langueCode);
};

class LangueTool {
 public:
  // Only Arabic is written right to left (exact, case-sensitive).
  static bool IsRTL(std::string_view langueCode) { return langueCode == LangueCode::ar; }
  // The device language is not consulted.
  static std::string GetSystemDefaultLangue() { return std::string(LangueCode::en_US); }
};

}  // namespace game
