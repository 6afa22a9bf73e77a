/*
 * Checks that the stored mute switch, the sound tool, the audio channels and the UI toolkit's
 * click switch stay in agreement. A tool reads the stored value when it is created, so tests write
 * the preference first and build a FreshSoundTool afterwards to imitate a start of the game.
 * SwitchMute then changes the state, stores it and tells listeners. Results are read from shared
 * places, namely Prefs, UIConfig and AudioSystem, which the SoundTest fixture sets up and restores
 * around each test.
 */
#include "framework/sound/sound_tool.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/sound/sound_paths.h"
#include "platform/core/log.h"
#include "platform/gui/events.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/groot.h"
#include "sound_test_support.h"

namespace game::test {
namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::Prefs;

// Just the value 1 means muted. An absent key, 0 and unexpected values such as 2 or -1 leave the
// sound on.
struct StoredCase {
  const char* label;
  std::optional<int> stored;  // absent: no "mute" key
  bool muted;
};

class StoredSwitchTest : public SoundTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSwitchTest, DecidesTheStateAtCreation) {
  const StoredCase& c = GetParam();
  // Has to happen before the tool is built, because the constructor decides the state.
  if (c.stored) Prefs::SetInt(SoundTool::kMuteKey, *c.stored);

  FreshSoundTool tool;

  EXPECT_EQ(tool.IsMute(), c.muted);
  EXPECT_EQ(tool.musicSource().mute, c.muted);
  EXPECT_EQ(tool.sfxSource().mute, c.muted);
  EXPECT_EQ(gui::UIConfig::buttonSoundEnabled, !c.muted);
  // Creation reads the switch without writing it back: an odd value such as 2 survives, and an
  // absent key stays absent.
  if (c.stored) EXPECT_EQ(Prefs::GetInt(SoundTool::kMuteKey), *c.stored);
  else EXPECT_FALSE(Prefs::HasKey(SoundTool::kMuteKey));
}

INSTANTIATE_TEST_SUITE_P(Values, StoredSwitchTest,
                         ::testing::Values(StoredCase{"absent", std::nullopt, false}, StoredCase{"zero", 0, false},
                                           StoredCase{"one", 1, true}, StoredCase{"two", 2, false},
                                           StoredCase{"minus_one", -1, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SoundTest, SwitchPersistsAcrossARestart) {
  {
    FreshSoundTool tool;
    tool.SwitchMute();
    ASSERT_TRUE(tool.IsMute());
  }
  auto& prefs = platform::Preferences::Current();
  // Closing and opening the file again makes the next read come from what was saved, not from
  // values held in memory.
  prefs.Close();
  ASSERT_TRUE(prefs.Open(prefsFile()));
  EXPECT_EQ(Prefs::GetInt(SoundTool::kMuteKey), 1);
  {
    FreshSoundTool tool;
    EXPECT_TRUE(tool.IsMute());
    tool.SwitchMute();
  }
  prefs.Close();
  ASSERT_TRUE(prefs.Open(prefsFile()));
  // The second switch turned the sound on again, so this third tool also shows that 0 is stored
  // and read back, not just 1.
  FreshSoundTool tool;
  EXPECT_FALSE(tool.IsMute());
  EXPECT_EQ(Prefs::GetInt(SoundTool::kMuteKey), 0);
}

TEST_F(SoundTest, EachSwitchStoresAndAnnouncesTheNewState) {
  FreshSoundTool tool;
  struct Seen {
    bool muted;
    int stored;
    bool toolkitSounds;
  };
  std::vector<Seen> seen;
  // The listener records all three places at the moment of the event, which proves that they are
  // updated before it is announced. The default of -1 tells a missing key apart from a stored 0.
  tool.AddListener(SoundEvent::MUTE_UPDATE, [&] {
    seen.push_back({tool.IsMute(), Prefs::GetInt(SoundTool::kMuteKey, -1), gui::UIConfig::buttonSoundEnabled});
  });

  tool.SwitchMute();
  tool.SwitchMute();

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].muted);
  EXPECT_EQ(seen[0].stored, 1);
  EXPECT_FALSE(seen[0].toolkitSounds);
  EXPECT_FALSE(seen[1].muted);
  EXPECT_EQ(seen[1].stored, 0);
  EXPECT_TRUE(seen[1].toolkitSounds);
  EXPECT_FALSE(tool.sfxSource().mute);
}

