/*
 * Adds editing to the text field: a caret, filtered typing, a prompt, a password mask and sideways
 * scrolling. Gaining focus starts two timers, one that blinks the caret and one that feeds each
 * frame's keyboard state to ProcessInput; losing focus stops them. caret_ is a byte offset into
 * text_ that must sit on a character boundary, while the public calls count characters. What is
 * laid out may differ from text_ (prompt or mask), so DisplayOffset and TextByte translate between
 * the two strings. CaretAt and ByteAtPoint build on them to go from text to pixels and back.
 */
#include "platform/gui/gtextinput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/input.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/package.h"
#include "platform/gui/ui_config.h"

namespace gui {

namespace {

// ---- UTF-8 (invalid bytes count as one character each, so nothing is ever split)

size_t NextChar(std::string_view s, size_t i) {
  // Steps over one byte and then the continuation bytes (10xxxxxx) behind it; at the end it stays
  // at the end.
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Backs up over continuation bytes to the byte that starts the character; at 0 it stays at 0.
size_t PrevChar(std::string_view s, size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

// Counts the characters that start before `end`, so an `end` inside a character includes that
// character.
size_t CountChars(std::string_view s, size_t end = std::string_view::npos) {
  end = std::min(end, s.size());
  size_t n = 0;
  for (size_t i = 0; i < end; i = NextChar(s, i)) ++n;
  return n;
}

// The reverse of CountChars; a count past the end gives the size of the string.
size_t ByteOfChar(std::string_view s, size_t chars) {
  size_t i = 0;
  for (; chars > 0 && i < s.size(); --chars) i = NextChar(s, i);
  return i;
}

// The code point at `i` (0xFFFD when malformed); `len` gets its byte length.
uint32_t Decode(std::string_view s, size_t i, size_t& len) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  // The high bits of the first byte give the expected length; 0 marks a byte that cannot start a
  // character.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  len = NextChar(s, i) - i;
  // A character that is cut short or has extra continuation bytes counts as malformed. `len` is at
  // least 1 even then, so loops that step by it always advance.
  if (n == 0 || n != len) return 0xFFFD;
  if (n == 1) return c;
  // Keeps the payload bits of the first byte, then adds six per continuation byte: E2 82 AC gives
  // 2, then 0x82, then 0x20AC.
  uint32_t cp = c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (b(i + k) & 0x3F);
  return cp;
}

}  // namespace

// A fixed one-line box by default. Markup is off, so typed text such as "[b]" shows as it stands.
GTextInput::GTextInput() {
  name = "input";
  options_.autoSize = TextAutoSize::None;
  options_.singleLine = true;
  ubb_ = false;
  // Added first, so the caret is up to date when the public handlers run.
  focusInToken_ = onFocusIn.Add([this] { BeginEditing(); });
  focusOutToken_ = onFocusOut.Add([this] { EndEditing(); });
}

GTextInput::~GTextInput() {
  // Freed without Dispose (dropped while off the stage): the timers hold `this`.
  Timers::inst().RemoveOwner(this);
  // EndEditing has not run in this case, so the hook that was told of the start still has to hear
  // of the end.
  if (editing_ && UIConfig::textInputActive) UIConfig::textInputActive(false);
}

// ---- properties

void GTextInput::SetText(std::string_view t) {
  GTextField::SetText(t);
  // The old offset could lie past the end of the new text or inside a character. The caret goes to
  // the end even when the text is unchanged.
  caret_ = text_.size();
}

void GTextInput::SetPromptText(std::string_view p) {
  if (p == prompt_) return;
  prompt_ = std::string(p);
  MarkDirty();
  if (options_.autoSize != TextAutoSize::None) BuildLayout();
}

void GTextInput::SetPromptColor(Color c) {
  promptColor_ = c;
  MarkDirty();
}

// Zero means no limit. A text that is already longer is not cut; the limit applies in InsertText.
void GTextInput::SetMaxLength(int n) { maxLength_ = std::max(n, 0); }

void GTextInput::SetPassword(bool p) {
  if (p == password_) return;
  password_ = p;
  MarkDirty();
  if (options_.autoSize != TextAutoSize::None) BuildLayout();
}

void GTextInput::SetMaskChar(std::string_view c) {
  std::string m(c.substr(0, NextChar(c, 0)));
  // The mask must never be empty: TextByte divides by its size.
  mask_ = m.empty() ? "*" : m;
  MarkDirty();
}

void GTextInput::SetRestrict(std::string_view pattern) {
  restrictText_ = std::string(pattern);
  allowed_.clear();
  restrictInverted_ = false;
  size_t i = 0;
  // Only a leading unescaped '^' inverts the set; written as "\^" it is an ordinary character.
  if (!pattern.empty() && pattern[0] == '^') {
    restrictInverted_ = true;
    i = 1;
  }
  struct Item {
    uint32_t cp;
    bool escaped;
  };
  std::vector<Item> items;
  while (i < pattern.size()) {
    // A backslash takes the next character literally; one at the very end of the pattern stands
    // for itself.
    bool escaped = pattern[i] == '\\' && i + 1 < pattern.size();
    if (escaped) ++i;
    size_t len = 0;
    uint32_t cp = Decode(pattern, i, len);
    items.push_back({cp, escaped});
    i += len;
  }
  for (size_t k = 0; k < items.size(); ++k) {
    // A plain '-' between two characters makes a range, in either order; at the start or end of
    // the pattern it is a literal. "a-z_" gives the ranges a..z and _.._, while "a\-z" gives three
    // single characters.
    if (k + 2 < items.size() && items[k + 1].cp == '-' && !items[k + 1].escaped) {
      uint32_t a = items[k].cp, b = items[k + 2].cp;
      allowed_.emplace_back(std::min(a, b), std::max(a, b));
      k += 2;
    } else {
      allowed_.emplace_back(items[k].cp, items[k].cp);
    }
  }
}

bool GTextInput::Allowed(uint32_t cp) const {
  if (restrictText_.empty()) return true;
  bool in = std::any_of(allowed_.begin(), allowed_.end(), [cp](auto& r) { return cp >= r.first && cp <= r.second; });
  // With '^' the listed characters are the refused ones. A lone "^" lists none and so allows
  // everything.
  return in != restrictInverted_;
}

void GTextInput::SetEditable(bool e) {
  if (e == editable_) return;
  editable_ = e;
  // Losing the focus is what ends the editing, through onFocusOut.
  if (!e && focused()) InputRouter::inst().SetFocus(nullptr);
}

bool GTextInput::focused() const { return InputRouter::inst().focus() == this; }

void GTextInput::RequestFocus() {
  if (!disposed()) InputRouter::inst().SetFocus(this);
}

// Converts bytes to characters: in "aéb" a caret_ of 3 is position 2, as é takes two bytes.
int GTextInput::caretPosition() const { return static_cast<int>(CountChars(text_, caret_)); }

void GTextInput::SetCaretPosition(int chars) {
  // Negative positions go to the start, and positions past the end go to the end.
  caret_ = ByteOfChar(text_, static_cast<size_t>(std::max(chars, 0)));
  RestartBlink();
}

// ---- editing

void GTextInput::Changed() {
  MarkDirty();
  if (options_.autoSize != TextAutoSize::None) BuildLayout();
  RestartBlink();
  // Comes last, because a handler may dispose the field or change its text; by now an auto-sized
  // field already has its new size.
  DispatchEvent(onChanged);
}

void GTextInput::InsertText(std::string_view utf8) {
  if (!editable_) return;
  size_t count = CountChars(text_);
  std::string add;
  for (size_t i = 0, len = 0; i < utf8.size(); i += len) {
    uint32_t cp = Decode(utf8, i, len);
    // Line breaks skip the restrict pattern and are dropped in a one-line field. Other control
    // characters go in both modes, so a pasted "\r\n" leaves a single break.
    if (cp == '\n') {
      if (options_.singleLine) continue;
    } else if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD || !Allowed(cp)) {
      continue;
    }
    // Refused characters do not use up the limit. With a limit of 5 and "abc" in the field,
    // pasting "xyz" adds "xy".
    if (maxLength_ > 0 && count >= static_cast<size_t>(maxLength_)) break;
    add.append(utf8.substr(i, len));
    ++count;
  }
  if (add.empty()) return;
  text_.insert(caret_, add);
  caret_ += add.size();
  // One change event for the whole insertion; if nothing got through the filter, none fires.
  Changed();
}

void GTextInput::DeleteBackward() {
  if (!editable_ || caret_ == 0) return;
  // Removes a whole character, however many bytes it has, so the caret stays on a boundary.
  size_t from = PrevChar(text_, caret_);
  text_.erase(from, caret_ - from);
  caret_ = from;
  Changed();
}

void GTextInput::DeleteForward() {
  if (!editable_ || caret_ >= text_.size()) return;
  text_.erase(caret_, NextChar(text_, caret_) - caret_);
  Changed();
}

void GTextInput::MoveCaret(int chars) {
  // Moves by characters and stops at either end, since NextChar and PrevChar stay put there.
  size_t c = caret_;
  for (; chars > 0; --chars) c = NextChar(text_, c);
  for (; chars < 0; ++chars) c = PrevChar(text_, c);
  caret_ = c;
  RestartBlink();
}

void GTextInput::PressReturn() {
  if (!editable_) return;
  if (options_.singleLine)
    DispatchEvent(onSubmit);
  else
    InsertText("\n");
}

void GTextInput::ProcessInput(const platform::InputState& input) {
  using platform::Key;
  // Runs once per frame while editing. Typed text goes in before the keys act, so a Backspace in
  // the same frame deletes from the new text.
  if (!editable_ || disposed()) return;
  if (!input.text().empty()) InsertText(input.text());
  // Handlers may dispose the field or take its focus away between steps.
  if (!disposed() && input.GetKeyDown(Key::Backspace)) DeleteBackward();
  if (!disposed() && input.GetKeyDown(Key::Delete)) DeleteForward();
  if (!disposed() && input.GetKeyDown(Key::Left)) MoveCaret(-1);
  if (!disposed() && input.GetKeyDown(Key::Right)) MoveCaret(1);
  if (!disposed() && input.GetKeyDown(Key::Return)) PressReturn();
}

// ---- focus

void GTextInput::BeginEditing() {
  if (editing_ || disposed()) return;
  editing_ = true;
  // Must follow editing_ = true, as RestartBlink does nothing otherwise.
  RestartBlink();
  keyTimer_ = Timers::inst().AddUpdate(
      [this] {
        // Focus can also go without an event (the router reset); notice it here.
        if (!focused()) {
          EndEditing();
          return;
        }
        ProcessInput(platform::Input::State());
      },
      this);
  if (UIConfig::textInputActive) UIConfig::textInputActive(true);
}

void GTextInput::EndEditing() {
  // This can be reached through the focus event, the key timer and the disposal, so a second call
  // must do nothing; the hook then hears of each end once.
  if (!editing_) return;
  editing_ = false;
  caretOn_ = false;
  // A field that is not being edited shows its text unscrolled.
  scrollX_ = 0;
  Timers::inst().Remove(blinkTimer_);
  Timers::inst().Remove(keyTimer_);
  blinkTimer_ = keyTimer_ = 0;
  if (UIConfig::textInputActive) UIConfig::textInputActive(false);
}

void GTextInput::RestartBlink() {
  if (!editing_) return;
  // Starts a fresh interval with the caret on, so it stays visible while the user types or moves
  // it.
  caretOn_ = true;
  Timers::inst().Remove(blinkTimer_);
  blinkTimer_ = Timers::inst().Add(kBlinkInterval, 0, [this] { caretOn_ = !caretOn_; }, this);
}

void GTextInput::HandleTouchBegin(EventContext& ctx) {
  if (!editable_ || grayed()) return;
  if (ctx.inputEvent) {
    layout();
    // The text is drawn shifted left by scrollX_, so the shift is added back: with a scroll of 30,
    // a touch at x 10 hits the text at 40.
    caret_ = ByteAtPoint(GlobalToLocal(ctx.position()) + Vec2{scrollX_, 0});
  }
  RequestFocus();
  // Needed when the field already had the focus and BeginEditing does not start anew.
  RestartBlink();
}

void GTextInput::HandleStageChanged(bool onStage) {
  GTextField::HandleStageChanged(onStage);
  if (!onStage && focused()) InputRouter::inst().SetFocus(nullptr);
}

void GTextInput::HandleDispose() {
  // Stops the timers and reports the end of editing before the base class takes the object down.
  EndEditing();
  GTextField::HandleDispose();
}

// ---- layout and drawing

std::string GTextInput::DisplayText() const {
  if (showingPrompt()) return prompt_;
  if (!password_) return text_;
  std::string masked;
  // One mask per character, not per byte, so the mask shows the true number of characters.
  size_t n = CountChars(text_);
  masked.reserve(n * mask_.size());
  for (size_t i = 0; i < n; ++i) masked += mask_;
  return masked;
}

size_t GTextInput::DisplayOffset(size_t textByte) const {
  if (showingPrompt()) return 0;
  // With a three-byte mask, byte 2 of "é1" is one character in, so it becomes display offset 3.
  return password_ ? CountChars(text_, textByte) * mask_.size() : textByte;
}

size_t GTextInput::TextByte(size_t displayOffset) const {
  if (showingPrompt()) return 0;
  // The way back: display offset 3 with a three-byte mask is one character, which ends at byte 2
  // of "é1".
  if (password_) return ByteOfChar(text_, displayOffset / mask_.size());
  return std::min(displayOffset, text_.size());
}

void GTextInput::BuildLayout() {
  // The field lays out what it shows; the text itself stays in text_.
  bool prompt = showingPrompt();
  std::string shown = DisplayText();
  // The base class lays out text_ with options_, so both are swapped for the duration of the call
  // and put back after it. The prompt flag and the display text have to be taken before the swap,
  // while text_ still holds the real text.
  std::string saved = std::move(text_);
  Color savedColor = options_.color;
  text_ = std::move(shown);
  if (prompt) options_.color = promptColor_;
  // Set on each build, so markup turned on through the base class does not apply to typed text.
  ubb_ = false;
  GTextField::BuildLayout();
  text_ = std::move(saved);
  options_.color = savedColor;
}

namespace {

// Where each run of a layout sits in the string it was laid out from.
struct RunSpan {
  // These point into the layout, so a span must not outlive the next BuildLayout. The begin and
  // end offsets are in bytes of the shown string.
  const TextLine* line;
  const GlyphRun* run;
  size_t lineIndex;
  size_t begin, end;
};

// `shown` as the layout saw it: tabs (and in one line, breaks) become spaces.
std::string AsLaidOut(std::string shown, bool singleLine) {
  // Replaces byte for byte, so offsets into the string keep their meaning.
  for (char& ch : shown)
    if (ch == '\t' || (singleLine && ch == '\n')) ch = ' ';
  return shown;
}

std::vector<RunSpan> Spans(const TextLayout& layout, std::string_view shown) {
  std::vector<RunSpan> spans;
  size_t pos = 0;
  for (size_t li = 0; li < layout.lines.size(); ++li)
    for (const GlyphRun& run : layout.lines[li].runs) {
      if (run.text.empty()) continue;
      // The offsets are recovered by searching for the runs in order, each from the end of the one
      // before, so repeated words match their own place. "ab cd" wrapped after "ab" gives 0..2 and
      // 3..5; the space belongs to no span.
      size_t at = shown.find(run.text, pos);
      if (at == std::string_view::npos) continue;
      spans.push_back({&layout.lines[li], &run, li, at, at + run.text.size()});
      pos = at + run.text.size();
    }
  return spans;
}

}  // namespace

GTextInput::CaretBox GTextInput::CaretAt(size_t textByte) {
  const TextLayout& l = layout();
  std::string shown = AsLaidOut(DisplayText(), options_.singleLine);
  size_t d = DisplayOffset(textByte);
  // Follows the layout's scale, so the caret matches text that was shrunk to fit.
  float lineH = gfx::LineHeight(options_.fontSize * l.scale, options_.bold);
  auto lineStart = [&](size_t li) {
    const TextLine& line = l.lines[std::min(li, l.lines.size() - 1)];
    return CaretBox{line.x, line.y, line.height};
  };
  // There is no character to measure from, so the position comes from the alignment, with left and
  // right swapped for right-to-left.
  if (l.lines.empty() || showingPrompt()) {
    // Where the first character would go.
    CaretBox c{0, 0, lineH};
    TextAlign a = options_.align;
    if (UIConfig::rightToLeft && a != TextAlign::Center) a = a == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
    if (showingPrompt() && !l.lines.empty()) {
      const TextLine& line = l.lines.front();
      c.y = line.y;
      c.h = line.height;
      c.x = a == TextAlign::Left ? line.x : a == TextAlign::Center ? width() / 2 : width();
      return c;
    }
    if (a == TextAlign::Center) c.x = width() / 2;
    if (a == TextAlign::Right) c.x = width();
    if (options_.valign == TextVAlign::Middle) c.y = (height() - lineH) / 2;
    if (options_.valign == TextVAlign::Bottom) c.y = height() - lineH;
    return c;
  }
  std::vector<RunSpan> spans = Spans(l, shown);
  auto newlines = [&](size_t a, size_t b) {
    return static_cast<size_t>(std::count(shown.begin() + static_cast<std::ptrdiff_t>(std::min(a, shown.size())),
                                          shown.begin() + static_cast<std::ptrdiff_t>(std::min(b, shown.size())), '\n'));
  };
  size_t prevEnd = 0, prevLine = 0;
  const RunSpan* prev = nullptr;
  for (const RunSpan& s : spans) {
    // Both ends count as inside, so where two runs touch the earlier one places the caret. Inside
    // a run, x is the width of the text before the caret.
    if (d >= s.begin && d <= s.end) {
      const GlyphRun& run = *s.run;
      float x = run.x;
      if (d == s.end) {
        x += run.width;
      } else if (d > s.begin) {
        x += gfx::MeasureText(std::string_view(run.text).substr(0, d - s.begin), run.style.size, run.style.bold).x;
      }
      return {x, run.y, run.height};
    }
    if (d < s.begin) break;
    prev = &s;
    prevEnd = s.end;
    prevLine = s.lineIndex;
  }
  // Between runs, or past the last: after the previous run, or at the start of the
  // line the line breaks in between lead to.
  size_t breaks = newlines(prevEnd, d);
  if (breaks == 0 && prev) return {prev->run->x + prev->run->width, prev->run->y, prev->run->height};
  return lineStart(prev ? prevLine + breaks : breaks);
}

// Answers in bytes of text_, for a point in text coordinates with the scroll already added.
size_t GTextInput::ByteAtPoint(Vec2 p) {
  const TextLayout& l = layout();
  if (l.lines.empty() || showingPrompt()) return showingPrompt() ? 0 : caret_;
  std::string shown = AsLaidOut(DisplayText(), options_.singleLine);
  // A point below the text counts as on the last line, one above it as on the first.
  size_t li = l.lines.size() - 1;
  for (size_t i = 0; i < l.lines.size(); ++i)
    if (p.y < l.lines[i].y + l.lines[i].height) {
      li = i;
      break;
    }
  std::vector<RunSpan> spans = Spans(l, shown);
  const RunSpan* last = nullptr;
  for (const RunSpan& s : spans) {
    if (s.lineIndex != li) {
      if (s.lineIndex > li) {
        // An empty line: just before the break that ends it.
        if (!last) return TextByte(s.begin > 0 ? s.begin - 1 : 0);
        break;
      }
      continue;
    }
    last = &s;
    const GlyphRun& run = *s.run;
    // Right of this run: a later run on the line may be nearer; if there is none, the end of the
    // last run is used after the loop.
    if (p.x >= run.x + run.width) continue;
    // The character boundary nearest to the point.
    float best = std::fabs(p.x - run.x);
    size_t at = s.begin;
    // With character edges at 0, 10 and 18, a point at 15 picks 18. The break at the end of the
    // run is needed because NextChar stays there and the loop would not finish.
    for (size_t i = NextChar(run.text, 0); i <= run.text.size(); i = NextChar(run.text, i)) {
      float x = run.x + gfx::MeasureText(std::string_view(run.text).substr(0, i), run.style.size, run.style.bold).x;
      if (std::fabs(p.x - x) < best) {
        best = std::fabs(p.x - x);
        at = s.begin + i;
      }
      if (i == run.text.size()) break;
    }
    return TextByte(at);
  }
  if (last) return TextByte(last->end);
  // No run on this line or after it, as on an empty last line.
  return text_.size();
}

void GTextInput::Draw(gfx::Renderer& r, const RenderState& state) {
  const TextLayout& l = layout();
  bool fixed = options_.autoSize == TextAutoSize::None;
  CaretBox caret;
  if (editing_) {
    caret = CaretAt(caret_);
    if (fixed && options_.singleLine) {
      // Keep the caret in the box, and no more text scrolled out than needed.
      if (caret.x - scrollX_ + kCaretWidth > width()) scrollX_ = caret.x + kCaretWidth - width();
      // Checked after the right edge, so in a box narrower than the caret the left side wins.
      if (caret.x - scrollX_ < 0) scrollX_ = caret.x;
      float right = 0, left = 0;
      for (const TextLine& line : l.lines) {
        right = std::max(right, line.x + line.width);
        left = std::min(left, line.x);
      }
      // After a deletion the old scroll may be too large; this pulls the text back until its end,
      // plus the caret, meets the right edge.
      scrollX_ = std::min(scrollX_, std::max(0.0f, right + kCaretWidth - width()));
      // Lines wider than the box can start at a negative x when aligned to the right or centred,
      // so the scroll may go down to that x.
      scrollX_ = std::max(scrollX_, std::min(0.0f, left));
    }
  }
  bool clipped = false;
  if (fixed) {
    // The caret may stand just right of the last character.
    std::optional<Rect> clip = TargetClip(state, {0, 0, width(), height()}, kCaretWidth);
    // Nothing would be visible. Leaving before PushClip keeps the clip stack balanced.
    if (!clip) return;
    r.PushClip(*clip);
    clipped = true;
  }
  RenderState s = state;
  if (scrollX_ != 0) s.world = state.world * Matrix2D::Translate(-scrollX_, 0);
  GTextField::Draw(r, s);
  if (caretVisible()) {
    Color c = options_.color;
    c.a *= state.alpha;
    // Drawn with the shifted matrix, so the caret scrolls along with the text.
    r.FillRect({caret.x, caret.y, kCaretWidth, caret.h}, c, s.world);
  }
  if (clipped) r.PopClip();
}

// ---- package

void GTextInput::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  using F = PackageFormat;
  GTextField::SetupBeforeAdd(xml, ctx);
  // The base class may have switched markup on from the "ubb" attribute.
  ubb_ = false;
  if (xml.attribute("prompt")) SetPromptText(ctx.Text(F::String(xml, "prompt"), "prompt"));
  Color c;
  if (F::ColorAttr(xml, "promptColor", c)) SetPromptColor(c);
  SetMaxLength(F::Int(xml, "maxLength", maxLength_));
  SetPassword(F::Bool(xml, "password", password_));
  if (xml.attribute("maskChar")) SetMaskChar(F::String(xml, "maskChar"));
  if (xml.attribute("restrict")) SetRestrict(F::String(xml, "restrict"));
  SetEditable(F::Bool(xml, "editable", editable_));
  MarkDirty();
  // The base class did its layout before the prompt and password settings were read, so an
  // auto-sized field is measured again with what it really shows.
  if (options_.autoSize != TextAutoSize::None) BuildLayout();
}

std::shared_ptr<GObject> GTextInput::FromPackage(const pugi::xml_node& xml, BuildContext& ctx) {
  auto input = GObject::Create<GTextInput>();
  input->SetupBeforeAdd(xml, ctx);
  return input;
}

}  // namespace gui
