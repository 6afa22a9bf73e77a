// The busiest Escape screen, for the screen benchmark and screenshots: the shipped
// level with the most blocks, then the most cells.
#include <tuple>
#include <utility>

#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/escape/escape_init.h"
#include "modes/escape/escape_window.h"
#include "modes/escape/rules/escape_map.h"
#include "platform/core/resources.h"

namespace game::escape {
namespace {

// Null when the window is not there or is of another class.
EscapeWindow* Window() { return dynamic_cast<EscapeWindow*>(WindowManager::Get(WindowId::ESCAPE)); }

// Reads and parses every Escape level of each tier to find the fullest one. Missing or refused
// levels are skipped, and if none can be read the answer is the first easy stage.
std::pair<GameMode, int> BusiestLevel() {
  std::pair<GameMode, int> best{GameMode::EASY, 1};
  // Starting at -1 lets any level that parses replace the default.
  int bestBlocks = -1, bestCells = -1;
  for (int m = 0; m < static_cast<int>(GameMode::DEF); ++m) {
    const auto mode = static_cast<GameMode>(m);
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, GameName::ESCAPE);
    if (!info) continue;
    for (int stage = 1; stage <= info->stageNum; ++stage) {
      const auto text = platform::Resources::Instance().Load<platform::TextAsset>(EscapeIO::LevelPath(m + 1, stage));
      if (!text) continue;
      const EscapeParsed level = ParseEscapeMap(text->text);
      if (!level) continue;
      const int blocks = static_cast<int>(level.value->cellData.size()), cells = level.value->CellCount();
      // Tuples compare blocks first and cells only on a tie: 12 blocks with 30 cells beat 12 with
      // 28, and also 11 with 36. A full tie keeps the earlier level.
      if (std::make_tuple(blocks, cells) > std::make_tuple(bestBlocks, bestCells)) {
        best = {mode, stage};
        bestBlocks = blocks;
        bestCells = cells;
      }
    }
  }
  return best;
}

}  // namespace

void RegisterEscapeShowcases() {
  RegisterShowcase({"escape-board", "Preload",
                    [] {
                      // The scan runs when the showcase starts, not when it is registered.
                      const auto [mode, stage] = BusiestLevel();
                      LobbyUtils::JoinGame(stage, mode, GameName::ESCAPE, false);
                    },
                    [] {
                      // Ready only once the window, its play frame and the view of block 0 all
                      // exist; the order guards each call against null.
                      EscapeWindow* w = Window();
                      return w && w->playFrame() && w->EscaperView(0) != nullptr;
                    }});
}

}  // namespace game::escape
