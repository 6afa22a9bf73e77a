/*
 * Turns touch, hover, selection and enabling into one page of the look controller, and keeps the
 * title and icon children in step. Input handlers change flags and call UpdateState, which ranks
 * them into a page name; SetState then maps that name to a page the controller has. Selection is
 * linked with a related controller in both directions: SetSelected selects its page, and
 * HandleControllerChanged reads the page back. BindParts has to find the parts before a title,
 * icon or state can show; until then the values are just stored.
 */
#include "platform/gui/gbutton.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gui/package.h"
#include "platform/gui/ui_config.h"

namespace gui {

namespace {

// One source for every button; never freed, so no exit-order trouble with the mixer.
audio::AudioSource& ClickSource() {
  static auto* source = new audio::AudioSource();
  return *source;
}

}  // namespace

GButton::GButton() { SetOpaque(true); }

void GButton::SetMode(ButtonMode m) {
  if (m == mode_) return;
  mode_ = m;
  if (mode_ == ButtonMode::Common) SetSelected(false);
}

void GButton::BindParts() {
  buttonController_ = FindController("button");
  titleObject_ = Ref<GObject>(FindChild("title"));
  iconObject_ = Ref<GObject>(FindChild("icon"));
  // A title set before binding wins; otherwise the child's designed text is adopted, so ApplyTitle
  // below doesn't blank it. The icon follows the same rule.
  if (GObject* t = titleObject_.get(); t && title_.empty()) title_ = t->text();
  if (GObject* i = iconObject_.get(); i && icon_.empty()) icon_ = i->icon();
  ApplyTitle();
  ApplyIcon();
  UpdateState();
}

void GButton::SetTitle(std::string_view t) {
  title_ = std::string(t);
  ApplyTitle();
}

void GButton::SetSelectedTitle(std::string_view t) {
  selectedTitle_ = std::string(t);
  ApplyTitle();
}

void GButton::SetIcon(std::string_view url) {
  icon_ = std::string(url);
  ApplyIcon();
}

void GButton::SetSelectedIcon(std::string_view url) {
  selectedIcon_ = std::string(url);
  ApplyIcon();
}

// With title "Play" and selected title "Stop", selecting shows "Stop" and deselecting shows "Play"
// again. Without a selected title, "Play" stays in both states.
void GButton::ApplyTitle() {
  if (GObject* t = titleObject_.get())
    t->SetText(selected_ && !selectedTitle_.empty() ? selectedTitle_ : title_);
}

void GButton::ApplyIcon() {
  if (GObject* i = iconObject_.get()) i->SetIcon(selected_ && !selectedIcon_.empty() ? selectedIcon_ : icon_);
}

Color GButton::color() const {
  GObject* t = titleObject_.get();
  return t ? t->color() : Color::White();
}

void GButton::SetColor(Color c) {
  if (GObject* t = titleObject_.get()) t->SetColor(c);
}

// Deselecting leaves the related controller on its page; only selecting moves it. Common mode
// forces false, which is how SetMode clears a selection.
void GButton::SetSelected(bool s) {
  if (mode_ == ButtonMode::Common) s = false;
  if (s == selected_) return;
  // Set before the controller is touched: if the page change comes back through
  // HandleControllerChanged, the flag already matches and nothing is applied twice.
  selected_ = s;
  ApplyTitle();
  ApplyIcon();
  UpdateState();
  if (selected_ && related_ && related_->selectedPageId() != relatedPageId_)
    related_->SetSelectedPageId(relatedPageId_);
}

void GButton::SetEnabled(bool e) {
  if (buttonController_ && buttonController_->HasPage(kDisabled)) {
    // The package draws the disabled look; no graying on top.
    disabledByPage_ = !e;
    // The base SetEnabled is bypassed on this path, so touch input has to be switched here.
    SetTouchable(e);
    UpdateState();
  } else {
    disabledByPage_ = false;
    GObject::SetEnabled(e);
  }
}

void GButton::UseDefaultSound() {
  sound_ = Sound::Default;
  ownSound_.reset();
}

void GButton::SetSound(std::shared_ptr<audio::AudioClip> clip) {
  // A null clip means silence, not a return to the default sound.
  sound_ = clip ? Sound::Own : Sound::None;
  ownSound_ = std::move(clip);
}

void GButton::SetNoSound() {
  sound_ = Sound::None;
  ownSound_.reset();
}

// The default is looked up on each call, so a new UIConfig::buttonSound also reaches buttons built
// earlier.
std::shared_ptr<audio::AudioClip> GButton::clickSound() const {
  switch (sound_) {
    case Sound::Own: return ownSound_;
    case Sound::None: return nullptr;
    case Sound::Default: break;
  }
  return UIConfig::buttonSound;
}

void GButton::PlaySound() {
  if (!UIConfig::buttonSoundEnabled) return;
  auto clip = clickSound();
  if (!clip) return;
  ClickSource().PlayOneShot(std::move(clip), UIConfig::buttonSoundVolumeScale * soundVolumeScale);
}

// The controller decides: the selection is taken from its current page, without onChanged. The
// pointer is not owned, so the controller has to outlive the link.
void GButton::SetRelatedController(Controller* c, std::string pageId) {
  related_ = c;
  relatedPageId_ = std::move(pageId);
  if (related_) {
    bool sel = related_->selectedPageId() == relatedPageId_;
    if (sel != selected_) {
      selected_ = sel;
      ApplyTitle();
      ApplyIcon();
      UpdateState();
    }
  }
}

// Disabled outranks selected, which outranks press and hover. A selected button rests on "down"
// and shows "selectedOver" only while hovered and not pressed.
void GButton::UpdateState() {
  bool disabled = disabledByPage_ || (grayed() && buttonController_ && buttonController_->HasPage(kDisabled));
  if (disabled)
    SetState(selected_ ? kSelectedDisabled : kDisabled);
  else if (selected_)
    SetState(over_ && !down_ ? kSelectedOver : kDown);
  else
    SetState(down_ ? kDown : over_ ? kOver : kUp);
}

void GButton::SetState(const char* page) {
  // Fall back along the looks a package may leave out.
  std::string p = page;
  Controller* c = buttonController_;
  auto has = [&](const std::string& n) { return c && c->HasPage(n); };
  // One fallback step: a missing "selectedDisabled" becomes "disabled" if that page exists, else
  // "down". If the substitute is missing too, the controller keeps its page, yet state_ still
  // takes the name.
  if (!has(p)) {
    if (p == kSelectedOver) p = kDown;
    else if (p == kSelectedDisabled) p = has(kDisabled) ? kDisabled : kDown;
    else if (p == kOver || p == kDisabled) p = kUp;
  }
  state_ = p;
  if (has(p) && c->selectedPage() != p) c->SetSelectedPage(p);
}

void GButton::HandleTouchBegin(EventContext& ctx) {
  // The first finger owns the press; others are ignored until it is released.
  if (downTouch_ >= 0) return;
  downTouch_ = ctx.touchId();
  down_ = true;
  // Touch-move reaches only objects that captured the touch, and HandleTouchMove depends on it.
  ctx.CaptureTouch();
  UpdateState();
}

void GButton::HandleTouchMove(EventContext& ctx) {
  if (ctx.touchId() != downTouch_) return;
  // Sliding off the button shows it released and sliding back presses it again; downTouch_ stays
  // set throughout.
  bool inside = HitTestSelf(GlobalToLocal(ctx.position()));
  if (inside != down_) {
    down_ = inside;
    UpdateState();
  }
}

void GButton::HandleTouchEnd(EventContext& ctx) {
  if (ctx.touchId() != downTouch_) return;
  downTouch_ = -1;
  down_ = false;
  UpdateState();
}

void GButton::HandleClick(EventContext& ctx) {
  // A click with no pointer event behind it stays silent.
  if (ctx.inputEvent) PlaySound();
  if (!changeStateOnClick) return;
  // The selection changes before onChanged, so handlers read the new value. Clicking a radio
  // button that is already selected fires nothing.
  if (mode_ == ButtonMode::Check) {
    SetSelected(!selected_);
    DispatchEvent(onChanged);
  } else if (mode_ == ButtonMode::Radio && !selected_) {
    SetSelected(true);
    DispatchEvent(onChanged);
  }
}

void GButton::HandleRollOver(EventContext&) {
  over_ = true;
  UpdateState();
}

void GButton::HandleRollOut(EventContext&) {
  over_ = false;
  UpdateState();
}

// When the related controller leaves this button's page, the button deselects itself. That is how
// picking one button of a radio group clears the previous one.
void GButton::HandleControllerChanged(Controller* c) {
  if (c && c == related_) {
    bool sel = c->selectedPageId() == relatedPageId_;
    if (sel != selected_) {
      selected_ = sel;
      ApplyTitle();
      ApplyIcon();
      UpdateState();
    }
  }
  GComponent::HandleControllerChanged(c);
}

void GButton::ConstructExtension(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::ConstructExtension(xml, ctx);
  std::string m = PackageFormat::String(xml, "mode", "common");
  if (m == "check") mode_ = ButtonMode::Check;
  else if (m == "radio") mode_ = ButtonMode::Radio;
  else if (m != "common") platform::Log::Warning("Package: unknown button mode \"" + m + "\" of \"" + name + "\"");
  if (auto s = xml.attribute("sound")) {
    std::string path = s.as_string();
    if (path.empty() || path == "none") SetNoSound();
    else SetSound(platform::Resources::Instance().Load<audio::AudioClip>(path));
  }
  soundVolumeScale = PackageFormat::Float(xml, "soundVolume", soundVolumeScale);
  // Comes after the base call, so that the parts built there can be found by name.
  BindParts();
}

void GButton::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::SetupBeforeAdd(xml, ctx);
  using F = PackageFormat;
  if (auto a = xml.attribute("title")) SetTitle(ctx.Text(a.as_string()));
  if (auto a = xml.attribute("selectedTitle")) SetSelectedTitle(ctx.Text(a.as_string(), "selectedTitle"));
  if (auto a = xml.attribute("icon")) SetIcon(a.as_string());
  if (auto a = xml.attribute("selectedIcon")) SetSelectedIcon(a.as_string());
  Color c;
  if (F::ColorAttr(xml, "titleColor", c)) SetColor(c);
  if (auto s = xml.attribute("sound")) {
    std::string path = s.as_string();
    if (path.empty() || path == "none") SetNoSound();
    else SetSound(platform::Resources::Instance().Load<audio::AudioClip>(path));
  }
  // The current scale is the default, so an instance without the attribute keeps the value read in
  // ConstructExtension.
  soundVolumeScale = F::Float(xml, "soundVolume", soundVolumeScale);
  // Has an effect only in check and radio modes, so the mode must be known by now.
  if (xml.attribute("selected")) SetSelected(F::Bool(xml, "selected"));
}

void GButton::SetupAfterAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::SetupAfterAdd(xml, ctx);
  // controller="tabs" page="second": a radio group on the parent's controller.
  if (auto a = xml.attribute("controller")) {
    Controller* c = ctx.owner ? ctx.owner->FindController(a.as_string()) : nullptr;
    if (!c) {
      platform::Log::Warning("Package: no controller \"" + std::string(a.as_string()) + "\" for button \"" + name +
                             "\" in " + ctx.path);
      return;
    }
    std::string page = PackageFormat::String(xml, "page");
    // The attribute may hold a page name or an id, and a name match wins.
    int i = c->GetPageIndex(page);
    if (i < 0) i = c->GetPageIndexById(page);
    if (i < 0) {
      platform::Log::Warning("Package: controller \"" + c->name + "\" has no page \"" + page + "\" for button \"" +
                             name + "\"");
      return;
    }
    // Either form is stored as an id, because later comparisons use selectedPageId.
    SetRelatedController(c, c->GetPageId(i));
  }
}

}  // namespace gui
