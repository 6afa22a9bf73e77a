#pragma once
#include <memory>
#include <string_view>

#include "framework/core/model_base.h"
#include "platform/audio/audio_source.h"

namespace audio {
class AudioClip;
}

namespace game {

// Event keys of SoundTool.
enum class SoundEvent {
  MUTE_UPDATE = 0,  // after every change of the mute switch; no argument
};

// The game's sound effects and its one sound switch. The switch mutes music,
// effects and the UI toolkit's button clicks together and is stored on the device
// as the integer preference "mute" (1 muted, anything else sound on). Listen for
// SoundEvent::MUTE_UPDATE to follow it.
//
// Effects are resource paths ("Sound/finish"), loaded on demand through the
// resource store (which caches them); effects overlap, each playing to its end.
// While muted nothing plays and nothing is loaded.
class SoundTool : public ModelBase {
 public:
  static constexpr std::string_view kMuteKey = "mute";

  // Created on first use; lives for the process.
  static SoundTool& inst();

  ~SoundTool() override;

  // Plays the clip stored at `path` once on the effects channel. A missing clip
  // logs "load AudioClip error:" + path and plays nothing.
  void PlaySoundEffect(std::string_view path);
  // Plays an already loaded clip once; nothing for null.
  void PlaySoundEffect(std::shared_ptr<audio::AudioClip> clip);

  // Toggles the switch: both channels, the toolkit's button sounds, the stored
  // "mute", then MUTE_UPDATE.
  void SwitchMute();
  bool IsMute() const;

  // Puts the switch on the UI toolkit's own sounds. The toolkit keeps its own
  // setting, so start-up calls this once the toolkit is configured; SwitchMute
  // calls it on every change.
  void ApplyMuteToToolkit() const;

  // Music: one looping channel. Nothing in the game starts music yet; the windows
  // that own a screen stop it when they go.
  void PlayBGM(std::string_view path, float volume);
  void PlayBGM(std::shared_ptr<audio::AudioClip> clip, float volume);
  void StopBGM();

  const audio::AudioSource& musicSource() const { return asMusic_; }
  const audio::AudioSource& sfxSource() const { return asSfx_; }

 protected:
  // Reads the stored switch. Protected so that tests can build a fresh instance.
  SoundTool();

 private:
  std::shared_ptr<audio::AudioClip> LoadClip(std::string_view path) const;

  audio::AudioSource& asMusic_;  // the mixer's reserved music channel; its mute flag is the switch
  audio::AudioSource asSfx_;
};

}  // namespace game
