#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace audio {

// The sound output: SDL_mixer at 44.1 kHz stereo with 16 effect channels and one
// channel reserved for music, or a silent stand-in. Main thread only.
class AudioSystem {
 public:
  static constexpr int kMusicChannel = 0;
  static constexpr int kEffectChannels = 16;  // mixer channels 1..16
  static constexpr int kFrequency = 44100;

  enum class Backend {
    None,    // not initialized: nothing plays
    Device,  // a real sound device; the mixer tells when a sound ends
    Dummy,   // SDL's "dummy" driver: the mixer runs but is not heard
    NoOp,    // no mixer at all
  };

  static AudioSystem& Instance();

  // Opens the sound device, or with `silent` (or when none opens) a silent one, and
  // says which in an Info line. Never fails, so a machine without a sound card still
  // runs the game; true once a backend is up. Calling it again reopens.
  bool Init(bool silent);
  void Shutdown();
  Backend backend() const { return backend_; }
  // Nothing is heard. Playback then ends by the clock stepped in Update(), so
  // headless runs and tests see clips end after their length without waiting.
  bool silent() const { return backend_ != Backend::Device; }

  // Once per frame with the unscaled frame time: ends finished sounds, and applies
  // volume and mute changes made on sources.
  void Update(float unscaledDt);

  // Mute silences every channel; what plays keeps playing (and ending) unheard.
  void SetMute(bool mute);
  bool muted() const { return muted_; }
  void SetVolume(float volume);  // master volume, clamped to 0..1
  float volume() const { return volume_; }

  // The one music source, on its own channel: effects never cut it.
  void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop = true);
  void StopMusic();
  bool musicPlaying() const;
  AudioSource& music() { return music_; }

  // Effect channels now sounding (paused ones included).
  int busyEffectChannels() const;
  // The volume in effect on a mixer channel (0..1): master, source and one-shot
  // volume, 0 when muted or free. Read back from the mixer when there is one.
  float channelVolume(int channel) const;
  // Builds the clip's mixer chunk for the open device; see AudioClip::Prepare.
  bool PrepareClip(AudioClip& clip);

 private:
  friend class AudioSource;
  static constexpr int kChannels = kEffectChannels + 1;

  struct Voice {
    AudioSource* owner = nullptr;
    std::shared_ptr<AudioClip> clip;  // null: the channel is free
    uint64_t serial = 0;              // start order; the oldest effect is cut first
    float scale = 1.0f;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    double elapsed = 0;               // seconds played, for the clock-timed backends
    float level = 0;                  // volume last applied
    int mixerLevel = -1;              // the same in mixer units, -1 before the first
  };

  AudioSystem() : music_(true) {}
  bool OpenMixer(const char* driver, std::string& why);
  void CloseMixer();
  bool ClockTimed() const { return backend_ == Backend::Dummy || backend_ == Backend::NoOp; }
  bool Busy(int channel) const;
  int PickEffectChannel() const;
  void Release(int channel);
  void Apply(int channel);
  void ApplyAll();
  Mix_Chunk* ChunkFor(AudioClip& clip);

  // For AudioSource.
  void Start(AudioSource& owner, std::shared_ptr<AudioClip> clip, bool loop, float scale, bool oneShot);
  void StopOwned(const AudioSource& owner, bool includeOneShots);
  void PauseOwned(const AudioSource& owner, bool pause);
  bool OwnerPlaying(const AudioSource& owner) const;
  int OwnerChannel(const AudioSource& owner) const;

  Backend backend_ = Backend::None;
  bool mixer_ = false;       // a mixer device is open (Device or Dummy)
  uint64_t device_ = 0;      // counts device openings; a clip's chunk belongs to one
  uint64_t serial_ = 0;
  bool muted_ = false;
  float volume_ = 1.0f;
  bool warnedUninitialized_ = false;
  std::array<Voice, kChannels> voices_;
  AudioSource music_;
};

}  // namespace audio
