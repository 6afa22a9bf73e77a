/*
 * Declares the view classes for the "Common" package's dialogs, pause menu, settings and language
 * screens. Each class pairs a package address with a factory, a shared binding table and raw
 * pointers to the parts of the built item, which window code then reads directly. The views nest:
 * UISettingWindow leads to UISettingBtnFrame and on to the setting bars, and UIMenuFrame leads to
 * its background and its entries. The pointers start null and own nothing, so they are useful only
 * after construction and while the view is alive.
 */
#pragma once
#include <memory>

#include "ui/Common/common_views.h"

namespace gui {
// Only pointers to these types appear below, so a declaration is enough; code that calls into a
// list or a rich text needs the full header.
class GList;
class GRichTextField;
}  // namespace gui

namespace game {

// ---- dialogs (their windows set the page of ctrlTheme and follow the theme)

class UIAskWindow : public gui::GComponent {
 public:
  // CreateInstance looks the item up by this address. The last part is the class name without its
  // UI prefix, so an item renamed in the package must be renamed here too.
  static constexpr const char* URL = "ui://Common/AskWindow";
  // The result is shared ownership: keep the shared_ptr for as long as the raw members taken from
  // the view are in use.
  static std::shared_ptr<UIAskWindow> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIAskWindow>(URL); }
  // Static, so the table can be read without building a view.
  static const ViewBindings<UIAskWindow>& Bindings();
  // The members below hold null until construction has run, so a constructor cannot use them.
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  gui::GRichTextField* txtContent = nullptr;
  UIBtnCommon* btnConfirm = nullptr;
  // The second answer; this button is the only member that UIConfirmWindow lacks.
  UIBtnCommon* btnCancel = nullptr;
};

// The one-answer counterpart of UIAskWindow. The two share no base beyond GComponent, so code that
// fills both dialogs has to be written for each type.
class UIConfirmWindow : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/ConfirmWindow";
  static std::shared_ptr<UIConfirmWindow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIConfirmWindow>(URL);
  }
  static const ViewBindings<UIConfirmWindow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  gui::GRichTextField* txtContent = nullptr;
  UIBtnCommon* btnConfirm = nullptr;
};

// ---- pause menu

class UIMenuBgFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/MenuBgFrame";
  static std::shared_ptr<UIMenuBgFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMenuBgFrame>(URL);
  }
  static const ViewBindings<UIMenuBgFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
  // The close button belongs to the background, so the pause menu reaches it as frmBg->btnClose,
  // with two pointers that can be null.
  UIBtnClose* btnClose = nullptr;
};

// One entry of the pause menu. It is a plain component and not a GButton, so calls such as
// SetTitle do not apply; its caption is lblBtnText.
class UIBtnMenuSelect : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/BtnMenuSelect";
  static std::shared_ptr<UIBtnMenuSelect> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnMenuSelect>(URL);
  }
  static const ViewBindings<UIBtnMenuSelect>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* buttonType = nullptr;
  UIBtnEmpty* btnSelect = nullptr;
  gui::GTextField* lblBtnText = nullptr;
  // Every instance carries the icons of all the entries: six pictures for five entries, because
  // sound has a separate open and closed one.
  gui::GImage* iconResume = nullptr;
  gui::GImage* iconHelp = nullptr;
  gui::GImage* icon_sound_close = nullptr;
  gui::GImage* icon_sound_open = nullptr;
  gui::GImage* iconLevel = nullptr;
  gui::GImage* iconHome = nullptr;
};

// The menu places one class five times, so a change to UIBtnMenuSelect shows in all five entries.
class UIMenuFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/MenuFrame";
  static std::shared_ptr<UIMenuFrame> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIMenuFrame>(URL); }
  static const ViewBindings<UIMenuFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  UIMenuBgFrame* frmBg = nullptr;
  UIBtnMenuSelect* btnResume = nullptr;
  UIBtnMenuSelect* btnHelp = nullptr;
  UIBtnMenuSelect* btnSound = nullptr;
  UIBtnMenuSelect* btnLevelSelect = nullptr;
  UIBtnMenuSelect* btnHome = nullptr;
  // Test the transitions for null before playing them, as UIBuyTipsMenu does with tShow.
  gui::Transition* jinchang = nullptr;
  gui::Transition* chuchang = nullptr;
};

