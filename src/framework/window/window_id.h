#pragma once
#include <cstdint>
#include <string>

namespace game {

// Every screen of the collection. The numbers are stored and fixed; 7 and 20 name
// no window. GM_CONSOLE, GM_INSTRUCTION, AD_BREAK and LB_GAME_LEVELS are declared
// but never registered.
enum class WindowId : int32_t {
  PRELOAD = 0,
  GM_CONSOLE = 1,
  MENU = 2,
  FINISH = 3,
  ASK = 4,
  CONFIRM = 5,
  SIGN_IN = 6,
  COIN_MOVE = 8,
  ACHIEVEMENT_REWARD_MOVE = 9,
  SCORE = 10,
  GM_INSTRUCTION = 11,
  SETTING = 12,
  LANGUE = 13,
  COIN_ACHIEVE = 14,
  AD_EARN_COIN = 15,
  AD_BREAK = 16,
  USE_TIP_EFFECT = 17,
  RATE_US = 18,
  CONTACT_US = 19,
  OL_PLAY = 21,
  COLORFILL_EDIT = 22,
  COLORFILL_MAIN = 23,
  SUDOKU = 24,
  SUDOKU_TIP = 25,
  SUDOKU_STOP = 26,
  PLUMBER_MAIN = 27,
  MAZE_DASH_EDITOR = 28,
  MAZE_DASH = 29,
  TANGRAM = 30,
  TANGRAM_EDITOR = 31,
  FLOW_RECT = 32,
  FLOW_HEXES = 33,
  BLOCK_RECT = 34,
  BLOCK_HEXES = 35,
  ESCAPE = 36,
  FILL_ONE_LINE = 37,
  WEAVE_LINE = 38,
  LOBBY = 39,
  LB_GAME_LEVELS = 40,
  LB_GAME_STAGE = 41,
  LB_ACHIEVEMENT = 42,
  LB_CHOOSE_SAVE = 43,
  LB_LOADING_SCENE = 44,
  LB_SEVENT_REWARD = 45,
  ROULETTE = 46,
  ROULETTE2 = 47,
  ROULETTE3 = 48,
  ROULETTE_REWARD = 49,
  LB_GAME_MODE = 50,
  LB_GAME_MODE_UNLOCK = 51,
  LB_GAME_MODE_ALL_PASS = 52,
  LB_EXTEND_GAME_ACTIVE = 53,
  LB_CONTINUE_GAME = 54,
  GAME_UNLOCK = 55,
  GAME_OPEN = 56,
  MISSION = 57,
  BRAIN = 58,
  BRAIN_ADD_EFFECT = 59,
  BRAIN_TIP = 60,
  BRAIN_RANK = 61,
  ONE_LINE_CURVE = 62,
  MOONIE = 63,
  FOLDING_BLOCKS_GAME = 64,
};

// The member name ("LOBBY"), as log lines print an id; a number that names no
// window prints as its digits.
std::string ToString(WindowId id);

}  // namespace game
