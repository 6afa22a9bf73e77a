// The one lock of stages: what can be entered, in which order, and what follows.
#include "lobby/stage_lock.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "lobby/lobby_test_support.h"

namespace {

using game::GameMode;
using game::GameName;
using game::StageLock;
using game::UnlockState;
using lobby_test::Json;
using lobby_test::Tier;
using Access = StageLock::Access;

// Every test uses the same FLOW setup and varies just what is stored for it: the game's unlock
// state, the unlock count of NORMAL and the passes.
class StageLockTest : public lobby_test::LobbyTest {
 protected:
  // FLOW: EASY 10 free, NORMAL 10 priced 200 with 3 trial stages; the game priced 300.
  game::LobbyModel& LoadFlow(UnlockState state) {
    Json cfg = lobby_test::Catalogue();
    lobby_test::BriefOf(cfg, GameName::FLOW)["arrInfos"] = Json::array({Tier(0, 10), Tier(1, 10, 200, 3)});
    lobby_test::BriefOf(cfg, GameName::FLOW)["unlockCoin"] = 300;
    auto& m = Load(cfg);
    // Stored explicitly, so the game's state comes from the test and not from the player's coins
    // or level.
    m.SaveUnlockState(GameName::FLOW, state);
    return m;
  }
};

TEST_F(StageLockTest, StagesOpenByGameTierAndPasses) {
  // One row is one stored situation. The stages list holds eleven entries for a tier of ten, the
  // last one checking that a stage past the end does not exist.
  struct Case {
    const char* what;
    UnlockState game;
    GameMode mode;
    std::optional<int> storedNormal;  // NORMAL's stored unlock count
    int passed;                       // of the tier asked about
    std::vector<Access> stages;       // stages 1.. of the tier, then one past its end
  };
  // NotReached means the tier is available but an earlier stage is still to be passed. Locked
  // means something has to be unlocked first.
  const Access O = Access::Open, N = Access::NotReached, L = Access::Locked, X = Access::None;
  const Case cases[] = {
      {"free tier: one after the other", UnlockState::UNLOCK, GameMode::EASY, {}, 2, {O, O, O, N, N, N, N, N, N, N, X}},
      {"locked game: the trial's five", UnlockState::LOCK, GameMode::EASY, {}, 5, {O, O, O, O, O, L, L, L, L, L, X}},
      {"locked game: no other tier", UnlockState::LOCK, GameMode::NORMAL, 10, 0, {L, L, L, L, L, L, L, L, L, L, X}},
      {"trial granted: still locked", UnlockState::CAN_TRY, GameMode::NORMAL, 10, 0, {L, L, L, L, L, L, L, L, L, L, X}},
      {"priced tier not bought", UnlockState::UNLOCK, GameMode::NORMAL, {}, 0, {L, L, L, L, L, L, L, L, L, L, X}},
      {"priced tier on trial", UnlockState::UNLOCK, GameMode::NORMAL, 3, 1, {O, O, N, L, L, L, L, L, L, L, X}},
      {"priced tier bought: all open", UnlockState::UNLOCK, GameMode::NORMAL, 10, 1, {O, O, O, O, O, O, O, O, O, O, X}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counts stored by one row would reach the next. The NORMAL count of 10 from the trial rows
    // would open the tier that the following row expects to be not bought.
    platform::Prefs::DeleteAll();
    auto& m = LoadFlow(c.game);
    if (c.storedNormal) m.SaveUnlockCount(GameName::FLOW, GameMode::NORMAL, *c.storedNormal, false);
    // In the row on trial, 3 stages are unlocked and 1 is passed, so stage 2 is next, stage 3 is
    // not reached and 4 to 10 are locked.
    m.SavePassStageNum(GameName::FLOW, c.mode, c.passed, true);
    for (size_t i = 0; i < c.stages.size(); ++i)
      EXPECT_EQ(StageLock::StageAccess(GameName::FLOW, c.mode, static_cast<int>(i) + 1), c.stages[i])
          << "stage " << i + 1;
    // Stages count from 1, so 0 is outside the tier at the lower end.
    EXPECT_EQ(StageLock::StageAccess(GameName::FLOW, c.mode, 0), Access::None);
  }
}

TEST_F(StageLockTest, TierRowsPricesAndTheTrialsEnd) {
  auto& m = LoadFlow(UnlockState::LOCK);
  EXPECT_EQ(StageLock::TierState(GameName::FLOW, GameMode::EASY), StageLock::Tier::CanTry);
  EXPECT_EQ(StageLock::TierState(GameName::FLOW, GameMode::NORMAL), StageLock::Tier::Lock);
  // While the game is locked, its 300 hides the tier's own 200. The tier's price appears further
  // down, once the game is unlocked.
  EXPECT_EQ(StageLock::UnlockPrice(GameName::FLOW, GameMode::NORMAL), 300) << "the game's price first";
  // The trial has five stages, so four passes leave one to play and the fifth uses it up.
  m.SavePassStageNum(GameName::FLOW, GameMode::EASY, 4, true);
  EXPECT_FALSE(StageLock::TrialUsedUp(GameName::FLOW));
  m.SavePassStageNum(GameName::FLOW, GameMode::EASY, 5, true);
  EXPECT_TRUE(StageLock::TrialUsedUp(GameName::FLOW));

  m.SaveUnlockState(GameName::FLOW, UnlockState::UNLOCK);
  // The five passes are still stored, but an unlocked game has no trial left to exhaust.
  EXPECT_FALSE(StageLock::TrialUsedUp(GameName::FLOW));
  EXPECT_EQ(StageLock::TierState(GameName::FLOW, GameMode::EASY), StageLock::Tier::Unlock);
  EXPECT_EQ(StageLock::TierState(GameName::FLOW, GameMode::NORMAL), StageLock::Tier::Lock);
  EXPECT_EQ(StageLock::UnlockPrice(GameName::FLOW, GameMode::NORMAL), 200);
  // Three of the ten stages are stored as unlocked, which moves the tier from Lock to CanTry but
  // not to Unlock.
  m.SaveUnlockCount(GameName::FLOW, GameMode::NORMAL, 3, false);
  EXPECT_EQ(StageLock::TierState(GameName::FLOW, GameMode::NORMAL), StageLock::Tier::CanTry);
}

// NORMAL is never bought here, yet stage 10 of EASY still leads to NORMAL 1. NextStage only names
// what follows, and whether it can be entered is for StageAccess to say.
TEST_F(StageLockTest, TheNextStageIsTheTiersNextThenTheNextTiersFirst) {
  LoadFlow(UnlockState::UNLOCK);
  struct Case {
    GameMode mode;
    int stage;
    std::optional<GameMode> nextMode;
    int nextStage;
  };
  // The rows cover a stage inside a tier, the end of a tier with another behind it, the end of the
  // last tier, and a tier that FLOW does not have. The last two have no next stage.
  for (const Case& c : {Case{GameMode::EASY, 3, GameMode::EASY, 4}, Case{GameMode::EASY, 10, GameMode::NORMAL, 1},
                        Case{GameMode::NORMAL, 10, std::nullopt, 0}, Case{GameMode::MODE15, 1, std::nullopt, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.stage);
    const auto next = StageLock::NextStage(GameName::FLOW, c.mode, c.stage);
    ASSERT_EQ(next.has_value(), c.nextMode.has_value());
    if (!next) continue;
    EXPECT_EQ(next->mode, *c.nextMode);
    EXPECT_EQ(next->stage, c.nextStage);
  }
}

}  // namespace
