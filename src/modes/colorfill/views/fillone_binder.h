#pragma once

namespace game::colorfill {

// The binder of the "FillOneLine" package: every view class of its play window.
class FillOneLineBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checks (once per process is enough).
  static void DeclareBindings();
};

}  // namespace game::colorfill
