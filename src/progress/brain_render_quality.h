#pragma once

namespace game {

// The anti-aliasing level of what the game draws, as samples per pixel (0 or 1: none).
// The renderer has no multisampling of its own, so drawing code that can soften its
// edges reads this and does so at 2 samples or more. Whoever raises it for a screen
// saves the value it found and puts that back when the screen goes.
class RenderQuality {
 public:
  static int antiAliasing() { return antiAliasing_; }
  // Negative values count as 0.
  static void SetAntiAliasing(int samples) { antiAliasing_ = samples < 0 ? 0 : samples; }
  static bool smoothEdges() { return antiAliasing_ >= 2; }

 private:
  static inline int antiAliasing_ = 0;
};

}  // namespace game
