#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/gfx/renderer.h"
#include "platform/gfx/shape.h"
#include "platform/gui/gobject.h"

namespace gui {

// Something drawn by other code inside the UI's z-order (a line strip, a trail, a
// particle effect): a graph hosts it and hands it the graph's transform.
class NativeDrawable {
 public:
  virtual ~NativeDrawable() = default;
  // `world` maps the graph's local space (0,0)-(size) to the render target.
  virtual void Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) = 0;
};

// A shape drawn from its description: rect, rounded rect (a radius per corner),
// ellipse, polygon, regular polygon or line, filled and/or outlined. Axis-aligned
// rects are fills; other shapes are rasterized once, with smooth edges, into the
// renderer's shape cache, so an unchanged graph costs one blit.
class GGraph : public GObject {
 public:
  using Shape = gfx::ShapeDesc::Kind;
  // Corner radii in the order top-left, top-right, bottom-right, bottom-left.
  using Corners = std::array<float, 4>;

  GGraph();

  // Each sets the size too. A line size of 0 draws no outline.
  void DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor);
  void DrawRoundRect(float w, float h, Color fillColor, Corners radius, float lineSize = 0,
                     Color lineColor = Color::Black());
  void DrawEllipse(float w, float h, Color fillColor, float lineSize = 0, Color lineColor = Color::Black());
  // `points` in local pixels; any simple polygon (concave too).
  void DrawPolygon(float w, float h, std::vector<Vec2> points, Color fillColor, float lineSize = 0,
                   Color lineColor = Color::Black());
  // `sides` corners on the ellipse of the box, the first at `startAngle` degrees
  // (0 points up, clockwise); `distances` (0..1 of the radius, one per corner) make stars.
  void DrawRegularPolygon(float w, float h, int sides, Color fillColor, float startAngle = 0,
                          std::vector<float> distances = {}, float lineSize = 0,
                          Color lineColor = Color::Black());
  // From local (0,0) to (w,h).
  void DrawLine(float w, float h, float lineSize, Color lineColor);
  void Clear();

  Shape shape() const { return shape_; }
  Color color() const override { return fill_; }  // the fill
  void SetColor(Color c) override;
  float lineSize() const { return lineSize_; }
  Color lineColor() const { return lineColor_; }
  void SetLine(float size, Color color);
  const Corners& cornerRadius() const { return radius_; }
  const std::vector<Vec2>& polygonPoints() const { return points_; }

  void SetNativeObject(std::shared_ptr<NativeDrawable> native) { native_ = std::move(native); }
  const std::shared_ptr<NativeDrawable>& nativeObject() const { return native_; }

  // Shape-aware: an ellipse or polygon takes touches inside its outline only.
  bool HitTestSelf(Vec2 local) const override;
  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;
  // Reads the shape attributes (shape, fill, lineSize, lineColor, radius, points,
  // sides, startAngle, distances) of a graph element or a shape image item.
  void SetupShape(const pugi::xml_node& xml);

 protected:
  void Draw(gfx::Renderer& r, const RenderState& state) override;
  void HandleSizeChanged() override { Changed(); }
  bool BoundedByRect() const override { return !native_ && lineSize_ <= 0; }
  bool HidesArea(const Matrix2D& world, const Rect& area, int depth) const override;

 private:
  // The description drawn follows every setter; the cached raster goes with it.
  void Changed();

  Shape shape_ = Shape::Empty;
  Color fill_ = Color::White();
  Color lineColor_ = Color::Black();
  float lineSize_ = 0;
  Corners radius_{};
  std::vector<Vec2> points_;  // polygon points
  int sides_ = 3;
  float startAngle_ = 0;
  std::vector<float> distances_;
  std::shared_ptr<NativeDrawable> native_;

  gfx::ShapeDesc desc_;
  gfx::ShapeHold raster_;
};

// Pixel colour to grey, keeping alpha (grayed objects).
using gfx::Desaturate;

}  // namespace gui
