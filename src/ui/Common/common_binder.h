#pragma once

namespace game {

// Makes the toolkit build the framework's items of package "Common" as their view
// classes. Later layers bind their own Common views with binders of their own
// (WinTool::AddToPackage).
class CommonBinder {
 public:
  static void BindAll();
};

// Declares to gui::PackageChecker what every view of CommonBinder (and of
// FrameworkLobbyBinder) binds, for the package checks of the tests.
void DeclareCommonBindings();

}  // namespace game
