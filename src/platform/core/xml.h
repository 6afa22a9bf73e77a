#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace platform {

// Parses `text` into a document; on an error logs a Warning naming `what` with
// the parser's reason and offset, and returns nothing.
std::optional<pugi::xml_document> ParseXml(std::string_view text, std::string_view what = "xml");

// Element children only (comments, text and declarations are skipped).
std::vector<pugi::xml_node> XmlElements(const pugi::xml_node& parent);
pugi::xml_node XmlFirstElement(const pugi::xml_node& parent);
// Text of the child element `name`, or `def` when missing.
std::string XmlChildText(const pugi::xml_node& parent, const char* name, std::string_view def = "");

}  // namespace platform
