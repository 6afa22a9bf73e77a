#pragma once
#include <string>

#include "platform/gui/ubb.h"

namespace game {

// The game's markup parser: the toolkit's tags plus [br] as a line break. The
// toolkit shares one parser (gui::UbbParser::inst()); Install puts the game's tags
// on it, so rich text fields keep [br] even if the toolkit's default set changes.
class MyUBBParser : public gui::UbbParser {
 public:
  MyUBBParser();

  static void Install();
  static void InstallInto(gui::UbbParser& parser);

  // Opening tag: a line break; closing tag: nothing. The attribute is ignored.
  static std::string onTag_Br(const std::string& tagName, bool end, const std::string& attr);
};

}  // namespace game
