/*
 * Declares the view classes for package Common and the base that keeps some of them on the current
 * theme. A view is made through CreateInstance or as part of a larger design, and ConstructFromXML
 * then fills its public pointers from the table that Bindings returns. Those pointers are null
 * before that step and do not own what they point to. Views on ThemedView follow theme changes
 * until they are disposed; the others that have a ctrlTheme leave the choice of page to outside
 * code. The classes must be registered through BindCommonViews before objects are created.
 */
#pragma once
#include <memory>

#include "framework/core/theme_source.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"

namespace gui {
// Forward declarations are enough for the pointer fields below. Code that calls methods on these
// children has to include the headers of their classes itself.
class GGraph;
class GGroup;
class GImage;
class GLoader;
class GTextField;
class GTextInput;
}  // namespace gui

namespace game {

// Only declared here, which is enough for a return type by reference and for the friend line
// below. A source file that defines or uses a table needs the full template from view_binding.h.
template <class V>
class ViewBindings;

// A view whose controller "ctrlTheme" shows the current theme for as long as the
// view lives: set when built, again on every theme change, and no longer once the
// view is disposed.
template <class Base>
class ThemedView : public Base {
 public:
  // Null until BindTheme has run. It is a plain pointer and does not keep the controller alive.
  gui::Controller* ctrlTheme = nullptr;
  // The const reference lets others look at the follower without starting or stopping it through
  // this accessor.
  const ThemeFollower& themeFollower() const { return theme_; }

 protected:
  // Opens the protected BindTheme to every ViewBindings type, whichever view it serves, so that a
  // binding table can start the theme while other outside code cannot.
  template <class>
  friend class ViewBindings;
  void BindTheme() {
    // The call needs this-> because Base is a template parameter: without it the compiler would
    // not look for GetController in the base class.
    ctrlTheme = this->GetController("ctrlTheme");
    // Following comes last, as it needs the controller just looked up.
    theme_.Follow(ctrlTheme);
  }
  // The follower stops before the base class takes the view apart. In the other order a theme
  // change could still reach a controller of a view that is being disposed.
  void HandleDispose() override {
    theme_.Stop();
    Base::HandleDispose();
  }

 private:
  // Held by value, so each view has its own follower and stopping one leaves the others running.
  ThemeFollower theme_;
};

// ---- buttons and backgrounds that follow the theme by themselves

class UIBtnClose : public ThemedView<gui::GButton> {
 public:
  // The address names the package and then the item, here item BtnClose of package Common. An item
  // renamed in the design needs the same change here.
  static constexpr const char* URL = "ui://Common/BtnClose";
  // The caller gets a shared pointer and decides how long the button lives. The item must already
  // be registered as UIBtnClose, or the toolkit has no reason to build this class for it.
  static std::shared_ptr<UIBtnClose> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnClose>(URL); }
  // Static, so the table can be read from the type alone, without building a button.
  static const ViewBindings<UIBtnClose>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
};

class UIBtnBack : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Common/BtnBack";
  static std::shared_ptr<UIBtnBack> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnBack>(URL); }
  static const ViewBindings<UIBtnBack>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
};

class UIBtnCommon : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Common/BtnCommon";
  static std::shared_ptr<UIBtnCommon> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnCommon>(URL); }
  static const ViewBindings<UIBtnCommon>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Separate from the inherited ctrlTheme: the follower moves only the theme controller, so the
  // colour page is not reset by a theme change.
  gui::Controller* ctrlColor = nullptr;
};

class UICommonBgImg1 : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/CommonBgImg1";
  static std::shared_ptr<UICommonBgImg1> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICommonBgImg1>(URL);
  }
  static const ViewBindings<UICommonBgImg1>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
};

class UICommonBgImg2 : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/CommonBgImg2";
  static std::shared_ptr<UICommonBgImg2> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICommonBgImg2>(URL);
  }
  static const ViewBindings<UICommonBgImg2>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
};

