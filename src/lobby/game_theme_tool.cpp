/*
 * Carries the chosen theme into the lobby as a snow effect, a background picture and a list of
 * theme rows. A click on a row stores the theme in CharModel and touches nothing else; the effect,
 * the background and the rows refresh on GAME_THEME_CHANGE. They read the theme through
 * CurrentTheme, which turns an invalid value into NORMAL before it reaches a table. The background
 * and the chooser take a listener token of 0 to mean that no listener is held, so their cleanup
 * can run twice.
 */
#include "lobby/game_theme_tool.h"

#include <algorithm>

#include "framework/core/char_event.h"
#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "platform/core/host.h"
#include "platform/core/particle_system.h"
#include "platform/gfx/assets.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "progress/char_model.h"

namespace game {

GameTheme ValidTheme(GameTheme theme) {
  return GameThemeFromInt(static_cast<int>(theme)).value_or(GameTheme::NORMAL);
}

namespace {
GameTheme CurrentTheme() { return ValidTheme(ThemeSource::Current()); }
}  // namespace

// ---------------------------------------------------------------- snow

const std::map<GameTheme, GameThemeEffectManager::EffectBuilder>& GameThemeEffectManager::DIC_EFFECT() {
  // Built on the first call and shared from then on. A theme without an entry here shows no
  // effect.
  static const std::map<GameTheme, EffectBuilder> dic{{GameTheme::CHRISTMAS, &GameThemeEffectManager::BuildSnow}};
  return dic;
}

platform::GameObject* GameThemeEffectManager::BuildSnow() {
  using platform::MinMaxCurve;
  auto* root = platform::GameObject::Create("snow_FX");
  root->layer = kUiLayer;
  const auto flake = gfx::LoadSprite(SNOW_SPRITE);
  // Four emitters along the top edge, each with a far (small, dim, slow) and a near
  // layer of flakes: together 40 flakes at most, 6 a second.
  constexpr int kColumns = 4;
  constexpr float kColumnWidth = static_cast<float>(platform::kDesignWidth) / kColumns;
  struct Layer {
    float sizeMin, sizeMax, speedMin, speedMax, alpha, drift;
  };
  // Values follow the order of Layer's fields. The opposite signs of drift, 3 and -4, push the far
  // and near flakes apart sideways.
  const Layer layers[] = {{10, 18, 40, 65, 0.6f, 3}, {18, 26, 65, 90, 0.95f, -4}};
  for (int c = 0; c < kColumns; ++c) {
    for (const Layer& l : layers) {
      auto* go = platform::GameObject::Create("flakes", &root->transform());
      go->layer = kUiLayer;
      // The middle of the column; with a shape radius of half a column, the four emitters span the
      // whole width. The -30 lies above the top edge by more than the largest flake size, 26.
      go->transform().localPosition = {kColumnWidth * (c + 0.5f), -30, 0};
      auto* ps = go->AddComponent<platform::ParticleSystem>();
      ps->sortingLayer = gui::Stage::kSortingLayer;
      ps->sortingOrder = kEffectOrder;
      ps->texture = flake;
      // At 0.75 flakes a second and 8 seconds of life an emitter would hold 0.75 * 8 = 6 flakes,
      // so the cap of 5 is reached and a higher rate alone adds none to a full emitter.
      ps->maxParticles = 5;
      ps->emissionRateOverTime = 0.75f;
      ps->startLifetime = 8.0f;
      ps->startSize = MinMaxCurve::Between(l.sizeMin, l.sizeMax);
      ps->startSpeed = MinMaxCurve::Between(l.speedMin, l.speedMax);
      ps->startColor = platform::Color{1, 1, 1, l.alpha};
      ps->shapeRadius = kColumnWidth / 2;
      ps->shapeDirection = {0, 1};  // down the screen
      ps->shapeAngle = 20;
      ps->gravity = {l.drift, 0};
      ps->worldSpace = true;
      ps->looping = true;
    }
  }
  return root;
}

void GameThemeEffectManager::Start() {
  // Builds the first effect here, since the listener added below reports later changes only.
  ThemeEffectChange();
  Message::AddListener(MsgType::SHOW_GAME_THEME_EFFECT, this, &GameThemeEffectManager::OnShowEffect);
  Message::AddListener(MsgType::HIDE_GAME_THEME_EFFECT, this, &GameThemeEffectManager::OnHideEffect);
  themeToken_ = ThemeSource::Model().AddListener(CharEvent::GAME_THEME_CHANGE, [this] { ThemeEffectChange(); });
  listening_ = true;
}

void GameThemeEffectManager::ThemeEffectChange() {
  if (auto* old = _goEffect.get()) platform::GameObject::Destroy(old);
  // Cleared before the lookup, so that a theme without an effect leaves no reference to the
  // destroyed object.
  _goEffect = nullptr;
  const auto it = DIC_EFFECT().find(CurrentTheme());
  if (it == DIC_EFFECT().end()) return;
  _goEffect = it->second();
}

void GameThemeEffectManager::OnShowEffect() {
  if (auto* go = _goEffect.get()) go->SetActive(true);
}

void GameThemeEffectManager::OnHideEffect() {
  if (auto* go = _goEffect.get()) go->SetActive(false);
}

// The handlers are bound to this object and must go before it does. listening_ is set at the end
// of Start, so an object destroyed before its Start has nothing to remove.
void GameThemeEffectManager::OnDestroy() {
  if (listening_) {
    Message::RemoveListener(MsgType::SHOW_GAME_THEME_EFFECT, this, &GameThemeEffectManager::OnShowEffect);
    Message::RemoveListener(MsgType::HIDE_GAME_THEME_EFFECT, this, &GameThemeEffectManager::OnHideEffect);
    ThemeSource::Model().RemoveListener(CharEvent::GAME_THEME_CHANGE, themeToken_);
  }
  listening_ = false;
  themeToken_ = 0;
}

// ---------------------------------------------------------------- game background

const std::map<GameTheme, std::string>& CommonGameBgBehaviour::DIC_GAME_BG() {
  static const std::map<GameTheme, std::string> dic{{GameTheme::NORMAL, "Textures/Theme/bg_normal"},
                                                    {GameTheme::NIGHT, "Textures/Theme/bg_night"}};
  return dic;
}

GameTheme CommonGameBgBehaviour::BackgroundTheme(GameTheme current) {
  current = ValidTheme(current);
  // The result is a key of the map whatever comes in, which RefreshMaterial relies on when it
  // calls at().
  return DIC_GAME_BG().contains(current) ? current : GameTheme::NORMAL;
}

void CommonGameBgBehaviour::Start() { RefreshMaterial(); }

void CommonGameBgBehaviour::OnEnable() {
  // Without this check a second OnEnable would add another listener and overwrite the token needed
  // to remove the first.
  if (!themeToken_)
    themeToken_ = ThemeSource::Model().AddListener(CharEvent::GAME_THEME_CHANGE, [this] { RefreshMaterial(); });
}

void CommonGameBgBehaviour::OnDisable() {
  if (themeToken_) ThemeSource::Model().RemoveListener(CharEvent::GAME_THEME_CHANGE, themeToken_);
  themeToken_ = 0;
}

// Pictures are cached under the background's theme, not the current one, so going from NORMAL to
// CHRISTMAS finds the NORMAL picture and loads nothing.
void CommonGameBgBehaviour::RefreshMaterial() {
  const GameTheme t = BackgroundTheme(CurrentTheme());
  if (auto it = _dicGameBgMat.find(t); it != _dicGameBgMat.end()) {
    _sprite = it->second;
    return;
  }
  const std::string& path = DIC_GAME_BG().at(t);
  auto sprite = loadSprite ? loadSprite(path) : gfx::LoadSprite(path);
  if (!sprite) return;  // the previous picture stays; the next change tries again
  // The cache must take its copy before the move below empties sprite.
  _dicGameBgMat[t] = sprite;
  _sprite = std::move(sprite);
}

void CommonGameBgBehaviour::Render(gfx::Renderer& renderer) {
  if (!_sprite) return;
  renderer.DrawSprite(*_sprite, platform::Matrix2D::Identity(), renderer.targetSize());
}

void CommonGameBgBehaviour::OnDestroy() {
  OnDisable();
  _dicGameBgMat.clear();
  _sprite.reset();
}

// ---------------------------------------------------------------- chooser

std::vector<GameTheme> GameThemeChooser::ListedThemes(bool arabic) {
  // This is also the order of the rows. Index 1 is CHRISTMAS, or NIGHT when arabic is set, so a
  // row index has to go through ThemeAt and can't be cast to a theme.
  std::vector<GameTheme> list{GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT};
  if (arabic) std::erase(list, GameTheme::CHRISTMAS);
  return list;
}

void GameThemeChooser::Init(gui::GList* list, bool arabic) {
  // Takes the handlers off a list from an earlier Init. With a null list the themes are still
  // filled in, but nothing is hooked up.
  Dispose();
  lstTheme_ = list;
  _lstGameTheme = ListedThemes(arabic);
  if (!lstTheme_) return;
  lstTheme_->itemRenderer = [this](int index, gui::GObject* row) { RenderRow(index, row); };
  clickToken_ = lstTheme_->onClickItem.Add([this](gui::EventContext& ctx) {
    // The pointer form of any_cast gives null for data of another type instead of throwing.
    auto* row = std::any_cast<gui::GObject*>(&ctx.data);
    if (!row || !*row || !lstTheme_) return;
    Choose(lstTheme_->ChildIndexToItemIndex(lstTheme_->GetChildIndex(*row)));
  });
  themeToken_ = CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, [this] {
    if (lstTheme_) lstTheme_->SetNumItems(static_cast<int>(_lstGameTheme.size()));
  });
  lstTheme_->SetNumItems(static_cast<int>(_lstGameTheme.size()));
}

