#pragma once
#include <functional>
#include <memory>

#include "platform/gfx/renderer.h"
#include "platform/gui/gobject.h"

namespace gui {

class GComponent;

// Masks and painting mode of a component (see GComponent::SetMask, SetPaintingMode).
//
// Both draw the component's children into an offscreen target, read the pixels back
// and show the result as an image: the renderer has no stencil, and reading back is
// what gives the same picture on SDL's software renderer as on a GPU. Only components
// with a mask or in painting mode pay for it, and only when their picture changes:
// each frame the passes are first walked through a renderer that draws nothing and
// only hashes what it is asked to draw (images by id and version, texts, shapes,
// transforms, colours); the same hash as last time keeps the picture. That misses no
// change the way dirty flags can: whatever would draw differently, hashes differently.
//
// Masked: the children are drawn in the current target's pixels (so rotation and
// scale stay sharp) over the bounds of the mask (normal) or of the component's rect
// (reversed); the mask child is drawn alone into the same target and its alpha
// multiplies the children's alpha (reversed: 1 - alpha).
// Painting mode: the same in the component's own space at its size, kept in
// paintingImage() (edited in place, so a loader showing it follows along).
struct OffscreenPaint {
  GObject* mask = nullptr;  // a child of the component
  bool reversed = false;
  bool painting = false;

  std::shared_ptr<gfx::RenderTarget> target;
  const gfx::Renderer* targetRenderer = nullptr;
  std::shared_ptr<gfx::Image> composed;  // masked picture, in target pixels
  std::shared_ptr<gfx::Image> painted;   // painting mode picture, at the component's size
  uint64_t composedSignature = 0, paintedSignature = 0;  // of the passes that made them

  // The component's Draw when it has a mask or painting mode; false: draw normally.
  static bool Draw(GComponent& com, gfx::Renderer& r, const RenderState& state);
  // Whether a point of the component's children space shows through the mask.
  static bool Shows(const GComponent& com, Vec2 childrenPoint);
  // Whether `obj` (a mask) covers a point of its parent's children space.
  static bool Covers(const GObject& obj, Vec2 parentPoint);
  // Draws the children (and the mask) through `toTarget` into a w x h picture. `out`
  // is reused when its size matches; with `signature`, `out` is kept as it is when
  // the passes would draw what they drew for it last time. Null when the renderer
  // cannot make a target.
  static std::shared_ptr<gfx::Image> Render(GComponent& com, gfx::Renderer& r, const Matrix2D& toTarget, int w, int h,
                                            float alpha, bool grayed, std::shared_ptr<gfx::Image>& out,
                                            uint64_t* signature = nullptr);
  // The children pass (inside the component's clip), then `between`, then the mask pass.
  static void Passes(GComponent& com, gfx::Renderer& r, const Matrix2D& toTarget, Vec2 size, float alpha, bool grayed,
                     const std::function<void()>& between);
};

}  // namespace gui
