/*
 * Registers a "br" handler on a markup parser, either a new MyUBBParser or the toolkit's shared
 * one; it replaces the opening tag with a line break.
 */
#include "framework/resource/my_ubb_parser.h"

namespace game {

MyUBBParser::MyUBBParser() { InstallInto(*this); }

void MyUBBParser::Install() { InstallInto(gui::UbbParser::inst()); }

void MyUBBParser::InstallInto(gui::UbbParser& parser) { parser.SetHandler("br", &MyUBBParser::onTag_Br); }

std::string MyUBBParser::onTag_Br(const std::string&, bool end, const std::string&) {
  return end ? std::string() : std::string(kLineBreak);
}

}  // namespace game
