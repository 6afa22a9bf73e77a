/*
 * Turns a remote save, given as text or JSON, into checked values, and builds the slash paths of
 * single stage records and unlock entries. ParseRemoteSave parses the text and passes it to
 * CheckRemoteSave, which picks a reader for each top-level member by its key. Bad input is treated
 * in two ways: a value of the wrong type rejects the whole save with a reason, while a well-formed
 * entry that names no stage or tier is dropped and counted. Unknown keys are only listed.
 */
#include "shell/remote_save_data.h"

#include <limits>
#include <map>

#include "platform/core/log.h"

namespace game {
namespace {

// An integer token within [lo, hi]; real numbers, texts and other types are not.
std::optional<int64_t> IntIn(const platform::Json& v, int64_t lo, int64_t hi) {
  if (!v.is_number_integer()) return std::nullopt;
  // Unsigned values are compared as unsigned, since one above the int64_t maximum would turn
  // negative if read as signed. The lower bound is not tested on this path, so lo must not be
  // above 0, nor hi below it.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  int64_t i = v.get<int64_t>();
  if (i < lo || i > hi) return std::nullopt;
  return i;
}

constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// Returns false so that a caller can report and fail in one expression; why may be null.
bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

std::optional<int> Counter(const platform::Json& v) {
  if (auto i = IntIn(v, 0, kIntMax)) return static_cast<int>(*i);
  return std::nullopt;
}

// Accepts true and false as well as 1 and 0; a 2 or the text "true" gives no value.
std::optional<bool> Flag(const platform::Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (auto i = IntIn(v, 0, 1)) return *i == 1;
  return std::nullopt;
}

bool ReadRecords(const std::string& key, const platform::Json& value, RemoteSave::GameRecords& out, int& dropped,
                 std::string* why) {
  if (!value.is_object()) return Fail(why, "records under \"" + key + "\" are no object");
  std::map<std::string, StageRecord> byKey;
  for (const auto& [path, r] : value.items()) {
    const platform::Json* lv = platform::JsonMember(r, "lv");
    const platform::Json* stg = platform::JsonMember(r, "stg");
    const platform::Json* t = platform::JsonMember(r, "t");
    auto lvi = lv ? IntIn(*lv, std::numeric_limits<int>::min(), kIntMax) : std::nullopt;
    auto stgi = stg ? IntIn(*stg, std::numeric_limits<int>::min(), kIntMax) : std::nullopt;
    // A missing time counts as 0, but one that is present with the wrong type rejects the save.
    auto ti = t ? IntIn(*t, std::numeric_limits<int>::min(), kIntMax) : std::optional<int64_t>(0);
    if (!lvi || !stgi || !ti) return Fail(why, "record \"" + key + "/" + path + "\" is no stage record");
    StageRecord rec{static_cast<int>(*lvi), static_cast<int>(*stgi), static_cast<int>(*ti)};
    // The level is a tier number plus one.
    if (rec.lv < 1 || rec.lv > kModeCount || rec.stg < 1) {
      platform::Log::Warning("RemoteSave: record \"" + key + "/" + path + "\" names no stage; dropped");
      ++dropped;
      continue;
    }
    // Keys are rebuilt from the record; of two for one stage the faster stays.
    auto [it, added] = byKey.try_emplace(StageRecordKey(rec.lv, rec.stg), rec);
    // Either way one record is lost and counted. Times of 40 and 35 for one stage leave 35, in
    // whichever order they come; on a tie the first stays.
    if (!added) {
      ++dropped;
      if (rec.t < it->second.t) it->second = rec;
    }
  }
  // The map orders records by key text, not by stage number.
  for (auto& [k, rec] : byKey) out.records.push_back(rec);
  return true;
}

bool ReadUnlocks(const platform::Json& value, std::vector<LockInfoStruct>& out, int& dropped, std::string* why) {
  if (!value.is_object()) return Fail(why, "unlock entries are no object");
  for (const auto& [path, e] : value.items()) {
    const platform::Json* g = platform::JsonMember(e, "gameName");
    const platform::Json* m = platform::JsonMember(e, "gameMode");
    const platform::Json* n = platform::JsonMember(e, "unlockCount");
    constexpr int64_t lo = std::numeric_limits<int>::min();
    auto gi = g ? IntIn(*g, lo, kIntMax) : std::nullopt;
    auto mi = m ? IntIn(*m, lo, kIntMax) : std::nullopt;
    auto ni = n ? IntIn(*n, lo, kIntMax) : std::nullopt;
    // A field that is missing or no integer rejects the save, while an integer out of range, such
    // as an unlockCount of -1, only drops its entry below. Entries for the same tier are not
    // merged; the caller gets them in the order read.
    if (!gi || !mi || !ni) return Fail(why, "unlock entry \"" + path + "\" is no unlock record");
    LockInfoStruct info{static_cast<int>(*gi), static_cast<int>(*mi), static_cast<int>(*ni)};
    if (!IsCatalogueGame(info.gameName) || !IsTier(info.gameMode) || info.unlockCount < 0) {
      platform::Log::Warning("RemoteSave: unlock entry \"" + path + "\" names no game tier; dropped");
      ++dropped;
      continue;
    }
    out.push_back(info);
  }
  return true;
}

}  // namespace

// The member names must match those ReadUnlocks looks up; renaming one here alone would make it
// reject the entries.
platform::Json LockInfoToJson(const LockInfoStruct& info) {
  platform::Json j;
  j["gameName"] = info.gameName;
  j["gameMode"] = info.gameMode;
  j["unlockCount"] = info.unlockCount;
  return j;
}

std::string StageRecordPath(const std::string& gameRecordKey, int lv, int stg) {
  return "/" + gameRecordKey + "/" + StageRecordKey(lv, stg);
}

// The last part of the path only labels the entry: on reading, game and tier come from its fields,
// and the path appears just in messages.
std::string UnlockInfoPath(GameName game, GameMode mode) {
  return std::string("/") + RemoteSavePath::UNLOCK_INFO + "/" + GameNameKey(game) + "_" + GameModeKey(mode);
}

std::optional<RemoteSave> CheckRemoteSave(const platform::Json& remote, const RecordKeyFn& recordKey,
                                          std::string* why) {
  if (!remote.is_object()) {
    Fail(why, "the save is no object");
    return std::nullopt;
  }
  std::map<std::string, GameName> recordKeys;
  // Without a recordKey function this table stays empty, and record members end up among the
  // unhandled keys.
  for (int g = 0; g < kGameCount; ++g)
    if (IsNamedGame(g) && recordKey) recordKeys.emplace(recordKey(static_cast<GameName>(g)), static_cast<GameName>(g));

  using P = RemoteSavePath;
  RemoteSave save;
  auto counter = [&](const std::string& key, const platform::Json& v, std::optional<int>& into) {
    into = Counter(v);
    return into.has_value() || Fail(why, "\"" + key + "\" is no count");
  };
  for (const auto& [key, value] : remote.items()) {
    bool ok = true;
    if (key == P::DIC_GOLD) {
      ok = counter(key, value, save.gold);
    } else if (key == P::DIC_TIPS_CNT) {
      ok = counter(key, value, save.tipsCnt);
    } else if (key == P::LAST_REWARD_DAY) {
      ok = counter(key, value, save.lastRewardDay);
    } else if (key == P::REWARD_DAY_COUNT) {
      ok = counter(key, value, save.rewardDayCount);
    } else if (key == P::ONLINE_REWARD_TIME) {
      // The bound is the full 32-bit range, so the cast loses nothing: 4294967295 is accepted and
      // 4294967296 is refused.
      if (auto v = IntIn(value, 0, std::numeric_limits<uint32_t>::max()))
        save.onlineRewardTime = static_cast<uint32_t>(*v);
      else
        ok = Fail(why, "\"onlineRewardTime\" is no time");
    } else if (key == P::LOGIN_RWD) {
      save.loginRwd = Flag(value);
      ok = save.loginRwd.has_value() || Fail(why, "\"loginRwd\" is no flag");
    } else if (key == P::FREE_UNLOCK_FOR_OLD_PLAYER) {
      // The presence of the key is what counts; its value is not read.
      save.freeUnlockForOldPlayer = true;
    } else if (key == P::UNLOCK_INFO) {
      ok = ReadUnlocks(value, save.unlocks, save.dropped, why);
    } else if (auto it = recordKeys.find(key); it != recordKeys.end()) {
      RemoteSave::GameRecords gr{it->second, {}};
      ok = ReadRecords(key, value, gr, save.dropped, why);
      // Added only once all of the game's records have been read.
      if (ok) save.games.push_back(std::move(gr));
    } else {
      save.unhandledKeys.push_back(key);
    }
    // The first bad member ends the check, and the values gathered so far are discarded, so a
    // caller never gets part of a rejected save.
    if (!ok) return std::nullopt;
  }
  return save;
}

std::optional<RemoteSave> ParseRemoteSave(std::string_view text, const RecordKeyFn& recordKey, std::string* why) {
  auto j = platform::ParseJson(text, "remote save");
  if (!j) {
    Fail(why, "the save is no JSON");
    return std::nullopt;
  }
  return CheckRemoteSave(*j, recordKey, why);
}

}  // namespace game
