/*
 * Checks how pictures and sprite sheets are loaded, both through the process-wide Resources
 * singleton and by calling ParseSpriteSheet and Image::Decode directly. The fixture points the
 * singleton at a temporary folder holding two identical pictures, and individual tests add a
 * sidecar, an SVG or a damaged file before loading by extensionless path. Failures are read from
 * two places: a null or empty result, and the lines a LogCapture collects during the load. Because
 * roots and cache are shared by the whole process, setup and teardown must reset both around each
 * fixture test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "gfx_test_util.h"
#include "platform/core/log.h"
#include "platform/core/main_queue.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"

namespace gfx {
namespace {

using testing_util::TempDir;

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// The string_view carries its length and the stream is binary, so embedded NUL bytes reach the
// file unchanged. The temporary stream closes at the end of the statement, so the contents are on
// hand for a load on the next line.
void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class ImageAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& res = platform::Resources::Instance();
    res.SetRoots({dir_.path()});
    // Tests reuse paths such as "Textures/sheet", so an entry cached by an earlier test could
    // answer in place of this folder's file.
    res.ClearCache();
    RegisterImageLoaders();
    std::filesystem::create_directories(dir_.path() / "Textures");
    // 64x32: left half red, right half blue.
    Image sheet(64, 32, kRed);
    for (int y = 0; y < 32; ++y)
      for (int x = 32; x < 64; ++x) sheet.SetPixel(x, y, kBlue);
    // Both files hold the same pixels, but tests write a sidecar only for "sheet"; "plain" stays
    // the case without one. A failed save here is fatal, and gtest then skips the test body.
    ASSERT_TRUE(sheet.SavePng(dir_.path() / "Textures/sheet.png"));
    ASSERT_TRUE(sheet.SavePng(dir_.path() / "Textures/plain.png"));
  }
  void TearDown() override {
    auto& res = platform::Resources::Instance();
    // Background loads must finish before the cache and roots change, and before dir_ is deleted,
    // or a late one could read a vanishing folder or refill the cleared cache.
    res.WaitIdle();
    res.ClearCache();
    res.SetRoots(platform::Resources::DefaultRoots());
  }
  // Built before SetUp and destroyed after TearDown, so the files outlast the last load. Each test
  // gets its own fixture object and thus its own folder.
  TempDir dir_;
};

TEST_F(ImageAssetsTest, PngAndSvgDecodeToStraightRgba) {
  Write(dir_.path() / "Textures/shape.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
        R"(<rect x="0" y="0" width="20" height="20" fill="#00ff00"/>)"
        R"(<rect x="20" y="0" width="20" height="20" fill="#0000ff" fill-opacity="0.5"/></svg>)");
  auto& res = platform::Resources::Instance();
  auto png = res.Load<Image>("Textures/sheet");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 64);
  EXPECT_EQ(png->height(), 32);
  EXPECT_EQ(png->At(5, 5), kRed);
  EXPECT_EQ(png->At(40, 5), kBlue);
  EXPECT_EQ(png->name, "sheet");

  auto svg = res.Load<Image>("Textures/shape");
  ASSERT_NE(svg, nullptr);
  EXPECT_EQ(svg->width(), 40);
  EXPECT_EQ(svg->height(), 20);
  EXPECT_EQ(svg->At(10, 10), (Rgba8{0, 255, 0, 255}));
  // Straight alpha keeps blue at 255 while alpha alone becomes 0.5 * 255, about 128; premultiplied
  // output would show blue near 128 as well. The tolerance of 2 absorbs rounding.
  EXPECT_PRED3(testing_util::Near, svg->At(30, 10), (Rgba8{0, 0, 255, 128}), 2);
}

TEST_F(ImageAssetsTest, SheetSidecarNamesTheSpritesOfAnImage) {
  Write(dir_.path() / "Textures/sheet.sheet.json", R"({"sprites":[
      {"name":"left","x":0,"y":0,"w":32,"h":32,"pivot":[0.25,1],"border":[4,5,6,7]},
      {"name":"right","x":32,"y":8,"w":32,"h":24}]})");
  auto& res = platform::Resources::Instance();
  auto all = res.LoadAll<Sprite>("Textures/sheet");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "left");
  EXPECT_EQ(all[0]->rect, (Rect{0, 0, 32, 32}));
  EXPECT_EQ(all[0]->pivot, Vec2(0.25f, 1));
  EXPECT_EQ(all[0]->border, (SliceBorder{4, 5, 6, 7}));
  EXPECT_EQ(all[1]->name, "right");
  EXPECT_EQ(all[1]->rect, (Rect{32, 8, 32, 24}));
  // "right" gives neither pivot nor border in the JSON, so this and the next check pin the
  // defaults: a centred pivot and 100 pixels per unit.
  EXPECT_EQ(all[1]->pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(all[1]->pixelsPerUnit, 100);
  EXPECT_EQ(all[0]->image, all[1]->image);  // one decode shared by the sheet
  // Samples (33, 9), one pixel inside the rect; x = 33 lies in the blue half that starts at 32.
  EXPECT_EQ(all[1]->image->At(int(all[1]->rect.x) + 1, int(all[1]->rect.y) + 1), kBlue);

  // Loading a single Sprite by the plain path yields the whole picture, named after the file, even
  // when a sidecar exists. Picking one named sprite takes the '#' suffix.
  auto whole = res.Load<Sprite>("Textures/sheet");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->name, "sheet");
  EXPECT_EQ(whole->rect, (Rect{0, 0, 64, 32}));

  auto right = LoadSprite("Textures/sheet#right");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->rect, (Rect{32, 8, 32, 24}));
  platform::LogCapture log;
  EXPECT_EQ(LoadSprite("Textures/sheet#missing"), nullptr);
  EXPECT_TRUE(log.Contains("LoadError"));
}

TEST_F(ImageAssetsTest, WithoutSidecarTheSheetIsTheWholeImage) {
  auto all = platform::Resources::Instance().LoadAll<Sprite>("Textures/plain");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->name, "plain");
  EXPECT_EQ(all[0]->rect, (Rect{0, 0, 64, 32}));
}

TEST_F(ImageAssetsTest, AsyncLoadDecodesOffTheMainThread) {
  std::shared_ptr<Sprite> got;
  auto load = platform::Resources::Instance().LoadAsync<Sprite>(
      "Textures/plain", [&](std::shared_ptr<Sprite> s) { got = std::move(s); });
  // WaitIdle lets the load finish, then Drain runs the queued callback that fills got. Draining
  // first could find the queue still empty and leave got null.
  platform::Resources::Instance().WaitIdle();
  platform::MainThreadQueue::Instance().Drain();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->image->At(40, 4), kBlue);
}

struct BadSheet {
  const char* name;
  const char* json;
  // Text that must occur somewhere in the exception's message, not the whole message.
  const char* reason;
};

class BadSheetTest : public ::testing::TestWithParam<BadSheet> {};

TEST_P(BadSheetTest, IsRefusedWithAReason) {
  // The 64x32 size sets the bounds for the table: the "outside" case spans x from 40 to 40 + 32 =
  // 72, past 64.
  auto image = std::make_shared<Image>(64, 32);
  try {
    ParseSpriteSheet(GetParam().json, image);
    FAIL() << "accepted " << GetParam().json;
  } catch (const std::runtime_error& e) {
    // Only runtime_error is caught, so a parser exception of an unrelated type escapes and fails
    // the test.
    EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
  }
}

// Each row breaks one rule, so the expected word shows which check refused it. In "twice" both
// rects fit and only the name repeats; in "fat_border" 5 + 5 = 10 exceeds the 8-pixel sprite. The
// row's name becomes the test's suffix and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BadSheetTest,
    ::testing::Values(BadSheet{"not_json", "{", "sheet"},
                      BadSheet{"no_array", R"({"sprites":{}})", "\"sprites\" array"},
                      BadSheet{"no_name", R"({"sprites":[{"x":0,"y":0,"w":1,"h":1}]})", "name"},
                      BadSheet{"twice", R"({"sprites":[{"name":"a","x":0,"y":0,"w":1,"h":1},)"
                                        R"({"name":"a","x":1,"y":0,"w":1,"h":1}]})", "twice"},
                      BadSheet{"outside", R"({"sprites":[{"name":"a","x":40,"y":0,"w":32,"h":8}]})", "outside"},
                      BadSheet{"text_size", R"({"sprites":[{"name":"a","x":0,"y":0,"w":"8","h":8}]})", "\"w\""},
                      BadSheet{"short_pivot", R"({"sprites":[{"name":"a","x":0,"y":0,"w":8,"h":8,"pivot":[1]}]})",
                               "pivot"},
                      BadSheet{"fat_border",
                               R"({"sprites":[{"name":"a","x":0,"y":0,"w":8,"h":8,"border":[5,0,5,0]}]})",
                               "border"}),
    [](const ::testing::TestParamInfo<BadSheet>& info) { return std::string(info.param.name); });

TEST_F(ImageAssetsTest, BrokenFilesAreALoadErrorNotACrash) {
  Write(dir_.path() / "Textures/broken.png", "definitely not a png");
  Write(dir_.path() / "Textures/sheet.sheet.json", R"({"sprites":[{"name":"a","x":60,"y":0,"w":32,"h":8}]})");
  platform::LogCapture log;
  auto& res = platform::Resources::Instance();
  EXPECT_EQ(res.Load<Image>("Textures/broken"), nullptr);
  // The sprite would end at 60 + 32 = 92 on a 64-pixel image. A bad sidecar gives an empty list,
  // unlike a missing one, which falls back to the whole image.
  EXPECT_TRUE(res.LoadAll<Sprite>("Textures/sheet").empty());
  // The colon in the searched text is the full-width character, and must match the logged message
  // exactly.
  EXPECT_TRUE(log.Contains("LoadError：Textures/broken"));
  EXPECT_TRUE(log.Contains("LoadError：Textures/sheet"));
}


// Damaged pictures: each is one LoadError naming the file, nothing drawn, and nothing
// the decoder allocated is left behind (the leak checker runs at the end of the test).
struct BrokenPicture {
  const char* name;
  const char* file;  // under Textures/
  // A std::string because the bytes may include NUL: the "binary_svg" row starts with one and
  // passes its length, 6, explicitly.
  std::string bytes;
};

// Runs while gtest builds the parameter list, outside a test, so TempDir uses its fallback name.
// The bytes are copied into the result before the stream closes and the folder is removed.
std::string ValidPng() {
  TempDir dir;
  Image(8, 8, kRed).SavePng(dir.path() / "p.png");
  std::ifstream in(dir.path() / "p.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 184 characters long, so the "truncated_svg" row keeps 92: the complete root tag with its 48x48
// size, then a first rect that breaks off after its width.
const std::string kIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48"><rect x="0" y="0" width="48" height="24" fill="#ff0000"/>)"
    R"(<rect x="0" y="24" width="48" height="24" fill="#0000ff"/></svg>)";

// gtest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the file name instead of raw contents.
void PrintTo(const BrokenPicture& c, std::ostream* os) { *os << c.file; }

// WithParamInterface adds only the parameter, since ImageAssetsTest already brings in
// ::testing::Test; TestWithParam would add a second copy of that base.
class BrokenPictureTest : public ImageAssetsTest, public ::testing::WithParamInterface<BrokenPicture> {};

TEST_P(BrokenPictureTest, IsOneLoadErrorAndNoPicture) {
  const BrokenPicture& c = GetParam();
  Write(dir_.path() / "Textures" / c.file, c.bytes);
  // The stem drops the extension, so "junk.svg" and "junk.png" both load as "Textures/junk";
  // separate folders and a cleared cache keep those rows apart.
  const std::string path = "Textures/" + std::filesystem::path(c.file).stem().string();
  platform::LogCapture log;
  EXPECT_EQ(platform::Resources::Instance().Load<Image>(path), nullptr);
  size_t errors = 0;
  // The comparison adds 1 for each line at Error or above, so lower levels don't affect the count.
  for (const auto& line : log.lines()) errors += line.level >= platform::LogLevel::Error;
  EXPECT_EQ(errors, 1u);
  EXPECT_TRUE(log.Contains("LoadError：" + path));
}

// Sizes are chosen around limits: 1e39 exceeds the largest float, about 3.4e38, and 16000 x 16000
// is 256 million pixels. The 40-byte PNG keeps the 8-byte signature and 25-byte header chunk, so
// its size is readable but its pixels are not.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPictureTest,
    ::testing::Values(BrokenPicture{"garbage_svg", "junk.svg", "<<<\x01\x02 not a picture >>"},
                      BrokenPicture{"binary_svg", "bin.svg", std::string("\0\xff\x10svg", 6)},
                      BrokenPicture{"truncated_svg", "cut.svg", kIcon.substr(0, kIcon.size() / 2)},
                      BrokenPicture{"svg_without_size", "nosize.svg",
                                    R"(<svg xmlns="http://www.w3.org/2000/svg"><g/></svg>)"},
                      BrokenPicture{"svg_zero_width", "zero.svg", R"(<svg width="0" height="10"/>)"},
                      BrokenPicture{"svg_percent_width", "pct.svg", R"(<svg width="100%" height="10"/>)"},
                      BrokenPicture{"svg_hex_width", "hex.svg", R"(<svg width="0x10" height="10"/>)"},
                      BrokenPicture{"svg_nan_height", "nan.svg", R"(<svg width="10" height="-nan"/>)"},
                      BrokenPicture{"svg_huge", "huge.svg", R"(<svg width="1e39" height="10"/>)"},
                      BrokenPicture{"svg_too_many_pixels", "wide.svg", R"(<svg width="16000" height="16000"/>)"},
                      BrokenPicture{"svg_inner_zero", "inner.svg",
                                    R"(<svg width="10" height="10"><svg width="0" height="0"/></svg>)"},
                      BrokenPicture{"not_svg_root", "html.svg", "<html><body/></html>"},
                      // SDL_image stops at the short viewBox and never reads the height.
                      // A '>' in a value ends the tag for SDL_image, and the height after it is lost.
                      BrokenPicture{"gt_in_value", "gt.svg", R"(<svg width="10" id="a>b" height="10"/>)"},
                      BrokenPicture{"short_viewbox", "vbox.svg", R"(<svg width="10" viewBox="3" height="10"/>)"},
                      BrokenPicture{"garbage_png", "junk.png", "definitely not a png"},
                      BrokenPicture{"truncated_png", "cut.png", ValidPng().substr(0, 40)},
                      BrokenPicture{"sizeless_svg_in_png", "svgpng.png", R"(<svg><g/></svg>)"}),
    [](const ::testing::TestParamInfo<BrokenPicture>& info) { return std::string(info.param.name); });

// At 96 units per inch, 0.25in is 24 pixels and 12pt is 12 * 96 / 72 = 16, matching the rect that
// fills the picture.
TEST_F(ImageAssetsTest, SvgSizeUnitsAndCommentsReadAsSdlImageDrawsThem) {
  // A comment holding markup is not an element: the picture keeps the root's size.
  Write(dir_.path() / "Textures/commented.svg",
        R"(<svg width="0.25in" height="12pt"><!-- > <svg width="0"> --><rect width="24" height="16" fill="#ff0000"/></svg>)");
  auto image = platform::Resources::Instance().Load<Image>("Textures/commented");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 24);
  EXPECT_EQ(image->height(), 16);
  EXPECT_EQ(image->At(12, 8), kRed);
}

// The checks above refuse what SDL_image cannot read safely; every picture we ship passes them.
TEST(ShippedPicturesTest, EveryPictureUnderResDecodes) {
  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PC_RES_DIR)) {
    const std::string ext = entry.path().extension().string();
    // The comparison is case-sensitive, so a file ending in ".PNG" is passed over.
    if (ext != ".svg" && ext != ".png") continue;
    ++seen;
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator stop this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // Decoding directly needs no roots or registered loaders. A non-fatal check lets the walk go
    // on and report each picture that fails.
    EXPECT_NE(Image::Decode(bytes, ext, &error), nullptr) << entry.path() << ": " << error;
  }
  // Without this, a folder with no pictures would pass having decoded nothing.
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace gfx
