#pragma once
#include <functional>
#include <memory>

#include "platform/gfx/renderer.h"

namespace gfx {

// Draws `paint` once into a new width x height picture through `r` (on its own
// target, which starts transparent), then puts the current target back: what a
// costly drawing (a shaded mesh) is cached as, so later frames only blit it. Null
// when the renderer can make no target.
std::shared_ptr<Image> PaintPicture(Renderer& r, int width, int height, const std::function<void(Renderer&)>& paint);

// Whether `m` turns by a whole number of quarter turns (scale and mirroring aside);
// `quarters` is 0..3, clockwise on screen.
bool QuarterTurn(const Matrix2D& m, int& quarters);

}  // namespace gfx
