/*
 * Keeps each save as one string preference, with the key's presence telling whether there is a
 * save.
 */
#include "playkit/saved_game.h"

#include "platform/core/preferences.h"

namespace game::playkit {

namespace {
platform::Preferences& Prefs() { return platform::Preferences::Current(); }
}  // namespace

void SavedGames::Save(std::string_view key, std::string_view text) { Prefs().SetString(key, text); }

bool SavedGames::Has(std::string_view key) { return Prefs().HasKey(key); }

void SavedGames::Remove(std::string_view key) {
  if (Prefs().HasKey(key)) Prefs().DeleteKey(key);
}

std::optional<std::string> SavedGames::Text(std::string_view key) {
  // Asked first, so that a save of empty text still differs from no save at all.
  if (!Prefs().HasKey(key)) return std::nullopt;
  return Prefs().GetString(key);
}

}  // namespace game::playkit
