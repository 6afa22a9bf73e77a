/*
 * Tests the Resources singleton against real files: which paths it accepts, how it searches roots
 * and extensions, what it caches and how failures show up in the log. The fixture gives each of
 * its tests two fresh root directories and afterwards puts the shared store's previous roots back.
 * Synchronous tests write files, call Load or LoadAll, and compare contents, pointers and captured
 * log lines. Asynchronous tests mostly follow a fixed order: LoadAsync, then WaitIdle for the
 * background work, then Drain on MainThreadQueue, which is the step that runs the callbacks.
 * Because the store, its loaders and the queue are shared by the whole process, leftover work and
 * roots must be dealt with between tests.
 */
#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/main_queue.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Test-only asset types; their loaders stay registered on the shared store, which is harmless.
class FakeSprite : public Asset {};
// Loaders are registered per asset type, so each decoder behaviour under test needs a type of its
// own.
class ThrowingAsset : public Asset {};
class NullAsset : public Asset {};
// Must stay without a RegisterLoader call, since TypeWithoutLoaderLogs depends on the store
// knowing nothing about it.
class UnregisteredAsset : public Asset {};

// A "sheet" is one sprite name per line.
void RegisterFakeSheetLoader() {
  AssetLoader l;
  l.extensions = {".sheet"};
  l.decode = [](const std::string&, const fs::path&, std::vector<uint8_t>&&) -> std::shared_ptr<Asset> {
    // Sets no name, so the "icons" that the LoadAll test expects on a single load has to come from
    // the store, derived from the path.
    return std::make_shared<FakeSprite>();
  };
  l.decodeAll = [](const std::string&, const fs::path&, std::vector<uint8_t>&& bytes) {
    std::vector<std::shared_ptr<Asset>> out;
    std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    // For "star\nheart\ncoin\n" (16 bytes) the slices are 0-4, 5-10 and 11-15; start then becomes
    // 16 and the loop ends, so the final newline adds no extra sprite.
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      // A last line without a newline runs to the end of the text; start then passes the size and
      // stops the loop.
      if (end == std::string::npos) end = text.size();
      // Blank lines have end equal to start and produce no sprite.
      if (end > start) {
        auto s = std::make_shared<FakeSprite>();
        // Only the name is set here. The LoadAll test expects the store to fill in path while
        // leaving this name alone.
        s->name = text.substr(start, end - start);
        out.push_back(s);
      }
      start = end + 1;
    }
    return out;
  };
  Resources::Instance().RegisterLoader<FakeSprite>(std::move(l));
}

// Covers the two ways a decoder can fail, by throwing and by returning null, which the store must
// both turn into a log line and a null result.
void RegisterOddLoaders() {
  AssetLoader t;
  t.extensions = {".boom"};
  t.decode = [](const std::string&, const fs::path&, std::vector<uint8_t>&&) -> std::shared_ptr<Asset> {
    throw std::runtime_error("boom inside the decoder");
  };
  Resources::Instance().RegisterLoader<ThrowingAsset>(std::move(t));
  AssetLoader n;
  n.extensions = {".null"};
  n.decode = [](const std::string&, const fs::path&, std::vector<uint8_t>&&) -> std::shared_ptr<Asset> {
    return nullptr;
  };
  Resources::Instance().RegisterLoader<NullAsset>(std::move(n));
}

