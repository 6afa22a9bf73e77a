/*
 * Turns the bytes of a WAV or Ogg Vorbis file into an AudioClip by reading headers alone; no
 * samples are decoded here. FromBytes picks a parser by the first four bytes, the parser fills a
 * Header or gives a reason for failing, and the clip then takes over the bytes. Prepare hands the
 * clip to the audio system, and the destructor frees the mixer chunk if there is one.
 * RegisterAudioLoaders offers FromBytes to the asset system for .wav and .ogg.
 */
#include "platform/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <cstring>
#include <span>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"

namespace audio {
namespace {

using Bytes = std::span<const uint8_t>;

// Builds the value byte by byte, so neither the machine's byte order nor the alignment of p
// matters: 0x44 0xAC gives 0xAC44, 44100. The caller must have checked that the bytes are there.
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t Le64(const uint8_t* p) { return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32; }
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// The length is in sample frames, one sample per channel each, so stereo does not double it.
struct Header {
  uint64_t frames = 0;
  int frequency = 0;
  int channels = 0;
};

// The encodings SDL's WAV reader decodes.
enum WaveTag : uint16_t { kPcm = 1, kMsAdpcm = 2, kFloat = 3, kALaw = 6, kMuLaw = 7, kImaAdpcm = 0x11, kExtensible = 0xFFFE };

// Takes the chunks in any order and judges what was found after the walk. The first format and
// data chunks count and later ones are skipped, while a later fact chunk replaces an earlier one.
// The output is written only on success.
bool ReadWav(Bytes d, Header& out, std::string& error) {
  if (d.size() < 12 || !Tag(d.data(), "RIFF") || !Tag(d.data() + 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  bool haveFmt = false, haveData = false, haveFact = false;
  uint16_t tag = 0, channels = 0, blockAlign = 0, framesPerBlock = 0;
  uint32_t rate = 0, factFrames = 0;
  uint64_t dataSize = 0;
  // The offset is 64-bit, so a chunk size near 4 GiB carries it past the end and stops the loop
  // instead of wrapping round.
  for (uint64_t o = 12; o + 8 <= d.size();) {
    const uint8_t* id = d.data() + o;
    const uint64_t size = Le32(id + 4);
    o += 8;
    const uint64_t avail = std::min<uint64_t>(size, d.size() - o);  // a cut-off last chunk keeps what is there
    const uint8_t* c = d.data() + o;
    if (Tag(id, "fmt ") && !haveFmt) {
      if (avail < 16) {
        error = "WAV format chunk too short";
        return false;
      }
      haveFmt = true;
      tag = Le16(c);
      channels = Le16(c + 2);
      rate = Le32(c + 4);
      blockAlign = Le16(c + 12);
      if (tag == kExtensible && avail >= 26) tag = Le16(c + 24);  // the sub-format GUID starts with the tag
      if ((tag == kMsAdpcm || tag == kImaAdpcm) && avail >= 20) framesPerBlock = Le16(c + 18);
    } else if (Tag(id, "fact") && avail >= 4) {
      haveFact = true;
      factFrames = Le32(c);
    } else if (Tag(id, "data") && !haveData) {
      haveData = true;
      dataSize = avail;
    }
    // Steps by the stated size, not the available one, so a cut-off chunk ends the walk. A 5-byte
    // chunk has one pad byte, and the next header starts 6 bytes on.
    o += size + (size & 1);  // chunks are word-aligned
  }
  if (!haveFmt || !haveData) {
    error = haveFmt ? "WAV without a data chunk" : "WAV without a format chunk";
    return false;
  }
  // The block size is a divisor below, so zero has to be refused here.
  if (channels == 0 || rate == 0 || blockAlign == 0) {
    error = "WAV with an empty format (no channels, rate or block size)";
    return false;
  }
  switch (tag) {
    case kPcm:
    case kFloat:
    case kALaw:
    case kMuLaw:
      // A block is one frame here: 16-bit stereo takes 4 bytes, so 402 data bytes give 100 frames
      // and the odd 2 are dropped.
      out.frames = dataSize / blockAlign;
      break;
    case kMsAdpcm:
    case kImaAdpcm:
      // Compressed blocks: the fact chunk holds the true count; without it, whole blocks.
      if (haveFact) out.frames = factFrames;
      else if (framesPerBlock > 0) out.frames = dataSize / blockAlign * framesPerBlock;
      else {
        error = "ADPCM WAV without a sample count";
        return false;
      }
      break;
    default:
      error = "unsupported WAV encoding " + std::to_string(tag);
      return false;
  }
  out.frequency = static_cast<int>(rate);
  out.channels = channels;
  return true;
}

// Walks the Ogg pages: the first Vorbis identification header gives the rate, and the
// granule position of that stream's last complete page is its length in sample frames.
bool ReadOggVorbis(Bytes d, Header& out, std::string& error) {
  bool haveId = false;
  uint32_t serial = 0, rate = 0;
  int channels = 0;
  int64_t last = -1;
  uint64_t o = 0;
  // The fixed part of a page header is 27 bytes; the table after it holds up to 255 lengths, and
  // their sum is the size of the body. The walk ends at the first thing that is not a whole page.
  while (o + 27 <= d.size() && Tag(d.data() + o, "OggS") && d[o + 4] == 0) {
    const uint8_t* page = d.data() + o;
    const uint64_t segments = page[26];
    const uint64_t headerSize = 27 + segments;
    if (o + headerSize > d.size()) break;
    uint64_t bodySize = 0;
    for (uint64_t i = 0; i < segments; ++i) bodySize += page[27 + i];
    if (o + headerSize + bodySize > d.size()) break;  // cut-off page: keep what came before
    const uint8_t* body = page + headerSize;
    const auto granule = static_cast<int64_t>(Le64(page + 6));
    const uint32_t pageSerial = Le32(page + 14);
    const bool firstOfStream = (page[5] & 0x02) != 0;
    if (!haveId) {
      // Only the first page of a stream can carry this header. Its serial number then keeps pages
      // of other streams in the file from changing the length.
      if (firstOfStream && bodySize >= 30 && body[0] == 1 && std::memcmp(body + 1, "vorbis", 6) == 0) {
        haveId = true;
        serial = pageSerial;
        channels = body[11];
        rate = Le32(body + 12);
      }
    } else if (pageSerial == serial && granule != -1) {  // -1: no packet ends on this page
      last = granule;
    }
    o += headerSize + bodySize;
  }
  // The offset is still 0 when not even the first page was whole, so a file cut off inside it ends
  // here too.
  if (o == 0) {
    error = "not an Ogg stream";
    return false;
  }
  if (!haveId) {
    error = "Ogg file without a Vorbis stream";
    return false;
  }
  if (rate == 0 || channels == 0) {
    error = "Vorbis stream with no channels or rate";
    return false;
  }
  // Besides the initial -1 this refuses other negative positions, which the unsigned cast below
  // would turn into huge lengths.
  if (last < 0) {
    error = "Vorbis stream with no audio pages";
    return false;
  }
  out.frames = static_cast<uint64_t>(last);
  out.frequency = static_cast<int>(rate);
  out.channels = channels;
  return true;
}

std::string LastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

AudioClip::~AudioClip() {
  // Safe after the device closed too: the mixer then only frees the buffer.
  if (chunk_) Mix_FreeChunk(chunk_);
}

// Gives null on failure, with the reason in error if the caller passed one; on success error is
// left untouched.
std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string path, std::vector<uint8_t> bytes, std::string* error) {
  std::string why;
  Header h;
  Encoding encoding = Encoding::Wav;
  bool ok = false;
  if (bytes.size() >= 4 && Tag(bytes.data(), "RIFF")) {
    ok = ReadWav(bytes, h, why);
  } else if (bytes.size() >= 4 && Tag(bytes.data(), "OggS")) {
    encoding = Encoding::OggVorbis;
    ok = ReadOggVorbis(bytes, h, why);
  } else {
    why = bytes.empty() ? "empty file" : "not a WAV or Ogg file";
  }
  if (ok && bytes.size() > static_cast<size_t>(INT32_MAX)) {
    ok = false;
    why = "file too large";
  }
  if (!ok) {
    if (error) *error = why;
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  // The name is cut from path before path is moved away.
  clip->name = LastSegment(path);
  clip->path = std::move(path);
  clip->bytes_ = std::move(bytes);
  clip->frames_ = h.frames;
  clip->frequency_ = h.frequency;
  clip->channels_ = h.channels;
  clip->encoding_ = encoding;
  return clip;
}

bool AudioClip::Prepare() { return AudioSystem::Instance().PrepareClip(*this); }

void RegisterAudioLoaders() {
  platform::AssetLoader loader;
  loader.extensions = {".wav", ".ogg"};
  // A failure is logged here and passed on as null. The path is copied into FromBytes, not moved,
  // because the warning still needs it.
  loader.decode = [](const std::string& path, const std::filesystem::path&,
                     std::vector<uint8_t>&& bytes) -> std::shared_ptr<platform::Asset> {
    std::string why;
    auto clip = AudioClip::FromBytes(path, std::move(bytes), &why);
    if (!clip) platform::Log::Warning("Audio: cannot read " + path + ": " + why);
    return clip;
  };
  platform::Resources::Instance().RegisterLoader<AudioClip>(std::move(loader));
}

}  // namespace audio
