#pragma once

namespace game::block {

// The binder of the "Block" package: the play windows' views.
class BlockBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::block
