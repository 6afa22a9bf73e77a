/*
 * Opens up two windows to the window system: the achievement list, which just wires its back
 * button, and a coin animation that closes its own window when it ends. Registration ties each
 * window id to its window class and view class.
 */
#include "progress/achievement_window.h"

#include "framework/sound/sound_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/gui/transition.h"
#include "ui/Lobby/reward_views.h"

namespace game {

void AchievementWindow::OnInit() {
  WindowExtend::OnInit();
  frmAchievement = dynamic_cast<UIAchievementFrame*>(contentPane());
  if (!frmAchievement) {
    platform::Log::Error("AchievementWindow: its content is not a UIAchievementFrame");
    return;
  }
  if (frmAchievement->btnBack) frmAchievement->btnBack->onClick.Add([this] { Close(); });
}

void AchievementEffectWindow::OnInit() {
  WindowExtend::OnInit();
  frmRewardMove = dynamic_cast<UIAchievementRewardMoveFrame*>(contentPane());
  // The id is copied so that the end callback can close the window without touching this object.
  // With no view or no animation the window closes at once, since no callback would ever come.
  const WindowId id = windowId;
  if (frmRewardMove && frmRewardMove->coin_anim)
    frmRewardMove->coin_anim->Play([id] { WindowManager::Close(id); });
  else
    WindowManager::Close(id);
  SoundTool::inst().PlaySoundEffect(COIN_SOUND);
}

void RegisterAchievementWindows() {
  WinTool::AddToPackage("Lobby", &BindAchievementLobbyViews,
                        {{WindowId::LB_ACHIEVEMENT, WindowClass<AchievementWindow>(), ViewClass<UIAchievementFrame>(),
                          true}});
  WinTool::AddToPackage("Common", &BindAchievementCommonViews,
                        {{WindowId::ACHIEVEMENT_REWARD_MOVE, WindowClass<AchievementEffectWindow>(),
                          ViewClass<UIAchievementRewardMoveFrame>(), true}});
}

}  // namespace game
