#include "lobby/top_bar.h"

#include "framework/core/text_tool.h"
#include "framework/langue/game_text.h"
#include "framework/window/window_extend.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"

namespace game {

float TopBar::BangsHeight() {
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

void TopBar::OnNextLevelClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::JoinNextStage(NoNextStage(), false);
}

void TopBar::OnMissionBtnClick() { WindowManager::Open(WindowId::MISSION); }

const LobbyUtils::Callback& TopBar::NoNextStage() {
  static const LobbyUtils::Callback callback = [] { LobbyUtils::OpenGameMode(GameName::DEF, GameMode::DEF); };
  return callback;
}

}  // namespace game
