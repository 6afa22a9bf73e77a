#pragma once
#include <gtest/gtest.h>

#include "lobby/game_kind.h"
#include "support/built_kinds.h"

namespace test_support {

// The meta library's tests link no puzzle kind. The built kinds' game descriptions
// are registered as the kinds give them, so names, record keys and achievements are
// the game's own; the level check and the views are stand-ins.
inline void RegisterBuiltGames() {
  auto check = [](game::GameName, game::GameMode, int) { return true; };
  auto declare = [] {};
  for (BuiltKind& k : BuiltKinds()) game::RegisterKind({k.key, k.package, std::move(k.games), check, declare});
}

class BuiltGamesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { RegisterBuiltGames(); }
  void TearDown() override { game::ClearKinds(); }
};

}  // namespace test_support