bool GameThemeChooser::ThemeAt(int index, GameTheme& out) const {
  if (index < 0 || index >= static_cast<int>(_lstGameTheme.size())) return false;
  out = _lstGameTheme[static_cast<size_t>(index)];
  return true;
}

void GameThemeChooser::Choose(int index) {
  GameTheme theme;
  if (!ThemeAt(index, theme)) return;
  CharModel::inst().gameTheme = theme;
}

void GameThemeChooser::RenderRow(int index, gui::GObject* row) {
  GameTheme theme;
  auto* com = dynamic_cast<gui::GComponent*>(row);
  if (!com || !ThemeAt(index, theme)) return;
  if (auto* c = com->FindController("ctrlTheme")) c->SetSelectedPage(GameThemeName(theme));
  // When the theme in use isn't listed, as with CHRISTMAS when arabic is set, no row gets index 1.
  if (auto* use = dynamic_cast<gui::GComponent*>(com->FindChild("btnUse")))
    if (auto* c = use->FindController("ctrlUse")) c->SetSelectedIndex(theme == CurrentTheme() ? 1 : 0);
}

void GameThemeChooser::Dispose() {
  if (themeToken_) CharModel::inst().RemoveListener(CharEvent::GAME_THEME_CHANGE, themeToken_);
  themeToken_ = 0;
  if (lstTheme_) {
    // A disposed list is left alone, but the object must still exist at this point, since it is
    // asked for its state.
    if (!lstTheme_->disposed()) {
      lstTheme_->onClickItem.Remove(clickToken_);
      lstTheme_->itemRenderer = nullptr;
    }
  }
  clickToken_ = 0;
  lstTheme_ = nullptr;
  _lstGameTheme.clear();
}

}  // namespace game
