#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game::playkit {

// Unfinished games kept as one string preference each, under a key the kind makes
// (level and stage, usually). The kind owns the text's format.
class SavedGames {
 public:
  // Replaces any earlier save under `key`.
  static void Save(std::string_view key, std::string_view text);
  static bool Has(std::string_view key);
  static void Remove(std::string_view key);

  // The save read by `parse`. A save `parse` refuses is deleted, so that a game that
  // cannot be continued is not offered again at every visit.
  template <class T>
  static std::optional<T> Load(std::string_view key, const std::function<std::optional<T>(const std::string&)>& parse) {
    const std::optional<std::string> text = Text(key);
    if (!text) return std::nullopt;
    std::optional<T> value = parse(*text);
    if (!value) Remove(key);
    return value;
  }

 private:
  static std::optional<std::string> Text(std::string_view key);
};

// When a running game is worth saving: not before `startSeconds` of play (a glance at a
// level leaves nothing behind) and never once solved (its save went with the solve).
struct SavePolicy {
  uint32_t startSeconds = 0;
  bool Due(uint32_t seconds, bool finished) const { return !finished && seconds >= startSeconds; }
};

}  // namespace game::playkit
