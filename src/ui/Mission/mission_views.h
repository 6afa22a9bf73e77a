#pragma once
#include <memory>
#include <string>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"

namespace gui {
class Controller;
class GList;
class GProgressBar;
class GTextField;
}  // namespace gui

namespace game {

struct MissionData;

// The claim / go button of a mission row: ctrlReward 1 claims, 0 goes.
class UIOnceRewardBtn : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Mission/OnceRewardBtn";
  static std::shared_ptr<UIOnceRewardBtn> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIOnceRewardBtn>(URL);
  }
  static const ViewBindings<UIOnceRewardBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlReward = nullptr;
};

// One mission: its description, the current stage's bar and coins, the button.
class UIMissionRender : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Mission/MissionRender";
  static std::shared_ptr<UIMissionRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMissionRender>(URL);
  }
  static const ViewBindings<UIMissionRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Shows the mission with that id; a row of no mission (or of one without progress) is hidden.
  void SetMissionData(const std::string& missionId);
  // The row's mission, none when it has none.
  const MissionData* missionData() const;
  const std::string& missionId() const { return missionId_; }
  void OnRewardBtnClick();

  gui::Controller* ctrlComplete = nullptr;
  gui::GTextField* txtMissionDesc = nullptr;
  gui::GProgressBar* pgbMission = nullptr;
  UIOnceRewardBtn* btnReward = nullptr;
  gui::GTextField* txtRewardCoin = nullptr;

 protected:
  void HandleDispose() override;

 private:
  std::string missionId_;
  uint64_t clickToken_ = 0;
};

// The mission window's content.
class UIMissionFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Mission/MissionFrame";
  static std::shared_ptr<UIMissionFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMissionFrame>(URL);
  }
  static const ViewBindings<UIMissionFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GComponent* frame = nullptr;
  gui::GList* lstMission = nullptr;
  gui::GButton* btnAllReward = nullptr;
};

// The "Mission" package's view classes.
struct MissionBinder {
  static void BindAll();
  // Declares what the views bind, for the package checks.
  static void DeclareBindings();
};

}  // namespace game
