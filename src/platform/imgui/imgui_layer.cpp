/*
 * Keeps one Dear ImGui context per layer and draws it through the platform renderer. Frame is the
 * centre: it rebuilds the font atlas if something marked it dirty, feeds in input, runs the
 * registered passes between NewFrame and Render, then hands the result to RenderImGuiDrawData.
 * AddGlyphs, and Font when called during a frame, only note what is wanted, and the next Frame
 * supplies it. Acquire shares a layer through a weak global, so its callers decide how long it
 * lives.
 */
#include "platform/imgui/imgui_layer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gfx/renderer.h"
#include "platform/imgui/imgui_render.h"

namespace platform {
namespace {

// Weak, so the global does not keep a layer alive once its last holder lets go. g_layerApp tells
// which application the layer belongs to.
std::weak_ptr<ImGuiLayer> g_layer;
Application* g_layerApp = nullptr;

// The numeric value of Key doubles as the index into io.KeysDown, in the constructor and in
// FeedInput alike, so a Key listed here must fit that array.
constexpr std::pair<int, Key> kKeyMap[] = {
    {ImGuiKey_Tab, Key::Tab},         {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},      {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Space, Key::Space}, {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
};

// Makes `ctx` current for the scope and puts the previous one back, so two layers
// (or a test's own context) never see each other's state.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* ctx) : previous_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(ctx); }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* previous_;
};

}  // namespace

std::shared_ptr<ImGuiLayer> ImGuiLayer::Acquire(Application& app) {
  // With no living layer, or one made for another application, a new layer is built and takes over
  // both globals.
  if (auto layer = g_layer.lock(); layer && g_layerApp == &app) return layer;
  std::shared_ptr<ImGuiLayer> layer(new ImGuiLayer());
  layer->app_ = &app;
  g_layer = layer;
  g_layerApp = &app;
  // The overlay holds the layer weakly; a strong pointer would let the application keep it alive
  // after every user has gone. With the layer gone the overlay draws nothing.
  std::weak_ptr<ImGuiLayer> weak = layer;
  Application* a = &app;
  app.SetOverlay([weak, a](gfx::Renderer& r) {
    if (auto l = weak.lock()) l->Frame(a->input(), a->unscaledDeltaTime(), r);
  });
  return layer;
}

std::shared_ptr<ImGuiLayer> ImGuiLayer::CreateDetached() { return std::shared_ptr<ImGuiLayer>(new ImGuiLayer()); }

ImGuiLayer::ImGuiLayer() {
  IMGUI_CHECKVERSION();
  // CreateContext may leave another context current, so the new one is selected by hand for the
  // setup, and the previous one is put back at the end.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // a developer tool: nothing written next to the program
  io.LogFilename = nullptr;
  io.BackendPlatformName = "pc-input";
  io.BackendRendererName = "pc-gfx";
  // Lets draw commands carry a vertex offset, so 16-bit indices can still serve lists of more than
  // 65536 vertices. RenderImGuiDrawData adds that offset to each index.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  for (auto [imguiKey, key] : kKeyMap) io.KeyMap[imguiKey] = static_cast<int>(key);
  ImGui::StyleColorsDark();
  // Added before any other font, which makes it the one ImGui uses when a pass pushes none.
  defaultFont_ = AddFont(static_cast<int>(kDefaultFontSize));
  ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
  // app_ is a raw pointer, so it is compared with the current application before it is used. A
  // detached layer has a null app_ and skips this.
  if (app_ && Application::Current() == app_ && g_layerApp == app_) {
    app_->SetOverlay(nullptr);
    g_layerApp = nullptr;
  }
  ImGui::DestroyContext(context_);
}

// Ids count up from 1 and are not reused, so removing an id twice does nothing and 0 never names a
// pass.
uint64_t ImGuiLayer::AddGuiPass(GuiPass pass) {
  uint64_t id = nextPass_++;
  passes_.emplace_back(id, std::move(pass));
  return id;
}

void ImGuiLayer::RemoveGuiPass(uint64_t id) {
  std::erase_if(passes_, [id](auto& p) { return p.first == id; });
}

// Adds to the atlas of whichever context is current, so the caller must have selected context_
// first.
ImFont* ImGuiLayer::AddFont(int px) {
  ImGuiIO& io = ImGui::GetIO();
  ImFontConfig config;
  config.OversampleH = 2;
  config.OversampleV = 1;
  // Latin plus the replacement character, which ImGui then draws for every glyph
  // the font lacks (Chinese labels among them).
  static const ImWchar kRanges[] = {0x0020, 0x00FF, 0xFFFD, 0xFFFD, 0};
  std::filesystem::path file = Resources::Instance().Resolve("Fonts/DejaVuSans", {".ttf"});
  ImFont* font = nullptr;
  if (!file.empty())
    font = io.Fonts->AddFontFromFileTTF(file.string().c_str(), static_cast<float>(px), &config, kRanges);
  if (!font) {
    // The built-in bitmap font keeps the GUI usable without the resources.
    Log::Warning("ImGui: DejaVu Sans not found; using the built-in font");
    config.SizePixels = static_cast<float>(px);
    font = io.Fonts->AddFontDefault(&config);
  }
  // Stored by size even when the built-in font stood in, so later requests for this size do not
  // search for the file again.
  fonts_[px] = font;
  fontsDirty_ = true;
  return font;
}

void ImGuiLayer::AddGlyphs(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length and the first bits of the character, and each following byte
    // adds six. For E4 B8 AD the length is 3 and cp goes 0x4, 0x138, 0x4E2D. A stray continuation
    // byte counts as length 1 and is dropped below as a value up to 0xFF.
    const int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < len && i + k < utf8.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<size_t>(len);
    // ImGui keeps 16-bit characters; Latin-1 comes from the base font.
    if (cp <= 0xFF || cp > 0xFFFF || cp == 0xFFFD) continue;
    // Only a character not seen before dirties the atlas, so passing the same label every frame
    // causes no rebuild.
    if (extraGlyphs_.insert(cp).second) fontsDirty_ = true;
  }
}

