#pragma once

namespace game::colorfill {

// The binder of the "ColorFill" package: the play window's views, and the level editor's
// when the editor is built into the kind.
class ColorFillBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::colorfill
