/*
 * Builds the audio sources from the clip lists once, when the component starts, and then plays
 * them by index. A single effect or a music track has one source, while a looped effect has a
 * block of copies. Play requests read the switches first and end there when sound is off; the stop
 * methods ignore the switches. An index that matches no source plays nothing.
 */
#include "shell/hub/sound.h"

#include "framework/sound/sound_tool.h"
#include "platform/core/random.h"

namespace game {
namespace {

audio::AudioSource* At(const std::vector<std::unique_ptr<audio::AudioSource>>& list, int i) {
  return (i >= 0 && i < static_cast<int>(list.size())) ? list[static_cast<size_t>(i)].get() : nullptr;
}

std::unique_ptr<audio::AudioSource> SourceFor(std::shared_ptr<audio::AudioClip> clip, bool loop) {
  auto s = std::make_unique<audio::AudioSource>();
  s->clip = std::move(clip);
  s->loop = loop;
  return s;
}

}  // namespace

void Sound::Awake() {
  // One player across scene loads; a second copy leaves.
  if (Sound* live = instance_.get(); live && live != this) {
    platform::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = platform::Ref<Sound>(this);
  platform::GameObject::DontDestroyOnLoad(gameObject());
}

void Sound::Start() {
  // Set before BuildSources, which makes this many copies of each looped clip. PlaySoundFXLoop
  // uses the same number to find them, so changing it later would make it pick sources of other
  // clips.
  MAXFXLOOP = 3;
  BuildSources();
}

void Sound::OnDestroy() {
  // Sources stop what they play as they go.
  sfx_.clear();
  fxLoop_.clear();
  bg_.clear();
}

void Sound::BuildSources() {
  if (built_) return;
  built_ = true;
  for (auto& clip : singleClips) sfx_.push_back(SourceFor(clip, false));
  // The copies do not loop: each turns idle after one run and can be picked again.
  for (auto& clip : loopClips)
    for (int k = 0; k < MAXFXLOOP; ++k) fxLoop_.push_back(SourceFor(clip, false));
  for (auto& clip : musicClips) bg_.push_back(SourceFor(clip, true));
}

bool Sound::SfxOn() const { return SoundSfx && !SoundTool::inst().IsMute(); }
bool Sound::MusicOn() const { return SoundMusic && !SoundTool::inst().IsMute(); }

void Sound::PlaySoundFX(int i) {
  if (!SfxOn()) return;
  SoundSFXALLStop();
  if (auto* s = At(sfx_, i); s && !s->isPlaying()) s->Play();
}

void Sound::PlaySoundFXLoop(int i) {
  if (!SfxOn() || i < 0) return;
  for (int k = 0; k < MAXFXLOOP; ++k) {
    // Copies of one clip lie side by side: with 3 copies, effect 2 has sources 6, 7 and 8.
    auto* s = At(fxLoop_, MAXFXLOOP * i + k);
    if (!s) return;
    if (!s->isPlaying()) {
      s->Play();
      return;
    }
  }
}

void Sound::PlaySoundBG(int i) {
  if (!MusicOn()) return;
  auto* s = At(bg_, i);
  if (!s || s->isPlaying()) return;
  // Stopping only after the checks keeps the current music going when the index is unknown.
  SoundBGALLStop();
  s->Play();
}

void Sound::SoundBGALLStop() {
  for (auto& s : bg_) s->Stop();
}

void Sound::SoundSFXALLStop() {
  for (auto& s : sfx_) s->Stop();
}

void Sound::SoundBGStop(int i) {
  if (auto* s = At(bg_, i)) s->Stop();
}

void Sound::PlayDrawn(int first, int last) {
  // The upper end of Range is exclusive, so PlayDrawn(0, 5) asks for Range(0, 6) and can draw 5.
  lastDrawn_ = platform::Random::Range(first, last + 1);
  PlaySoundFX(lastDrawn_);
}

void Sound::PlaySoundRight() { PlayDrawn(0, 5); }
void Sound::PlaySoundWrong() { PlayDrawn(6, 12); }
void Sound::PlaySoundTiep() { PlayDrawn(13, 17); }

void Sound::PlaySoundFXDelayTime(int i) {
  if (!SfxOn()) return;
  Invoke(
      [this, i] {
        if (auto* s = At(sfx_, i); s && !s->isPlaying()) s->Play();
      },
      kDelaySec);
}

}  // namespace game
