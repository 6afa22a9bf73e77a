#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/renderer.h"

// CPU pixel work for the software renderer: it blits fastest when a texture already
// has the size, orientation and colour it will land with, so draws are turned into
// such prepared copies.
namespace gfx::detail {

struct PixelView {
  const uint8_t* data = nullptr;  // RGBA8, straight alpha
  int width = 0, height = 0;
  size_t stride = 0;
};

struct CopyJob {
  int sx = 0, sy = 0, sw = 0, sh = 0;  // source rect, inside the view
  int dw = 0, dh = 0;                  // output size
  bool flipX = false, flipY = false;
  Rgba8 tint{255, 255, 255, 255};
  bool premultiply = false;            // output rgb*alpha (for the multiply blend)
  // Turned (or sheared) copies: output point (x, y) shows source point
  // (u, v) = (a x + b y + tx, c x + d y + ty); outside the source rect is clear.
  bool affine = false;
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// Writes dw*dh RGBA8 pixels: the source rect resampled (tent filter: bilinear when
// enlarging, area-weighted when shrinking), mirrored, and multiplied by the tint.
// An affine job samples bilinearly (several samples a pixel when it shrinks), so the
// turned picture's edges come out smooth.
void PreparePixels(const PixelView& src, const CopyJob& job, std::vector<uint8_t>& out);

// Straight alpha from premultiplied, in place.
void Unpremultiply(uint8_t* rgba, size_t pixelCount);

}  // namespace gfx::detail
