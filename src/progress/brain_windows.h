#pragma once
#include <memory>
#include <vector>

#include "framework/core/listener_identity.h"
#include "framework/core/theme_source.h"
#include "framework/window/coin_back_window.h"
#include "framework/window/window_extend.h"
#include "lobby/game_cfg.h"
#include "platform/tween/tween.h"
#include "progress/brain_model.h"

namespace game {

class UIBrainFrame;
class UIBrainTipFrame;
class UIBrainRankFrame;
class UIBrainRankRender;
class UIBrainAddEffectFrame;

// What the brain page's buttons do. Only the tip opens something: there is no
// friends service behind the friend panel, so its operations have nothing to do.
class BrainController {
 public:
  void OpenHandle() {}
  // Opens BRAIN_TIP.
  void ClickTipHandle();
  void FacebookFriendInit() {}
  void ClickFacebookLoginHandle() {}
  void ClickFacebookInviteHandle() {}
  void ClickFriendListItemHandle(int) {}
};

// BRAIN: the brain page (total, radar chart, attribute list, friend panel) over the
// coin background, opened by the lobby's brain tab.
class BrainWindow : public CoinBackWindow {
 public:
  BrainWindow();

  void RefreshBrainValue();
  void RefreshGameTheme();
  void OnTipBtnClick();
  void OnBrainValueUpdate() { RefreshBrainValue(); }

  UIBrainFrame* frmBrain() const { return _frmBrain; }
  BrainController* brainController() const { return _brainController.get(); }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  BrainModel* _brainModel = nullptr;
  UIBrainFrame* _frmBrain = nullptr;
  std::unique_ptr<BrainController> _brainController;
  ThemeFollower theme_;
  ListenerToken valueToken_ = 0;
  uint64_t tipToken_ = 0;
};

// BRAIN_TIP: which games raise which attribute.
class BrainTipWindow : public WindowExtend {
 public:
  BrainTipWindow();

  // One line per attribute: its name, ": " and its games' names joined by ", ".
  void RefreshBrainGames();
  void RefreshGameTheme() { theme_.Refresh(); }
  // The text RefreshBrainGames shows, from the lobby's game order.
  static std::string BrainGamesText();

  UIBrainTipFrame* frmBrainTip() const { return _frmBrainTip; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  UIBrainTipFrame* _frmBrainTip = nullptr;
  ThemeFollower theme_;
};

// BRAIN_RANK: the simulated ranking for the selected game's attribute, with the
// player's row sliding up from the bottom to its place.
class BrainRankWindow : public WindowExtend {
 public:
  BrainRankWindow();

  void InitRankList();
  void ShowRankUpEffect();
  void UpdateRankList();

  int selfRank() const { return _selfRank; }
  const std::vector<PlayerBrainData>& rows() const { return _lstPlayerBrainData; }
  const std::vector<UIBrainRankRender*>& rowViews() const { return _lstBrainRankRender; }
  UIBrainRankFrame* frmBrainRank() const { return _frmBrainRank; }
  // Seconds the player's row takes to slide to its place.
  float SlideSeconds() const { return static_cast<float>(BrainModel::kRankRows - _selfRank) * 0.05f; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void ShowNumber(UIBrainRankRender* row, int place);

  int _selfRank = 0;
  std::vector<PlayerBrainData> _lstPlayerBrainData;
  UIBrainRankFrame* _frmBrainRank = nullptr;
  std::vector<UIBrainRankRender*> _lstBrainRankRender;
  tween::Sequence _seqRankUpEffect;
  bool effectStarted_ = false;
};

// BRAIN_ADD_EFFECT: the gain effect of one attribute. Argument: the BrainType.
class BrainAddEffectWindow : public WindowExtend {
 public:
  explicit BrainAddEffectWindow(BrainType brainType);

  // The effect item of the attribute; null (Warning) for a value that is none of them.
  std::shared_ptr<gui::GComponent> CreateBrainAddEffect();
  BrainType brainType() const { return _brainType; }
  gui::GComponent* effect() const { return effect_; }

 protected:
  void OnInit() override;

 private:
  BrainType _brainType;
  UIBrainAddEffectFrame* _frmBrainAddEffect = nullptr;
  gui::GComponent* effect_ = nullptr;
};

// Registers the four windows with the "Brain" package and its binder.
void RegisterBrainWindows();

}  // namespace game
