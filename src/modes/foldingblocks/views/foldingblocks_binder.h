#pragma once

namespace game::foldingblocks {

// The binder of the "FoldingBlocks" package: the play window's frame and its bottom bar.
class FoldingBlocksBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::foldingblocks
