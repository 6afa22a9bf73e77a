#pragma once

namespace game {

// Adds the framework's binders and windows to the registry (WinTool::AddToPackage):
// package "Common" with CommonBinder and ASK, MENU, CONFIRM, SETTING, LANGUE in the
// registry's order, package "Lobby" with FrameworkLobbyBinder. Call once before
// WinTool::RegisteWindows (again only after WinTool::ClearPackages).
void RegisterFrameworkWindows();

}  // namespace game
