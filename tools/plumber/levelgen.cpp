// Writes the Plumber level pack: <res>/bundle/Plumber/stage{mode}_{stage}.json for
// the six tiers, from fixed seeds, so a run reproduces the committed pack. Run by hand:
//   plumber_levelgen [res-dir [work-dir]]
// Each stage is planned as a solved board (board_plan.h), built pipe by pipe with the
// level editor's model and tools, tested there (the test's paths become the stored
// answer), shuffled, saved as the editor's two records in the work folder and joined
// into the packaged file. Before it is kept, the game's own model loads the file and
// must find it unsolved, then solved once the stored answer is turned into place.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "board_plan.h"
#include "modes/plumber/rules/plumber_editor.h"
#include "modes/plumber/rules/plumber_level.h"
#include "modes/plumber/rules/plumber_model.h"

namespace fs = std::filesystem;
using namespace game::plumber;
using namespace plumber_pack;

namespace {

// A tier's first and last stage; the stages between move from one to the other.
struct Tier {
  const char* name;
  int length;
  int flowsFirst, flowsLast;
  int blendsFirst, blendsLast;
  double fillFirst, fillLast;
  int crossFrom, doubleFrom;  // first stage with crossings / double elbows; 0: none
  int stepsFirst, stepsLast;  // fewest taps the shuffle must leave
  int capFirst, capLast;      // and the most
};

// Boards grow with the tier; Easy keeps the guide's 5 × 5.
constexpr Tier kTiers[] = {
    {"Easy", 5, 1, 2, 0, 0, 0.25, 0.55, 0, 0, 2, 5, 6, 12},
    {"Normal", 6, 2, 2, 0, 0, 0.45, 0.70, 16, 0, 5, 8, 12, 20},
    {"Hard", 7, 2, 3, 0, 1, 0.55, 0.80, 1, 21, 7, 11, 16, 30},
    {"Elite", 7, 3, 3, 1, 1, 0.70, 0.90, 1, 1, 9, 13, 24, 40},
    {"Elite II", 8, 3, 4, 1, 1, 0.80, 1.00, 1, 1, 11, 15, 30, 50},
    {"Expert", 9, 4, 4, 1, 2, 0.90, 1.00, 1, 1, 13, 18, 40, 70},
};
constexpr int kStages = 30;
constexpr uint64_t kPlanSeed = 7000;
constexpr uint64_t kShuffleSeed = 90001;

double Lerp(double a, double b, int stage) { return a + (b - a) * (stage - 1) / (kStages - 1); }
int LerpInt(int a, int b, int stage) { return static_cast<int>(std::lround(Lerp(a, b, stage))); }

LevelSpec SpecFor(const Tier& t, int stage) {
  LevelSpec s;
  s.length = t.length;
  s.flows = LerpInt(t.flowsFirst, t.flowsLast, stage);
  s.blends = std::min(s.flows, LerpInt(t.blendsFirst, t.blendsLast, stage));
  s.fill = Lerp(t.fillFirst, t.fillLast, stage);
  s.crosses = t.crossFrom > 0 && stage >= t.crossFrom;
  s.doubleElbows = t.doubleFrom > 0 && stage >= t.doubleFrom;
  s.minRoute = std::max(1, t.length / 2 - 1);
  s.maxRoute = t.length + t.length / 2;
  return s;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Quarter turns that bring the pipes the editor places for `pipes` (at 0, or a cross
// at 0 and 90, a double elbow at 0 and 180) to the planned exits; -1 when none does.
int SolvedQuarters(const std::vector<PipePlan>& pipes) {
  const PipePlan& first = pipes.front();
  if (pipes.size() == 2 && first.type == PipeType::STRAIGHT) return 0;
  for (int q = 0; q < 4; ++q) {
    const int mask = TurnMask(BaseMask(first.type), q);
    if (mask == first.mask || (pipes.size() == 2 && mask == pipes[1].mask)) return q;
  }
  return -1;
}

struct Built {
  std::string file;  // the packaged level
  int steps = 0;
};

// Builds the plan in the level editor, stores the test's answers, shuffles the board
// and saves it; `guide` turns every pipe a single quarter away instead of shuffling.
std::optional<Built> Build(const BoardPlan& plan, int mode, int stage, int minSteps, int maxSteps, bool guide,
                           const fs::path& work, std::string& why) {
  PlumberEditorModel model;
  PlumberEditorTool tool(model);
  model.modeNum = mode;
  model.levelNum = stage;
  model.mapLength = plan.length;
  model.CreateMap();
  for (int cell = 0; cell < plan.length * plan.length; ++cell) {
    const auto& pipes = plan.cells[cell];
    if (pipes.empty()) continue;
    const PipePlan& first = pipes.front();
    if (first.type == PipeType::START) model.startColorTemp = static_cast<int>(first.color);
    if (first.type == PipeType::END) model.endColorTemp = static_cast<int>(first.color);
    model.Choose(first.type, static_cast<int>(pipes.size()));
    const int quarters = SolvedQuarters(pipes);
    if (quarters < 0 || !model.PlaceSelected(cell)) {
      why = "cell " + std::to_string(cell) + " cannot be placed";
      return std::nullopt;
    }
    for (int q = 0; q < quarters; ++q) tool.RotatePipe(cell);
  }
  if (model.TestResult() != std::string(EditorText::TESTED) || !model.solvedByLastTrace()) {
    why = "the planned board is not solved";
    return std::nullopt;
  }
  const int needed = model.board().AnswerCount();
  if (model.CreateAnswerData(work) != std::string(EditorText::SAVED)) {
    why = "answers not saved";
    return std::nullopt;
  }

  // Pipes off every stored path keep their solved rotation: the stored answer never
  // turns them, and a dry pipe would keep the level from being solved.
  std::set<int> onPaths;
  std::map<int, int> solvedRotation;
  for (const auto& path : model.answerPathList)
    for (const auto& node : path.nodes) onPaths.insert(node.position);
  for (int cell = 0; cell < plan.length * plan.length; ++cell) {
    const PipeList* pipes = model.GetPipeModels(cell);
    if (pipes && !pipes->front()->IsTerminal()) solvedRotation[cell] = static_cast<int>(pipes->front()->rotation);
  }
  auto restore = [&] {
    for (const auto& [cell, rotation] : solvedRotation) {
      if (onPaths.count(cell)) continue;
      for (int q = 0; q < 4 && !PlumberTool::IsInPlace(*model.GetPipeModels(cell), {cell, rotation}); ++q)
        tool.RotatePipe(cell);
    }
  };

  if (guide) {
    for (const auto& [cell, rotation] : solvedRotation)
      for (int q = 0; q < 3; ++q) tool.RotatePipe(cell);
  } else {
    std::mt19937_64 rng(kShuffleSeed + static_cast<uint64_t>(mode) * 1000 + static_cast<uint64_t>(stage));
    bool ok = false;
    for (int attempt = 0; attempt < 40 && !ok; ++attempt) {
      tool.Shuffle(rng);
      restore();
      const int taps = tool.AnswerStep();
      ok = !model.solvedByLastTrace() && taps >= minSteps && taps <= maxSteps;
    }
    if (!ok) {
      why = "no shuffle leaves " + std::to_string(minSteps) + " to " + std::to_string(maxSteps) + " taps";
      return std::nullopt;
    }
  }
  if (model.solvedByLastTrace()) {
    why = "the shuffled board is solved";
    return std::nullopt;
  }
  Built built;
  built.steps = tool.AnswerStep();
  if (model.CreateLevelData(work) != std::string(EditorText::SAVED)) {
    why = "level not saved";
    return std::nullopt;
  }
  const std::string levelText = ReadFile(work / PlumberSaveTool::LevelFileName(mode, stage));
  const std::string answerText = ReadFile(work / PlumberSaveTool::AnswerFileName(mode, stage));
  built.file = DumpLevelFile(levelText, answerText);

  // The game's verdict on the packaged file.
  const PlumberLoadedLevel loaded = PlumberLoadTool::ParseLevelFile(built.file, mode, stage);
  PlumberModel game;
  if (!loaded.answerData || !game.Load(loaded) || game.answerPathList().size() < static_cast<size_t>(needed)) {
    why = "the packaged file does not load with its answers";
    return std::nullopt;
  }
  game.solver().RefreshMap();
  if (game.solved()) {
    why = "the game finds the packaged board solved";
    return std::nullopt;
  }
  PlumberTool hint(game);
  for (int i = 0; i < 100 && hint.TrySetAnswer(); ++i) {
  }
  if (!game.solved()) {
    why = "the stored answer does not solve the packaged board";
    return std::nullopt;
  }
  return built;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(PC_RES_DIR);
  const fs::path work = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "plumber_levelgen";
  const fs::path out = res / "bundle" / "Plumber";
  std::error_code ec;
  fs::create_directories(out, ec);
  fs::create_directories(work, ec);
  if (!fs::is_directory(out) || !fs::is_directory(work)) {
    std::fprintf(stderr, "cannot create %s or %s\n", out.c_str(), work.c_str());
    return 1;
  }

  int failures = 0;
  for (int t = 0; t < static_cast<int>(std::size(kTiers)); ++t) {
    const Tier& tier = kTiers[t];
    const int mode = t + 1;
    int taps = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
      const bool guide = IsGuideLevel(mode, stage);
      const LevelSpec spec = SpecFor(tier, stage);
      const int minSteps = guide ? 3 : LerpInt(tier.stepsFirst, tier.stepsLast, stage);
      const int maxSteps = guide ? 3 : LerpInt(tier.capFirst, tier.capLast, stage);
      std::mt19937_64 rng(kPlanSeed + static_cast<uint64_t>(mode) * 100 + static_cast<uint64_t>(stage));
      std::optional<Built> built;
      std::optional<BoardPlan> plan;
      std::string why;
      for (int attempt = 0; attempt < 400 && !built; ++attempt) {
        plan = guide ? GuidePlan() : PlanBoard(spec, rng);
        if (!plan) {
          why = "no plan";
          continue;
        }
        built = Build(*plan, mode, stage, minSteps, maxSteps, guide, work, why);
        if (guide) break;
      }
      if (!built) {
        std::fprintf(stderr, "%d_%d: %s\n", mode, stage, why.c_str());
        ++failures;
        continue;
      }
      std::ofstream file(out / ("stage" + std::to_string(mode) + "_" + std::to_string(stage) + ".json"),
                         std::ios::binary | std::ios::trunc);
      file << built->file;
      if (!file) {
        std::fprintf(stderr, "%d_%d: cannot write\n", mode, stage);
        ++failures;
        continue;
      }
      taps += built->steps;
      std::printf("%d_%d\t%dx%d\tsources %d\tsinks %d (blend %d)\tcross %d\tdouble %d\tdecoys %d\ttaps %d\n", mode, stage,
                  plan->length, plan->length, plan->sources, plan->sinks, plan->blendSinks, plan->crosses,
                  plan->doubleElbows, plan->decoys, built->steps);
    }
    std::printf("%s: %d stages, %d taps on average\n", tier.name, kStages, taps / kStages);
  }
  if (failures) std::fprintf(stderr, "%d stages failed\n", failures);
  return failures ? 1 : 0;
}
