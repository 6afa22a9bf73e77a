/*
 * Turns game and tier values into the names used by preference keys and UI pages, and game names
 * back into values, from two constant tables.
 */
#include "lobby/lobby_defs.h"

#include <array>
#include <utility>

#include "lobby/test_game.h"

namespace game {
namespace {

// Pairs rather than a plain array, because the values have gaps (0, 17, 19 to 21). The strings end
// up in preference keys, so changing one loses what was stored under it.
constexpr std::array<std::pair<GameName, std::string_view>, 19> kGames{{
    {GameName::ONE_LINE, "ONE_LINE"},
    {GameName::COLOR_FILL, "COLOR_FILL"},
    {GameName::PLUMBER, "PLUMBER"},
    {GameName::MAZE_DASH, "MAZE_DASH"},
    {GameName::TANGRAM, "TANGRAM"},
    {GameName::TANGRAM_SHAPES, "TANGRAM_SHAPES"},
    {GameName::TANGRAM_CLASSIC, "TANGRAM_CLASSIC"},
    {GameName::ONE_LINE_EXTEND, "ONE_LINE_EXTEND"},
    {GameName::FLOW, "FLOW"},
    {GameName::BLOCK, "BLOCK"},
    {GameName::FLOW_EXTEND, "FLOW_EXTEND"},
    {GameName::SUDOKU, "SUDOKU"},
    {GameName::FILL_ONE_LINE, "FILL_ONE_LINE"},
    {GameName::ESCAPE, "ESCAPE"},
    {GameName::WEAVE_LINE, "WEAVE_LINE"},
    {GameName::ONE_LINE_CURVE, "ONE_LINE_CURVE"},
    {GameName::MOONIE, "MOONIE"},
    {GameName::FOLDING_BLOCKS, "FOLDING_BLOCKS"},
    {GameName::DEF, "DEF"},
}};

// Indexed by the tier's value, so the order must be that of GameMode: MODE10 sits at index 9.
constexpr std::array<std::string_view, 16> kModes{"EASY",   "NORMAL", "HARD",   "ELITE",  "ELITE2", "EXPERT",
                                                  "EXPERT2", "MASTER", "MASTER2", "MODE10", "MODE11", "MODE12",
                                                  "MODE13", "MODE14", "MODE15", "DEF"};

}  // namespace

// Value v has to land at index v, so a value without a name still takes up a page: 17 becomes
// "UNNAMED_17".
std::vector<std::string> GamePageNames() {
  std::vector<std::string> pages;
  // A test game keeps its unnamed value's page: the packages hold the shipped pages.
  for (int v = 0; v < kGameCount; ++v)
    pages.push_back(IsNamedGame(v) && !FindTestGame(static_cast<GameName>(v)) ? GameNameKey(static_cast<GameName>(v))
                                                                             : "UNNAMED_" + std::to_string(v));
  return pages;
}

std::string GameNameKey(GameName name) {
  for (const auto& [g, n] : kGames)
    if (g == name) return std::string(n);
  // Value 17 gives "17", which GameNameFromString does not turn back into a value.
  return std::to_string(static_cast<int>(name));
}

std::string GameModeKey(GameMode mode) {
  const int v = static_cast<int>(mode);
  if (v >= 0 && v < static_cast<int>(kModes.size())) return std::string(kModes[static_cast<size_t>(v)]);
  return std::to_string(v);
}

std::optional<GameName> GameNameFromString(std::string_view s) {
  for (const auto& [g, n] : kGames)
    if (n == s) return g;
  return std::nullopt;
}

bool IsNamedGame(int value) {
  for (const auto& [g, n] : kGames)
    if (static_cast<int>(g) == value && g != GameName::DEF) return true;
  // The range check comes first, so FindTestGame is asked here about catalogue values only.
  return IsCatalogueGame(value) && FindTestGame(static_cast<GameName>(value));
}

}  // namespace game
