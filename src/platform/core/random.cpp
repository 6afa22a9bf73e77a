/*
 * Draws its values from one generator built on first use, so equal seeds and equal calls repeat a
 * run.
 */
#include "platform/core/random.h"

namespace platform {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Drawn in double; rounding to float can land on max itself.
  std::uniform_real_distribution<double> d(min, max);
  float v = static_cast<float>(d(Engine()));
  return v > max ? max : v;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(Engine());
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    // Braces evaluate left to right, fixing the draw order.
    Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.x * v.x + v.y * v.y + v.z * v.z <= 1.0f) return v;
  }
}

}  // namespace platform
