#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/game_theme.h"
#include "framework/core/listener_identity.h"
#include "platform/core/object.h"

namespace gfx {
class Sprite;
}
namespace gui {
class GList;
class GObject;
}  // namespace gui

namespace game {

// The theme a stored or handed value stands for: anything out of range is NORMAL.
GameTheme ValidTheme(GameTheme theme);

// The snow over the lobby screens on the Christmas theme. Follows the theme (the
// effect is made anew on each change, and only themes with an effect get one), and
// is shown on SHOW_GAME_THEME_EFFECT and hidden on HIDE_GAME_THEME_EFFECT.
class GameThemeEffectManager : public platform::Component {
 public:
  static constexpr int kUiLayer = 5;
  static constexpr int kEffectOrder = 2001;
  static constexpr const char* SNOW_SPRITE = "Textures/Theme/snowflake";

  // The effect builder of each theme that has one.
  using EffectBuilder = std::function<platform::GameObject*()>;
  static const std::map<GameTheme, EffectBuilder>& DIC_EFFECT();

  void Start() override;
  void OnDestroy() override;

  // Destroys the current effect and builds the current theme's, if it has one.
  void ThemeEffectChange();
  platform::GameObject* effect() const { return _goEffect.get(); }

  // The snow: flakes falling from the top edge, drawn above the UI.
  static platform::GameObject* BuildSnow();

 private:
  void OnShowEffect();
  void OnHideEffect();

  platform::Ref<platform::GameObject> _goEffect;
  bool listening_ = false;
  ListenerToken themeToken_ = 0;
};

// The full-screen background of the game scenes: the theme's picture, loaded once
// per object and theme. CHRISTMAS has none of its own and uses NORMAL's.
class CommonGameBgBehaviour : public platform::Renderable {
 public:
  // Picture per theme.
  static const std::map<GameTheme, std::string>& DIC_GAME_BG();
  // How pictures are loaded (tests count the loads); unset: the resource store.
  static inline std::function<std::shared_ptr<gfx::Sprite>(std::string_view)> loadSprite;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Render(gfx::Renderer& renderer) override;

  // The theme whose picture is used for the current theme.
  static GameTheme BackgroundTheme(GameTheme current);
  void RefreshMaterial();
  const gfx::Sprite* sprite() const { return _sprite.get(); }

 private:
  std::map<GameTheme, std::shared_ptr<gfx::Sprite>> _dicGameBgMat;
  std::shared_ptr<gfx::Sprite> _sprite;
  ListenerToken themeToken_ = 0;
};

// The theme chooser over a list of theme rows (each row: controller "ctrlTheme" and a
// button "btnUse" with controller "ctrlUse", 1 on the theme in use). Choosing sets the
// profile's theme.
class GameThemeChooser {
 public:
  GameThemeChooser() = default;
  ~GameThemeChooser() { Dispose(); }
  GameThemeChooser(const GameThemeChooser&) = delete;
  GameThemeChooser& operator=(const GameThemeChooser&) = delete;

  // The themes a device lists: all, without CHRISTMAS where the language is Arabic.
  static std::vector<GameTheme> ListedThemes(bool arabic);

  void Init(gui::GList* list, bool arabic);
  void Dispose();

  const std::vector<GameTheme>& themes() const { return _lstGameTheme; }
  // The theme of a row, through the list shown (not the enum order).
  bool ThemeAt(int index, GameTheme& out) const;
  // What a click on row `index` does.
  void Choose(int index);

 private:
  void RenderRow(int index, gui::GObject* row);
  gui::GList* lstTheme_ = nullptr;
  std::vector<GameTheme> _lstGameTheme;
  uint64_t clickToken_ = 0;
  ListenerToken themeToken_ = 0;
};

}  // namespace game
