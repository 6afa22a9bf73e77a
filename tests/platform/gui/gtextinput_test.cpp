/*
 * Tests GTextInput at two levels. The first fixture feeds hand-made input frames straight to a
 * field, or taps it on the stage, and checks text, caret, events, focus and what the layout shows.
 * The second boots a headless driver, so keys arrive through the application and count only while
 * the field has focus, and the caret and scrolled text are looked for as dark pixels on a white
 * background. Carets and length limits are counted in characters throughout, which the multi-byte
 * samples confirm.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/core/input.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/package.h"
#include "platform/testing/driver.h"

namespace gui {
namespace {

using platform::Key;

class TextInputTest : public testing::GuiTest {
 protected:
  void TearDown() override {
    // The hook is global and a test may leave a lambda in it that refers to its own locals. It is
    // cleared before the base TearDown, where a focus change could still call it.
    UIConfig::textInputActive = nullptr;
    GuiTest::TearDown();
  }
  static GTextInput* AddInput(Vec2 xy, Vec2 size) {
    auto t = GObject::Create<GTextInput>();
    t->SetXY(xy);
    t->SetSize(size);
    // Black text and caret are what the pixel tests look for with Dark.
    t->SetColor(Color::Black());
    GRoot::inst().AddChild(t);
    return t.get();
  }
  // Everything the field lays out, run after run.
  static std::string Shown(GTextInput& t) {
    // Lines are joined without a separator, so a line break does not show in the result.
    std::string s;
    for (auto& line : t.layout().lines)
      for (auto& run : line.runs) s += run.text;
    return s;
  }
};

// One frame of keyboard input.
struct Frame {
  std::string text;
  // Unknown means that no key is pressed in this frame.
  Key key = Key::Unknown;
};
Frame Type(std::string s) { return {std::move(s), Key::Unknown}; }
Frame Press(Key k) { return {"", k}; }

TEST_F(TextInputTest, KeyboardEditsTheText) {
  struct Case {
    std::string name;
    std::function<void(GTextInput&)> setup;
    std::string initial;
    std::vector<Frame> frames;
    std::string text;
    // The caret counts characters, not bytes; changes counts frames that altered the text, not
    // characters typed.
    int caret, changes, submits;
  };
  // With maxLength 4, "ab" takes two characters of "cdef", and the later "g" alters nothing, so a
  // single change is counted. The pattern "^ \\-" reaches the field as ^ \- and bars the space and
  // the hyphen, turning "a -b" into "ab".
  const std::vector<Case> cases = {
      {"typing inserts at the caret", nullptr, "", {Type("ab"), Type("c")}, "abc", 3, 2, 0},
      {"backspace removes the character before the caret", nullptr, "abc", {Press(Key::Backspace)}, "ab", 2, 1, 0},
      {"backspace removes a whole multi-byte character", nullptr, "日本", {Press(Key::Backspace)}, "日", 1, 1, 0},
      {"left then typing inserts in the middle", nullptr, "ac", {Press(Key::Left), Type("b")}, "abc", 2, 1, 0},
      {"delete removes the character after the caret", nullptr, "abc",
       {Press(Key::Left), Press(Key::Left), Press(Key::Delete)}, "ac", 1, 1, 0},
      {"right stops at the end", nullptr, "ab", {Press(Key::Right), Type("c")}, "abc", 3, 1, 0},
      {"backspace at the start does nothing", [](GTextInput& t) { t.SetCaretPosition(0); }, "ab",
       {Press(Key::Backspace)}, "ab", 0, 0, 0},
      {"maxLength cuts what is typed", [](GTextInput& t) { t.SetMaxLength(4); }, "ab", {Type("cdef"), Type("g")},
       "abcd", 4, 1, 0},
      {"maxLength counts characters, not bytes", [](GTextInput& t) { t.SetMaxLength(2); }, "", {Type("日本語")},
       "日本", 2, 1, 0},
      {"restrict keeps the allowed characters", [](GTextInput& t) { t.SetRestrict("0-9"); }, "", {Type("a1b2")},
       "12", 2, 1, 0},
      {"a leading ^ inverts the restriction", [](GTextInput& t) { t.SetRestrict("^ \\-"); }, "", {Type("a -b")},
       "ab", 2, 1, 0},
      {"control characters are dropped", nullptr, "", {Type("a\tb\x01")}, "ab", 2, 1, 0},
      {"single line: Return submits and breaks are dropped", nullptr, "", {Type("a\nb"), Press(Key::Return)}, "ab",
       2, 1, 1},
      {"multi-line: Return breaks the line", [](GTextInput& t) { t.SetSingleLine(false); }, "ab",
       {Press(Key::Left), Press(Key::Return)}, "a\nb", 2, 1, 0},
      {"not editable: nothing changes", [](GTextInput& t) { t.SetEditable(false); }, "a",
       {Type("b"), Press(Key::Backspace), Press(Key::Return)}, "a", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The field is neither on the stage nor focused: ProcessInput is called directly, so these
    // cases test editing apart from focus.
    auto t = GObject::Create<GTextInput>();
    t->SetText(c.initial);
    // Runs after the initial text is set, which has left the caret at the end, so a case can move
    // the caret or add limits to existing text.
    if (c.setup) c.setup(*t);
    int changes = 0, submits = 0;
    t->onChanged.Add([&] { ++changes; });
    t->onSubmit.Add([&] { ++submits; });
    for (const Frame& f : c.frames) {
      // A new InputState for each frame, so a key pressed in one frame is not still held in the
      // next.
      platform::InputState in;
      in.BeginFrame();
      if (!f.text.empty()) in.TextInput(f.text);
      if (f.key != Key::Unknown) in.KeyDown(f.key);
      t->ProcessInput(in);
    }
    EXPECT_EQ(t->text(), c.text);
    EXPECT_EQ(t->caretPosition(), c.caret);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(submits, c.submits);
  }
}

TEST_F(TextInputTest, TextSetFromCodeIsTakenAsIsAndFiresNoChange) {
  auto t = GObject::Create<GTextInput>();
  t->SetMaxLength(3);
  int changes = 0;
  t->onChanged.Add([&] { ++changes; });
  // Five characters pass a limit of three: maxLength restrains typing, not code, and the caret
  // lands after the last character.
  t->SetText("hello");
  EXPECT_EQ(t->text(), "hello");
  EXPECT_EQ(t->caretPosition(), 5);
  EXPECT_EQ(changes, 0);
}

TEST_F(TextInputTest, ShowsPromptMaskOrText) {
  struct Case {
    std::string text, prompt;
    bool password;
    std::string mask;
    std::string shown;
    bool promptColored;
  };
  const std::vector<Case> cases = {
      {"abc", "", false, "", "abc", false},
      {"abc", "", true, "", "***", false},
      {"日本", "", true, "•", "••", false},
      {"", "Name", false, "", "Name", true},
      {"", "Name", true, "", "Name", true},  // the prompt is never masked
      {"x", "Name", false, "", "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + "/" + c.prompt);
    auto t = GObject::Create<GTextInput>();
    t->SetSize(300, 40);
    t->SetColor(Color::Black());
    t->SetPromptColor(Color::Rgb(0xAAAAAA));
    t->SetText(c.text);
    t->SetPromptText(c.prompt);
    t->SetPassword(c.password);
    // Cases without a mask keep the field's default, which the second case shows to be an
    // asterisk.
    if (!c.mask.empty()) t->SetMaskChar(c.mask);
    EXPECT_EQ(Shown(*t), c.shown);
    // Mask and prompt affect the display only; text() still returns the real content, even when
    // the prompt is showing.
    EXPECT_EQ(t->text(), c.text);
    ASSERT_FALSE(t->layout().lines.empty());
    EXPECT_EQ(t->layout().lines[0].runs[0].style.color, c.promptColored ? Color::Rgb(0xAAAAAA) : Color::Black());
  }
}

TEST_F(TextInputTest, TapPutsTheCaretAtTheNearestCharacter) {
  GTextInput* t = AddInput({100, 100}, {300, 40});
  t->SetText("hello");
  // Measured at the field's own font size, so the tap one pixel past "he" is nearest to the gap
  // after the second character whatever the glyph widths are.
  float he = gfx::MeasureText("he", t->fontSize()).x;
  struct Case {
    float x;
    int caret;
  };
  // The tap at 290 lies far beyond the short text and must give the end, 5, rather than being
  // ignored.
  for (const Case& c : std::vector<Case>{{1, 0}, {he + 1, 2}, {290, 5}}) {
    Tap({100 + c.x, 110});
    EXPECT_EQ(t->caretPosition(), c.caret) << c.x;
    EXPECT_TRUE(t->focused());
  }
}

TEST_F(TextInputTest, FocusGoesWhenAnotherObjectIsTappedOrTheFieldLeaves) {
  std::vector<bool> host;
  // Records each call, so the order of the notifications can be checked as well as their number.
  UIConfig::textInputActive = [&](bool on) { host.push_back(on); };
  GTextInput* t = AddInput({100, 100}, {300, 40});
  GComponent* other = AddBox(nullptr, "other", {100, 300}, {100, 100});
  int in = 0, out = 0;
  t->onFocusIn.Add([&] { ++in; });
  t->onFocusOut.Add([&] { ++out; });

  Tap({150, 120});
  EXPECT_TRUE(t->focused());
  EXPECT_TRUE(t->caretVisible());
  Tap({150, 120});  // again: no new focus
  Tap({150, 350});
  EXPECT_FALSE(t->focused());
  EXPECT_FALSE(t->caretVisible());
  EXPECT_EQ(in, 1);
  EXPECT_EQ(out, 1);

  Tap({150, 120});
  // Leaving the stage has to end focus just as a tap elsewhere does, with its own focus-out event.
  t->RemoveFromParent();
  EXPECT_FALSE(t->focused());
  EXPECT_EQ(out, 2);
  // Two pairs for two periods of focus; the repeated tap on the focused field adds no entry.
  EXPECT_EQ(host, (std::vector<bool>{true, false, true, false}));
  (void)other;
}

TEST_F(TextInputTest, PackageInputElement) {
  // Translates one key, built from component, element and property, and returns the designed text
  // for the others. The prompt must therefore differ from the "Password" written in the package.
  UIConfig::stringSource = [](std::string_view, std::string_view key, std::string_view designed) {
    return std::string(key) == "Form/pwd#prompt" ? std::string("Mot de passe") : std::string(designed);
  };
  ASSERT_NE(UIPackage::AddPackageFromText(R"(
    <package name="Forms">
      <component name="Form" size="400,200">
        <input name="pwd" xy="10,20" size="300,40" prompt="Password" maxLength="8" password="true"
               restrict="0-9" promptColor="#AAAAAA" fontSize="20" maskChar="#"/>
        <input name="note" xy="10,80" size="300,100" singleLine="false" editable="false">hi</input>
      </component>
    </package>)",
                                          "Ui/Forms"),
            nullptr);
  auto form = UIPackage::CreateObject<GComponent>("Forms", "Form");
  ASSERT_NE(form, nullptr);
  auto* pwd = form->GetChild<GTextInput>("pwd");
  auto* note = form->GetChild<GTextInput>("note");
  ASSERT_NE(pwd, nullptr);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(pwd->promptText(), "Mot de passe");
  EXPECT_EQ(pwd->maxLength(), 8);
  EXPECT_TRUE(pwd->password());
  EXPECT_EQ(pwd->maskChar(), "#");
  EXPECT_EQ(pwd->restrictPattern(), "0-9");
  EXPECT_EQ(pwd->promptColor(), Color::Rgb(0xAAAAAA));
  EXPECT_EQ(pwd->fontSize(), 20);
  // The pwd element sets neither singleLine nor editable, so these two check the defaults.
  EXPECT_TRUE(pwd->singleLine());
  EXPECT_TRUE(pwd->editable());
  EXPECT_EQ(pwd->size(), Vec2(300, 40));
  EXPECT_FALSE(note->singleLine());
  EXPECT_FALSE(note->editable());
  EXPECT_EQ(note->text(), "hi");
}

// ---- through the application: keyboard from the frame's input, and the picture

class TextInputStageTest : public TextInputTest {
 protected:
  void SetUp() override {
    TextInputTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    testing::AddWhiteBackground();
  }
  void TearDown() override {
    TextInputTest::TearDown();
    // The base class tears down the stage first, while the driver that draws it still exists.
    driver.reset();
  }
  static bool Dark(gfx::Rgba8 p) { return p.r < 100 && p.g < 100 && p.b < 100; }
  // Scans one pixel row, with both x0 and x1 included.
  bool DarkIn(const gfx::Image& img, int x0, int x1, int y) {
    for (int x = x0; x <= x1; ++x)
      if (Dark(img.At(x, y))) return true;
    return false;
  }
  std::unique_ptr<platform::HeadlessDriver> driver;
};

TEST_F(TextInputStageTest, TypingEditingSubmitAndFocusOutThroughTheDriver) {
  GTextInput* t = AddInput({100, 100}, {300, 40});
  AddBox(nullptr, "other", {100, 600}, {100, 100});
  int submits = 0;
  std::string submitted;
  t->onSubmit.Add([&] {
    ++submits;
    // Copies the text inside the handler, to prove that it is already complete when onSubmit
    // fires.
    submitted = t->text();
  });
  driver->TypeText("ignored");  // not focused yet
  driver->Tap({200, 120});
  ASSERT_TRUE(t->focused());
  driver->TypeText("héllo");
  driver->PressKey(Key::Backspace);
  driver->PressKey(Key::Left);
  driver->TypeText("!");
  // Backspace leaves "héll" with the caret at 4, Left moves it to 3, and the "!" goes in before
  // the last l.
  EXPECT_EQ(t->text(), "hél!l");
  driver->PressKey(Key::Return);
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(submitted, "hél!l");

  driver->Tap({150, 650});
  EXPECT_FALSE(t->focused());
  // After the tap on the other box, neither text nor keys may reach the field.
  driver->TypeText("x");
  driver->PressKey(Key::Backspace);
  EXPECT_EQ(t->text(), "hél!l");
}

TEST_F(TextInputStageTest, CaretBlinksWhileFocused) {
  GTextInput* t = AddInput({100, 100}, {300, 40});
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // Also proves that nothing else dark lies at the left edge of the box, where the caret of an
  // empty field appears.
  EXPECT_FALSE(DarkIn(*shot, 99, 104, 112));  // not focused: no caret
  driver->Tap({300, 120});
  shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(t->caretVisible());
  EXPECT_TRUE(DarkIn(*shot, 99, 104, 112));
  // One interval after being shown, the caret has to be in its hidden phase while the field is
  // still focused.
  driver->StepSeconds(GTextInput::kBlinkInterval);
  shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_FALSE(t->caretVisible());
  EXPECT_FALSE(DarkIn(*shot, 99, 104, 112));
}

TEST_F(TextInputStageTest, LongSingleLineTextScrollsToTheCaretInsideItsBox) {
  GTextInput* t = AddInput({100, 200}, {100, 40});
  driver->Tap({150, 220});
  driver->TypeText("WWWWWWWWWWWWWWWW");
  // Precondition for the rest: the text must be over twice the 100 px box width, or nothing would
  // need to scroll.
  ASSERT_GT(t->textWidth(), 200);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  int lineH = static_cast<int>(gfx::LineHeight(t->fontSize()));
  int y = 200 + lineH / 2;
  // The caret spans the whole line box, above and below the glyphs: at the right
  // edge of the box, so the text scrolled left.
  EXPECT_TRUE(DarkIn(*shot, 190, 202, 201));
  EXPECT_TRUE(DarkIn(*shot, 190, 202, 200 + lineH - 2));
  EXPECT_FALSE(DarkIn(*shot, 100, 189, 201));
  EXPECT_TRUE(DarkIn(*shot, 100, 189, y));  // the end of the text
  // The box spans x 100 to 200. The scan starts at 204 to leave room for the caret drawn at the
  // right edge.
  EXPECT_FALSE(DarkIn(*shot, 204, 400, y));  // nothing outside the box
  EXPECT_FALSE(DarkIn(*shot, 0, 98, y));
}

}  // namespace
}  // namespace gui