// Isolates each test inside its own temporary directory, although the Resources object itself is
// shared. Tests may change the roots freely because TearDown restores the saved ones.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "pc_res_XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and tmpl
    // holds the real directory name only after this call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    base_ = tmpl;
    fs::create_directories(base_ / "a");
    fs::create_directories(base_ / "b");
    // Runs callbacks left over from earlier tests now, so they are not counted in this one; one
    // test expects Pending() to be exactly 2.
    MainThreadQueue::Instance().Drain();
    // Has to come before SetRoots, or the test's own roots would be saved and later restored.
    saved_ = res().roots();
    res().SetRoots({rootA(), rootB()});
  }
  void TearDown() override {
    // Waiting comes before draining because finishing background work is what puts completions on
    // the queue. The other way round, a late completion could spill into the next test. It also
    // lets reads finish before their files are removed.
    res().WaitIdle();
    MainThreadQueue::Instance().Drain();
    res().SetRoots(saved_);
    // The error_code overload reports a failed removal through ec instead of throwing; ec is
    // ignored, so cleanup trouble does not fail a test.
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  static Resources& res() { return Resources::Instance(); }
  fs::path rootA() const { return base_ / "a"; }
  fs::path rootB() const { return base_ / "b"; }
  static void Write(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    // Truncation lets a test overwrite a file to see whether the cache or the disk answers; binary
    // mode keeps the bytes exactly as given.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
  }
  // Counts matching lines, not occurrences: a line holding the fragment twice adds one. Needed
  // where a failure must be logged exactly once, which Contains cannot tell.
  static size_t CountLines(const LogCapture& cap, std::string_view fragment) {
    size_t n = 0;
    for (auto& l : cap.lines())
      if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }

  // Parent of both roots. A file placed directly here lies outside either root, which is what
  // "../x" would reach.
  fs::path base_;
  std::vector<fs::path> saved_;
};

// With a file waiting at each target, a null result means the path was refused and not merely
// missed. Every path goes through IsSafePath, Resolve, Load and LoadAll, so no entry point can
// skip the check.
TEST_F(ResourcesTest, RefusesUnsafePathsEvenWhenAFileIsThere) {
  // Each refused path would reach one of these files if it were joined to root a.
  Write(base_ / "x.txt", "outside the root");           // "../x"
  Write(rootA() / "b.txt", "b");                         // "a/../b", "./b"
  Write(rootA() / "b", "b");                             // "b\0x" as a C string
  Write(rootA() / "a" / "b.txt", "a/b");                 // "a/./b", "a//b"
  Write(rootA() / "a\\b.txt", "backslash");              // "a\\b"
  Write(rootA() / ".txt", "empty");                      // ""
  Write(rootA() / "a" / ".txt", "trailing");             // "a/"
  Write(rootA() / "C:" / "x.txt", "drive");              // "C:/x"
  ASSERT_NE(res().Load<TextAsset>("a/b"), nullptr);      // the files are readable the normal way

  // The two fields differ only for the path with an embedded NUL: path is the three bytes b, NUL,
  // x, built with an explicit length, while shown is the escaped form expected in the log.
  struct Case { std::string path; std::string shown; };
  const Case cases[] = {
      {"../x", "../x"},   {"/etc/passwd", "/etc/passwd"}, {"a/../b", "a/../b"}, {"a/./b", "a/./b"},
      {"./b", "./b"},     {"a\\b", "a\\b"},               {"", ""},             {"a//b", "a//b"},
      {"a/", "a/"},       {"C:/x", "C:/x"},               {"..", ".."},         {std::string("b\0x", 3), "b\\0x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("path \"" + c.shown + "\"");
    EXPECT_FALSE(Resources::IsSafePath(c.path));
    EXPECT_TRUE(res().Resolve(c.path, {".txt"}).empty());
    LogCapture cap;
    EXPECT_EQ(res().Load<TextAsset>(c.path), nullptr);
    EXPECT_TRUE(cap.Contains("LoadError：" + c.shown, LogLevel::Error));
    // Without this the line logged by Load would also satisfy the check made after LoadAll.
    cap.Clear();
    EXPECT_TRUE(res().LoadAll<TextAsset>(c.path).empty());
    EXPECT_TRUE(cap.Contains("LoadError：" + c.shown, LogLevel::Error));
  }
}

TEST_F(ResourcesTest, AcceptsOrdinaryRelativePaths) {
  // Several of these are near misses of the refused forms: "..a" and ".hidden" start with dots but
  // are not the segments ".." or ".", and "a.b" has a dot inside a directory name.
  for (std::string_view p : {"a", "Sound/button_click", "bundle/Sudoku/1_1", "a.b/c", "..a/b", ".hidden", "关卡/1"}) {
    SCOPED_TRACE(std::string(p));
    EXPECT_TRUE(Resources::IsSafePath(p));
  }
}

