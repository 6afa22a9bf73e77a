/*
 * Draws sprites, textures and text over the rect of the RectTransform on the same object. The Draw
 * methods share one path: FinalColor folds colour, tint and group alpha, a nearly transparent
 * result stops early, OnTarget culls what misses the render target, and what remains goes to the
 * renderer. Text has more stages before that: ParseRichText turns tags into styled runs, Options
 * turns the fields into layout options, and layout() keeps the result until its key changes. Local
 * space has its origin at the pivot, while sprites and laid-out lines start at the rect's corner,
 * so drawing them first translates by that corner.
 */
#include "platform/scene/graphics.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/gfx/assets.h"
#include "platform/scene/canvas.h"
#include "platform/scene/rect_transform.h"

namespace platform::ui {

// ---------------------------------------------------------------- Graphic

void Graphic::Awake() { rectTransform(); }

// Of adds a RectTransform to an object that has none, so this getter can change the object. The
// pointer is kept and looked up again once the component is marked destroyed.
RectTransform* Graphic::rectTransform() {
  if (!rect_ || rect_->destroyed()) rect_ = RectTransform::Of(gameObject());
  return rect_;
}

Canvas* Graphic::canvas() { return rectTransform() ? rectTransform()->canvas() : nullptr; }

// The bounds are relative to the pivot: a 100 by 40 rect with a centred pivot accepts x from -50
// to 50. Edges count as inside, so two touching rects both hit on their shared edge.
bool Graphic::HitTest(Vec2 local) {
  Rect r = rectTransform()->rect();
  return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.w && local.y <= r.y + r.h;
}

Color Graphic::FinalColor(float alpha) const {
  Color c = color_ * tint_;
  c.a *= alpha;
  return c;
}

// Tests the bounds of the transformed rect, so a rotated graphic near a corner may pass without
// touching the target. A box that only touches the target's edge is outside.
bool Graphic::OnTarget(gfx::Renderer& r, const Matrix2D& m, Rect local) {
  if (local.w == 0 || local.h == 0) return false;
  Rect b = m.ApplyBounds(local);
  Vec2 t = r.targetSize();
  return b.x < t.x && b.y < t.y && b.x + b.w > 0 && b.y + b.h > 0;
}

// ---------------------------------------------------------------- Image

bool Image::SetSprite(std::string_view reference) {
  sprite = gfx::LoadSprite(reference);
  return sprite != nullptr;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  // This is the final size only when the anchors coincide. A 64 wide sprite under anchors 0 to 1
  // in a 200 wide parent would come out 264 wide.
  rectTransform()->SetSizeDelta(sprite->size());
}

bool Image::Draw(gfx::Renderer& r, const Matrix2D& m, float alpha) {
  Color c = FinalColor(alpha);
  if (c.a <= 0.002f) return false;
  Rect rc = rectTransform()->rect();
  if (!OnTarget(r, m, rc)) return false;
  // The plain fill covers the whole rect whatever the type, so fillAmount has no effect without an
  // image. FillRect takes m untranslated because rc already holds the corner.
  if (!sprite || !sprite->image) {
    r.FillRect(rc, c, m);
    return true;
  }
  Vec2 sz{rc.w, rc.h};
  switch (type) {
    case Type::Sliced:
      r.DrawSpriteSliced(*sprite, m * Matrix2D::Translate(rc.x, rc.y), sz, c);
      return true;
    case Type::Filled: {
      // Source and destination are cut by the same fraction, so the visible part is not squeezed:
      // at 0.25 a 64 wide source and a 200 wide rect become 16 and 50.
      float f = std::clamp(fillAmount, 0.0f, 1.0f);
      if (f <= 0) return false;
      Rect src = sprite->rect;
      if (fillMethod == FillMethod::Horizontal) {
        src.w *= f;
        sz.x *= f;
      } else {
        src.h *= f;
        sz.y *= f;
      }
      r.DrawImage(*sprite->image, src, m * Matrix2D::Translate(rc.x, rc.y), sz, c);
      return true;
    }
    case Type::Simple:
      break;
  }
  Vec2 at{rc.x, rc.y};
  Vec2 ss = sprite->size();
  if (preserveAspect && ss.x > 0 && ss.y > 0 && rc.w > 0 && rc.h > 0) {
    // The smaller ratio fits both sides. A 100 by 50 sprite in a 300 by 300 rect gets k = min(3,
    // 6) = 3 and becomes 300 by 150; a pivot y of 0.5 then shares out the spare 150 as an offset
    // of 75.
    float k = std::min(rc.w / ss.x, rc.h / ss.y);
    Vec2 fit{ss.x * k, ss.y * k};
    Vec2 pv = rectTransform()->pivot();
    at = at + Vec2{(rc.w - fit.x) * pv.x, (rc.h - fit.y) * pv.y};
    sz = fit;
  }
  r.DrawSprite(*sprite, m * Matrix2D::Translate(at.x, at.y), sz, c);
  return true;
}

// ---------------------------------------------------------------- RawImage

bool RawImage::Draw(gfx::Renderer& r, const Matrix2D& m, float alpha) {
  Color c = FinalColor(alpha);
  if (c.a <= 0.002f) return false;
  Rect rc = rectTransform()->rect();
  if (!OnTarget(r, m, rc)) return false;
  Matrix2D at = m * Matrix2D::Translate(rc.x, rc.y);
  if (!texture || texture->width() <= 0) {
    r.FillRect(rc, c, m);
    return true;
  }
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // Scales uv to texture pixels: {0.5, 0, 0.5, 1} on a 256 by 128 texture gives {128, 0, 128,
  // 128}. An empty or negative extent draws nothing.
  Rect src{uvRect.x * w, uvRect.y * h, uvRect.w * w, uvRect.h * h};
  if (src.w <= 0 || src.h <= 0) return false;
  r.DrawImage(*texture, src, at, {rc.w, rc.h}, c);
  return true;
}

// ---------------------------------------------------------------- rich text

namespace {

// Strips one matching pair of quotes, then tries the names, then hex digits. Names must be lower
// case, unlike tag names, which ParseRichText lowers first.
std::optional<Color> ParseColor(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  struct Named {
    std::string_view name;
    uint32_t rgb;
  };
  static constexpr Named kNames[] = {{"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000},
                                     {"green", 0x008000}, {"blue", 0x0000FF}, {"yellow", 0xFFFF00},
                                     {"grey", 0x808080},  {"gray", 0x808080}};
  for (auto& n : kNames)
    if (v == n.name) return Color::Rgb(n.rgb);
  if (v.empty() || v[0] != '#') return std::nullopt;
  v.remove_prefix(1);
  // With every character checked here, hex() can ignore the result of from_chars.
  for (char ch : v)
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
  auto hex = [&](size_t i, size_t n) {
    unsigned x = 0;
    std::from_chars(v.data() + i, v.data() + i + n, x, 16);
    return x;
  };
  if (v.size() == 3 || v.size() == 4) {
    // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88, and F becomes 255.
    auto d = [&](size_t i) { return static_cast<float>(hex(i, 1) * 17) / 255.0f; };
    return Color(d(0), d(1), d(2), v.size() == 4 ? d(3) : 1.0f);
  }
  if (v.size() == 6 || v.size() == 8) {
    auto d = [&](size_t i) { return static_cast<float>(hex(i, 2)) / 255.0f; };
    return Color(d(0), d(2), d(4), v.size() == 8 ? d(6) : 1.0f);
  }
  return std::nullopt;
}

// One tag still open in ParseRichText. Only a color or size tag fills the matching optional.
struct Open {
  std::string name;
  std::optional<Color> color;
  std::optional<float> size;
};

}  // namespace

std::vector<gui::StyledRun> ParseRichText(std::string_view text) {
  std::vector<gui::StyledRun> runs;
  std::vector<Open> stack;
  std::string cur;
  // Walks the stack from the outermost tag in, so an inner colour or size wins and closing it
  // brings the outer one back.
  auto style = [&] {
    gui::StyledRun r;
    for (auto& o : stack) {
      if (o.name == "b") r.bold = true;
      if (o.name == "i") r.italic = true;
      if (o.color) r.color = o.color;
      if (o.size) r.size = o.size;
    }
    return r;
  };
  // Must run before the stack changes, because the pending text takes its style from the stack as
  // it is now. The clear() is needed since a moved-from string has no guaranteed content.
  auto flush = [&] {
    if (cur.empty()) return;
    gui::StyledRun r = style();
    r.text = std::move(cur);
    cur.clear();
    runs.push_back(std::move(r));
  };
  size_t i = 0;
  while (i < text.size()) {
    char ch = text[i];
    if (ch == '\n') {
      flush();
      gui::StyledRun br = style();
      br.lineBreak = true;
      runs.push_back(std::move(br));
      ++i;
      continue;
    }
    if (ch == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool end = !tag.empty() && tag[0] == '/';
        if (end) tag.remove_prefix(1);
        std::string_view attr;
        if (size_t eq = tag.find('='); eq != std::string_view::npos) {
          attr = tag.substr(eq + 1);
          tag = tag.substr(0, eq);
        }
        std::string name(tag);
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool known = name == "b" || name == "i" || name == "color" || name == "size";
        bool consumed = false;
        if (known && end && attr.empty()) {
          // Searches from the innermost tag out and removes only the match, so crossed tags work:
          // after <b><i></b> the italic stays open. Without a match the tag is left as text.
          for (size_t k = stack.size(); k-- > 0;)
            if (stack[k].name == name) {
              flush();
              stack.erase(stack.begin() + static_cast<long>(k));
              consumed = true;
              break;
            }
        } else if (known && !end) {
          Open o{name, std::nullopt, std::nullopt};
          bool ok = true;
          if (name == "color") {
            o.color = ParseColor(attr);
            ok = o.color.has_value();
          } else if (name == "size") {
            float v = 0;
            auto res = std::from_chars(attr.data(), attr.data() + attr.size(), v);
            // The whole value must be a positive number, so "20px" and "0" are refused; larger
            // sizes are capped at 1000. On refusal o is dropped, whatever size it holds.
            ok = res.ec == std::errc() && res.ptr == attr.data() + attr.size() && v > 0;
            o.size = std::min(v, 1000.0f);
          } else {
            ok = attr.empty();
          }
          if (ok) {
            flush();
            stack.push_back(std::move(o));
            consumed = true;
          }
        }
        if (consumed) {
          i = close + 1;
          continue;
        }
      }
    }
    // A refused tag adds only its '<' and scanning resumes at the next character, so a valid tag
    // inside it still counts: "<x<b>" yields the text "<x" and then opens bold.
    cur += ch;
    ++i;
  }
  flush();
  return runs;
}

// ---------------------------------------------------------------- Text

Text::Text() { SetColor(Color::Rgb(0x323232)); }

gui::LayoutOptions Text::Options(Vec2 box) const {
  gui::LayoutOptions o;
  o.fontSize = bestFit ? bestFitMaxSize : fontSize;
  o.bold = fontStyle == Style::Bold;
  Color c = color();
  // Opacity is left out and applied at draw time, so fading the text does not force a new layout.
  o.color = {c.r, c.g, c.b, 1};
  // Keeps a collapsed rect from passing 0, the value preferredWidth sets for its unwrapped
  // measure.
  o.width = std::max(box.x, 1.0f);
  o.height = std::max(box.y, 1.0f);
  o.wordWrap = horizontalOverflow == Wrap::Wrap;
  int a = static_cast<int>(alignment);
  // TextAnchor runs row by row in threes: MiddleRight is 5, giving column 2 and row 1. Reordering
  // that enum or the gui alignments breaks this.
  o.align = static_cast<gui::TextAlign>(a % 3);
  o.valign = static_cast<gui::TextVAlign>(a / 3);
  // The field is a multiple but the layout takes the extra distance: 1 gives 0, and 1.5 with a
  // line height of 30 gives 15.
  o.lineSpacing = (lineSpacing - 1) * gfx::LineHeight(o.fontSize, o.bold);
  if (bestFit) {
    o.autoSize = gui::TextAutoSize::Shrink;
    // Best fit starts at the maximum size and shrinks; sizes 10 and 40 set the lowest scale at
    // 0.25.
    o.minShrinkScale = bestFitMaxSize > 0 ? std::clamp(bestFitMinSize / bestFitMaxSize, 0.01f, 1.0f) : 1.0f;
  }
  return o;
}

// The key must cover everything that shapes the layout: an input added to Options but not here
// would leave stale lines. The reference points at the cached member, whose lines are replaced
// when the key changes.
const gui::TextLayout& Text::layout() {
  Vec2 box = rectTransform()->size();
  gui::LayoutOptions o = Options(box);
  std::string key = text_;
  key += '\x1f';
  for (float f : {o.fontSize, o.width, o.height, o.lineSpacing, o.minShrinkScale, o.color.r, o.color.g, o.color.b}) {
    key += std::to_string(f);
    key += ',';
  }
  key += std::to_string(static_cast<int>(alignment)) + (o.bold ? "b" : "") + (o.wordWrap ? "w" : "") +
         (supportRichText ? "r" : "") + (bestFit ? "f" : "") +
         (verticalOverflow == VerticalOverflow::Truncate ? "t" : "");
  if (key == key_) return layout_;
  key_ = std::move(key);
  if (supportRichText) {
    layout_ = gui::Layout(ParseRichText(text_), o);
  } else {
    layout_ = gui::LayoutPlain(text_, o);
  }
  if (verticalOverflow == VerticalOverflow::Truncate && !bestFit && layout_.textHeight > box.y + 0.5f &&
      !layout_.lines.empty()) {
    // Keep the lines that fit from the first one on, placed again by the vertical alignment.
    float top = layout_.lines.front().y;
    size_t keep = 0;
    while (keep < layout_.lines.size() &&
           layout_.lines[keep].y + layout_.lines[keep].height - top <= box.y + 0.5f)
      ++keep;
    layout_.lines.resize(keep);
    float used = keep ? layout_.lines.back().y + layout_.lines.back().height - top : 0;
    // With a box 50 high and three adjoining lines of 20, two are kept and used is 40, so y0 is 0,
    // 5 or 10 for top, middle or bottom. Runs carry their own y and must shift with their line.
    float y0 = o.valign == gui::TextVAlign::Top ? 0 : o.valign == gui::TextVAlign::Middle ? (box.y - used) / 2 : box.y - used;
    float dy = y0 - top;
    for (auto& line : layout_.lines) {
      line.y += dy;
      for (auto& run : line.runs) run.y += dy;
    }
    layout_.textHeight = used;
  }
  return layout_;
}

// Lays the text out afresh on each call and leaves the cache alone. With best fit on, it measures
// at the maximum size.
float Text::preferredWidth() {
  gui::LayoutOptions o = Options({0, 0});
  o.width = 0;
  o.height = 0;
  o.autoSize = gui::TextAutoSize::None;
  auto l = supportRichText ? gui::Layout(ParseRichText(text_), o) : gui::LayoutPlain(text_, o);
  return l.textWidth;
}

float Text::preferredHeight() { return layout().textHeight; }

bool Text::Draw(gfx::Renderer& r, const Matrix2D& m, float alpha) {
  Color c = FinalColor(alpha);
  if (c.a <= 0.002f || text_.empty()) return false;
  Rect rc = rectTransform()->rect();
  const gui::TextLayout& l = layout();
  if (l.lines.empty()) return false;
  // Covers both the rect and the text, so lines running past the rect still count for culling. It
  // is in layout coordinates, hence tested with at and not m.
  Rect ink{std::min(0.0f, l.lines.front().x), std::min(0.0f, l.lines.front().y), std::max(rc.w, l.textWidth),
           std::max(rc.h, l.textHeight)};
  Matrix2D at = m * Matrix2D::Translate(rc.x, rc.y);
  if (!OnTarget(r, at, ink)) return false;
  // Tags keep their own colours; the text's tint and alpha still lay over them.
  Color t = tint();
  if (t == Color::White()) {
    gui::DrawLayout(r, l, at, c.a);
  } else {
    // Tints a copy, since changing the cached layout would multiply the tint in again on every
    // draw. Runs keep their own alpha; the graphic's opacity arrives through c.a.
    gui::TextLayout tinted = l;
    for (auto& line : tinted.lines)
      for (auto& run : line.runs) {
        Color rc2 = run.style.color * t;
        rc2.a = run.style.color.a;
        run.style.color = rc2;
      }
    gui::DrawLayout(r, tinted, at, c.a);
  }
  return true;
}

}  // namespace platform::ui
