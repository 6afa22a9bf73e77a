#pragma once
#include <optional>
#include <string_view>

namespace game {

// The visual themes. Themed views have a controller whose page is the theme's name.
enum class GameTheme : int { NORMAL = 0, CHRISTMAS = 1, NIGHT = 2 };

// "NORMAL", "CHRISTMAS", "NIGHT" (the page names); empty for a value out of range.
constexpr std::string_view GameThemeName(GameTheme theme) {
  switch (theme) {
    case GameTheme::NORMAL: return "NORMAL";
    case GameTheme::CHRISTMAS: return "CHRISTMAS";
    case GameTheme::NIGHT: return "NIGHT";
  }
  return {};
}

// The theme whose number is `value` (a stored preference), if there is one.
constexpr std::optional<GameTheme> GameThemeFromInt(int value) {
  if (value < 0 || value > 2) return std::nullopt;
  return static_cast<GameTheme>(value);
}

}  // namespace game
