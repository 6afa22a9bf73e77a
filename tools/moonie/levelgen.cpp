// Writes the Moonie level pack, <res>/bundle/Moonie/{mode}_{stage}.json for the five
// tiers, from fixed seeds, so a run reproduces the committed pack. Run by hand:
//   moonie_levelgen [res-dir]
// Each stage is carved (carve.h) many times over; the exact search (search.h) keeps the
// candidates that one run of painting slides paints completely, within a search size
// the hint solver gets through quickly, and with a slide that strands the piece on the
// way. The best one is solved by the game's hint solver, as the level editor does; its
// answer must be the search's, a legal run of slides that paints the whole board. The
// file is written by the rules' writer and must read back as the same level.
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
#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/rules/moonie_solver.h"
#include "search.h"

namespace fs = std::filesystem;
using namespace game::moonie;
using namespace moonie_pack;

namespace {

// A tier's first and last stage; the stages between move from one to the other. Sizes
// are the inside of the wall ring.
struct Tier {
  const char* name;
  int colsFirst, colsLast, rowsFirst, rowsLast;
  int slidesFirst, slidesLast;  // the most slides carved
};
// Boards grow with the tier and never shrink from one tier to the next.
constexpr Tier kTiers[] = {
    {"Easy", 5, 6, 5, 7, 5, 10},
    {"Normal", 6, 7, 7, 8, 8, 14},
    {"Hard", 7, 8, 8, 9, 12, 20},
    {"Elite", 8, 9, 9, 10, 16, 28},
    {"Elite II", 9, 10, 10, 12, 22, 40},
};
constexpr int kStages = 30;
constexpr uint64_t kSeed = 1800;
constexpr int kAttempts = 600;         // carvings tried per stage
constexpr double kFillMin = 0.4;       // share of the inside a board opens at least
constexpr int64_t kBudget = 60'000;    // search states; keeps the solver in milliseconds

double Lerp(double a, double b, int stage) { return a + (b - a) * (stage - 1) / (kStages - 1); }
int LerpInt(int a, int b, int stage) { return static_cast<int>(std::lround(Lerp(a, b, stage))); }

// The finger guide of EASY 1 and 2 shows right, up, left, down: both boards are drawn by
// hand so that these four slides, and nothing else, paint them.
std::optional<Board> GuideBoard(int mode, int stage) {
  if (mode != 1) return std::nullopt;
  if (stage == 1)  // a ring broken beside the start
    return FromRows({"#######", "#.....#", "#.###.#", "#.###.#", "#.###.#", "##S...#", "#######"});
  if (stage == 2)  // the last slide crosses the first
    return FromRows({"########", "###...##", "###.#.##", "###.#.##", "#S....##", "###.####", "###.####", "########"});
  return std::nullopt;
}
const std::vector<MoveDirection> kGuideSlides = {MoveDirection::RIGHT, MoveDirection::UP, MoveDirection::LEFT,
                                                 MoveDirection::DOWN};

MoonieLevelData LevelOf(const Board& b) { return MoonieLevelData::FromCells(b.width, b.height, b.cells); }

std::vector<MoonieCell> CellsOf(const Board& b, const std::vector<int>& indices) {
  std::vector<MoonieCell> out;
  for (int i : indices) out.push_back({i % b.width, i / b.width});
  return out;
}

struct Candidate {
  Board board;
  Analysis analysis;
  double score = 0;
};

// Solved by the hint solver as the editor does, checked, written and read back.
bool Save(const fs::path& res, int mode, int stage, const Candidate& c, double& solveMs, std::string& why) {
  MoonieLevelData level = LevelOf(c.board);
  if (std::string fault = ValidateLayout(level); !fault.empty()) {
    why = "the layout is refused: " + fault;
    return false;
  }
  // The editor's run: its route search and its verdict.
  const auto started = std::chrono::steady_clock::now();
  const MoonieSolveResult solved = FindPath(level);
  solveMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (!solved.solved) {
    why = "the hint solver fails: " + solved.error;
    return false;
  }
  // One run of painting slides paints the board, so no route is appended to it.
  if (solved.routes != 0 || solved.path != CellsOf(c.board, c.analysis.firstSolution)) {
    why = "the hint solver's answer is not the search's first full run";
    return false;
  }
  level.SetSolution(solved.path);
  if (std::string fault = CheckSolution(level); !fault.empty()) {
    why = "the answer is refused: " + fault;
    return false;
  }
  const MoonieSolutionReplay replay = ReplaySolution(level);
  if (!replay.legal || !replay.full) {
    why = "the answer does not paint the board: " + replay.error;
    return false;
  }
  if (mode == 1 && (stage == 1 || stage == 2) && replay.slides != kGuideSlides) {
    why = "the answer is not the finger guide's slides";
    return false;
  }
  const fs::path dir = res / "bundle" / "Moonie";
  fs::create_directories(dir);
  const fs::path file = dir / (std::to_string(mode) + "_" + std::to_string(stage) + ".json");
  const std::string text = level.ToJson();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    if (!out) {
      why = "cannot write " + file.string();
      return false;
    }
  }
  std::ifstream in(file, std::ios::binary);
  const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const MoonieParsed parsed = ParseLevel(back);
  if (!parsed || !parsed.warning.empty() || !(*parsed.value == level)) {
    why = "the file does not read back: " + parsed.error + parsed.warning;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(PC_RES_DIR);
  int failures = 0;
  double slowest = 0;
  std::string slowestName;
  std::set<std::string> shapes;
  for (int mode = 1; mode <= 2; ++mode)
    for (int stage = 1; stage <= 2; ++stage)
      if (std::optional<Board> g = GuideBoard(mode, stage)) shapes.insert(Shape(*g));

  for (int t = 0; t < static_cast<int>(std::size(kTiers)); ++t) {
    const Tier& tier = kTiers[t];
    const int mode = t + 1;
    for (int stage = 1; stage <= kStages; ++stage) {
      const std::string name = std::to_string(mode) + "_" + std::to_string(stage);
      std::optional<Candidate> best;
      int kept = 0;
      if (std::optional<Board> guide = GuideBoard(mode, stage)) {
        const Analysis a = Analyse(*guide, kBudget);
        if (a.withinBudget && a.solvable) best = Candidate{*guide, a};
        kept = best ? 1 : 0;
      } else {
        Rng rng(kSeed + static_cast<uint64_t>(mode) * 1000 + static_cast<uint64_t>(stage));
        CarveSettings shape;
        shape.cols = LerpInt(tier.colsFirst, tier.colsLast, stage);
        shape.rows = LerpInt(tier.rowsFirst, tier.rowsLast, stage);
        shape.maxSlides = LerpInt(tier.slidesFirst, tier.slidesLast, stage);
        shape.fillMin = kFillMin;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
          // Short and long runs between the walls, half and half.
          shape.stopChance = rng.Chance(0.5) ? 0.2 : 0.5;
          std::optional<Board> b = Carve(shape, rng);
          if (!b || shapes.contains(Shape(*b))) continue;
          const Analysis a = Analyse(*b, kBudget);
          // A dead end on the way makes the player plan.
          if (!a.withinBudget || !a.solvable || a.traps < 1) continue;
          ++kept;
          const double fill = static_cast<double>(b->Walkables()) / (shape.cols * shape.rows);
          const double score = a.strandChance + 0.5 * a.traps + 0.1 * a.fewestSlides + 2 * fill;
          if (!best || score > best->score) best = Candidate{*b, a, score};
        }
      }
      std::string why = "no carving meets the tier";
      double solveMs = 0;
      if (!best || !Save(res, mode, stage, *best, solveMs, why)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
        ++failures;
        continue;
      }
      shapes.insert(Shape(best->board));
      if (solveMs > slowest) {
        slowest = solveMs;
        slowestName = name;
      }
      const Analysis& a = best->analysis;
      std::printf("%s\t%dx%d\tcells %d\tstates %lld\tfewest %d\tanswer %zu\tstrand %.2f\ttraps %d\t%.2f ms\tof %d\n",
                  name.c_str(), best->board.width, best->board.height, best->board.Walkables(),
                  static_cast<long long>(a.states), a.fewestSlides, a.firstSolution.size(), a.strandChance, a.traps,
                  solveMs, kept);
    }
  }
  std::printf("slowest solve: %s, %.2f ms\n", slowestName.c_str(), slowest);
  if (failures) std::fprintf(stderr, "%d stages failed\n", failures);
  return failures ? 1 : 0;
}
