#pragma once
// The Moonie window booted headless with the real packages (see the kind window
// fixture), its levels and colour table written into the test's own resource root.
// Boards are drawn as rows of text; swipes are pointer paths across the frame.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/moonie/moonie_init.h"
#include "modes/moonie/moonie_manager.h"
#include "modes/moonie/moonie_window.h"
#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/views/moonie_views.h"
#include "platform/testing/driver.h"

namespace moonie_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::moonie;
using D = MoveDirection;

// '#' wall, '.' walkable, 'P' the start; the stored solution is the cells `swipes` visit.
inline MoonieLevelData Draw(const std::vector<std::string>& rows, const std::vector<D>& swipes = {}) {
  const int w = static_cast<int>(rows.front().size()), h = static_cast<int>(rows.size());
  std::vector<int> codes;
  for (const std::string& row : rows)
    for (char c : row)
      codes.push_back(c == '#' ? static_cast<int>(LatticeType::NO_WALK)
                      : c == 'P' ? static_cast<int>(LatticeType::PLAYER_POS)
                                 : static_cast<int>(LatticeType::CAN_WALK));
  MoonieLevelData level = MoonieLevelData::FromCells(w, h, codes);
  if (!swipes.empty()) level.SetSolution(CellsOfSwipes(level, swipes));
  return level;
}

// Painted by RIGHT, UP, LEFT, DOWN: the guided stages' shape.
inline MoonieLevelData Loop() {
  return Draw({"#######", "#.....#", "#.###.#", "#P....#", "#######"}, {D::RIGHT, D::UP, D::LEFT, D::DOWN});
}

// Seven slides, six turns in between: one hint shows five turns, the next the rest.
inline MoonieLevelData Zigzag() {
  return Draw({"#########", "#P......#", "#######.#", "#.......#", "#.#######", "#.......#", "#######.#",
               "#.......#", "#########"},
              {D::RIGHT, D::DOWN, D::LEFT, D::DOWN, D::RIGHT, D::DOWN, D::LEFT});
}

class MoonieWindowTest : public test_support::KindWindowTest {
 protected:
  void SetUp() override {
    KindWindowTest::SetUp();
    WriteColors(kColors);
  }
  void RegisterKindWindows() override { RegisterMoonie(); }
  void ResetKind() override {
    MoonieModel::inst().levelData.reset();
    MoonieModel::inst().allColorLattice.clear();
  }

  // Five skins, each colour easy to tell from the others and from the floor.
  static constexpr const char* kColors =
      "a,250,10,10,255\n\nb,10,250,10,255\nc,10,10,250,255\nd,250,250,10,255\ne,10,250,250,255\n";

  void WriteColors(const std::string& text) { WriteResource("bundle/Moonie/AllColor.txt", text); }
  void WriteLevel(GameMode mode, int stage, const std::string& text) {
    WriteResource(std::filesystem::path("bundle") / "Moonie" /
                      (std::to_string(static_cast<int>(mode) + 1) + "_" + std::to_string(stage) + ".json"),
                  text);
  }

  MooniePlayWindow* Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::MOONIE, false);
    driver_->Step();
    return Window();
  }
  // Writes `level` as the stage, joins it and lets the opening end.
  MooniePlayWindow* Play(const MoonieLevelData& level, GameMode mode = GameMode::NORMAL, int stage = 3) {
    WriteLevel(mode, stage, level.ToJson());
    Join(mode, stage);
    Step(0.5f);
    return Window();
  }

  static MooniePlayWindow* Window() {
    return dynamic_cast<MooniePlayWindow*>(WindowManager::Get(WindowId::MOONIE));
  }

  // One finger from the middle of the board, `dx`, `dy` pixels away in a few frames.
  void Drag(float dx, float dy) {
    const platform::Vec2 from{320, 560};
    driver_->Drag(from, {from.x + dx, from.y + dy}, 4);
  }
  void Swipe(D d) {
    constexpr float kLen = 120;
    switch (d) {
      case D::RIGHT: Drag(kLen, 0); break;
      case D::DOWN: Drag(0, kLen); break;
      case D::LEFT: Drag(-kLen, 0); break;
      case D::UP: Drag(0, -kLen); break;
      default: break;
    }
  }
  // Swipes and waits until the slide has been played back.
  void SwipeAndSettle(D d) {
    Swipe(d);
    Step(0.4f);
  }
};

}  // namespace moonie_test
