// The shell's sound player: single effects, looped copies, music and the switches.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/sound/sound_tool.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"
#include "shell/hub/sound.h"

namespace {

using game::Sound;

// A silent mono 16-bit WAV of `seconds`.
std::shared_ptr<audio::AudioClip> Clip(float seconds) {
  // Two bytes per frame: 2 seconds give 16000 frames and 32000 data bytes.
  const uint32_t rate = 8000, frames = static_cast<uint32_t>(seconds * rate), data = frames * 2;
  std::vector<uint8_t> b;
  // Writes the low byte first, as WAV needs: put(16, 4) gives 16, 0, 0, 0.
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // Copies exactly four characters and leaves out the string's terminator.
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  // Format 1 is uncompressed PCM; the next field is the channel count.
  put(1, 2);
  put(1, 2);
  put(rate, 4);
  // Bytes per second, then bytes per frame, then bits per sample. The three must agree with one
  // 16-bit channel.
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  b.resize(b.size() + data, 0);
  return audio::AudioClip::FromBytes("Sound/test", std::move(b));
}

// Gives each test a player with 18 single effects, two looped effects and two music tracks, all
// silent clips of 2 seconds. Tests that step time rely on that length.
class HubSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::GRoot::inst().Reset();
    driver = platform::HeadlessDriver::Create();
    ASSERT_NE(driver, nullptr);
    driver->RegisterScene({"s", [] {}, {}});
    ASSERT_TRUE(driver->Boot("s"));
    // The mute switch lives in a singleton and can only be toggled, so its state is read first.
    if (game::SoundTool::inst().IsMute()) game::SoundTool::inst().SwitchMute();
    sound = platform::GameObject::Create("Sound")->AddComponent<Sound>();
    // The lists are filled before the first frame after the component is added. Indexes 0 to 17
    // are all used by the drawn effects.
    for (int i = 0; i < 18; ++i) sound->singleClips.push_back(Clip(2.0f));
    sound->loopClips = {Clip(2.0f), Clip(2.0f)};
    sound->musicClips = {Clip(2.0f), Clip(2.0f)};
    driver->Step();
    ASSERT_EQ(Sound::Instance(), sound);
  }
  void TearDown() override {
    driver.reset();
    gui::GRoot::inst().Reset();
  }
  int PlayingSfx() const {
    int n = 0;
    for (auto& s : sound->SourceSFX()) n += s->isPlaying();
    return n;
  }
  int PlayingCopies(int effect) const {
    int n = 0;
    // The copies of one effect lie side by side: with MAXFXLOOP 3, effect 1 owns sources 3, 4 and
    // 5.
    for (int k = 0; k < sound->MAXFXLOOP; ++k) n += sound->SourceFXLoop()[static_cast<size_t>(effect * sound->MAXFXLOOP + k)]->isPlaying();
    return n;
  }

  std::unique_ptr<platform::HeadlessDriver> driver;
  Sound* sound = nullptr;
};

TEST_F(HubSoundTest, ASingleEffectStopsTheOthers) {
  sound->PlaySoundFX(Sound::kClick);
  sound->PlaySoundFX(Sound::kReward);
  EXPECT_FALSE(sound->SourceSFX()[0]->isPlaying());
  EXPECT_TRUE(sound->SourceSFX()[1]->isPlaying());
  EXPECT_EQ(PlayingSfx(), 1);
}

TEST_F(HubSoundTest, LoopedCopiesOverlapUntilAllAreBusy) {
  ASSERT_EQ(sound->MAXFXLOOP, 3);
  for (int i = 1; i <= 3; ++i) {
    sound->PlaySoundFXLoop(1);
    EXPECT_EQ(PlayingCopies(1), i);
  }
  sound->PlaySoundFXLoop(1);  // every copy busy: nothing more plays
  EXPECT_EQ(PlayingCopies(1), 3);
  // Copies are counted per effect, so a full effect 1 must not spill over into the sources of
  // effect 0.
  EXPECT_EQ(PlayingCopies(0), 0);
}

TEST_F(HubSoundTest, MusicSwitchesAndDoesNotRestart) {
  sound->PlaySoundBG(0);
  sound->PlaySoundBG(1);
  EXPECT_FALSE(sound->SourceBG()[0]->isPlaying());
  EXPECT_TRUE(sound->SourceBG()[1]->isPlaying());
  sound->SoundBGStop(1);
  EXPECT_FALSE(sound->SourceBG()[1]->isPlaying());
}

