/*
 * Checks that the SQLite-backed preference store keeps what it was given through reopening, a
 * killed process, damaged files, read-only places and full disks. Most tests write through one
 * Preferences object and read through a second one, so that values come from the file rather than
 * from memory. The others damage files or block writes and then check three things: what the
 * running store still answers, what it logs, and what the file holds afterwards. The last tests
 * cover the process-wide facade and the choice of the data folder.
 */
#include "platform/core/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "support/file_faults.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::Preferences;

namespace {

// A folder of its own for each test, removed with everything in it. Stores in it should be closed
// first, so declare them after it.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    // ADD_FAILURE rather than ASSERT, because an ASSERT returns from the function and cannot be
    // used in a constructor.
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = tmpl;
  }
  ~TempDir() {
    // With an error code remove_all reports failure without throwing, which would end the process
    // in a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A file that cannot be opened reads as no bytes, so compare with expected content rather than
// rely on an error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Finds the files set aside next to the store, named like "prefs.sqlite.corrupt-...". Names with
// "-wal" are left out so that the count is of databases, not of the logs moved along with them.
std::vector<fs::path> CorruptCopies(const fs::path& file) {
  std::vector<fs::path> out;
  std::string prefix = file.filename().string() + ".corrupt-";
  for (auto& e : fs::directory_iterator(file.parent_path())) {
    std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos) out.push_back(e.path());
  }
  return out;
}

// Both texts must occur in the same error line; two separate lines with one each do not count.
bool HasErrorMentioning(const LogCapture& log, const std::string& a, const std::string& b = "") {
  for (auto& line : log.lines())
    if (line.level == LogLevel::Error && line.text.find(a) != std::string::npos &&
        line.text.find(b) != std::string::npos)
      return true;
  return false;
}

class PreferencesTest : public ::testing::Test {
 protected:
  // Must stay declared before `file_`, whose initialiser uses it: members are built in the order
  // of declaration.
  TempDir dir_;
  fs::path file_ = dir_.path() / "prefs.sqlite";
};

// Texts chosen for what tends to break storage: quoting, SQL syntax, multibyte
// UTF-8, embedded NUL and size.
const std::vector<std::string>& AwkwardTexts() {
  static const std::vector<std::string> texts = {
      "",
      "plain",
      "中文：你好，世界！关卡 12",
      "it's \"quoted\" `here`",
      "'; DROP TABLE prefs; --",
      "x'); DELETE FROM prefs; --",
      "?1 ?2 :name @v $v",
      "line\nbreak\ttab",
      std::string("nul\0inside", 10),
      std::string(100000, 'z'),
  };
  return texts;
}

// Each text is used once as a value and once as a key, so both sides of the storage see it. The
// first round of reads uses the object that wrote; the second comes after the scope has closed it
// and so must come from the file. Adding 100 keeps the stored numbers away from the default -1.
TEST_F(PreferencesTest, StringsRoundTripAsKeysAndValues) {
  const auto& texts = AwkwardTexts();
  {
    Preferences p;
    ASSERT_TRUE(p.Open(file_));
    for (size_t i = 0; i < texts.size(); ++i) {
      p.SetString("value" + std::to_string(i), texts[i]);
      p.SetInt(texts[i], static_cast<int>(i) + 100);  // the text as a key
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(p.GetString("value" + std::to_string(i), "unset"), texts[i]) << i;
      EXPECT_EQ(p.GetInt(texts[i], -1), static_cast<int>(i) + 100) << i;
    }
  }
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(p.GetString("value" + std::to_string(i), "unset"), texts[i]) << i;
    EXPECT_EQ(p.GetInt(texts[i], -1), static_cast<int>(i) + 100) << i;
  }
}

