#pragma once
#include <array>
#include <memory>

#include "framework/core/listener_identity.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcombobox.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GList;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

class AchievementManager;
class AchievementTask;

// ---- seven-day reward ("Lobby"); the window sets their theme pages

// One day of the calendar: rewardState "received" (reached) or "unreceived".
class UIBtnDayReward : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnDayReward";
  static std::shared_ptr<UIBtnDayReward> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnDayReward>(URL);
  }
  static const ViewBindings<UIBtnDayReward>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* rewardState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  gui::GTextField* txtDay = nullptr;
  gui::GTextField* txtRewardNum = nullptr;
};

class UIBtnDouble : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnDouble";
  static std::shared_ptr<UIBtnDouble> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnDouble>(URL); }
  static const ViewBindings<UIBtnDouble>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  gui::Transition* liugaung = nullptr;
};

class UISevenDayReward : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/SevenDayReward";
  static constexpr int kDays = 7;
  static std::shared_ptr<UISevenDayReward> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISevenDayReward>(URL);
  }
  static const ViewBindings<UISevenDayReward>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  std::array<UIBtnDayReward*, kDays> btnDays{};  // btnDay1 ... btnDay7
  gui::GButton* btnObtain = nullptr;
  UIBtnDouble* btnDouble = nullptr;
  gui::GComponent* frame = nullptr;
};

// ---- achievements ("Lobby")

// The take button of a row: ctrlState 0 complete, 1 under way, 2 received.
class UIBtnReceive : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnReceive";
  static std::shared_ptr<UIBtnReceive> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnReceive>(URL); }
  static const ViewBindings<UIBtnReceive>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
};

// A row of the filter's drop-down: ctrlState 1 on the first row, 2 on the last.
class UIComBoxAchievementSort_item : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/ComBoxAchievementSort_item";
  static std::shared_ptr<UIComBoxAchievementSort_item> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIComBoxAchievementSort_item>(URL);
  }
  static const ViewBindings<UIComBoxAchievementSort_item>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
};

// The first and the last of `count` rows get their rounded ends; the others keep theirs.
void MarkSortRowEnds(int index, int count, gui::GObject* row);

// The filter's drop-down: one row per filter group, not draggable.
class UIComBoxAchievementSort_popup : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/ComBoxAchievementSort_popup";
  static std::shared_ptr<UIComBoxAchievementSort_popup> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIComBoxAchievementSort_popup>(URL);
  }
  static const ViewBindings<UIComBoxAchievementSort_popup>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GList* list = nullptr;
};

// The filter: a combo box whose drop-down is the popup above. The box keeps the ends
// of its rows marked whenever it fills its list.
class UIComBoxAchievementSort : public ThemedView<gui::GComboBox> {
 public:
  static constexpr const char* URL = "ui://Lobby/ComBoxAchievementSort";
  static std::shared_ptr<UIComBoxAchievementSort> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIComBoxAchievementSort>(URL);
  }
  static const ViewBindings<UIComBoxAchievementSort>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GObject* imgBG = nullptr;
};

// One achievement of the list. The renderer hands it its task; btnReceive pays a
// complete one, or leads to where the counted events happen.
class UIAchievementRender : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/AchievementRender";
  static std::shared_ptr<UIAchievementRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIAchievementRender>(URL);
  }
  static const ViewBindings<UIAchievementRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Shows the task (state, texts); null shows an empty row.
  void Show(AchievementTask* task, bool isReceive);
  void OnReceiveClick();
  // The state page: 0 complete, 1 under way, 2 received.
  static int StateOf(const AchievementTask& task, bool isReceive);

  gui::Controller* ctrlState = nullptr;
  gui::GTextField* txtAchName = nullptr;
  gui::GTextField* txtAcheDesc = nullptr;
  gui::GTextField* txtCheck = nullptr;
  gui::GTextField* txtGold = nullptr;
  gui::GTextField* txtAchPoint = nullptr;
  UIBtnReceive* btnReceive = nullptr;
  AchievementTask* _task = nullptr;
  AchievementManager* _manager = nullptr;
};

// The achievement list with its filter and the point total.
class UIAchievementFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/AchievementFrame";
  static std::shared_ptr<UIAchievementFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIAchievementFrame>(URL);
  }
  static const ViewBindings<UIAchievementFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // The point total, the item count and the rows again.
  void Refresh();
  void OnSortChanged();

  gui::GList* lstAchievement = nullptr;
  UIComBoxAchievementSort* comboxSort = nullptr;
  gui::GComboBox* _comboBox = nullptr;
  gui::GTextField* txtPoint = nullptr;
  gui::GButton* btnBack = nullptr;
  gui::GButton* btnShare = nullptr;

 protected:
  void HandleDispose() override;

 private:
  ListenerToken progressToken_ = 0, pointToken_ = 0;
};

// ---- the coin flight after a payment ("Common")

class UIAchievementRewardMoveFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/AchievementRewardMoveFrame";
  static std::shared_ptr<UIAchievementRewardMoveFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIAchievementRewardMoveFrame>(URL);
  }
  static const ViewBindings<UIAchievementRewardMoveFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Transition* coin_anim = nullptr;
  gui::GObject* icon1 = nullptr;
  gui::GObject* icon2 = nullptr;
  gui::GObject* icon3 = nullptr;
};

// Binders of these views, per package, and what they bind (for the package checks).
void BindSevenRewardViews();
void BindAchievementLobbyViews();
void BindAchievementCommonViews();
void DeclareRewardBindings();

}  // namespace game
