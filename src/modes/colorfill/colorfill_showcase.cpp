// The busiest ColorFill screen, for the screen benchmark and screenshots: the shipped
// level with the most kinds of special cells (keys, locks, arrows, number cells) and
// then the most cells, in the middle of play: every colour of the tip order but the
// last laid along its solution, the last one half way.
#include <utility>

#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/colorfill/colorfill_init.h"
#include "modes/colorfill/colorfill_window.h"
#include "modes/colorfill/views/colorfill_views.h"

namespace game::colorfill {
namespace {

ColorFillWindow* Window() { return dynamic_cast<ColorFillWindow*>(WindowManager::Get(WindowId::COLORFILL_MAIN)); }

int SpecialKinds(const LevelData& l) {
  auto has = [](const auto& list) { return list && !list->empty() ? 1 : 0; };
  return has(l.lstKeys) + has(l.lstLocks) + has(l.lstArrowList) + has(l.lstLimitNumList);
}

std::pair<GameMode, int> BusiestLevel() {
  std::pair<GameMode, int> best{GameMode::EASY, 1};
  int bestKinds = -1, bestCells = -1;
  for (int m = 0; m < static_cast<int>(GameMode::DEF); ++m) {
    const auto mode = static_cast<GameMode>(m);
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, GameName::COLOR_FILL);
    if (!info) continue;
    for (int stage = 1; stage <= info->stageNum; ++stage) {
      const auto level = ColorFillLoadTool::inst().LoadLevelData(m + 1, stage, static_cast<int>(GameName::COLOR_FILL));
      if (!level) continue;
      const int kinds = SpecialKinds(*level), cells = level->cellCount();
      if (kinds > bestKinds || (kinds == bestKinds && cells > bestCells)) {
        best = {mode, stage};
        bestKinds = kinds;
        bestCells = cells;
      }
    }
  }
  return best;
}

// Lays the colours once the board stands and has faded in.
bool MidPlay(bool& laid) {
  ColorFillWindow* w = Window();
  if (!w || !w->playFrame()) return false;
  ColorFillPlay& play = w->play();
  GridPathModel& model = play.model();
  if (static_cast<int>(model.lstGridPoint.size()) != model.cellCount() || !w->CellView(model.cellCount() - 1))
    return false;
  if (!laid) {
    const auto& order = model.lstTipOrder;
    for (size_t i = 0; i < order.size(); ++i) {
      const auto* tip = model.lstColorPointTip.Find(order[i]);
      if (!tip || tip->size() < 2) continue;
      const size_t upTo = i + 1 < order.size() ? tip->size() : tip->size() / 2 + 1;
      play._selectGridPoint = model.lstGridPointTip[tip->front()].idx;
      for (size_t j = 1; j < upTo; ++j) play.CreateOneGridPoint(model.lstGridPointTip[(*tip)[j]].idx);
    }
    play._selectGridPoint = -1;
    (void)play.TakeChanges();
    w->DrawAllGridColor();
    laid = true;
    return false;
  }
  // Every cell shown at full size (the fade-ins are over).
  for (int i = 0; i < model.cellCount(); ++i) {
    const UIColorGridRender* v = w->CellView(i);
    if (!v || play.IsLock(i)) continue;
    if (!v->visible() || v->alpha() < 1.0f || v->scaleX() < 1.0f) return false;
  }
  return true;
}

}  // namespace

void RegisterColorFillShowcases() {
  RegisterShowcase({"colorfill-board", "Preload",
                    [] {
                      const auto [mode, stage] = BusiestLevel();
                      LobbyUtils::JoinGame(stage, mode, GameName::COLOR_FILL, false);
                    },
                    [laid = false]() mutable { return MidPlay(laid); }});
}

}  // namespace game::colorfill