TEST_F(ResourcesTest, MissingResourceLogsAndIsNotCached) {
  LogCapture cap;
  EXPECT_EQ(res().Load<TextAsset>("Sound/not_here"), nullptr);
  EXPECT_TRUE(cap.Contains("LoadError：Sound/not_here", LogLevel::Error));
  EXPECT_TRUE(res().LoadAll<TextAsset>("Sound/also_not_here").empty());
  EXPECT_TRUE(cap.Contains("LoadError：Sound/also_not_here", LogLevel::Error));

  // The editor may write the file later; the earlier miss must not stick.
  Write(rootB() / "Sound" / "not_here.txt", "late");
  auto t = res().Load<TextAsset>("Sound/not_here");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "late");
}

// The file exists with an extension the text loader reads, so the failure can only come from the
// type having no loader.
TEST_F(ResourcesTest, TypeWithoutLoaderLogs) {
  Write(rootA() / "x" / "y.txt", "there");
  LogCapture cap;
  EXPECT_EQ(res().Load<UnregisteredAsset>("x/y"), nullptr);
  EXPECT_TRUE(cap.Contains("LoadError：x/y", LogLevel::Error));
}

TEST_F(ResourcesTest, ExactNameComesBeforeExtensions) {
  Write(rootA() / "bundle" / "Sudoku" / "1_1", "exact");
  Write(rootA() / "bundle" / "Sudoku" / "1_1.txt", "with extension");
  auto t = res().Load<TextAsset>("bundle/Sudoku/1_1");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "exact");
  // path keeps the string that was requested, while name is its last segment.
  EXPECT_EQ(t->path, "bundle/Sudoku/1_1");
  EXPECT_EQ(t->name, "1_1");
  EXPECT_EQ(res().Resolve("bundle/Sudoku/1_1", {".txt"}), rootA() / "bundle" / "Sudoku" / "1_1");
}

TEST_F(ResourcesTest, DirectoryIsNotAnExactMatch) {
  // The directory sits at exactly the requested path, so a plain existence check would stop there;
  // only a regular file may count, and the search must go on to "pack.txt".
  fs::create_directories(rootA() / "lvl" / "pack");
  Write(rootA() / "lvl" / "pack.txt", "file");
  auto t = res().Load<TextAsset>("lvl/pack");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "file");
}

TEST_F(ResourcesTest, ExtensionsAreTriedInTheGivenOrder) {
  Write(rootA() / "t" / "a.one", "1");
  Write(rootA() / "t" / "a.two", "2");
  EXPECT_EQ(res().Resolve("t/a", {".two", ".one"}), rootA() / "t" / "a.two");
  EXPECT_EQ(res().Resolve("t/a", {".one", ".two"}), rootA() / "t" / "a.one");
  // An extension with no file is skipped and the next one tried; only when the list runs out does
  // Resolve return an empty path.
  EXPECT_EQ(res().Resolve("t/a", {".three", ".one"}), rootA() / "t" / "a.one");
  EXPECT_TRUE(res().Resolve("t/a", {".three"}).empty());

  // The text loader prefers ".txt" to ".json".
  Write(rootA() / "t" / "b.json", "json");
  Write(rootA() / "t" / "b.txt", "txt");
  auto t = res().Load<TextAsset>("t/b");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "txt");
}

TEST_F(ResourcesTest, RootsAreSearchedInOrder) {
  Write(rootA() / "s" / "x.txt", "from a");
  Write(rootB() / "s" / "x.txt", "from b");
  Write(rootB() / "s" / "only.txt", "only b");
  // The first root that has the path at all wins, whatever the extension.
  Write(rootA() / "s" / "y.json", "a json");
  Write(rootB() / "s" / "y.txt", "b txt");

  struct Case { const char* path; const char* text; };
  // "s/y" shows that root order outranks extension order: y.json in root a is taken over y.txt in
  // root b, even though the text loader prefers ".txt".
  for (auto c : {Case{"s/x", "from a"}, Case{"s/only", "only b"}, Case{"s/y", "a json"}}) {
    SCOPED_TRACE(c.path);
    auto t = res().Load<TextAsset>(c.path);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, c.text);
  }

  // "s/x" is already cached as "from a" by the loop above, so getting "from b" requires both the
  // new search order and a dropped cache.
  res().SetRoots({rootB(), rootA()});
  auto t = res().Load<TextAsset>("s/x");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "from b");
}

