#include "framework/sound/sound_tool.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "platform/gui/ui_config.h"

namespace game {

SoundTool& SoundTool::inst() {
  // Never destroyed: windows and the toolkit may still reach it while statics go away at exit.
  static SoundTool* tool = new SoundTool();
  return *tool;
}

SoundTool::SoundTool() : asMusic_(audio::AudioSystem::Instance().music()) {
  // The music source belongs to the audio system and outlives any one tool, so it
  // is put back to the state of a new channel before the stored switch is applied.
  asMusic_.mute = false;
  asSfx_.mute = false;
  if (platform::Prefs::GetInt(kMuteKey, 0) == 1) SwitchMute();
}

SoundTool::~SoundTool() = default;

bool SoundTool::IsMute() const { return asMusic_.mute; }

void SoundTool::SwitchMute() {
  asMusic_.mute = !asMusic_.mute;
  asSfx_.mute = asMusic_.mute;
  ApplyMuteToToolkit();
  platform::Prefs::SetInt(kMuteKey, asMusic_.mute ? 1 : 0);
  SendEvent(SoundEvent::MUTE_UPDATE);
}

void SoundTool::ApplyMuteToToolkit() const { gui::UIConfig::buttonSoundEnabled = !IsMute(); }

std::shared_ptr<audio::AudioClip> SoundTool::LoadClip(std::string_view path) const {
  auto clip = platform::Resources::Instance().Load<audio::AudioClip>(path);
  if (!clip) platform::Log::Error("load AudioClip error:" + std::string(path));
  return clip;
}

void SoundTool::PlaySoundEffect(std::string_view path) {
  if (asSfx_.mute) return;  // a muted game loads no clips at all
  PlaySoundEffect(LoadClip(path));
}

void SoundTool::PlaySoundEffect(std::shared_ptr<audio::AudioClip> clip) {
  if (!clip || asSfx_.mute) return;
  // One-shots of one source take a free channel each, so effects overlap.
  asSfx_.PlayOneShot(std::move(clip));
}

void SoundTool::PlayBGM(std::string_view path, float volume) {
  if (asMusic_.mute) return;
  PlayBGM(LoadClip(path), volume);
}

void SoundTool::PlayBGM(std::shared_ptr<audio::AudioClip> clip, float volume) {
  if (asMusic_.mute) return;
  asMusic_.Stop();
  asMusic_.clip = std::move(clip);
  asMusic_.loop = true;
  asMusic_.volume = volume;
  asMusic_.Play();
}

void SoundTool::StopBGM() { asMusic_.Stop(); }

}  // namespace game
