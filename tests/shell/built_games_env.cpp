// Every test of this binary sees the built kinds' games described as in the game.
#include "support/built_games.h"

namespace {
[[maybe_unused]] auto* const kBuiltGames = ::testing::AddGlobalTestEnvironment(new test_support::BuiltGamesEnvironment);
}  // namespace
