#pragma once
#include "framework/core/theme_source.h"
#include "framework/startup/startup_failure.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "platform/gui/gobject.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"

namespace test_support {

// Forgets what windows, packages and the framework's hooks hold across a process,
// so each window test starts as a fresh process would.
inline void ResetWindowLayer() {
  game::WindowManager::Clear();
  gui::FlushDisposed();
  game::UITool::Clear();
  game::WinTool::Reset();
  game::WinTool::ClearPackages();
  gui::GRoot::inst().Reset();
  gui::UIPackage::RemoveAllPackages();
  gui::UIObjectFactory::ClearPackageItemExtensions();
  game::ThemeSource::Reset();
  game::FlowHooks::Clear();
  game::StartupFailure::Reset();
}

}  // namespace test_support