TEST_F(ResourcesTest, CachesPerTypeAndPathUntilCleared) {
  Write(rootA() / "p" / "x.txt", "first");
  Write(rootA() / "p" / "x.prefab", R"({"k": 1})");
  auto a = res().Load<TextAsset>("p/x");
  ASSERT_NE(a, nullptr);
  Write(rootA() / "p" / "x.txt", "second");
  auto b = res().Load<TextAsset>("p/x");
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(b->text, "first");

  // The same path string now yields another asset from x.prefab, so the cached TextAsset must not
  // be returned for a different type.
  auto tmpl = res().Load<ObjectTemplate>("p/x");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(tmpl->root.at("k"), 1);

  res().ClearCache();
  auto c = res().Load<TextAsset>("p/x");
  ASSERT_NE(c, nullptr);
  // The old asset is still held by a, so its address cannot be reused and differing pointers do
  // prove a new object.
  EXPECT_NE(c.get(), a.get());
  EXPECT_EQ(c->text, "second");
}

TEST_F(ResourcesTest, ParsesObjectTemplateKeepingKeyOrder) {
  Write(rootA() / "Prefabs" / "Test" / "card.prefab",
        R"({"name": "Card", "z": 1, "a": 2, "children": [{"name": "Label"}]})");
  auto t = res().Load<ObjectTemplate>("Prefabs/Test/card");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "card");
  EXPECT_EQ(t->path, "Prefabs/Test/card");
  std::vector<std::string> keys;
  for (auto& [k, v] : t->root.items()) keys.push_back(k);
  // The order is that of the source text; a container sorting its keys would give a, children,
  // name, z.
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "z", "a", "children"}));
  EXPECT_EQ(t->root.at("children").at(0).at("name"), "Label");
}

TEST_F(ResourcesTest, BrokenTemplateLogsParserMessageOnce) {
  Write(rootA() / "Prefabs" / "Test" / "broken.prefab", R"({"name": "Card",)");
  LogCapture cap;
  EXPECT_EQ(res().Load<ObjectTemplate>("Prefabs/Test/broken"), nullptr);
  // Exactly one line, so the parser and the loader must not both report the same failure.
  EXPECT_EQ(CountLines(cap, "LoadError：Prefabs/Test/broken"), 1u);
  EXPECT_TRUE(cap.Contains("parse error", LogLevel::Error));
}

