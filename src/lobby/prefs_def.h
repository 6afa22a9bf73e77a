/*
 * Collects the strings under which values are kept in the preferences, so that the code writing an
 * entry and the code reading it agree on the spelling. Plain strings are used as they stand, while
 * those holding "{0}" or "{1}" are patterns that nothing here fills, so the caller has to fill
 * them before the lookup. The strings identify data already stored on a player's device: altering
 * one leaves the old value behind under the old key, and the entry then looks unset. The
 * constant's own identifier never reaches the store.
 */
#pragma once

namespace game {

// The preference keys shared by every layer. "{0}"/"{1}" are filled with a game's or
// a tier's key name (GameNameKey, GameModeKey); GAME_UNLOCK takes the game's number.
struct PrefsDef {
  static constexpr const char* UUID = "uuid";
  static constexpr const char* ONE_LINE = "oneLine";
  static constexpr const char* SUDOKU = "sudoku";
  static constexpr const char* COLOR_FILL = "colorFill";
  // Capitals are part of the key. "Plumber" cannot be changed to match the lower-case "sudoku"
  // without losing sight of what was stored under it.
  static constexpr const char* PLUMBER = "Plumber";
  static constexpr const char* MAZE_DASH = "MazeDash";
  static constexpr const char* TANGRAM = "Tangram";
  static constexpr const char* ESCAPE = "Escape";
  static constexpr const char* GOLD = "gold";
  static constexpr const char* MUTE = "mute";
  static constexpr const char* LEVEL = "level";
  static constexpr const char* EXP = "exp";
  // Both places have to be filled, in the same order for writing and reading: A and B give
  // "PassA_B", while B and A give "PassB_A", a different entry.
  static constexpr const char* PASS_STAGE = "Pass{0}_{1}";
  static constexpr const char* IS_PASS_STAGE_INIT = "IsPassStageInit";
  static constexpr const char* LAST_MODE = "g{0}";
  static constexpr const char* LAST_GAME = "gameName";
  static constexpr const char* LAST_PLAY_STAGE = "LAST_PLAY_STAGE";
  static constexpr const char* LAST_PLAY_GAME = "LAST_PLAY_GAME";
  static constexpr const char* LAST_PLAY_MODE = "LAST_PLAY_MODE";
  static constexpr const char* LAST_PLAY_COMPLETE = "lastPlayComplete";
  // Number 3 gives "GameUnlock3". The entry follows the number, so renumbering the games would
  // hand one game's saved state to another.
  static constexpr const char* GAME_UNLOCK = "GameUnlock{0}";
  static constexpr const char* GAME_MODE_UNLOCK = "unlock{0}_{1}";
  static constexpr const char* OLD_PLAYER_GAME_FREE_UNLOCK = "OldPlayerGameFreeUnlock";
  static constexpr const char* FIRST_AWAKE_TIME = "FirstAwakeTime";
  static constexpr const char* LAST_AD_TO_TIPS_TIME = "lastAdToTipsTime";
  static constexpr const char* AD_KEY_SYMBLE = "AD_{0}_ONLY";
  static constexpr const char* BETA_USER = "BETA_USER_VERSION{0}";
  static constexpr int AB_TEST_VERSION = 4;  // a version number, not a key
  static constexpr const char* BETA_USER_PLUMBER = "BETA_USER_PLUMBER";
  // The string ends in 2 although the constant does not; trace the stored entry by the string.
  static constexpr const char* BETA_SETTLE_COIN = "BETA_SETTLE_COIN2";
  static constexpr const char* BETA_VIDEO_POLICY = "BETA_VIDEO_POLICY";
  static constexpr const char* BETA_ROULETTE = "BetaRoulette";
  static constexpr const char* BETA_FINISH_ROULETTE = "BetaFinishRoulette";
  // LobbyUtils declares a constant of the same name with the same string. Both reach one entry, so
  // they have to change together, or a list stored through one is not found through the other.
  static constexpr const char* NEED_SHOW_GAME_OPEN = "NeedShowGameOpen";
  static constexpr const char* IGNORE_INSET_AD_FIRST_ENTER = "IgnoreInsetAdFirstEnter";
  static constexpr const char* SUDOKU_PALY_RECORD = "sudoku_play_record_{0}_{1}";
  static constexpr const char* SUDOKU_HAS_RUN_GUIDE = "sudoku_has_run_guide";
  static constexpr const char* SHOW_MAZE_DASH_FAIL_GUIDE = "ShowMazeDashFailGuide";
  static constexpr const char* SHOW_ONE_LINE_FAIL_GUIDE = "ShowOneLineFailGuide";
  static constexpr const char* TIPS_CNT = "tipsCnt";
  static constexpr const char* AD_TO_TIPS_CNT = "adToTipsCnt";
  static constexpr const char* FREE_TIPS_USED_CNT = "freeTipsUsedCnt";
  // Coins a pay-out window has shown but not paid yet (JSON), paid at the next start.
  static constexpr const char* PENDING_COIN_ACHIEVE = "PendingCoinAchieve";
  static constexpr const char* DAILY_DATA = "dailyData";
  // Day 45 of one year and day 45 of the next read alike here; LAST_REWARD_DATE tells them apart.
  static constexpr const char* LAST_REWARD_TIME = "lastRewardTime";
  static constexpr const char* REWARD_DAY_COUNT = "rewardDayCount";
  // "yyyy-MM-dd" of the last seven-day claim (lastRewardTime keeps only the day of the year).
  static constexpr const char* LAST_REWARD_DATE = "lastRewardDate";
  static constexpr const char* ONLINE_REWARD_TIME = "onlineRewardTime";
  static constexpr const char* LB_LOGIN_RWD = "lbLoginRwd";
  static constexpr const char* IS_SCORED = "isScored";
  // A family of independent entries: filling in 7 or 8 gives "achievementReceived7" or
  // "achievementReceived8". Used unfilled, the pattern would be one entry shared by all.
  static constexpr const char* IS_ACHIEVEMENT_RECEIVED = "achievementReceived{0}";
  static constexpr const char* ACHIEVEMENT_PROGRESS = "achievementProgress{0}";
  static constexpr const char* ACHIEVEMENT_POINT = "achievementPoint";
  static constexpr const char* CONSECUTIVE_DAY = "consecutiveDay";
  static constexpr const char* MAZE_DASH_IS_FIRST_ENTER = "MazeDashIsFirstEnter{0}_{1}";
  // The string has "d" where the constant has underscores between the digits, so a search for one
  // does not find the other.
  static constexpr const char* REPAIRED_RECORD_BUG_1_6_1_7781 = "RepairedLevelBug1d6d1d7781";
  static constexpr const char* IS_FIRST_ROULETTE_REWARD = "IsFirstRouletteReward";
  static constexpr const char* USER_COUNTRY_CODE = "userCountryCode";
  static constexpr const char* NOTI_DAILY_FREE_TIPS_CNT = "NotiDailyFreeTipsCnt";
  static constexpr const char* LAST_GET_FREE_TIPS_UTC = "LastGetFreeTipsUtc";
  static constexpr const char* OPEN_LOCAL_NOTIFICATION = "OpenLocalNotification";
  static constexpr const char* LAST_NOTI_NEW_GAME_UTC = "LastNotiNewGameUtc";
  static constexpr const char* MISSION_INFO = "MissionInfo{0}";
  static constexpr const char* ANY_MISSION_REWARD = "AnyMissionReward";
  static constexpr const char* SHOW_LOGIN_TIP = "ShowLoginTip";
  static constexpr const char* SHOW_BRAIN_TIP = "ShowBrainTip";
  static constexpr const char* FINISH_VIDEO_TYPE = "FinishVideoType";
  static constexpr const char* AD_IMPORT_LINK = "AdImportLink";
  static constexpr const char* SHOW_WEAVE_LINE_ERROR_GUIDE = "ShowWeaveLineErrorGuide";
  static constexpr const char* GAME_THEME = "GameTheme";
  static constexpr const char* GAME_THEME_OPEN_GAME_MODE = "GameThemeOpenGameMode";
  static constexpr const char* SHOW_ONE_LINE_CURVE_ERROR_GUIDE = "ShowOneLineCurveErrorGuide";
};

}  // namespace game
