/*
 * Keeps the briefs of test games in one process-wide list, with at most one brief per game value.
 */
#include "lobby/test_game.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"

namespace game {
namespace {
std::vector<GameBrief>& All() {
  static std::vector<GameBrief> all;
  return all;
}
}  // namespace

bool AddTestGame(GameBrief brief) {
  const int v = static_cast<int>(brief.name);
  // A named value passes only if it already has a brief here, which lets a second brief replace
  // the first.
  if (!IsCatalogueGame(v) || (IsNamedGame(v) && !FindTestGame(brief.name))) {
    platform::Log::Error("Test game " + GameNameKey(brief.name) + ": not an unnamed catalogue value; not added");
    return false;
  }
  auto& all = All();
  auto same = [&](const GameBrief& b) { return b.name == brief.name; };
  if (auto it = std::find_if(all.begin(), all.end(), same); it != all.end()) *it = std::move(brief);
  else all.push_back(std::move(brief));
  return true;
}

// The pointer leads into the vector, so a later add or clear can leave it dangling.
const GameBrief* FindTestGame(GameName game) {
  for (const GameBrief& b : All())
    if (b.name == game) return &b;
  return nullptr;
}

void ClearTestGames() { All().clear(); }

}  // namespace game
