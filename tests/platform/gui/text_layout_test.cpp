/*
 * Checks how styled text is split into lines and runs, sized, aligned and drawn. Most cases send
 * markup through UbbParser into Layout, or a plain string into LayoutPlain, with options from Box,
 * and then compare the lines and runs of the resulting TextLayout. Expected positions are built
 * from gfx::MeasureText, gfx::LineHeight and gfx::Ascent instead of fixed pixel numbers, so they
 * follow whatever font is in use. The DrawLayout cases hand a finished layout to a renderer: first
 * a recorder that keeps the text draws, then a headless one whose pixels are read back.
 */
#include "platform/gui/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/sdl_host.h"
#include "platform/gui/ubb.h"

namespace gui {
namespace {

using platform::Color;
using platform::Matrix2D;
using platform::Vec2;

// Box puts this size into its options and W and LH default to it, so measured and laid out text
// agree unless a test changes the font size.
constexpr float kSize = 24;

// Measures the whole string in one go and knows nothing of letter spacing; a test that sets letter
// spacing has to add up single characters instead.
float W(std::string_view s, float size = kSize, bool bold = false) { return gfx::MeasureText(s, size, bold).x; }
float LH(float size = kSize, bool bold = false) { return gfx::LineHeight(size, bold); }

// Joins the runs without a separator, so a space dropped at a wrap is missing from the result as
// well.
std::string LineText(const TextLine& line) {
  std::string s;
  for (const auto& r : line.runs) s += r.text;
  return s;
}

std::vector<std::string> LineTexts(const TextLayout& t) {
  std::vector<std::string> out;
  for (const auto& l : t.lines) out.push_back(LineText(l));
  return out;
}

TextLayout LayoutUbb(std::string_view markup, const LayoutOptions& o) { return Layout(UbbParser().Parse(markup), o); }

// A width of 0 sets no limit, so Box(0) never wraps. Other options keep their defaults until the
// test changes them.
LayoutOptions Box(float width, float height = 0) {
  LayoutOptions o;
  o.fontSize = kSize;
  o.width = width;
  o.height = height;
  return o;
}

TEST(TextLayout, BreakMakesTwoLinesAndColourStaysOnItsRun) {
  LayoutOptions o = Box(0);
  // The base colour is what a run gets when no colour tag covers it, here "World".
  o.color = Color::Black();
  TextLayout t = LayoutUbb("[color=#FF0000]Hello[/color][br]World", o);
  ASSERT_EQ(t.lines.size(), 2u);
  ASSERT_EQ(t.lines[0].runs.size(), 1u);
  ASSERT_EQ(t.lines[1].runs.size(), 1u);
  const GlyphRun& hello = t.lines[0].runs[0];
  const GlyphRun& world = t.lines[1].runs[0];
  EXPECT_EQ(hello.text, "Hello");
  EXPECT_EQ(hello.style.color, Color(1, 0, 0, 1));
  EXPECT_EQ(world.text, "World");
  EXPECT_EQ(world.style.color, Color::Black());
  EXPECT_FLOAT_EQ(hello.width, W("Hello"));
  EXPECT_FLOAT_EQ(world.y, LH());
  // The text width is that of the widest line, not the sum of both.
  EXPECT_FLOAT_EQ(t.textWidth, std::max(W("Hello"), W("World")));
  EXPECT_FLOAT_EQ(t.textHeight, 2 * LH());
}

// The empty [b] and [url] pairs hold no characters, so "ab", "cd" and "ef" end up with equal style
// and link and must merge. The width is then measured over "abcdef" as one string, not as a sum of
// pieces.
TEST(TextLayout, SameStyleNeighboursAreOneRun) {
  TextLayout t = LayoutUbb("ab[b][/b]cd[url=x][/url]ef", Box(0));
  ASSERT_EQ(t.lines.size(), 1u);
  ASSERT_EQ(t.lines[0].runs.size(), 1u);
  EXPECT_EQ(t.lines[0].runs[0].text, "abcdef");
  EXPECT_FLOAT_EQ(t.lines[0].runs[0].width, W("abcdef"));
}

// Every line fits, takes as much as fits (its next word would not), and no word is lost.
void ExpectGreedyWordWrap(const TextLayout& t, float width, const std::string& original) {
  std::string joined;
  for (size_t i = 0; i < t.lines.size(); ++i) {
    std::string s = LineText(t.lines[i]);
    // The 0.01 absorbs float rounding when a line fills the box almost exactly.
    EXPECT_LE(W(s), width + 0.01f) << s;
    EXPECT_FLOAT_EQ(t.lines[i].width, W(s));
    joined += s;
    if (i + 1 < t.lines.size()) {
      std::string next = LineText(t.lines[i + 1]);
      // When the next line is a single word, find returns npos and substr yields the whole line.
      std::string nextWord = next.substr(0, next.find(' '));
      EXPECT_GT(W(s + " " + nextWord), width) << s << " | " << next;
      // Puts back the one space that each wrap swallowed. The comparison with the original
      // therefore works only for text with single spaces that wraps at spaces alone.
      joined += " ";
    }
  }
  EXPECT_EQ(joined, original);
}

TEST(TextLayout, WrapsLatinAtSpaces) {
  const std::string text = "the quick brown fox jumps over the lazy dog";
  // One extra pixel lets the three words fit despite rounding, yet leaves no room for " fox".
  float width = W("the quick brown") + 1;
  TextLayout t = LayoutPlain(text, Box(width));
  ASSERT_GT(t.lines.size(), 2u);
  EXPECT_EQ(LineText(t.lines[0]), "the quick brown");  // the space at the wrap is dropped
  ExpectGreedyWordWrap(t, width, text);
  for (size_t i = 0; i < t.lines.size(); ++i) EXPECT_FLOAT_EQ(t.lines[i].y, static_cast<float>(i) * LH());
}

// Right alignment makes dropped spaces visible: if the two spaces after "beta" still counted, the
// line would start further left by their width. It covers the last line too, which ends with the
// text and not at a wrap.
TEST(TextLayout, WrappedLinesDropTheirEndSpaces) {
  LayoutOptions o = Box(W("alpha") + 1);
  o.align = TextAlign::Right;
  TextLayout t = LayoutPlain("alpha beta  ", o);
  ASSERT_EQ(LineTexts(t), (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_FLOAT_EQ(t.lines[1].x, o.width - W("beta"));
}

TEST(TextLayout, LongWordBreaksBetweenCharacters) {
  const std::string text = "abcdefghijklmnopqrstuvwxyz";
  // Half a pixel of slack admits the tenth letter but not the eleventh, so the first line must be
  // "abcdefghij".
  float width = W("abcdefghij") + 0.5f;
  TextLayout t = LayoutPlain(text, Box(width));
  ASSERT_GT(t.lines.size(), 1u);
  EXPECT_EQ(LineText(t.lines[0]), "abcdefghij");
  std::string joined;
  for (auto& l : t.lines) {
    EXPECT_LE(l.width, width + 0.01f);
    joined += LineText(l);
  }
  // A break inside a word drops nothing, so the lines join back to the text with no separator.
  EXPECT_EQ(joined, text);
}

TEST(TextLayout, WrapsCjkBetweenAnyCharacters) {
  const std::string text = "一二三四五六七八九十";
  float width = W("一二三") + 0.5f;
  TextLayout t = LayoutPlain(text, Box(width));
  ASSERT_GT(t.lines.size(), 2u);
  EXPECT_EQ(LineText(t.lines[0]), "一二三");
  std::string joined;
  for (size_t i = 0; i < t.lines.size(); ++i) {
    std::string s = LineText(t.lines[i]);
    EXPECT_LE(W(s), width + 0.01f);
    if (i + 1 < t.lines.size()) {
      // Each of these characters takes three bytes in UTF-8, so substr(0, 3) cuts off exactly one.
      EXPECT_GT(W(s + LineText(t.lines[i + 1]).substr(0, 3)), width);  // its next character
    }
    joined += s;
  }
  EXPECT_EQ(joined, text);
}

TEST(TextLayout, ClosingPunctuationNeverStartsALine) {
  const std::string text = "一二三，四五六。七八）九";
  float width = W("一二三") + 0.5f;
  TextLayout t = LayoutPlain(text, Box(width));
  ASSERT_GT(t.lines.size(), 1u);
  // "一二三" would fit, but "，" may not open the next line, so "三" goes down with it.
  EXPECT_EQ(LineText(t.lines[0]), "一二");
  // rfind with position 0 looks only at the start of the string: it returns 0 if the line begins
  // with the given text and npos otherwise.
  EXPECT_EQ(LineText(t.lines[1]).rfind("三，", 0), 0u);
  std::string joined;
  for (auto& l : t.lines) {
    std::string s = LineText(l);
    // Tries each punctuation mark used in the text against the start of each line, including the
    // first.
    for (const char* p : {"，", "。", "）"}) EXPECT_NE(s.rfind(p, 0), 0u) << s;
    joined += s;
  }
  EXPECT_EQ(joined, text);
}

// The box holds just the Latin word. There is no space to break at, so the break falls where the
// scripts meet and no character is lost.
TEST(TextLayout, LatinNextToCjkBreaksBetweenThem) {
  float width = W("hello") + 0.5f;
  TextLayout t = LayoutPlain("hello世界", Box(width));
  EXPECT_EQ(LineTexts(t), (std::vector<std::string>{"hello", "世界"}));
}

// One alignment with its expected offset. Right to left text swaps Left and Right and leaves
// Center alone, which is why the second row of the table mirrors the first.
struct AlignCase {
  TextAlign align;
  bool rtl;
  float expectedX;  // as a fraction of the free space
};

TEST(TextLayout, HorizontalAlignmentOffsets) {
  const AlignCase cases[] = {
      {TextAlign::Left, false, 0},  {TextAlign::Center, false, 0.5f}, {TextAlign::Right, false, 1},
      {TextAlign::Left, true, 1},   {TextAlign::Center, true, 0.5f},  {TextAlign::Right, true, 0},
  };
  const float box = 300;
  // The room left beside the text. Were the text 80 wide, 220 would be free, giving offsets of 0,
  // 110 and 220 for the fractions 0, 0.5 and 1.
  const float free = box - W("Hi there");
  for (const auto& c : cases) {
    LayoutOptions o = Box(box);
    o.align = c.align;
    o.rightToLeft = c.rtl;
    TextLayout t = LayoutPlain("Hi there", o);
    ASSERT_EQ(t.lines.size(), 1u);
    EXPECT_FLOAT_EQ(t.lines[0].x, c.expectedX * free) << static_cast<int>(c.align) << " rtl " << c.rtl;
    // A run's x already includes the line's offset; adding the two together would shift the text
    // twice.
    EXPECT_FLOAT_EQ(t.lines[0].runs[0].x, c.expectedX * free);
    // Without auto size the layout reports the box width, however short the text is.
    EXPECT_FLOAT_EQ(t.width, box);
  }
}

TEST(TextLayout, CenteredLinesCentreEachOnItsOwn) {
  LayoutOptions o = Box(400);
  o.align = TextAlign::Center;
  TextLayout t = LayoutUbb("a[br]wider line", o);
  ASSERT_EQ(t.lines.size(), 2u);
  EXPECT_FLOAT_EQ(t.lines[0].x, (400 - W("a")) / 2);
  EXPECT_FLOAT_EQ(t.lines[1].x, (400 - W("wider line")) / 2);
}

TEST(TextLayout, VerticalAlignmentOffsets) {
  const std::pair<TextVAlign, float> cases[] = {
      {TextVAlign::Top, 0}, {TextVAlign::Middle, 0.5f}, {TextVAlign::Bottom, 1}};
  const float box = 200;
  for (auto [valign, fraction] : cases) {
    LayoutOptions o = Box(300, box);
    o.valign = valign;
    TextLayout t = LayoutUbb("one[br]two", o);
    ASSERT_EQ(t.lines.size(), 2u);
    // The two lines move as one block. With a line height of 30 the block is 60 high and 140 is
    // free, so Middle starts at 70 and Bottom at 140.
    float top = fraction * (box - 2 * LH());
    EXPECT_FLOAT_EQ(t.lines[0].y, top);
    EXPECT_FLOAT_EQ(t.lines[1].y, top + LH());
    EXPECT_FLOAT_EQ(t.height, box);
  }
}

TEST(TextLayout, AutoSizeBothTakesTheTextSize) {
  LayoutOptions o = Box(50, 10);  // far too small; Both ignores it and does not wrap
  o.autoSize = TextAutoSize::Both;
  o.lineSpacing = 6;
  TextLayout t = LayoutUbb("a long first line[br]second", o);
  EXPECT_EQ(LineTexts(t), (std::vector<std::string>{"a long first line", "second"}));
  EXPECT_FLOAT_EQ(t.width, W("a long first line"));
  // Line spacing goes between lines only: two lines have one gap, so 6 is added once.
  EXPECT_FLOAT_EQ(t.height, 2 * LH() + 6);
  EXPECT_FLOAT_EQ(t.lines[1].y, LH() + 6);
}

// Height mode keeps the given width and wraps to it, but replaces the given height of 10 with what
// the lines need.
TEST(TextLayout, AutoSizeHeightWrapsAndGrowsDown) {
  LayoutOptions o = Box(W("alpha beta") + 1, 10);
  o.autoSize = TextAutoSize::Height;
  o.lineSpacing = 4;
  TextLayout t = LayoutPlain("alpha beta gamma delta epsilon", o);
  ASSERT_GE(t.lines.size(), 3u);
  // The number of lines depends on the font, so the expected height is worked out from it: three
  // lines would give three line heights plus two gaps, 8 in all.
  float n = static_cast<float>(t.lines.size());
  EXPECT_FLOAT_EQ(t.width, o.width);
  EXPECT_FLOAT_EQ(t.height, n * LH() + (n - 1) * 4);
  EXPECT_FLOAT_EQ(t.textHeight, t.height);
  for (size_t i = 0; i < t.lines.size(); ++i) EXPECT_FLOAT_EQ(t.lines[i].y, static_cast<float>(i) * (LH() + 4));
}

TEST(TextLayout, ShrinkScalesSingleLineDownToTheBoxWidth) {
  const std::string text = "A fairly long caption";
  LayoutOptions o = Box(100, 60);
  o.singleLine = true;
  o.autoSize = TextAutoSize::Shrink;
  TextLayout t = LayoutPlain(text, o);
  ASSERT_EQ(t.lines.size(), 1u);
  // Guards the checks below, which mean something only if the text was really too wide at full
  // size.
  ASSERT_LT(t.scale, 1);
  const GlyphRun& run = t.lines[0].runs[0];
  EXPECT_FLOAT_EQ(run.style.size, kSize * t.scale);
  EXPECT_LE(W(text, kSize * t.scale), 100.01f);
  // A scale just 0.02 larger must already overflow, which bounds how far the chosen scale may fall
  // below the ideal one.
  EXPECT_GT(W(text, kSize * (t.scale + 0.02f)), 100);  // not shrunk further than needed
  EXPECT_FLOAT_EQ(t.width, 100);
  EXPECT_FLOAT_EQ(t.height, 60);
}

TEST(TextLayout, ShrinkFitsWrappedTextIntoTheBoxHeight) {
  const std::string text = "one two three four five six seven eight nine ten";
  // The box is two full size lines high, too little for ten words at width 120. Shrinking also
  // changes the wrapping, since more words fit on a line, so both the total height and each line's
  // width are checked.
  LayoutOptions o = Box(120, 2 * LH());
  o.autoSize = TextAutoSize::Shrink;
  TextLayout t = LayoutPlain(text, o);
  ASSERT_LT(t.scale, 1);
  EXPECT_LE(t.textHeight, o.height + 0.01f);
  for (auto& l : t.lines) EXPECT_LE(l.width, 120.01f);
  EXPECT_FLOAT_EQ(t.lines[0].height, LH(kSize * t.scale));
}

TEST(TextLayout, ShrinkLeavesFittingTextAlone) {
  LayoutOptions o = Box(300, 100);
  o.autoSize = TextAutoSize::Shrink;
  TextLayout t = LayoutPlain("short", o);
  // Compared exactly: fitting text must keep a scale of 1, not a value close to it.
  EXPECT_EQ(t.scale, 1);
  EXPECT_FLOAT_EQ(t.lines[0].runs[0].style.size, kSize);
}

TEST(TextLayout, SingleLineNeitherWrapsNorBreaks) {
  LayoutOptions o = Box(10);
  o.singleLine = true;
  TextLayout t = LayoutUbb("one[br]two three", o);
  // In single line mode a [br] turns into a space, so the words on either side stay apart.
  EXPECT_EQ(LineTexts(t), (std::vector<std::string>{"one two three"}));
}

TEST(TextLayout, NoWordWrapBreaksOnlyAtBreaks) {
  LayoutOptions o = Box(10);
  // With word wrap off the width of 10 no longer breaks lines, although both of them are far
  // wider.
  o.wordWrap = false;
  TextLayout t = LayoutUbb("one two[br]three four", o);
  EXPECT_EQ(LineTexts(t), (std::vector<std::string>{"one two", "three four"}));
}

// The middle line lies between two breaks and has no runs. Its height comes from the style in
// force at the break that ends it, size 40, and the line below starts that much lower.
TEST(TextLayout, EmptyLinesKeepTheirHeight) {
  TextLayout t = LayoutUbb("a[br][size=40][br][/size]b", Box(0));
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_TRUE(t.lines[1].runs.empty());
  EXPECT_FLOAT_EQ(t.lines[1].height, LH(40));
  EXPECT_FLOAT_EQ(t.lines[2].y, LH() + LH(40));
  // No input at all is different from an empty line: it gives no lines and no height.
  EXPECT_TRUE(Layout({}, Box(0)).lines.empty());
  EXPECT_EQ(Layout({}, Box(0)).textHeight, 0);
}

TEST(TextLayout, MixedSizesShareABaseline) {
  TextLayout t = LayoutUbb("[size=40]Big[/size]small", Box(0));
  ASSERT_EQ(t.lines.size(), 1u);
  const TextLine& line = t.lines[0];
  ASSERT_EQ(line.runs.size(), 2u);
  const GlyphRun& big = line.runs[0];
  const GlyphRun& small = line.runs[1];
  // Each run's y is its top, so the smaller run sits lower. If the ascents were 38 and 23, its y
  // would be 15 more than that of the big one.
  EXPECT_FLOAT_EQ(big.y + gfx::Ascent(40), small.y + gfx::Ascent(kSize));
  EXPECT_FLOAT_EQ(line.baseline, gfx::Ascent(40));
  EXPECT_FLOAT_EQ(small.x, W("Big", 40));
  // Line height is the largest ascent plus the largest descent, and the two may come from
  // different runs.
  float descent = std::max(LH(40) - gfx::Ascent(40), LH() - gfx::Ascent(kSize));
  EXPECT_FLOAT_EQ(line.height, gfx::Ascent(40) + descent);
}

TEST(TextLayout, LetterSpacingPlacesEachCharacter) {
  LayoutOptions o = Box(0);
  o.letterSpacing = 5;
  TextLayout t = LayoutPlain("abc", o);
  ASSERT_EQ(t.lines.size(), 1u);
  const auto& runs = t.lines[0].runs;
  // With letter spacing each character becomes a run of its own, since one draw call for the whole
  // string could not place the gaps.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FLOAT_EQ(runs[1].x, W("a") + 5);
  EXPECT_FLOAT_EQ(runs[2].x, W("a") + W("b") + 10);
  // The spacing stands between characters and not after the last: three characters have two gaps,
  // 5 + 5 = 10.
  EXPECT_FLOAT_EQ(t.lines[0].width, W("a") + W("b") + W("c") + 10);
}

TEST(TextLayout, BoldComesFromOptionsOrMarkup) {
  LayoutOptions o = Box(0);
  TextLayout t = LayoutUbb("x[b]y[/b]", o);
  ASSERT_EQ(t.lines[0].runs.size(), 2u);
  EXPECT_FALSE(t.lines[0].runs[0].style.bold);
  EXPECT_TRUE(t.lines[0].runs[1].style.bold);
  EXPECT_FLOAT_EQ(t.lines[0].runs[1].x, W("x"));
  // A bold run must be measured with the bold font, or whatever follows it would be misplaced.
  EXPECT_FLOAT_EQ(t.lines[0].runs[1].width, W("y", kSize, true));
  o.bold = true;
  EXPECT_TRUE(LayoutPlain("x", o).lines[0].runs[0].style.bold);
}

TEST(TextLayout, MalformedUtf8BecomesReplacementCharacters) {
  // 0xFF can never occur in UTF-8, and 0xC3 opens a two byte sequence that the end of the string
  // cuts short. Each becomes one U+FFFD, the bytes EF BF BD.
  TextLayout t = LayoutPlain("a\xFF\xC3", Box(0));
  ASSERT_EQ(t.lines.size(), 1u);
  EXPECT_EQ(LineText(t.lines[0]), "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextLayout, RunAtFindsTheLink) {
  TextLayout t = LayoutUbb("[url=level:3]Go[/url] now", Box(0));
  const GlyphRun* hit = t.RunAt({W("Go") / 2, LH() / 2});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->link, "level:3");
  // One pixel past "Go" lies in the run " now", which starts with the space and carries no link.
  const GlyphRun* after = t.RunAt({W("Go") + 1, LH() / 2});
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->link.empty());
  // A point below the only line hits no run, so callers of RunAt must expect null.
  EXPECT_EQ(t.RunAt({1, LH() + 1}), nullptr);
}

// Records text draws; every other call is unexpected here.
class TextRecorder final : public gfx::Renderer {
 public:
  // Text is copied into a string because the string_view given to DrawText need not outlive the
  // call.
  struct Call {
    std::string text;
    gfx::TextStyle style;
    Matrix2D m;
  };
  std::vector<Call> calls;
  gfx::RenderStats stats_;

  Vec2 targetSize() const override { return {640, 1136}; }
  void Clear(Color) override { ADD_FAILURE(); }
  void DrawSprite(const gfx::Sprite&, const Matrix2D&, Vec2, Color, gfx::BlendMode) override { ADD_FAILURE(); }
  void DrawSpriteSliced(const gfx::Sprite&, const Matrix2D&, Vec2, Color, gfx::BlendMode) override {
    ADD_FAILURE();
  }
  void DrawImage(const gfx::Image&, platform::Rect, const Matrix2D&, Vec2, Color, gfx::BlendMode) override {
    ADD_FAILURE();
  }
  void DrawMesh(const gfx::Vertex*, int, const int*, int, const Matrix2D&, const gfx::Image*,
                gfx::BlendMode) override {
    ADD_FAILURE();
  }
  void DrawPolyline(const Vec2*, int, float, Color, Color, const Matrix2D&, bool) override { ADD_FAILURE(); }
  void FillRect(platform::Rect, Color, const Matrix2D&, gfx::BlendMode) override { ADD_FAILURE(); }
  void DrawText(std::string_view utf8, const gfx::TextStyle& style, const Matrix2D& m) override {
    calls.push_back({std::string(utf8), style, m});
  }
  void PushClip(platform::Rect) override { ADD_FAILURE(); }
  void PopClip() override { ADD_FAILURE(); }
  // From here on the overrides return null, false or the stats_ member, or do nothing, and record
  // no failure.
  std::shared_ptr<gfx::RenderTarget> CreateRenderTarget(int, int) override { return nullptr; }
  void SetRenderTarget(gfx::RenderTarget*) override {}
  gfx::RenderTarget* renderTarget() const override { return nullptr; }
  std::shared_ptr<gfx::Image> ReadPixels() override { return nullptr; }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
  const gfx::RenderStats& stats() const override { return stats_; }
  const gfx::RenderStats& lastFrameStats() const override { return stats_; }
};

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(DrawLayout, DrawsEachVisibleRunAtItsPlace) {
  LayoutOptions o = Box(300);
  o.align = TextAlign::Center;
  o.color = Color(0, 0, 0, 1);
  TextLayout t = LayoutUbb("[color=#FF0000]Hello[/color] [i]World[/i][br]   [br][color=#00FF0000]ghost[/color]", o);
  ASSERT_EQ(t.lines.size(), 3u);
  TextRecorder r;
  DrawLayout(r, t, Matrix2D::Translate(10, 20), 0.5f);
  // The lone spaces and the fully transparent run are skipped.
  ASSERT_EQ(r.calls.size(), 2u);
  const GlyphRun& hello = t.lines[0].runs[0];
  // The space between the words is a run of its own, as it is neither red nor italic, so "World"
  // is the last run and not the second.
  const GlyphRun& world = t.lines[0].runs.back();
  EXPECT_EQ(r.calls[0].text, "Hello");
  // The alpha passed to DrawLayout multiplies the run's own: 1 * 0.5 = 0.5.
  EXPECT_EQ(r.calls[0].style.color, Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(r.calls[0].style.size, kSize);
  // Text is drawn from the origin of its matrix, which must map to the run's top left corner moved
  // by (10, 20).
  ExpectNear(r.calls[0].m.Apply({0, 0}), {10 + hello.x, 20 + hello.y});
  EXPECT_EQ(r.calls[1].text, "World");
  // The slant pivots on the baseline and leans the top to the right.
  Matrix2D m = r.calls[1].m;
  ExpectNear(m.Apply({0, world.ascent}), {10 + world.x, 20 + world.y + world.ascent});
  EXPECT_GT(m.Apply({0, 0}).x, 10 + world.x);
}

// Through the headless software renderer: the red run lands in its box, the second
// line in its own, and nothing outside them.
TEST(DrawLayout, PaintsRunsWhereTheLayoutPutThem) {
  auto host = gfx::SdlHost::Create({.headless = true});
  ASSERT_NE(host, nullptr);
  gfx::Renderer& r = *host->renderer();
  LayoutOptions o = Box(0);
  o.fontSize = 48;
  o.color = Color::Black();
  TextLayout t = LayoutUbb("[color=#FF0000]Hello[/color][br]World", o);
  ASSERT_EQ(t.lines.size(), 2u);
  const Vec2 at{20, 30};
  // The page is white before drawing, so any darker pixel must come from the text.
  r.Clear(Color::White());
  DrawLayout(r, t, Matrix2D::Translate(at.x, at.y));
  auto img = r.ReadPixels();
  ASSERT_NE(img, nullptr);

  // The box is one pixel larger on each side, because smoothed glyph edges can spill over it.
  // Where the two lines meet the boxes overlap, and the loop below asks for "Hello" first.
  auto inside = [&](const GlyphRun& run, int x, int y) {
    return x >= at.x + run.x - 1 && x <= at.x + run.x + run.width + 1 && y >= at.y + run.y - 1 &&
           y <= at.y + run.y + run.height + 1;
  };
  const GlyphRun& hello = t.lines[0].runs[0];
  const GlyphRun& world = t.lines[1].runs[0];
  int red = 0, dark = 0, strays = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 300; ++x) {
      gfx::Rgba8 p = img->At(x, y);
      // Faint edge pixels, with all channels at 200 or more, count as paper.
      bool inked = p.r < 200 || p.g < 200 || p.b < 200;
      if (!inked) continue;
      if (inside(hello, x, y)) {
        if (p.r > 200 && p.g < 90 && p.b < 90) ++red;
        // Full red is (255, 0, 0) and half covered red about (255, 128, 128), so green never
        // exceeds red in a correct blend. The half covered pixel counts neither as red nor as a
        // stray.
        if (p.g > p.r + 10) ++strays;  // nothing but red (and its blend with white) here
      } else if (inside(world, x, y)) {
        if (p.r < 90 && p.g < 90 && p.b < 90) ++dark;
        // Black blended with white is grey with equal channels, so a clear lead of red means that
        // colour from the first line got in.
        if (p.r > p.g + 40) ++strays;
      } else {
        ++strays;
      }
    }
  }
  // Without a minimum of solid pixels an empty picture would pass, as it has no strays either.
  EXPECT_GT(red, 100);
  EXPECT_GT(dark, 100);
  EXPECT_EQ(strays, 0);
}

}  // namespace
}  // namespace gui
