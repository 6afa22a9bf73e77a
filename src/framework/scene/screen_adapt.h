#pragma once
#include "platform/core/math.h"

namespace game {

struct SizeInt {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const SizeInt&) const = default;
};

// Screen pixels, density-independent units (160 dpi) and UI units.
class UnitCvtUtil {
 public:
  static int Pix2DP(float pix);
  // Each side rounded to the nearest unit.
  static SizeInt Size2DP(platform::Vec2 sizeInPix);
  // UI units times the stage's content scale factor.
  static platform::Vec2 UiSize2ActualPix(platform::Vec2 uiSize);
};

// Screen cutouts (notches). Devices with a notch are served by the full-screen
// frames' notch strip; these are the remaining queries and layouts.
class ScreenAdaptUtil {
 public:
  static constexpr int StandDpi = 160;
  static constexpr int CutoutSizeInVivo = 32;
  static constexpr int CutoutSizeInOppo = 80;

  static bool HasCutoutInScreen() { return false; }
  static int CutoutSize() { return 0; }
  static bool IsPad() { return false; }
  static bool IsAS() { return false; }
  // These would ask the vendor through an Android bridge, which this build has
  // none of: no cutout is reported.
  static bool HasCutoutInOppo() { return false; }
  static bool HasCutoutInXiaomi() { return false; }
  static int CutoutSizeInXiaomi() { return 0; }

  // Keeps `size` units free at the left of the stage: lays the UI root out beside it
  // now and again after every stage resize.
  static void AdaptCutoutScreen(int size);
  static int adaptedCutoutSize() { return cutoutSize_; }

  // True (and recorded) when the screen is at least twice as wide as it is tall,
  // the case in which the stage should match the screen width.
  static bool AdaptWidthAspect();
  static bool matchWidth() { return matchWidth_; }

 private:
  static void LayOutRoot();
  static inline int cutoutSize_ = 0;
  static inline bool matchWidth_ = false;
};

}  // namespace game
