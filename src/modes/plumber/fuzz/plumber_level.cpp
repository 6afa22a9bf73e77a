// Plumber level files are packaged texts: any bytes give no level, or a level whose
// every value the game can play, whose answers fit its board, and which survives
// taps, hints and a reset.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "modes/plumber/rules/plumber_level.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/log.h"

using namespace game::plumber;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  PlumberLoadedLevel loaded = PlumberLoadTool::ParseLevelFile(text, 1, 1);
  // The halves alone must hold up as well.
  (void)PlumberLoadTool::ParseLevelDataFromJson(text, 1, 1);
  (void)PlumberLoadTool::ParseLevelAnswerFromJson(text, 1, 1);
  if (!loaded.levelData) {
    if (loaded.answerData) std::abort();
    return 0;
  }
  const PlumberLevelData& level = *loaded.levelData;
  const int L = level.mapLength;
  if (L < 1 || L > PlumberDefine::MAX_MAP_LENGTH) std::abort();
  std::map<int, int> perCell;
  bool source = false;
  for (const PipeData& p : level.pipeList) {
    if (p.index < 0 || p.index >= L * L || p.pipetype < 1 || p.pipetype > 5 || p.pipecolor < 0 || p.pipecolor > 6 ||
        p.defaultRotation < 0 || p.defaultRotation % 90 != 0 || ++perCell[p.index] > 2)
      std::abort();
    source |= p.pipetype == static_cast<int>(PipeType::START);
  }
  if (!source) std::abort();
  if (loaded.answerData && !PlumberLoadTool::CheckAnswers(*loaded.answerData, level)) std::abort();

  // What the editor writes reads back the same.
  auto again = PlumberLoadTool::ParseLevelDataFromJson(DumpLevelRecord(level), 1, 1);
  if (!again || again->mapLength != L || again->pipeList.size() != level.pipeList.size()) std::abort();

  PlumberModel model;
  PlumberTool tool(model);
  if (!model.Load(loaded)) std::abort();
  for (int cell = 0; cell < L * L; ++cell) tool.RotatePipeModel(cell, true);
  for (size_t i = 0; i <= model.answerPathList().size() && tool.TrySetAnswer(); ++i) {
  }
  tool.ResetPipeRotation();
  for (const PipePtr& p : model.normalPipe())
    if (p->rotation != p->defaultRotation) std::abort();
  if (model.tally().solved() && model.findedAnswer() < model.answerCnt()) std::abort();
  return 0;
}
