/*
 * Builds small WAV and Ogg files in memory and checks what AudioClip reads from them: the length,
 * the format, or a refusal with a reason. The parameterised tests write the bytes under the test's
 * resource root and load them through the resource store, by a path without extension. The
 * rejection test hands its bytes straight to FromBytes, where the error text can be seen.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "platform/core/log.h"

namespace audio::test {
namespace {

struct WavCase {
  const char* label;
  WavShape shape;
  float seconds;
};

// WithParamInterface is used instead of TestWithParam because the resource root fixture already
// brings in the gtest base class.
class WavLengthTest : public ResourceRootTest, public ::testing::WithParamInterface<WavCase> {};

TEST_P(WavLengthTest, StoreLoadsClipWithLengthOfItsSamples) {
  const WavCase& c = GetParam();
  Write(std::string("Sound/") + c.label + ".wav", MakeWav(c.shape));

  auto clip = platform::Resources::Instance().Load<AudioClip>(std::string("Sound/") + c.label);

  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
  EXPECT_EQ(clip->name, c.label);
  EXPECT_EQ(clip->frequency(), c.shape.rate);
  EXPECT_EQ(clip->channels(), c.shape.channels);
}

// The length is frames over rate: 11025 / 44100 = 0.25. The stereo case gives 11025 / 22050 = 0.5,
// so the fourth number counts frames, not single samples, and padding adds nothing to 4410 / 44100
// = 0.1.
INSTANTIATE_TEST_SUITE_P(Shapes, WavLengthTest,
                         ::testing::Values(WavCase{"mono16", {44100, 1, 16, 11025, false}, 0.25f},
                                           WavCase{"stereo16", {22050, 2, 16, 11025, false}, 0.5f},
                                           WavCase{"mono8", {8000, 1, 8, 8000, false}, 1.0f},
                                           WavCase{"padded", {44100, 1, 16, 4410, true}, 0.1f}),
                         [](const auto& info) { return std::string(info.param.label); });

struct OggCase {
  const char* label;
  int rate;
  std::vector<int64_t> granules;
  size_t cutFromEnd;  // bytes removed from the end of the file
  float seconds;
};

class OggLengthTest : public ResourceRootTest, public ::testing::WithParamInterface<OggCase> {};

TEST_P(OggLengthTest, LengthIsLastGranuleOverRate) {
  const OggCase& c = GetParam();
  auto bytes = MakeOggVorbisPages(c.rate, 2, c.granules);
  bytes.resize(bytes.size() - c.cutFromEnd);
  Write(std::string("Sound/") + c.label + ".ogg", bytes);

  auto clip = platform::Resources::Instance().Load<AudioClip>(std::string("Sound/") + c.label);

  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->encoding(), AudioClip::Encoding::OggVorbis);
  EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
}

// A granule is a running count of frames, so the last usable one gives the length. 5512 / 22050 is
// 0.24998, inside the 1e-4 tolerance; the cut file falls back to 22050 / 44100 = 0.5 and the open
// page to 12000 / 48000 = 0.25.
INSTANTIATE_TEST_SUITE_P(Streams, OggLengthTest,
                         ::testing::Values(OggCase{"whole", 22050, {2048, 4096, 5512}, 0, 0.25f},
                                           // A cut-off last page: the last complete one counts.
                                           OggCase{"cut", 44100, {22050, 44100}, 100, 0.5f},
                                           // -1: no packet ends on that page.
                                           OggCase{"open_page", 48000, {12000, -1}, 0, 0.25f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClipBytes, RejectsWhatIsNotAPlayableSound) {
  WavShape noData;
  auto wavNoData = MakeWav(noData);
  // 12 bytes of RIFF header and 24 of format chunk make 36, which is where the data chunk would
  // begin.
  wavNoData.resize(36);  // RIFF header and format chunk only
  auto zeroRate = MakeWav(WavShape{});
  // Bytes 24 to 27 hold the sample rate, and the length is divided by it.
  zeroRate[24] = zeroRate[25] = zeroRate[26] = zeroRate[27] = 0;
  auto notVorbis = MakeOggVorbisPages(44100, 1, {100});
  // The page header takes 27 bytes and its one-entry segment table 1, so the packet starts at 28
  // and byte 29 is the 'v'.
  notVorbis[29] = 'X';  // spoils "\x01vorbis" in the first packet
  auto cutFirstPage = MakeOggVorbisPages(44100, 1, {100});
  cutFirstPage.resize(40);

  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"wav without data", wavNoData},
      {"wav with zero rate", zeroRate},
      {"ogg without vorbis", notVorbis},
      {"ogg cut inside its first page", cutFirstPage},
  };
  for (const auto& [label, bytes] : cases) {
    std::string error;
    EXPECT_EQ(AudioClip::FromBytes("Sound/x", bytes, &error), nullptr) << label;
    EXPECT_FALSE(error.empty()) << label;
  }
}

TEST_F(ResourceRootTest, MissingClipIsNullWithLoadError) {
  platform::LogCapture log;
  EXPECT_EQ(platform::Resources::Instance().Load<AudioClip>("Sound/not_there"), nullptr);
  // The colon in the message is the full-width one; an ASCII colon would not match.
  EXPECT_TRUE(log.Contains("LoadError：Sound/not_there"));
}

}  // namespace
}  // namespace audio::test
