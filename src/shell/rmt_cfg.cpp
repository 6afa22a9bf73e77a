/*
 * Answers typed configuration reads from two layers: values taken from a fetched table, then the
 * built-in key table. Fetched text or JSON is validated before it enters fetched_, so a stored
 * value always has its key's type, and the getters and GameOrder rely on that. InitDefault
 * separately builds a list of defaults for seeding a remote source; the getters do not read it.
 */
#include "shell/rmt_cfg.h"

#include "framework/core/message.h"
#include "framework/resource/asset_manager.h"
#include "platform/core/log.h"

namespace game {
namespace {

// The key must exist in the built-in table and hold a string, as the lookup is not checked. The
// reference points into that static table and stays valid.
const std::string& DefaultString(const char* key) {
  return std::get<std::string>(FindRmtKey(key)->def);
}

const char* TypeName(RmtType t) {
  switch (t) {
    case RmtType::Int: return "integer";
    case RmtType::Double: return "double";
    case RmtType::String: return "string";
  }
  return "?";
}

}  // namespace

const std::string& RmtDef::DEF_AD_IST_POLICY() { return DefaultString("AD_Ist_Policys"); }
const std::string& RmtDef::DEF_AD_CH_POLICY() { return DefaultString("AD_Ch_Policys"); }

void RmtCfgDef::InitDefault() {
  // Clearing first lets InitDefault run again without doubling the entries.
  defaultCfg.clear();
  for (const auto& k : RmtKnownKeys()) {
    std::string_view key = k.key;
    // Read from the packaged text before this last key, which it does not hold.
    if (key == "Ad_Native_Itst_Daily_Click_Max") AdCfgDefault = ReadAdDefaultCfg();
    if (key == "Itl_Cnt_To_New_Gift_Open") continue;  // only the remote table has it
    // The order is taken from DEF_GAME_ORDER as it stands now, not from the key table, so a change
    // made before this call is included.
    defaultCfg.emplace_back(k.key, key == "Lb_Game_Order" ? RmtValue(RmtDef::DEF_GAME_ORDER) : k.def);
  }
}

std::string RmtCfgDef::ReadAdDefaultCfg() {
  std::string text;
  // The callback writes to a local by reference, so the text is returned only if the callback runs
  // before LoadTextAsset returns.
  AssetManager::LoadTextAsset("cfg/AdCfg", [&](std::shared_ptr<platform::TextAsset> t) {
    if (t) text = t->text;
  });
  return text;
}

RmtCfg& RmtCfg::inst() {
  static RmtCfg cfg;
  return cfg;
}

void RmtCfg::InitRmtCfg(bool) { hasInit_ = true; }

// Fetched values win over defaults; null means an unknown key. A pointer to a fetched value must
// not be kept across Reset, which empties that map.
const RmtValue* RmtCfg::Value(std::string_view key) const {
  if (auto it = fetched_.find(std::string(key)); it != fetched_.end()) return &it->second;
  if (const RmtKeyDef* def = FindRmtKey(key)) return &def->def;
  return nullptr;
}

int RmtCfg::GetInt(std::string_view key, int def) const {
  const RmtValue* v = Value(key);
  // There is no conversion between types: GetInt on a double key gives def, and so does GetDouble
  // on an integer key such as "Ad_Show_Strategy".
  if (v && std::holds_alternative<int>(*v)) return std::get<int>(*v);
  platform::Log::Warning("RmtCfg: no integer key \"" + std::string(key) + "\"" +
                         (v ? std::string(" (it is a ") + TypeName(FindRmtKey(key)->type) + ")" : ""));
  return def;
}

double RmtCfg::GetDouble(std::string_view key, double def) const {
  const RmtValue* v = Value(key);
  if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
  platform::Log::Warning("RmtCfg: no double key \"" + std::string(key) + "\"");
  return def;
}

std::string RmtCfg::GetString(std::string_view key, std::string_view def) const {
  // The order's default follows DEF_GAME_ORDER, which may be changed at run time.
  if (key == "Lb_Game_Order" && !fetched_.contains(std::string(key))) return RmtDef::DEF_GAME_ORDER;
  const RmtValue* v = Value(key);
  if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
  platform::Log::Warning("RmtCfg: no string key \"" + std::string(key) + "\"");
  return std::string(def);
}

int RmtCfg::SetFetchedValues(const platform::Json& values) {
  auto accepted = ValidateRemoteValues(values);
  int n = static_cast<int>(accepted.size());
  // Merges into the earlier fetched values: a key this table lacks keeps what a previous call set.
  // The message goes out only after all values are stored, so a listener reads the new ones.
  for (auto& [k, v] : accepted) fetched_[k] = std::move(v);
  if (n > 0) Message::Send(MsgType::FB_RMT_CFG_UPDATE);
  return n;
}

int RmtCfg::SetFetchedText(std::string_view text) {
  auto j = platform::ParseJson(text, "remote configuration");
  if (!j) {
    platform::Log::Warning("RmtCfg: fetched text is no JSON; every key keeps its default");
    return 0;
  }
  return SetFetchedValues(*j);
}

void RmtCfg::Reset() {
  fetched_.clear();
  hasInit_ = false;
}

// Reads fetched_ directly so that an empty fetched order can be told from a usable one and
// replaced by DEF_GAME_ORDER.
std::optional<std::vector<int>> RmtCfg::GameOrder() const {
  std::string remote;
  if (auto it = fetched_.find("Lb_Game_Order"); it != fetched_.end()) remote = std::get<std::string>(it->second);
  // An empty fetched order falls back to the built-in one, as a missing one does.
  return ParseGameOrder(remote.empty() ? RmtDef::DEF_GAME_ORDER : remote);
}

std::string RmtCfg::AdIstPolicy() const { return GetString("AD_Ist_Policys"); }
std::string RmtCfg::AdChPolicy() const { return GetString("AD_Ch_Policys"); }
int RmtCfg::AdNativeItstDailyClickMax() const { return GetInt("Ad_Native_Itst_Daily_Click_Max"); }
int RmtCfg::FbNativeAdTrapCount() const { return GetInt("Fb_Native_Ad_Trap_Count"); }
int RmtCfg::ItlCntToNewGiftOpen() const { return GetInt("Itl_Cnt_To_New_Gift_Open"); }

// For example, "Lb_Game_Order" with both flags set gives "and_store_Lb_Game_Order".
std::string RmtCfg::FormatKey(std::string_view key, bool android, bool store) {
  std::string out;
  if (android) out += "and_";
  if (store) out += "store_";
  out += key;
  return out;
}

}  // namespace game
