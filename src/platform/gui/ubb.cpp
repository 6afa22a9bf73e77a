/*
 * Turns UBB markup into a flat list of styled runs. ParseInto gathers plain characters in
 * State::pending and passes each known tag to ProcessTag, which flushes that text under the style
 * still in force before changing anything. A tag with a handler is replaced by the handler's text,
 * which goes back through ParseInto one level deeper; a built-in tag opens or closes an entry on
 * the style stack. A single State serves all levels of one parse, so a tag opened inside a
 * replacement stays open after it.
 */
#include "platform/gui/ubb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace gui {
namespace {

// Bounds that keep hostile markup linear-ish and finite.
constexpr size_t kMaxStyleDepth = 256;
constexpr int kMaxReplacementDepth = 8;
// Counted over the whole parse, not per level. The depth limit alone would still let a handler
// that returns several handled tags multiply the calls at each level.
constexpr size_t kMaxHandlerCalls = 4096;
constexpr size_t kMaxNameLength = 32;
// An attribute-less [url] copies and searches at most this much of the text after it. Without the
// bound, many unclosed [url] tags would each scan to the end of the markup.
constexpr size_t kUrlLookahead = 512;
constexpr float kMinSize = 1, kMaxSize = 1000;

// The values index State::open, so its size must grow with this list.
enum class Builtin { None, Bold, Italic, Color, Size, Url };

Builtin BuiltinOf(std::string_view name) {
  if (name == "b") return Builtin::Bold;
  if (name == "i") return Builtin::Italic;
  if (name == "color") return Builtin::Color;
  if (name == "size") return Builtin::Size;
  if (name == "url") return Builtin::Url;
  return Builtin::None;
}

// Changes ASCII letters only, whatever the locale. UTF-8 bytes pass through and the length stays
// the same, which the [url] lookup in ProcessTag relies on.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsAlpha(c) || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  // The size check keeps a lone quote character from counting as both the opening and the closing
  // one.
  if (s.size() >= 2 && s.front() == s.back() && (s.front() == '"' || s.front() == '\''))
    return s.substr(1, s.size() - 2);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<float> ParseSize(std::string_view s) {
  float v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  // The number must fill the whole string, so "12px" and an empty string are refused, as are zero
  // and negatives. The clamp then turns 0.5 into 1 and 5000 into 1000.
  if (ec != std::errc() || p != end || !std::isfinite(v) || v <= 0) return std::nullopt;
  return std::clamp(v, kMinSize, kMaxSize);
}

struct RawTag {
  std::string name;  // lowercased
  std::string attr;
  bool end = false;
  size_t length = 0;  // bytes from '[' to ']' inclusive
};

// `text[pos]` is '['. Form: '[' ['/'] name ['=' attr] ']', where the attribute holds
// no '[', ']' or newline.
bool ReadTag(std::string_view text, size_t pos, RawTag& tag) {
  size_t i = pos + 1, n = text.size();
  tag.end = i < n && text[i] == '/';
  if (tag.end) ++i;
  size_t nameStart = i;
  if (i >= n || !IsAlpha(text[i])) return false;
  while (i < n && IsNameChar(text[i])) {
    // Reached only when another name character follows, so a name of exactly 32 characters passes
    // and the 33rd makes the tag plain text.
    if (i - nameStart >= kMaxNameLength) return false;
    ++i;
  }
  tag.name = Lowered(text.substr(nameStart, i - nameStart));
  tag.attr.clear();
  if (i < n && text[i] == '=') {
    size_t a = ++i;
    while (i < n && text[i] != ']' && text[i] != '[' && text[i] != '\n') ++i;
    if (i >= n || text[i] != ']') return false;
    // Trimmed before unquoting, so spaces inside the quotes survive: [url=" a "] yields " a " with
    // its spaces.
    tag.attr = std::string(Unquote(Trim(text.substr(a, i - a))));
  }
  if (i >= n || text[i] != ']') return false;
  // For "[b]" at position 5, i stops at 7 and the length is 7 + 1 - 5 = 3.
  tag.length = i + 1 - pos;
  return true;
}

struct Style {
  std::optional<platform::Color> color;
  std::optional<float> size;
  bool bold = false, italic = false;
  std::string link;
};

// Works on a copy of the style below. An attribute that does not parse leaves the inherited value:
// [size=big] inside [size=40] stays at 40.
Style Apply(Style s, Builtin kind, const std::string& attr) {
  switch (kind) {
    case Builtin::Bold: s.bold = true; break;
    case Builtin::Italic: s.italic = true; break;
    case Builtin::Color:
      if (auto c = UbbParser::ParseColor(attr)) s.color = c;
      break;
    case Builtin::Size:
      if (auto v = ParseSize(Trim(attr))) s.size = v;
      break;
    case Builtin::Url:
      if (!attr.empty()) s.link = attr;
      break;
    case Builtin::None: break;
  }
  return s;
}

struct Entry {
  Builtin kind;
  std::string attr;
  Style style;  // with this entry applied over the ones below
};

}  // namespace

