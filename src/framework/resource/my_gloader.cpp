#include "framework/resource/my_gloader.h"

#include <string>
#include <vector>

#include "framework/resource/asset_manager.h"
#include "platform/core/log.h"
#include "platform/gui/package.h"

namespace game {

void MyGLoader::Install() {
  gui::UIObjectFactory::SetLoaderExtension([] { return std::make_shared<MyGLoader>(); });
}

void MyGLoader::LoadExternal() {
  const std::string& u = url();
  auto done = [this](std::shared_ptr<gfx::Sprite> s) { OnLoadResComplete(std::move(s)); };
  if (u.find('#') == std::string::npos) {
    AssetManager::LoadAtlas(u, done, "");
    return;
  }
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t hash = u.find('#', start);
    parts.push_back(u.substr(start, hash - start));
    if (hash == std::string::npos) break;
    start = hash + 1;
  }
  if (parts.size() != 2) {
    platform::Log::Warning("loader url must be \"sheet#sprite\" with one '#': " + u);
    OnExternalLoadFailed();
    return;
  }
  AssetManager::LoadAtlas(parts[0], done, parts[1]);
}

// Sprites stay cached by the resource store and are shared by ownership, so there
// is nothing to release here.
void MyGLoader::FreeExternal(const std::shared_ptr<gfx::Sprite>&) {}

// No origin flip: sprite sheets and gfx::Sprite::rect are both top-left, the same
// origin the toolkit draws with, so the sprite is handed over as it is.
void MyGLoader::OnLoadResComplete(std::shared_ptr<gfx::Sprite> sprite) {
  if (!sprite) {
    platform::Log::Warning("load: " + url() + " failed!");
    OnExternalLoadFailed();
    return;
  }
  OnExternalLoaded(std::move(sprite));
}

}  // namespace game
