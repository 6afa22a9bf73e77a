/*
 * Wraps pugixml parsing so that failures are logged, and adds small helpers that pick out element
 * children or read a child's text.
 */
#include "platform/core/xml.h"

#include "platform/core/log.h"

namespace platform {

std::optional<pugi::xml_document> ParseXml(std::string_view text, std::string_view what) {
  std::optional<pugi::xml_document> doc(std::in_place);
  // load_buffer works on its own copy, so the document does not depend on `text` after the return.
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    Log::Warning("@Xml parse error in " + std::string(what) + ": " + r.description() + " at offset " +
                 std::to_string(r.offset));
    return std::nullopt;
  }
  return doc;
}

std::vector<pugi::xml_node> XmlElements(const pugi::xml_node& parent) {
  std::vector<pugi::xml_node> out;
  for (auto n = parent.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element) out.push_back(n);
  return out;
}

pugi::xml_node XmlFirstElement(const pugi::xml_node& parent) {
  for (auto n = parent.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element) return n;
  return {};
}

std::string XmlChildText(const pugi::xml_node& parent, const char* name, std::string_view def) {
  auto c = parent.child(name);
  // The default covers only a missing child; one that is present but empty gives an empty string.
  if (!c) return std::string(def);
  return c.text().as_string();
}

}  // namespace platform
