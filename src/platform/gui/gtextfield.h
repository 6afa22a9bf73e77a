#pragma once
#include <string>

#include "platform/gui/gobject.h"
#include "platform/gui/text_layout.h"

namespace gui {

// A block of text in one style (GRichTextField adds markup). Layout happens only
// when the text, the style or the width changes; drawing replays the laid-out runs.
class GTextField : public GObject {
 public:
  GTextField();

  std::string text() const override { return text_; }
  void SetText(std::string_view t) override;

  float fontSize() const { return options_.fontSize; }
  void SetFontSize(float s);
  Color color() const override { return options_.color; }
  void SetColor(Color c) override;
  bool bold() const { return options_.bold; }
  void SetBold(bool b);
  TextAlign align() const { return options_.align; }
  void SetAlign(TextAlign a);
  TextVAlign verticalAlign() const { return options_.valign; }
  void SetVerticalAlign(TextVAlign a);
  bool singleLine() const { return options_.singleLine; }
  void SetSingleLine(bool s);
  TextAutoSize autoSize() const { return options_.autoSize; }
  void SetAutoSize(TextAutoSize a);
  float letterSpacing() const { return options_.letterSpacing; }
  void SetLetterSpacing(float s);
  float lineSpacing() const { return options_.lineSpacing; }
  void SetLineSpacing(float s);
  // An outline of `size` pixels around the glyphs (0: none).
  void SetStroke(float size, Color color);
  float strokeSize() const { return strokeSize_; }
  // A copy of the text drawn behind it at `offset` (alpha 0: none).
  void SetShadow(Vec2 offset, Color color);

  // Markup ([color], [b], [size], [br]...) through UbbParser::inst().
  bool ubbEnabled() const { return ubb_; }
  void SetUbbEnabled(bool u);

  // The laid-out text (laid out now if needed).
  const TextLayout& layout();
  float textWidth() { return layout().textWidth; }
  float textHeight() { return layout().textHeight; }

  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;

 protected:
  // The one seam between the field and the text layout module: turns text and style
  // into positioned runs for the current box (and applies auto-size).
  virtual void BuildLayout();
  void Draw(gfx::Renderer& r, const RenderState& state) override;
  void HandleSizeChanged() override;
  bool BoundedByRect() const override { return options_.autoSize != TextAutoSize::None; }
  void HandleGrayedChanged() override { dirty_ = true; }
  void MarkDirty() { dirty_ = true; }

  std::string text_;
  LayoutOptions options_;
  bool ubb_ = false;
  TextLayout layout_;
  TextLayout effect_;  // the same runs recoloured for stroke and shadow
  bool dirty_ = true;
  bool applyingSize_ = false;
  float strokeSize_ = 0;
  Color strokeColor_ = Color::Black();
  Vec2 shadowOffset_;
  Color shadowColor_ = Color::Clear();
};

// A text field with markup on; taps on [url] runs fire onClickLink with the link as data.
class GRichTextField : public GTextField {
 public:
  GRichTextField();
  EventListener onClickLink;

 protected:
  void HandleClick(EventContext& ctx) override;
};

}  // namespace gui
