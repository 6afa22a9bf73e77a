/*
 * Shows the stage grid of the selected game, with one page per tier. Turning a page writes the
 * tier to GameSltInfo::mode and renews the title, so whatever reads the selection afterwards gets
 * the tier on view. Both ways back end in CloseSelf, which returns to the mode list.
 */
#include "lobby/game_stage_window.h"

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/sound/sound_paths.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "platform/core/log.h"
#include "platform/gui/gtextfield.h"
#include "ui/Lobby/stage_views.h"

namespace game {

// The brief is fetched once, from the game selected at construction; the selection has to be set
// before the window is created.
GameStageWindow::GameStageWindow() {
  _model = &LobbyModel::inst();
  curBrief = _model->GetGameBrief(GameSltInfo::name);
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void GameStageWindow::OnInit() {
  WindowExtend::OnInit();
  _frmGameStage = dynamic_cast<UIGameStageFrame*>(contentPane());
  // Without its content the window subscribes to nothing, and listening_ stays false for
  // HandleDispose.
  if (!_frmGameStage) {
    platform::Log::Error("GameStageWindow: its content is not a UIGameStageFrame");
    return;
  }
  if (_frmGameStage->comTitle) _frmGameStage->comTitle->calleeBack = [this] { OnBackHandle(); };
  Message::AddListener(MsgType::BACK_MENU_CLICK, this, &GameStageWindow::OnBackMenuClick);
  listening_ = true;
  if (_frmGameStage->holderStages)
    _frmGameStage->holderStages->InitLevels(curBrief ? static_cast<int>(curBrief->arrInfos.size()) : 0,
                                            [this](int mode) { OnSltChange(mode); });
  // A grid opened on the first tier turns no page, so its title is set here too.
  ShowTierTitle();
  if (_frmGameStage->ctrlTheme) _frmGameStage->ctrlTheme->SetSelectedPage(ThemeSource::CurrentName());
}

void GameStageWindow::OnSltChange(int mode) {
  GameSltInfo::mode = static_cast<GameMode>(mode);
  ShowTierTitle();
}

void GameStageWindow::ShowTierTitle() {
  const LevelInfo* info = _model ? _model->GetLevelInfo(GameMode::DEF, GameName::DEF) : nullptr;
  if (_frmGameStage && _frmGameStage->comTitle && info)
    _frmGameStage->comTitle->InitTitle(LobbyUtils::GetModeName(info->mode, GameSltInfo::name));
}

// Closes without delay, but not while another window lies on top.
void GameStageWindow::OnBackMenuClick() {
  if (isTopWindow()) CloseSelf();
}

void GameStageWindow::OnBackHandle() {
  // A second tap during the delay is ignored, so the window closes once.
  if (backTimer_) return;
  SoundTool::inst().PlaySoundEffect(sound_paths::kButtonClick);
  std::weak_ptr<gui::GObject> weak = weak_from_this();
  backTimer_ = TimeManager::Add(
      kActionDelaySec,
      [this, weak] {
        // The lock keeps the window alive through CloseSelf, and a window disposed meanwhile is
        // left alone.
        auto keep = weak.lock();
        if (!keep || keep->disposed()) return;
        backTimer_ = 0;
        CloseSelf();
      },
      false, OwnerKey(this));
}

// Close may drop the last other reference, so `keep` guards the rest of the call. The mode list
// gets the tier last turned to, not the one the grid was opened on.
void GameStageWindow::CloseSelf() {
  auto keep = shared_from_this();
  WindowManager::Close(windowId);
  LobbyUtils::OpenGameMode(GameSltInfo::name, GameSltInfo::mode);
  Message::Send(MsgType::LB_PLAY_GAME_FADE_IN);
}

// The title's callback holds a raw `this`, so it is cleared while the view pointer is still valid.
void GameStageWindow::HandleDispose() {
  if (backTimer_) TimeManager::Remove(backTimer_);
  TimeManager::Remove(OwnerKey(this));
  backTimer_ = 0;
  if (listening_) Message::RemoveListener(MsgType::BACK_MENU_CLICK, this, &GameStageWindow::OnBackMenuClick);
  listening_ = false;
  if (_frmGameStage && _frmGameStage->comTitle) _frmGameStage->comTitle->calleeBack = nullptr;
  _frmGameStage = nullptr;
  _model = nullptr;
  WindowExtend::HandleDispose();
}

}  // namespace game
