/*
 * Feeds markup to UbbParser and compares the resulting styled runs, stripped text or parsed colour
 * with what is expected. A table covers the built-in tags, with a fresh parser for each row; later
 * tests install handlers and check how their replacement text goes back through the same parse.
 * Run lists are compared by equality, so where the text splits into runs matters as much as the
 * style.
 */
#include "platform/gui/ubb.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace gui {
namespace {

using platform::Color;

// Channels run from 0 to 1, so FF in markup becomes 1, and a colour written without alpha digits
// must come out with alpha 1 to equal these.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Small builders so the expected runs read like the markup.
struct R {
  StyledRun run;
  explicit R(std::string text) { run.text = std::move(text); }
  R& Bold() { run.bold = true; return *this; }
  R& Italic() { run.italic = true; return *this; }
  R& Tint(Color c) { run.color = c; return *this; }
  R& Size(float s) { run.size = s; return *this; }
  R& Link(std::string l) { run.link = std::move(l); return *this; }
  operator StyledRun() const { return run; }
};
// Leaves the style at its defaults, so it only equals a break parsed with no style open.
StyledRun Br() {
  StyledRun r;
  r.lineBreak = true;
  return r;
}

// Used only in failure messages. Colour and size are printed only when set, so an unset size can
// be told from a wrong one.
std::string Describe(const std::vector<StyledRun>& runs) {
  std::string s;
  for (const auto& r : runs) {
    s += r.lineBreak ? "<br" : "<\"" + r.text + "\"";
    if (r.bold) s += " b";
    if (r.italic) s += " i";
    if (r.color) s += " color=" + std::to_string(r.color->r) + "," + std::to_string(r.color->g) + "," +
                      std::to_string(r.color->b) + "," + std::to_string(r.color->a);
    if (r.size) s += " size=" + std::to_string(*r.size);
    if (!r.link.empty()) s += " link=" + r.link;
    s += "> ";
  }
  return s;
}

struct ParseCase {
  const char* name;
  std::string markup;
  std::vector<StyledRun> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class UbbParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(UbbParseTable, GivesTheStyledRuns) {
  const ParseCase& c = GetParam();
  auto runs = UbbParser().Parse(c.markup);
  EXPECT_EQ(runs, c.expected) << "got " << Describe(runs) << "\nwant " << Describe(c.expected);
}

// The lambda at the end turns each row's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores. In the alpha row, hex 80 is 128, hence 128 / 255.
INSTANTIATE_TEST_SUITE_P(
    Markup, UbbParseTable,
    ::testing::Values(
        ParseCase{"Plain", "Hello", {R("Hello")}},
        ParseCase{"Bold", "a[b]b[/b]c", {R("a"), R("b").Bold(), R("c")}},
        ParseCase{"Italic", "[i]x[/i]", {R("x").Italic()}},
        ParseCase{"NestedStack",
                  "[b][color=#FF0000]x[size=30]y[/size][/color]z[/b]",
                  {R("x").Bold().Tint(kRed), R("y").Bold().Tint(kRed).Size(30), R("z").Bold()}},
        ParseCase{"InnerColourWins", "[color=#FF0000]a[color=#00FF00]b[/color]c[/color]",
                  {R("a").Tint(kRed), R("b").Tint(kGreen), R("c").Tint(kRed)}},
        // Closing [b] while [color] is still open ends the bold only.
        ParseCase{"OverlappingClose", "[b][color=#00FF00]x[/b]y[/color]z",
                  {R("x").Bold().Tint(kGreen), R("y").Tint(kGreen), R("z")}},
        ParseCase{"UnknownTagIsText", "[foo]x[/foo]", {R("[foo]x[/foo]")}},
        ParseCase{"UnbalancedCloseDropped", "a[/b]b[/color]", {R("a"), R("b")}},
        ParseCase{"UnclosedOpenRunsToTheEnd", "[b]x", {R("x").Bold()}},
        ParseCase{"Br", "one[br]two", {R("one"), Br(), R("two")}},
        ParseCase{"NewlinesBreak", "one\r\ntwo\nthree", {R("one"), Br(), R("two"), Br(), R("three")}},
        ParseCase{"TrailingBr", "x[br]", {R("x"), Br()}},
        ParseCase{"CaseAndQuotes", "[COLOR=\"#0000ff\"]x[/Color]", {R("x").Tint(kBlue)}},
        ParseCase{"ShortColour", "[color=#F00]x[/color]", {R("x").Tint(kRed)}},
        ParseCase{"ColourWithAlpha", "[color=#00FF0080]x[/color]", {R("x").Tint({0, 1, 0, 128 / 255.0f})}},
        // A known tag with a bad value is still a tag; it just changes nothing.
        ParseCase{"BadColourConsumed", "[color=#GG0000]x[/color]", {R("x")}},
        ParseCase{"BadSizeConsumed", "[size=big]x[/size][size=0]y[/size]", {R("x"), R("y")}},
        ParseCase{"FractionalSize", "[size=17.5]x[/size]", {R("x").Size(17.5f)}},
        ParseCase{"UrlWithId", "[url=level:3]Go[/url]!", {R("Go").Link("level:3"), R("!")}},
        ParseCase{"UrlOfItsText", "[url]http://a.b/c[/url]", {R("http://a.b/c").Link("http://a.b/c")}},
        ParseCase{"MalformedTagsAreText", "[b [] [/] [b=x [=1]", {R("[b [] [/] [b=x [=1]")}},
        ParseCase{"BracketBeforeTag", "[[b]x[/b]]", {R("["), R("x").Bold(), R("]")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The break inside [size] carries the size (it sizes the empty line) and is a break.
TEST(UbbParser, BreakRunCarriesTheOpenStyle) {
  auto runs = UbbParser().Parse("[size=40][br][/size]");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].lineBreak);
  EXPECT_EQ(runs[0].size, 40.0f);
}

TEST(UbbParser, HandlerReplacesTagWithText) {
  UbbParser p;
  std::vector<std::string> calls;
  // The tag is written NAME but arrives as name, and the closing tag comes with an empty
  // attribute. The empty string returned for it adds no run, so three runs are expected, not four.
  p.SetHandler("name", [&](const std::string& tag, bool end, const std::string& attr) {
    calls.push_back(tag + (end ? "/" : "") + "=" + attr);
    return end ? std::string() : "Alice(" + attr + ")";
  });
  EXPECT_EQ(p.Parse("Hi [NAME=1]![/name]"), (std::vector<StyledRun>{R("Hi "), R("Alice(1)"), R("!")}));
  EXPECT_EQ(calls, (std::vector<std::string>{"name=1", "name/="}));
}

// A handler's replacement is markup and shares the stack, so a custom tag can open
// styles that its closing tag ends.
TEST(UbbParser, HandlerReplacementIsMarkup) {
  UbbParser p;
  // Expands to an open size and bold before T and their closing tags after it, so x comes out
  // plain.
  p.SetHandler("title", [](const std::string&, bool end, const std::string&) {
    return std::string(end ? "[/b][/size]" : "[size=40][b]");
  });
  p.SetHandler("sep", [](const std::string&, bool, const std::string&) { return std::string(UbbParser::kLineBreak); });
  EXPECT_EQ(p.Parse("[title]T[/title]x[sep]y"),
            (std::vector<StyledRun>{R("T").Size(40).Bold(), R("x"), Br(), R("y")}));
}

TEST(UbbParser, HandlerOverridesBuiltinAndCanBeRemoved) {
  UbbParser p;
  p.SetHandler("b", [](const std::string&, bool, const std::string&) { return std::string("*"); });
  // The handler gets both the opening and the closing tag, so x loses its bold and has a star on
  // each side. The three runs are not merged, though their style is the same.
  EXPECT_EQ(p.Parse("[b]x[/b]"), (std::vector<StyledRun>{R("*"), R("x"), R("*")}));
  p.RemoveHandler("b");
  EXPECT_EQ(p.Parse("[b]x[/b]"), (std::vector<StyledRun>{R("x").Bold()}));
}

TEST(UbbParser, BrIsAnOrdinaryHandler) {
  UbbParser p;
  EXPECT_TRUE(p.HasHandler("BR"));
  p.SetHandler("br", [](const std::string&, bool, const std::string&) { return std::string(" "); });
  EXPECT_EQ(p.Parse("a[br]b"), (std::vector<StyledRun>{R("a"), R(" "), R("b")}));
  // A null function removes the handler. The tag is then unknown and stays in the text like any
  // other unknown tag.
  p.SetHandler("br", nullptr);
  EXPECT_FALSE(p.IsKnownTag("br"));
  EXPECT_EQ(p.Parse("a[br]b"), (std::vector<StyledRun>{R("a[br]b")}));
}

TEST(UbbParser, SelfExpandingHandlersStop) {
  UbbParser p;
  int calls = 0;
  p.SetHandler("loop", [&](const std::string&, bool, const std::string&) {
    ++calls;
    // Each replacement opens the next level before its own letter. The tag returned by the eighth
    // call is neither expanded nor kept as text, which leaves exactly eight letters.
    return std::string("[loop]a");
  });
  auto runs = p.Parse("[loop]");
  EXPECT_EQ(calls, 8);  // the nesting bound
  std::string text;
  for (auto& r : runs) text += r.text;
  EXPECT_EQ(text, std::string(8, 'a'));

  int fanned = 0;
  p.SetHandler("fan", [&](const std::string&, bool, const std::string&) {
    ++fanned;
    // Eight levels of this would need 1 + 4 + 16 and so on up to 4^7, 21845 calls in all, so the
    // call budget has to stop it first.
    return std::string("[fan][fan][fan][fan]");
  });
  p.Parse("[fan]");
  EXPECT_EQ(fanned, 4096);  // the per-parse call budget
}

TEST(UbbParser, HandlerMayReplaceItselfWhileRunning) {
  UbbParser p;
  p.SetHandler("once", [&p](const std::string&, bool, const std::string&) {
    // This replaces the function that is still executing, so the parser must keep the running one
    // alive until it returns. The second tag of the same parse already uses the new handler.
    p.SetHandler("once", [](const std::string&, bool, const std::string&) { return std::string("2"); });
    return std::string("1");
  });
  EXPECT_EQ(p.Parse("[once][once]"), (std::vector<StyledRun>{R("1"), R("2")}));
}

struct StripCase {
  std::string markup, expected;
};

TEST(UbbParser, StripTagsTable) {
  // A break becomes a newline, unknown tags stay whole, and a bracket that completes no tag is
  // kept: in the fourth row both the leading bracket and the unfinished closing tag survive.
  const StripCase cases[] = {
      {"[color=#FF0000]Hello[/color][br]World", "Hello\nWorld"},
      {"[b]a[/b] [i]b[/i] [size=9]c[/size] [url=x]d[/url]", "a b c d"},
      {"[foo]a[/foo]", "[foo]a[/foo]"},
      {"[[b]x[/b", "[x[/b"},
      {"no tags", "no tags"},
  };
  UbbParser p;
  for (const auto& c : cases) EXPECT_EQ(p.StripTags(c.markup), c.expected) << c.markup;
}

TEST(UbbParser, StripTagsRemovesHandlerTagsWithoutCallingThem) {
  UbbParser p;
  bool called = false;
  p.SetHandler("name", [&](const std::string&, bool, const std::string&) {
    called = true;
    return std::string("a very long replacement");
  });
  EXPECT_EQ(p.StripTags("Hi [name]!"), "Hi !");
  EXPECT_FALSE(called);
}

// The hash is optional and case does not matter. Three digits are each doubled, so fff means
// ffffff; eight digits end with the alpha. Other lengths, such as 5 or 7, and letters outside hex
// give no value.
TEST(UbbParser, ParseColorForms) {
  EXPECT_EQ(UbbParser::ParseColor("#3EB9AE"), Color::Rgb(0x3EB9AE));
  EXPECT_EQ(UbbParser::ParseColor("3eb9ae"), Color::Rgb(0x3EB9AE));
  EXPECT_EQ(UbbParser::ParseColor("#fff"), Color::White());
  EXPECT_EQ(UbbParser::ParseColor("#00000000"), Color::Clear());
  for (const char* bad : {"", "#", "#12345", "#1234567", "red", "#12345g"})
    EXPECT_FALSE(UbbParser::ParseColor(bad).has_value()) << bad;
}

}  // namespace
}  // namespace gui
