#pragma once
#include <cstdint>

namespace game {

// Keys of the message bus. The numbers are fixed (14, 37, 38, 39 and 41 are unused);
// the comment names the argument a sender passes, if any.
enum class MsgType : int32_t {
  MENU_OPEN = 0,
  MENU_CLOSE = 1,
  APPLICATION_PAUSE = 2,        // bool: paused
  ANIMATION_PLAY_COMPLETE = 3,  // std::string: the effect name
  BACK_MENU_CLICK = 4,
  BACK_HOME_PAGE = 5,
  GAME_START = 6,
  SHOW_GM_LOG = 7,  // std::string: a debug line
  FREE_USE_TIP = 8,
  LOBBY_SHOW = 9,
  THIRD_INITILIZED = 10,
  THIRD_DEPENDENCES_OVER = 11,
  PRELOAD_FINISH = 12,
  ENTER_GAME = 13,
  OL_POINT_MAX_TIP_UPDATE = 15,  // int
  OL_HIT_EFFECT_COMPLETE = 16,   // int
  REQUEST_REFRESH_MAP = 17,
  FIND_ONE_ANSWER_PATH = 18,
  PIPE_UI_ROTATE_OVER = 19,
  FIND_ONE_ACCESS_PATH = 20,
  ROTATE_ONE_CIRCLE = 21,
  RESET_SUPERSHARE = 22,
  SET_SPLITE_TEXT = 23,
  SHOW_LEFT_EFFECT = 24,
  SHOW_RIGHT_EFFECT = 25,
  SUDOKU_TIP_CLOSE = 26,  // int: the cell the hint filled, or -1
  SUDOKU_GUIDE_CLOSE = 27,
  SUDOKU_CONTINUE = 28,
  LB_CHANGE_STATE = 29,
  LB_SCENE_PROGRESS = 30,  // int: percent
  LB_SCENE_COMPLETE = 31,
  LB_PLAY_GAME_FADE_IN = 32,
  LB_PLAY_GAME_FADE_OUT = 33,
  LB_PLAY_STAGE_FADE_OUT = 34,
  LB_STOP_GAME_FADE = 35,
  LB_GAME_INFO_UPDATE = 36,
  IS_SCORED = 40,  // bool
  FB_RMT_CFG_UPDATE = 42,
  STAGE_PASS = 43,
  GAME_LOGIN = 44,
  USE_TIP = 45,
  STORE_APPRAISE = 46,
  WATCH_AD = 47,
  SHARE = 48,
  INVITE = 49,
  GET_ACHIEVEMENT_POINT = 50,
  GET_COIN = 51,
  MODE_CLEAR = 52,
  AD_VIDEO_STATE_CHANGE = 53,  // bool
  REWARD_ROULETTE_COUNT = 54,
  NOTIFICATION_SWITCH = 55,  // bool: the new switch
  MISSION_CHECK_COUNT_UPDATE = 56,
  MISSION_STAGE_UPDATE = 57,
  SHOW_GAME_THEME_EFFECT = 58,
  HIDE_GAME_THEME_EFFECT = 59,
};

}  // namespace game
