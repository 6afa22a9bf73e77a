/*
 * Works out the per-user data folder afresh on each call, trying environment variables, then the
 * password entry, then the temp directory. UserDataDir picks a base and creates the app folder
 * under it; when either step fails, TempFallback supplies the path. Directory errors travel
 * through error_code and are logged.
 */
#include "platform/core/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kAppFolder = "puzzle-collection";

fs::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // HOME can be missing under some service managers; the password entry still knows.
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when no entry matches, leaving found null, so both are checked.
  // pw_dir points into buf; returning it as a path copies the text before buf is freed.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}

bool EnsureDir(const fs::path& dir, std::error_code& ec) {
  ec.clear();
  if (fs::is_directory(dir, ec)) return true;
  fs::create_directories(dir, ec);
  return !ec && fs::is_directory(dir, ec);
}

fs::path TempFallback() {
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  // One folder per user, so two accounts on a shared machine don't collide.
  fs::path dir = tmp / (std::string(kAppFolder) + "-" + std::to_string(getuid()));
  if (EnsureDir(dir, ec)) return dir;
  Log::Error("UserDataDir: cannot create " + dir.string() + " (" + ec.message() +
             "); using " + tmp.string());
  return tmp;
}

}  // namespace

fs::path UserDataDir() {
  fs::path base;
  // An empty or relative value is passed over, so "data" leads to the home folder instead of one
  // that depends on the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else if (fs::path home = HomeDir(); !home.empty()) {
    base = home / ".local" / "share";
  } else {
    Log::Error("UserDataDir: neither XDG_DATA_HOME nor HOME is usable");
    return TempFallback();
  }
  fs::path dir = base / kAppFolder;
  std::error_code ec;
  if (EnsureDir(dir, ec)) return dir;
  fs::path fallback = TempFallback();
  // TempFallback keeps its own error_code, so ec still holds the reason the first folder failed.
  Log::Error("UserDataDir: cannot create " + dir.string() + " (" + ec.message() + "); using " +
             fallback.string());
  return fallback;
}

fs::path DefaultPrefsFile() { return UserDataDir() / "prefs.sqlite"; }

}  // namespace platform
