#pragma once

// The enumerations of the grid path level files; their values are stored as integers.
namespace game::colorfill {

enum class ColorType : int { BLACK = 0, BLUE, CYAN, GREEN1, GREEN, ORANGE, PINK, PURPLE, RED, YELLOW, NONE };
inline constexpr int kColorCount = 10;  // the path colours, NONE excluded

enum class ShapeType : int { INIT = 0, START, CORNER, LINE, END };

// A straight arrow names the side a path leaves through; a corner arrow names the side it
// enters through, then the side it leaves through.
enum class ArrowType : int {
  UP = 0, DOWN, RIGHT, LEFT,
  DOWN_LEFT, DOWN_RIGHT, LEFT_DOWN, LEFT_UP, RIGHT_DOWN, RIGHT_UP, UP_LEFT, UP_RIGHT
};
inline constexpr int kArrowTypeCount = 12;

enum class TouchState : int { TouchBegin = 0, TouchEnd };

enum class BrushState : int {
  DRAW = 0, SET_UN_USE, SET_LOCK, SET_KEY, SET_ARROW_UP, SET_ARROW_DOWN, SET_ARROW_LEFT, SET_ARROW_RIGHT,
  SET_LIMIT_NUM, SET_DOWN_LEFT, SET_DOWN_RIGHT, SET_LEFT_DOWN, SET_LEFT_UP, SET_RIGHT_DOWN, SET_RIGHT_UP,
  SET_UP_LEFT, SET_UP_RIGHT
};

}  // namespace game::colorfill

namespace game::colorfill {

// The two games on this level format, by their game numbers (the lobby's GameName values).
enum class GridGame : int { COLOR_FILL = 2, FILL_ONE_LINE = 13 };

struct ColorFillDefine {
  static constexpr int ColorFillSize = 140;  // cell size of the ColorFill board and the editor
  static constexpr int MAX_SIDE = 12;        // largest board side the editor makes and the loader takes
};

struct FillOneLineDefine {
  static constexpr int ColorFillSize = 106;
  static constexpr int ONCE_TIP_GRID_COUNT = 5;  // solution cells one hint adds
};

// The names of the corner arrow images (and the straight arrows' "arrow").
struct ArrowName {
  static constexpr const char* STRAIGHT = "arrow";
  static constexpr const char* DOWN_LEFT = "down-left";
  static constexpr const char* DOWN_RIGHT = "down-right";
  static constexpr const char* LEFT_DOWN = "left-down";
  static constexpr const char* LEFT_UP = "left-up";
  static constexpr const char* RIGHT_DOWN = "right-down";
  static constexpr const char* RIGHT_UP = "right-up";
  static constexpr const char* UP_LEFT = "up-left";
  static constexpr const char* UP_RIGHT = "up-right";
};

inline constexpr bool IsValidColor(int v) { return v >= 0 && v <= static_cast<int>(ColorType::NONE); }
inline constexpr bool IsPathColor(ColorType c) { return static_cast<int>(c) >= 0 && static_cast<int>(c) < kColorCount; }
inline constexpr bool IsValidArrow(int v) { return v >= 0 && v < kArrowTypeCount; }
// The enum member's name ("RED"); "?" outside the enum.
const char* ColorTypeName(ColorType c);

}  // namespace game::colorfill
