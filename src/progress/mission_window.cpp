/*
 * Shows the missions as a sorted list, with a button that claims all ready stages at once. OnInit
 * connects the view, the messages, the theme and an update callback, and HandleDispose disconnects
 * them again. Drawing goes through Refresh, which rebuilds the list of ids that RenderMissionList
 * then reads by row index. The rules and the progress stay in MissionManager and MissionModel.
 */
#include "progress/mission_window.h"

#include <algorithm>

#include "framework/core/message.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_id.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/glist.h"
#include "progress/coin_windows.h"
#include "progress/mission_manager.h"
#include "ui/Mission/mission_views.h"

namespace game {

MissionWindow::MissionWindow() {
  SetModal(true);
  fitType = FitScreen::Center;
  closeOnBack = true;
}

void MissionWindow::OpenCoinAchieve(int coins) {
  WindowManager::Open(WindowId::COIN_ACHIEVE, nullptr, {coins, ObtainType::OT_MISSION_REWARD});
}

// Opening counts as well, so a second click is refused while the coin window is still on its way.
bool MissionWindow::CoinWindowBusy() {
  return WindowManager::Opened(WindowId::COIN_ACHIEVE) || WindowManager::Opening(WindowId::COIN_ACHIEVE);
}

void MissionWindow::OnInit() {
  WindowExtend::OnInit();
  _modelMission = &MissionModel::inst();
  _frmMission = dynamic_cast<UIMissionFrame*>(contentPane());
  // Returns before any listener is added; listening_ then stays unset and HandleDispose has
  // nothing to remove.
  if (!_frmMission) {
    platform::Log::Error("MissionWindow: its content is not a UIMissionFrame");
    return;
  }
  if (_frmMission->lstMission) {
    // Set before the first Refresh, so the list has its renderer when it receives its item count.
    _frmMission->lstMission->itemRenderer = [this](int index, gui::GObject* row) { RenderMissionList(index, row); };
  }
  Refresh();
  if (_frmMission->btnAllReward)
    allRewardToken_ = _frmMission->btnAllReward->onClick.Add([this] { OnAllRewardBtnClick(); });
  Message::AddListener(MsgType::MISSION_CHECK_COUNT_UPDATE, this, &MissionWindow::OnRefreshNeeded);
  Message::AddListener(MsgType::MISSION_STAGE_UPDATE, this, &MissionWindow::OnRefreshNeeded);
  Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, this, &MissionWindow::OnRefreshNeeded);
  listening_ = true;
  theme_.Follow(nullptr);
  theme_.OnChange([this] { OnRefreshNeeded(); });
  // Redraws at most once per update, however many changes were flagged in between.
  _updateCoroutine = gui::Timers::inst().AddUpdate(
      [this] {
        if (_needRefreshMissionInfo) Refresh();
      },
      this);
}

void MissionWindow::BuildShowList() {
  // Stable, so missions of equal order keep the file's order.
  std::vector<const MissionData*> missions;
  for (const MissionData& m : _modelMission->dicMissionData) missions.push_back(&m);
  std::stable_sort(missions.begin(), missions.end(),
                   [](const MissionData* a, const MissionData* b) { return a->sort < b->sort; });
  _lstShowMissionData.clear();
  // Keeps ids instead of pointers, so the list holds nothing that dangles when the model's
  // missions are replaced.
  for (const MissionData* m : missions) _lstShowMissionData.push_back(m->id);
}

void MissionWindow::Refresh() {
  // Cleared first, so a flag set again during the refresh is kept for the next update.
  _needRefreshMissionInfo = false;
  if (!_frmMission || !_modelMission) return;
  if (_frmMission->btnAllReward) _frmMission->btnAllReward->SetEnabled(MissionManager::HasRewardMission());
  // Must come before SetNumItems, because the row renderer reads this list.
  BuildShowList();
  if (_frmMission->lstMission) _frmMission->lstMission->SetNumItems(static_cast<int>(_lstShowMissionData.size()));
}

void MissionWindow::RenderMissionList(int index, gui::GObject* item) {
  auto* row = dynamic_cast<UIMissionRender*>(item);
  if (!row) return;
  const bool inRange = index >= 0 && index < static_cast<int>(_lstShowMissionData.size());
  // A row outside the list gets an empty id instead of reading past the end.
  row->SetMissionData(inRange ? _lstShowMissionData[static_cast<size_t>(index)] : std::string());
}

void MissionWindow::OnAllRewardBtnClick() {
  int total = 0;
  // Tested before claiming: a claim moves the stages on for good, and the total is passed on only
  // by opening the coin window.
  if (CoinWindowBusy()) return;
  if (MissionManager::TryGetAllMissionReward(total)) OpenCoinAchieve(total);
}

// Also has to work after an OnInit that stopped early, hence the checks on each token, flag and
// view part.
void MissionWindow::HandleDispose() {
  if (_updateCoroutine) gui::Timers::inst().Remove(_updateCoroutine);
  _updateCoroutine = 0;
  if (listening_) {
    Message::RemoveListener(MsgType::MISSION_CHECK_COUNT_UPDATE, this, &MissionWindow::OnRefreshNeeded);
    Message::RemoveListener(MsgType::MISSION_STAGE_UPDATE, this, &MissionWindow::OnRefreshNeeded);
    Message::RemoveListener(MsgType::AD_VIDEO_STATE_CHANGE, this, &MissionWindow::OnRefreshNeeded);
  }
  listening_ = false;
  theme_.Stop();
  if (_frmMission) {
    if (_frmMission->btnAllReward && allRewardToken_) _frmMission->btnAllReward->onClick.Remove(allRewardToken_);
    // The renderer captured this window, so the list must not keep it.
    if (_frmMission->lstMission) _frmMission->lstMission->itemRenderer = nullptr;
  }
  allRewardToken_ = 0;
  _lstShowMissionData.clear();
  _frmMission = nullptr;
  _modelMission = nullptr;
  WindowExtend::HandleDispose();
}

void RegisterMissionWindows() {
  // The view class named here must be the one that OnInit casts the content to.
  WinTool::AddToPackage("Mission", [] { MissionBinder::BindAll(); },
                        {{WindowId::MISSION, WindowClass<MissionWindow>(), ViewClass<UIMissionFrame>(), true}});
}

}  // namespace game
