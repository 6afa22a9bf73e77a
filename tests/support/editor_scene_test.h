#pragma once
// A level editor's developer scene booted headless with the shipped packages, as
// `--editor <key>` starts it; each kind's editor tests derive from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "lobby/showcase.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/gfx/assets.h"
#include "platform/gui/groot.h"
#include "platform/gui/package_checker.h"
#include "platform/testing/driver.h"
#include "support/temp_files.h"
#include "support/window_layer_reset.h"

namespace test_support {

class EditorSceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gfx::RegisterImageLoaders();
    audio::AudioSystem::Instance().Init(true);
  }

  // Registers the editor scenes of the kind (its Register...EditorScene()).
  virtual void RegisterEditor() = 0;

  // Boots the scene of the editor registered under `key`; the caller waits for its views.
  void BootEditor(const char* key) {
    ResetWindowLayer();
    gui::PackageChecker::ClearDeclarations();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    game::ClearShowcases();
    RegisterEditor();
    const game::EditorScene* editor = game::FindEditorScene(key);
    ASSERT_NE(editor, nullptr);
    driver_->app().world().RegisterScene({editor->scene, editor->build, {}});
    gui::Stage::Install(driver_->app());
    ASSERT_TRUE(driver_->Boot(editor->scene));
  }

  void TearDown() override {
    if (driver_) driver_->app().Shutdown();
    gui::Stage::Uninstall();
    driver_.reset();
    ResetWindowLayer();
    gui::PackageChecker::ClearDeclarations();
    game::ClearShowcases();
  }


  // A tap at the middle of a view.
  void TapAt(gui::GObject* obj) {
    ASSERT_NE(obj, nullptr);
    driver_->Tap(obj->LocalToRoot({obj->width() / 2, obj->height() / 2}));
  }

  std::unique_ptr<platform::HeadlessDriver> driver_;
};

}  // namespace test_support
