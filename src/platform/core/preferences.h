#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The game's key-value store of ints, floats and strings, kept in SQLite.
//
// Reads come from an in-memory copy; every Set/Delete is written at once in its
// own autocommit statement (WAL, synchronous=NORMAL), so a write is visible
// immediately and survives the process being killed right after the call.
// Each key has one stored type: reading it as another type gives the default,
// and setting it with another type replaces it.
//
// Not thread-safe: main thread only.
class Preferences {
 public:
  Preferences() = default;
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Opens (creating when missing) the database file and loads every value.
  // A corrupt file is moved aside to "<file>.corrupt-<unix seconds>" and a fresh
  // store starts in its place (returns true). A file that can be read but not
  // written (read-only file or folder, a full disk) still gives its values, and
  // readOnly() tells that changes stay in memory. If the file cannot be used at
  // all (a directory in the way...), the store starts empty in memory. Either
  // way an Error is logged and Open returns false; isOpen() is true, so play
  // goes on.
  bool Open(const std::filesystem::path& file);
  // A store that lives only for this run.
  bool OpenInMemory();
  // Commits what it can, then forgets every value.
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  bool inMemory() const { return db_ != nullptr && file_.empty(); }
  // The file the values persist in; empty when closed or in memory.
  const std::filesystem::path& file() const { return file_; }
  // The values were read from a file that Open could not write: this run's
  // changes are not kept.
  bool readOnly() const { return readOnly_; }
  // Open was given a file but keeps nothing in it this run (read-only, or the
  // file could not be used at all).
  bool notKept() const { return notKept_; }
  // Some changes could not be written (disk full...) and wait for a retry.
  bool writesFailing() const { return failedWrites_ > 0; }

  enum class Type { None, Int, Float, String };
  // The stored type of `key`, None when absent.
  Type TypeOf(std::string_view key) const;

  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Called with the key after each Set that changed a value and each DeleteKey
  // that removed one (not for DeleteAll): the order in which a run writes.
  void SetChangeObserver(std::function<void(std::string_view key)> observer) { observer_ = std::move(observer); }
  // Every write is committed as it happens; this only retries writes that
  // failed earlier (disk full...). Returns true when nothing is left unwritten.
  bool Save();

  // The process-wide store the application opens at boot. Used before that (or
  // after Close), it opens an in-memory store so calls never fail.
  static Preferences& Current();

 private:
  using Value = std::variant<int, float, std::string>;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Cache = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;
  // ReadOnly: the values are loaded but the file takes no writes.
  enum class OpenResult { Ok, Corrupt, Unusable, ReadOnly };

  OpenResult OpenFile(const std::filesystem::path& file, std::string& why);
  bool LoadReadOnly(const std::filesystem::path& file);
  bool Prepare();
  bool LoadAll();
  void CloseDatabase();
  bool FallBackToMemory();

  void Set(std::string_view key, Value value);
  void Persist(std::string_view key);
  bool WriteKey(std::string_view key);  // upsert from the cache, or delete when absent
  bool WriteValue(std::string_view key, const Value& value);
  bool Step(sqlite3_stmt* stmt);
  bool FlushPending();
  void WriteFailed(std::string_view what);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::filesystem::path file_;
  Cache cache_;
  // Keys whose last write failed; retried on the next successful write or Save().
  std::unordered_set<std::string, Hash, std::equal_to<>> pending_;
  bool pendingDeleteAll_ = false;
  size_t failedWrites_ = 0;  // in the current run of failures, for one log line per run
  std::string lastError_;
  bool warnedClosed_ = false;
  bool readOnly_ = false;
  bool notKept_ = false;
  std::function<void(std::string_view key)> observer_;
};

// Static shortcuts to Preferences::Current() for game code.
class Prefs {
 public:
  static int GetInt(std::string_view key, int def = 0) {
    return Preferences::Current().GetInt(key, def);
  }
  static void SetInt(std::string_view key, int value) { Preferences::Current().SetInt(key, value); }
  static float GetFloat(std::string_view key, float def = 0.0f) {
    return Preferences::Current().GetFloat(key, def);
  }
  static void SetFloat(std::string_view key, float value) {
    Preferences::Current().SetFloat(key, value);
  }
  static std::string GetString(std::string_view key, std::string_view def = "") {
    return Preferences::Current().GetString(key, def);
  }
  static void SetString(std::string_view key, std::string_view value) {
    Preferences::Current().SetString(key, value);
  }
  static bool HasKey(std::string_view key) { return Preferences::Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { Preferences::Current().DeleteKey(key); }
  static void DeleteAll() { Preferences::Current().DeleteAll(); }
  static void Save() { Preferences::Current().Save(); }
};

}  // namespace platform