TEST_F(SoundTest, EffectsPlayAndOverlap) {
  FreshSoundTool tool;
  tool.PlaySoundEffect(sound_paths::kButtonClick);
  tool.PlaySoundEffect(sound_paths::kButtonClick);
  tool.PlaySoundEffect(sound_paths::kFinish);
  // The fourth sound takes the overload for a loaded clip. Together with the same click twice and
  // the finish sound that makes four busy channels, so a repeated effect does not replace the
  // first.
  tool.PlaySoundEffect(platform::Resources::Instance().Load<audio::AudioClip>(sound_paths::kCoinMove));

  EXPECT_EQ(Sounding(), 4);
  // A null clip is ignored: the count stays at 4.
  tool.PlaySoundEffect(std::shared_ptr<audio::AudioClip>());
  EXPECT_EQ(Sounding(), 4);
}

TEST_F(SoundTest, MutedPlaysNothingAndLoadsNothing) {
  Prefs::SetInt(SoundTool::kMuteKey, 1);
  FreshSoundTool tool;
  // Loaded before the log capture starts, so that messages from this load cannot disturb the check
  // for an empty log.
  auto clip = platform::Resources::Instance().Load<audio::AudioClip>(sound_paths::kFinish);
  ASSERT_NE(clip, nullptr);
  LogCapture log;

  tool.PlaySoundEffect(sound_paths::kFinish);
  tool.PlaySoundEffect(clip);
  // A missing path would log from the loader: silence here shows it was never asked.
  tool.PlaySoundEffect("Sound/not_shipped");

  EXPECT_EQ(Sounding(), 0);
  EXPECT_TRUE(log.lines().empty());
  // After unmuting, one new effect gives a count of 1: the calls made while muted were dropped,
  // not queued.
  tool.SwitchMute();
  tool.PlaySoundEffect(clip);
  EXPECT_EQ(Sounding(), 1);
}

TEST_F(SoundTest, MutingSilencesAnEffectAlreadyPlaying) {
  FreshSoundTool tool;
  tool.PlaySoundEffect(sound_paths::kFinish);
  auto& sys = audio::AudioSystem::Instance();
  auto loudest = [&] {
    float v = 0;
    // The bound is inclusive, so this looks at kEffectChannels + 1 channels.
    for (int ch = 0; ch <= audio::AudioSystem::kEffectChannels; ++ch) v = std::max(v, sys.channelVolume(ch));
    return v;
  };
  // An update of 0 adds no time, so the effect cannot run out between the two readings.
  sys.Update(0);
  EXPECT_GT(loudest(), 0.0f);

  tool.SwitchMute();
  sys.Update(0);

  // The effect keeps its channel and plays on at volume 0; muting does not stop it.
  EXPECT_EQ(Sounding(), 1);
  EXPECT_EQ(loudest(), 0.0f);
}

struct BadPath {
  const char* label;
  const char* path;
};

// Each bad path must end in a logged error and no sound, without an exception. A path that climbs
// out with ".." gets the same message as a missing file.
class MissingEffectTest : public SoundTest, public ::testing::WithParamInterface<BadPath> {};

