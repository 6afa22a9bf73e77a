#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The font engine behind text drawing and metrics: DejaVu Sans from the resource
// roots, one TTF_Font per (pixel size, bold). Safe to call from any thread.
namespace gfx::detail {

struct RasterizedText {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // white, coverage in alpha; RGBA8 rows
};

// Renders one line anti-aliased at `px` pixels. False when there is nothing to
// draw or no font could be opened.
bool RasterizeText(std::string_view utf8, int px, bool bold, RasterizedText& out);

// Integer metrics of the font opened at `px`; false without a font.
bool FontMetrics(int px, bool bold, int* height, int* ascent);

}  // namespace gfx::detail
