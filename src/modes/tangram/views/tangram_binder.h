#pragma once

namespace game::tangram {

// The binder of the "Tangram" package: the play window's views and the editor's.
class TangramBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::tangram
