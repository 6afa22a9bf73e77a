#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/text_layout.h"
#include "platform/gui/ubb.h"

namespace platform::ui {

class Canvas;
class RectTransform;

// Something a canvas draws over its RectTransform. With raycastTarget it also
// catches the pointer (inside its rect), for the event system.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget = true;

  RectTransform* rectTransform();
  Canvas* canvas();
  // The colour a control's transition lays over the graphic (white: none).
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  // Draws with `toScreen` mapping the local space (origin at the pivot) to the
  // target; `alpha` comes from the canvas groups above. Returns false when it drew
  // nothing (fully transparent, empty or outside the target).
  virtual bool Draw(gfx::Renderer& renderer, const Matrix2D& toScreen, float alpha) = 0;
  // Whether a point in local coordinates hits the graphic.
  virtual bool HitTest(Vec2 local);

  void Awake() override;

 protected:
  // colour × tint × alpha, or nullopt-like a <= 0 when nothing would show.
  Color FinalColor(float alpha) const;
  static bool OnTarget(gfx::Renderer& r, const Matrix2D& m, Rect local);

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  RectTransform* rect_ = nullptr;
};

// A sprite (or a plain colour when it has none) over the rect.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  std::shared_ptr<gfx::Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;  // Simple: the sprite keeps its shape, fitted inside by the pivot
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // Filled: the part shown, from the left (or the top)

  // Loads "Textures/icons" or "Textures/icons#star" from the resource store; a
  // missing sprite leaves none (and the store logs it). Returns whether it loaded.
  bool SetSprite(std::string_view reference);
  // Sizes the rect to the sprite's pixels (under point anchors).
  void SetNativeSize();

  bool Draw(gfx::Renderer& renderer, const Matrix2D& toScreen, float alpha) override;
};

// A texture drawn through a uv rectangle (0..1 of the texture, from the top-left).
class RawImage : public Graphic {
 public:
  std::shared_ptr<gfx::Image> texture;
  Rect uvRect{0, 0, 1, 1};

  bool Draw(gfx::Renderer& renderer, const Matrix2D& toScreen, float alpha) override;
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// Splits rich text into styled runs. Tags: <b>, <i>, <color=#RRGGBB> (also #RGB,
// #RRGGBBAA and a few names: white, black, red, green, blue, yellow, grey), <size=N>,
// each closed by its </tag>. A tag it does not know, or a closing tag with nothing
// open, stays in the text as written. '\n' breaks the line.
std::vector<gui::StyledRun> ParseRichText(std::string_view text);

// Text laid out in the rect: alignment, wrapping at the rect's width, optional rich
// text and best fit (the largest size from maxSize down to minSize that fits).
class Text : public Graphic {
 public:
  enum class Wrap { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };
  enum class Style { Normal, Bold };

  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float fontSize = 24;
  Style fontStyle = Style::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  Wrap horizontalOverflow = Wrap::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;  // lines that do not fit are dropped
  float lineSpacing = 1;  // multiple of the font's line height
  bool bestFit = false;
  float bestFitMinSize = 10, bestFitMaxSize = 40;

  // The laid-out lines (cached until text, style or rect size change), in
  // coordinates of the rect's top-left corner.
  const gui::TextLayout& layout();
  // The size the whole text wants at the present settings (unwrapped width).
  float preferredWidth();
  float preferredHeight();

  bool Draw(gfx::Renderer& renderer, const Matrix2D& toScreen, float alpha) override;

 private:
  gui::LayoutOptions Options(Vec2 box) const;
  std::string text_;
  gui::TextLayout layout_;
  std::string key_;
};

}  // namespace platform::ui
