#pragma once

namespace game::playkit {

// How far the bottom bars of the play windows lift their controls, so that screens
// with a taller bottom edge keep them clear of it. The shell's hub owns the value.
float ScreenOffsetY();

}  // namespace game::playkit
