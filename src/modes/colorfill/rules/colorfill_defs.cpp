/*
 * Turns a colour value into text through a table that must keep the enum's order, because the
 * value is the index.
 */
#include "modes/colorfill/rules/colorfill_defs.h"

namespace game::colorfill {

const char* ColorTypeName(ColorType c) {
  static constexpr const char* kNames[] = {"BLACK", "BLUE", "CYAN", "GREEN1", "GREEN", "ORANGE",
                                           "PINK",  "PURPLE", "RED", "YELLOW", "NONE"};
  const int v = static_cast<int>(c);
  return IsValidColor(v) ? kNames[v] : "?";
}

}  // namespace game::colorfill
