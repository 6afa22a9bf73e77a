// Every sound the game names is shipped: the build generates them into a resource
// root that the store searches by default.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/sound/sound_paths.h"
#include "sound_test_support.h"

namespace game::test {
namespace {

class ShippedSoundTest : public SoundTest, public ::testing::WithParamInterface<std::string_view> {};

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

TEST_P(ShippedSoundTest, ResolvesToAShortUnclippedWav) {
  const std::string_view path = GetParam();
  auto& store = platform::Resources::Instance();

  const std::filesystem::path file = store.Resolve(path, {".wav", ".ogg"});
  ASSERT_FALSE(file.empty()) << path << " is in no resource root";
  EXPECT_EQ(file.extension(), ".wav");
  auto clip = store.Load<audio::AudioClip>(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->encoding(), audio::AudioClip::Encoding::Wav);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_GT(clip->length(), 0.0f);
  EXPECT_LE(clip->length(), 3.0f);
  EXPECT_TRUE(clip->Prepare()) << "the mixer cannot decode " << path;

  // The generator writes a plain 44-byte header and 16-bit samples; none may sit at full scale.
  const std::vector<uint8_t> bytes = ReadFile(file);
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ(Le(bytes, 34, 2), 16u) << "bits per sample";
  int peak = 0;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2)
    peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(Le(bytes, i, 2)))));
  EXPECT_LT(peak, 32767) << path << " clips";
  EXPECT_GT(peak, 1000) << path << " is (nearly) silent";
}

std::string TestName(const ::testing::TestParamInfo<std::string_view>& info) {
  std::string name(info.param.substr(info.param.find('/') + 1));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedSoundTest, ::testing::ValuesIn(sound_paths::kAll), TestName);

TEST(SoundCatalogue, NamesEachPathOnceUnderSound) {
  std::set<std::string_view> seen;
  for (std::string_view p : sound_paths::kAll) {
    EXPECT_TRUE(p.starts_with("Sound/")) << p;
    EXPECT_TRUE(seen.insert(p).second) << p << " listed twice";
  }
  // The OneLine link streak climbs through 15 distinct sounds.
  for (int n = 1; n <= 15; ++n)
    EXPECT_TRUE(seen.contains("Sound/OneLine/1line_connect" + std::to_string(n))) << n;
}

// Each effect has its own recipe: no two files may come out the same.
TEST_F(SoundTest, NoTwoShippedSoundsAreTheSame) {
  std::map<std::vector<uint8_t>, std::string_view> byContent;
  for (std::string_view p : sound_paths::kAll) {
    const auto file = platform::Resources::Instance().Resolve(p, {".wav"});
    ASSERT_FALSE(file.empty()) << p;
    auto [it, fresh] = byContent.emplace(ReadFile(file), p);
    EXPECT_TRUE(fresh) << p << " sounds exactly like " << it->second;
  }
}

}  // namespace
}  // namespace game::test
