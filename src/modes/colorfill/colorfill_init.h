#pragma once

namespace game::colorfill {

// The kind's registration: the "ColorFill" package (play window and, through the
// FillOneLine side, the level editor), the "FillOneLine" package, the start-ups of
// both games, the kind's record, the showcases and the editor scene.
void RegisterColorFill();
// The screens the benchmark measures (see lobby/showcase.h).
void RegisterColorFillShowcases();

}  // namespace game::colorfill
