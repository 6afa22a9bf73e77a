/*
 * Brings stored progress into line with the catalogue before the lobby is shown, then opens it.
 * Awake runs one fixed sequence of catalogue, pass counts, record repair, level and experience,
 * and unlocks, where later steps read what earlier ones left in LobbyModel, StageModel and
 * CharModel. The one-time steps guard themselves with a preference. Start then opens the window,
 * puts up the banner and registers two listeners, which OnDestroy takes away again.
 */
#include "lobby/lobby_start.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/window/window_manager.h"
#include "lobby/game_theme_tool.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/prefs_def.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"
#include "platform/gui/relations.h"
#include "progress/brain_model.h"
#include "progress/char_model.h"
#include "progress/mission_manager.h"

namespace game {

namespace {
void InitMissions() { MissionManager::Init(); }
void InitBrainValue() { BrainModel::inst().InitBrainValue(LobbyModel::inst()); }
}  // namespace

std::function<void()> LobbyStartServices::initMissions = InitMissions;
std::function<void()> LobbyStartServices::initBrainValue = InitBrainValue;
// Unlike the two above, this one has no default: ShowBanner does nothing until it is filled.
std::function<std::shared_ptr<gui::GComponent>()> LobbyStartServices::createBanner;

void LobbyStartServices::Clear() {
  initMissions = InitMissions;
  initBrainValue = InitBrainValue;
  createBanner = nullptr;
}

using platform::Prefs;

void LobbyStart::Awake() { RunStartSequence(); }

void LobbyStart::RunStartSequence() {
  if (initlized_) return;
  initlized_ = true;
  LobbyModel& model = LobbyModel::inst();
  StageModel::inst();
  // The order matters. The repairs walk the catalogue, so it is loaded first; the records are
  // cleaned before the experience is summed from the pass counts; and the level must be known
  // before CheckLevelGameUnlock compares it with each game's unlockLevel.
  model.Init4Dev();
  RebuildPassCountsOnce();
  RepairTangramRecordsOnce();
  CleanUpRecords();
  if (LobbyStartServices::initMissions) LobbyStartServices::initMissions();
  RecomputeLevelAndExp();
  LobbyUtils::CheckLevelGameUnlock();
  OldPlayerUnlockOnce();
  if (LobbyStartServices::initBrainValue) LobbyStartServices::initBrainValue();
}

void LobbyStart::RebuildPassCountsOnce() {
  // The presence of the key is the mark, whatever its value, so the forced rewrite below cannot
  // overwrite later counts.
  if (Prefs::HasKey(PrefsDef::IS_PASS_STAGE_INIT)) return;
  LobbyUtils::InitAllPassStage();
  Prefs::SetInt(PrefsDef::IS_PASS_STAGE_INIT, 1);
}

void LobbyStart::RepairTangramRecordsOnce() {
  if (Prefs::GetInt(PrefsDef::REPAIRED_RECORD_BUG_1_6_1_7781, 0) != 0) return;
  LobbyModel& model = LobbyModel::inst();
  StageModel& stages = StageModel::inst();
  if (const GameBrief* brief = model.GetGameBrief(GameName::TANGRAM)) {
    // GameMode counts tiers from 0 and the records count them from 1, so t = 0 is written as level
    // 1.
    for (size_t t = 0; t < brief->arrInfos.size() && IsTier(static_cast<int>(t)); ++t) {
      const auto mode = static_cast<GameMode>(t);
      const int stageNum = brief->arrInfos[t].stageNum;
      const int passed = model.GetPassStageNum(GameName::TANGRAM, mode);
      // Records past the tier's end would only be deleted again with the count capped,
      // so cap here and never loop over a stored count that is out of all reason.
      for (int s = 1; s <= std::min(passed, stageNum); ++s)
        stages.UpdateRecord(GameName::TANGRAM, static_cast<int>(t) + 1, s, 0);
      if (passed > stageNum) model.SavePassStageNum(GameName::TANGRAM, mode, stageNum, true);
    }
  }
  Prefs::SetInt(PrefsDef::REPAIRED_RECORD_BUG_1_6_1_7781, 1);
}

void LobbyStart::CleanUpRecords() {
  LobbyModel& model = LobbyModel::inst();
  StageModel& stages = StageModel::inst();
  for (const GameBrief& brief : model.cfgGame.arrGameBrief) {
    const GameName game = brief.name;
    const StageRecordMap* records = stages.GetAllRecord(game);
    if (!records || records->empty()) continue;
    const int tiers = static_cast<int>(brief.arrInfos.size());
    // Doomed records are copied here and deleted after the walk, because deleting from the map
    // during the range loop could invalidate its iterator.
    std::vector<StageRecord> doomed;
    for (const auto& [key, r] : *records) {
      if (!IsUsableStageRecord(r)) {
        // Names no tier or stage at all: nothing to correct, only to drop.
        doomed.push_back(r);
      } else if (r.lv > tiers) {
        doomed.push_back(r);
        // With three tiers, a record of level 5 gives tier index 4, whose count is forced to 0 if
        // GameMode has that index.
        const int tier = r.lv - 1;
        if (IsTier(tier) && model.GetPassStageNum(game, static_cast<GameMode>(tier)) > 0)
          model.SavePassStageNum(game, static_cast<GameMode>(tier), 0, true);
      } else {
        const auto mode = static_cast<GameMode>(r.lv - 1);
        const int stageNum = brief.arrInfos[r.lv - 1].stageNum;
        if (r.stg > stageNum) {
          doomed.push_back(r);
          if (model.GetPassStageNum(game, mode) > stageNum) model.SavePassStageNum(game, mode, stageNum, true);
        }
      }
    }
    for (const StageRecord& r : doomed) {
      platform::Log::Info("Lobby start: dropping the record " + StageRecordKey(r.lv, r.stg) + " of " +
                          GameNameKey(game));
      stages.DeleteRecord(game, r.lv, r.stg, true);
    }
  }
}

void LobbyStart::RecomputeLevelAndExp() {
  LobbyModel& model = LobbyModel::inst();
  CharModel& chr = CharModel::inst();
  // Summed in 64 bits, since counts times expPerLevel could overflow an int. The loop below then
  // pays for one level at a time: with rows of 100 and 150, a total of 180 ends at level 2 with 80
  // left over. At maxLevel the remainder is kept as experience, capped to fit an int.
  long long total = 0;
  for (const GameBrief& brief : model.cfgGame.arrGameBrief) {
    if (!IsNamedGame(static_cast<int>(brief.name))) continue;
    total += static_cast<long long>(model.FetchPassCount(brief.name)) * brief.expPerLevel;
  }
  int level = 1;
  while (level < chr.maxLevel) {
    const CharLevelData* row = chr.LevelRow(level);
    // A row needing nothing would loop for ever without gaining anything.
    if (!row || row->exp <= 0 || total < row->exp) break;
    total -= row->exp;
    ++level;
  }
  chr.level = level;
  chr.exp = static_cast<int>(std::min<long long>(total, INT32_MAX));
}

void LobbyStart::OldPlayerUnlockOnce() {
  // On a first awake nothing is unlocked, but the mark below is still written, so the free unlock
  // is not given at a later start.
  if (!CharModel::inst().isFirstAwake && Prefs::GetInt(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK, 0) == 0) {
    LobbyModel& model = LobbyModel::inst();
    for (int v = 0; v < kGameCount; ++v)
      if (IsNamedGame(v)) model.SaveUnlockState(static_cast<GameName>(v), UnlockState::UNLOCK);
  }
  Prefs::SetInt(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK, 1);
}

void LobbyStart::SettleFirstStart() { Prefs::SetInt(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK, 1); }

void LobbyStart::Start() {
  LobbyUtils::OpenLobby();
  ShowBanner();
  levelToken_ = CharModel::inst().AddListener(CharEvent::LEVEL_UPDATE, [this] { OnCharLevelUpdate(); });
  Message::AddListener(MsgType::PRELOAD_FINISH, this, &LobbyStart::OnPreloadFinish);
  listening_ = true;
}

void LobbyStart::ShowBanner() {
  if (_frmFakeBanner || !LobbyStartServices::createBanner) return;
  _frmFakeBanner = LobbyStartServices::createBanner();
  if (!_frmFakeBanner) return;
  gui::GRoot& root = gui::GRoot::inst();
  _frmFakeBanner->SetSortingOrder(kBannerOrder);
  root.AddChild(_frmFakeBanner);
  _frmFakeBanner->SetWidth(root.width());
  // Sits on the bottom edge: a root 1920 high and a banner 150 high give y = 1770. The relations
  // keep it there, at full width, when the root is resized.
  _frmFakeBanner->SetXY(0, root.height() - _frmFakeBanner->height());
  _frmFakeBanner->AddRelation(&root, gui::RelationType::Width);
  _frmFakeBanner->AddRelation(&root, gui::RelationType::BottomBottom);
  // Hidden while the preload window is open; OnPreloadFinish shows it.
  _frmFakeBanner->SetVisible(!WindowManager::Opened(WindowId::PRELOAD));
}

void LobbyStart::OnCharLevelUpdate() { LobbyUtils::CheckLevelGameUnlock(); }

void LobbyStart::OnPreloadFinish() {
  if (_frmFakeBanner) _frmFakeBanner->SetVisible(true);
}

void LobbyStart::OnDestroy() {
  // Start may not have run yet, and then there is nothing to remove. Both listeners hold this
  // object, so they must not outlive it.
  if (listening_) {
    CharModel::inst().RemoveListener(CharEvent::LEVEL_UPDATE, levelToken_);
    Message::RemoveListener(MsgType::PRELOAD_FINISH, this, &LobbyStart::OnPreloadFinish);
  }
  listening_ = false;
  levelToken_ = 0;
  if (_frmFakeBanner) {
    if (_frmFakeBanner->parent()) _frmFakeBanner->parent()->RemoveChild(_frmFakeBanner.get(), true);
    else _frmFakeBanner->Dispose();
    _frmFakeBanner.reset();
  }
}

void BuildLobbyScene() {
  platform::GameObject::Create("InitLobby")->AddComponent<LobbyStart>();
  platform::GameObject::Create("GameThemeEffectManager")->AddComponent<GameThemeEffectManager>();
  if (LobbyStart::LobbySceneExtras) LobbyStart::LobbySceneExtras();
}

}  // namespace game
