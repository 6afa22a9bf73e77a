#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

// UBB-style markup for rich text fields. Only depends on core math, so the parser
// can be fuzzed and used without a renderer.
namespace gui {

// A stretch of text with one style, or a forced line break.
struct StyledRun {
  std::string text;                      // UTF-8; never holds '\n' (breaks are their own runs)
  std::optional<platform::Color> color;  // unset: the field's colour
  std::optional<float> size;             // unset: the field's font size
  bool bold = false;                     // false: the field's own weight
  bool italic = false;
  std::string link;                      // [url] target; empty outside links
  bool lineBreak = false;                // a forced break; `text` is empty, the style is the one open
                                         // there (it sizes an empty line)

  bool operator==(const StyledRun&) const = default;
};

// Markup:
//   [b]..[/b]  [i]..[/i]  [color=#RRGGBB]..[/color] (also #RGB, #RRGGBBAA)
//   [size=N]..[/size]  [url=id]..[/url]  [br]
//   ([url]x[/url] links to "x" when its [/url] is within 512 bytes; N is clamped to 1..1000)
// Tag names are case-insensitive; an attribute may be quoted. Open tags form a
// stack: a closing tag ends the most recent open tag of its name, so overlapping
// tags close the right one. A closing tag with nothing open is dropped; a tag this
// parser does not know (no built-in meaning, no handler) stays in the text as
// written. A known tag with a bad attribute ([size=big]) is consumed and styles
// nothing. '\n' in the text breaks the line like [br].
//
// Handlers: a tag with a handler is replaced by what the handler returns, and that
// replacement is parsed as markup in place, sharing the open-tag stack. So a
// handler may return plain text, other tags ("[size=40][b]" for its open tag and
// "[/b][/size]" for its close tag) or kLineBreak for a break. Handlers win over the
// built-in meaning of a name. Replacements nest at most 8 deep and a parse calls
// handlers at most 4096 times; tags past either limit are dropped.
//
// Runs are split at every tag (neighbours may share a style); the layout merges them.
class UbbParser {
 public:
  // Called with the lowercased tag name, whether it is a closing tag, and the
  // attribute after '=' (empty when none).
  using TagHandler = std::function<std::string(const std::string& tag, bool end, const std::string& attr)>;

  // A replacement that ends the line.
  static constexpr std::string_view kLineBreak = "\n";

  // Starts with one handler: "br" becomes kLineBreak (its closing form nothing).
  UbbParser();

  // The parser rich text fields share; the game adds its own tags here. Main thread only.
  static UbbParser& inst();

  // An empty handler removes the tag.
  void SetHandler(std::string_view tag, TagHandler handler);
  void RemoveHandler(std::string_view tag);
  bool HasHandler(std::string_view tag) const;
  // Built-in style tags and tags with a handler.
  bool IsKnownTag(std::string_view tag) const;

  std::vector<StyledRun> Parse(std::string_view markup) const;

  // The text without the tags this parser knows, handlers not called; [br] becomes
  // '\n' while a "br" handler is registered. Never longer than the input.
  std::string StripTags(std::string_view markup) const;

  // "#RRGGBB", "#RGB" or "#RRGGBBAA", the '#' optional.
  static std::optional<platform::Color> ParseColor(std::string_view text);

 private:
  struct State;
  void ParseInto(std::string_view markup, State& state, int depth) const;
  // `rest` is the markup after the tag (an attribute-less [url] reads its text there).
  void ProcessTag(const std::string& name, bool end, const std::string& attr, std::string_view rest,
                  State& state, int depth) const;

  std::map<std::string, TagHandler, std::less<>> handlers_;
};

}  // namespace gui