class UICommonBgImg3 : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/CommonBgImg3";
  static std::shared_ptr<UICommonBgImg3> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICommonBgImg3>(URL);
  }
  static const ViewBindings<UICommonBgImg3>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
};

class UICommonTitleBgImg : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/CommonTitleBgImg";
  static std::shared_ptr<UICommonTitleBgImg> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICommonTitleBgImg>(URL);
  }
  static const ViewBindings<UICommonTitleBgImg>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // A loader and not a fixed image, so its picture can be replaced while the view lives.
  gui::GLoader* imgBg = nullptr;
};

class UICommonTitleBgImg2 : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/CommonTitleBgImg2";
  static std::shared_ptr<UICommonTitleBgImg2> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICommonTitleBgImg2>(URL);
  }
  static const ViewBindings<UICommonTitleBgImg2>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GLoader* imgBg = nullptr;
};

// ---- the two window frames (themed too)

// The frame of dialogs; WindowExtend wires its btnClose to the window's close handler.
class UIWindowBase : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/WindowBase";
  static std::shared_ptr<UIWindowBase> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIWindowBase>(URL);
  }
  static const ViewBindings<UIWindowBase>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Typed as the themed button, which keeps its own page on the theme, so the frame's owner has
  // only clicks to deal with.
  UIBtnClose* btnClose = nullptr;
};

// The frame of full-screen windows; the window sizes imgBangs to the screen's notch.
class UIFullScreenWindowBase : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/FullScreenWindowBase";
  static std::shared_ptr<UIFullScreenWindowBase> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFullScreenWindowBase>(URL);
  }
  static const ViewBindings<UIFullScreenWindowBase>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // A graph here, whereas imgBg in other views is a loader or an image: the prefix of a name does
  // not tell the type.
  gui::GGraph* imgBangs = nullptr;
  UIBtnClose* btnClose = nullptr;
};

// ---- plain views placed in designs

// The coloured body of the pause menu's buttons. colorType_2 is the same controller.
class UIBtnEmpty : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/BtnEmpty";
  static std::shared_ptr<UIBtnEmpty> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnEmpty>(URL); }
  static const ViewBindings<UIBtnEmpty>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* colorType = nullptr;
  // Set by ConstructFromXML after binding. Selecting a page through either pointer changes the
  // same controller.
  gui::Controller* colorType_2 = nullptr;
  gui::GImage* iconbg = nullptr;
};

// A divider strip, tinted the collection's teal when built.
class UIHxXiaDiy : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/HxXiaDiy";
  // Read as RRGGBB this is red 62, green 185 and blue 174, since 0x3E is 62, 0xB9 is 185 and 0xAE
  // is 174.
  static constexpr int kTint = 0x3EB9AE;
  static std::shared_ptr<UIHxXiaDiy> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIHxXiaDiy>(URL); }
  static const ViewBindings<UIHxXiaDiy>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GImage* imgBg = nullptr;
};

// The tutorial hand.
class UICommonGuideFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/CommonGuideFrame";
  static std::shared_ptr<UICommonGuideFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICommonGuideFrame>(URL);
  }
  static const ViewBindings<UICommonGuideFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Has the two pages "0" and "1". Nothing in this class selects a page or plays the transitions
  // below.
  gui::Controller* ctrlType = nullptr;
  gui::GImage* hand1 = nullptr;
  gui::GImage* hand2 = nullptr;
  gui::Transition* tClick = nullptr;
  gui::Transition* tClick1 = nullptr;
};

// The shine over a solved board: the board's snapshot goes into imgMask, which masks it.
class UIFinishEffectFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/FinishEffectFrame";
  static std::shared_ptr<UIFinishEffectFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFinishEffectFrame>(URL);
  }
  static const ViewBindings<UIFinishEffectFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Must be a loader, as the snapshot is only known at run time and has to be put in then.
  gui::GLoader* imgMask = nullptr;
  gui::Transition* tliuguang = nullptr;
};

