/*
 * Implements two cloud stores, one that refuses everything and one in memory, both giving the
 * reason for a refusal through `why`, which may be null.
 */
#include "shell/cloud_save_transport.h"

namespace game {
namespace {

constexpr const char* kNotSignedIn = "not signed in";

}  // namespace

std::optional<std::string> OfflineCloudTransport::Fetch(std::string* why) {
  if (why) *why = kNotSignedIn;
  return std::nullopt;
}

bool OfflineCloudTransport::Upload(const platform::Json&, std::string* why) {
  if (why) *why = kNotSignedIn;
  return false;
}

std::optional<std::string> MemoryCloudTransport::Fetch(std::string* why) {
  if (!signedIn) {
    if (why) *why = kNotSignedIn;
    return std::nullopt;
  }
  // When a save is found, `why` is left untouched.
  if (!stored && why) *why = "no save stored";
  return stored;
}

bool MemoryCloudTransport::Upload(const platform::Json& changes, std::string* why) {
  if (!signedIn) {
    if (why) *why = kNotSignedIn;
    return false;
  }
  // Uploads are recorded in order and not merged into `stored`, so a later Fetch is unaffected.
  uploads.push_back(changes);
  return true;
}

}  // namespace game