TEST_F(HubSoundTest, SwitchesOffSilenceEverything) {
  struct Case {
    const char* label;
    bool sfx, music, muted;
  } cases[] = {{"effects off", false, true, false}, {"music off", true, false, false}, {"game muted", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The stop calls below do not cover the looped copies here, so the row waits 2.5 seconds for
    // the 2-second clips to run out. Otherwise copies from "music off" would still count in "game
    // muted".
    driver->StepSeconds(2.5f);  // the previous row's loops end
    sound->SoundBGALLStop();
    sound->SoundSFXALLStop();
    sound->SoundSfx = c.sfx;
    sound->SoundMusic = c.music;
    if (game::SoundTool::inst().IsMute() != c.muted) game::SoundTool::inst().SwitchMute();
    sound->PlaySoundFX(0);
    sound->PlaySoundFXLoop(0);
    sound->PlaySoundBG(0);
    // Mute overrides both switches; without it each switch governs only its own kind of sound.
    const bool sfxOn = c.sfx && !c.muted, musicOn = c.music && !c.muted;
    EXPECT_EQ(PlayingSfx(), sfxOn ? 1 : 0);
    EXPECT_EQ(PlayingCopies(0), sfxOn ? 1 : 0);
    EXPECT_EQ(sound->SourceBG()[0]->isPlaying(), musicOn);
  }
  // The last row leaves the shared mute on, so it is undone for later tests.
  if (game::SoundTool::inst().IsMute()) game::SoundTool::inst().SwitchMute();
}

TEST_F(HubSoundTest, DrawnEffectsStayInTheirRanges) {
  struct Draw {
    std::function<void(Sound&)> play;
    // Both ends are inclusive. The three ranges meet without overlap and cover all 18 clips.
    int first, last;
  };
  const Draw ranges[] = {{[](Sound& s) { s.PlaySoundRight(); }, 0, 5},
                         {[](Sound& s) { s.PlaySoundWrong(); }, 6, 12},
                         {[](Sound& s) { s.PlaySoundTiep(); }, 13, 17}};
  // A fixed seed makes the draws repeatable, so the check that every value turns up cannot fail by
  // chance from run to run.
  platform::Random::Seed(7);
  for (const Draw& r : ranges) {
    // Bounds alone would pass if one clip were always drawn; this records that 200 draws reach
    // every index of the range.
    std::vector<bool> seen(18, false);
    for (int i = 0; i < 200; ++i) {
      r.play(*sound);
      const int d = sound->lastDrawn();
      ASSERT_GE(d, r.first);
      ASSERT_LE(d, r.last);
      seen[static_cast<size_t>(d)] = true;
      EXPECT_TRUE(sound->SourceSFX()[static_cast<size_t>(d)]->isPlaying());
    }
    for (int i = r.first; i <= r.last; ++i) EXPECT_TRUE(seen[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(HubSoundTest, DelayedEffectWaitsHalfASecondAndKeepsTheOthers) {
  sound->PlaySoundFX(2);
  sound->PlaySoundFXDelayTime(3);
  driver->StepSeconds(0.3f);
  EXPECT_FALSE(sound->SourceSFX()[3]->isPlaying());
  // 0.6 seconds have now passed, beyond the half-second delay but well inside effect 2's 2-second
  // clip, so both must be playing.
  driver->StepSeconds(0.3f);
  EXPECT_TRUE(sound->SourceSFX()[3]->isPlaying());
  EXPECT_TRUE(sound->SourceSFX()[2]->isPlaying());

  // The switch counts at the call, not when the delay ends.
  sound->SoundSFXALLStop();
  // Off only during the call and on again before the delay ends, so a check made at the end of the
  // delay would wrongly play effect 4.
  sound->SoundSfx = false;
  sound->PlaySoundFXDelayTime(4);
  sound->SoundSfx = true;
  driver->StepSeconds(0.7f);
  EXPECT_FALSE(sound->SourceSFX()[4]->isPlaying());
}

TEST_F(HubSoundTest, ASecondPlayerLeavesTheFirstInPlace) {
  // The Ref tracks the object's life: it reads as false once the surplus player has been destroyed
  // during the step.
  platform::Ref<Sound> second(platform::GameObject::Create("Sound")->AddComponent<Sound>());
  driver->Step();
  EXPECT_EQ(Sound::Instance(), sound);
  EXPECT_FALSE(second);
}

}  // namespace
