/*
 * Runs the audio system on a silent device and checks sources, music, volumes and the pool against
 * a 0.25 s clip. Time passes only through Update, so clips end at exact, repeatable moments
 * without waiting. Sources hold a mixer channel while they sound or are paused, and the tests
 * watch that through channel() and busyEffectChannels(). The system is a singleton, so the fixture
 * sets volume and mute, starts it before each test and shuts it down after. The last tests cover
 * sounds that cannot be decoded and a machine with no device.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

#include "audio_test_support.h"
#include "platform/core/log.h"

namespace audio::test {
namespace {

constexpr float kMixerStep = 1.0f / 128;  // the mixer keeps volumes in 1/128 steps

// A silent system and a 0.25 s clip loaded through the store.
class SilentAudioTest : public ResourceRootTest {
 protected:
  // Volume and mute are set first because the singleton keeps whatever an earlier test left. The
  // length check matters too: the time steps in the tests are chosen around 0.25 s.
  void SetUp() override {
    ResourceRootTest::SetUp();
    sys().SetVolume(1);
    sys().SetMute(false);
    ASSERT_TRUE(sys().Init(true));
    Write("Sound/beep.wav", MakeWav(WavShape{}));
    beep_ = platform::Resources::Instance().Load<AudioClip>("Sound/beep");
    ASSERT_NE(beep_, nullptr);
    ASSERT_NEAR(beep_->length(), 0.25f, 1e-4);
  }
  void TearDown() override {
    sys().Shutdown();
    ResourceRootTest::TearDown();
  }
  static AudioSystem& sys() { return AudioSystem::Instance(); }

  std::shared_ptr<AudioClip> beep_;
};

TEST_F(SilentAudioTest, ClipPlaysForItsLengthOnTheFrameClock) {
  EXPECT_TRUE(sys().silent());
  AudioSource src;
  src.clip = beep_;
  src.Play();
  EXPECT_TRUE(src.isPlaying());
  EXPECT_GE(src.channel(), 1);  // an effect channel, not the music one

  // After 0.2 s the clip has 0.05 s left; the next 0.1 s passes its end, and the source must then
  // give its channel back.
  sys().Update(0.2f);
  EXPECT_TRUE(src.isPlaying());
  sys().Update(0.1f);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(src.channel(), -1);
  EXPECT_EQ(sys().busyEffectChannels(), 0);
}

TEST_F(SilentAudioTest, LoopedSourceAndMusicPlayUntilStopped) {
  AudioSource looped;
  looped.clip = beep_;
  looped.loop = true;
  looped.Play();
  sys().PlayMusic(beep_, true);
  // 100 frames of 1/45 s are about 2.2 s, almost nine times the clip's length, so only looping
  // keeps both sounds alive.
  for (int frame = 0; frame < 100; ++frame) sys().Update(1.0f / 45);
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_TRUE(sys().musicPlaying());
  EXPECT_EQ(sys().music().channel(), AudioSystem::kMusicChannel);

  looped.Stop();
  sys().StopMusic();
  EXPECT_FALSE(looped.isPlaying());
  EXPECT_FALSE(sys().musicPlaying());

  sys().PlayMusic(beep_, false);
  sys().Update(0.3f);
  EXPECT_FALSE(sys().musicPlaying());
}

TEST_F(SilentAudioTest, EffectsOverlapAndTheOldestIsCutWhenAllChannelsAreBusy) {
  sys().PlayMusic(beep_, true);
  // One source more than there are effect channels, so that the last one has to take a channel
  // from another.
  std::array<AudioSource, AudioSystem::kEffectChannels + 1> sources;
  std::set<int> channels;
  for (int i = 0; i < AudioSystem::kEffectChannels; ++i) {
    sources[i].clip = beep_;
    sources[i].Play();
    channels.insert(sources[i].channel());
  }
  // A set drops duplicates, so its full size proves that each source got a channel of its own.
  EXPECT_EQ(channels.size(), size_t(AudioSystem::kEffectChannels));
  EXPECT_FALSE(channels.count(AudioSystem::kMusicChannel));
  EXPECT_EQ(sys().busyEffectChannels(), AudioSystem::kEffectChannels);

  const int oldestChannel = sources[0].channel();
  sources.back().clip = beep_;
  sources.back().Play();

  // Source 0 started first and is the one cut: it must notice that it lost its channel, while the
  // new source plays on that same one. Music lies outside this contest.
  EXPECT_FALSE(sources[0].isPlaying());
  EXPECT_EQ(sources.back().channel(), oldestChannel);
  for (int i = 1; i < AudioSystem::kEffectChannels; ++i) EXPECT_TRUE(sources[i].isPlaying()) << i;
  EXPECT_TRUE(sys().musicPlaying());
}

TEST_F(SilentAudioTest, OneShotsOverlapOnOneSourceAndStopEndsThemAll) {
  AudioSource src;
  src.clip = beep_;
  src.Play();
  src.PlayOneShot(beep_, 0.5f);
  src.PlayOneShot(beep_);
  // The source's own clip and each one-shot take a channel apiece: 1 + 2 = 3.
  EXPECT_EQ(sys().busyEffectChannels(), 3);

  src.Play();  // restarts its clip; the one-shots keep playing
  EXPECT_EQ(sys().busyEffectChannels(), 3);

  src.Stop();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(sys().busyEffectChannels(), 0);
}

TEST_F(SilentAudioTest, DestroyedSourceStopsItsSound) {
  {
    AudioSource src;
    src.clip = beep_;
    src.loop = true;
    src.Play();
    EXPECT_EQ(sys().busyEffectChannels(), 1);
  }
  // The source looped, so its sound would not have ended by itself; the destructor has to free the
  // channel.
  EXPECT_EQ(sys().busyEffectChannels(), 0);
  sys().Update(1.0f);  // no dangling source is touched
}

TEST_F(SilentAudioTest, PausedSourceHoldsItsPlace) {
  AudioSource src;
  src.clip = beep_;
  src.Play();
  sys().Update(0.2f);
  src.Pause();
  // isPlaying() is false for a paused source as well, so it does not mean that the sound is over.
  // The channel stays taken, as the count below shows.
  EXPECT_FALSE(src.isPlaying());
  sys().Update(5.0f);
  EXPECT_EQ(sys().busyEffectChannels(), 1);

  src.UnPause();
  EXPECT_TRUE(src.isPlaying());
  // 0.2 s had played before the pause and the 5 s in between do not count, so 0.05 s is left and a
  // step of 0.1 s ends the clip.
  sys().Update(0.1f);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(SilentAudioTest, MuteSilencesChannelsWithoutStoppingThem) {
  sys().SetVolume(0.5f);
  AudioSource src;
  src.clip = beep_;
  src.volume = 0.8f;
  src.Play();
  const int ch = src.channel();
  // Master and source volume multiply: 0.5 x 0.8 = 0.4. The mixer holds that as 51 of 128 steps,
  // 0.398, hence the tolerance of one step.
  EXPECT_NEAR(sys().channelVolume(ch), 0.4f, kMixerStep);

  sys().SetMute(true);
  EXPECT_TRUE(sys().muted());
  EXPECT_EQ(sys().channelVolume(ch), 0.0f);
  EXPECT_TRUE(src.isPlaying());

  sys().SetMute(false);
  EXPECT_NEAR(sys().channelVolume(ch), 0.4f, kMixerStep);

  src.mute = true;  // a source's own fields apply at the next frame
  src.volume = 0.3f;
  // An update of zero seconds applies the source's fields without moving the clip forward, so the
  // whole 0.25 s is still ahead for the last check.
  sys().Update(0);
  EXPECT_EQ(sys().channelVolume(ch), 0.0f);
  src.mute = false;
  sys().Update(0);
  // 0.5 x 0.3 = 0.15, kept as 19 of 128 steps, about 0.148.
  EXPECT_NEAR(sys().channelVolume(ch), 0.15f, kMixerStep);

  sys().SetMute(true);
  sys().Update(0.3f);
  EXPECT_FALSE(src.isPlaying());  // muted time still runs
}

TEST(AudioVolume, MasterVolumeIsClampedToUnitRange) {
  // NaN needs a case of its own: comparisons with it are false, so a plain clamp would let it
  // through.
  const std::vector<std::pair<float, float>> cases = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.0f}};
  for (auto [given, kept] : cases) {
    AudioSystem::Instance().SetVolume(given);
    EXPECT_EQ(AudioSystem::Instance().volume(), kept) << given;
  }
  // The master volume is shared by the whole process, so it goes back to full.
  AudioSystem::Instance().SetVolume(1);
}

TEST_F(SilentAudioTest, PoolHandsOutItsSourcesInTurn) {
  AudioSourcePool pool(3);
  std::vector<AudioSource*> handed;
  for (int i = 0; i < 4; ++i) {
    AudioSource& s = pool.Next();
    s.clip = beep_;
    s.Play();
    handed.push_back(&s);
  }
  // With three sources the fourth call wraps round to the first. Pointers are compared, so it has
  // to be the same object and not a copy.
  EXPECT_EQ(handed[3], handed[0]);
  EXPECT_EQ(std::set<AudioSource*>(handed.begin(), handed.end()).size(), 3u);
  EXPECT_EQ(sys().busyEffectChannels(), 3);  // the fourth sound restarted the first source

  pool.StopAll();
  EXPECT_EQ(sys().busyEffectChannels(), 0);
}

TEST_F(SilentAudioTest, ClipLoadedOnAWorkerPlays) {
  Write("Sound/async_beep.wav", MakeWav(WavShape{22050, 2, 16, 5512}));
  // The optional tells a callback that has not run from one that ran with a null clip.
  std::optional<std::shared_ptr<AudioClip>> got;
  platform::Resources::Instance().LoadAsync<AudioClip>(
      "Sound/async_beep", [&](std::shared_ptr<AudioClip> c) { got = std::move(c); });
  // The order matters: WaitIdle lets the worker finish and queue its result, and Drain then runs
  // the callback on this thread. Draining first could find the queue still empty.
  platform::Resources::Instance().WaitIdle();
  platform::MainThreadQueue::Instance().Drain();

  ASSERT_TRUE(got.has_value());
  ASSERT_NE(*got, nullptr);
  EXPECT_NEAR((*got)->length(), 0.25f, 1e-4);
  EXPECT_TRUE((*got)->Prepare());
  AudioSource src;
  src.clip = *got;
  src.Play();
  EXPECT_TRUE(src.isPlaying());
}

TEST_F(SilentAudioTest, ClipTheMixerCannotDecodeDoesNotPlay) {
  WavShape odd;
  odd.bits = 12;  // passes the header read; SDL has no 12-bit PCM
  auto bytes = MakeWav(odd);
  std::string error;
  auto clip = AudioClip::FromBytes("Sound/odd", bytes, &error);
  // Reading the header alone gives a clip, so a non-null clip does not yet mean that it can be
  // played; the refusal comes at Play().
  ASSERT_NE(clip, nullptr) << error;
  ASSERT_EQ(sys().backend(), AudioSystem::Backend::Dummy);

  platform::LogCapture log;
  AudioSource src;
  src.clip = clip;
  src.Play();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_TRUE(log.Contains("cannot decode Sound/odd", platform::LogLevel::Warning));
}

// Damaged sound files: each is refused by the store (LoadError) or, when its header
// reads, by the mixer (a Warning) and then never plays; nothing a decoder allocated
// on the way is left behind (the leak checker runs at the end of the test).
TEST_F(SilentAudioTest, DamagedSoundsAreRefusedWithoutPlayingOrLeaking) {
  auto cutWav = MakeWav(WavShape{});
  cutWav.resize(30);  // inside the format chunk
  std::vector<uint8_t> riffJunk = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E'};
  // The filler is a fixed pattern, so each run sees the same bytes. It starts 0, 37, 74, 111,
  // which is no chunk name a WAV reader knows.
  for (int i = 0; i < 40; ++i) riffJunk.push_back(static_cast<uint8_t>(i * 37));
  auto fakeVorbis = MakeOggVorbisPages(44100, 1, {4410, 8820});  // Ogg pages around no real Vorbis
  auto cutOgg = fakeVorbis;
  // The earlier page is still whole, so a length can be read and the store takes the file; the
  // failure comes later, in the mixer.
  cutOgg.resize(cutOgg.size() - 200);  // its last page cut off
  auto badPcm = MakeWav(WavShape{});
  badPcm[34] = 7;  // 7 bits a sample: the header reads, the mixer has no such format
  struct Case {
    const char* file;
    std::vector<uint8_t> bytes;
    bool storeRefuses;  // else the mixer does
  } cases[] = {
      {"Sound/junk.wav", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}, true},
      {"Sound/riff_junk.wav", riffJunk, true},
      {"Sound/cut_header.wav", cutWav, true},
      {"Sound/junk.ogg", {'O', 'g', 'g', 'S', 0, 2, 1, 2, 3}, true},
      {"Sound/fake_vorbis.ogg", fakeVorbis, false},
      {"Sound/cut_vorbis.ogg", cutOgg, false},
      {"Sound/bad_pcm.wav", badPcm, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Write(c.file, c.bytes);
    // The store is asked by path without extension, and its messages use the same form:
    // "Sound/junk.wav" becomes "Sound/junk".
    const std::string path = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
    // Each file gets its own capture, so a message logged for an earlier file cannot satisfy the
    // check for this one.
    platform::LogCapture log;
    auto clip = platform::Resources::Instance().Load<AudioClip>(path);
    if (c.storeRefuses) {
      EXPECT_EQ(clip, nullptr);
      EXPECT_TRUE(log.Contains("LoadError：" + path, platform::LogLevel::Error));
      // There is no clip to play, so the mixer checks below are skipped.
      continue;
    }
    ASSERT_NE(clip, nullptr);
    AudioSource src;
    src.clip = clip;
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(log.Contains("cannot decode " + path, platform::LogLevel::Warning));
  }
}

// Runs with SDL_AUDIODRIVER naming a driver that does not exist, as on a machine
// without a sound card: the game must still start.
TEST(AudioInit, FallsBackToASilentDeviceWhenNoneOpens) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because setenv below may invalidate the pointer getenv returned;
  // afterwards the pointer is only tested for null.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  platform::LogCapture log;

  // False asks for a real device, unlike the fixture's Init(true). Init still has to succeed, with
  // a silent backend in place of none.
  EXPECT_TRUE(AudioSystem::Instance().Init(false));
  EXPECT_TRUE(AudioSystem::Instance().silent());
  EXPECT_NE(AudioSystem::Instance().backend(), AudioSystem::Backend::None);
  EXPECT_TRUE(log.Contains("no sound device", platform::LogLevel::Info));
  EXPECT_TRUE(log.Contains("silent", platform::LogLevel::Info));

  AudioSystem::Instance().Shutdown();
  // A variable that was not set is removed again instead of being set to an empty string, so later
  // tests see the environment as it was.
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace audio::test
