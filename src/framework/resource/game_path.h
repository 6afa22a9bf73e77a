#pragma once
#include <string>
#include <string_view>

namespace game {

// Resource paths (relative to the packaged resources, no extension) and the few
// computed roots.
struct GamePath {
  static constexpr std::string_view SOUND = "Sound/";
  static constexpr std::string_view LANGUE = "Langue/";
  static constexpr std::string_view SFX_LINK_POINT = "Sound/OneLine/link_point";
  static constexpr std::string_view SUDOKU_SOUND_DIR = "Sound/Sudoku/";
  static constexpr std::string_view SUDOKU_PREFABS_DIR = "Prefabs/Sudoku/";
  static constexpr std::string_view COMMON_EFFECT_DIR = "Prefabs/Common/";

  // Set by Init. Only UI is read by the game; the others are kept for tools.
  static inline std::string Release;  // the first packaged-resources root on disk
  static inline std::string EditorGameResources;
  static inline std::string ReleaseGameResources;
  static inline std::string StremingAssets;
  static inline std::string Assets;  // EditorGameResources in the editor, else ReleaseGameResources
  static inline std::string UI = "Ui/";

  static void Init(bool editor);

  // "ui://" + package + "/" + item.
  static std::string GetUiResUrl(std::string_view packageName, std::string_view resName);
  // basePath + "#" + resName: a sprite of a sheet, as MyGLoader reads it.
  static std::string GetUiExternalUrl(std::string_view basePath, std::string_view resName);
};

}  // namespace game
