// The MazeDash configuration is a packaged text: any bytes give no configuration, or one
// that reads back as it was written and under which every slide and search ends, whatever
// its item types do.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/rules/mazedash_model.h"
#include "modes/mazedash/rules/mazedash_solver.h"
#include "platform/core/log.h"

using namespace game::mazedash;

namespace {

// A 4 x 4 board holding the configuration's item types in turn, linked in pairs.
MazeDashLevelData BoardOf(const MazeDashConfigData& config) {
  MazeDashLevelData l;
  l.rowCount = l.colCount = 4;
  l.lstMapData.assign(16, MazeDashMapState::CAN_PASS);
  // The players take the two opposite corners, cells 0 and 15, which the items never use.
  l.lstPlayerData = {{0}, {15}};
  int cell = 1;
  for (const auto& [id, type] : config.dicItemData) {
    // Items sit on the odd cells 1 to 13, so at most seven types are placed and the rest are left
    // out.
    if (cell >= 15) break;
    MazeDashLevelItemData item{id, {}};
    for (const auto& e : type.lstItemEffectData) {
      // One parameter list is added per effect, empty or not, to keep both lists parallel.
      if (e.itemEffect == MazeDashItemEffect::STOP) item.lstItemEffectParam.push_back({0, 2});
      else if (e.itemEffect == MazeDashItemEffect::CHANGE_DIRECTION) item.lstItemEffectParam.push_back({cell % 4});
      else item.lstItemEffectParam.push_back({});
    }
    l.dicItemData[cell] = item;
    cell += 2;
  }
  // Links cells 1 and 3, 5 and 7, 9 and 11 in both directions, as far as both hold items. With
  // three types cell ends at 7, so only 1 and 3 are linked.
  for (int c = 1; c + 2 < cell; c += 4) {
    l.dicPosRelation[c] = {c + 2};
    l.dicPosRelation[c + 2] = {c};
  }
  return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = ParseConfig(text);
  if (!parsed) {
    // A refusal has to come with a reason.
    if (parsed.error.empty()) std::abort();
    return 0;
  }
  const MazeDashConfigData& config = *parsed.value;
  // Written as a negated comparison so that NaN fails too.
  if (!(config.moveTime > 0) || !std::isfinite(config.moveTime)) std::abort();
  for (const auto& [key, steps] : config.dicGuide)
    for (const auto& g : steps)
      if (g.guideTransitionId < -1 || g.guideTransitionId > 3) std::abort();
  auto again = ParseConfig(config.ToJson());
  if (!again || !(*again.value == config)) std::abort();

  const MazeDashLevelData level = BoardOf(config);
  // A configuration may be valid and still not suit this board; that is no failure.
  if (!ValidateLevel(level, config).empty()) return 0;
  MazeDashModel model;
  model.SetConfigData(config);
  model.SetLevelData(level);
  if (!model.Init()) std::abort();
  MazeDashModelTool tool(model);
  for (size_t i = 0; i < 24; ++i) {
    // Seven steps modulo four visit all the directions in turn, 0, 3, 2, 1 for size 0; the input's
    // size shifts the start.
    tool.InputSwipe(static_cast<MazeDashDirection>((i * 7 + size) % 4));
    tool.CommitAll();
    for (const auto& p : model.lstPlayerModel)
      if (p.lstDirection.size() != p.lstPlayerBody.size()) std::abort();
  }
  (void)SolveLevel(config, level, {.nodeBudget = 5000});
  return 0;
}
