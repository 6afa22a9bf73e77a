/*
 * Answers which theme is current and passes theme changes on to controllers. ThemeSource reads one
 * shared State, where an installed owner takes precedence over the built-in theme and model.
 * ThemeFollower registers one listener on the model of that moment and sets the page of its
 * controllers on each change.
 */
#include "framework/core/theme_source.h"

#include "platform/gui/controller.h"

namespace game {
namespace {

struct State {
  ModelBase builtIn;
  GameTheme theme = GameTheme::NORMAL;
  ModelBase* owner = nullptr;
  std::function<GameTheme()> current;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

GameTheme ThemeSource::Current() {
  State& s = S();
  if (s.owner && s.current) return s.current();
  return s.theme;
}

std::string ThemeSource::CurrentName() { return std::string(GameThemeName(Current())); }

ModelBase& ThemeSource::Model() {
  State& s = S();
  return s.owner ? *s.owner : s.builtIn;
}

void ThemeSource::Install(ModelBase* model, std::function<GameTheme()> current) {
  State& s = S();
  s.owner = model;
  s.current = model ? std::move(current) : nullptr;
}

bool ThemeSource::Installed() { return S().owner != nullptr; }

void ThemeSource::SetTheme(GameTheme theme) {
  State& s = S();
  if (s.owner) return;
  s.theme = theme;
  s.builtIn.SendEvent(CharEvent::GAME_THEME_CHANGE, static_cast<int>(theme));
}

void ThemeSource::Reset() {
  State& s = S();
  s.owner = nullptr;
  s.current = nullptr;
  s.theme = GameTheme::NORMAL;
  s.builtIn.ClearAllEventListener();
}

void ThemeFollower::Follow(gui::Controller* controller) {
  if (controller) {
    controllers_.push_back(controller);
    controller->SetSelectedPage(ThemeSource::CurrentName());
  }
  // Runs for a null controller too, so a follower without controllers still gets its onChange_
  // call.
  Listen();
}

void ThemeFollower::Listen() {
  // One listener serves all controllers, however often Follow is called.
  if (token_) return;
  model_ = &ThemeSource::Model();
  token_ = model_->AddListener(CharEvent::GAME_THEME_CHANGE, [this] {
    Refresh();
    if (onChange_) onChange_();
  });
}

void ThemeFollower::Refresh() {
  const std::string page = ThemeSource::CurrentName();
  for (gui::Controller* c : controllers_) c->SetSelectedPage(page);
}

void ThemeFollower::Stop() {
  // Removal goes through the remembered model, because Install may have changed what
  // ThemeSource::Model() returns since the listener was added.
  if (token_ && model_) model_->RemoveListener(CharEvent::GAME_THEME_CHANGE, token_);
  token_ = 0;
  model_ = nullptr;
  controllers_.clear();
}

}  // namespace game
