#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

// ---- one slot of a wheel (its prize picture and text are designed per slot)

class UIRouletteItemBase : public ThemedView<gui::GComponent> {
 public:
  static const ViewBindings<UIRouletteItemBase>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlRewardType = nullptr;
  gui::GTextField* txtReward = nullptr;
};

class UIRouletteItem : public UIRouletteItemBase {
 public:
  static constexpr const char* URL = "ui://Lobby/RouletteItem";
  static std::shared_ptr<UIRouletteItem> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIRouletteItem>(URL); }
};
class UIRoulette2Item : public UIRouletteItemBase {
 public:
  static constexpr const char* URL = "ui://Lobby/Roulette2Item";
  static std::shared_ptr<UIRoulette2Item> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRoulette2Item>(URL);
  }
};
class UIRoulette3Item : public UIRouletteItemBase {
 public:
  static constexpr const char* URL = "ui://Lobby/Roulette3Item";
  static std::shared_ptr<UIRoulette3Item> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRoulette3Item>(URL);
  }
};

// ---- the six slots, turned as one by the wheel's transitions

class UIRouletteItemsBase : public ThemedView<gui::GComponent> {
 public:
  static const ViewBindings<UIRouletteItemsBase>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  static constexpr size_t kSlots = 6;
  std::array<UIRouletteItemBase*, kSlots> frmItems{};  // frmItem1 ... frmItem6
};

class UIRouletteItems : public UIRouletteItemsBase {
 public:
  static constexpr const char* URL = "ui://Lobby/RouletteItems";
  static std::shared_ptr<UIRouletteItems> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRouletteItems>(URL);
  }
};
class UIRoulette2Items : public UIRouletteItemsBase {
 public:
  static constexpr const char* URL = "ui://Lobby/Roulette2Items";
  static std::shared_ptr<UIRoulette2Items> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRoulette2Items>(URL);
  }
};
class UIRoulette3Items : public UIRouletteItemsBase {
 public:
  static constexpr const char* URL = "ui://Lobby/Roulette3Items";
  static std::shared_ptr<UIRoulette3Items> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRoulette3Items>(URL);
  }
};

// ---- buttons

// The hub of the wheel that starts a spin; ctrlShowIcon shows the video mark.
class UIRouletteBtn : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/RouletteBtn";
  static std::shared_ptr<UIRouletteBtn> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIRouletteBtn>(URL); }
  static const ViewBindings<UIRouletteBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlShowIcon = nullptr;
};

class UIRouletteRewardBtn : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/RouletteRewardBtn";
  static std::shared_ptr<UIRouletteRewardBtn> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRouletteRewardBtn>(URL);
  }
  static const ViewBindings<UIRouletteRewardBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlShowIcon = nullptr;
};

// ---- the wheels

// What every wheel view has: the spin ("rotate_star") and one landing per slot
// ("rotate_over1" ... "rotate_over6"), the extra-spin page and the slots.
class UIRouletteFrameBase : public ThemedView<gui::GComponent> {
 public:
  // The wheel's parts; `buttons`: with btnBack and btnStartRoulette.
  static const ViewBindings<UIRouletteFrameBase>& WheelBindings(bool buttons);
  static const ViewBindings<UIRouletteFrameBase>& Bindings() { return WheelBindings(true); }
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // The landing of slot `slot` (from 0), or null when the view has none.
  gui::Transition* LandingOf(int slot) const;
  gui::Transition* Spin() const;

  gui::Controller* ctrlRewardRouletteCount = nullptr;
  UIRouletteItemsBase* frmItems = nullptr;
  gui::GButton* btnBack = nullptr;           // null on the third wheel
  UIRouletteBtn* btnStartRoulette = nullptr;  // null on the third wheel

 protected:
  virtual bool HasButtons() const { return true; }
};

class UIRouletteFrame : public UIRouletteFrameBase {
 public:
  static constexpr const char* URL = "ui://Lobby/RouletteFrame";
  static std::shared_ptr<UIRouletteFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRouletteFrame>(URL);
  }
};
class UIRoulette2Frame : public UIRouletteFrameBase {
 public:
  static constexpr const char* URL = "ui://Lobby/Roulette2Frame";
  static std::shared_ptr<UIRoulette2Frame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRoulette2Frame>(URL);
  }
};
// Spins by itself: no buttons.
class UIRoulette3Frame : public UIRouletteFrameBase {
 public:
  static constexpr const char* URL = "ui://Lobby/Roulette3Frame";
  static std::shared_ptr<UIRoulette3Frame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRoulette3Frame>(URL);
  }
  static const ViewBindings<UIRouletteFrameBase>& Bindings() { return WheelBindings(false); }

 protected:
  bool HasButtons() const override { return false; }
};

// The prize of the first wheel: one ctrlRewardType page per slot.
class UIRouletteRewardFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/RouletteRewardFrame";
  static std::shared_ptr<UIRouletteRewardFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRouletteRewardFrame>(URL);
  }
  static const ViewBindings<UIRouletteRewardFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlRewardType = nullptr;
  UIRouletteRewardBtn* btnReward = nullptr;
  gui::GComponent* frame = nullptr;
};

// The wheel entrance of the in-game top bar ("Common" package). It has no live
// behaviour: every operation is inert, so it shows as designed and does nothing.
class UIRouletteEntranceBtn : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/RouletteEntranceBtn";
  static std::shared_ptr<UIRouletteEntranceBtn> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRouletteEntranceBtn>(URL);
  }
  static const ViewBindings<UIRouletteEntranceBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  void InitControl() {}
  void DisposeControl() {}
  void OnAddedToStage() {}
  void CheckActive() {}
  void SetActive(bool) {}
  void OnSetNotActive() {}
  void RefreshGameTheme() {}
  void OnClickSelf() {}
  void OnGoldenUpdate() {}
  void OnGameThemeChange() {}
  void OnTryCountUpdate() {}
  void OnVideoStateChange() {}
  bool isActive() const { return _isActive; }

  gui::Controller* ctrlTheme = nullptr;
  gui::GLoader* imgBox = nullptr;
  gui::Transition* tFadeOut = nullptr;
  gui::Transition* tFadeIn = nullptr;
  gui::Transition* tIdle = nullptr;

 private:
  bool _isActive = false;
};

// Make the toolkit build the wheel items as these views.
void BindRouletteLobbyViews();
void BindRouletteCommonViews();
// Declares what the views bind, for the package checks.
void DeclareRouletteBindings();

}  // namespace game