// The extremes catch narrowing or a trip through text: 1e-38f is below the smallest normal float,
// and 3.4e38f is close to the largest. The default 7 is not among the stored values, so a lost key
// cannot pass.
TEST_F(PreferencesTest, NumbersRoundTripThroughTheFile) {
  const std::vector<int> ints = {0, 1, -1, 45, INT_MAX, INT_MIN};
  const std::vector<float> floats = {0.0f, 0.1f, -2.5f, 1e-38f, 3.4e38f,
                                     std::numeric_limits<float>::infinity()};
  {
    Preferences p;
    ASSERT_TRUE(p.Open(file_));
    for (size_t i = 0; i < ints.size(); ++i) p.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) p.SetFloat("f" + std::to_string(i), floats[i]);
    // Kept apart from the list because NaN is not equal to itself and needs isnan.
    p.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(p.GetInt("i" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(p.GetFloat("f" + std::to_string(i), 7.0f), floats[i]);
  EXPECT_TRUE(std::isnan(p.GetFloat("nan", 7.0f)));
}

TEST_F(PreferencesTest, MissingKeysGiveTheDefault) {
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  EXPECT_FALSE(p.HasKey("nothing"));
  EXPECT_EQ(p.GetInt("nothing"), 0);
  EXPECT_EQ(p.GetInt("nothing", 12), 12);
  EXPECT_EQ(p.GetFloat("nothing", 1.5f), 1.5f);
  EXPECT_EQ(p.GetString("nothing"), "");
  EXPECT_EQ(p.GetString("nothing", "dflt"), "dflt");
}

enum class Kind { Int, Float, String };

// One fixed value per type, which ExpectOnly knows too; change them together. 2.25 is exact in
// binary, so plain equality works.
void SetAs(Preferences& p, const std::string& key, Kind kind) {
  switch (kind) {
    case Kind::Int: p.SetInt(key, 11); break;
    case Kind::Float: p.SetFloat(key, 2.25f); break;
    case Kind::String: p.SetString(key, "eleven"); break;
  }
}

// Reads the key as every type and checks that only `kind` gives the stored value.
void ExpectOnly(const Preferences& p, const std::string& key, Kind kind) {
  // The defaults differ from the stored values, so a read with the wrong type can be told from a
  // conversion.
  EXPECT_EQ(p.GetInt(key, -5), kind == Kind::Int ? 11 : -5) << key;
  EXPECT_EQ(p.GetFloat(key, -5.0f), kind == Kind::Float ? 2.25f : -5.0f) << key;
  EXPECT_EQ(p.GetString(key, "d"), kind == Kind::String ? "eleven" : "d") << key;
  EXPECT_TRUE(p.HasKey(key)) << key;
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheKey) {
  const Kind kinds[] = {Kind::Int, Kind::Float, Kind::String};
  // All nine pairs, the same type twice included. The key names the pair: "k02" goes from Int to
  // String.
  std::vector<std::tuple<std::string, Kind, Kind>> cases;
  for (Kind from : kinds)
    for (Kind to : kinds)
      cases.emplace_back("k" + std::to_string(int(from)) + std::to_string(int(to)), from, to);
  {
    Preferences p;
    ASSERT_TRUE(p.Open(file_));
    for (auto& [key, from, to] : cases) {
      SetAs(p, key, from);
      ExpectOnly(p, key, from);
      SetAs(p, key, to);
      ExpectOnly(p, key, to);
    }
  }
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  // Only the second type may be left in the file; a row of the first type that survived would show
  // up here.
  for (auto& [key, from, to] : cases) ExpectOnly(p, key, to);
}

TEST_F(PreferencesTest, DeletesPersist) {
  {
    Preferences p;
    ASSERT_TRUE(p.Open(file_));
    p.SetInt("keep", 1);
    p.SetString("drop", "x");
    p.DeleteKey("drop");
    // Deleting a key that was never set must do no harm to the others.
    p.DeleteKey("never-set");
    EXPECT_FALSE(p.HasKey("drop"));
    EXPECT_EQ(p.GetString("drop", "gone"), "gone");
    EXPECT_TRUE(p.HasKey("keep"));
  }
  {
    Preferences p;
    ASSERT_TRUE(p.Open(file_));
    EXPECT_TRUE(p.HasKey("keep"));
    EXPECT_FALSE(p.HasKey("drop"));
    // The reads after it in this block see the running store; the reopening below shows that the
    // deletion reached the file.
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("keep"));
    p.SetInt("after", 3);  // the store stays usable after DeleteAll
  }
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  EXPECT_FALSE(p.HasKey("keep"));
  EXPECT_EQ(p.GetInt("after"), 3);
}

// The writer stays open while the reader looks, so nothing can depend on work done when a store is
// closed.
TEST_F(PreferencesTest, EachWriteIsCommittedBeforeItReturns) {
  Preferences writer;
  ASSERT_TRUE(writer.Open(file_));
  writer.SetInt("a", 1);
  writer.SetString("b", "two");
  writer.SetInt("a", 3);
  writer.DeleteKey("b");
  // A second connection sees the file, not the writer's cache.
  Preferences reader;
  ASSERT_TRUE(reader.Open(file_));
  EXPECT_EQ(reader.GetInt("a"), 3);
  EXPECT_FALSE(reader.HasKey("b"));
}

// A pipe may deliver fewer bytes than asked for, so this loops until `n` have arrived and starts
// again after a signal. It returns false at end of file or on an error, and the buffer may then be
// partly filled.
bool ReadFull(int fd, void* buf, size_t n) {
  auto* p = static_cast<char*>(buf);
  while (n > 0) {
    ssize_t r = read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

// A child process writes pairs of values and reports each index through a pipe only after both
// calls have returned. The parent kills it in the middle of its work and then demands every
// reported pair from the file. A write that was under way at the kill may or may not be there, and
// no check depends on it.
TEST_F(PreferencesTest, KilledWriterLosesNoReportedWrite) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Child: only the store and the pipe; it never returns into the test framework.
    close(fds[0]);
    Preferences p;
    // _exit skips the exit handlers and buffers copied from the parent. The codes 2, 3 and 4 tell
    // a failed open, a failed report and a loop that ran out apart.
    if (!p.Open(file_)) _exit(2);
    for (int i = 0; i < 10000000; ++i) {
      p.SetInt("k" + std::to_string(i), i * 7 + 1);
      p.SetString("s" + std::to_string(i), "value " + std::to_string(i));
      // Has to come after both writes: the report is the promise that the parent checks.
      if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    _exit(4);
  }
  // Without this the parent would hold a write end itself, and the second reading loop would never
  // see the end of the pipe.
  close(fds[1]);
  std::vector<int> reported;
  int index = 0;
  while (reported.size() < 200 && ReadFull(fds[0], &index, sizeof index)) reported.push_back(index);
  kill(pid, SIGKILL);
  int status = 0;
  // Waits until the child is gone, so that the file and the pipe no longer change.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Reports already in the pipe were committed too.
  while (ReadFull(fds[0], &index, sizeof index)) reported.push_back(index);
  close(fds[0]);
  // An exit by itself means the child failed before the kill, and the message then shows its code.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_GE(reported.size(), 200u);

  LogCapture log;
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  // A kill must look like a normal start afterwards: the store recovers without setting the file
  // aside and without an error.
  EXPECT_TRUE(CorruptCopies(file_).empty());
  for (auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  for (size_t n = 0; n < reported.size(); ++n) {
    int i = reported[n];
    // Indexes arrive in order without gaps, so `n` reports mean the pairs 0 to n - 1.
    ASSERT_EQ(i, static_cast<int>(n));
    ASSERT_EQ(p.GetInt("k" + std::to_string(i), -1), i * 7 + 1) << i;
    ASSERT_EQ(p.GetString("s" + std::to_string(i)), "value " + std::to_string(i)) << i;
  }
}

// Also cuts a head longer than `size`, so pass a size that holds it.
std::string Padded(std::string head, size_t size, char fill) {
  head.resize(size, fill);
  return head;
}

// Fills everything after the first page of a real store with junk, keeping a
// valid header so only reading the pages can tell.
std::string DamagedStore(const fs::path& file) {
  {
    // The scope closes the store before its bytes are read; SQLite then moves the write-ahead log
    // into the main file. The values alone take 300 * 200 = 60000 bytes, many pages.
    Preferences p;
    if (!p.Open(file)) ADD_FAILURE() << "could not build the store";
    for (int i = 0; i < 300; ++i) p.SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  std::string bytes = ReadFile(file);
  // Guards the setup: a smaller file would leave little beyond the first page to damage.
  if (bytes.size() <= 8192) ADD_FAILURE() << "store too small: " << bytes.size();
  for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0x5A + i % 7);
  return bytes;
}

// `make` returns the bytes to plant and may use `file` to build a real store first; the test then
// overwrites that file with the result.
struct CorruptCase {
  const char* name;
  std::string (*make)(const fs::path& file);
};

class CorruptFileTest : public PreferencesTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideAndAFreshStoreStarts) {
  std::string bytes = GetParam().make(file_);
  WriteFile(file_, bytes);
  // Junk companions too: the fresh store must come up regardless.
  WriteFile(fs::path(file_.string() + "-wal"), Padded("stale wal", 4096, '#'));
  WriteFile(fs::path(file_.string() + "-shm"), Padded("stale shm", 4096, '#'));

  LogCapture log;
  {
    Preferences p;
    ASSERT_TRUE(p.Open(file_));
    EXPECT_FALSE(p.inMemory());
    EXPECT_EQ(p.file(), file_);
    // In the DamagedPages case this key was stored before the damage, so its absence shows a new
    // store and not a half-read old one.
    EXPECT_FALSE(p.HasKey("key0"));

    auto copies = CorruptCopies(file_);
    ASSERT_EQ(copies.size(), 1u);
    // The copy has to hold the damaged bytes unchanged, so that the data can still be examined or
    // rescued.
    EXPECT_EQ(ReadFile(copies[0]), bytes);
    // One error line names both places, which lets a user find the copy.
    EXPECT_TRUE(HasErrorMentioning(log, file_.string(), copies[0].string()));

    p.SetInt("fresh", 5);
    p.SetString("name", "新的");
    EXPECT_EQ(p.GetInt("fresh"), 5);
  }
  // Cleared so that the last check judges only the second opening, which must find a sound store
  // and make no further copy.
  log.Clear();
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  EXPECT_EQ(p.GetInt("fresh"), 5);
  EXPECT_EQ(p.GetString("name"), "新的");
  EXPECT_EQ(CorruptCopies(file_).size(), 1u);
  EXPECT_FALSE(log.Contains("", LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"Text",
                    [](const fs::path&) { return Padded("this is not a database", 4096, ' '); }},
        CorruptCase{"BadHeader",
                    [](const fs::path&) {
                      // The length 16 keeps the zero byte that ends the SQLite signature; without
                      // it the string would stop one byte short. The signature is right, and the
                      // header fields after it are junk.
                      return Padded(std::string("SQLite format 3\0", 16), 8192, '\x7f');
                    }},
        CorruptCase{"DamagedPages", DamagedStore}),
    [](const auto& info) { return std::string(info.param.name); });

// The two rounds normally run within one second, so a copy name made from the time alone would
// clash. The differing contents show that the second copy did not replace the first.
TEST_F(PreferencesTest, SecondCorruptionInOneSecondKeepsBothCopies) {
  for (int round = 0; round < 2; ++round) {
    WriteFile(file_, Padded("garbage " + std::to_string(round), 4096, '.'));
    Preferences p;
    ASSERT_TRUE(p.Open(file_));
  }
  auto copies = CorruptCopies(file_);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(ReadFile(copies[0]), ReadFile(copies[1]));
}

TEST_F(PreferencesTest, EmptyFileIsAnEmptyStoreNotACorruptOne) {
  WriteFile(file_, "");
  LogCapture log;
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  p.SetInt("a", 1);
  EXPECT_TRUE(CorruptCopies(file_).empty());
  EXPECT_FALSE(log.Contains("", LogLevel::Error));
}

// Open returns false, yet the object is open and usable: it holds values in memory only. That is
// different from a read-only store, which still shows values from a file, so readOnly stays false
// here.
TEST_F(PreferencesTest, UnusableLocationFallsBackToMemory) {
  // A regular file where the folder should be: no permission trick, so it
  // holds even when the tests run as root.
  WriteFile(dir_.path() / "blocker", "x");
  const std::vector<fs::path> places = {dir_.path() / "blocker" / "prefs.sqlite",
                                        dir_.path()};  // a directory as the file
  for (const auto& place : places) {
    LogCapture log;
    Preferences p;
    EXPECT_FALSE(p.Open(place)) << place;
    EXPECT_TRUE(p.isOpen());
    EXPECT_TRUE(p.inMemory());
    EXPECT_TRUE(p.notKept());
    EXPECT_FALSE(p.readOnly());
    EXPECT_TRUE(HasErrorMentioning(log, place.string())) << place;
    p.SetInt("score", 9);
    p.SetString("name", "n");
    EXPECT_EQ(p.GetInt("score"), 9);
    EXPECT_EQ(p.GetString("name"), "n");
  }
  // The fallback must not remove or replace what stands in the way.
  EXPECT_EQ(ReadFile(dir_.path() / "blocker"), "x");
}

using test_support::NoFileWrites;

// A store that can be read but not written: its values are the player's and must
// show; changes live in memory for the run and the file is left as it was.
struct ReadOnlyCase {
  const char* name;
  // What stops writing: the mode of the file, the mode of its folder, or NoFileWrites, under which
  // both modes stay normal.
  enum Fault { FileMode, FolderMode, FullDisk } fault;
  // Killed with its last changes still in the write-ahead log.
  bool walLeft;
  // Those last changes can be read too (not where the log's index cannot be made).
  bool walRead;
};

class ReadOnlyStoreTest : public PreferencesTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

// Builds a store, takes away write access, opens it again and compares what the run sees with what
// the file keeps. Inside the run, changes win over stored values; after access is restored, a new
// reader must find the old values.
TEST_P(ReadOnlyStoreTest, ShowsTheStoredValuesAndKeepsChangesInMemory) {
  const ReadOnlyCase& c = GetParam();
  // The read-only open names the file in a URI: characters that mean something there too.
  const fs::path folder = dir_.path() / "saves ?#%41";
  fs::create_directory(folder);
  const fs::path file = folder / "prefs.sqlite";
  {
    Preferences p;
    ASSERT_TRUE(p.Open(file));
    p.SetInt("gold", 4321);
    p.SetFloat("volume", 0.5f);
    p.SetString("name", "玩家");
  }
  if (c.walLeft) {
    // A copy taken while the writer is open is the state a kill leaves behind.
    const fs::path live = folder / "live.sqlite";
    fs::copy_file(file, live);
    {
      Preferences p;
      ASSERT_TRUE(p.Open(live));
      // The change goes to the log of the live store, which is copied while that store is still
      // open and so has not merged it.
      p.SetInt("recent", 7);
      // copy_file refuses to overwrite by default, so the earlier file has to go first.
      fs::remove(file);
      fs::copy_file(live, file);
      // SQLite finds a log by the name of its database, so the copy must be renamed to match.
      fs::copy_file(fs::path(live.string() + "-wal"), fs::path(file.string() + "-wal"));
    }
    fs::remove(live);
  }
  const std::string before = ReadFile(file);

  LogCapture log;
  bool opened = true;
  {
    // Optional, so that just one of them is in force for a case and ends with this scope, before
    // the permissions are put back.
    std::optional<test_support::ObeyFileModes> modes;
    std::optional<NoFileWrites> full;
    if (c.fault == ReadOnlyCase::FileMode) {
      fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
      modes.emplace();
    } else if (c.fault == ReadOnlyCase::FolderMode) {
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
      modes.emplace();
    } else {
      full.emplace();
    }
    // Exactly one of the two is set. A run in which the fault could not be set up stops here
    // instead of passing without testing anything.
    ASSERT_TRUE(modes ? modes->ok() : full->ok());
    Preferences p;
    opened = p.Open(file);
    EXPECT_TRUE(p.isOpen());
    EXPECT_TRUE(p.readOnly());
    EXPECT_TRUE(p.notKept());
    EXPECT_EQ(p.GetInt("gold"), 4321);
    EXPECT_EQ(p.GetFloat("volume"), 0.5f);
    EXPECT_EQ(p.GetString("name"), "玩家");
    // 0 is the default for a key that is not found: without the log the last change cannot be
    // seen.
    EXPECT_EQ(p.GetInt("recent"), c.walRead ? 7 : 0);
    p.SetInt("gold", 5);
    p.DeleteKey("name");
    EXPECT_EQ(p.GetInt("gold"), 5);
    EXPECT_FALSE(p.HasKey("name"));
    // Changes meant for memory from the start do not count as failed writes.
    EXPECT_FALSE(p.writesFailing());
  }
  // Needed for the reader below, which must get write access again, and for removing the temporary
  // folder.
  fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(HasErrorMentioning(log, file.string(), "kept in memory"));
  // True only for ReadOnlyFolderWithItsLog: there the log exists but cannot be used, and the user
  // is warned that recent changes are not shown.
  EXPECT_EQ(log.Contains("cannot be read without write access", LogLevel::Warning), c.walLeft && !c.walRead);
  EXPECT_EQ(ReadFile(file), before);

  Preferences reader;
  ASSERT_TRUE(reader.Open(file));
  EXPECT_FALSE(reader.readOnly());
  // The 5 set during the read-only run was for that run alone.
  EXPECT_EQ(reader.GetInt("gold"), 4321);
  EXPECT_EQ(reader.GetString("name"), "玩家");
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, ReadOnlyStoreTest,
    ::testing::Values(ReadOnlyCase{"ReadOnlyFile", ReadOnlyCase::FileMode, false, false},
                      ReadOnlyCase{"ReadOnlyFileWithItsLog", ReadOnlyCase::FileMode, true, true},
                      ReadOnlyCase{"ReadOnlyFolder", ReadOnlyCase::FolderMode, false, false},
                      ReadOnlyCase{"ReadOnlyFolderWithItsLog", ReadOnlyCase::FolderMode, true, false},
                      ReadOnlyCase{"FullDisk", ReadOnlyCase::FullDisk, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers a new key, a changed key and a deleted key while writes fail. The running store answers
// with the new state at once, keeps the changes as pending, and brings them to the file when
// writing works again.
TEST_F(PreferencesTest, FailedWritesAreLoggedKeptAndRetried) {
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  p.SetInt("before", 1);
  p.SetString("doomed", "old");
  LogCapture log;
  {
    NoFileWrites full;
    ASSERT_TRUE(full.ok());
    p.SetInt("during", 2);
    p.SetInt("before", 10);
    p.DeleteKey("doomed");
    EXPECT_TRUE(HasErrorMentioning(log, file_.string()));
    // This run keeps seeing its own writes.
    EXPECT_EQ(p.GetInt("during"), 2);
    EXPECT_EQ(p.GetInt("before"), 10);
    EXPECT_FALSE(p.HasKey("doomed"));
    // Reports that something is still waiting; the same call outside the scope writes it and
    // returns true.
    EXPECT_FALSE(p.Save());
  }
  EXPECT_TRUE(p.Save());
  Preferences reader;
  ASSERT_TRUE(reader.Open(file_));
  EXPECT_EQ(reader.GetInt("during"), 2);
  EXPECT_EQ(reader.GetInt("before"), 10);
  EXPECT_FALSE(reader.HasKey("doomed"));
}

// Order matters in the retry: the delete has to be replayed before "new" is written, or it would
// wipe the later value as well. No Save is called, so the ordinary write of "later" must trigger
// the retry.
TEST_F(PreferencesTest, FailedDeleteAllIsRetriedWithoutLosingLaterWrites) {
  Preferences p;
  ASSERT_TRUE(p.Open(file_));
  p.SetInt("old1", 1);
  p.SetInt("old2", 2);
  {
    NoFileWrites full;
    ASSERT_TRUE(full.ok());
    p.DeleteAll();
    p.SetInt("new", 3);
  }
  // The first successful write catches up on everything before it.
  p.SetInt("later", 4);
  Preferences reader;
  ASSERT_TRUE(reader.Open(file_));
  EXPECT_FALSE(reader.HasKey("old1"));
  EXPECT_FALSE(reader.HasKey("old2"));
  EXPECT_EQ(reader.GetInt("new"), 3);
  EXPECT_EQ(reader.GetInt("later"), 4);
}

// All the facade calls go to one shared object, which works in memory until a file is opened and
// again after Close. It lives as long as the process, so the test closes it and leaves no file
// attached for others.
TEST_F(PreferencesTest, CurrentWorksBeforeBootAndFollowsTheOpenedFile) {
  Preferences& current = Preferences::Current();
  EXPECT_EQ(&current, &Preferences::Current());
  // Before the application opens a file, calls still work (in memory).
  platform::Prefs::SetInt("early", 1);
  EXPECT_EQ(platform::Prefs::GetInt("early"), 1);
  EXPECT_TRUE(current.inMemory());

  ASSERT_TRUE(current.Open(file_));
  platform::Prefs::SetInt("level", 12);
  platform::Prefs::SetFloat("volume", 0.75f);
  platform::Prefs::SetString("theme", "NIGHT");
  platform::Prefs::DeleteKey("theme");
  platform::Prefs::Save();
  EXPECT_TRUE(platform::Prefs::HasKey("level"));
  // Values set before the file was opened are not carried into it.
  EXPECT_FALSE(platform::Prefs::HasKey("early"));
  current.Close();

  Preferences reader;
  ASSERT_TRUE(reader.Open(file_));
  EXPECT_EQ(reader.GetInt("level"), 12);
  EXPECT_EQ(reader.GetFloat("volume"), 0.75f);
  EXPECT_FALSE(reader.HasKey("theme"));
  // After Close the facade falls back to memory instead of failing.
  EXPECT_EQ(platform::Prefs::GetInt("level", -1), -1);
  // Clears the shared in-memory values and must not bring back the closed file.
  platform::Prefs::DeleteAll();
  EXPECT_TRUE(Preferences::Current().inMemory());
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void Set(const char* name, std::optional<std::string> value) {
    // Only the first call for a name saves the old value; a second one would save the test's own
    // value and restore that.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  // A variable that did not exist before is unset again rather than left as an empty one.
  ~ScopedEnv() {
    for (auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// The folder follows XDG_DATA_HOME only when that is an absolute path; otherwise it is built from
// HOME. For "relative/dir" the expected result is therefore home /
// ".local/share/puzzle-collection".
TEST(UserDataDir, FollowsXdgDataHomeOrHome) {
  TempDir tmp;
  const fs::path xdg = tmp.path() / "xdg";
  const fs::path home = tmp.path() / "home";
  struct Case {
    std::optional<std::string> xdg;
    fs::path expected;
  };
  const std::vector<Case> cases = {
      {xdg.string(), xdg / "puzzle-collection"},
      {std::nullopt, home / ".local/share/puzzle-collection"},
      {"", home / ".local/share/puzzle-collection"},
      {"relative/dir", home / ".local/share/puzzle-collection"},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so the real environment is back before the next one starts.
    ScopedEnv env;
    env.Set("HOME", home.string());
    env.Set("XDG_DATA_HOME", c.xdg);
    fs::path dir = platform::UserDataDir();
    EXPECT_EQ(dir, c.expected) << c.xdg.value_or("<unset>");
    // The call creates the folder and its parents too, since "xdg" and "home" do not exist
    // beforehand.
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(platform::DefaultPrefsFile(), c.expected / "prefs.sqlite");
  }
  // A rejected relative path must not leave a folder in the working directory either.
  EXPECT_FALSE(fs::exists("relative/dir"));
}

// When the chosen folder cannot be made, the function logs an error naming the path and returns a
// new folder directly under the temporary one, where a store can still be opened.
TEST(UserDataDir, UncreatableFolderFallsBackToTemp) {
  TempDir tmp;
  const fs::path blocker = tmp.path() / "blocker";
  const fs::path systemTmp = tmp.path() / "systmp";
  WriteFile(blocker, "x");
  fs::create_directory(systemTmp);
  ScopedEnv env;
  env.Set("TMPDIR", systemTmp.string());  // keeps the fallback inside this test's folder
  // Both the XDG folder and HOME lead through a regular file.
  for (const char* var : {"XDG_DATA_HOME", "HOME"}) {
    ScopedEnv inner;
    // Cleared first so that the HOME round really reaches HOME. In the other round the next line
    // sets it again, and the value saved by the first call is the one restored.
    inner.Set("XDG_DATA_HOME", std::nullopt);
    inner.Set(var, blocker.string());
    LogCapture log;
    fs::path dir = platform::UserDataDir();
    EXPECT_TRUE(HasErrorMentioning(log, blocker.string())) << var;
    EXPECT_TRUE(fs::is_directory(dir)) << dir;
    EXPECT_EQ(dir.parent_path(), systemTmp) << dir;
    Preferences p;
    EXPECT_TRUE(p.Open(dir / "prefs.sqlite")) << dir;
  }
}

}  // namespace
