#pragma once

namespace game::mazedash {

// The binder of the "MazeDash" package: the play window's views.
class MazeDashBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::mazedash
