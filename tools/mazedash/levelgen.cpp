// Writes the MazeDash configuration and level pack: <res>/bundle/MazeDash/Config.json and
// {mode}_{stage}.json for the five tiers, from fixed seeds, so a run reproduces the
// committed pack. Run by hand:
//   mazedash_levelgen [res-dir]
// Each stage is carved (carve.h) many times over; every candidate is built into a level
// record, solved by the game's solver, whose answer is stored, and kept only when the
// record validates, reads back unchanged from its file and both the carved swipes and
// the stored answer win through compute and commit exactly at their last move. Of the
// kept candidates the one with the fullest board and the longest search wins.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "carve.h"
#include "guide_levels.h"
#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/rules/mazedash_solver.h"

namespace fs = std::filesystem;
using namespace game::mazedash;
using namespace mazedash_pack;

namespace {

// A tier's first and last stage; the stages between move from one to the other.
// Item counts are the most the carver may place; `need*` the fewest a stage must show.
struct Tier {
  const char* name;
  int colsFirst, colsLast, rowsFirst, rowsLast;
  int playersFirst, playersLast;
  int wallsFrom;  // first stage whose enclosed blocked cells are walls; 0: none
  int needWallFrom;  // first stage that must show a wall; 0: none
  int breakFirst, breakLast, needBreak;
  int arrowFirst, arrowLast, needArrow;
  int portalFirst, portalLast, needPortal;
  int locksFrom;  // first stage with a lock and its keys; 0: none
  int keysFirst, keysLast;
  double minFill;  // share of the board to cover
  int movesFirst, movesLast;  // the most swipes carved
};

// Each tier brings one kind of item (Elite two); boards grow with the tier and never
// shrink from one tier to the next.
constexpr Tier kTiers[] = {
    {"Easy", 4, 5, 4, 6, 1, 1, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.70, 4, 10},
    {"Normal", 5, 6, 6, 7, 1, 1, 1, 0, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.70, 8, 16},
    {"Hard", 6, 7, 7, 8, 1, 1, 1, 0, 0, 2, 0, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0.70, 40, 40},
    {"Elite", 7, 7, 8, 9, 1, 1, 1, 0, 0, 2, 0, 0, 2, 0, 1, 2, 1, 11, 1, 2, 0.70, 40, 40},
    {"Elite II", 7, 8, 9, 10, 2, 3, 1, 0, 0, 2, 0, 0, 2, 0, 0, 1, 0, 6, 1, 2, 0.70, 40, 40},
};
constexpr int kStages = 30;
constexpr uint64_t kSeed = 18000;
constexpr int kCandidates = 24;     // kept candidates compared per stage
constexpr int kAttempts = 4000;     // carvings tried per stage at most
constexpr int64_t kNodeBudget = 20'000;  // the editor solves every level in a few milliseconds

double Lerp(double a, double b, int stage) { return a + (b - a) * (stage - 1) / (kStages - 1); }
int LerpInt(int a, int b, int stage) { return static_cast<int>(std::lround(Lerp(a, b, stage))); }

CarveSpec SpecFor(const Tier& t, int stage) {
  CarveSpec s;
  s.cols = LerpInt(t.colsFirst, t.colsLast, stage);
  s.rows = LerpInt(t.rowsFirst, t.rowsLast, stage);
  s.players = LerpInt(t.playersFirst, t.playersLast, stage);
  s.walls = t.wallsFrom > 0 && stage >= t.wallsFrom;
  s.breakables = LerpInt(t.breakFirst, t.breakLast, stage);
  s.arrows = LerpInt(t.arrowFirst, t.arrowLast, stage);
  s.portals = LerpInt(t.portalFirst, t.portalLast, stage);
  if (t.locksFrom > 0 && stage >= t.locksFrom) {
    s.keys = LerpInt(t.keysFirst, t.keysLast, stage);
    s.locks = 1;
  }
  s.maxMoves = LerpInt(t.movesFirst, t.movesLast, stage);
  return s;
}

uint32_t ItemId(PlanItem kind) {
  switch (kind) {
    case PlanItem::WALL: return static_cast<uint32_t>(MazeDashItemId::NORMAL_WALL);
    case PlanItem::BREAKABLE: return static_cast<uint32_t>(MazeDashItemId::BREAKABLE_WALL);
    case PlanItem::ARROW: return static_cast<uint32_t>(MazeDashItemId::DIRECTION);
    case PlanItem::PORTAL: return static_cast<uint32_t>(MazeDashItemId::TRANSFER);
    case PlanItem::KEY: return static_cast<uint32_t>(MazeDashItemId::KEY);
    case PlanItem::LOCK: return static_cast<uint32_t>(MazeDashItemId::LOCK);
    default: return 0;
  }
}

// The parameter lists the editor gives a placed item: a STOP effect stops every
// direction of travel, an arrow's only the one against it; an arrow turns to its
// direction; other effects take none.
MazeDashLevelItemData PlaceItem(const MazeDashItemData& type, int arrowDir) {
  MazeDashLevelItemData item;
  item.itemId = type.itemId;
  const bool arrow = type.itemId == static_cast<uint32_t>(MazeDashItemId::DIRECTION);
  for (const MazeDashItemEffectData& effect : type.lstItemEffectData) {
    if (effect.itemEffect == MazeDashItemEffect::STOP)
      item.lstItemEffectParam.push_back(arrow ? std::vector<int>{Reverse(arrowDir)} : std::vector<int>{0, 1, 2, 3});
    else if (effect.itemEffect == MazeDashItemEffect::CHANGE_DIRECTION && arrow)
      item.lstItemEffectParam.push_back({arrowDir});
    else
      item.lstItemEffectParam.push_back({});
  }
  return item;
}

MazeDashLevelData BuildLevel(const MazeDashConfigData& config, const Plan& plan, int mode, int stage, int color) {
  MazeDashLevelData level;
  level.mode = mode;
  level.level = stage;
  level.rowCount = plan.rows;
  level.colCount = plan.cols;
  level.playerColorIndex = color;
  const int cells = plan.rows * plan.cols;
  std::vector<int> keys, locks;
  for (int cell = 0; cell < cells; ++cell) {
    level.lstMapData.push_back(plan.hole[cell] ? MazeDashMapState::CANT_PASS : MazeDashMapState::CAN_PASS);
    if (plan.item[cell] == PlanItem::NONE) continue;
    const MazeDashItemData* type = config.FindItem(ItemId(plan.item[cell]));
    if (!type) continue;  // the validation below names the missing type
    level.dicItemData[cell] = PlaceItem(*type, plan.arrowDir[cell]);
    if (plan.item[cell] == PlanItem::KEY) keys.push_back(cell);
    if (plan.item[cell] == PlanItem::LOCK) locks.push_back(cell);
  }
  for (int start : plan.players) level.lstPlayerData.push_back({start});
  for (const auto& [a, b] : plan.portals) {
    level.dicPosRelation[a] = {b};
    level.dicPosRelation[b] = {a};
  }
  // As the editor saves them: every lock linked to every key, the keys to nothing.
  for (int lock : locks) level.dicPosRelation[lock] = keys;
  return level;
}

struct Candidate {
  MazeDashLevelData level;
  std::string text;
  Plan plan;
  int64_t nodes = 0;
  double solveMs = 0;  // the solver's time on this machine
  double score = 0;
};

// The level as its file, if the game keeps it: it validates, reads back unchanged, the
// carved swipes win and the solver's answer, stored, wins exactly at its last move.
std::optional<Candidate> Prove(const MazeDashConfigData& config, const Plan& plan, int mode, int stage, int color,
                               std::string& why) {
  Candidate c;
  c.plan = plan;
  c.level = BuildLevel(config, plan, mode, stage, color);
  if (std::string fault = ValidateLevel(c.level, config); !fault.empty()) {
    why = "refused: " + fault;
    return std::nullopt;
  }
  std::vector<MazeDashDirection> carved;
  for (int move : plan.moves) carved.push_back(static_cast<MazeDashDirection>(move));
  if (MazeDashReplay r = ReplayMoves(config, c.level, carved); !r.wins) {
    why = "the carved swipes do not win: " + r.error;
    return std::nullopt;
  }
  MazeDashSolveOptions options;
  options.nodeBudget = kNodeBudget;
  const auto started = std::chrono::steady_clock::now();
  const MazeDashSolveResult solved = SolveLevel(config, c.level, options);
  c.solveMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (!solved.solved) {
    why = solved.budgetExceeded ? "the solver ran out of budget" : "the solver finds no solution";
    return std::nullopt;
  }
  c.nodes = solved.nodes;
  c.level.SetAnswer(solved.moves);
  c.text = c.level.ToJson();
  const MazeDashParsed<MazeDashLevelData> back = ParseLevel(c.text, &config);
  if (!back || !(*back.value == c.level)) {
    why = "the file does not read back: " + back.error;
    return std::nullopt;
  }
  if (MazeDashReplay r = ReplayAnswer(config, *back.value); !r.wins) {
    why = "the stored answer does not win: " + r.error;
    return std::nullopt;
  }
  return c;
}

bool Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// The board's look, the same for its mirror images and turns, so no stage repeats
// another one seen from another side.
std::string Shape(const Plan& plan) {
  std::string best;
  const int rows = plan.rows, cols = plan.cols;
  for (int sym = 0; sym < 8; ++sym) {
    const bool transpose = sym >= 4;
    if (transpose && rows != cols) break;
    std::string key;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        int rr = sym & 1 ? rows - 1 - r : r, cc = sym & 2 ? cols - 1 - c : c;
        if (transpose) std::swap(rr, cc);
        const int cell = rr * cols + cc;
        // A wall looks like a hole to the player.
        const bool blocked = plan.hole[cell] || plan.item[cell] == PlanItem::WALL;
        char x = blocked ? '#' : static_cast<char>('a' + static_cast<int>(plan.item[cell]));
        for (size_t p = 0; p < plan.players.size(); ++p)
          if (plan.players[p] == cell) x = static_cast<char>('1' + p);
        key += x;
      }
    if (best.empty() || key < best) best = key;
  }
  return std::to_string(rows) + "x" + std::to_string(cols) + ":" + best;
}

