/*
 * Keeps the process-wide list of puzzle kinds and answers which kind plays a game. RegisterKind
 * finishes its checks before it changes anything, so a refused kind reaches neither the list nor
 * GameDispatch.
 */
#include "lobby/game_kind.h"

#include <algorithm>

#include "lobby/game_manager.h"
#include "platform/core/log.h"

namespace game {
namespace {
std::vector<GameKind>& All() {
  static std::vector<GameKind> all;
  return all;
}

bool Plays(const GameKind& kind, GameName game) {
  return std::any_of(kind.games.begin(), kind.games.end(), [&](const GameInfo& i) { return i.game == game; });
}
}  // namespace

void RegisterKind(GameKind kind) {
  if (kind.key.empty() || kind.package.empty() || kind.games.empty() || !kind.checkLevel ||
      !kind.declareViews) {
    platform::Log::Error("Puzzle kind \"" + kind.key +
                         "\": needs a key, a package, a game, a level check and its views' declarations; not registered");
    return;
  }
  for (const GameInfo& info : kind.games)
    if (!IsNamedGame(static_cast<int>(info.game))) {
      platform::Log::Error("Puzzle kind \"" + kind.key + "\": " + GameNameKey(info.game) +
                           " is no named game; not registered");
      return;
    }
  auto& all = All();
  for (const GameKind& other : all) {
    // A kind registered again under its key must not clash with its own earlier record.
    if (other.key == kind.key) continue;
    for (const GameInfo& info : kind.games)
      if (Plays(other, info.game)) {
        platform::Log::Error("Puzzle kind \"" + kind.key + "\": game " + GameNameKey(info.game) +
                             " is already played by \"" + other.key + "\"; not registered");
        return;
      }
  }
  // Each entry copies start and its game, so it does not depend on the kind, which is moved into
  // the list below.
  if (kind.start)
    for (const GameInfo& info : kind.games)
      GameDispatch::Register(info.game, [start = kind.start, game = info.game] { start(game); });
  auto same = [&](const GameKind& k) { return k.key == kind.key; };
  // Replacing in place keeps the kind's position in the list.
  if (auto it = std::find_if(all.begin(), all.end(), same); it != all.end()) *it = std::move(kind);
  else all.push_back(std::move(kind));
}

const std::vector<GameKind>& Kinds() { return All(); }

const GameKind* FindKind(GameName game) {
  for (const GameKind& k : All())
    if (Plays(k, game)) return &k;
  return nullptr;
}

// Entries already given to GameDispatch stay there and can still run, since they hold their own
// copy of start.
void ClearKinds() { All().clear(); }

}  // namespace game
