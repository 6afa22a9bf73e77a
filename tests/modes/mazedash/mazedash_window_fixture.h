#pragma once
// The MazeDash window booted headless with the real packages: the start-up registered
// with the dispatcher, the finish window, the top bar and the hint button, stand-ins
// for the lobby's screens, and a configuration and levels of the test's own in a
// resource root of its own. Swipes are pointer paths across the frame.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/finish_window.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_test_support.h"
#include "lobby/lobby_utils.h"
#include "lobby/prefs_def.h"
#include "modes/mazedash/mazedash_init.h"
#include "modes/mazedash/mazedash_window.h"
#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/rules/mazedash_model.h"
#include "modes/mazedash/views/mazedash_views.h"
#include "platform/audio/audio_system.h"
#include "platform/core/json.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/roulette_model.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"

namespace mazedash_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::mazedash;
using D = MazeDashDirection;

inline MazeDashLevelItemData Wall() { return {1, {{0, 1, 2, 3}}}; }
inline MazeDashLevelItemData Breakable() { return {2, {{0, 1, 2, 3}, {}}}; }
inline MazeDashLevelItemData Arrow(D d) {
  return {3, {{static_cast<int>(MazeDashModelTool::GetReverseDirection(d))}, {static_cast<int>(d)}, {}}};
}
inline MazeDashLevelItemData Portal() { return {4, {{}, {}}}; }
inline MazeDashLevelItemData Key() { return {5, {{}}}; }
inline MazeDashLevelItemData Lock() { return {6, {{0, 1, 2, 3}, {}}}; }

// A level drawn as rows of text: '.' free, '#' hole, 'P' a player's start, 'W' wall,
// 'B' breakable wall, 'K' key, 'L' lock, 'T' portal, '>' 'v' '<' '^' arrows. Keys,
// locks and portals are linked in reading order: every lock to every key, portals in
// pairs.
inline MazeDashLevelData Draw(const std::vector<std::string>& rows, const std::vector<D>& answer = {}) {
  MazeDashLevelData l;
  l.mode = 2;
  l.level = 3;
  l.rowCount = static_cast<int>(rows.size());
  l.colCount = static_cast<int>(rows.front().size());
  std::vector<int> keys, locks, portals;
  for (int r = 0; r < l.rowCount; ++r)
    for (int c = 0; c < l.colCount; ++c) {
      const int cell = r * l.colCount + c;
      const char ch = rows[r][c];
      l.lstMapData.push_back(ch == '#' ? MazeDashMapState::CANT_PASS : MazeDashMapState::CAN_PASS);
      switch (ch) {
        case 'P': l.lstPlayerData.push_back({cell}); break;
        case 'W': l.dicItemData[cell] = Wall(); break;
        case 'B': l.dicItemData[cell] = Breakable(); break;
        case 'K': l.dicItemData[cell] = Key(); keys.push_back(cell); break;
        case 'L': l.dicItemData[cell] = Lock(); locks.push_back(cell); break;
        case 'T': l.dicItemData[cell] = Portal(); portals.push_back(cell); break;
        case '>': l.dicItemData[cell] = Arrow(D::RIGHT); break;
        case 'v': l.dicItemData[cell] = Arrow(D::DOWN); break;
        case '<': l.dicItemData[cell] = Arrow(D::LEFT); break;
        case '^': l.dicItemData[cell] = Arrow(D::UP); break;
        default: break;
      }
    }
  for (int lock : locks) {
    l.dicPosRelation[lock] = keys;
    for (int k : keys) l.dicPosRelation[k].push_back(lock);
  }
  for (size_t i = 0; i + 1 < portals.size(); i += 2) {
    l.dicPosRelation[portals[i]] = {portals[i + 1]};
    l.dicPosRelation[portals[i + 1]] = {portals[i]};
  }
  l.SetAnswer(answer);
  return l;
}

class MazeDashWindowTest : public test_support::KindWindowTest {
 protected:
  void SetUp() override {
    KindWindowTest::SetUp();
    WriteConfig(MakeStandardConfigData().ToJson());
  }
  void RegisterKindWindows() override { RegisterMazeDash(); }
  void ResetKind() override {
    MazeDashModel::inst().SetLevelData(std::nullopt);
    MazeDashModel::inst().SetConfigData(std::nullopt);
  }

  void WriteFile(const std::string& name, const std::string& text) {
    WriteResource(std::filesystem::path("bundle") / "MazeDash" / (name + ".json"), text);
  }
  void WriteConfig(const std::string& text) { WriteFile("Config", text); }
  void WriteLevel(int mode, int level, const std::string& text) {
    WriteFile(std::to_string(mode) + "_" + std::to_string(level), text);
  }

  MazeDashWindow* Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::MAZE_DASH, false);
    driver_->Step();
    return Window();
  }
  // Writes `level` as stage `stage` of `mode` (its own mode and level numbers follow),
  // joins it and lets the opening transition end.
  MazeDashWindow* Play(MazeDashLevelData level, GameMode mode = GameMode::NORMAL, int stage = 3) {
    level.mode = static_cast<int>(mode) + 1;
    level.level = stage;
    WriteLevel(level.mode, stage, level.ToJson());
    Join(mode, stage);
    Step(0.5f);
    return Window();
  }

  static MazeDashWindow* Window() { return dynamic_cast<MazeDashWindow*>(WindowManager::Get(WindowId::MAZE_DASH)); }
  static MazeDashModel& Model() { return MazeDashModel::inst(); }
  static std::vector<int> Body(int player = 0) { return Model().lstPlayerModel.at(player).lstPlayerBody; }

  // One finger from the middle of the board, `dx`, `dy` pixels away in a few frames.
  void Swipe(float dx, float dy) {
    const platform::Vec2 from{320, 560};
    driver_->Drag(from, {from.x + dx, from.y + dy}, 4);
  }
  void Swipe(D d) {
    constexpr float kLen = 160;
    switch (d) {
      case D::RIGHT: Swipe(kLen, 0); break;
      case D::DOWN: Swipe(0, kLen); break;
      case D::LEFT: Swipe(-kLen, 0); break;
      case D::UP: Swipe(0, -kLen); break;
    }
  }
  // Swipes and waits until the slide has been played back.
  void SwipeAndSettle(D d) {
    Swipe(d);
    Step(0.4f);
  }
};

}  // namespace mazedash_test
