#pragma once
#include <memory>
#include <vector>

#include "platform/gfx/renderer.h"
#include "platform/gui/gobject.h"

namespace gui {

enum class FlipType { None, Horizontal, Vertical, Both };
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Where a fill starts. Horizontal: Left, Right. Vertical: Top, Bottom.
// Radial90: TopLeft, TopRight, BottomLeft, BottomRight (the corner it turns about).
// Radial180 and Radial360: Top, Bottom, Left, Right.
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;
inline constexpr int Top = 0, Bottom = 1;
inline constexpr int TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3;
inline constexpr int RadialTop = 0, RadialBottom = 1, RadialLeft = 2, RadialRight = 3;
}  // namespace FillOrigin

// A sprite stretched over the object's rect: tinted, 9-sliced when the sprite has a
// border, mirrored, or partly shown by a fill.
class GImage : public GObject {
 public:
  GImage();

  const std::shared_ptr<gfx::Sprite>& sprite() const { return sprite_; }
  // Also takes the sprite's size when the image has none yet.
  void SetSprite(std::shared_ptr<gfx::Sprite> sprite);

  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }
  FlipType flip() const { return flip_; }
  void SetFlip(FlipType f) { flip_ = f; }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool c) { clockwise_ = c; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float a);

  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;
  // Reads color, flip, fill, fillOrigin, fillAmount, clockwise.
  void SetupLook(const pugi::xml_node& xml);

 protected:
  bool HidesArea(const Matrix2D& world, const Rect& area, int depth) const override;
  void Draw(gfx::Renderer& r, const RenderState& state) override;

 private:
  void DrawRadial(gfx::Renderer& r, const gfx::Sprite& s, const Matrix2D& m, Color tint);

  std::shared_ptr<gfx::Sprite> sprite_;
  Color color_ = Color::White();
  FlipType flip_ = FlipType::None;
  FillMethod fillMethod_ = FillMethod::None;
  int fillOrigin_ = 0;
  bool clockwise_ = true;
  float fillAmount_ = 1;
  std::vector<gfx::Vertex> mesh_;  // reused for radial fills
};

// Flip as a local matrix over a box of `size`.
Matrix2D FlipMatrix(FlipType flip, Vec2 size);
// A package element's "flip" attribute; `def` when absent or unknown.
FlipType ReadFlip(const pugi::xml_node& xml, FlipType def);
// The same sprite over desaturated pixels (cached by image and version).
std::shared_ptr<gfx::Sprite> GraySprite(const gfx::Sprite& s);
// A sprite as a render state shows it: its gray copy when grayed, and `color` as the
// tint (desaturated when grayed, faded by the state's alpha).
struct SpriteLook {
  std::shared_ptr<gfx::Sprite> gray;  // holds the gray copy while it is drawn
  const gfx::Sprite* sprite = nullptr;
  Color tint;
};
SpriteLook SpriteLookFor(const gfx::Sprite& s, Color color, const RenderState& state);
// The whole sprite over `size`, nine-sliced when it has a border.
void DrawWholeSprite(gfx::Renderer& r, const gfx::Sprite& s, const Matrix2D& m, Vec2 size, Color tint);
std::shared_ptr<gfx::Image> GrayImage(const gfx::Image& image);
// The polygon (as a fan around its first point) of a radial fill of `size`.
void RadialFillPolygon(FillMethod method, int origin, bool clockwise, float amount, Vec2 size,
                       std::vector<Vec2>& out);

}  // namespace gui
