#pragma once

namespace game::moonie {

// The binder of the "Moonie" package: the play window's five views.
class MoonieBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::moonie