TEST_F(ResourcesTest, ParseObjectTemplateAcceptsOnlyObjects) {
  // Builds two bracket towers inside an object: 300 arrays must be refused and 20 accepted, so the
  // nesting limit lies somewhere between them.
  std::string deep = "{\"a\":";
  for (int i = 0; i < 300; ++i) deep += '[';
  for (int i = 0; i < 300; ++i) deep += ']';
  deep += '}';
  std::string nested = "{\"a\":";
  for (int i = 0; i < 20; ++i) nested += '[';
  for (int i = 0; i < 20; ++i) nested += ']';
  nested += '}';

  // fragment is compared only for rows with ok false; successful rows leave it unused.
  struct Case { std::string text; bool ok; std::string fragment; };
  const Case cases[] = {
      {"{}", true, ""},
      {"\xEF\xBB\xBF{\"a\": 1}", true, ""},
      {nested, true, ""},
      {"", false, "parse error"},
      {"[1, 2]", false, "not array"},
      {"\"text\"", false, "not string"},
      {"{\"a\": 1} trailing", false, "parse error"},
      {"{\"a\": \"\xFF\"}", false, "parse error"},
      {deep, false, "nesting deeper"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    LogCapture cap;
    // With an error pointer the message goes to the caller and nothing is logged. The call without
    // one, after the loop, must log it instead.
    auto t = ParseObjectTemplate("T/x", c.text, &error);
    EXPECT_EQ(t != nullptr, c.ok);
    EXPECT_TRUE(cap.lines().empty());  // the caller asked for the message instead
    if (!c.ok) {
      EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
  }

  LogCapture cap;
  EXPECT_EQ(ParseObjectTemplate("T/bad", "[1]"), nullptr);
  EXPECT_TRUE(cap.Contains("LoadError：T/bad", LogLevel::Error));
}

TEST_F(ResourcesTest, DecoderFailuresAreLoggedNotThrown) {
  RegisterOddLoaders();
  Write(rootA() / "odd" / "x.boom", "!");
  Write(rootA() / "odd" / "y.null", "?");
  LogCapture cap;
  EXPECT_EQ(res().Load<ThrowingAsset>("odd/x"), nullptr);
  EXPECT_TRUE(cap.Contains("LoadError：odd/x", LogLevel::Error));
  EXPECT_TRUE(cap.Contains("boom inside the decoder", LogLevel::Error));
  EXPECT_EQ(res().Load<NullAsset>("odd/y"), nullptr);
  EXPECT_TRUE(cap.Contains("LoadError：odd/y", LogLevel::Error));

  // The synchronous load has already logged the same text, so the capture is emptied to make the
  // last check depend on the asynchronous load alone.
  cap.Clear();
  bool called = false;
  // A failed load still calls back, with null. The lambda refers to locals, so Drain has to run
  // before this test returns.
  res().LoadAsync<ThrowingAsset>("odd/x", [&](std::shared_ptr<ThrowingAsset> a) {
    called = true;
    EXPECT_EQ(a, nullptr);
  });
  res().WaitIdle();
  MainThreadQueue::Instance().Drain();
  EXPECT_TRUE(called);
  EXPECT_TRUE(cap.Contains("boom inside the decoder", LogLevel::Error));
}

TEST_F(ResourcesTest, AsyncLoadArrivesOnlyThroughTheQueue) {
  Write(rootA() / "async" / "one.txt", "hello");
  const auto mainThread = std::this_thread::get_id();
  int calls = 0;
  std::shared_ptr<TextAsset> got;
  std::thread::id calledOn;
  auto load = res().LoadAsync<TextAsset>("async/one", [&](std::shared_ptr<TextAsset> a) {
    ++calls;
    got = a;
    calledOn = std::this_thread::get_id();
  });
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->isDone());
  res().WaitIdle();
  // The background work is finished at this point, yet the callback, isDone and progress must not
  // change until the queue is drained.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(load->progress(), 0.0f);
  EXPECT_GE(MainThreadQueue::Instance().Pending(), 1u);

  MainThreadQueue::Instance().Drain();
  EXPECT_EQ(calls, 1);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->text, "hello");
  EXPECT_EQ(got->name, "one");
  // The callback runs on the thread that calls Drain, not on the one that read the file.
  EXPECT_EQ(calledOn, mainThread);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(load->asset().get(), got.get());
  // The finished load went into the cache.
  EXPECT_EQ(res().Load<TextAsset>("async/one").get(), got.get());
}

TEST_F(ResourcesTest, AsyncLoadOfMissingResourceDeliversNullAfterTheLogLine) {
  LogCapture cap;
  bool called = false, loggedFirst = false;
  // Starts out non-null so that a null afterwards proves the callback assigned it.
  std::shared_ptr<TextAsset> got = std::make_shared<TextAsset>();
  auto load = res().LoadAsync<TextAsset>("async/missing", [&](std::shared_ptr<TextAsset> a) {
    called = true;
    got = a;
    // Checked inside the callback, because a check after Drain could not show that the log line
    // came first.
    loggedFirst = cap.Contains("LoadError：async/missing", LogLevel::Error);
  });
  res().WaitIdle();
  EXPECT_FALSE(called);
  MainThreadQueue::Instance().Drain();
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(loggedFirst);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->asset(), nullptr);
}

