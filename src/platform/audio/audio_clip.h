#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resources.h"

struct Mix_Chunk;

namespace audio {

// A sound file (WAV or Ogg Vorbis) from the resource store.
//
// Loading only reads the file's headers; the mixer decodes the bytes on the main
// thread at first play (or at Prepare()). The store may load on a worker thread, and
// neither SDL_mixer nor SDL2's hint table and error buffer promise to be safe there,
// so the worker touches no SDL state. Keeping the bytes also lets a clip be decoded
// again for a device reopened in another format.
class AudioClip : public platform::Asset {
 public:
  enum class Encoding { Wav, OggVorbis };

  ~AudioClip() override;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Reads a clip from a file's bytes (format told by its magic, not its name).
  // Null when they are not a sound we can play, with the reason in `error`.
  // Safe on any thread.
  static std::shared_ptr<AudioClip> FromBytes(std::string path, std::vector<uint8_t> bytes,
                                              std::string* error = nullptr);

  float length() const { return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.f; }
  uint64_t frames() const { return frames_; }  // sample frames in the file
  int frequency() const { return frequency_; }  // the file's own rate, in Hz
  int channels() const { return channels_; }
  Encoding encoding() const { return encoding_; }

  // Main thread, after AudioSystem::Init: decodes into the device format now rather
  // than at first play. False when the mixer cannot decode it. With no mixer (the
  // no-op backend) there is nothing to decode and it is true.
  bool Prepare();

 private:
  friend class AudioSystem;
  AudioClip() = default;

  std::vector<uint8_t> bytes_;
  uint64_t frames_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  Encoding encoding_ = Encoding::Wav;

  // Main thread only.
  Mix_Chunk* chunk_ = nullptr;
  uint64_t chunkDevice_ = 0;   // the device opening the chunk was made for
  uint64_t failedDevice_ = 0;  // the device opening that could not decode it (so we warn once)
};

// Registers AudioClip with the resource store for ".wav" and ".ogg".
void RegisterAudioLoaders();

}  // namespace audio
