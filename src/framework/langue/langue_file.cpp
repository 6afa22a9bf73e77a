/*
 * Turns the XML of the two language files into lookup tables: a flat map from source text to
 * translation, and a table grouped by package and key. Both parsers work the same way. They parse
 * the whole document, walk the element children of the root, warn about each entry they can't use
 * and carry on, so one bad entry costs only itself. Only XML that fails to parse yields no result.
 * The tables own copies of their strings, so they outlive the parsed document and the input text.
 */
#include "framework/langue/langue_file.h"

#include <pugixml.hpp>

#include "platform/core/log.h"
#include "platform/core/xml.h"

namespace game {

namespace {

// Shortens a hostile or long text for a log line.
std::string Quoted(std::string_view s) {
  // The limit counts bytes, not characters, and leaves out the quotes and the ellipsis.
  constexpr size_t kMax = 60;
  std::string out = "\"";
  if (s.size() <= kMax) {
    out += s;
  } else {
    // Cut at a UTF-8 boundary so the line stays valid text.
    size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    // s[cut] is the first byte dropped, so the loop steps back until that byte starts a character.
    // With one ASCII letter followed by three-byte characters, bytes 60 and 59 are continuation
    // bytes and 58 is a lead byte, so 58 bytes are kept.
    out += s.substr(0, cut);
    out += "…";
  }
  out += '"';
  return out;
}

// The element's text content: its first text or CDATA child (comments and nested
// elements before it do not count).
std::string_view TextOf(const pugi::xml_node& el) { return el.text().get(); }

}  // namespace

std::optional<LangueTextMap> ParseLangueCodeText(std::string_view text, std::string_view what) {
  auto doc = platform::ParseXml(text, what);
  if (!doc) return std::nullopt;
  pugi::xml_node root = doc->document_element();
  LangueTextMap map;
  int index = 0;
  for (const pugi::xml_node& entry : platform::XmlElements(root)) {
    // Counted before any check, so skipped entries count too and the number in a warning is the
    // element's position under the root, starting at 1.
    ++index;
    pugi::xml_attribute original = entry.attribute("original");
    std::string where = std::string(what) + " (entry " + std::to_string(index) + ")";
    if (!original) {
      platform::Log::Warning("@Langue entry without \"original\" skipped in " + where);
      continue;
    }
    // Both views point into memory owned by doc, so they hold only while doc lives; the map gets
    // its own strings below.
    std::string_view source = original.value();
    std::string_view value = TextOf(entry);
    // Leaving an empty translation out makes a later lookup miss, so the source text is shown
    // instead of a blank.
    if (value.empty()) {
      platform::Log::Warning("@Langue entry without text skipped in " + where + ": " + Quoted(source));
      continue;
    }
    // try_emplace never overwrites, so the first entry for a source text wins.
    auto [it, added] = map.try_emplace(std::string(source), std::string(value));
    if (!added)
      platform::Log::Warning("@Langue repeated source text skipped in " + where + ": " + Quoted(source));
  }
  return map;
}

// Looks up the package, then the key inside it. The pointer refers to a string held in a map node,
// so later calls to Add leave it valid, but it must not outlive the table.
const std::string* UIStringTable::Find(std::string_view package, std::string_view key) const {
  auto p = packages_.find(package);
  if (p == packages_.end()) return nullptr;
  auto k = p->second.find(key);
  return k == p->second.end() ? nullptr : &k->second;
}

// Creates the package's group on its first key. The text is moved from only when the key is new.
bool UIStringTable::Add(std::string_view package, std::string_view key, std::string text) {
  auto p = packages_.find(package);
  if (p == packages_.end()) p = packages_.emplace(std::string(package), Keys{}).first;
  auto [it, added] = p->second.try_emplace(std::string(key), std::move(text));
  // Counts keys across all packages: three in one and two in another give 5.
  if (added) ++size_;
  return added;
}

void UIStringTable::ForEach(const std::function<void(const std::string&, const std::string&,
                                                     const std::string&)>& fn) const {
  // Both maps are ordered, so entries come out in the same sorted order whatever their order in
  // the file.
  for (const auto& [package, keys] : packages_)
    for (const auto& [key, text] : keys) fn(package, key, text);
}

std::optional<UIStringTable> ParseUIStringTable(std::string_view text, std::string_view what) {
  auto doc = platform::ParseXml(text, what);
  if (!doc) return std::nullopt;
  pugi::xml_node root = doc->document_element();
  UIStringTable table;
  const std::string file(what);
  for (const pugi::xml_node& pkg : platform::XmlElements(root)) {
    if (std::string_view(pkg.name()) != "package") {
      platform::Log::Warning("@Langue unknown element <" + std::string(pkg.name()) + "> skipped in " + file);
      continue;
    }
    // pugixml gives an empty value for a missing attribute, so a missing name and name="" are
    // handled alike; the same goes for key below.
    std::string_view name = pkg.attribute("name").value();
    if (name.empty()) {
      platform::Log::Warning("@Langue package without a name skipped in " + file);
      continue;
    }
    for (const pugi::xml_node& entry : platform::XmlElements(pkg)) {
      std::string where = file + " (package " + std::string(name) + ")";
      if (std::string_view(entry.name()) != "string") {
        platform::Log::Warning("@Langue unknown element <" + std::string(entry.name()) + "> skipped in " + where);
        continue;
      }
      std::string_view key = entry.attribute("key").value();
      if (key.empty()) {
        platform::Log::Warning("@Langue string without a key skipped in " + where);
        continue;
      }
      std::string_view value = TextOf(entry);
      if (value.empty()) {
        platform::Log::Warning("@Langue string without text skipped in " + where + ": " + Quoted(key));
        continue;
      }
      // Packages are matched by name, so two <package> elements with the same name fill one group,
      // and a key repeated across them is caught here as well.
      if (!table.Add(name, key, std::string(value)))
        platform::Log::Warning("@Langue repeated key skipped in " + where + ": " + Quoted(key));
    }
  }
  return table;
}

}  // namespace game
