#pragma once
#include <string>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"
#include "platform/gui/timers.h"

namespace gui {
class GObject;
}

namespace game {

class MissionModel;
class UIMissionFrame;

// MISSION: every mission with its current stage, a claim button per reached stage
// and a claim-all button. The rows follow the missions' display order, also after
// a claim or a count change; every change is shown on the next frame.
class MissionWindow : public WindowExtend {
 public:
  MissionWindow();

  // The rows' mission ids in display order.
  const std::vector<std::string>& lstShowMissionData() const { return _lstShowMissionData; }
  UIMissionFrame* frmMission() const { return _frmMission; }
  bool needRefresh() const { return _needRefreshMissionInfo; }

  void RenderMissionList(int index, gui::GObject* item);
  void OnAllRewardBtnClick();

  // Opens the coin pay-out window for coins won on missions.
  static void OpenCoinAchieve(int coins);
  // While a pay-out window is open or opening a second one would not open, and the
  // coins of a claim made then would be lost: claims wait for it to close.
  static bool CoinWindowBusy();

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void BuildShowList();
  void Refresh();
  void OnRefreshNeeded() { _needRefreshMissionInfo = true; }

  MissionModel* _modelMission = nullptr;
  std::vector<std::string> _lstShowMissionData;
  bool _needRefreshMissionInfo = false;
  UIMissionFrame* _frmMission = nullptr;
  gui::Timers::Token _updateCoroutine = 0;
  uint64_t allRewardToken_ = 0;
  bool listening_ = false;
  ThemeFollower theme_;
};

// Registers the mission window and the "Mission" package's views.
void RegisterMissionWindows();

}  // namespace game
