#pragma once
#include <memory>

#include "framework/core/listener_identity.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GGraph;
class GTextField;
}  // namespace gui

namespace game {

// The bar at the top of every game window: level caption, back to the stage grid,
// next level and the pause menu. It wires itself when built, so game windows only
// place it. The mission button stays hidden (so its mark and guide never show).
class UITopAreaFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/TopAreaFrame";
  static std::shared_ptr<UITopAreaFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UITopAreaFrame>(URL);
  }
  static const ViewBindings<UITopAreaFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlShowRoulette = nullptr;
  gui::GGraph* imgBangs = nullptr;
  gui::GTextField* txtLevel = nullptr;
  gui::GButton* btnMenu = nullptr;
  UIBtnBack* btnBack = nullptr;
  gui::GButton* btnRoulette = nullptr;  // the wheel entrance handles its own click
  UIBtnCommon* btnNextLevel = nullptr;
  gui::GButton* btnMission = nullptr;

  // Runs once, when the bar first reaches the stage.
  void OnAddedToStage();
  // The mission mark; nothing while the mission button is hidden.
  void RefreshMission();
  int missionRefreshes() const { return missionRefreshes_; }

 protected:
  void HandleDispose() override;

 private:
  ListenerToken missionCount_ = 0;
  ListenerToken missionStage_ = 0;
  int missionRefreshes_ = 0;
};

// Makes the toolkit build the bar's item as UITopAreaFrame.
void BindTopBarViews();
// Declares what the bar binds, for the package checks.
void DeclareTopBarBindings();
// Adds the binder to the window registry (one call at start-up).
void RegisterTopBarWindows();

}  // namespace game
