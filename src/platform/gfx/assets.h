#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/renderer.h"

namespace gfx {

// Registers with platform::Resources the loaders of gfx::Image (".png", ".svg") and
// gfx::Sprite (the same files). Load<Sprite> gives the whole image as one sprite
// named after the file; LoadAll<Sprite> gives the named sprites of the sheet file
// "<name>.sheet.json" beside the image, or the whole-image sprite when there is
// none. Decoding makes CPU pixels only, so it is safe on the store's worker thread.
// See docs/resources.md for the sheet format.
void RegisterImageLoaders();

// The sprites a sheet describes over `image`. Throws std::runtime_error naming the
// first problem (bad JSON, a sprite without a name or outside the image, a name used twice).
std::vector<std::shared_ptr<Sprite>> ParseSpriteSheet(std::string_view json, const std::shared_ptr<Image>& image);

// "Textures/icons" (the whole image) or "Textures/icons#star" (one sprite of its sheet).
std::shared_ptr<Sprite> LoadSprite(std::string_view reference);

}  // namespace gfx
