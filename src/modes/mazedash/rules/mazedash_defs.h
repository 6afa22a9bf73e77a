#pragma once
#include <cstdint>

// The enumerations and constants of the MazeDash files; values are stored as integers.
namespace game::mazedash {

enum class MazeDashDirection : int { RIGHT = 0, DOWN, LEFT, UP };
enum class MazeDashMapState : int { CAN_PASS = 0, CANT_PASS };
enum class MazeDashItemEffect : int { NONE = 0, STOP, DISAPPEAR, CHANGE_DIRECTION, TRANSFER };
enum class MazeDashItemTriggerCondition : int { NONE = 0, COLLISION, THROUGH, RELATED_ITEM_ALL_DISAPPEAR };
// Bit flags, combinable.
enum MazeDashItemEffectObject : uint32_t { PLAYER = 1, SELF = 2, RELATED_ITEM = 4 };
// How an item's disappearance is shown.
enum class EffectType : int { None = 0, UITransition, Partical };

struct MazeDashDefine {
  static constexpr int RESET_GUIDE_COUNT = 3;
  static constexpr int TIP_GUIDE_COUNT = 5;
  static constexpr const char* MAZE_DASH_PREFABS = "Prefabs/MazeDash/";
  static constexpr const char* TRANSFER_EFFECT = "tuowei";
  static constexpr const char* MAZE_DASH_SOUND = "Sound/MazeDash/";
};

}  // namespace game::mazedash
