#include "platform/core/preferences.h"

#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Stored in the kind column; the value column has no declared type, so SQLite
// keeps each value in its own storage class.
constexpr int kInt = 1;
constexpr int kFloat = 2;
constexpr int kString = 3;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
const char* NonNull(std::string_view s) { return s.data() ? s.data() : ""; }

bool SameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

std::string Quoted(std::string_view key) {
  std::string out;
  out.reserve(key.size() + 2);
  out += '\'';
  out += key;
  out += '\'';
  return out;
}

// An SQLite URI naming `file`, with every byte that a URI gives a meaning to escaped.
std::string FileUri(const fs::path& file) {
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec);
  if (ec) absolute = file;
  std::string out = "file:";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : absolute.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

// Moves a corrupt database and its journals out of the way; returns the new
// name of the main file, or empty when it could not be moved.
fs::path MoveAside(const fs::path& file, std::error_code& ec) {
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
  // Appending (not operator+ on a temporary) sidesteps a false -Wrestrict in GCC 12 at -O3.
  std::string stamp = ".corrupt-";
  stamp += std::to_string(secs);
  fs::path base = WithSuffix(file, stamp);
  fs::path aside = base;
  std::error_code probe;
  for (int n = 2; fs::exists(aside, probe); ++n) {
    std::string counter = "-";
    counter += std::to_string(n);
    aside = WithSuffix(base, counter);
  }
  ec.clear();
  fs::rename(file, aside, ec);
  if (ec) return {};
  // A leftover WAL or hot journal would be replayed into the fresh database,
  // so they go along with the file they belong to; the shm index is derived.
  for (const char* companion : {"-wal", "-journal"}) {
    fs::path from = WithSuffix(file, companion);
    std::error_code cec;
    if (!fs::exists(from, cec)) continue;
    fs::rename(from, WithSuffix(aside, companion), cec);
    if (cec) fs::remove(from, cec);
  }
  std::error_code sec;
  fs::remove(WithSuffix(file, "-shm"), sec);
  return aside;
}

}  // namespace

Preferences::~Preferences() { Close(); }

Preferences& Preferences::Current() {
  // Never destroyed, so game code running during exit still finds it; the
  // application closes it at shutdown.
  static Preferences* current = new Preferences();
  if (!current->isOpen()) current->OpenInMemory();
  return *current;
}

bool Preferences::Open(const fs::path& file) {
  Close();
  std::string why;
  OpenResult result = OpenFile(file, why);
  if (result == OpenResult::Ok) {
    file_ = file;
    return true;
  }
  if (result == OpenResult::Corrupt) {
    cache_.clear();
    std::error_code ec;
    fs::path aside = MoveAside(file, ec);
    if (aside.empty()) {
      why += "; could not move it aside: " + ec.message();
    } else {
      Log::Error("Preferences: " + file.string() + " could not be read (" + why + "); moved it to " +
                 aside.string() + " and started a fresh store");
      why.clear();
      if (OpenFile(file, why) == OpenResult::Ok) {
        file_ = file;
        return true;
      }
    }
  }
  notKept_ = true;
  // The player's values are there even when the file takes no writes: show them
  // rather than a fresh start.
  if (result == OpenResult::ReadOnly || (result == OpenResult::Unusable && LoadReadOnly(file))) {
    readOnly_ = true;
    Log::Error("Preferences: cannot write " + file.string() + " (" + why +
               "); its values are read, but changes are kept in memory for this run only");
  } else {
    Log::Error("Preferences: cannot use " + file.string() + " (" + why +
               "); preferences are kept in memory for this run");
  }
  FallBackToMemory();
  return false;
}

bool Preferences::OpenInMemory() {
  Close();
  return FallBackToMemory();
}

