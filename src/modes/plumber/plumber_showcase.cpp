// The busiest Plumber screens, for the screen benchmark and screenshots: the largest
// shipped board with water running through every answer path but the last cell,
// and the level editor with a full board of the largest size.
#include <map>

#include "framework/window/window_manager.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/plumber/editor_scene.h"
#include "modes/plumber/plumber_init.h"
#include "modes/plumber/plumber_window.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/world.h"
#include "platform/gui/gbutton.h"
#include "modes/plumber/views/editor_views.h"
#include "modes/plumber/views/pipe_views.h"
#include "modes/plumber/views/plumber_views.h"

namespace game::plumber {
namespace {

PlumberWindow* Window() { return dynamic_cast<PlumberWindow*>(WindowManager::Get(WindowId::PLUMBER_MAIN)); }

bool Turning(const std::vector<UIPipeView*>& views) {
  for (auto* v : views)
    if (v->turning()) return true;
  return false;
}

// One tap a frame, each once the last turn has played out, until every cell of the
// answer paths stands as the answer wants but one in the middle of the last path,
// which stands wrong (four taps at most a cell: a cell on two paths may never suit
// both).
bool WaterAlmostEverywhere(std::map<int, int>& taps) {
  PlumberWindow* w = Window();
  if (!w || !w->playFrame() || w->isGameEnd()) return false;
  const PlumberModel& model = PlumberModel::inst();
  const auto& paths = model.answerPathList();
  if (paths.empty() || paths.back().nodes.empty()) return false;
  const int held = paths.back().nodes[paths.back().nodes.size() / 2].position;
  for (const auto& path : paths)
    for (const auto& node : path.nodes) {
      UIPipeNode* view = w->playFrame()->NodeAt(node.position);
      const auto* cell = model.GetPipeModel(node.position);
      if (!view || !cell) return false;
      if (Turning(view->pipeUIs())) return false;
      const bool wanted = node.position != held;
      if (PlumberTool::IsInPlace(*cell, node) == wanted || taps[node.position] >= 4) continue;
      ++taps[node.position];
      view->OnPipeClick();
      return false;
    }
  return true;
}

UIPlumberEditorFrame* EditorFrame() {
  for (auto* init : platform::GameObject::FindObjectsOfType<PlmberEidtorInit>())
    if (init->frame()) return init->frame();
  return nullptr;
}

void Press(UIPlumberEditorFrame* f, EditorControl c) {
  if (gui::GButton* b = f->Control(c)) b->FireClick();
}

// The largest board, a pipe in every cell (a source and a sink at two corners),
// turned at random; a step a frame, as the panel's views rebuild in between.
bool EditorBoardFull(int& step) {
  UIPlumberEditorFrame* f = EditorFrame();
  if (!f || !f->comMap) return false;
  if (step == 0) {
    for (int i = 0; i < PlumberEditorModel::maxMapLenth; ++i) Press(f, EditorControl::NEXT_MAP);
    Press(f, EditorControl::CREATE_MAP);
    step = 1;
    return false;
  }
  const int n = f->model().board().mapLength;
  if (n <= 0 || !f->comMap->NodeAt(n * n - 1)) return false;
  if (step == 1) {
    static constexpr EditorControl kPipes[] = {EditorControl::STRAIGHT_PIPE, EditorControl::KNEED_PIPE,
                                               EditorControl::TMODE_PIPE, EditorControl::KNEED_PIPE};
    for (int i = 0; i < n * n; ++i) {
      EditorControl kind = kPipes[i % 4];
      if (i == 0) kind = EditorControl::START_PIPE;
      if (i == n * n - 1) kind = EditorControl::END_PIPE;
      Press(f, kind);
      if (UIPipeNodeEditor* cell = f->comMap->NodeAt(i)) cell->FireClick();
    }
    Press(f, EditorControl::RANDOM);
    step = 2;
    return false;
  }
  return true;
}

}  // namespace

void RegisterPlumberShowcases() {
  RegisterShowcase({"plumber-board", "Preload",
                    [] { LobbyUtils::JoinGame(30, GameMode::EXPERT, GameName::PLUMBER, false); },
                    [taps = std::map<int, int>()]() mutable { return WaterAlmostEverywhere(taps); }});
  RegisterShowcase(
      {"plumber-editor", kPlumberEditorScene, [] {}, [step = 0]() mutable { return EditorBoardFull(step); }});
}

}  // namespace game::plumber
