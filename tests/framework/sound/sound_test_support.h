#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/sound/sound_tool.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "platform/gui/ui_config.h"

namespace game::test {

// A tool built from whatever the store holds now, as at a start of the game.
struct FreshSoundTool : SoundTool {};

// Silent audio, the default resource roots (the generated sounds among them) and a
// preference file of the test's own.
class SoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    audio::RegisterAudioLoaders();
    audio::AudioSystem::Instance().Init(true);
  }

  void SetUp() override {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("sound_test_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(platform::Preferences::Current().Open(prefsFile()));
    gui::UIConfig::buttonSoundEnabled = true;
    EndAllSounds();
  }

  void TearDown() override {
    EndAllSounds();
    audio::AudioSystem::Instance().StopMusic();
    // The music channel outlives the tools built here: hand it back as a new channel.
    audio::AudioSystem::Instance().music().mute = false;
    gui::UIConfig::buttonSoundEnabled = true;
    platform::Preferences::Current().Close();
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path prefsFile() const { return dir_ / "prefs.db"; }

  // Lets the silent device's clock run past the end of every clip.
  static void EndAllSounds() { audio::AudioSystem::Instance().Update(60.0f); }
  static int Sounding() { return audio::AudioSystem::Instance().busyEffectChannels(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace game::test
