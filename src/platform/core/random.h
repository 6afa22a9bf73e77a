#pragma once
#include <cstdint>
#include <random>

#include "platform/core/math.h"

namespace platform {

// The game's one random source, seedable so tests and scripted runs repeat.
class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform in [min, max] (both ends included, as float ranges usually are).
  static float Range(float min, float max);
  // Uniform in [min, max); returns min when max <= min.
  static int Range(int min, int max);
  // A point inside the unit sphere.
  static Vec3 InsideUnitSphere();
  static float Value() { return Range(0.0f, 1.0f); }
  static std::mt19937_64& Engine();
};

}  // namespace platform