bool MeetsNeeds(const Tier& t, int stage, const Plan& plan) {
  if (t.needWallFrom > 0 && stage >= t.needWallFrom && plan.Count(PlanItem::WALL) < 1) return false;
  if (plan.Count(PlanItem::BREAKABLE) < t.needBreak) return false;
  if (plan.Count(PlanItem::ARROW) < t.needArrow) return false;
  if (static_cast<int>(plan.portals.size()) < t.needPortal) return false;
  if (t.locksFrom > 0 && stage >= t.locksFrom && plan.Count(PlanItem::LOCK) < 1) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(PC_RES_DIR);
  const fs::path out = res / "bundle" / "MazeDash";
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out)) {
    std::fprintf(stderr, "cannot create %s\n", out.c_str());
    return 1;
  }

  const MazeDashConfigData config = MakeStandardConfigData();
  if (std::string fault = ValidateConfig(config); !fault.empty()) {
    std::fprintf(stderr, "the configuration is refused: %s\n", fault.c_str());
    return 1;
  }
  const std::string configText = config.ToJson();
  const MazeDashParsed<MazeDashConfigData> configBack = ParseConfig(configText);
  if (!configBack || !(*configBack.value == config) || !Write(out / "Config.json", configText)) {
    std::fprintf(stderr, "Config: does not read back or cannot be written\n");
    return 1;
  }

  int failures = 0;
  std::set<std::string> shapes;
  for (int t = 0; t < static_cast<int>(std::size(kTiers)); ++t) {
    const Tier& tier = kTiers[t];
    const int mode = t + 1;
    int64_t nodes = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
      Rng rng(kSeed + static_cast<uint64_t>(mode) * 1000 + static_cast<uint64_t>(stage));
      const int color = rng.Below(config.colorCount > 0 ? config.colorCount : 1);
      std::optional<Candidate> best;
      std::string why = "no carving meets the tier";
      int kept = 0;
      if (std::optional<GuideLevel> guide = GuideFor(mode, stage)) {
        best = Prove(config, guide->plan, mode, stage, color, why);
        if (best && best->level.AnswerMoves() != guide->answer) {
          why = "the solver's answer is not the guide's";
          best.reset();
        }
        kept = best ? 1 : 0;
      } else {
        const CarveSpec spec = SpecFor(tier, stage);
        for (int attempt = 0; attempt < kAttempts && kept < kCandidates; ++attempt) {
          std::optional<Plan> plan = Carve(spec, rng);
          if (!plan || !MeetsNeeds(tier, stage, *plan)) continue;
          const double fill = static_cast<double>(plan->freeCells) / (plan->rows * plan->cols);
          if (fill < tier.minFill || shapes.contains(Shape(*plan))) continue;
          std::optional<Candidate> c = Prove(config, *plan, mode, stage, color, why);
          if (!c) continue;
          ++kept;
          // A longer search and answer on a full board; walls and holes that make the
          // player think count as much as the cells they take.
          c->score = 4 * std::min(fill, 0.9) + 1.5 * std::log2(static_cast<double>(c->nodes) + 1) +
                     0.2 * static_cast<double>(c->level.staAnswer.size());
          if (!best || c->score > best->score) best = std::move(c);
        }
      }
      const std::string name = std::to_string(mode) + "_" + std::to_string(stage);
      if (!best) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
        ++failures;
        continue;
      }
      shapes.insert(Shape(best->plan));
      if (!Write(out / (name + ".json"), best->text)) {
        std::fprintf(stderr, "%s: cannot write\n", name.c_str());
        ++failures;
        continue;
      }
      nodes += best->nodes;
      const Plan& p = best->plan;
      std::printf("%s\t%dx%d\tplayers %zu\tcells %d\twalls %d\tbreak %d\tarrows %d\tportals %zu\tkeys %d\tlocks %d"
                  "\tmoves %zu\tnodes %lld\t%.1f ms\tof %d\n",
                  name.c_str(), p.cols, p.rows, p.players.size(), p.freeCells, p.Count(PlanItem::WALL),
                  p.Count(PlanItem::BREAKABLE), p.Count(PlanItem::ARROW), p.portals.size(), p.Count(PlanItem::KEY),
                  p.Count(PlanItem::LOCK), best->level.staAnswer.size(), static_cast<long long>(best->nodes), best->solveMs, kept);
    }
    std::printf("%s: %d stages, %lld solver nodes on average\n", tier.name, kStages,
                static_cast<long long>(nodes / kStages));
  }
  if (failures) std::fprintf(stderr, "%d stages failed\n", failures);
  return failures ? 1 : 0;
}