Preferences::OpenResult Preferences::OpenFile(const fs::path& file, std::string& why) {
  if (file.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);  // a failure shows up as the open failing
  }
  bool readOnly = false;
  bool schemaStep = false;
  auto fail = [&](int code) {
    if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    CloseDatabase();
    cache_.clear();
    int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return OpenResult::Corrupt;
    // Our own schema prepares cleanly, so a failure here means some other
    // database sits under our name.
    if (schemaStep && primary == SQLITE_ERROR && !readOnly) return OpenResult::Corrupt;
    return OpenResult::Unusable;
  };
  auto exec = [&](const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  // Runs a statement that answers with one text row.
  auto query = [&](const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      out = text ? text : "";
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
  };

  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  // A second instance of the game may hold the write lock for a moment.
  sqlite3_busy_timeout(db_, 2000);
  readOnly = sqlite3_db_readonly(db_, "main") == 1;

  if (!readOnly) {
    std::string mode;
    if (!query("PRAGMA journal_mode=WAL", mode)) return fail(sqlite3_extended_errcode(db_));
    if (mode != "wal")
      Log::Warning("Preferences: " + file.string() + " runs in journal mode '" + mode +
                   "' instead of WAL");
  }
  // With WAL, NORMAL keeps every commit across a killed process without an
  // fsync per write; only a power cut can lose the last commits.
  if (!exec("PRAGMA synchronous=NORMAL")) return fail(sqlite3_extended_errcode(db_));
  std::string check;
  if (!query("PRAGMA quick_check(1)", check)) return fail(sqlite3_extended_errcode(db_));
  if (check != "ok") {
    why = "quick_check: " + check;
    return fail(SQLITE_CORRUPT);
  }
  if (!readOnly && !exec(kSchema)) return fail(sqlite3_extended_errcode(db_));

  schemaStep = true;
  if (!Prepare()) return fail(sqlite3_extended_errcode(db_));
  if (!LoadAll()) return fail(sqlite3_extended_errcode(db_));
  if (readOnly) {
    // Keep what was read, but writes need somewhere to go.
    why = "the file is read-only";
    CloseDatabase();
    return OpenResult::ReadOnly;
  }
  return OpenResult::Ok;
}

// Where the read-write open failed (no write access to the file or its folder,
// a full disk), a read-only one may still succeed; when not even the shared index
// of the write-ahead log can be made, an immutable open reads the main file alone.
bool Preferences::LoadReadOnly(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0) return false;
  const std::string uri = FileUri(file);
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    int rc = sqlite3_open_v2((uri + query).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool ok = rc == SQLITE_OK;
    if (ok) {
      sqlite3_extended_result_codes(db_, 1);
      sqlite3_busy_timeout(db_, 2000);
      ok = LoadAll();
    }
    CloseDatabase();
    if (ok) {
      const fs::path wal = WithSuffix(file, "-wal");
      if (std::string_view(query) == "?immutable=1" && fs::exists(wal, ec) && fs::file_size(wal, ec) > 0)
        Log::Warning("Preferences: the latest changes in " + wal.string() + " cannot be read without write access");
      return true;
    }
    cache_.clear();
  }
  return false;
}

bool Preferences::Prepare() {
  auto prepare = [&](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  return prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &upsert_) &&
         prepare("DELETE FROM prefs WHERE key = ?1", &delete_) &&
         prepare("DELETE FROM prefs", &deleteAll_);
}

bool Preferences::LoadAll() {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK)
    return false;
  size_t skipped = 0;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!k) {
      ++skipped;
      continue;
    }
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    int kind = sqlite3_column_int(stmt, 1);
    int type = sqlite3_column_type(stmt, 2);
    if (kind == kInt && type == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        ++skipped;
        continue;
      }
      cache_.insert_or_assign(std::move(key), static_cast<int>(v));
    } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      cache_.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 2)));
    } else if (kind == kFloat && type == SQLITE_NULL) {
      // SQLite stores a NaN as NULL.
      cache_.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
    } else if (kind == kString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
      size_t n = static_cast<size_t>(sqlite3_column_bytes(stmt, 2));
      cache_.insert_or_assign(std::move(key), text ? std::string(text, n) : std::string());
    } else {
      ++skipped;
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return false;
  if (skipped)
    Log::Warning("Preferences: skipped " + std::to_string(skipped) + " unreadable values");
  return true;
}

