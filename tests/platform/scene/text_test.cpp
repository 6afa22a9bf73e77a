/*
 * Checks how markup becomes styled runs and how a Text lays those runs out inside its rect. The
 * parser cases compare ParseRichText output field by field with a table. The layout tests place a
 * Text of known size on the fixture's canvas, change its settings and call layout() again after
 * each change. Positions are derived from gfx::LineHeight and gfx::MeasureText instead of fixed
 * pixels, so they hold for other font metrics too.
 */
#include <gtest/gtest.h>

#include <optional>

#include "scene_ui_support.h"

namespace platform::ui {
namespace {

using testing::SceneUiTest;

// Expected form of one parsed run. The defaults describe unstyled text, so a case spells out only
// what differs; an empty colour or size means the markup set none.
struct Run {
  Run(std::string t, bool b = false, bool i = false, bool lineBreak = false, std::optional<uint32_t> colour = {},
      std::optional<float> sz = {})
      : text(std::move(t)), bold(b), italic(i), br(lineBreak), rgb(colour), size(sz) {}
  std::string text;
  bool bold, italic, br;
  std::optional<uint32_t> rgb;
  std::optional<float> size;
};

// Packs a colour as 0xRRGGBB and drops alpha. Adding 0.5 rounds to the nearest step, so a channel
// stored as 128/255 comes back as 0x80 even if the float falls slightly short. Channels must lie
// in 0 to 1, or they spill into their neighbours.
uint32_t Rgb(Color c) {
  auto b = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
  return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

struct RichCase {
  const char* name;
  const char* markup;
  std::vector<Run> runs;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoStyledRuns) {
  const RichCase& c = GetParam();
  auto runs = ParseRichText(c.markup);
  // Fatal on a mismatch, because the loop indexes both vectors with the same i.
  ASSERT_EQ(runs.size(), c.runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].text, c.runs[i].text);
    EXPECT_EQ(runs[i].bold, c.runs[i].bold);
    EXPECT_EQ(runs[i].italic, c.runs[i].italic);
    EXPECT_EQ(runs[i].lineBreak, c.runs[i].br);
    // Presence is compared on its own so that a missing colour fails here, while the guard below
    // keeps an empty optional from being dereferenced.
    EXPECT_EQ(runs[i].color.has_value(), c.runs[i].rgb.has_value());
    if (runs[i].color && c.runs[i].rgb) {
      EXPECT_EQ(Rgb(*runs[i].color), *c.runs[i].rgb);
    }
    EXPECT_EQ(runs[i].size, c.runs[i].size);
  }
}

// Tags that are unknown, malformed or never opened stay in the text as typed, while an unclosed
// valid tag styles the rest. A newline becomes a run of its own with empty text. In "nested",
// closing the size leaves bold on, so "y" is still bold. The last argument turns each case name
// into a test name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(
        RichCase{"bold", "a<b>b</b>c", {{"a"}, {"b", true}, {"c"}}},
        RichCase{"colour", "<color=#FF8000>x</color>y", {{"x", false, false, false, 0xFF8000}, {"y"}}},
        RichCase{"shortColour", "<color=#0F0>g</color>", {{"g", false, false, false, 0x00FF00}}},
        RichCase{"named", "<color=white>w</color>", {{"w", false, false, false, 0xFFFFFF}}},
        RichCase{"nested", "<b><size=40>x</size>y</b>",
                 {{"x", true, false, false, std::nullopt, 40.0f}, {"y", true}}},
        RichCase{"unclosedItalic", "<i>x", {{"x", false, true}}},
        RichCase{"unknownTagStays", "<u>x</u>", {{"<u>x</u>"}}},
        RichCase{"strayCloseStays", "</b>x", {{"</b>x"}}},
        RichCase{"badColourStays", "<color=nope>x</color>", {{"<color=nope>x</color>"}}},
        RichCase{"lineBreak", "a\nb", {{"a"}, {"", false, false, true}, {"b"}}},
        RichCase{"lessThan", "1 < 2", {{"1 < 2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

class TextLayoutTest : public SceneUiTest {
 protected:
  // Font size 24 is what the tests below pass to gfx::LineHeight and gfx::MeasureText; change them
  // together.
  Text* Label(const std::string& s, Vec2 size) {
    auto* t = Box("text", {0, 0, size.x, size.y})->AddComponent<Text>();
    t->SetText(s);
    t->fontSize = 24;
    return t;
  }
};

TEST_F(TextLayoutTest, WrapsAtTheRectWidthUnlessOverflowing) {
  Text* t = Label("the quick brown fox jumps over the lazy dog", {150, 400});
  const auto& wrapped = t->layout();
  ASSERT_GT(wrapped.lines.size(), 2u);
  // Half a unit of slack absorbs rounding in the measured widths.
  for (auto& line : wrapped.lines) EXPECT_LE(line.width, 150.5f);
  t->horizontalOverflow = Text::Wrap::Overflow;
  EXPECT_EQ(t->layout().lines.size(), 1u);
  EXPECT_GT(t->layout().lines[0].width, 150);
  EXPECT_NEAR(t->preferredWidth(), t->layout().lines[0].width, 0.5f);
}

TEST_F(TextLayoutTest, AlignsInsideTheRect) {
  Text* t = Label("Hi", {300, 100});
  float lineH = gfx::LineHeight(24);
  float w = gfx::MeasureText("Hi", 24).x;
  struct Case {
    TextAnchor anchor;
    float x, y;
  };
  // The anchor decides how much of the free space goes before the text: none, half or all of it,
  // on each axis.
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},
                        {TextAnchor::MiddleCenter, (300 - w) / 2, (100 - lineH) / 2},
                        {TextAnchor::LowerRight, 300 - w, 100 - lineH}};
  for (const Case& c : cases) {
    t->alignment = c.anchor;
    const auto& l = t->layout();
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_NEAR(l.lines[0].x, c.x, 1) << static_cast<int>(c.anchor);
    EXPECT_NEAR(l.lines[0].y, c.y, 1) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextLayoutTest, TruncatesLinesThatDoNotFit) {
  float lineH = gfx::LineHeight(24);
  // Room for two lines and 2 spare units. Centring the two kept lines leaves 1 unit above them,
  // whereas centring all four would give a negative y.
  Text* t = Label("one\ntwo\nthree\nfour", {300, lineH * 2 + 2});
  t->alignment = TextAnchor::MiddleLeft;
  ASSERT_EQ(t->layout().lines.size(), 2u);
  EXPECT_EQ(t->layout().lines[0].runs.at(0).text, "one");
  EXPECT_NEAR(t->layout().lines[0].y, 1, 1);  // the two kept lines are centred again
  t->verticalOverflow = Text::VerticalOverflow::Overflow;
  EXPECT_EQ(t->layout().lines.size(), 4u);
}

TEST_F(TextLayoutTest, BestFitShrinksBetweenItsSizes) {
  Text* t = Label("Congratulations", {120, 60});
  t->bestFit = true;
  t->bestFitMinSize = 8;
  t->bestFitMaxSize = 48;
  const auto& l = t->layout();
  EXPECT_LT(l.scale, 1);
  EXPECT_LE(l.textWidth, 120.5f);
  // The scale is relative to bestFitMaxSize, so the drawn size is scale * 48 and may not drop
  // below the minimum of 8.
  EXPECT_GE(l.scale * 48, 8 - 0.01f);
  t->SetText("Go");  // fits at the largest size
  EXPECT_EQ(t->layout().scale, 1);
  EXPECT_NEAR(t->layout().lines.at(0).runs.at(0).style.size, 48, 0.01f);
}

TEST_F(TextLayoutTest, RichTextRunsCarryTheirStyleAndPlainTextShowsTags) {
  Text* t = Label("<color=#FF0000>red</color> <b>bold</b>", {640, 100});
  t->SetColor(Color::Rgb(0x0000FF));
  const auto& runs = t->layout().lines.at(0).runs;
  // Only the first and last runs are checked, which leaves open how the space between the tags is
  // split.
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(Rgb(runs.front().style.color), 0xFF0000u);
  EXPECT_EQ(runs.back().text, "bold");
  EXPECT_TRUE(runs.back().style.bold);
  // The bold run has no colour tag, so it falls back to the component's blue; the red run above
  // keeps its own colour.
  EXPECT_EQ(Rgb(runs.back().style.color), 0x0000FFu);
  t->supportRichText = false;
  std::string all;
  // Joining the runs makes the check independent of how many the line is split into.
  for (auto& r : t->layout().lines.at(0).runs) all += r.text;
  EXPECT_EQ(all, "<color=#FF0000>red</color> <b>bold</b>");
}

}  // namespace
}  // namespace platform::ui
