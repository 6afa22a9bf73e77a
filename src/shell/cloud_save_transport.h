#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace game {

// The cloud store behind the save mirror. Nothing real is connected yet: the
// default transport reports "not signed in" for everything.
class CloudSaveTransport {
 public:
  virtual ~CloudSaveTransport() = default;
  virtual bool SignedIn() const = 0;
  // The stored save as JSON text; nothing (reason in `why`) when there is none or
  // it cannot be reached.
  virtual std::optional<std::string> Fetch(std::string* why) = 0;
  // Writes the changed paths (path → value). False (reason in `why`) when refused.
  virtual bool Upload(const platform::Json& changes, std::string* why) = 0;
};

class OfflineCloudTransport final : public CloudSaveTransport {
 public:
  bool SignedIn() const override { return false; }
  std::optional<std::string> Fetch(std::string* why) override;
  bool Upload(const platform::Json& changes, std::string* why) override;
};

// A store kept in memory: a fixed save to fetch and the uploads it received.
class MemoryCloudTransport final : public CloudSaveTransport {
 public:
  bool signedIn = true;
  std::optional<std::string> stored;
  std::vector<platform::Json> uploads;

  bool SignedIn() const override { return signedIn; }
  std::optional<std::string> Fetch(std::string* why) override;
  bool Upload(const platform::Json& changes, std::string* why) override;
};

}  // namespace game
