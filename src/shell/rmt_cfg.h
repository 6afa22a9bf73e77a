#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "shell/rmt_values.h"

namespace game {

// Built-in values of the remote configuration.
struct RmtDef {
  static constexpr const char* DEF_AD_RS = "8,2";
  static constexpr const char* DEF_AD_OD = "0,1";
  static inline std::string DEF_GAME_ORDER;  // empty: the lobby keeps its own order
  static constexpr int DEF_AD_SS = 1;
  static constexpr int DEF_ITL_CD_SC = 60;
  static constexpr int DEF_ITL_ROOKIE_CD_SC = 120;
  static constexpr int DEF_ROOKIE_PROTECT_SC = 86400;
  static const std::string& DEF_AD_IST_POLICY();
  static const std::string& DEF_AD_CH_POLICY();
  static constexpr int FB_AD_CD_SC = 0;
  static constexpr int FB_NATIVE_AD_TRAP_COUNT = 0;
  static constexpr int ITL_CNT_TO_NEW_GIFT_OPEN = 2;
};

// The default table in its fixed key order, for a remote source to be seeded from.
struct RmtCfgDef {
  static inline std::vector<std::pair<std::string, RmtValue>> defaultCfg;
  static inline std::string AdCfgDefault;
  // Fills defaultCfg; AdCfgDefault is the packaged text "cfg/AdCfg" (empty when absent).
  static void InitDefault();
  static std::string ReadAdDefaultCfg();
};

// The remote-configuration accessor. No remote service is contacted: every getter
// answers its built-in default unless a fetched table set the key.
class RmtCfg {
 public:
  static RmtCfg& inst();

  bool hasInit() const { return hasInit_; }
  // Marks the configuration initialised (nothing calls it yet).
  void InitRmtCfg(bool onlyMark = false);

  // Typed reads by key: the fetched value, else the default; an unknown key or a
  // read with another type than the key's gives `def` with a Warning.
  int GetInt(std::string_view key, int def = 0) const;
  double GetDouble(std::string_view key, double def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  // Takes a fetched table; values of the wrong type keep their default (Warning).
  // Returns how many keys were taken; sends FB_RMT_CFG_UPDATE when any was.
  int SetFetchedValues(const platform::Json& values);
  int SetFetchedText(std::string_view text);
  // Back to the built-in defaults (and hasInit false).
  void Reset();

  // The configured game order, else DEF_GAME_ORDER, as game numbers; none when
  // both are empty (the caller checks the numbers against its catalogue).
  std::optional<std::vector<int>> GameOrder() const;
  std::string AdIstPolicy() const;
  std::string AdChPolicy() const;
  std::string AdCfgJsonStr() const { return {}; }
  bool FBAdRequestIst() const { return false; }
  int AdNativeItstDailyClickMax() const;
  int FbNativeAdTrapCount() const;
  int ItlCntToNewGiftOpen() const;

  // "and_" when android, then "store_" when store, then the key.
  static std::string FormatKey(std::string_view key, bool android, bool store);

 private:
  const RmtValue* Value(std::string_view key) const;
  std::unordered_map<std::string, RmtValue> fetched_;
  bool hasInit_ = false;
};

}  // namespace game
