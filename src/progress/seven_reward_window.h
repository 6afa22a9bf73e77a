#pragma once
#include <any>
#include <memory>
#include <vector>

#include "framework/core/listener_identity.h"
#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"

#include "platform/core/object.h"

namespace platform {
class ObjectTemplate;
}  // namespace platform

namespace gui {
class GGraph;
}

namespace game {

class UIBtnDayReward;
class UISevenDayReward;

// LB_SEVENT_REWARD: the seven-day calendar. A claim (the obtain button or the frame's
// close button) pays the day's coins through COIN_ACHIEVE, moves the calendar one day
// on (wrapping after the seventh) and closes the window. A second claim on the same
// date pays nothing.
class SevenRewardWindow : public WindowExtend {
 public:
  static constexpr const char* MASK_BUTTON_PREFAB = "Prefabs/MaskBtn";

  SevenRewardWindow();

  void OnCloseBtnClick(gui::EventContext& context) override;
  void OnClickObtain();
  void OnClickDouble();
  // The result of a rewarded video (nothing shows one): true claims twice the amount.
  void OnVideoClose(bool param);
  void SetRewardButtonState();
  void SetVideoState(const std::any& param = {});
  void RefreshGameTheme();
  void DisposeView();

  UISevenDayReward* _frmSevenDayReward = nullptr;
  std::vector<UIBtnDayReward*> _lstRewardButton;
  bool _canVideoReward = false;
  std::shared_ptr<platform::ObjectTemplate> _maskBtnPrefab;
  // The laid-over copy of the template and the graph that holds its place in the view.
  platform::GameObject* maskBtn() const { return maskCopy_.get(); }
  gui::GGraph* maskHolder = nullptr;
  bool claimed() const { return claimed_; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void InitView();
  void InitControl();
  void RemoveControl();
  void LoadMaskButton();
  void OnMaskLoaded(std::shared_ptr<platform::ObjectTemplate> prefab);
  // Pays `times` the day's amount, moves the calendar, closes. Once per window and date.
  void Claim(int times);
  void SaveRewardInfo();

  ThemeFollower theme_;
  ListenerToken videoToken_ = 0;
  ListenerToken obtainClick_ = 0, doubleClick_ = 0;
  platform::Ref<platform::GameObject> maskCopy_;
  bool claimed_ = false;
};

// Adds the window and its views to the "Lobby" package.
void RegisterSevenRewardWindows();

}  // namespace game
