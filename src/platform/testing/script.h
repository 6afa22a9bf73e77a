#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/math.h"

namespace platform {

// One line of a driver script:
//   tap X Y | drag X1 Y1 X2 Y2 | key back|minus|0-9|f11 | wait N | shot FILE
// Coordinates are design pixels; `wait` counts frames; '#' starts a comment.
struct ScriptCommand {
  enum class Kind { Tap, Drag, Key, Wait, Shot } kind;
  Vec2 a, b;
  Key key = Key::Unknown;
  int frames = 0;
  std::string file;
  int line = 0;
};

// Parses a whole script; on the first bad line logs an Error with its number and
// returns nothing, so a half-understood script never runs.
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text);

}  // namespace platform