// Reads the file at most once, so a missing font is warned about once. merged_ stops a font from
// getting the fallback twice. The atlas points into fallbackFont_, so its bytes must stay
// unchanged once a font has been merged.
void ImGuiLayer::MergeFallback(ImFont* font, int px) {
  if (!fallbackTried_) {
    fallbackTried_ = true;
    std::filesystem::path file = Resources::Instance().Resolve("Fonts/DroidSansFallbackFull", {".ttf"});
    std::ifstream in(file, std::ios::binary);
    if (!file.empty() && in)
      fallbackFont_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (fallbackFont_.empty())
      Log::Warning("ImGui: no fallback font (Fonts/DroidSansFallbackFull); characters past Latin-1 draw as boxes");
  }
  if (fallbackFont_.empty() || merged_.count(font)) return;
  ImFontConfig config;
  config.MergeMode = true;
  config.DstFont = font;
  config.FontDataOwnedByAtlas = false;  // one copy of the file serves every size
  config.OversampleH = 2;
  config.OversampleV = 1;
  std::snprintf(config.Name, sizeof config.Name, "fallback %dpx", px);
  ImGui::GetIO().Fonts->AddFontFromMemoryTTF(fallbackFont_.data(), static_cast<int>(fallbackFont_.size()),
                                             static_cast<float>(px), &config, extraRanges_.data());
  merged_.insert(font);
}

ImFont* ImGuiLayer::Font(float px) {
  // Sizes are whole pixels of at least 1: 17.6 becomes 18 and finds the default font, while 0.3
  // rounds to 0 and is raised to 1.
  int size = std::max(1, static_cast<int>(std::lround(px)));
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  if (inFrame_) {
    // The atlas is locked during a frame.
    wantedFonts_.push_back(size);
    return defaultFont_;
  }
  ContextScope scope(context_);
  return AddFont(size);
}

