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
