#pragma once
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <string>

#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/framework_windows.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/gobject.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"
#include "platform/gui/ui_config.h"

namespace game::test {

// The shipped UI packages with the framework's windows registered, a store of the
// test's own, sound on, the NORMAL theme and no flow hooks.
class CommonUiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gfx::RegisterImageLoaders();
    audio::AudioSystem::Instance().Init(true);
  }

  void SetUp() override {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    platform::Preferences::Current().Close();
    platform::Preferences::Current().OpenInMemory();
    Clean();
    RegisterFrameworkWindows();
    WinTool::RegisteWindows();
  }

  void TearDown() override {
    Clean();
    platform::Preferences::Current().Close();
  }

  static void Clean() {
    test_support::ResetWindowLayer();
    WindowDeviceHooks::hasBangs = nullptr;
    LangueModel::inst().ChangeLangue("en_US");
    if (SoundTool::inst().IsMute()) SoundTool::inst().SwitchMute();
  }

  // Opens a registered window with `args` and returns it as W (null when it did not open).
  template <class W>
  static W* Open(WindowId id, WindowArgs args = {}) {
    WindowManager::Open(id, nullptr, std::move(args));
    return dynamic_cast<W*>(WindowManager::Get(id));
  }
};

// The page of a controller, or "<none>" without one.
inline std::string PageOf(const gui::Controller* c) { return c ? c->selectedPage() : "<none>"; }

}  // namespace game::test
