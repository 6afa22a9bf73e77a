// Pictures come from resource folders a damaged install or a modder may fill: the
// decoder must refuse what it cannot draw without crashing or leaking, whatever the
// extension says (the first byte picks one, so PNG, SVG and sniffing all get turns).
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gfx/renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kExtensions[] = {".png", ".svg", ""};
  const char* ext = kExtensions[data[0] % 3];
  std::string error;
  auto image = gfx::Image::Decode(std::span<const uint8_t>(data + 1, size - 1), ext, &error);
  if (image && (image->width() <= 0 || image->height() <= 0 || image->width() > 16384 || image->height() > 16384))
    __builtin_trap();
  if (!image && error.empty()) __builtin_trap();
  return 0;
}
