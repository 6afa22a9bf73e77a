#pragma once
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace audio {
class AudioClip;
}

namespace game {

// The shell's own sound player: single effects (0 the click, 1 the reward), looped
// effects with a few copies each so that they can overlap, and background music.
// The clips are given by whoever builds the object; the sources are made when the
// component starts. Nothing plays while the game's sound switch is muted.
class Sound : public platform::Component {
 public:
  static constexpr int kClick = 0;
  static constexpr int kReward = 1;
  static constexpr float kDelaySec = 0.5f;

  static Sound* Instance() { return instance_.get(); }

  int MAXFXLOOP = 0;  // copies of each looped effect, set when started
  bool SoundMusic = true;
  bool SoundSfx = true;

  // Clips (set before the component starts).
  std::vector<std::shared_ptr<audio::AudioClip>> singleClips;
  std::vector<std::shared_ptr<audio::AudioClip>> loopClips;
  std::vector<std::shared_ptr<audio::AudioClip>> musicClips;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Stops every single effect, then plays effect i unless it already plays.
  void PlaySoundFX(int i);
  // Plays the first idle copy of looped effect i; nothing when all are busy.
  void PlaySoundFXLoop(int i);
  // Stops the other music and plays music i, unless it already plays.
  void PlaySoundBG(int i);
  void SoundBGALLStop();
  void SoundSFXALLStop();
  void SoundBGStop(int i);
  // A single effect drawn from the "right", "wrong" and "tip" ranges of the effects.
  void PlaySoundRight();
  void PlaySoundWrong();
  void PlaySoundTiep();
  // After half a second plays effect i unless it plays, leaving the others alone;
  // the switch is read at the call.
  void PlaySoundFXDelayTime(int i);

  // The sources (tests and the scene's owner).
  const std::vector<std::unique_ptr<audio::AudioSource>>& SourceSFX() const { return sfx_; }
  const std::vector<std::unique_ptr<audio::AudioSource>>& SourceFXLoop() const { return fxLoop_; }
  const std::vector<std::unique_ptr<audio::AudioSource>>& SourceBG() const { return bg_; }

  // The single effect that a draw from [first, last] picked last (-1 before any).
  int lastDrawn() const { return lastDrawn_; }

 private:
  bool SfxOn() const;
  bool MusicOn() const;
  void BuildSources();
  void PlayDrawn(int first, int last);

  static inline platform::Ref<Sound> instance_;
  std::vector<std::unique_ptr<audio::AudioSource>> sfx_;
  std::vector<std::unique_ptr<audio::AudioSource>> fxLoop_;
  std::vector<std::unique_ptr<audio::AudioSource>> bg_;
  bool built_ = false;
  int lastDrawn_ = -1;
};

}  // namespace game
