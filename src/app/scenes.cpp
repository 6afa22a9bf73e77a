#include "app/scenes.h"

#include "framework/core/message.h"
#include "framework/startup/start_objects.h"
#include "platform/core/application.h"
#include "platform/gfx/renderer.h"

namespace app {
namespace {

// The "Lobby" scene until the lobby layer fills it: the background with the
// game's title, announced on the bus the way the lobby window announces itself,
// so the start-up cover hands over to it.
class LobbyPlaceholder : public platform::Renderable {
 public:
  void Start() override { game::Message::Send(game::MsgType::LOBBY_SHOW); }

  void Render(gfx::Renderer& r) override {
    using platform::Color;
    r.Clear(Color::Rgb(0xF4F1EA));
    const char* title = "Puzzle Collection";
    gfx::TextStyle style;
    style.size = 48;
    style.bold = true;
    style.color = Color::Rgb(0x333333);
    platform::Vec2 size = gfx::MeasureText(title, style.size, style.bold);
    r.DrawText(title, style, platform::Matrix2D::Translate((platform::kDesignWidth - size.x) / 2, 420));
    r.FillRect({120, 520, 400, 8}, Color::Rgb(0x3EB9AE), platform::Matrix2D::Identity());
  }
};

}  // namespace

void RegisterScenes(platform::World& world) {
  world.RegisterScene({"Preload", [] { game::BuildPreloadScene(); }, {}});
  world.RegisterScene(
      {"Lobby", [] { platform::GameObject::Create("LobbyPlaceholder")->AddComponent<LobbyPlaceholder>(); }, {}});
}

}  // namespace app
