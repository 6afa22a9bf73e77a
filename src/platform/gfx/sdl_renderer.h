#pragma once
#include <cstddef>
#include <memory>

#include "platform/gfx/renderer.h"

struct SDL_Renderer;

namespace gfx {

// Renderer over an SDL_Renderer (accelerated, or the software one in headless runs).
// Images become textures on first use and are re-uploaded when their version
// changes; rendered strings are cached (least recently used first out) as white
// textures tinted at draw time. On the software renderer, tinted, scaled or mirrored
// draws go through prepared copies so every blit takes SDL's plain path.
// Main thread only.
class SdlRenderer final : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);  // does not take ownership
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  Vec2 targetSize() const override;
  Vec2 pixelScale() const override;
  void Clear(Color color) override;
  void DrawSprite(const Sprite& sprite, const Matrix2D& m, Vec2 size, Color tint = Color::White(),
                  BlendMode blend = BlendMode::Normal) override;
  void DrawSpriteSliced(const Sprite& sprite, const Matrix2D& m, Vec2 size, Color tint = Color::White(),
                        BlendMode blend = BlendMode::Normal) override;
  void DrawImage(const Image& image, Rect src, const Matrix2D& m, Vec2 size, Color tint = Color::White(),
                 BlendMode blend = BlendMode::Normal) override;
  void DrawMesh(const Vertex* vertices, int count, const int* indices, int indexCount, const Matrix2D& m,
                const Image* texture = nullptr, BlendMode blend = BlendMode::Normal) override;
  void DrawPolyline(const Vec2* points, int count, float width, Color start, Color end, const Matrix2D& m,
                    bool closed = false) override;
  void FillRect(Rect rect, Color color, const Matrix2D& m = Matrix2D::Identity(),
                BlendMode blend = BlendMode::Normal) override;
  void DrawText(std::string_view utf8, const TextStyle& style, const Matrix2D& m) override;
  void PushClip(Rect rect) override;
  void PopClip() override;
  std::shared_ptr<RenderTarget> CreateRenderTarget(int width, int height) override;
  void SetRenderTarget(RenderTarget* target) override;
  RenderTarget* renderTarget() const override;
  std::shared_ptr<Image> ReadPixels() override;
  bool SaveScreenshot(const std::filesystem::path& png) override;
  const RenderStats& stats() const override;
  const RenderStats& lastFrameStats() const override;

  // Shows the frame and closes the frame's books: stats roll over, textures of dead
  // images are freed, long-unused ones too.
  void Present();
  // The output size or logical scaling changed (window resized, fullscreen).
  void OutputChanged();
  // The device lost its textures (SDL_RENDER_DEVICE_RESET): drop every cache.
  void DeviceReset();

  SDL_Renderer* sdl() const;
  bool software() const;

  // Bounds of the rendered-string cache (defaults: 2048 strings, 8M pixels).
  void SetTextCacheLimits(size_t maxEntries, size_t maxPixels);
  size_t cachedImageTextures() const;
  size_t cachedTexts() const;
  size_t cachedPreparedTextures() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gfx
