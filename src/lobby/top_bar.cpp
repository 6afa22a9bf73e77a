/*
 * Carries out the in-game bar's actions on the level held in GameSltInfo. The stage locks decide
 * whether Next is offered, and LobbyUtils does the moving.
 */
#include "lobby/top_bar.h"

#include "framework/core/text_tool.h"
#include "framework/langue/game_text.h"
#include "framework/window/window_extend.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/stage_lock.h"
#include "platform/core/application.h"

namespace game {

float TopBar::BangsHeight() {
  // An unset hook counts as no notch, so the height is 0.
  const bool bangs = WindowDeviceHooks::hasBangs && WindowDeviceHooks::hasBangs();
  return bangs ? kBangsHeight : 0;
}

std::string TopBar::LevelText() {
  const std::string tier = std::to_string(static_cast<int>(GameSltInfo::mode) + 1);
  const std::string stage = std::to_string(GameSltInfo::num);
  return TextTool::Format(GameText::COMMON_5(), {tier, stage});
}

bool TopBar::CanOpenMenu() {
  if (GameSltInfo::name != GameName::COLOR_FILL) return true;
  return !colorFillCanTouch || colorFillCanTouch();
}

void TopBar::OnMenuClick() {
  if (!CanOpenMenu()) return;
  WindowManager::Open(WindowId::MENU);
}

void TopBar::OnBackClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

bool TopBar::CanGoNext() {
  const auto next = StageLock::NextStage(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num);
  // Having no next stage counts as true, because Next then leads to the mode list; a stage that is
  // reached but locked also keeps the button enabled.
  return !next || StageLock::StageAccess(GameSltInfo::name, next->mode, next->stage) != StageLock::Access::NotReached;
}

void TopBar::OnNextLevelClick() {
  const double now = platform::Time::unscaledTime();
  // After a move at 10.0, a tap at 10.3 is ignored and one at 10.5 is taken. A clock that reads
  // earlier than the last move does not block.
  if (lastNextAt_ && now >= *lastNextAt_ && now - *lastNextAt_ < kNextDebounceSec) return;
  if (!LobbyUtils::JoinNextOpenStage(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num, NoNextStage(), false))
    return;
  // Stamped only after a join that returned true, so a tap that got nowhere does not hold back the
  // next one.
  lastNextAt_ = now;
}

void TopBar::OnMissionBtnClick() { WindowManager::Open(WindowId::MISSION); }

const LobbyUtils::Callback& TopBar::NoNextStage() {
  static const LobbyUtils::Callback callback = [] { LobbyUtils::OpenGameMode(GameName::DEF, GameMode::DEF); };
  return callback;
}

}  // namespace game
