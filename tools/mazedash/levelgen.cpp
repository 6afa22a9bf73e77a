// Writes the MazeDash configuration and level pack: <res>/bundle/MazeDash/Config.json and
// {mode}_{stage}.json for the five tiers, from fixed seeds, so a run reproduces the
// committed pack. Run by hand:
//   mazedash_levelgen [res-dir]
// The configuration is the one the level editor writes. Each stage is carved (carve.h)
// many times over; every candidate is drawn in the level editor's model, which links
// the locks to the keys and stores its solver's answer, and is kept only when the level
// validates and the carved swipes win it through compute and commit exactly at their
// last move. The best candidate is saved by the editor, which replays the answer first;
// its file must read back as the same level, whose stored answer wins.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "carve.h"
#include "guide_levels.h"
#include "modes/mazedash/rules/editor_model.h"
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
  int playersFirst = 1, playersLast = 1;
  int wallsFrom = 1;     // first stage whose enclosed blocked cells are walls
  int needWallFrom = 0;  // first stage that must show a wall; 0: none
  int breakFirst = 0, breakLast = 0, needBreak = 0;
  int arrowFirst = 0, arrowLast = 0, needArrow = 0;
  int portalFirst = 0, portalLast = 0, needPortal = 0;
  int locksFrom = 0;  // first stage with a lock and its keys; 0: none
  int keysFirst = 0, keysLast = 0;
  double minFill = 0.70;  // share of the board to cover
  int movesFirst = 40, movesLast = 40;  // the most swipes carved
};

