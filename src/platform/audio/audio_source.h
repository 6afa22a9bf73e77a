#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace audio {

class AudioClip;
class AudioSystem;

// Something that makes sound: Play() puts `clip` on a free effect channel (the
// music source, AudioSystem::music(), uses the reserved music channel instead).
// `volume` and `mute` apply live; `loop` is read at Play(). Main thread only.
// Destroying a source stops what it plays.
class AudioSource {
 public:
  AudioSource() = default;
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1.0f;  // 0..1
  bool mute = false;

  // Restarts `clip` from its beginning (one-shots of this source keep playing).
  void Play();
  // Plays `clip` once beside whatever this source plays, at volume * volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot of this source.
  void Stop();
  void Pause();
  void UnPause();
  // True while a channel still plays a clip started by this source and it is not paused.
  bool isPlaying() const;
  // The mixer channel of the clip started by Play() while it plays, else -1.
  int channel() const;
  bool isMusic() const { return music_; }

 private:
  friend class AudioSystem;
  explicit AudioSource(bool music) : music_(music) {}
  bool music_ = false;
};

// A fixed set of sources handed out in turn, so that rapid sounds overlap up to
// the pool's size and the next one replaces the oldest of the pool.
class AudioSourcePool {
 public:
  explicit AudioSourcePool(size_t count);  // at least one source
  AudioSource& Next();
  AudioSource& operator[](size_t i) { return *sources_.at(i); }
  size_t size() const { return sources_.size(); }
  void StopAll();

 private:
  std::vector<std::unique_ptr<AudioSource>> sources_;
  size_t next_ = 0;
};

}  // namespace audio
