/*
 * Turns a string and a style into laid-out runs and draws them, with an optional stroke or shadow
 * behind. Setters store their value and mark the layout dirty; layout() and Draw rebuild it when
 * it is next needed. With auto-size on, setters that can alter the size rebuild at once, so the
 * caller can read the new size straight away. BuildLayout also prepares a recoloured copy of the
 * runs for the effect. The rich variant turns markup on and looks up the link under a click.
 */
#include "platform/gui/gtextfield.h"

#include "platform/core/log.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/package.h"
#include "platform/gui/ubb.h"
#include "platform/gui/ui_config.h"

namespace gui {

namespace {

void Recolor(TextLayout& layout, Color c) {
  for (auto& line : layout.lines)
    for (auto& run : line.runs) run.style.color = Color{c.r, c.g, c.b, c.a * run.style.color.a};
}

void Gray(TextLayout& layout) {
  for (auto& line : layout.lines)
    for (auto& run : line.runs) run.style.color = Desaturate(run.style.color);
}

}  // namespace

GTextField::GTextField() {
  options_.fontSize = UIConfig::defaultFontSize;
  options_.color = UIConfig::defaultTextColor;
  options_.autoSize = TextAutoSize::Both;
}

void GTextField::SetText(std::string_view t) {
  if (t == text_) return;
  // Goes through a temporary string, so `t` may be a view into text_ itself.
  text_ = std::string(t);
  MarkDirty();
  if (options_.autoSize != TextAutoSize::None) BuildLayout();
}

// The auto-size test comes after the assignment, so SetAutoSize acts on the new mode: turning it
// on resizes at once, turning it off keeps the current size.
#define GUI_TEXT_SETTER(Name, field, Type)            \
  void GTextField::Name(Type v) {                     \
    if (options_.field == v) return;                  \
    options_.field = v;                               \
    MarkDirty();                                      \
    if (options_.autoSize != TextAutoSize::None) BuildLayout(); \
  }
GUI_TEXT_SETTER(SetFontSize, fontSize, float)
GUI_TEXT_SETTER(SetBold, bold, bool)
GUI_TEXT_SETTER(SetAlign, align, TextAlign)
GUI_TEXT_SETTER(SetVerticalAlign, valign, TextVAlign)
GUI_TEXT_SETTER(SetSingleLine, singleLine, bool)
GUI_TEXT_SETTER(SetAutoSize, autoSize, TextAutoSize)
GUI_TEXT_SETTER(SetLetterSpacing, letterSpacing, float)
GUI_TEXT_SETTER(SetLineSpacing, lineSpacing, float)
#undef GUI_TEXT_SETTER

void GTextField::SetColor(Color c) {
  if (options_.color == c) return;
  options_.color = c;
  // Colour is stored in the laid-out runs, so they must be rebuilt, but it cannot change the size
  // and can wait for the next use.
  MarkDirty();
}

void GTextField::SetStroke(float size, Color color) {
  strokeSize_ = size;
  strokeColor_ = color;
  // The effect does not count towards the layout's size, so even an auto-sized field can wait.
  MarkDirty();
}

void GTextField::SetShadow(Vec2 offset, Color color) {
  shadowOffset_ = offset;
  shadowColor_ = color;
  MarkDirty();
}

void GTextField::SetUbbEnabled(bool u) {
  if (u == ubb_) return;
  ubb_ = u;
  MarkDirty();
  if (options_.autoSize != TextAutoSize::None) BuildLayout();
}

// The reference is to the member that BuildLayout overwrites, so pointers to its lines and runs
// last only until the next rebuild.
const TextLayout& GTextField::layout() {
  if (dirty_) BuildLayout();
  return layout_;
}

void GTextField::BuildLayout() {
  // Cleared before the work, so a change made by a handler while the size is applied marks the
  // field dirty again.
  dirty_ = false;
  LayoutOptions o = options_;
  o.width = width();
  o.height = height();
  o.rightToLeft = UIConfig::rightToLeft;
  if (ubb_)
    layout_ = Layout(UbbParser::inst().Parse(text_), o);
  else
    layout_ = LayoutPlain(text_, o);
  if (grayed()) Gray(layout_);
  // Draw takes a non-empty effect_ as the sign that there is an effect, so an old one must go.
  effect_.lines.clear();
  if (strokeSize_ > 0 || shadowColor_.a > 0) {
    effect_ = layout_;
    // There is one effect at a time: a stroke wins over a shadow.
    Recolor(effect_, strokeSize_ > 0 ? strokeColor_ : shadowColor_);
  }
  if (o.autoSize == TextAutoSize::Both || o.autoSize == TextAutoSize::Height) {
    // Tells HandleSizeChanged that this resize comes from the layout itself. Without the flag the
    // field would turn dirty again after each build and be laid out anew on each draw.
    applyingSize_ = true;
    SetSize(layout_.width, layout_.height, true);
    applyingSize_ = false;
  }
}

void GTextField::Draw(gfx::Renderer& r, const RenderState& state) {
  if (dirty_) BuildLayout();
  if (layout_.lines.empty()) return;
  if (!effect_.lines.empty()) {
    if (strokeSize_ > 0) {
      float s = strokeSize_;
      // The outline is made of eight shifted copies under the text, four along the axes and four
      // diagonal, so a stroke costs nine text draws. The shifts are in the field's own units and
      // follow its scale and rotation.
      const Vec2 offsets[8] = {{-s, 0}, {s, 0}, {0, -s}, {0, s}, {-s, -s}, {s, -s}, {-s, s}, {s, s}};
      for (Vec2 d : offsets) DrawLayout(r, effect_, state.world * Matrix2D::Translate(d.x, d.y), state.alpha);
    } else {
      DrawLayout(r, effect_, state.world * Matrix2D::Translate(shadowOffset_.x, shadowOffset_.y), state.alpha);
    }
  }
  DrawLayout(r, layout_, state.world, state.alpha);
}

void GTextField::HandleSizeChanged() {
  if (applyingSize_) return;
  MarkDirty();
}

void GTextField::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  using F = PackageFormat;
  // Must run first: the auto-size default below reads sizeFromXml_.
  GObject::SetupBeforeAdd(xml, ctx);
  // A field given a size keeps it unless it asks for auto-size (a bad size is no size).
  options_.autoSize = sizeFromXml_ ? TextAutoSize::None : TextAutoSize::Both;
  std::string a = F::String(xml, "autoSize");
  if (a == "none") options_.autoSize = TextAutoSize::None;
  else if (a == "both") options_.autoSize = TextAutoSize::Both;
  else if (a == "height") options_.autoSize = TextAutoSize::Height;
  else if (a == "shrink") options_.autoSize = TextAutoSize::Shrink;
  else if (!a.empty()) platform::Log::Warning("Package: unknown autoSize \"" + a + "\" of \"" + name + "\"");
  // From here on the options are mostly written directly, not through the setters, to save a
  // layout per attribute.
  options_.fontSize = F::FloatIn(xml, "fontSize", options_.fontSize, 1, 1024);  // the font engine's sizes
  F::ColorAttr(xml, "color", options_.color);
  options_.bold = F::Bool(xml, "bold", options_.bold);
  std::string al = F::String(xml, "align");
  if (al == "center") options_.align = TextAlign::Center;
  else if (al == "right") options_.align = TextAlign::Right;
  else if (al == "left") options_.align = TextAlign::Left;
  std::string va = F::String(xml, "valign");
  if (va == "middle") options_.valign = TextVAlign::Middle;
  else if (va == "bottom") options_.valign = TextVAlign::Bottom;
  else if (va == "top") options_.valign = TextVAlign::Top;
  options_.singleLine = F::Bool(xml, "singleLine", options_.singleLine);
  options_.letterSpacing = F::Float(xml, "letterSpacing", options_.letterSpacing);
  options_.lineSpacing = F::Float(xml, "lineSpacing", options_.lineSpacing);
  Color c;
  // The colour switches the stroke on: strokeSize without strokeColor has no effect, and
  // strokeColor alone gives a stroke of 1.
  if (F::ColorAttr(xml, "strokeColor", c)) SetStroke(F::Float(xml, "strokeSize", 1), c);
  Vec2 off{2, 2};
  if (F::ColorAttr(xml, "shadowColor", c)) {
    F::Pair(xml, "shadowOffset", off);
    SetShadow(off, c);
  }
  if (xml.attribute("ubb")) ubb_ = F::Bool(xml, "ubb", ubb_);
  // A "text" attribute wins over the element's body, even when it is empty.
  std::string text = xml.attribute("text") ? std::string(xml.attribute("text").as_string())
                                           : std::string(xml.text().as_string());
  // SetText returns early for an unchanged text, which would skip the layout with the new style.
  // Emptying text_ first prevents that for a non-empty text; an empty one is laid out explicitly
  // below.
  text_.clear();
  MarkDirty();
  SetText(ctx.Text(text));
  if (text.empty()) BuildLayout();
}

// ------------------------------------------------------------------ GRichTextField

GRichTextField::GRichTextField() { ubb_ = true; }

void GRichTextField::HandleClick(EventContext& ctx) {
  // Without a listener the layout and the search for the run are skipped.
  if (!ctx.inputEvent || onClickLink.empty()) return;
  const GlyphRun* run = layout().RunAt(GlobalToLocal(ctx.position()));
  if (run && !run->link.empty()) DispatchEvent(onClickLink, run->link);
}

}  // namespace gui