// ---- settings (the window sets the bars' theme pages)

class UISoundBar : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/SoundBar";
  static std::shared_ptr<UISoundBar> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UISoundBar>(URL); }
  static const ViewBindings<UISoundBar>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // State and theme are separate controllers, so selecting a page in one leaves the other as it
  // was. The sound, rate and notification bars have both; the invite, language and login bars have
  // only the theme.
  gui::Controller* ctrlState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  // A button inside a button: the bar is a GButton as well, so there are two onClick listeners and
  // a handler must be added to the intended one.
  gui::GButton* btnSound = nullptr;
};

class UIInviteBar : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/InviteBar";
  static std::shared_ptr<UIInviteBar> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIInviteBar>(URL); }
  static const ViewBindings<UIInviteBar>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // The bars have no common base that exposes ctrlTheme, so setting the theme of all six means
  // naming each bar.
  gui::Controller* ctrlTheme = nullptr;
  gui::GButton* btnInvite = nullptr;
};

// The spelling "Langue" is part of the package address, so correcting it on one side only would
// break the lookup.
class UILangueBar : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/LangueBar";
  static std::shared_ptr<UILangueBar> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UILangueBar>(URL); }
  static const ViewBindings<UILangueBar>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  gui::GButton* btnLangue = nullptr;
  gui::GTextField* txtLangue = nullptr;
};

class UIRateBar : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/RateBar";
  static std::shared_ptr<UIRateBar> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIRateBar>(URL); }
  static const ViewBindings<UIRateBar>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  gui::GButton* btnRate = nullptr;
};

class UINotificationBar : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/NotificationBar";
  static std::shared_ptr<UINotificationBar> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UINotificationBar>(URL);
  }
  static const ViewBindings<UINotificationBar>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  gui::GButton* btnNotification = nullptr;
};

// Unlike the other bars it exposes no inner button, so clicks can be taken only from the bar
// itself.
class UILoginBar : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/LoginBar";
  static std::shared_ptr<UILoginBar> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UILoginBar>(URL); }
  static const ViewBindings<UILoginBar>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
};

class UISettingBtnFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/SettingBtnFrame";
  static std::shared_ptr<UISettingBtnFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISettingBtnFrame>(URL);
  }
  static const ViewBindings<UISettingBtnFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // From the window, a label in a bar is several steps away, for example
  // frmBtn->barLangue->txtLangue; each of these pointers is null by default and needs its own
  // check.
  UILoginBar* barLogin = nullptr;
  UISoundBar* barSound = nullptr;
  UIInviteBar* barInvite = nullptr;
  UIRateBar* barRate = nullptr;
  UILangueBar* barLangue = nullptr;
  UINotificationBar* barNotification = nullptr;
  gui::GTextField* txtUuid = nullptr;
};

// It has no ctrlTheme of its own; the theme pages to set are those of the bars inside frmBtn.
class UISettingWindow : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/SettingWindow";
  static std::shared_ptr<UISettingWindow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISettingWindow>(URL);
  }
  static const ViewBindings<UISettingWindow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // A GGraph despite the img prefix, so image calls are not available on it.
  gui::GGraph* imgBangs = nullptr;
  UISettingBtnFrame* frmBtn = nullptr;
};

// ---- language window

class UILangueRender : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/LangueRender";
  static std::shared_ptr<UILangueRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UILangueRender>(URL);
  }
  static const ViewBindings<UILangueRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Each instance has its own controller, so a theme change has to be applied to every item
  // already built.
  gui::Controller* ctrlTheme = nullptr;
  gui::GTextField* txtLangue = nullptr;
};

class UILangueWindow : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/LangueWindow";
  static std::shared_ptr<UILangueWindow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UILangueWindow>(URL);
  }
  static const ViewBindings<UILangueWindow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  UIWindowBase* frame = nullptr;
  // The list is exposed as it is; this class declares no method to fill it or to react to a
  // choice.
  gui::GList* lstLangue = nullptr;
};

namespace detail {
// These two sit in detail, unlike BindCloudViews and BindCoinViews, so callers outside that
// namespace have to qualify them.
void BindWindowViews();
void DeclareWindowViewBindings();
}  // namespace detail

}  // namespace game
