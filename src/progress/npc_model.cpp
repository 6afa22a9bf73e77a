/*
 * Fetches a text asset, has it parsed into plain names and keeps them as NpcData in one shared
 * model created on first use. Translation happens on each name() call, so a language change needs
 * no reload.
 */
#include "progress/npc_model.h"

#include <memory>

#include "framework/langue/langue_model.h"
#include "framework/resource/asset_manager.h"
#include "platform/core/log.h"
#include "progress/npc_names.h"

namespace game {
namespace {

std::unique_ptr<NpcModel>& Slot() {
  static std::unique_ptr<NpcModel> s;
  return s;
}

}  // namespace

std::string NpcData::name() const { return LangueModel::inst().Translation(name_t); }

NpcModel& NpcModel::inst() {
  auto& s = Slot();
  if (!s) s.reset(new NpcModel());
  return *s;
}

void NpcModel::ResetInstance() { Slot().reset(); }

void NpcModel::Init() {
  AssetManager::LoadTextAsset(NAME_DATA_PATH, [this](std::shared_ptr<platform::TextAsset> asset) {
    if (!asset) {
      platform::Log::Error("Load RandomNameData Fail!!!");
      return;
    }
    auto names = ParseNpcNames(asset->text);
    if (!names) return;
    std::vector<NpcData> list;
    list.reserve(names->size());
    for (auto& n : *names) list.push_back(NpcData{std::move(n)});
    // The list is replaced whole and only after a successful parse, so a failed load or parse
    // keeps the earlier value.
    arrNpcData = std::move(list);
  });
}

}  // namespace game
