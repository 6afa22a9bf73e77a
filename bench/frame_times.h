#pragma once
// Frame times of a headless run: each benchmark steps its own scene and reports the spread.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench {

// The run's "--frames N" (at least 10), else `frames`.
inline int FramesArg(int argc, char** argv, int frames = 300) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::max(10, std::atoi(argv[++i]));
  return frames;
}

struct FrameTimes {
  double median = 0, mean = 0, p95 = 0;  // ms
};

// Times `frames` calls of `step` (one frame each).
template <class Step>
FrameTimes TimeFrames(int frames, Step step) {
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(std::max(frames, 1)));
  for (int i = 0; i < frames; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double v : ms) sum += v;
  return {ms[ms.size() / 2], sum / static_cast<double>(ms.size()), ms[ms.size() * 95 / 100]};
}

}  // namespace bench
