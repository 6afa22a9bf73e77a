/*
 * Fills the three design tables from packaged XML. LoadTemplate requests the files one after
 * another, and the callback of each hands the record list to its table's Init.
 */
#include "framework/config/template_load.h"

#include "framework/config/template_manager.h"
#include "framework/config/template_tables.h"

namespace game {

namespace {
// The trailing slash is needed, because directory and name are joined as plain text.
constexpr const char* kTemplateDir = "template/";
}

TemplateLoad& TemplateLoad::inst() {
  static TemplateLoad load;
  return load;
}

// Callbacks run before LoadSingleXml returns. A file that yields no record list skips its Init,
// and the next is still tried.
void TemplateLoad::LoadTemplate() {
  TemplateManager::LoadSingleXml(kTemplateDir, "CharExp",
                                 [this](const pugi::xml_node& xml) { OnLoadCharExpCompleted(xml); });
  TemplateManager::LoadSingleXml(kTemplateDir, "StageExp_table",
                                 [this](const pugi::xml_node& xml) { OnLoadStageExpCompleted(xml); });
  TemplateManager::LoadSingleXml(kTemplateDir, "AchievementTemplate_table",
                                 [this](const pugi::xml_node& xml) { OnLoadAchievementDataComplete(xml); });
}

void TemplateLoad::OnLoadCharExpCompleted(const pugi::xml_node& xml) { CharLevelTemplateData::Init(xml); }

void TemplateLoad::OnLoadStageExpCompleted(const pugi::xml_node& xml) { StageExpTemplateData::Init(xml); }

void TemplateLoad::OnLoadAchievementDataComplete(const pugi::xml_node& xml) { AchievementTemplateData::Init(xml); }

}  // namespace game
