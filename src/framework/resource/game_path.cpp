/*
 * Sets the resource roots and builds the two kinds of address that UI loaders use.
 */
#include "framework/resource/game_path.h"

#include "platform/core/resources.h"

namespace game {

void GamePath::Init(bool editor) {
  const auto& roots = platform::Resources::Instance().roots();
  // Empty when the store has no roots, as front() needs at least one.
  Release = roots.empty() ? std::string() : roots.front().string();
  EditorGameResources = "Assets/Resources/";
  ReleaseGameResources = "assets/resources/";
  StremingAssets = "Assets/StreamingAssets/";
  Assets = editor ? EditorGameResources : ReleaseGameResources;
  UI = "Ui/";
}

std::string GamePath::GetUiResUrl(std::string_view packageName, std::string_view resName) {
  std::string url = "ui://";
  url.append(packageName).append("/").append(resName);
  return url;
}

// "Ui/sheet" and "star" give "Ui/sheet#star". MyGLoader accepts exactly one '#', so neither part
// may contain one.
std::string GamePath::GetUiExternalUrl(std::string_view basePath, std::string_view resName) {
  std::string url(basePath);
  url.append("#").append(resName);
  return url;
}

}  // namespace game
