#include "app/scenes.h"

#include "platform/core/application.h"
#include "platform/gfx/renderer.h"

namespace app {
namespace {

// The first screen until the start-up sequence owns the "Preload" scene: the
// game's background with its title, so a run shows that the engine draws.
class TitleCard : public platform::Renderable {
 public:
  void Render(gfx::Renderer& r) override {
    using platform::Color;
    r.Clear(Color::Rgb(0xF4F1EA));
    const char* title = "Puzzle Collection";
    gfx::TextStyle style;
    style.size = 48;
    style.color = Color::Rgb(0x333333);
    platform::Vec2 size = gfx::MeasureText(title, style.size, style.bold);
    r.FillRect({80, 468, 480, 200}, Color::Rgb(0x3EB9AE), platform::Matrix2D::Identity());
    r.DrawText(title, style,
               platform::Matrix2D::Translate((platform::kDesignWidth - size.x) / 2, 568 - 100 - size.y - 24));
    gfx::TextStyle small;
    small.size = 28;
    small.color = Color::Rgb(0xFFFFFF);
    const char* line = "Loading...";
    platform::Vec2 s2 = gfx::MeasureText(line, small.size, false);
    r.DrawText(line, small, platform::Matrix2D::Translate((platform::kDesignWidth - s2.x) / 2, 568 - s2.y / 2));
  }
};

}  // namespace

void RegisterScenes(platform::World& world) {
  world.RegisterScene({"Preload", [] { platform::GameObject::Create("TitleCard")->AddComponent<TitleCard>(); }, {}});
}

}  // namespace app
