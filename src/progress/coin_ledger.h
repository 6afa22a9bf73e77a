#pragma once
// The stored list of coin pay-outs that were shown but not paid yet. Header-only on
// purpose: it needs nothing but the core JSON helpers, so the fuzz target of the
// stored text builds from this file alone.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace game {

struct PendingPayout {
  int64_t id = 0;  // > 0, unique for the installation
  int coins = 0;   // > 0
  bool operator==(const PendingPayout&) const = default;
};

// {"seq": last id given, "items": [{"id": 1, "coins": 50}, ...]}. The sequence only
// grows, so an id is never given twice, even after the list was emptied.
struct CoinLedger {
  int64_t seq = 0;
  std::vector<PendingPayout> items;
  bool operator==(const CoinLedger&) const = default;
};

inline std::string DumpCoinLedger(const CoinLedger& ledger) {
  platform::Json items = platform::Json::array();
  for (const PendingPayout& p : ledger.items) {
    platform::Json item = platform::Json::object();
    item["id"] = p.id;
    item["coins"] = p.coins;
    items.push_back(std::move(item));
  }
  platform::Json root = platform::Json::object();
  root["seq"] = ledger.seq;
  root["items"] = std::move(items);
  return platform::DumpJson(root);
}

// Nothing (with a Warning) when the text is no ledger at all. Entries without a
// positive integer id and coin amount, or repeating an id, are skipped with a
// Warning; the sequence is raised to the greatest id kept.
inline std::optional<CoinLedger> ParseCoinLedger(std::string_view text) {
  auto json = platform::ParseJson(text, "pending coin pay-outs");
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    platform::Log::Warning("pending coin pay-outs: not an object");
    return std::nullopt;
  }
  auto positive = [](const platform::Json* v, int64_t max) -> int64_t {
    if (!v || !platform::JsonIsInteger(*v)) return 0;
    if (v->is_number_unsigned()) {
      const auto u = v->get<uint64_t>();
      return u <= static_cast<uint64_t>(max) ? static_cast<int64_t>(u) : 0;
    }
    const auto n = v->get<int64_t>();
    return n > 0 && n <= max ? n : 0;
  };
  constexpr int64_t kMaxId = std::numeric_limits<int64_t>::max() / 2;
  CoinLedger ledger;
  if (const platform::Json* seq = platform::JsonMember(*json, "seq")) ledger.seq = positive(seq, kMaxId);
  const platform::Json* items = platform::JsonMember(*json, "items");
  if (items && !items->is_array()) {
    platform::Log::Warning("pending coin pay-outs: items is not a list");
    return std::nullopt;
  }
  if (!items) return ledger;
  for (const platform::Json& item : *items) {
    const int64_t id = positive(platform::JsonMember(item, "id"), kMaxId);
    const int64_t coins = positive(platform::JsonMember(item, "coins"), std::numeric_limits<int>::max());
    bool repeated = false;
    for (const PendingPayout& p : ledger.items) repeated = repeated || p.id == id;
    if (id == 0 || coins == 0 || repeated) {
      platform::Log::Warning("pending coin pay-outs: entry skipped: " + platform::DumpJson(item));
      continue;
    }
    ledger.items.push_back({id, static_cast<int>(coins)});
    if (id > ledger.seq) ledger.seq = id;
  }
  return ledger;
}

}  // namespace game