TEST_P(MissingEffectTest, LogsAndPlaysNothing) {
  FreshSoundTool tool;
  LogCapture log;

  tool.PlaySoundEffect(GetParam().path);

  // The message carries the path exactly as the caller gave it.
  EXPECT_TRUE(log.Contains(std::string("load AudioClip error:") + GetParam().path, LogLevel::Error));
  EXPECT_EQ(Sounding(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, MissingEffectTest,
                         ::testing::Values(BadPath{"missing", "Sound/no_such_effect"},
                                           BadPath{"missing_folder", "Sound/Nowhere/click"},
                                           BadPath{"outside_the_store", "../Sound/button_click"},
                                           BadPath{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SoundTest, MusicFollowsTheSwitch) {
  FreshSoundTool tool;
  auto& sys = audio::AudioSystem::Instance();

  // Music is looped and takes the volume from the call. An effect's path serves here, as any clip
  // can be played as music.
  tool.PlayBGM(sound_paths::kFinish, 0.5f);
  EXPECT_TRUE(sys.musicPlaying());
  EXPECT_TRUE(tool.musicSource().loop);
  EXPECT_FLOAT_EQ(tool.musicSource().volume, 0.5f);
  tool.StopBGM();
  EXPECT_FALSE(sys.musicPlaying());

  tool.SwitchMute();
  // While muted, PlayBGM does not start the music at all, unlike an effect that was already
  // running when the switch changed.
  tool.PlayBGM(sound_paths::kFinish, 1.0f);
  EXPECT_FALSE(sys.musicPlaying());
  EXPECT_EQ(Sounding(), 0);  // music never takes an effect channel either
}

// The toolkit keeps its own click switch, and its set-up may run after the sound tool
// was made: start-up hands the stored switch over explicitly.
class ToolkitSwitchTest : public SoundTest {
 protected:
  void SetUp() override {
    // The base goes first, because it sets the resource roots from which the click sound is loaded
    // below.
    SoundTest::SetUp();
    gui::GRoot::inst().Reset();
    gui::UIConfig::buttonSound = platform::Resources::Instance().Load<audio::AudioClip>(sound_paths::kButtonClick);
    ASSERT_NE(gui::UIConfig::buttonSound, nullptr);
    button_ = gui::GObject::Create<gui::GButton>();
    // The button covers x 100 to 200 and y 100 to 150, so the taps at (150, 125) hit its middle.
    button_->SetXY(100, 100);
    button_->SetSize(100, 50);
    gui::GRoot::inst().AddChild(button_);
  }
  void TearDown() override {
    // The sound and the root are shared beyond this test, so both are cleared before the base
    // restores the audio state.
    gui::UIConfig::buttonSound.reset();
    button_.reset();
    gui::GRoot::inst().Reset();
    SoundTest::TearDown();
  }
  // Sounds started by one tap on the button.
  int TapButton() {
    // Ends what is still playing, so the count returned belongs to this tap alone.
    EndAllSounds();
    gui::InputRouter::inst().PointerDown(0, {150, 125});
    gui::InputRouter::inst().PointerUp(0, {150, 125});
    return Sounding();
  }
  std::shared_ptr<gui::GButton> button_;
};

TEST_F(ToolkitSwitchTest, StoredMuteReachesTheToolkitAtStartUp) {
  Prefs::SetInt(SoundTool::kMuteKey, 1);
  FreshSoundTool tool;
  gui::UIConfig::buttonSoundEnabled = true;  // the toolkit's own default, set after the tool existed

  // Without this call the toolkit would go on clicking although the tool is muted.
  tool.ApplyMuteToToolkit();

  EXPECT_FALSE(gui::UIConfig::buttonSoundEnabled);
  EXPECT_EQ(TapButton(), 0);
  tool.SwitchMute();
  EXPECT_EQ(TapButton(), 1);
}

TEST_F(ToolkitSwitchTest, SoundOnAtStartUpKeepsTheClicks) {
  FreshSoundTool tool;
  // The reverse case: ApplyMuteToToolkit must also switch the clicks on, not merely off.
  gui::UIConfig::buttonSoundEnabled = false;

  tool.ApplyMuteToToolkit();

  EXPECT_TRUE(gui::UIConfig::buttonSoundEnabled);
  EXPECT_EQ(TapButton(), 1);
  tool.SwitchMute();
  EXPECT_EQ(TapButton(), 0);
}

}  // namespace
}  // namespace game::test
