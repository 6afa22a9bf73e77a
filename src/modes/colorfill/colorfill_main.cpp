#include "modes/colorfill/colorfill_main.h"

#include <algorithm>
#include <string>

#include "framework/window/ui_tool.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "platform/core/log.h"

namespace game::colorfill {

ColorFillMain& ColorFillMain::inst() {
  static ColorFillMain main;
  return main;
}

FillOneLineMain& FillOneLineMain::inst() {
  static FillOneLineMain main;
  return main;
}

void GridPathMain::LoadData() {
  const int classId = static_cast<int>(GameSltInfo::mode) + 1;
  const int levelId = GameSltInfo::num;
  const int gameName = static_cast<int>(GameSltInfo::name);
  const std::string package = package_;
  UITool::LoadUIPackage(
      package, [this, classId, levelId, gameName] { OnLoadComplete(classId, levelId, gameName); }, true,
      [package] { GameDispatch::RefuseLevel("the " + package + " UI package did not load", true); });
}

bool GridPathMain::OnLoadComplete(int classId, int levelId, int gameName) {
  ++loadCount;
  if (loadCount < PRELOAD_COUNT) return false;
  return GameDispatch::OpenLevel(window_, [this, classId, levelId, gameName] {
    // The loader names a missing or malformed file in its own Error line.
    return OnLoadLevelDataCompleted(ColorFillLoadTool::inst().LoadLevelData(classId, levelId, gameName));
  });
}

bool GridPathMain::OnLoadLevelDataCompleted(const std::optional<LevelData>& levelData) {
  if (!levelData) return false;
  LevelData level = *levelData;
  Prepare(level);
  return model_.SetLevelData(level);
}

void ColorFillMain::Prepare(LevelData& level) const { KeepKnownGuides(level); }

void KeepKnownGuides(LevelData& level) {
  if (!level.lstGuide) return;
  const auto& names = UIColorFillPlayFrame::kGuideNames;
  std::erase_if(*level.lstGuide, [&](const ColorFillGuideStruct& g) {
    if (std::find(names.begin(), names.end(), g.guideTranslation) != names.end()) return false;
    platform::Log::Warning("ColorFill level " + std::to_string(level.level) + "_" + std::to_string(level.stage) +
                           ": no guide animation \"" + g.guideTranslation + "\"; that guide step is skipped");
    return true;
  });
}

}  // namespace game::colorfill