// The base of the radar chart.
class UINoFillPolygon : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/NoFillPolygon";
  static std::shared_ptr<UINoFillPolygon> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UINoFillPolygon>(URL);
  }
  static const ViewBindings<UINoFillPolygon>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Null until the view is built, so drawing into either graph has to wait for that.
  gui::GGraph* graphPolygon = nullptr;
  gui::GGraph* graphMask = nullptr;
};

class UIBtnVideo : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/BtnVideo";
  static std::shared_ptr<UIBtnVideo> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnVideo>(URL); }
  static const ViewBindings<UIBtnVideo>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // A field of this class and not the one from ThemedView: the button does not change its page on
  // a theme change, so other code has to.
  gui::Controller* ctrlTheme = nullptr;
  gui::GImage* imgNumBG = nullptr;
  gui::GTextField* txtCnt = nullptr;
  gui::GGroup* gTimes = nullptr;
  gui::GGroup* gButton = nullptr;
};

class UIBtnAgree : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/BtnAgree";
  static std::shared_ptr<UIBtnAgree> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnAgree>(URL); }
  static const ViewBindings<UIBtnAgree>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // An image despite the prefix; the button is the enclosing object.
  gui::GImage* btnAgree = nullptr;
};

class UIBtnDisagree : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/BtnDisagree";
  static std::shared_ptr<UIBtnDisagree> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnDisagree>(URL);
  }
  static const ViewBindings<UIBtnDisagree>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Also an image, as in UIBtnAgree, and the two classes share no base of their own, so code for
  // both has to treat them as GButton.
  gui::GImage* btnDisagree = nullptr;
};

// A console form that no window shows.
class UIGMInstructionFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/GMInstructionFrame";
  static std::shared_ptr<UIGMInstructionFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGMInstructionFrame>(URL);
  }
  static const ViewBindings<UIGMInstructionFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // The input field, while txtContent is plain text that the user cannot edit.
  gui::GTextInput* txtGMInstruction = nullptr;
  gui::GButton* btnOk = nullptr;
  gui::GButton* btnClose = nullptr;
  gui::GTextField* txtContent = nullptr;
};

// ---- the coin background of full-screen windows (the counter's logic comes with the coin widget)

// Its owner sets the theme page; the background does not follow it by itself.
class UICoinComBgImg1 : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/CoinComBgImg1";
  static std::shared_ptr<UICoinComBgImg1> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICoinComBgImg1>(URL);
  }
  static const ViewBindings<UICoinComBgImg1>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Code that creates this background must set the page once at the start and again on each theme
  // change.
  gui::Controller* ctrlTheme = nullptr;
  gui::GLoader* imgBg = nullptr;
};

class UICoinComBgImg2 : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/CoinComBgImg2";
  static std::shared_ptr<UICoinComBgImg2> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICoinComBgImg2>(URL);
  }
  static const ViewBindings<UICoinComBgImg2>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  // Works like the field in UICoinComBgImg1, but belongs to an unrelated class, so an owner of
  // both has to set each one.
  gui::GLoader* imgBg = nullptr;
};

// The window (CoinBackWindow) sets its theme page and follows the theme.
class UICoinBackModalBG : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/CoinBackModalBG";
  static std::shared_ptr<UICoinBackModalBG> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICoinBackModalBG>(URL);
  }
  static const ViewBindings<UICoinBackModalBG>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Covers only this background's own controller. The title background and back button inside it
  // are themed views and follow by themselves.
  gui::Controller* ctrlTheme = nullptr;
  gui::GGraph* imgBangs = nullptr;
  UICommonTitleBgImg* imgTitleBg = nullptr;
  UIBtnBack* btnBack = nullptr;
  // Kept as the plain component type, so this header does not depend on the class of the coin
  // widget.
  gui::GComponent* frmCoin = nullptr;
  gui::GTextField* txtTitle = nullptr;
};

namespace detail {
// Run once at start-up through CommonBinder::BindAll, before the first Common view is created.
void BindCommonViews();
void DeclareCommonViewBindings();
}  // namespace detail

}  // namespace game
