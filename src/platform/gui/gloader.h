#pragma once
#include <memory>
#include <string>

#include "platform/gfx/renderer.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gobject.h"

namespace gui {

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };
// None: natural size. Scale: fit inside, keeping the aspect. ScaleMatchHeight /
// ScaleMatchWidth: the height / width fills, keeping the aspect. ScaleFree: stretch
// to the box. ScaleNoBorder: cover the box, keeping the aspect.
enum class LoaderFill { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

// Shows what a url names inside its box: "ui://Pkg/Item" (an image, a shape or a
// component of a package), or a resource path ("Images/star", "Textures/ui#star")
// loaded by LoadExternal. A texture can be handed over directly as well.
//
// Subclasses (installed with UIObjectFactory::SetLoaderExtension) take over
// non-package urls by overriding LoadExternal/FreeExternal and reporting back with
// OnExternalLoaded or OnExternalLoadFailed, at once or later.
class GLoader : public GObject {
 public:
  GLoader();
  ~GLoader() override;

  const std::string& url() const { return url_; }
  void SetURL(std::string_view url);
  std::string icon() const override { return url_; }
  void SetIcon(std::string_view url) override { SetURL(url); }

  // The texture property: shows `image` whole (url cleared). Null clears.
  void SetTexture(std::shared_ptr<gfx::Image> image);
  std::shared_ptr<gfx::Image> texture() const;
  // Shows a sprite directly (url cleared).
  void SetSprite(std::shared_ptr<gfx::Sprite> sprite);
  const std::shared_ptr<gfx::Sprite>& sprite() const { return sprite_; }
  // The component (or shape graph) shown for a package component url, else null.
  GObject* content() const { return content_.get(); }
  GComponent* component() const;

  AlignType align() const { return align_; }
  void SetAlign(AlignType a);
  VertAlignType verticalAlign() const { return valign_; }
  void SetVerticalAlign(VertAlignType a);
  LoaderFill fill() const { return fill_; }
  void SetFill(LoaderFill f);
  bool shrinkOnly() const { return shrinkOnly_; }
  void SetShrinkOnly(bool s);
  // The loader takes the size of what it shows.
  bool autoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }
  FlipType flip() const { return flip_; }
  void SetFlip(FlipType f) { flip_ = f; }

  // Where the content lands inside the box (local pixels), after fill and align.
  Rect contentRect() const { return contentRect_; }
  // True when nothing could be shown for the url.
  bool failed() const { return failed_; }

  GObject* HitTest(Vec2 local) override;
  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;

 protected:
  // Loads a non-package url. The default reads a sprite through platform::Resources
  // ("path" or "sheet#sprite") and reports at once.
  virtual void LoadExternal();
  // The sprite from LoadExternal is being dropped (url changed, loader disposed).
  virtual void FreeExternal(const std::shared_ptr<gfx::Sprite>& sprite);
  void OnExternalLoaded(std::shared_ptr<gfx::Sprite> sprite);
  void OnExternalLoadFailed();

  void Draw(gfx::Renderer& r, const RenderState& state) override;
  void HandleSizeChanged() override;
  bool BoundedByRect() const override;
  void HandleDispose() override;
  void HandleStageChanged(bool onStage) override;

 private:
  void LoadContent();
  void ClearContent();
  void UpdateLayout();
  Vec2 SourceSize() const;

  std::string url_;
  std::shared_ptr<gfx::Sprite> sprite_;
  bool external_ = false;  // sprite_ came from LoadExternal
  std::shared_ptr<GObject> content_;
  AlignType align_ = AlignType::Left;
  VertAlignType valign_ = VertAlignType::Top;
  LoaderFill fill_ = LoaderFill::None;
  bool shrinkOnly_ = false;
  bool autoSize_ = false;
  bool updatingLayout_ = false;
  bool failed_ = false;
  Color color_ = Color::White();
  FlipType flip_ = FlipType::None;
  Rect contentRect_;
};

}  // namespace gui
