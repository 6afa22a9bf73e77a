#pragma once
#include <memory>

#include "platform/gui/gloader.h"

namespace game {

// The loader class of every UI package: urls that are not package addresses are
// read through AssetManager — "path" (a single sprite) or "sheet#sprite".
class MyGLoader : public gui::GLoader {
 public:
  // Makes MyGLoader the class of every loader the toolkit creates.
  static void Install();

 protected:
  void LoadExternal() override;
  void FreeExternal(const std::shared_ptr<gfx::Sprite>& sprite) override;
  void OnLoadResComplete(std::shared_ptr<gfx::Sprite> sprite);
};

}  // namespace game
