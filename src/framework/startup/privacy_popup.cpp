/*
 * Builds the note in code as a single panel and ties it to the object's active state. Start and
 * OnEnable show it, OnDisable and OnDestroy hide it, and Accept merely deactivates the object. A
 * non-null panel_ means shown, which makes repeated Show or Hide calls harmless.
 */
#include "framework/startup/privacy_popup.h"

#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"

namespace game {
namespace {

constexpr const char* kTitle = "Your privacy";
constexpr const char* kBody =
    "This game keeps your progress and settings on this device only. It collects no personal data "
    "and sends nothing anywhere.";
constexpr const char* kAccept = "OK";

std::shared_ptr<gui::GTextField> Label(const char* text, float size, bool bold, platform::Color color) {
  auto t = gui::GObject::Create<gui::GTextField>();
  t->SetFontSize(size);
  t->SetBold(bold);
  t->SetColor(color);
  t->SetAlign(gui::TextAlign::Center);
  t->SetVerticalAlign(gui::TextVAlign::Middle);
  // A fixed box keeps the size set by the caller, so the centring works within it.
  t->SetAutoSize(gui::TextAutoSize::None);
  t->SetText(text);
  return t;
}

}  // namespace

void PrivacyPopup::Start() {
  started_ = true;
  if (gameObject()->activeInHierarchy()) Show();
}

void PrivacyPopup::OnEnable() {
  // Before Start the object may still be switched off by InitPreload::Start, as on every run but
  // the first, so showing waits.
  if (started_) Show();
}

void PrivacyPopup::OnDisable() { Hide(); }
void PrivacyPopup::OnDestroy() { Hide(); }

void PrivacyPopup::Accept() { gameObject()->SetActive(false); }

void PrivacyPopup::Show() {
  if (panel_) return;
  // Kept past the start-up scene until the player answers.
  platform::GameObject::DontDestroyOnLoad(gameObject());
  gui::GRoot& root = gui::GRoot::inst();
  const float w = root.width(), h = root.height();
  panel_ = gui::GObject::Create<gui::GComponent>();
  panel_->SetSize(w, h);
  panel_->SetSortingOrder(gui::GRoot::kPopupOrder - 1);

  auto dim = gui::GObject::Create<gui::GGraph>();
  dim->DrawRect(w, h, 0, platform::Color::Black(), platform::Color{0, 0, 0, 0.55f});
  panel_->AddChild(dim);

  // Centres the card: a root 720 wide gives cx = (720 - 540) / 2 = 90.
  const float cw = 540, ch = 420, cx = (w - cw) / 2, cy = (h - ch) / 2;
  auto shadow = gui::GObject::Create<gui::GGraph>();
  shadow->DrawRoundRect(cw, ch, platform::Color{0, 0, 0, 0.25f}, {24, 24, 24, 24});
  shadow->SetXY(cx + 4, cy + 8);
  panel_->AddChild(shadow);
  auto card = gui::GObject::Create<gui::GGraph>();
  card->DrawRoundRect(cw, ch, platform::Color::Rgb(0xFFFFFF), {24, 24, 24, 24});
  card->SetXY(cx, cy);
  panel_->AddChild(card);

  auto title = Label(kTitle, 36, true, platform::Color::Rgb(0x333333));
  title->SetSize(cw - 60, 60);
  title->SetXY(cx + 30, cy + 30);
  panel_->AddChild(title);
  auto body = Label(kBody, 28, false, platform::Color::Rgb(0x555555));
  body->SetSize(cw - 80, 170);
  body->SetXY(cx + 40, cy + 100);
  panel_->AddChild(body);

  const float bw = 240, bh = 80;
  auto button = gui::GObject::Create<gui::GGraph>();
  button->DrawRoundRect(bw, bh, platform::Color::Rgb(0x3EB9AE), {20, 20, 20, 20});
  // The button's top is at cy + 420 - 80 - 36 = cy + 304, 34 units below the body text, which ends
  // at cy + 270.
  button->SetXY(cx + (cw - bw) / 2, cy + ch - bh - 36);
  button->name = "btnAccept";
  button->onClick.Add([this] { Accept(); });
  panel_->AddChild(button);
  auto label = Label(kAccept, 32, true, platform::Color::Rgb(0xFFFFFF));
  label->SetSize(bw, bh);
  label->SetXY(button->x(), button->y());
  // The label covers the button as a sibling, so it must let touches through or taps on it would
  // miss onClick.
  label->SetTouchable(false);
  panel_->AddChild(label);

  root.AddChild(panel_);
}

void PrivacyPopup::Hide() {
  if (!panel_) return;
  // The local reference keeps the panel alive through Dispose, while the emptied member makes a
  // nested Hide return at once.
  auto panel = std::move(panel_);
  panel_.reset();
  panel->Dispose();
}

}  // namespace game
