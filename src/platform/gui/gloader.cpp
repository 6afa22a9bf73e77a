#include "platform/gui/gloader.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/gfx/assets.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/package.h"

namespace gui {

GLoader::GLoader() = default;

GLoader::~GLoader() {
  // The content holds a raw pointer to this loader as its host, so it must be cleared before the
  // loader goes away.
  if (content_) content_->SetHost(nullptr);
}

void GLoader::SetURL(std::string_view url) {
  // The same URL is a no-op unless its last load failed; setting it again then retries.
  if (url == url_ && !failed_) return;
  ClearContent();
  url_ = std::string(url);
  LoadContent();
}

void GLoader::SetTexture(std::shared_ptr<gfx::Image> image) {
  ClearContent();
  url_.clear();
  // external_ stays false for images and sprites handed in by the caller, so they never reach
  // FreeExternal.
  if (image) sprite_ = gfx::Sprite::Whole(std::move(image));
  UpdateLayout();
}

std::shared_ptr<gfx::Image> GLoader::texture() const { return sprite_ ? sprite_->image : nullptr; }

void GLoader::SetSprite(std::shared_ptr<gfx::Sprite> sprite) {
  ClearContent();
  url_.clear();
  sprite_ = std::move(sprite);
  UpdateLayout();
}

GComponent* GLoader::component() const { return content_ ? content_->As<GComponent>() : nullptr; }

void GLoader::SetAlign(AlignType a) {
  align_ = a;
  UpdateLayout();
}
void GLoader::SetVerticalAlign(VertAlignType a) {
  valign_ = a;
  UpdateLayout();
}
void GLoader::SetFill(LoaderFill f) {
  fill_ = f;
  UpdateLayout();
}
void GLoader::SetShrinkOnly(bool s) {
  shrinkOnly_ = s;
  UpdateLayout();
}
void GLoader::SetAutoSize(bool a) {
  autoSize_ = a;
  UpdateLayout();
}

void GLoader::LoadContent() {
  failed_ = false;
  if (url_.empty()) {
    UpdateLayout();
    return;
  }
  if (url_.starts_with("ui://")) {
    auto item = UIPackage::GetItemByURL(url_);
    if (!item) {
      platform::Log::Warning("GLoader \"" + name + "\": nothing at \"" + url_ + "\"");
      // url_ is kept on failure, which is what lets SetURL retry the same address.
      failed_ = true;
    } else if (item->type == PackageItem::Type::Image && !item->shape) {
      sprite_ = UIPackage::GetSprite(*item);
      failed_ = !sprite_;
    } else {
      // Images with a shape, and items of other types, become an object of their own instead of a
      // bare sprite.
      content_ = UIPackage::CreateFromItem(item);
      if (content_) {
        content_->SetHost(this);
        // HandleStageChanged only forwards later changes, so content built while the loader is
        // already on stage must be told here.
        if (onStage()) content_->SetOnStage(true);
      } else {
        failed_ = true;
      }
    }
    UpdateLayout();
    return;
  }
  LoadExternal();
}

void GLoader::LoadExternal() {
  if (auto s = gfx::LoadSprite(url_))
    OnExternalLoaded(std::move(s));
  else
    OnExternalLoadFailed();
}

// Does nothing here; both callers replace or reset sprite_ right after the call, which drops the
// loader's reference.
void GLoader::FreeExternal(const std::shared_ptr<gfx::Sprite>&) {}

void GLoader::OnExternalLoaded(std::shared_ptr<gfx::Sprite> sprite) {
  // A result that arrives after disposal is dropped, since ClearContent has already run.
  if (disposed()) return;
  if (external_ && sprite_ && sprite_ != sprite) FreeExternal(sprite_);
  sprite_ = std::move(sprite);
  external_ = static_cast<bool>(sprite_);
  // A null sprite counts as a failed load.
  failed_ = !sprite_;
  UpdateLayout();
}

void GLoader::OnExternalLoadFailed() {
  failed_ = true;
  UpdateLayout();
}

void GLoader::ClearContent() {
  if (external_ && sprite_) FreeExternal(sprite_);
  external_ = false;
  sprite_.reset();
  if (content_) {
    // Moved to a local first, so content_ is already null if leaving the stage or disposing calls
    // back into the loader.
    auto c = std::move(content_);
    content_.reset();
    if (c->onStage()) c->SetOnStage(false);
    c->Dispose();
    c->SetHost(nullptr);
  }
  contentRect_ = {};
  failed_ = false;
}

Vec2 GLoader::SourceSize() const {
  if (sprite_) return sprite_->size();
  if (content_) return content_->size();
  return {};
}

void GLoader::UpdateLayout() {
  Vec2 src = SourceSize();
  if (src.x <= 0 || src.y <= 0) {
    contentRect_ = {};
    return;
  }
  if (autoSize_) {
    // SetSize can come back through HandleSizeChanged; the flag stops it from starting a nested
    // layout.
    updatingLayout_ = true;
    SetSize(src);
    updatingLayout_ = false;
  }
  float w = width(), h = height();
  float sx = 1, sy = 1;
  // With autoSize the loader takes the source's size, so fill and shrinkOnly are ignored and the
  // scale stays 1.
  if (!autoSize_) {
    // For a 100x50 source in a 200x200 loader, Scale takes min(2, 4) = 2 and draws 200x100;
    // ScaleNoBorder takes max = 4 and draws 400x200, which centered starts at x = -100.
    switch (fill_) {
      case LoaderFill::None: break;
      case LoaderFill::Scale: sx = sy = std::min(w / src.x, h / src.y); break;
      case LoaderFill::ScaleMatchHeight: sx = sy = h / src.y; break;
      case LoaderFill::ScaleMatchWidth: sx = sy = w / src.x; break;
      case LoaderFill::ScaleFree: sx = w / src.x; sy = h / src.y; break;
      case LoaderFill::ScaleNoBorder: sx = sy = std::max(w / src.x, h / src.y); break;
    }
    if (shrinkOnly_) {
      // Each axis is capped separately, so ScaleFree may shrink one axis while the other stays at
      // 1.
      sx = std::min(sx, 1.0f);
      sy = std::min(sy, 1.0f);
    }
  }
  float cw = src.x * sx, ch = src.y * sy;
  float x = align_ == AlignType::Center ? (w - cw) / 2 : align_ == AlignType::Right ? w - cw : 0;
  float y = valign_ == VertAlignType::Middle ? (h - ch) / 2 : valign_ == VertAlignType::Bottom ? h - ch : 0;
  contentRect_ = {x, y, cw, ch};
  if (content_) {
    content_->SetXY(x, y);
    content_->SetScale(sx, sy);
  }
}

void GLoader::Draw(gfx::Renderer& r, const RenderState& state) {
  if (content_) {
    content_->RenderTree(r, state);
    return;
  }
  if (!sprite_ || !sprite_->image || contentRect_.w == 0 || contentRect_.h == 0) return;
  SpriteLook look = SpriteLookFor(*sprite_, color_, state);
  if (look.tint.a <= 0) return;
  Vec2 size{contentRect_.w, contentRect_.h};
  Matrix2D m = state.world * Matrix2D::Translate(contentRect_.x, contentRect_.y);
  // The flip works within the content's own size, so it goes after the translation to
  // contentRect_. Tint and flip apply to sprites only, as component content has already returned
  // above.
  if (flip_ != FlipType::None) m = m * FlipMatrix(flip_, size);
  DrawWholeSprite(r, *look.sprite, m, size, look.tint);
}

GObject* GLoader::HitTest(Vec2 local) {
  if (!HitTestable()) return nullptr;
  // The point is taken into the content's space by undoing its position and scale; a miss there
  // can still hit the loader itself.
  if (content_)
    if (GObject* hit = content_->HitTest(content_->LocalMatrix().Inverse().Apply(local))) return hit;
  return HitTestSelf(local) ? this : nullptr;
}

bool GLoader::BoundedByRect() const {
  const Rect& c = contentRect_;
  // Half a unit of slack absorbs rounding; content that overflows, such as ScaleNoBorder starting
  // at x = -100, answers false.
  return c.x >= -0.5f && c.y >= -0.5f && c.x + c.w <= width() + 0.5f && c.y + c.h <= height() + 0.5f;
}

void GLoader::HandleSizeChanged() {
  if (!updatingLayout_) UpdateLayout();
}

void GLoader::HandleDispose() { ClearContent(); }

void GLoader::HandleStageChanged(bool on) {
  if (content_) content_->SetOnStage(on);
}

void GLoader::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  using F = PackageFormat;
  GObject::SetupBeforeAdd(xml, ctx);
  std::string a = F::String(xml, "align");
  // The fields are set directly rather than through the setters, which would each redo the layout.
  // Unknown words keep the current value.
  if (a == "center") align_ = AlignType::Center;
  else if (a == "right") align_ = AlignType::Right;
  else if (a == "left") align_ = AlignType::Left;
  std::string v = F::String(xml, "valign");
  if (v == "middle") valign_ = VertAlignType::Middle;
  else if (v == "bottom") valign_ = VertAlignType::Bottom;
  else if (v == "top") valign_ = VertAlignType::Top;
  std::string f = F::String(xml, "fill");
  if (!f.empty()) {
    if (f == "none") fill_ = LoaderFill::None;
    else if (f == "scale") fill_ = LoaderFill::Scale;
    else if (f == "scaleMatchHeight") fill_ = LoaderFill::ScaleMatchHeight;
    else if (f == "scaleMatchWidth") fill_ = LoaderFill::ScaleMatchWidth;
    else if (f == "scaleFree") fill_ = LoaderFill::ScaleFree;
    else if (f == "scaleNoBorder") fill_ = LoaderFill::ScaleNoBorder;
    else platform::Log::Warning("Package: unknown loader fill \"" + f + "\" of \"" + name + "\"");
  }
  shrinkOnly_ = F::Bool(xml, "shrinkOnly", shrinkOnly_);
  autoSize_ = F::Bool(xml, "autoSize", autoSize_);
  F::ColorAttr(xml, "color", color_);
  flip_ = ReadFlip(xml, flip_);
  // Read last, so the content is laid out with the settings above.
  if (auto u = xml.attribute("url")) SetURL(u.as_string());
  else UpdateLayout();
}

}  // namespace gui
