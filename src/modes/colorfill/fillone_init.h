#pragma once

namespace game::colorfill {

// Adds the "FillOneLine" package's binder and its play window (FILL_ONE_LINE) to the
// window registry, and FillOneLine's screen to the showcases. RegisterColorFill() calls
// it; the game's start-up for FillOneLine levels is the kind's.
void RegisterFillOneLinePackage();
// The screens the benchmark measures (see lobby/showcase.h).
void RegisterFillOneLineShowcases();

}  // namespace game::colorfill
