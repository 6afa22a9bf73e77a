#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ubb.h"

// Lays styled runs out into lines of glyph runs for text fields: wrapping (Latin at
// spaces, CJK between characters), alignment in a box, auto-size and shrink-to-fit.
// Sizes come from gfx::MeasureText, so a run drawn with Renderer::DrawText at its
// position covers exactly the width the layout gave it.
namespace gui {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };
// Both: the box takes the text's size, no wrapping. Height: wraps at the width, the
// box takes the text's height. Shrink: the box stays, the text is scaled down (never
// up) until it fits.
enum class TextAutoSize { None, Both, Height, Shrink };

struct LayoutOptions {
  float fontSize = 24;
  platform::Color color = platform::Color::Black();
  bool bold = false;
  // The box. Lines wrap at `width` (0: no wrapping, the box is as wide as the text);
  // `height` 0 means as tall as the text.
  float width = 0;
  float height = 0;
  bool singleLine = false;  // breaks and newlines become spaces; no wrapping
  bool wordWrap = true;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  float lineSpacing = 0;    // extra space between lines
  float letterSpacing = 0;  // extra space between characters (each one is then drawn alone)
  TextAutoSize autoSize = TextAutoSize::None;
  bool rightToLeft = false;  // mirrors the horizontal alignment; runs keep their order
  float minShrinkScale = 0.1f;
};

// One string drawn in one style.
struct GlyphRun {
  std::string text;
  gfx::TextStyle style;  // size already scaled by Shrink
  bool italic = false;
  std::string link;
  float x = 0, y = 0;   // top-left of the run's own line box, in box coordinates
  float width = 0;      // advance (gfx::MeasureText)
  float height = 0;     // gfx::LineHeight of its font
  float ascent = 0;     // from y to the baseline
};

struct TextLine {
  std::vector<GlyphRun> runs;
  float x = 0, y = 0;           // top-left, in box coordinates
  float width = 0, height = 0;  // mixed sizes share one baseline
  float baseline = 0;           // from y
};

struct TextLayout {
  std::vector<TextLine> lines;
  float textWidth = 0, textHeight = 0;  // extent of the text (scaled)
  float width = 0, height = 0;          // the box after auto-size
  float scale = 1;                      // applied by Shrink

  // The run under a point in box coordinates (for link taps), or null.
  const GlyphRun* RunAt(platform::Vec2 p) const;
};

// No runs (or only empty ones) give no lines and a zero-sized text. A break at the
// end starts an empty last line.
TextLayout Layout(const std::vector<StyledRun>& runs, const LayoutOptions& options);
// Plain text in the options' style ('\n' breaks lines).
TextLayout LayoutPlain(std::string_view text, const LayoutOptions& options);

// Draws every run with `m` mapping box coordinates to the target; `alpha` multiplies
// the runs' colours. Italic runs are slanted about their baseline.
void DrawLayout(gfx::Renderer& renderer, const TextLayout& layout, const platform::Matrix2D& m, float alpha = 1);

}  // namespace gui
