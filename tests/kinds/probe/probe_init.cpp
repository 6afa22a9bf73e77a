#include <algorithm>
#include <filesystem>

#include "framework/window/win_tool.h"
#include "kinds/probe/probe_kind.h"
#include "kinds/probe/probe_window.h"
#include "kinds/probe/rules/probe_level.h"
#include "kinds/probe/views/probe_views.h"
#include "lobby/game_kind.h"
#include "lobby/test_game.h"
#include "platform/core/resources.h"

namespace game::probe {

// Registered by the test executables only (pc_kind ... TEST_ONLY): its value and brief
// first, so the catalogue and the kind's record take it, and its data folder.
void RegisterProbe() {
  AddTestGame(ProbeBrief());
  platform::Resources& res = platform::Resources::Instance();
  std::vector<std::filesystem::path> roots = res.roots();
  if (std::find(roots.begin(), roots.end(), std::filesystem::path(PC_KIND_RES_DIR)) == roots.end()) {
    roots.emplace_back(PC_KIND_RES_DIR);
    res.SetRoots(std::move(roots));
  }
  WinTool::AddToPackage("Probe", &ProbeBinder::BindAll,
                        {{kProbeWindow, WindowClass<ProbeWindow>(), ViewClass<UIProbeFrame>(), true}});
  RegisterKind({.key = "probe",
                .package = "Probe",
                .games = ProbeGames(),
                .checkLevel = [](GameName, GameMode tier,
                                 int stage) { return LoadLevel(static_cast<int>(tier) + 1, stage).has_value(); },
                .declareViews = [] { ProbeBinder::DeclareBindings(); },
                .start = [](GameName) { StartProbe(); }});
}

}  // namespace game::probe
