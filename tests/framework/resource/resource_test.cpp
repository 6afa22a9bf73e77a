/*
 * Exercises resource loading against a small folder of generated images and text, then path
 * building and the [br] markup tag. The synchronous tests check the callback and the log as soon
 * as the load returns. The asynchronous ones need a booted application and a host component,
 * because the load runs as a routine that moves on only when frames are stepped. Loader tests go
 * from a url through the installed loader extension to a sprite and its pixels. Resource roots,
 * loader extension and routine host are process-wide, so the fixtures put them back after each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/resource/asset_manager.h"
#include "framework/resource/game_path.h"
#include "framework/resource/my_gloader.h"
#include "framework/resource/my_ubb_parser.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/gfx/assets.h"
#include "platform/gui/package.h"
#include "platform/gui/text_layout.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

constexpr gfx::Rgba8 kRed{255, 0, 0, 255};
constexpr gfx::Rgba8 kGreen{0, 255, 0, 255};
constexpr gfx::Rgba8 kBlue{0, 0, 255, 255};

// A resource root of the test's own: "Tex/single" (8x8 blue), "Tex/tall" (64x1024,
// red with its lowest 100 rows green) with the sheet sprites "top" and "bottom",
// and the text "Cfg/hello".
class ResourceTest : public ::testing::Test {
 protected:
  // AsyncLoadTest inherits this, so it runs once for each of the two suites, and registering again
  // must be harmless.
  static void SetUpTestSuite() {
    gfx::RegisterImageLoaders();
    audio::RegisterAudioLoaders();
  }

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / (std::string("resource_test_") + info->name());
    // Removes what an interrupted run of the same test may have left, as the folder's name depends
    // only on the test's name.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Tex");
    fs::create_directories(dir_ / "Cfg");
    ASSERT_TRUE(gfx::Image(8, 8, kBlue).SavePng(dir_ / "Tex/single.png"));
    gfx::Image tall(64, 1024, kRed);
    // Rows 924 to 1023, the lowest 100 of 1024, which is just the area of the sheet's "bottom"
    // rectangle.
    for (int y = 924; y < 1024; ++y)
      for (int x = 0; x < 64; ++x) tall.SetPixel(x, y, kGreen);
    ASSERT_TRUE(tall.SavePng(dir_ / "Tex/tall.png"));
    Write("Tex/tall.sheet.json",
          R"({"sprites":[{"name":"top","x":0,"y":0,"w":64,"h":100},)"
          R"({"name":"bottom","x":0,"y":924,"w":64,"h":100}]})");
    Write("Cfg/hello.txt", "hello");
    // The test's folder is the only root, so names such as "Sound/none" can't be found anywhere
    // else.
    platform::Resources::Instance().SetRoots({dir_});
  }

  void TearDown() override {
    // Waits for running loads first, so none is still reading when the roots change and the folder
    // is deleted.
    platform::Resources::Instance().WaitIdle();
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    gui::UIObjectFactory::SetLoaderExtension(nullptr);
    // The host belongs to the application of the asynchronous tests, so the pointer is cleared
    // before that application goes away.
    AssetManager::SetRoutineHost(nullptr);
    fs::remove_all(dir_);
  }

  // Creates no folders: the parent of `rel` has to exist, as Tex and Cfg do after SetUp.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }

  fs::path dir_;
};

// Every synchronous form calls back exactly once, with null, after its log line.
TEST_F(ResourceTest, SyncLoadOfMissingResourceCallsBackWithNullAndLogs) {
  struct Case {
    const char* name;
    // The forms have different asset types and callbacks; each case reduces its result to a bool
    // so that one loop can check them all.
    std::function<void(std::function<void(bool)>)> load;  // reports "got an asset"
    std::vector<std::pair<LogLevel, std::string>> lines;
  };
  const std::vector<Case> cases = {
      {"resource",
       [](auto cb) { AssetManager::LoadResource<audio::AudioClip>("Sound/none", [cb](auto a) { cb(a != nullptr); }); },
       {{LogLevel::Info, "Failed to load resource   Sound/none"}}},
      {"clip", [](auto cb) { AssetManager::LoadAudioClip("Sound/none", [cb](auto a) { cb(a != nullptr); }); },
       {{LogLevel::Error, "load AudioClip error:Sound/none"}}},
      {"text", [](auto cb) { AssetManager::LoadTextAsset("Cfg/none", [cb](auto a) { cb(a != nullptr); }); },
       {{LogLevel::Info, "load atlas error:Cfg/none"}}},
      {"prefab by path",
       [](auto cb) {
         // This form also passes the path to its callback, even when the load fails.
         AssetManager::LoadPrefab("Prefabs/Common/None", [cb](auto a, const std::string& path) {
           EXPECT_EQ(path, "Prefabs/Common/None");
           cb(a != nullptr);
         });
       },
       {{LogLevel::Error, "load prefab error: Prefabs/Common/None"}}},
      {"prefab by folder",
       [](auto cb) { AssetManager::LoadPrefab("Prefabs/Common/", "None", [cb](auto a) { cb(a != nullptr); }); },
       {{LogLevel::Error, "load prefab error: Prefabs/Common/None"}}},
      {"atlas", [](auto cb) { AssetManager::LoadAtlas("Tex/none", [cb](auto a) { cb(a != nullptr); }); },
       {{LogLevel::Error, "load atlas errorTex/none"}}},
      {"atlas sprite",
       [](auto cb) { AssetManager::LoadAtlas("Tex/tall", [cb](auto a) { cb(a != nullptr); }, "middle"); },
       {{LogLevel::Error, "load atlas errorTex/tall"}, {LogLevel::Error, "error imageName middle"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    std::vector<bool> calls;
    c.load([&](bool got) { calls.push_back(got); });
    // One comparison covers three faults: no call gives an empty list, two calls give two
    // elements, and a found asset gives true.
    EXPECT_EQ(calls, std::vector<bool>{false});
    // A case may need several lines: asking "Tex/tall" for the unknown sprite "middle" logs both
    // the atlas and the image name.
    for (const auto& [level, text] : c.lines) EXPECT_TRUE(log.Contains(text, level)) << text;
  }
}

TEST_F(ResourceTest, SyncLoadOfPresentTextCallsBackWithItAndLogsNothing) {
  LogCapture log;
  std::string got;
  AssetManager::LoadResource<platform::TextAsset>("Cfg/hello", [&](auto t) { got = t ? t->text : "null"; });
  EXPECT_EQ(got, "hello");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourceTest, LoadAtlasPicksTheNamedSpriteOfTheSheet) {
  std::shared_ptr<gfx::Sprite> got;
  AssetManager::LoadAtlas("Tex/tall", [&](auto s) { got = s; }, "bottom");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name, "bottom");
  EXPECT_EQ(got->rect, (platform::Rect{0, 924, 64, 100}));

  // `got` still holds "bottom" here, so the name check below also fails if this load never calls
  // back.
  AssetManager::LoadAtlas("Tex/tall", [&](auto s) { got = s; }, "top");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name, "top");
  EXPECT_EQ(got->rect, (platform::Rect{0, 0, 64, 100}));
}

// Adds nothing to Component; it only gives the asynchronous loads an object to run their routines
// on.
class Host : public platform::Component {};

class AsyncLoadTest : public ResourceTest {
 protected:
  // The base comes first so the resource roots are set before the application boots. The host
  // object is created after Boot, in the running world.
  void SetUp() override {
    ResourceTest::SetUp();
    app_ = std::make_unique<platform::Application>(nullptr);
    app_->world().RegisterScene({"S", [] {}, {}});
    ASSERT_TRUE(app_->Boot("S"));
    host_ = platform::GameObject::Create("host")->AddComponent<Host>();
    AssetManager::SetRoutineHost(host_);
  }
  // The reverse order of SetUp: the base waits for loads and clears the routine host while the
  // host component still exists, then the application is destroyed.
  void TearDown() override {
    ResourceTest::TearDown();
    app_.reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Finishes pending loads before each step, so the number of frames a test needs doesn't
      // depend on the speed of the disk.
      platform::Resources::Instance().WaitIdle();
      app_->Step(0.02f);
    }
  }
  std::unique_ptr<platform::Application> app_;
  Host* host_ = nullptr;
};

// Unlike the synchronous form, which calls back with null and logs at Info, a failed asynchronous
// load stays silent towards its caller and logs a Warning. Code waiting for the callback would
// wait forever.
TEST_F(AsyncLoadTest, MissingClipNeverCallsBackAndWarns) {
  LogCapture log;
  int calls = 0;
  AssetManager::LoadResource<audio::AudioClip>("Sound/none", [&](auto) { ++calls; }, true);
  Frames(5);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Contains("Failed to load resource   Sound/none", LogLevel::Warning));
}

TEST_F(AsyncLoadTest, PresentAssetArrivesLaterOnTheHost) {
  std::vector<std::string> got;
  AssetManager::LoadResource<platform::TextAsset>("Cfg/hello", [&](auto t) { got.push_back(t->text); }, true);
  EXPECT_TRUE(got.empty());  // never before the call returns
  Frames(5);
  EXPECT_EQ(got, std::vector<std::string>{"hello"});
}

// The routines are stopped before the first frame, so the load has no chance to deliver. Whoever
// stops a host's routines also gives up its pending callbacks.
TEST_F(AsyncLoadTest, StoppingTheHostsRoutinesDropsTheLoad) {
  int calls = 0;
  AssetManager::LoadResource<platform::TextAsset>("Cfg/hello", [&](auto) { ++calls; }, true);
  host_->StopAllRoutines();
  Frames(5);
  EXPECT_EQ(calls, 0);
}

// Loader urls: "path" is one sprite, "sheet#sprite" a sprite of a sheet, more than
// one '#' shows nothing and warns.
TEST_F(ResourceTest, LoaderUrlForms) {
  // Must come before NewLoader, which otherwise makes a loader of another type; the cast below
  // checks this.
  MyGLoader::Install();
  struct Case {
    const char* url;
    bool shown;
    platform::Rect rect;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"Tex/single", true, {0, 0, 8, 8}, nullptr},
      {"Tex/tall#bottom", true, {0, 924, 64, 100}, nullptr},
      {"Tex/tall#top", true, {0, 0, 64, 100}, nullptr},
      {"Tex/tall#top#bottom", false, {}, "one '#': Tex/tall#top#bottom"},
      {"Tex/none", false, {}, "load: Tex/none failed!"},
      {"Tex/tall#middle", false, {}, "load: Tex/tall#middle failed!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto loader = gui::UIObjectFactory::NewLoader();
    ASSERT_TRUE(dynamic_cast<MyGLoader*>(loader.get()));
    LogCapture log;
    loader->SetURL(c.url);
    EXPECT_EQ(static_cast<bool>(loader->sprite()), c.shown);
    // A loader that shows nothing must also say that it failed; the two states are exact opposites
    // in every case.
    EXPECT_EQ(loader->failed(), !c.shown);
    if (c.shown) {
      EXPECT_EQ(loader->sprite()->rect, c.rect);
    }
    // Without an expected warning the case must log nothing at all, at any level.
    if (c.warning) {
      EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning));
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

// The sheet's rectangles are top-left: the sprite cut from the lowest 100 rows of a
// 1024-high texture sits at y 924 and covers exactly the green rows.
TEST_F(ResourceTest, SpriteFromLowerPartShowsLowerPixels) {
  MyGLoader::Install();
  auto loader = gui::UIObjectFactory::NewLoader();
  loader->SetURL(GamePath::GetUiExternalUrl("Tex/tall", "bottom"));
  ASSERT_TRUE(loader->sprite());
  const auto& s = *loader->sprite();
  ASSERT_EQ(s.image->height(), 1024);
  const int top = static_cast<int>(s.rect.y), h = static_cast<int>(s.rect.h);
  EXPECT_EQ(top, 924);
  // First, middle and last row of the sprite: 924, 974 and 1023. Row 923, just above, must be red,
  // so a rectangle measured from the bottom or off by one row is caught.
  for (int y : {top, top + h / 2, top + h - 1}) EXPECT_EQ(s.image->At(10, y), kGreen) << y;
  EXPECT_EQ(s.image->At(10, top - 1), kRed);
}

TEST(GamePathTest, UrlsAndRoots) {
  EXPECT_EQ(GamePath::GetUiResUrl("ColorFill", "cell"), "ui://ColorFill/cell");
  EXPECT_EQ(GamePath::GetUiExternalUrl("Textures/icons", "star"), "Textures/icons#star");
  // Init switches only the prefix in Assets; UI keeps its value. The setting is static, so the
  // result of the last call stays in force after the test.
  GamePath::Init(true);
  EXPECT_EQ(GamePath::Assets, "Assets/Resources/");
  GamePath::Init(false);
  EXPECT_EQ(GamePath::Assets, "assets/resources/");
  EXPECT_EQ(GamePath::UI, "Ui/");
}

int LineCount(const gui::UbbParser& parser, const std::string& markup) {
  return static_cast<int>(gui::Layout(parser.Parse(markup), {}).lines.size());
}

TEST(MyUBBParserTest, BrMakesTwoLines) {
  // A parser without the tag keeps "[br]" as text on one line; ours breaks there.
  gui::UbbParser bare;
  // Takes the tag out first, so the second line further down can only come from the handler that
  // InstallInto adds.
  bare.RemoveHandler("br");
  EXPECT_EQ(LineCount(bare, "first[br]second"), 1);
  MyUBBParser::InstallInto(bare);
  EXPECT_EQ(LineCount(bare, "first[br]second"), 2);
  EXPECT_EQ(LineCount(bare, "first[br][/br]second"), 2);  // the closing form adds nothing

  MyUBBParser mine;
  EXPECT_EQ(LineCount(mine, "[b]first[/b][br]second"), 2);
  const auto lines = gui::Layout(mine.Parse("first[br]second"), {}).lines;
  ASSERT_EQ(lines.size(), 2u);
  // Ends the test before front() would be called on an empty list.
  ASSERT_FALSE(lines[1].runs.empty());
  // The second line starts with the text after the tag, with nothing of "[br]" left in it.
  EXPECT_EQ(lines[1].runs.front().text, "second");
}

}  // namespace
}  // namespace game
