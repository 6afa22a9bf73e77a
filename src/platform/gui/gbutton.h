#pragma once
#include <memory>
#include <string>

#include "platform/gui/gcomponent.h"

namespace audio {
class AudioClip;
}

namespace gui {

enum class ButtonMode { Common, Check, Radio };

// A component that behaves as a button. Its look comes from the controller named
// "button" (pages up, down, over, selectedOver, disabled, selectedDisabled; any may
// be missing), its text from the child "title" and its picture from the child "icon".
//
// Common buttons show "down" while pressed; check buttons toggle `selected` on click,
// radio buttons turn it on. A click fires onChanged when it changed the selection.
// With a related controller (a radio group) the button is selected while that
// controller shows its page, and selecting the button selects the page.
class GButton : public GComponent {
 public:
  static constexpr const char* kUp = "up";
  static constexpr const char* kDown = "down";
  static constexpr const char* kOver = "over";
  static constexpr const char* kSelectedOver = "selectedOver";
  static constexpr const char* kDisabled = "disabled";
  static constexpr const char* kSelectedDisabled = "selectedDisabled";

  GButton();

  ButtonMode mode() const { return mode_; }
  void SetMode(ButtonMode m);

  const std::string& title() const { return title_; }
  void SetTitle(std::string_view t);
  const std::string& selectedTitle() const { return selectedTitle_; }
  void SetSelectedTitle(std::string_view t);
  std::string text() const override { return title_; }
  void SetText(std::string_view t) override { SetTitle(t); }
  std::string icon() const override { return icon_; }
  void SetIcon(std::string_view url) override;
  void SetSelectedIcon(std::string_view url);
  // The title's colour, when the title object has one.
  Color color() const override;
  void SetColor(Color c) override;

  bool selected() const { return selected_; }
  // Setting it from code does not fire onChanged.
  void SetSelected(bool s);
  // Whether a click changes `selected` (check and radio modes).
  bool changeStateOnClick = true;

  void SetEnabled(bool e) override;

  // The click sound: the global one (UIConfig::buttonSound) unless the button has
  // its own, or none.
  void UseDefaultSound();
  void SetSound(std::shared_ptr<audio::AudioClip> clip);
  void SetNoSound();
  float soundVolumeScale = 1;
  // The clip a click of this button plays now (null: silent).
  std::shared_ptr<audio::AudioClip> clickSound() const;

  // Finds the controller "button" and the children "title" and "icon". Packages call
  // it while building; a button assembled in code calls it once its parts are added.
  void BindParts();

  void SetRelatedController(Controller* c, std::string pageId);
  Controller* relatedController() const { return related_; }

  Controller* buttonController() const { return buttonController_; }
  GObject* titleObject() const { return titleObject_.get(); }
  GObject* iconObject() const { return iconObject_.get(); }
  // The page shown now (the button controller's page name, or the state's name).
  const std::string& state() const { return state_; }

  EventListener onChanged;

  void ConstructExtension(const pugi::xml_node& itemXml, BuildContext& ctx) override;
  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;
  void SetupAfterAdd(const pugi::xml_node& xml, BuildContext& ctx) override;
  void HandleControllerChanged(Controller* c) override;

 protected:
  void HandleTouchBegin(EventContext& ctx) override;
  void HandleTouchMove(EventContext& ctx) override;
  void HandleTouchEnd(EventContext& ctx) override;
  void HandleClick(EventContext& ctx) override;
  void HandleRollOver(EventContext& ctx) override;
  void HandleRollOut(EventContext& ctx) override;
  void HandleGrayedChanged() override { UpdateState(); }

 private:
  enum class Sound { Default, Own, None };
  void UpdateState();
  void SetState(const char* page);
  void ApplyTitle();
  void ApplyIcon();
  void PlaySound();

  ButtonMode mode_ = ButtonMode::Common;
  std::string title_, selectedTitle_, icon_, selectedIcon_;
  bool selected_ = false;
  bool down_ = false, over_ = false;
  bool disabledByPage_ = false;  // disabled through the "disabled" page rather than graying
  int downTouch_ = -1;
  Sound sound_ = Sound::Default;
  std::shared_ptr<audio::AudioClip> ownSound_;
  Controller* buttonController_ = nullptr;
  Controller* related_ = nullptr;
  std::string relatedPageId_;
  Ref<GObject> titleObject_, iconObject_;
  std::string state_ = kUp;
};

}  // namespace gui
