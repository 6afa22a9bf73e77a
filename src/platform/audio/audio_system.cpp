/*
 * Keeps one voice per mixer channel and plays clips by filling voices in. The calls on a source go
 * to the one AudioSystem, where Start gets the clip decoded, picks a channel, records the voice,
 * sets its level and then starts the mixer. Update must run every frame: it frees voices that have
 * ended and carries volume and mute changes to the channels. On a real device the mixer decides
 * when a sound has ended; on the silent backends an accumulated clock does. Decoded chunks are
 * tagged with the number of the device opening they were made for, so reopening makes clips decode
 * again.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace audio {
namespace {

using platform::Log;

// std::clamp would pass NaN through, and rounding NaN to an int gives no defined level, so NaN
// counts as silence.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Expects a level already in 0..1; 0.2 becomes 25.6 and rounds to 26 of 128.
int ToMixer(float level) { return static_cast<int>(std::lround(level * MIX_MAX_VOLUME)); }

}  // namespace

AudioSystem& AudioSystem::Instance() {
  // Never destroyed: sources held by other statics may still stop their sounds at exit.
  static AudioSystem* system = new AudioSystem();
  return *system;
}

bool AudioSystem::OpenMixer(const char* driver, std::string& why) {
  // The driver hint is only read while the audio subsystem starts, so it is reset
  // right after and the next Init sees SDL_AUDIODRIVER as the user set it.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  // SDL counts subsystem starts, so a successful one here is paired with one SDL_QuitSubSystem,
  // either on the failure path below or in CloseMixer.
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) {
    why = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
    // The text is copied before the teardown calls, which could replace SDL's error buffer.
    why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);  // keeps channel 0 (music) out of the mixer's own channel picking
  mixer_ = true;
  // The first opening is number 1, so the 0 that a new clip holds in chunkDevice_ and
  // failedDevice_ never matches an open device.
  ++device_;
  return true;
}

void AudioSystem::CloseMixer() {
  // The NoOp backend has no mixer, so Shutdown can call this whatever backend is up.
  if (!mixer_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer_ = false;
}

bool AudioSystem::Init(bool silent) {
  if (backend_ != Backend::None) Shutdown();
  std::string why;
  if (!silent) {
    if (OpenMixer(nullptr, why)) {
      const char* name = SDL_GetCurrentAudioDriver();
      // The user can choose this driver through SDL_AUDIODRIVER. It has to count as Dummy, so that
      // sounds end by the clock like in any other silent run.
      if (name && std::string(name) == "dummy") {
        backend_ = Backend::Dummy;
        Log::Info("Audio: the sound driver is SDL's silent \"dummy\"; playing without sound");
      } else {
        backend_ = Backend::Device;
        Log::Info(std::string("Audio: sound device open (") + (name ? name : "?") + ", " +
                  std::to_string(kFrequency) + " Hz stereo)");
      }
    } else {
      Log::Info("Audio: no sound device (" + why + "); falling back to a silent device");
    }
  }
  // Reached with None both when silence was asked for and when the real device failed to open.
  if (backend_ == Backend::None) {
    if (OpenMixer("dummy", why)) {
      backend_ = Backend::Dummy;
      Log::Info("Audio: silent, on SDL's \"dummy\" driver");
    } else {
      backend_ = Backend::NoOp;
      Log::Info("Audio: silent, without a mixer (the \"dummy\" driver failed: " + why + ")");
    }
  }
  ApplyAll();
  return true;
}

void AudioSystem::Shutdown() {
  // Voices go first, while the mixer is still open to halt their channels.
  for (int ch = 0; ch < kChannels; ++ch) Release(ch);
  CloseMixer();
  backend_ = Backend::None;
}

bool AudioSystem::Busy(int channel) const {
  const Voice& v = voices_[channel];
  if (!v.clip) return false;
  if (ClockTimed()) return true;  // Update() frees the channel when the clock passes the end
  return Mix_Playing(channel) != 0;
}

// Takes the lowest free effect channel. When all are busy it returns the one with the smallest
// serial, the sound started longest ago, and Start then cuts it. Channel 0 is never considered.
int AudioSystem::PickEffectChannel() const {
  int oldest = 1;
  for (int ch = 1; ch < kChannels; ++ch) {
    if (!Busy(ch)) return ch;
    if (voices_[ch].serial < voices_[oldest].serial) oldest = ch;
  }
  return oldest;
}

void AudioSystem::Release(int channel) {
  Voice& v = voices_[channel];
  // The channel is halted before the voice lets go of its clip, because the mixer plays from the
  // chunk that belongs to that clip.
  if (v.clip && mixer_) Mix_HaltChannel(channel);
  // The reset also puts mixerLevel back to -1, so the next sound here sets its volume even if it
  // equals the old one.
  v = Voice{};
}

void AudioSystem::Apply(int channel) {
  Voice& v = voices_[channel];
  if (!v.clip) return;
  const bool silenced = muted_ || (v.owner && v.owner->mute);
  // Master 0.5, source 0.8 and one-shot scale 0.5 give 0.2. Each factor is limited to 0..1, so a
  // scale above 1 cannot boost a sound.
  v.level = silenced ? 0.0f : volume_ * Clamp01(v.owner ? v.owner->volume : 1.0f) * Clamp01(v.scale);
  const int mixerLevel = ToMixer(v.level);
  if (mixer_ && mixerLevel != v.mixerLevel) Mix_Volume(channel, mixerLevel);
  v.mixerLevel = mixerLevel;
}

void AudioSystem::ApplyAll() {
  for (int ch = 0; ch < kChannels; ++ch) Apply(ch);
}

void AudioSystem::Update(float unscaledDt) {
  // A NaN, infinite or negative frame time counts as zero; once added to elapsed, a NaN would keep
  // the clip from ever ending.
  const double dt = std::isfinite(unscaledDt) && unscaledDt > 0 ? unscaledDt : 0.0;
  for (int ch = 0; ch < kChannels; ++ch) {
    Voice& v = voices_[ch];
    if (!v.clip) continue;
    if (ClockTimed()) {
      // A looping voice has no end, so it holds its channel until it is stopped or replaced.
      if (v.paused || v.loop) continue;
      v.elapsed += dt;
      // A 1 s clip stepped by 0.25 s is freed on the fourth update.
      if (v.elapsed >= v.clip->length()) Release(ch);
    } else if (!Busy(ch)) {
      Release(ch);  // drops our hold on the clip
    }
  }
  // volume and mute are plain public fields on a source, so a change to them is only noticed by
  // looking again each frame.
  ApplyAll();
}

void AudioSystem::SetMute(bool mute) {
  muted_ = mute;
  ApplyAll();
}

void AudioSystem::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyAll();
}

void AudioSystem::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop) {
  // A null clip still stops the current music, since Play() stops the old clip before it checks
  // the new one.
  music_.clip = std::move(clip);
  music_.loop = loop;
  music_.Play();
}

void AudioSystem::StopMusic() { music_.Stop(); }

bool AudioSystem::musicPlaying() const { return OwnerPlaying(music_); }

int AudioSystem::busyEffectChannels() const {
  int n = 0;
  for (int ch = 1; ch < kChannels; ++ch) n += Busy(ch) ? 1 : 0;
  return n;
}

float AudioSystem::channelVolume(int channel) const {
  if (channel < 0 || channel >= kChannels || !voices_[channel].clip) return 0.0f;
  // Passing -1 asks for the volume without changing it. The answer comes in steps of 1/128, so a
  // level of 0.2 reads back as about 0.203.
  if (mixer_) return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
  return voices_[channel].level;
}

Mix_Chunk* AudioSystem::ChunkFor(AudioClip& clip) {
  if (!mixer_) return nullptr;
  if (clip.chunk_ && clip.chunkDevice_ == device_) return clip.chunk_;
  // A clip that failed is not tried again until the device is reopened, which also keeps the
  // warning to one per opening.
  if (clip.failedDevice_ == device_) return nullptr;
  if (clip.chunk_) {
    // Made for an earlier opening of the device, whose format may differ.
    Mix_FreeChunk(clip.chunk_);
    clip.chunk_ = nullptr;
  }
  // The stream reads straight from bytes_ without copying; the 1 passed to the loader makes it
  // close the stream, on failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes_.data(), static_cast<int>(clip.bytes_.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    clip.failedDevice_ = device_;
    Log::Warning("Audio: cannot decode " + clip.path + ": " + Mix_GetError());
    return nullptr;
  }
  clip.chunk_ = chunk;
  clip.chunkDevice_ = device_;
  return chunk;
}

bool AudioSystem::PrepareClip(AudioClip& clip) { return !mixer_ || ChunkFor(clip) != nullptr; }

void AudioSystem::Start(AudioSource& owner, std::shared_ptr<AudioClip> clip, bool loop, float scale, bool oneShot) {
  if (backend_ == Backend::None) {
    if (!warnedUninitialized_) Log::Warning("Audio: a sound was played before AudioSystem::Init");
    warnedUninitialized_ = true;
    return;
  }
  Mix_Chunk* chunk = nullptr;
  // Decoding comes before a channel is chosen, so a clip that cannot be decoded does not cut off
  // another sound.
  if (mixer_ && !(chunk = ChunkFor(*clip))) return;
  // One-shots of the music source go to an effect channel, so they play beside the music instead
  // of replacing it.
  const int ch = owner.music_ && !oneShot ? kMusicChannel : PickEffectChannel();
  Release(ch);
  Voice& v = voices_[ch];
  v.owner = &owner;
  v.clip = std::move(clip);
  v.serial = ++serial_;
  v.scale = scale;
  v.loop = loop;
  v.oneShot = oneShot;
  Apply(ch);  // before playing, so no sample goes out at the channel's old volume
  // The mixer counts extra repeats: -1 loops without end, 0 plays once.
  if (mixer_ && Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    Log::Warning("Audio: cannot play " + v.clip->path + ": " + Mix_GetError());
    v = Voice{};
  }
}

// Voices hold a bare pointer to their source, so the source's destructor relies on this to leave
// none pointing at it. Free voices have a null owner and never match.
void AudioSystem::StopOwned(const AudioSource& owner, bool includeOneShots) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].owner == &owner && (includeOneShots || !voices_[ch].oneShot)) Release(ch);
}

void AudioSystem::PauseOwned(const AudioSource& owner, bool pause) {
  for (int ch = 0; ch < kChannels; ++ch) {
    Voice& v = voices_[ch];
    if (v.owner != &owner || !v.clip || v.paused == pause) continue;
    v.paused = pause;
    // Without a mixer the flag is enough, as Update() does not advance a paused voice.
    if (!mixer_) continue;
    if (pause) Mix_Pause(ch);
    else Mix_Resume(ch);
  }
}

bool AudioSystem::OwnerPlaying(const AudioSource& owner) const {
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].owner == &owner && !voices_[ch].paused && Busy(ch)) return true;
  return false;
}

// A paused clip still reports its channel, although OwnerPlaying says false for it.
int AudioSystem::OwnerChannel(const AudioSource& owner) const {
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].owner == &owner && !voices_[ch].oneShot && Busy(ch)) return ch;
  return -1;
}

// AudioSource

AudioSource::~AudioSource() { AudioSystem::Instance().StopOwned(*this, true); }

void AudioSource::Play() {
  auto& system = AudioSystem::Instance();
  // One-shots are spared here, while Stop() ends them too.
  system.StopOwned(*this, false);
  if (clip) system.Start(*this, clip, loop, 1.0f, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (oneShot) AudioSystem::Instance().Start(*this, std::move(oneShot), false, volumeScale, true);
}

void AudioSource::Stop() { AudioSystem::Instance().StopOwned(*this, true); }
void AudioSource::Pause() { AudioSystem::Instance().PauseOwned(*this, true); }
void AudioSource::UnPause() { AudioSystem::Instance().PauseOwned(*this, false); }
bool AudioSource::isPlaying() const { return AudioSystem::Instance().OwnerPlaying(*this); }
int AudioSource::channel() const { return AudioSystem::Instance().OwnerChannel(*this); }

// AudioSourcePool

AudioSourcePool::AudioSourcePool(size_t count) {
  // A count of 0 still makes one source, which Next() needs for its modulo.
  sources_.reserve(std::max<size_t>(count, 1));
  for (size_t i = 0; i < std::max<size_t>(count, 1); ++i) sources_.push_back(std::make_unique<AudioSource>());
}

// With three sources the order is 0, 1, 2, 0. The source comes back as it is; its old clip ends
// when the caller plays it again.
AudioSource& AudioSourcePool::Next() {
  AudioSource& s = *sources_[next_];
  next_ = (next_ + 1) % sources_.size();
  return s;
}

void AudioSourcePool::StopAll() {
  for (auto& s : sources_) s->Stop();
}

}  // namespace audio
