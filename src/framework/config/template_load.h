#pragma once

#include <pugixml.hpp>

namespace game {

// Loads the three design tables once at start-up.
class TemplateLoad {
 public:
  static TemplateLoad& inst();

  // "template/CharExp", "template/StageExp_table", "template/AchievementTemplate_table",
  // in that order, each into its table class.
  void LoadTemplate();

 private:
  TemplateLoad() = default;
  void OnLoadCharExpCompleted(const pugi::xml_node& xml);
  void OnLoadStageExpCompleted(const pugi::xml_node& xml);
  void OnLoadAchievementDataComplete(const pugi::xml_node& xml);
};

}  // namespace game
