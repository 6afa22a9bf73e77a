// The busiest FillOneLine screen, for the screen benchmark and screenshots: the last
// stage of the hardest tier that has stages, its first path drawn along the solution
// but for its last two cells, as a player dragging would leave it.
#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/colorfill/fillone_init.h"
#include "modes/colorfill/fillone_window.h"
#include "modes/colorfill/views/fillone_views.h"
#include "platform/core/log.h"

namespace game::colorfill {
namespace {

FillOneLineWindow* Window() { return dynamic_cast<FillOneLineWindow*>(WindowManager::Get(WindowId::FILL_ONE_LINE)); }

void JoinLargest() {
  for (int tier = static_cast<int>(GameMode::MODE15); tier >= 0; --tier) {
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(static_cast<GameMode>(tier), GameName::FILL_ONE_LINE);
    if (info && info->stageNum > 0) {
      LobbyUtils::JoinGame(info->stageNum, static_cast<GameMode>(tier), GameName::FILL_ONE_LINE, false);
      return;
    }
  }
  platform::Log::Warning("FillOneLine showcase: the catalogue lists no FillOneLine stage");
}

// Once the opening lock is over: one touch on the first path's start and the finger
// over each next solution cell, as the drag would give them, in one go.
bool AlmostDrawn() {
  FillOneLineWindow* w = Window();
  if (!w || !w->play() || !w->view() || !w->view()->touchable()) return false;
  const FillOneLineModel& model = FillOneLineModel::inst();
  if (model.lstTipOrder.empty()) return false;
  const std::vector<int32_t>* tip = model.lstColorPointTip.Find(model.lstTipOrder.front());
  if (!tip || tip->size() < 3) return true;
  const int start = model.lstGridPointTip[static_cast<size_t>(tip->front())].idx;
  w->OnGridTouchBegin(start);
  w->OnTouchBegin();
  for (size_t i = 1; i + 2 < tip->size(); ++i) {
    const int cell = model.lstGridPointTip[static_cast<size_t>((*tip)[i])].idx;
    const auto& centres = w->play()->cellCentres();
    if (cell < 0 || cell >= static_cast<int>(centres.size())) break;
    w->OnGridTouchOver(cell, centres[static_cast<size_t>(cell)].x, centres[static_cast<size_t>(cell)].y);
  }
  w->OnTouchEnd();
  return true;
}

}  // namespace

void RegisterFillOneLineShowcases() {
  RegisterShowcase({"fillone-board", "Preload", JoinLargest, [done = false]() mutable {
                      if (!done) done = AlmostDrawn();
                      return done;
                    }});
}

}  // namespace game::colorfill
