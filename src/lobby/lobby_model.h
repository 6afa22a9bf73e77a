#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/core/model_base.h"
#include "lobby/game_cfg.h"
#include "lobby/lobby_defs.h"

namespace game {

enum class LobbyEvent : int { GAME_ORDER_CHANGE = 0 };

// The catalogue and the per-game progress counters. Counters live in the
// preferences and are read on every call. Games and tiers read back from the
// preferences or the remote configuration are checked before use; a value outside
// the catalogue falls back to the key's default with a Warning.
class LobbyModel : public ModelBase {
 public:
  static LobbyModel& inst();
  // Drops the model (listeners too); the next inst() starts empty. For tests.
  static void ResetInstance();

  static constexpr const char* CFG_PATH = "cfg/GameCfg";
  static constexpr const char* BETA_CFG_PATH = "cfg/B/GameCfg";

  // Preference keys ("Pass{0}_{1}" etc. with the members' names).
  static std::string PassStageKey(GameName game, GameMode mode);
  static std::string ModeUnlockKey(GameName game, GameMode mode);
  static std::string GameUnlockKey(GameName game);
  static std::string LastModeKey(GameName game);

  // Lobby order; nothing until UpdateGameShowOrder.
  std::optional<std::vector<GameName>> arrGameShowOrder;
  GameName waitingToPlayUnlockGame = GameName::DEF;
  GameMode waitingToPlayUnlockMode = GameMode::DEF;
  GameName waitingToPlayAllPassGame = GameName::DEF;
  GameMode waitingToPlayAllPassMode = GameMode::DEF;
  GameCfg cfgGame;  // empty until a good catalogue is loaded

  // Loads the packaged catalogue (the beta one for beta players), then the order.
  void Init4Dev();
  // Parses and checks a catalogue. A bad one logs an Error and leaves the model
  // with no catalogue (every lookup then answers "none"). Returns whether it loaded.
  bool InitGameCfg(std::string_view strJson);
  void FormatGameCfg();
  bool HasCatalogue() const { return !cfgGame.arrGameBrief.empty(); }
  // Computes arrGameShowOrder and sends GAME_ORDER_CHANGE.
  void UpdateGameShowOrder();

  // Null for a value outside the catalogue. DEF is the current selection's game or tier.
  const GameBrief* GetGameBrief(GameName name) const;
  const LevelInfo* GetLevelInfo(GameMode mode, GameName name = GameName::DEF) const;
  bool HasNextMode(GameMode mode, GameName name = GameName::DEF) const;

  // The stages passed, kept inside 0..the tier's stage count (only >= 0 for a tier
  // the catalogue lacks); a stored value that needed repair is named once in a Warning.
  int GetPassStageNum(GameName game, GameMode mode) const;
  // Stores passStage when forced or when it is more than the stored count, then sends
  // LB_GAME_INFO_UPDATE; otherwise nothing happens.
  void SavePassStageNum(GameName game, GameMode mode, int passStage, bool forceSave);
  void SavePassStageNum(int passStage);  // the current selection, not forced
  int FetchPassCount(GameName name) const;
  int FetchPassCount() const;  // every catalogue value
  int FetchPassModeCount(GameName name) const;
  void ClearAllPassStageNum();

  // A free tier reports all its stages; a priced one its stored count while that is
  // within its free allowance, else all stages. The answer is written back (mirrored).
  int GetUnlockCount(GameName game, GameMode mode);
  // The same answer, read only: nothing is written back or mirrored (for views that ask
  // once per stage).
  int UnlockCountOf(GameName game, GameMode mode) const;
  void SaveUnlockCount(GameName game, GameMode mode, int unlockCount, bool saveToRemote);

  UnlockState GetUnlockState(GameName game);
  void SaveUnlockState(GameName game, UnlockState state);

  GameMode GetLastMode(GameName name) const;
  void SaveLastMode(GameMode mode, GameName name);
  GameName GetLastGame() const;
  void SaveLastGame(GameName name);
  GameName GetLastPlayGame() const;
  void SaveLastPlayGame(GameName name);
  GameMode GetLastPlayMode() const;
  void SaveLastPlayMode(GameMode mode);
  int GetLastPlayStage() const;
  void SaveLastPlayStage(int stage);
  bool IsLastPlayComplete() const;
  void SetLastPlayComplete(bool value);

  // Moves the game that the stored ad link promotes to the front (see the .cpp).
  std::vector<GameName> FormateGameOrderFromImportAd(const std::vector<GameName>& order);

  // DEF replaced by the current selection.
  static GameName Resolve(GameName name);
  static GameMode Resolve(GameMode mode);

 private:
  LobbyModel() = default;
  static std::unique_ptr<LobbyModel>& slot();
  // The repairs already logged: counts are read at every refresh.
  mutable std::unordered_set<std::string> warnedRepairs_;
};

}  // namespace game
