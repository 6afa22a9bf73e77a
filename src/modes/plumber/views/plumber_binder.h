#pragma once

namespace game::plumber {

// The binder of the "Plumber" package: every view class of the play window.
class PlumberBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::plumber