TEST_F(ResourcesTest, AsyncLoadOfCachedOrUnsafePathStillWaitsForDrain) {
  Write(rootA() / "async" / "cached.txt", "c");
  auto cached = res().Load<TextAsset>("async/cached");
  ASSERT_NE(cached, nullptr);

  // The optional separates "not called yet" (no value) from "called with null", which is the
  // expected outcome for the refused path.
  std::optional<std::shared_ptr<TextAsset>> fromCache, fromUnsafe;
  LogCapture cap;
  auto a = res().LoadAsync<TextAsset>("async/cached", [&](std::shared_ptr<TextAsset> t) { fromCache = t; });
  auto b = res().LoadAsync<TextAsset>("../async/cached", [&](std::shared_ptr<TextAsset> t) { fromUnsafe = t; });
  EXPECT_FALSE(fromCache.has_value());
  EXPECT_FALSE(fromUnsafe.has_value());
  EXPECT_FALSE(a->isDone());
  EXPECT_FALSE(b->isDone());
  // There is no WaitIdle before this, so both completions must already be queued when LoadAsync
  // returns.
  EXPECT_EQ(MainThreadQueue::Instance().Pending(), 2u);

  MainThreadQueue::Instance().Drain();
  ASSERT_TRUE(fromCache.has_value());
  EXPECT_EQ(fromCache->get(), cached.get());
  ASSERT_TRUE(fromUnsafe.has_value());
  EXPECT_EQ(*fromUnsafe, nullptr);
  EXPECT_TRUE(cap.Contains("LoadError：../async/cached", LogLevel::Error));
  EXPECT_TRUE(a->isDone());
  EXPECT_TRUE(b->isDone());
}

TEST_F(ResourcesTest, AsyncLoadYieldsToAnAssetCachedMeanwhile) {
  Write(rootA() / "async" / "two.txt", "two");
  std::shared_ptr<TextAsset> got;
  auto load = res().LoadAsync<TextAsset>("async/two", [&](std::shared_ptr<TextAsset> a) { got = a; });
  res().WaitIdle();
  // Has to sit between WaitIdle and Drain: the background result exists but is not delivered, so
  // this load caches its own object first. The delivery must then hand out that object, keeping
  // one shared instance per path.
  auto sync = res().Load<TextAsset>("async/two");
  ASSERT_NE(sync, nullptr);
  MainThreadQueue::Instance().Drain();
  EXPECT_EQ(got.get(), sync.get());
  EXPECT_EQ(load->asset().get(), sync.get());
  EXPECT_EQ(res().Load<TextAsset>("async/two").get(), sync.get());
}

TEST_F(ResourcesTest, ManyAsyncLoadsAllArrive) {
  constexpr int kCount = 24;
  for (int i = 0; i < kCount; ++i) Write(rootB() / "many" / (std::to_string(i) + ".txt"), "v" + std::to_string(i));
  // Sized up front so each callback writes to its own existing slot, whatever order the loads
  // finish in. The index is captured by value because the loop variable moves on before the
  // callbacks run.
  std::vector<std::string> texts(kCount);
  std::vector<std::shared_ptr<AsyncLoad>> loads;
  for (int i = 0; i < kCount; ++i)
    loads.push_back(res().LoadAsync<TextAsset>("many/" + std::to_string(i), [&texts, i](std::shared_ptr<TextAsset> a) {
      texts[i] = a ? a->text : "null";
    }));
  // Changing the roots after queueing must not redirect reads already asked for.
  res().SetRoots({rootA()});
  res().WaitIdle();
  MainThreadQueue::Instance().Drain();
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(texts[i], "v" + std::to_string(i));
    EXPECT_TRUE(loads[i]->isDone());
  }
}

