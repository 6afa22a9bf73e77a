#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/input.h"

struct ImGuiContext;
struct ImFont;

namespace gfx {
class Image;
class Renderer;
}  // namespace gfx

namespace platform {

class Application;

// One Dear ImGui context for the running application. Its frame runs as the
// application's overlay (after the world's renderers), fed from our input state, and
// is drawn through our renderer. GUI passes register here; the layer lives while
// someone holds it.
class ImGuiLayer {
 public:
  // The layer of `app`, made on first use and installed as its overlay.
  static std::shared_ptr<ImGuiLayer> Acquire(Application& app);
  // A layer not tied to an application; the caller runs Frame itself.
  static std::shared_ptr<ImGuiLayer> CreateDetached();
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Passes run in the order they were added, once per drawn frame.
  using GuiPass = std::function<void()>;
  uint64_t AddGuiPass(GuiPass pass);
  void RemoveGuiPass(uint64_t id);

  // DejaVu Sans at `px` pixels (rounded). Asked for outside a frame it is ready at
  // once; asked for during one, the default font stands in until the next frame.
  ImFont* Font(float px);
  ImFont* defaultFont() const { return defaultFont_; }
  static constexpr float kDefaultFontSize = 18;
  // Characters past Latin-1 that the GUI will show (the console's Chinese labels, a
  // device's name): every font gets them from a fallback font that has them, from the
  // next frame on. DejaVu Sans has no Chinese, so without this they draw as boxes.
  void AddGlyphs(std::string_view utf8);

  // One GUI frame: input, every pass, drawing. `dt` is real seconds since the last frame.
  void Frame(const InputState& input, float dt, gfx::Renderer& renderer);
  ImGuiContext* context() const { return context_; }
  const gfx::Image* fontTexture() const { return fontTexture_.get(); }

 private:
  ImGuiLayer();
  void RebuildFonts();
  void FeedInput(const InputState& input, float dt, Vec2 displaySize);
  ImFont* AddFont(int px);
  void MergeFallback(ImFont* font, int px);

  ImGuiContext* context_ = nullptr;
  Application* app_ = nullptr;
  std::vector<std::pair<uint64_t, GuiPass>> passes_;
  uint64_t nextPass_ = 1;
  std::map<int, ImFont*> fonts_;
  std::vector<int> wantedFonts_;
  ImFont* defaultFont_ = nullptr;
  std::shared_ptr<gfx::Image> fontTexture_;
  bool inFrame_ = false;
  bool fontsDirty_ = true;
  // Wanted characters the base font lacks, the ranges built from them (the atlas
  // keeps pointers into it), and the fallback font's file, read once.
  std::set<uint32_t> extraGlyphs_;
  std::vector<uint16_t> extraRanges_;
  std::vector<unsigned char> fallbackFont_;
  bool fallbackTried_ = false;
  std::set<ImFont*> merged_;
  // Finger-0 transitions not yet shown: one button change per frame, so a press and
  // release in the same frame still read as a click.
  std::deque<PointerEvent> pointerQueue_;
  Vec2 mouse_{-1e6f, -1e6f};
  bool mouseDown_ = false;
};

}  // namespace platform
