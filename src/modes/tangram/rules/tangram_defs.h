#pragma once

// The constants of the Tangram files.
namespace game::tangram {

struct TangramDefine {
  static constexpr int MAX_SHAPE_COUNT = 18;         // slots of the tray
  static constexpr double CONTAINER_OFFSET = -0.05;  // a piece shrunk by this must lie in the container
  static constexpr double OVERLAP_OFFSET_1 = -0.049; // the two shrinks of an overlap test differ, so
  static constexpr double OVERLAP_OFFSET_2 = -0.051; // equal pieces never leave coincident edges
  static constexpr double GUIDE_TOLERANCE = 0.1;     // a guide piece lands within this of its answer
  static constexpr double VIEW_OFFSET = 0.01;        // a piece's drawn outline is grown by this
  static constexpr double SNAP_DISTANCE = 1.05;      // a vertex this near a base point snaps to it
  static constexpr double TOUCH_LIFT = 60;           // px the dragged piece's bottom edge stays above the finger
  static constexpr float PLACED_SIZE = 1.0f;
  static constexpr float SELECT_SIZE = 1.0f;
  static constexpr float SHAPE_TWEEN_TIME = 0.1f;
  static constexpr const char* SOUND_PLACE_SHAPE = "Tangram/placeShape";
  static constexpr const char* SOUND_FINISH = "Tangram/finish";
};

}  // namespace game::tangram
