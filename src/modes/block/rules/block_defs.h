#pragma once

// The enumerations and constants of the Block files; enum values are stored as integers.
namespace game::block {

enum class BlockLevelType : int { Rect = 0, Hexes = 1 };
enum class BlockMapGridState : int { CANT_PLACE = 0, CAN_PLACE = 1 };

struct BlockDefine {
  static constexpr int ONE_LINE_MAX_SHAPE_COUNT = 5;  // up to this many pieces the tray shows them larger
  static constexpr int MAX_SHAPE_COUNT = 18;          // slots of the tray
  static constexpr float PLACE_SHAPE_SCALE = 1.0f;
  static constexpr float UNPLACE_SHAPE_SCALE_ONE_LINE = 0.4f;
  static constexpr float UNPLACE_SHAPE_SCALE_TWO_LINE = 0.2f;
  static constexpr float SHAPE_TWEEN_TIME = 0.1f;  // s of a piece's move or scale
  static constexpr const char* GUIDE_LEVEL = "1_1";
  static constexpr const char* SOUND_PLACE_SHAPE = "Block/placeShape";
  static constexpr const char* SOUND_FINISH = "Tangram/finish";
};

}  // namespace game::block
