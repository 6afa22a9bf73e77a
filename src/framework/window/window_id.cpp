/*
 * Turns a window id into readable text for log lines with one switch over the enumerators, falling
 * back to the number itself. It keeps no state and calls nothing else of the program, so it can be
 * used at any point of a window's life, even for an id that was never registered.
 */
#include "framework/window/window_id.h"

namespace game {

// The result is a fresh string owned by the caller. Each text repeats its enumerator's spelling by
// hand, so renaming an enumerator means changing both halves of its line; the compiler checks only
// the case label, not the text.
std::string ToString(WindowId id) {
  // There is no default label, which lets compilers that check switches over enums warn when a new
  // enumerator has no case here. Without a case, the new id would still work but would print as a
  // number.
  switch (id) {
    case WindowId::PRELOAD: return "PRELOAD";
    case WindowId::GM_CONSOLE: return "GM_CONSOLE";
    case WindowId::MENU: return "MENU";
    case WindowId::FINISH: return "FINISH";
    case WindowId::ASK: return "ASK";
    case WindowId::CONFIRM: return "CONFIRM";
    case WindowId::SIGN_IN: return "SIGN_IN";
    case WindowId::COIN_MOVE: return "COIN_MOVE";
    case WindowId::ACHIEVEMENT_REWARD_MOVE: return "ACHIEVEMENT_REWARD_MOVE";
    case WindowId::SCORE: return "SCORE";
    case WindowId::GM_INSTRUCTION: return "GM_INSTRUCTION";
    case WindowId::SETTING: return "SETTING";
    case WindowId::LANGUE: return "LANGUE";
    case WindowId::COIN_ACHIEVE: return "COIN_ACHIEVE";
    case WindowId::AD_EARN_COIN: return "AD_EARN_COIN";
    case WindowId::AD_BREAK: return "AD_BREAK";
    case WindowId::USE_TIP_EFFECT: return "USE_TIP_EFFECT";
    case WindowId::RATE_US: return "RATE_US";
    case WindowId::CONTACT_US: return "CONTACT_US";
    case WindowId::OL_PLAY: return "OL_PLAY";
    case WindowId::COLORFILL_EDIT: return "COLORFILL_EDIT";
    case WindowId::COLORFILL_MAIN: return "COLORFILL_MAIN";
    case WindowId::SUDOKU: return "SUDOKU";
    case WindowId::SUDOKU_TIP: return "SUDOKU_TIP";
    case WindowId::SUDOKU_STOP: return "SUDOKU_STOP";
    case WindowId::PLUMBER_MAIN: return "PLUMBER_MAIN";
    case WindowId::MAZE_DASH_EDITOR: return "MAZE_DASH_EDITOR";
    case WindowId::MAZE_DASH: return "MAZE_DASH";
    case WindowId::TANGRAM: return "TANGRAM";
    case WindowId::TANGRAM_EDITOR: return "TANGRAM_EDITOR";
    case WindowId::FLOW_RECT: return "FLOW_RECT";
    case WindowId::FLOW_HEXES: return "FLOW_HEXES";
    case WindowId::BLOCK_RECT: return "BLOCK_RECT";
    case WindowId::BLOCK_HEXES: return "BLOCK_HEXES";
    case WindowId::ESCAPE: return "ESCAPE";
    case WindowId::FILL_ONE_LINE: return "FILL_ONE_LINE";
    case WindowId::WEAVE_LINE: return "WEAVE_LINE";
    case WindowId::LOBBY: return "LOBBY";
    case WindowId::LB_GAME_LEVELS: return "LB_GAME_LEVELS";
    case WindowId::LB_GAME_STAGE: return "LB_GAME_STAGE";
    case WindowId::LB_ACHIEVEMENT: return "LB_ACHIEVEMENT";
    case WindowId::LB_CHOOSE_SAVE: return "LB_CHOOSE_SAVE";
    case WindowId::LB_LOADING_SCENE: return "LB_LOADING_SCENE";
    case WindowId::LB_SEVENT_REWARD: return "LB_SEVENT_REWARD";
    case WindowId::ROULETTE: return "ROULETTE";
    case WindowId::ROULETTE2: return "ROULETTE2";
    case WindowId::ROULETTE3: return "ROULETTE3";
    case WindowId::ROULETTE_REWARD: return "ROULETTE_REWARD";
    case WindowId::LB_GAME_MODE: return "LB_GAME_MODE";
    case WindowId::LB_GAME_MODE_UNLOCK: return "LB_GAME_MODE_UNLOCK";
    case WindowId::LB_GAME_MODE_ALL_PASS: return "LB_GAME_MODE_ALL_PASS";
    case WindowId::LB_EXTEND_GAME_ACTIVE: return "LB_EXTEND_GAME_ACTIVE";
    case WindowId::LB_CONTINUE_GAME: return "LB_CONTINUE_GAME";
    case WindowId::GAME_UNLOCK: return "GAME_UNLOCK";
    case WindowId::GAME_OPEN: return "GAME_OPEN";
    case WindowId::MISSION: return "MISSION";
    case WindowId::BRAIN: return "BRAIN";
    case WindowId::BRAIN_ADD_EFFECT: return "BRAIN_ADD_EFFECT";
    case WindowId::BRAIN_TIP: return "BRAIN_TIP";
    case WindowId::BRAIN_RANK: return "BRAIN_RANK";
    case WindowId::ONE_LINE_CURVE: return "ONE_LINE_CURVE";
    case WindowId::MOONIE: return "MOONIE";
    case WindowId::FOLDING_BLOCKS_GAME: return "FOLDING_BLOCKS_GAME";
  }
  // Reached for a value outside the listed cases, which an enum with a fixed underlying type may
  // hold: static_cast<WindowId>(7) matches no case and gives "7". The cast is needed because a
  // scoped enum does not convert to an integer by itself, so std::to_string would not accept it.
  return std::to_string(static_cast<int32_t>(id));
}

}  // namespace game