struct UbbParser::State {
  std::vector<Entry> stack;
  std::vector<StyledRun> runs;
  std::string pending;  // text since the last tag
  size_t handlerCalls = 0;
  int open[6] = {};  // entries per Builtin, so a stray closing tag costs no search

  const Style& current() const {
    static const Style base;
    return stack.empty() ? base : stack.back().style;
  }
  StyledRun Styled() const {
    const Style& s = current();
    StyledRun r;
    r.color = s.color;
    r.size = s.size;
    r.bold = s.bold;
    r.italic = s.italic;
    r.link = s.link;
    return r;
  }
  void Flush() {
    if (pending.empty()) return;
    StyledRun r = Styled();
    r.text = std::move(pending);
    // A moved-from string has an unspecified value, so it is cleared before more text is appended.
    pending.clear();
    runs.push_back(std::move(r));
  }
  void Break() {
    // The text before the break has to enter the list ahead of the break's own run.
    Flush();
    StyledRun r = Styled();
    r.lineBreak = true;
    runs.push_back(std::move(r));
  }
  void Open(Builtin kind, std::string attr, Style style) {
    stack.push_back({kind, std::move(attr), std::move(style)});
    ++open[static_cast<int>(kind)];
  }
  // Removes the topmost entry of this kind, even from the middle of the stack, then rebuilds the
  // styles above it. With [b][i]x[/b]y the stack holds bold and italic; closing bold erases index
  // 0, and italic is recomputed from an empty Style, so y is italic only.
  void Close(Builtin kind) {
    if (open[static_cast<int>(kind)] == 0) return;
    for (size_t i = stack.size(); i-- > 0;) {
      if (stack[i].kind != kind) continue;
      stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
      --open[static_cast<int>(kind)];
      // Entries above the closed one were styled on top of it.
      for (size_t j = i; j < stack.size(); ++j)
        stack[j].style = Apply(j == 0 ? Style{} : stack[j - 1].style, stack[j].kind, stack[j].attr);
      return;
    }
  }
};

UbbParser::UbbParser() {
  SetHandler("br", [](const std::string&, bool end, const std::string&) {
    return end ? std::string() : std::string(kLineBreak);
  });
}

UbbParser& UbbParser::inst() {
  static UbbParser parser;
  return parser;
}

void UbbParser::SetHandler(std::string_view tag, TagHandler handler) {
  std::string key = Lowered(tag);
  if (handler)
    handlers_[key] = std::move(handler);
  else
    handlers_.erase(key);
}

void UbbParser::RemoveHandler(std::string_view tag) { handlers_.erase(Lowered(tag)); }

bool UbbParser::HasHandler(std::string_view tag) const { return handlers_.find(Lowered(tag)) != handlers_.end(); }

bool UbbParser::IsKnownTag(std::string_view tag) const {
  std::string name = Lowered(tag);
  return BuiltinOf(name) != Builtin::None || handlers_.find(name) != handlers_.end();
}

std::optional<platform::Color> UbbParser::ParseColor(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // Also keeps the loop below within the eight slots of `digits`.
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  int digits[8] = {};
  for (size_t i = 0; i < text.size(); ++i)
    if ((digits[i] = HexDigit(text[i])) < 0) return std::nullopt;
  // Two hex digits make one channel. The short form doubles its digit, so F gives 15 * 16 + 15 =
  // 255, which is 1.0.
  auto channel = [&](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.0f; };
  if (text.size() == 3)
    return platform::Color(channel(digits[0], digits[0]), channel(digits[1], digits[1]),
                           channel(digits[2], digits[2]));
  float a = text.size() == 8 ? channel(digits[6], digits[7]) : 1.0f;
  return platform::Color(channel(digits[0], digits[1]), channel(digits[2], digits[3]), channel(digits[4], digits[5]), a);
}