// Must run outside NewFrame and Render. Wanted sizes are added first so that the merge loop below
// reaches them too; one size may have been asked for several times in a frame, hence the check.
void ImGuiLayer::RebuildFonts() {
  ImGuiIO& io = ImGui::GetIO();
  for (int px : wantedFonts_)
    if (!fonts_.count(px)) AddFont(px);
  wantedFonts_.clear();
  if (!extraGlyphs_.empty()) {
    // The ranges change whenever a character is added, so every merged font is pointed
    // at the new ones before the atlas is built again.
    extraRanges_.clear();
    // The set is sorted, so neighbours join into inclusive first and last pairs: 4E00, 4E01, 4E03
    // become 4E00-4E01 and 4E03-4E03. The zero pushed after the loop ends the list for ImGui.
    for (uint32_t cp : extraGlyphs_) {
      if (!extraRanges_.empty() && static_cast<uint32_t>(extraRanges_.back()) + 1 == cp) {
        extraRanges_.back() = static_cast<uint16_t>(cp);
      } else {
        extraRanges_.push_back(static_cast<uint16_t>(cp));
        extraRanges_.push_back(static_cast<uint16_t>(cp));
      }
    }
    extraRanges_.push_back(0);
    for (ImFontConfig& c : io.Fonts->ConfigData)
      if (c.MergeMode && merged_.count(c.DstFont)) c.GlyphRanges = extraRanges_.data();
    for (auto [px, font] : fonts_) MergeFallback(font, px);
    // New ranges alone do not make ImGui build again. Dropping the old pixels does, at the
    // GetTexDataAsRGBA32 call below.
    io.Fonts->ClearTexData();
  }
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  // The atlas owns these pixels, so the image gets its own copy.
  std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  fontTexture_ = std::make_shared<gfx::Image>(w, h, std::move(rgba));
  io.Fonts->SetTexID(const_cast<gfx::Image*>(fontTexture_.get()));
  fontsDirty_ = false;
}

void ImGuiLayer::FeedInput(const InputState& input, float dt, Vec2 displaySize) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(displaySize.x, displaySize.y);
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui needs a positive time step, so a zero or negative dt counts as a sixtieth of a second.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;

  for (const PointerEvent& e : input.events())
    if (e.fingerId == 0) pointerQueue_.push_back(e);
  // Stops after the first button change and leaves the rest queued. With Down, Move, Up in one
  // frame, this frame shows the press, and the next takes the move and the release together. A
  // Cancel releases the button but keeps the last position.
  while (!pointerQueue_.empty()) {
    PointerEvent e = pointerQueue_.front();
    pointerQueue_.pop_front();
    bool changed = false;
    if (e.type != PointerEvent::Type::Cancel) mouse_ = e.position;
    if (e.type == PointerEvent::Type::Down && !mouseDown_) changed = mouseDown_ = true;
    if ((e.type == PointerEvent::Type::Up || e.type == PointerEvent::Type::Cancel) && mouseDown_) {
      mouseDown_ = false;
      changed = true;
    }
    if (changed) break;
  }
  io.MousePos = ImVec2(mouse_.x, mouse_.y);
  io.MouseDown[0] = mouseDown_;

  for (auto [imguiKey, key] : kKeyMap) {
    (void)imguiKey;
    io.KeysDown[static_cast<int>(key)] = input.GetKey(key) || input.GetKeyDown(key);
  }
  if (!input.text().empty()) io.AddInputCharactersUTF8(input.text().c_str());
}

void ImGuiLayer::Frame(const InputState& input, float dt, gfx::Renderer& renderer) {
  // Without passes nothing is consumed: no input is queued and a dirty atlas waits for the next
  // frame that has a pass.
  if (passes_.empty()) return;
  ContextScope scope(context_);
  // Has to come before NewFrame, which locks the atlas.
  if (fontsDirty_ || !wantedFonts_.empty()) RebuildFonts();
  FeedInput(input, dt, renderer.targetSize());
  ImGui::NewFrame();
  inFrame_ = true;
  auto passes = passes_;  // a pass may remove itself or another
  for (auto& [id, pass] : passes) {
    // The copy may still hold a pass that was removed earlier in this frame, so each is looked up
    // in the real list before it runs. A pass added meanwhile first runs next frame.
    bool live = std::any_of(passes_.begin(), passes_.end(), [id = id](auto& p) { return p.first == id; });
    if (live) pass();
  }
  ImGui::Render();
  inFrame_ = false;
  RenderImGuiDrawData(*ImGui::GetDrawData(), renderer);
}

}  // namespace platform
