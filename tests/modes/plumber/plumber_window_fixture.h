#pragma once
// The Plumber window booted headless with the real packages: the start-up registered
// with the dispatcher, the finish window, the in-game top bar and the hint button,
// stand-ins for the lobby's screens, and level files of the test's own in a resource
// root of its own.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/sound/sound_tool.h"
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
#include "modes/plumber/plumber_init.h"
#include "modes/plumber/plumber_window.h"
#include "modes/plumber/rules/plumber_fixture.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/audio/audio_system.h"
#include "platform/core/resources.h"
#include "platform/core/application.h"
#include "platform/core/json.h"
#include "platform/gfx/assets.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gobject.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/testing/driver.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/roulette_model.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"
#include "modes/plumber/views/pipe_views.h"
#include "modes/plumber/views/plumber_views.h"

namespace plumber_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::plumber;
using namespace game::plumber::testfix;

// A screen another part of the game owns: it only shows that it opened.
class StandIn : public game::WindowExtend {
 public:
  StandIn() = default;
};

// A level file in the packaged format: pipes and the stored answer paths.
struct LevelFile {
  int length;
  std::vector<P> pipes;
  std::vector<std::vector<std::pair<int, int>>> answers;
  std::string Text() const { return Wrap(LevelRecord(length, pipes), answers.empty() ? "" : AnswerRecord(answers)); }
};

// 3×3, one red source at 0 leading right through a straight (answer 90, starts 0) and an
// elbow (answer 180, starts 90) into a sink at 5 below it: one tap on cell 1 and one on
// cell 2 solve it.
inline LevelFile SmallLevel() {
  return {3,
          {{0, SRC, R, 270}, {1, S, W, 0}, {2, K, W, 90}, {5, SNK, R, 180}},
          {{{0, 270}, {1, 90}, {2, 180}, {5, 180}}}};
}

// 5×5 for the first level: a red source at 10, straights at the guide's cells 11, 12 and
// 13 (each a tap from its answer), the sink at 14.
inline LevelFile GuideLevel() {
  return {5,
          {{10, SRC, R, 270}, {11, S, W, 0}, {12, S, W, 0}, {13, S, W, 0}, {14, SNK, R, 90}},
          {{{10, 270}, {11, 90}, {12, 90}, {13, 90}, {14, 90}}}};
}

// 5×5 with blended water: red (0) and blue (4) meet in a T at 2 and run down as purple to
// the purple sink at 12; green (15) runs along to its sink at 24. Pipes start off their
// answers; the rest of the board is dry decoration (a cross, a double elbow, a T).
inline LevelFile BlendLevel() {
  return {5,
          {{0, SRC, R, 270},   {1, S, W, 0},       {2, T, W, 0},     {3, S, W, 0},     {4, SRC, B, 90},
           {7, S, W, 90},      {12, SNK, PU, 180}, {15, SRC, G, 270}, {16, S, W, 0},    {17, K, W, 0},
           {22, K, W, 90},     {23, S, W, 0},      {24, SNK, G, 90},  {6, S, W, 0},     {6, S, W, 90},
           {8, K, W, 0},       {8, K, W, 180},     {18, T, W, 90},    {20, K, W, 270}},
          {{{0, 270}, {1, 90}, {2, 270}, {7, 0}, {12, 180}},
           {{4, 90}, {3, 90}, {2, 270}, {7, 0}, {12, 180}},
           {{15, 270}, {16, 90}, {17, 180}, {22, 0}, {23, 90}, {24, 90}}}};
}

class PlumberWindowTest : public test_support::KindWindowTest {
 protected:
  void RegisterKindWindows() override { RegisterPlumber(); }
  void ResetKind() override {
    PlumberModel::inst().ClearInfo();
  }

  // Writes bundle/Plumber/stage{mode}_{level}.json under the test's resource root.
  void WriteLevel(int mode, int level, const std::string& text) {
    WriteResource(std::filesystem::path("bundle") / "Plumber" /
                      ("stage" + std::to_string(mode) + "_" + std::to_string(level) + ".json"),
                  text);
  }

  // Joins the level as the stage grid does, and lets the start-up run.
  PlumberWindow* Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::PLUMBER, false);
    driver_->Step();
    return Window();
  }
  // Writes `level` as stage `stage` of `mode` and joins it.
  PlumberWindow* Play(const LevelFile& level, GameMode mode = GameMode::NORMAL, int stage = 3) {
    WriteLevel(static_cast<int>(mode) + 1, stage, level.Text());
    return Join(mode, stage);
  }

  static PlumberWindow* Window() { return dynamic_cast<PlumberWindow*>(WindowManager::Get(WindowId::PLUMBER_MAIN)); }
  static UIPlumberPlayFrame* Board() { return Window() ? Window()->playFrame() : nullptr; }
  static UIPipeNode* Node(int index) { return Board() ? Board()->NodeAt(index) : nullptr; }
  static const PipeModel& Pipe(int index, int k = 0) { return *(*PlumberModel::inst().GetPipeModel(index))[k]; }

  // A finger tap on the middle of a cell, and the frames it takes to arrive.
  void TapCell(int index) {
    UIPipeNode* node = Node(index);
    ASSERT_NE(node, nullptr) << "no cell " << index;
    driver_->Tap(node->LocalToGlobal({node->width() / 2, node->height() / 2}));
    driver_->Step(2);
  }
  // Steps until no pipe view of the board is turning.
  void Settle() {
    for (int i = 0; i < 120 && Turning(); ++i) driver_->Step();
  }
  static bool Turning() {
    if (!Board()) return false;
    for (UIPipeNode* n : Board()->AllNodes())
      for (UIPipeView* v : n->pipeUIs())
        if (v->turning()) return true;
    return false;
  }
};

}  // namespace plumber_test
