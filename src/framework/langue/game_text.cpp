#include "framework/langue/game_text.h"

#include <array>

#include "framework/langue/langue_model.h"

namespace game {

namespace {

#define GAME_TEXT_ENTRY(key, source) GameText::Entry{#key, source},
constexpr std::array kEntries{GAME_TEXT_KEYS(GAME_TEXT_ENTRY)};
#undef GAME_TEXT_ENTRY

}  // namespace

std::string GameText::_(std::string_view text) { return LangueModel::inst().Translation(text); }

std::span<const GameText::Entry> GameText::Entries() { return kEntries; }

std::string_view GameText::Source(std::string_view key) {
  for (const auto& e : kEntries)
    if (e.key == key) return e.source;
  return {};
}

}  // namespace game
