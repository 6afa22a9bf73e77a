/*
 * Reads the hub's offset anew at each call, so a change reaches later callers only.
 */
#include "playkit/screen_offset.h"

#include "shell/hub/my_main_all.h"

namespace game::playkit {

float ScreenOffsetY() { return MainAll::_OffsetYForAllScreen; }

}  // namespace game::playkit