bool Preferences::FallBackToMemory() {
  int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK &&
      sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && Prepare()) {
    // Values read from a read-only file are still served from the cache; keep
    // the database in step with it.
    for (auto& [key, value] : cache_) WriteValue(key, value);
    return true;
  }
  Log::Error(std::string("Preferences: cannot open an in-memory store: ") +
             (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
  CloseDatabase();
  return false;
}

void Preferences::CloseDatabase() {
  for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void Preferences::Close() {
  if (db_ && !Save())
    Log::Error("Preferences: closing with changes that could not be written to " +
               file_.string() + "; they are lost");
  CloseDatabase();
  cache_.clear();
  pending_.clear();
  pendingDeleteAll_ = false;
  failedWrites_ = 0;
  warnedClosed_ = false;
  readOnly_ = notKept_ = false;
  observer_ = nullptr;
  file_.clear();
}

int Preferences::GetInt(std::string_view key, int def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
  auto it = cache_.find(key);
  if (it != cache_.end())
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(def);
}

bool Preferences::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

Preferences::Type Preferences::TypeOf(std::string_view key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return Type::None;
  if (std::holds_alternative<int>(it->second)) return Type::Int;
  if (std::holds_alternative<float>(it->second)) return Type::Float;
  return Type::String;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    // Games often store the same value every frame; skip the write when the
    // database already holds it.
    if (SameValue(it->second, value) && !pendingDeleteAll_ && pending_.find(key) == pending_.end())
      return;
    it->second = std::move(value);
  } else {
    cache_.emplace(std::string(key), std::move(value));
  }
  Persist(key);
  if (observer_) observer_(key);
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = cache_.find(key);
  if (it == cache_.end()) return;
  cache_.erase(it);
  Persist(key);
  if (observer_) observer_(key);
}

void Preferences::DeleteAll() {
  cache_.clear();
  pending_.clear();
  if (!db_) return;
  if (!Step(deleteAll_)) {
    pendingDeleteAll_ = true;
    WriteFailed("the removal of all keys");
    return;
  }
  pendingDeleteAll_ = false;
  FlushPending();
}

bool Preferences::Save() { return FlushPending(); }

void Preferences::Persist(std::string_view key) {
  if (!db_) {
    if (!warnedClosed_)
      Log::Warning("Preferences: the store is not open; " + Quoted(key) +
                   " and later changes are kept in memory only");
    warnedClosed_ = true;
    return;
  }
  if (!WriteKey(key)) {
    // After a failed DeleteAll the catch-up rewrites every key anyway.
    if (!pendingDeleteAll_) pending_.emplace(key);
    WriteFailed(Quoted(key));
    return;
  }
  if (auto p = pending_.find(key); p != pending_.end()) pending_.erase(p);
  if (failedWrites_) FlushPending();
}

bool Preferences::WriteKey(std::string_view key) {
  auto it = cache_.find(key);
  if (it != cache_.end()) return WriteValue(key, it->second);
  sqlite3_bind_text64(delete_, 1, NonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  return Step(delete_);
}

bool Preferences::WriteValue(std::string_view key, const Value& value) {
  sqlite3_bind_text64(upsert_, 1, NonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (auto* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, kInt);
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert_, 2, kFloat);
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_int(upsert_, 2, kString);
    sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return Step(upsert_);
}

// Runs a prepared statement to completion and leaves it ready for reuse; the
// bound buffers belong to the caller, so bindings are cleared before returning.
bool Preferences::Step(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  bool ok = rc == SQLITE_DONE;
  if (!ok) lastError_ = sqlite3_errmsg(db_);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

void Preferences::WriteFailed(std::string_view what) {
  // One line per run of failures: a full disk would otherwise log every frame.
  if (failedWrites_++ == 0)
    Log::Error("Preferences: could not write " + std::string(what) + " to " +
               (file_.empty() ? std::string("the in-memory store") : file_.string()) + ": " +
               lastError_ + "; changes are kept for this run and retried");
}

bool Preferences::FlushPending() {
  if (!db_) return pending_.empty() && !pendingDeleteAll_;
  if (!pending_.empty() || pendingDeleteAll_) {
    // All or nothing, so a half-done catch-up never leaves the file out of step.
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && pendingDeleteAll_) {
      ok = Step(deleteAll_);
      for (auto it = cache_.begin(); ok && it != cache_.end(); ++it)
        ok = WriteValue(it->first, it->second);
    } else if (ok) {
      for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteKey(*it);
    }
    if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
  }
  if (failedWrites_)
    Log::Info("Preferences: writing to " + file_.string() + " works again after " +
              std::to_string(failedWrites_) + " failed writes");
  failedWrites_ = 0;
  return true;
}

}  // namespace platform
