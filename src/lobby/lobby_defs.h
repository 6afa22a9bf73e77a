#pragma once
#include <optional>
#include <string>
#include <vector>
#include <string_view>

namespace game {

// A puzzle kind; the value is also its index in the catalogue. 0, 17, 19, 20 and 21
// are unnamed (placeholder briefs). DEF means "the current selection".
enum class GameName : int {
  ONE_LINE = 1,
  COLOR_FILL = 2,
  PLUMBER = 3,
  MAZE_DASH = 4,
  TANGRAM = 5,
  TANGRAM_SHAPES = 6,
  TANGRAM_CLASSIC = 7,
  ONE_LINE_EXTEND = 8,
  FLOW = 9,
  BLOCK = 10,
  FLOW_EXTEND = 11,
  SUDOKU = 12,
  FILL_ONE_LINE = 13,
  ESCAPE = 14,
  WEAVE_LINE = 15,
  ONE_LINE_CURVE = 16,
  MOONIE = 18,
  FOLDING_BLOCKS = 22,
  DEF = 23,
};

// A difficulty tier; tier n is stored and shown as level n + 1. DEF means the
// tier of the current selection.
enum class GameMode : int {
  EASY = 0,
  NORMAL = 1,
  HARD = 2,
  ELITE = 3,
  ELITE2 = 4,
  EXPERT = 5,
  EXPERT2 = 6,
  MASTER = 7,
  MASTER2 = 8,
  MODE10 = 9,
  MODE11 = 10,
  MODE12 = 11,
  MODE13 = 12,
  MODE14 = 13,
  MODE15 = 14,
  DEF = 15,
};

enum class UnlockState : int { UNLOCK = 0, CAN_TRY = 1, LOCK = 2 };

// Catalogue values 0..22 (one brief each); DEF is 23.
constexpr int kGameCount = 23;
constexpr int kModeCount = 15;  // named tiers EASY..MODE15

// The member's name ("COLOR_FILL"), or the decimal number for an unnamed value:
// how preference keys embed a game or a tier.
std::string GameNameKey(GameName name);
std::string GameModeKey(GameMode mode);
// The named member with that name, if any (DEF included).
std::optional<GameName> GameNameFromString(std::string_view s);
bool IsNamedGame(int value);  // a named member other than DEF
// The pages of a UI controller with one page per catalogue value, in value order: the
// member's name, "UNNAMED_<n>" for a value without one.
std::vector<std::string> GamePageNames();
// A stored or remote game value that indexes the catalogue (0..22).
constexpr bool IsCatalogueGame(int value) { return value >= 0 && value < kGameCount; }
constexpr bool IsTier(int value) { return value >= 0 && value < kModeCount; }

// The trial of a locked game: the first stages of its EASY tier.
struct GameUnlockDefine {
  static constexpr GameMode GAME_FREE_UNLOCK_MODE = GameMode::EASY;
  static constexpr int GAME_FREE_UNLOCK_LEVEL_COUNT = 5;
};

// Lobby fade durations. Nothing sets them, so the delayed opens that wait for
// them wait until the next frame.
struct LobbyAniDef {
  static inline float GAME_FADE_IN_DUR_SEC = 0;
  static inline float GAME_FADE_OUT_DUR_SEC = 0;
  static inline float STAGE_FADE_OUT_DUR_SEC = 0;
};

}  // namespace game
