#pragma once
#include <cstdint>
#include <vector>

// Lets a renderer learn which images have died (on any thread) so it can free
// their textures at its next frame boundary.
namespace gfx::detail {

using ImageWatch = uint64_t;

ImageWatch WatchImageDeaths();
void UnwatchImageDeaths(ImageWatch watch);
// Ids of images destroyed since the last call for this watch.
void TakeDeadImages(ImageWatch watch, std::vector<uint64_t>& out);

// A fresh id from the counter images use; other texture sources (rendered strings)
// draw from it too so every id names one thing.
uint64_t NextSourceId();

}  // namespace gfx::detail
