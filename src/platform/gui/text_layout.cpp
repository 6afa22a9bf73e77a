#include "platform/gui/text_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

namespace gui {
namespace {

using platform::Color;
using platform::Matrix2D;
using platform::Vec2;

constexpr float kFitSlack = 0.01f;   // measurements are floats; don't wrap on rounding noise
constexpr float kItalicSlant = 0.2f;  // horizontal shift per unit of height above the baseline
constexpr int kShrinkSteps = 10;

// ---- code points

// One UTF-8 sequence at s[i]; a malformed byte reads as U+FFFD and is one byte long.
uint32_t DecodeUtf8(std::string_view s, size_t i, size_t& len) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t b0 = byte(i);
  len = 1;
  if (b0 < 0x80) return b0;
  size_t need;
  uint32_t cp, min;
  if ((b0 & 0xE0) == 0xC0) {
    need = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    need = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    need = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0xFFFD;
  }
  if (i + need >= s.size()) return 0xFFFD;
  for (size_t k = 1; k <= need; ++k) {
    uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  len = need + 1;
  return cp;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsSpace(uint32_t cp) { return cp == ' '; }

// Scripts written without spaces: a line may break between any two of their characters.
bool IsCjk(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
         (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Closing punctuation never starts a line.
bool NoLineStart(uint32_t cp) {
  static constexpr uint32_t kSet[] = {
      ',', '.', '!', '?', ':', ';', ')', ']', '}', '%',
      0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A, 0xFF1B, 0xFF09, 0xFF3D, 0xFF5D,
      0x300D, 0x300F, 0x3011, 0x3009, 0x300B, 0x3015, 0x3017, 0x201D, 0x2019, 0x2026, 0xFF5E,
      0x30FC, 0xFF05};
  return std::find(std::begin(kSet), std::end(kSet), cp) != std::end(kSet);
}

// Opening punctuation never ends one.
bool NoLineEnd(uint32_t cp) {
  static constexpr uint32_t kSet[] = {'(', '[', '{', 0xFF08, 0xFF3B, 0xFF5B, 0x300C, 0x300E,
                                      0x3010, 0x3008, 0x300A, 0x3014, 0x3016, 0x201C, 0x2018};
  return std::find(std::begin(kSet), std::end(kSet), cp) != std::end(kSet);
}

bool CanBreakBetween(uint32_t before, uint32_t after) {
  if (IsSpace(before)) return !IsSpace(after);
  if (IsSpace(after) || NoLineStart(after) || NoLineEnd(before)) return false;
  return IsCjk(before) || IsCjk(after);
}

// ---- flattened input

struct Style {
  float size = 24;
  bool bold = false;
  bool italic = false;
  Color color;
  std::string link;
  bool operator==(const Style&) const = default;
};

struct Glyph {
  uint32_t cp;
  uint32_t start, len;  // bytes in Flat::text
  uint32_t style;
};

struct Paragraph {
  size_t begin, end;  // glyphs
  uint32_t style;     // sizes the line when it is empty
};

struct Flat {
  std::string text;
  std::vector<Glyph> glyphs;
  std::vector<Style> styles;  // [0] is the options' own
  std::vector<Paragraph> paragraphs;

  uint32_t StyleIndex(Style s) {
    for (size_t i = 0; i < styles.size(); ++i)
      if (styles[i] == s) return static_cast<uint32_t>(i);
    styles.push_back(std::move(s));
    return static_cast<uint32_t>(styles.size() - 1);
  }
  void AddGlyph(uint32_t cp, uint32_t style) {
    uint32_t start = static_cast<uint32_t>(text.size());
    AppendUtf8(text, cp);
    glyphs.push_back({cp, start, static_cast<uint32_t>(text.size()) - start, style});
  }
};

Flat Flatten(const std::vector<StyledRun>& runs, const LayoutOptions& o) {
  Flat f;
  f.styles.push_back({o.fontSize, o.bold, false, o.color, {}});
  size_t begin = 0;
  uint32_t lastBreakStyle = 0;
  bool any = false;
  auto lineBreak = [&](uint32_t style) {
    any = true;
    if (o.singleLine) {
      f.AddGlyph(' ', style);
      return;
    }
    f.paragraphs.push_back({begin, f.glyphs.size(), style});
    begin = f.glyphs.size();
    lastBreakStyle = style;
  };
  for (const StyledRun& run : runs) {
    Style s{run.size.value_or(o.fontSize), o.bold || run.bold, run.italic, run.color.value_or(o.color), run.link};
    uint32_t style = f.StyleIndex(std::move(s));
    if (run.lineBreak) {
      lineBreak(style);
      continue;
    }
    const std::string& t = run.text;
    for (size_t i = 0, len = 0; i < t.size(); i += len) {
      uint32_t cp = DecodeUtf8(t, i, len);
      if (cp == '\n') {
        lineBreak(style);
      } else if (cp == '\t') {
        f.AddGlyph(' ', style);
      } else if (cp >= 0x20 && cp != 0x7F) {  // other control characters have no glyph
        f.AddGlyph(cp, style);
      }
    }
  }
  if (any || !f.glyphs.empty()) f.paragraphs.push_back({begin, f.glyphs.size(), lastBreakStyle});
  return f;
}

// ---- measuring

class Measurer {
 public:
  float Width(std::string_view text, float size, bool bold) {
    key_.assign(text);
    key_.push_back('\0');
    key_.append(reinterpret_cast<const char*>(&size), sizeof size);
    key_.push_back(bold ? 'b' : 'r');
    auto it = widths_.find(key_);
    if (it != widths_.end()) return it->second;
    float w = gfx::MeasureText(text, size, bold).x;
    widths_.emplace(key_, w);
    return w;
  }
  struct Metrics {
    float lineHeight, ascent;
  };
  Metrics FontMetrics(float size, bool bold) {
    auto key = std::make_pair(size, bold);
    auto it = metrics_.find(key);
    if (it != metrics_.end()) return it->second;
    Metrics m{gfx::LineHeight(size, bold), gfx::Ascent(size, bold)};
    metrics_.emplace(key, m);
    return m;
  }

 private:
  std::string key_;
  std::unordered_map<std::string, float> widths_;
  std::map<std::pair<float, bool>, Metrics> metrics_;
};

struct LineRange {
  size_t begin, end;  // glyphs
  uint32_t emptyStyle;
};

// Lines at one scale. Positions are relative to the text's top-left until Place.
class Builder {
 public:
  Builder(const Flat& f, const LayoutOptions& o, Measurer& m) : f_(f), o_(o), m_(m) {}

  TextLayout Build(float scale) {
    scale_ = scale;
    float largest = 0;
    for (const Style& st : f_.styles) largest = std::max(largest, st.size * scale);
    joinSlack_ = 2 + 0.25f * largest;
    bool wrap = !o_.singleLine && o_.wordWrap && o_.autoSize != TextAutoSize::Both && o_.width > 0;
    float wrapWidth = wrap ? o_.width : std::numeric_limits<float>::infinity();
    std::vector<LineRange> ranges;
    for (const Paragraph& p : f_.paragraphs) BreakParagraph(p, wrapWidth, ranges);

    TextLayout out;
    out.scale = scale;
    float y = 0;
    for (const LineRange& r : ranges) {
      TextLine line = BuildLine(r);
      line.y = y;
      y += line.height + o_.lineSpacing;
      out.textWidth = std::max(out.textWidth, line.width);
      out.lines.push_back(std::move(line));
    }
    out.textHeight = out.lines.empty() ? 0 : y - o_.lineSpacing;
    return out;
  }

 private:
  float Size(uint32_t style) const { return f_.styles[style].size * scale_; }
  std::string_view Text(size_t a, size_t b) const {
    if (a >= b) return {};
    const Glyph& first = f_.glyphs[a];
    const Glyph& last = f_.glyphs[b - 1];
    return std::string_view(f_.text).substr(first.start, last.start + last.len - first.start);
  }
  // End of the span starting at glyph a: one style, or one glyph when letters are spaced.
  size_t SpanEnd(size_t a, size_t b) const {
    if (o_.letterSpacing != 0) return a + 1;
    size_t e = a + 1;
    while (e < b && f_.glyphs[e].style == f_.glyphs[a].style) ++e;
    return e;
  }
  float SpanWidth(size_t a, size_t e) {
    const Style& s = f_.styles[f_.glyphs[a].style];
    return m_.Width(Text(a, e), Size(f_.glyphs[a].style), s.bold);
  }
  float RangeWidth(size_t a, size_t b) {
    float w = 0;
    for (size_t p = a; p < b;) {
      size_t e = SpanEnd(p, b);
      w += SpanWidth(p, e);
      p = e;
    }
    if (b > a) w += o_.letterSpacing * static_cast<float>(b - a - 1);
    return w;
  }
  size_t TrimSpaces(size_t a, size_t b) const {
    while (b > a && IsSpace(f_.glyphs[b - 1].cp)) --b;
    return b;
  }

  // Greedy: whole units (a word with its trailing spaces, one CJK character with the
  // punctuation glued to it) while they fit; a unit too wide for a line of its own is
  // cut between characters. Spaces at the end of a wrapped line hang past the edge and
  // are dropped.
  //
  // Measuring the whole line for every unit is exact but quadratic in its length, so
  // a line grows by estimates (known width plus the unit's own width) while those stay
  // clear of the edge by a slack per join (kerning and rounding at the joins), and is
  // measured whole only near the edge. A line is measured whole before it is emitted;
  // if an estimate was wrong the line is redone measuring every step.
  void BreakParagraph(const Paragraph& p, float wrapWidth, std::vector<LineRange>& out) {
    if (p.begin == p.end || wrapWidth == std::numeric_limits<float>::infinity()) {
      out.push_back({p.begin, p.end, p.style});
      return;
    }
    const auto& g = f_.glyphs;
    const float limit = wrapWidth + kFitSlack;
    size_t lineStart = p.begin, i = p.begin;
    float known = 0;        // width of [lineStart, knownEnd), estimated past the last whole measure
    size_t knownEnd = lineStart;
    int joins = 0;          // estimated joins since the last whole measure
    bool careful = false;   // an estimate failed on this line
    auto extended = [&](size_t b) {
      if (b <= knownEnd) return known;
      return known + (knownEnd > lineStart ? o_.letterSpacing : 0) + RangeWidth(knownEnd, b);
    };
    auto restart = [&](size_t at, bool carefully) {
      lineStart = i = at;
      known = 0;
      knownEnd = at;
      joins = 0;
      careful = carefully;
    };
    while (true) {
      if (i >= p.end) {
        size_t kept = TrimSpaces(lineStart, p.end);
        if (!careful && RangeWidth(lineStart, kept) > limit) {
          restart(lineStart, true);
          continue;
        }
        out.push_back({lineStart, kept, p.style});
        return;
      }
      size_t unitEnd = i + 1;
      while (unitEnd < p.end && !CanBreakBetween(g[unitEnd - 1].cp, g[unitEnd].cp)) ++unitEnd;
      size_t contentEnd = TrimSpaces(i, unitEnd);
      bool fits;
      if (!careful && extended(contentEnd) + static_cast<float>(joins + 1) * joinSlack_ <= limit) {
        fits = true;
        ++joins;
      } else {
        float whole = RangeWidth(lineStart, contentEnd);
        fits = whole <= limit;
        if (fits) {
          known = whole;
          knownEnd = contentEnd;
          joins = 0;
        }
      }
      if (fits) {
        known = extended(unitEnd);
        knownEnd = i = unitEnd;
        continue;
      }
      if (size_t kept = TrimSpaces(lineStart, i); kept > lineStart) {
        if (!careful && RangeWidth(lineStart, kept) > limit) {
          restart(lineStart, true);
          continue;
        }
        out.push_back({lineStart, kept, p.style});
        restart(i, false);
        continue;
      }
      size_t cut = FitGlyphs(lineStart, contentEnd, wrapWidth);
      out.push_back({lineStart, cut, p.style});
      restart(cut, false);
    }
  }

  // The longest prefix of [a, end) that fits, at least one glyph; [a, end) itself does not.
  size_t FitGlyphs(size_t a, size_t end, float wrapWidth) {
    size_t lo = a + 1, hi = end;  // answer in [lo, hi)
    while (hi - lo > 1) {
      size_t mid = lo + (hi - lo) / 2;
      if (RangeWidth(a, mid) <= wrapWidth + kFitSlack)
        lo = mid;
      else
        hi = mid;
    }
    return lo;
  }

  TextLine BuildLine(const LineRange& r) {
    TextLine line;
    float ascent = 0, descent = 0;
    auto account = [&](uint32_t style) {
      auto fm = m_.FontMetrics(Size(style), f_.styles[style].bold);
      ascent = std::max(ascent, fm.ascent);
      descent = std::max(descent, fm.lineHeight - fm.ascent);
    };
    if (r.begin == r.end) account(r.emptyStyle);
    float x = 0;
    for (size_t p = r.begin; p < r.end;) {
      size_t e = SpanEnd(p, r.end);
      uint32_t si = f_.glyphs[p].style;
      const Style& s = f_.styles[si];
      account(si);
      auto fm = m_.FontMetrics(Size(si), s.bold);
      GlyphRun run;
      run.text = std::string(Text(p, e));
      run.style = gfx::TextStyle{Size(si), s.color, s.bold};
      run.italic = s.italic;
      run.link = s.link;
      run.x = x;
      run.width = SpanWidth(p, e);
      run.height = fm.lineHeight;
      run.ascent = fm.ascent;
      x += run.width + o_.letterSpacing;
      line.runs.push_back(std::move(run));
      p = e;
    }
    line.width = line.runs.empty() ? 0 : x - o_.letterSpacing;
    line.height = ascent + descent;
    line.baseline = ascent;
    return line;
  }

  const Flat& f_;
  const LayoutOptions& o_;
  Measurer& m_;
  float scale_ = 1;
  float joinSlack_ = 0;
};

bool Fits(const TextLayout& t, const LayoutOptions& o) {
  return (o.width <= 0 || t.textWidth <= o.width + kFitSlack) &&
         (o.height <= 0 || t.textHeight <= o.height + kFitSlack);
}

// Sizes the box and moves lines and runs into box coordinates.
void Place(TextLayout& t, const LayoutOptions& o) {
  bool both = o.autoSize == TextAutoSize::Both;
  t.width = both || o.width <= 0 ? t.textWidth : o.width;
  t.height = both || o.autoSize == TextAutoSize::Height || o.height <= 0 ? t.textHeight : o.height;
  TextAlign align = o.align;
  if (o.rightToLeft && align != TextAlign::Center)
    align = align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
  float dy = 0;
  if (o.valign == TextVAlign::Middle) dy = (t.height - t.textHeight) / 2;
  if (o.valign == TextVAlign::Bottom) dy = t.height - t.textHeight;
  for (TextLine& line : t.lines) {
    line.x = 0;
    if (align == TextAlign::Center) line.x = (t.width - line.width) / 2;
    if (align == TextAlign::Right) line.x = t.width - line.width;
    line.y += dy;
    for (GlyphRun& run : line.runs) {
      run.x += line.x;
      run.y = line.y + line.baseline - run.ascent;
    }
  }
}

}  // namespace

const GlyphRun* TextLayout::RunAt(Vec2 p) const {
  for (const TextLine& line : lines) {
    if (p.y < line.y || p.y >= line.y + line.height) continue;
    for (const GlyphRun& run : line.runs)
      if (p.x >= run.x && p.x < run.x + run.width) return &run;
  }
  return nullptr;
}

TextLayout Layout(const std::vector<StyledRun>& runs, const LayoutOptions& options) {
  Flat flat = Flatten(runs, options);
  Measurer measurer;
  Builder builder(flat, options, measurer);
  TextLayout t = builder.Build(1);
  if (options.autoSize == TextAutoSize::Shrink && !Fits(t, options)) {
    // Bisect the largest scale that fits; wrapping makes fit nearly but not
    // strictly monotonic, which bisection tolerates.
    float lo = std::clamp(options.minShrinkScale, 0.01f, 1.0f), hi = 1;
    t = builder.Build(lo);
    if (Fits(t, options)) {
      for (int step = 0; step < kShrinkSteps; ++step) {
        float mid = (lo + hi) / 2;
        TextLayout candidate = builder.Build(mid);
        if (Fits(candidate, options)) {
          lo = mid;
          t = std::move(candidate);
        } else {
          hi = mid;
        }
      }
    }
  }
  Place(t, options);
  return t;
}

TextLayout LayoutPlain(std::string_view text, const LayoutOptions& options) {
  StyledRun run;
  run.text = std::string(text);
  return Layout({run}, options);
}

void DrawLayout(gfx::Renderer& renderer, const TextLayout& layout, const Matrix2D& m, float alpha) {
  for (const TextLine& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      if (run.text.find_first_not_of(' ') == std::string::npos) continue;
      gfx::TextStyle style = run.style;
      style.color.a *= alpha;
      if (style.color.a <= 0) continue;
      Matrix2D at = m * Matrix2D::Translate(run.x, run.y);
      if (run.italic)
        at = at * Matrix2D::Translate(0, run.ascent) * Matrix2D{1, 0, -kItalicSlant, 1, 0, 0} *
             Matrix2D::Translate(0, -run.ascent);
      renderer.DrawText(run.text, style, at);
    }
  }
}

}  // namespace gui