TEST_F(ResourcesTest, LoadAllUsesDecodeAllAndCachesTheList) {
  RegisterFakeSheetLoader();
  Write(rootA() / "Sheets" / "icons.sheet", "star\nheart\ncoin\n");
  auto sprites = res().LoadAll<FakeSprite>("Sheets/icons");
  ASSERT_EQ(sprites.size(), 3u);
  std::vector<std::string> names;
  for (auto& s : sprites) {
    names.push_back(s->name);
    EXPECT_EQ(s->path, "Sheets/icons");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"star", "heart", "coin"}));

  // Equal pointers show that the list itself came from the cache and the sheet was not decoded
  // again.
  auto again = res().LoadAll<FakeSprite>("Sheets/icons");
  ASSERT_EQ(again.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(again[i].get(), sprites[i].get());

  // The single load goes through decode and is named after the path.
  auto single = res().Load<FakeSprite>("Sheets/icons");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->name, "icons");

  res().ClearCache();
  auto fresh = res().LoadAll<FakeSprite>("Sheets/icons");
  ASSERT_EQ(fresh.size(), 3u);
  // sprites still owns the old objects, so a new address means the sheet really was decoded
  // afresh.
  EXPECT_NE(fresh[0].get(), sprites[0].get());

  Write(rootA() / "Sheets" / "empty.sheet", "");
  LogCapture cap;
  EXPECT_TRUE(res().LoadAll<FakeSprite>("Sheets/empty").empty());
  EXPECT_TRUE(cap.Contains("LoadError：Sheets/empty", LogLevel::Error));
  EXPECT_TRUE(res().LoadAll<FakeSprite>("Sheets/none").empty());
  EXPECT_TRUE(cap.Contains("LoadError：Sheets/none", LogLevel::Error));
}

TEST_F(ResourcesTest, LoadAllWithoutDecodeAllYieldsTheSingleAsset) {
  Write(rootA() / "t" / "one.txt", "1");
  auto all = res().LoadAll<TextAsset>("t/one");
  ASSERT_EQ(all.size(), 1u);
  // The element LoadAll returned is the same object Load gives afterwards, so the fallback shares
  // the single-asset cache entry.
  EXPECT_EQ(all[0].get(), res().Load<TextAsset>("t/one").get());
  EXPECT_EQ(all[0]->text, "1");
}

TEST_F(ResourcesTest, SetRootsDropsAssetsOfTheOldRoots) {
  Write(rootA() / "r" / "x.txt", "a");
  Write(rootB() / "r" / "x.txt", "b");
  auto first = res().Load<TextAsset>("r/x");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "a");
  // "r/x" exists under both roots and is cached from root a, so a cache that survived this call
  // would still answer "a".
  res().SetRoots({rootB()});
  auto second = res().Load<TextAsset>("r/x");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text, "b");
}

// Uses no fixture because DefaultRoots is static and depends on the environment, not on the
// store's current roots.
TEST(ResourcesRoots, EnvironmentOverridesTheDefaults) {
  const char* old = std::getenv("PC_RES_PATH");
  // Copies the value at once, since the setenv calls below may invalidate the pointer getenv
  // returned.
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;

  setenv("PC_RES_PATH", "/one::/two/three:", 1);
  // Splitting at ":" leaves empty pieces between the double colon and after the last one; they are
  // dropped, so two roots remain in their original order.
  EXPECT_EQ(Resources::DefaultRoots(), (std::vector<fs::path>{"/one", "/two/three"}));
  unsetenv("PC_RES_PATH");
  EXPECT_EQ(Resources::DefaultRoots(), (std::vector<fs::path>{PC_RES_DIR, PC_GEN_RES_DIR}));
  setenv("PC_RES_PATH", "", 1);
  EXPECT_EQ(Resources::DefaultRoots(), (std::vector<fs::path>{PC_RES_DIR, PC_GEN_RES_DIR}));

  // A variable that was unset at the start is removed again, not left with the test's value for
  // later tests in the same process.
  if (saved) setenv("PC_RES_PATH", saved->c_str(), 1);
  else unsetenv("PC_RES_PATH");
}

}  // namespace
}  // namespace platform
