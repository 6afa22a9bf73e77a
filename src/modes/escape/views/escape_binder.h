#pragma once

namespace game::escape {

// The binder of the "Escape" package: the play window's views.
class EscapeBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::escape