// Each tier brings one new thing (Elite two); boards grow with the tier and never
// shrink from one tier to the next.
constexpr Tier kTiers[] = {
    {.name = "Easy", .colsFirst = 4, .colsLast = 5, .rowsFirst = 4, .rowsLast = 6, .wallsFrom = 6,
     .needWallFrom = 6, .movesFirst = 4, .movesLast = 10},
    {.name = "Normal", .colsFirst = 5, .colsLast = 6, .rowsFirst = 6, .rowsLast = 7, .breakFirst = 1,
     .breakLast = 3, .needBreak = 1, .movesFirst = 8, .movesLast = 16},
    {.name = "Hard", .colsFirst = 6, .colsLast = 7, .rowsFirst = 7, .rowsLast = 8, .breakLast = 2,
     .arrowFirst = 1, .arrowLast = 3, .needArrow = 1},
    {.name = "Elite", .colsFirst = 7, .colsLast = 7, .rowsFirst = 8, .rowsLast = 9, .breakLast = 2,
     .arrowLast = 2, .portalFirst = 1, .portalLast = 2, .needPortal = 1, .locksFrom = 11, .keysFirst = 1,
     .keysLast = 2},
    {.name = "Elite II", .colsFirst = 7, .colsLast = 8, .rowsFirst = 9, .rowsLast = 10, .playersFirst = 2,
     .playersLast = 3, .breakLast = 2, .arrowLast = 2, .portalLast = 1, .locksFrom = 6, .keysFirst = 1,
     .keysLast = 2},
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

// The plan drawn in the level editor, as a developer would: the players placed, the
// holes painted, the items put down (an arrow after turning the editor's direction to
// it), the portals linked, the colour chosen; the editor links the locks to the keys and
// its solver stores the answer. Nothing when the editor refuses a step.
std::unique_ptr<MazeDashEditorModel> Draw(const MazeDashConfigData& config, const fs::path& res, const Plan& plan,
                                          int mode, int stage, int color, std::string& why) {
  auto editor = std::make_unique<MazeDashEditorModel>(config);
  editor->SetFolder(res);
  MazeDashSolveOptions options;
  options.nodeBudget = kNodeBudget;
  editor->SetSolveOptions(options);
  const auto fresh = [](int, int) { return MazeDashLevelRead{}; };  // never the file of a previous run
  const auto n = [](int v) { return std::to_string(v); };
  MazeDashEditorTip tip = editor->OnConfirm(n(mode), n(stage), n(plan.rows), n(plan.cols),
                                            n(static_cast<int>(plan.players.size())), fresh);
  const auto refused = [&](const char* step) {
    if (tip.ok) return false;
    why = std::string("the editor refuses ") + step + ": " + tip.text + " " + tip.detail;
    return true;
  };
  if (refused("the board")) return nullptr;
  // Every player starts on cell 0; the one bound for cell 0 moves last, when the others have gone.
  std::vector<int> order(plan.players.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_partition(order.begin(), order.end(), [&](int p) { return plan.players[p] != 0; });
  for (int p : order) {
    editor->SelectPlayer(p);
    tip = editor->ClickCell(plan.players[p]);
    if (refused("a player")) return nullptr;
  }
  editor->SelectMapState(MazeDashMapState::CANT_PASS);
  for (int cell = 0; cell < plan.rows * plan.cols; ++cell) {
    if (!plan.hole[cell]) continue;
    tip = editor->ClickCell(cell);
    if (refused("a hole")) return nullptr;
  }
  const uint32_t arrow = ItemId(PlanItem::ARROW);
  for (int cell = 0; cell < plan.rows * plan.cols; ++cell) {
    const PlanItem kind = plan.item[cell];
    if (kind == PlanItem::NONE) continue;
    editor->SelectItem(ItemId(kind));
    if (ItemId(kind) == arrow)
      for (int turn = 0; turn < 4 && static_cast<int>(editor->direction()) != plan.arrowDir[cell]; ++turn)
        editor->SelectItem(arrow);
    tip = editor->ClickCell(cell);
    if (refused("an item")) return nullptr;
  }
  for (const auto& [a, b] : plan.portals) {
    editor->SetState(EditorState::ADD_ITEM_RELATION);
    editor->ClickCell(a);
    tip = editor->ClickCell(b);
    if (refused("a link")) return nullptr;
  }
  tip = editor->SelectPlayerColor(color);
  if (refused("the colour")) return nullptr;
  tip = editor->GenerateAnswer();
  if (refused("to answer")) return nullptr;
  return editor;
}

struct Candidate {
  std::unique_ptr<MazeDashEditorModel> editor;  // holding the level, to save
  Plan plan;
  int64_t nodes = 0;
  double solveMs = 0;  // the solver's time on this machine
  double score = 0;
};

// A candidate the game would keep: drawn in the editor, valid, won by the carved swipes,
// and solved within the budget by the editor's solver, whose answer it stores.
std::optional<Candidate> Prove(const MazeDashConfigData& config, const fs::path& res, const Plan& plan, int mode,
                               int stage, int color, std::string& why) {
  Candidate c;
  c.plan = plan;
  c.editor = Draw(config, res, plan, mode, stage, color, why);
  if (!c.editor) return std::nullopt;
  const MazeDashLevelData& level = c.editor->level();
  if (std::string fault = ValidateLevel(level, config); !fault.empty()) {
    why = "refused: " + fault;
    return std::nullopt;
  }
  std::vector<MazeDashDirection> carved;
  for (int move : plan.moves) carved.push_back(static_cast<MazeDashDirection>(move));
  if (MazeDashReplay r = ReplayMoves(config, level, carved); !r.wins) {
    why = "the carved swipes do not win: " + r.error;
    return std::nullopt;
  }
  // The editor's search again, for its size and time.
  MazeDashSolveOptions options;
  options.nodeBudget = kNodeBudget;
  const auto started = std::chrono::steady_clock::now();
  const MazeDashSolveResult solved = SolveLevel(config, level, options);
  c.solveMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (!solved.solved || solved.moves != level.AnswerMoves()) {
    why = "the solver does not repeat the editor's answer";
    return std::nullopt;
  }
  c.nodes = solved.nodes;
  return c;
}

// Saved by the editor, which replays the answer before it writes; then the file as the
// game reads it must be the editor's level, and its stored answer must win.
bool Save(const MazeDashConfigData& config, const fs::path& res, Candidate& c, std::string& why) {
  const MazeDashEditorTip tip = c.editor->SaveLevel();
  if (!tip.ok) {
    why = "the editor does not save it: " + tip.text + " " + tip.detail;
    return false;
  }
  const MazeDashLevelData& level = c.editor->level();
  const MazeDashLevelRead back = MazeDashIOTool::ReadLevelData(res, level.mode, level.level, &config);
  if (!back.ok() || !back.level || !(*back.level == level)) {
    why = "the file does not read back: " + back.error;
    return false;
  }
  if (MazeDashReplay r = ReplayAnswer(config, *back.level); !r.wins) {
    why = "the stored answer does not win: " + r.error;
    return false;
  }
  return true;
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

  MazeDashEditorModel configEditor;
  configEditor.SetFolder(res);
  const auto [config, configError] = configEditor.CreateAndSaveConfigData();
  const MazeDashConfigRead configBack = MazeDashIOTool::ReadConfigData(res);
  if (!configError.empty() || !configBack.ok() || !configBack.config || !(*configBack.config == config) ||
      !ValidateConfig(config).empty()) {
    std::fprintf(stderr, "Config: not written or does not read back: %s%s\n", configError.c_str(),
                 configBack.error.c_str());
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
        best = Prove(config, res, guide->plan, mode, stage, color, why);
        if (best && best->editor->level().AnswerMoves() != guide->answer) {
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
          std::optional<Candidate> c = Prove(config, res, *plan, mode, stage, color, why);
          if (!c) continue;
          ++kept;
          // A longer search and answer on a full board; walls and holes that make the
          // player think count as much as the cells they take.
          c->score = 4 * std::min(fill, 0.9) + 1.5 * std::log2(static_cast<double>(c->nodes) + 1) +
                     0.2 * static_cast<double>(c->editor->level().staAnswer.size());
          if (!best || c->score > best->score) best = std::move(c);
        }
      }
      const std::string name = std::to_string(mode) + "_" + std::to_string(stage);
      if (!best || !Save(config, res, *best, why)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
        ++failures;
        continue;
      }
      shapes.insert(Shape(best->plan));
      nodes += best->nodes;
      const Plan& p = best->plan;
      std::printf("%s\t%dx%d\tplayers %zu\tcells %d\twalls %d\tbreak %d\tarrows %d\tportals %zu\tkeys %d\tlocks %d"
                  "\tmoves %zu\tnodes %lld\t%.1f ms\tof %d\n",
                  name.c_str(), p.cols, p.rows, p.players.size(), p.freeCells, p.Count(PlanItem::WALL),
                  p.Count(PlanItem::BREAKABLE), p.Count(PlanItem::ARROW), p.portals.size(), p.Count(PlanItem::KEY),
                  p.Count(PlanItem::LOCK), best->editor->level().staAnswer.size(), static_cast<long long>(best->nodes),
                  best->solveMs, kept);
    }
    std::printf("%s: %d stages, %lld solver nodes on average\n", tier.name, kStages,
                static_cast<long long>(nodes / kStages));
  }
  if (failures) std::fprintf(stderr, "%d stages failed\n", failures);
  return failures ? 1 : 0;
}
