/*
 * Builds WAV and Ogg byte streams in memory and gives tests a temporary resource root to load them
 * from. Everything is appended through PutLe and PutTag, and inner parts are assembled before the
 * headers that state their sizes. A test on the fixture hands the finished bytes to Write and then
 * loads them by a path under the root. The fixture swaps process-wide resource state in SetUp and
 * puts it back in TearDown.
 */
#pragma once
// Sound files made by the tests themselves, and a resource root in a temp folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/main_queue.h"
#include "platform/core/resources.h"

namespace audio::test {

// Lowest byte first: 0x1234 in 2 bytes gives 34 12. Past the eighth byte it writes zeros, since
// shifting a 64-bit value by 64 or more is undefined; the 12-byte field in the Vorbis header
// relies on that.
inline void PutLe(std::vector<uint8_t>& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<uint8_t>(v >> (8 * i)) : 0);
}
// Copies exactly four characters, so a tag must have at least that many; no terminator is written.
inline void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

struct WavShape {
  int rate = 44100;
  int channels = 1;
  int bits = 16;
  uint32_t frames = 11025;  // 0.25 s at 44.1 kHz
  bool oddChunkFirst = false;  // an odd-sized chunk (with its pad byte) before "data"
};

// A 440 Hz sine as PCM WAV.
inline std::vector<uint8_t> MakeWav(const WavShape& s) {
  // `bits` has to be 8 or 16, as everything but 8 is written as two-byte samples.
  const int bytesPerSample = s.bits / 8;
  std::vector<uint8_t> pcm;
  for (uint32_t i = 0; i < s.frames; ++i) {
    const double v = 0.5 * std::sin(2 * M_PI * 440.0 * i / s.rate);
    for (int c = 0; c < s.channels; ++c) {
      // 8-bit WAV samples are unsigned around 128, here 64 to 192; 16-bit ones are signed.
      if (s.bits == 8) pcm.push_back(static_cast<uint8_t>(128 + std::lround(v * 127)));
      else PutLe(pcm, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))), 2);
    }
  }
  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  PutLe(body, 16, 4);
  PutLe(body, 1, 2);  // PCM
  PutLe(body, s.channels, 2);
  PutLe(body, s.rate, 4);
  PutLe(body, s.rate * s.channels * bytesPerSample, 4);
  PutLe(body, s.channels * bytesPerSample, 2);
  PutLe(body, s.bits, 2);
  if (s.oddChunkFirst) {
    PutTag(body, "LIST");
    // The size leaves out the pad, so a reader that skips just 5 bytes misses the "data" tag by
    // one.
    PutLe(body, 5, 4);
    body.insert(body.end(), {'I', 'N', 'F', 'O', 'x', 0});  // 5 bytes and the pad
  }
  PutTag(body, "data");
  PutLe(body, pcm.size(), 4);
  body.insert(body.end(), pcm.begin(), pcm.end());
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // Counts only what follows this field: 4 + 24 + 8 + 22050 = 22086 for the default shape.
  PutLe(out, body.size(), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// One Ogg page carrying `body` as one packet (the checksum is left zero).
inline std::vector<uint8_t> OggPage(uint8_t flags, int64_t granule, uint32_t serial, uint32_t sequence,
                                    const std::vector<uint8_t>& body) {
  std::vector<uint8_t> out;
  PutTag(out, "OggS");
  out.push_back(0);
  out.push_back(flags);
  PutLe(out, static_cast<uint64_t>(granule), 8);
  PutLe(out, serial, 4);
  PutLe(out, sequence, 4);
  PutLe(out, 0, 4);
  // A packet ends at the first lacing value under 255: 300 bytes give 255, 45 and 510 give 255,
  // 255, 0. The count must fit one byte, so a body can have at most 65024 bytes.
  std::vector<uint8_t> lacing(body.size() / 255, 255);
  lacing.push_back(static_cast<uint8_t>(body.size() % 255));
  out.push_back(static_cast<uint8_t>(lacing.size()));
  out.insert(out.end(), lacing.begin(), lacing.end());
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The page layout an encoder writes: identification header, the other headers,
// then audio pages whose granule positions count sample frames.
inline std::vector<uint8_t> MakeOggVorbisPages(int rate, int channels, const std::vector<int64_t>& audioGranules) {
  const uint32_t serial = 0x5eed;
  std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  PutLe(id, 0, 4);
  id.push_back(static_cast<uint8_t>(channels));
  PutLe(id, rate, 4);
  PutLe(id, 0, 12);
  id.push_back(0xb8);
  id.push_back(1);
  std::vector<uint8_t> out = OggPage(0x02, 0, serial, 0, id);
  // Filler instead of real headers: the pages can be walked, but the stream cannot be decoded.
  auto headers = OggPage(0, 0, serial, 1, std::vector<uint8_t>(300, 3));
  out.insert(out.end(), headers.begin(), headers.end());
  uint32_t seq = 2;
  for (size_t i = 0; i < audioGranules.size(); ++i) {
    auto page = OggPage(i + 1 == audioGranules.size() ? 0x04 : 0, audioGranules[i], serial, seq++,
                        std::vector<uint8_t>(400, 0x55));
    out.insert(out.end(), page.begin(), page.end());
  }
  return out;
}

// A temp folder made the only resource root while the fixture lives.
class ResourceRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pc_audio_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    std::filesystem::create_directories(root_ / "Sound");
    saved_ = platform::Resources::Instance().roots();
    platform::Resources::Instance().SetRoots({root_});
    platform::Resources::Instance().ClearCache();
    RegisterAudioLoaders();
  }
  void TearDown() override {
    auto& res = platform::Resources::Instance();
    // Loads finish before the queue is drained, so what they posted runs while the test's root is
    // still in place.
    res.WaitIdle();
    platform::MainThreadQueue::Instance().Drain();
    res.ClearCache();
    res.SetRoots(saved_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Creates no folders: apart from the root itself, only "Sound" exists unless the test makes
  // more.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    std::ofstream f(root_ / relative, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path root_;
  std::vector<std::filesystem::path> saved_;
};

}  // namespace audio::test
