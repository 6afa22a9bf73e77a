/*
 * Caches a drawing as an Image by painting it once into an offscreen target, and tells which
 * matrices are quarter turns, within a tolerance.
 */
#include "platform/gfx/picture.h"

#include <cmath>

namespace gfx {

std::shared_ptr<Image> PaintPicture(Renderer& r, int width, int height, const std::function<void(Renderer&)>& paint) {
  if (width <= 0 || height <= 0) return nullptr;
  std::shared_ptr<RenderTarget> target = r.CreateRenderTarget(width, height);
  if (!target) return nullptr;
  RenderTarget* previous = r.renderTarget();
  r.SetRenderTarget(target.get());
  if (r.renderTarget() != target.get()) return nullptr;
  paint(r);
  // Reads the current target, so it has to come before the previous one is put back.
  std::shared_ptr<Image> out = r.ReadPixels();
  r.SetRenderTarget(previous);
  return out;
}

bool QuarterTurn(const Matrix2D& m, int& quarters) {
  const float ref = std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d);
  if (!(ref > 0)) return false;
  // Relative to the matrix, so scale does not matter.
  const float eps = 1e-4f * ref;
  if (std::fabs(m.b) <= eps && std::fabs(m.c) <= eps) {
    quarters = m.a >= 0 ? 0 : 2;  // a mirrored axis keeps its own sign in d
    return true;
  }
  if (std::fabs(m.a) <= eps && std::fabs(m.d) <= eps) {
    quarters = m.b >= 0 ? 1 : 3;
    return true;
  }
  return false;
}

}  // namespace gfx
