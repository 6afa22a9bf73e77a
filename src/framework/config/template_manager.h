#pragma once
#include <functional>
#include <string_view>

#include <pugixml.hpp>

namespace game {

// Reads the design tables shipped as XML under "template/". Layout of every table:
//
//   <CharExp>                    root element
//     <sheet>                    its first child element
//       <rows>                   that one's first child element: the record list
//         <row><iCharLevel>1</iCharLevel>...</row>
//
// Only elements count at every step; comments and text between them are ignored.
class TemplateManager {
 public:
  // Receives the record list node; valid only during the call.
  using RecordsCallback = std::function<void(const pugi::xml_node& records)>;

  // Loads the text resource `path` + `xmlName` and hands its record list to
  // `callback`, before returning. A missing resource logs "LoadError：" + xmlName; a
  // malformed one logs a Warning. In both cases `callback` is not called.
  static void LoadSingleXml(std::string_view path, std::string_view xmlName, const RecordsCallback& callback);

  // The same for text already in memory (`what` names it in log lines). False, with
  // a Warning, when the text is malformed or has no record list.
  static bool ParseRecords(std::string_view text, std::string_view what, const RecordsCallback& callback);
};

}  // namespace game
