#pragma once

namespace tween {

// Easing curves: In starts slow, Out ends slow, InOut does both.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,          // overshoot 1.70158
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased progress for `t` in 0..1 (clamped). Exactly 0 at 0 and 1 at 1; Back and
// Elastic leave 0..1 in between.
float Evaluate(Ease ease, float t);

const char* EaseName(Ease ease);

}  // namespace tween