std::vector<StyledRun> UbbParser::Parse(std::string_view markup) const {
  State state;
  ParseInto(markup, state, 0);
  state.Flush();
  // A member of a local is not moved implicitly on return; without std::move the whole vector
  // would be copied.
  return std::move(state.runs);
}

void UbbParser::ParseInto(std::string_view markup, State& state, int depth) const {
  size_t pos = 0;
  // Belongs to this call, because ProcessTag holds references to its name and attribute while a
  // nested ParseInto reads other tags.
  RawTag tag;
  while (pos < markup.size()) {
    size_t next = markup.find_first_of("[\n", pos);
    if (next == std::string_view::npos) {
      state.pending.append(markup.substr(pos));
      break;
    }
    state.pending.append(markup.substr(pos, next - pos));
    pos = next;
    if (markup[pos] == '\n') {
      // Makes "\r\n" a single break with no stray '\r' left in the run.
      if (!state.pending.empty() && state.pending.back() == '\r') state.pending.pop_back();
      state.Break();
      ++pos;
      continue;
    }
    if (ReadTag(markup, pos, tag) && IsKnownTag(tag.name)) {
      ProcessTag(tag.name, tag.end, tag.attr, markup.substr(pos + tag.length), state, depth);
      pos += tag.length;
    } else {
      // Only the bracket is taken as text and scanning resumes right after it, so "[[b]" gives a
      // literal '[' followed by a bold tag.
      state.pending.push_back('[');
      ++pos;
    }
  }
  // Text never joins across a replacement's edge, so no run can spell a tag that was
  // assembled from fragments.
  state.Flush();
}

void UbbParser::ProcessTag(const std::string& name, bool end, const std::string& attr, std::string_view rest,
                           State& state, int depth) const {
  state.Flush();
  if (auto h = handlers_.find(name); h != handlers_.end()) {
    // Returning here drops the tag, since ParseInto still skips its length. Tags at depths 0 to 7
    // can call handlers; those at depth 8 cannot.
    if (depth >= kMaxReplacementDepth || state.handlerCalls >= kMaxHandlerCalls) return;
    ++state.handlerCalls;
    TagHandler handler = h->second;  // a handler may replace itself while it runs
    std::string replacement = handler(name, end, attr);
    ParseInto(replacement, state, depth + 1);
    return;
  }
  Builtin kind = BuiltinOf(name);
  if (end) {
    state.Close(kind);
    return;
  }
  if (state.stack.size() >= kMaxStyleDepth) return;
  std::string value = attr;
  if (kind == Builtin::Url && value.empty()) {
    // [url]target[/url]: the link is the text itself.
    std::string window = Lowered(rest.substr(0, std::min(rest.size(), kUrlLookahead)));
    // Lowering keeps byte positions, so an index into the window is valid in `rest` too. The
    // closing tag must lie wholly inside the window, which leaves at most 506 bytes of link text.
    // If none is found, the value stays empty and any outer link is inherited.
    size_t close = window.find("[/url]");
    if (close != std::string::npos) {
      std::string text = StripTags(rest.substr(0, close));
      // StripTags turns [br] into '\n', and the text itself may span lines; neither belongs in a
      // link.
      std::erase(text, '\n');
      value = std::string(Trim(text));
    }
  }
  Style style = Apply(state.current(), kind, value);
  // The entry is pushed even when its attribute styled nothing, so the matching closing tag ends
  // this one and not an outer tag of the same name. The style is computed first because `value` is
  // moved away here.
  state.Open(kind, std::move(value), std::move(style));
}

std::string UbbParser::StripTags(std::string_view markup) const {
  std::string out;
  out.reserve(markup.size());
  size_t pos = 0;
  RawTag tag;
  while (pos < markup.size()) {
    size_t next = markup.find('[', pos);
    if (next == std::string_view::npos) {
      out.append(markup.substr(pos));
      break;
    }
    out.append(markup.substr(pos, next - pos));
    pos = next;
    if (ReadTag(markup, pos, tag) && IsKnownTag(tag.name)) {
      // Handlers are not run here, so other handled tags vanish without their replacement text.
      if (tag.name == "br" && !tag.end) out.push_back('\n');
      pos += tag.length;
    } else {
      out.push_back('[');
      ++pos;
    }
  }
  return out;
}

}  // namespace gui
