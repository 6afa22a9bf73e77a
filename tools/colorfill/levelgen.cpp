// Writes the ColorFill and FillOneLine level packs: <res>/bundle/ColorFill/{class}_{n}.json
// for six tiers and <res>/bundle/FillOneLine/{class}_{n}.json for five, from fixed seeds,
// so a run reproduces the committed packs. Run by hand:
//   colorfill_levelgen [res-dir]
// Each stage is a random Hamiltonian path over its board (path_plan.h), cut into colours
// with special cells placed from that solution; the guide stages are the fixed boards of
// guide_levels.h. A stage is written only when the game's reader takes the written text
// back, and the replays through the game's play rules complete it both by the hint
// button alone and by dragging each colour along its solution.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "guide_levels.h"
#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_play.h"
#include "path_plan.h"

namespace fs = std::filesystem;
using namespace game::colorfill;
using namespace colorfill_pack;

namespace {

constexpr int kColorFillGame = 2;
constexpr int kFillOneLineGame = 13;
constexpr int kStages = 30;
constexpr uint64_t kSeed = 20260;
constexpr int kAttempts = 400;

// A tier's first and last stage; the stages between move from one to the other. The
// board is square; each tier starts where the one before ended, so boards never shrink.
struct Tier {
  const char* name;
  int sideFirst, sideLast;
  int coloursFirst, coloursLast;
  int holesFirst, holesLast;
  int straightFirst, straightLast;
  int cornerFirst, cornerLast;
  int numsFirst, numsLast;
  int keysFirst, keysLast;
  int locksFirst, locksLast;
  bool keyAndLock;  // every other stage has a colour with its own key and lock
};

// ColorFill brings its special cells in tier by tier: straight arrows, then corner
// arrows and holes, numbers, keys and locks, and all of them together.
constexpr Tier kColorFillTiers[] = {
    {"Easy", 4, 5, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"Normal", 5, 6, 3, 4, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"Hard", 6, 7, 4, 5, 0, 2, 1, 2, 1, 2, 0, 0, 0, 0, 0, 0, false},
    {"Elite", 7, 8, 5, 6, 1, 3, 1, 1, 1, 2, 1, 3, 0, 0, 0, 0, false},
    {"Elite II", 8, 10, 6, 8, 2, 4, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, false},
    {"Expert", 10, 12, 7, 10, 3, 6, 2, 3, 2, 3, 2, 3, 1, 2, 1, 3, true},
};

// FillOneLine: one BLACK path; the tiers grow the board and its holes.
constexpr Tier kFillOneLineTiers[] = {
    {"Easy", 4, 5, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"Normal", 5, 6, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"Hard", 6, 7, 1, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"Elite", 7, 8, 1, 1, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"Elite II", 8, 9, 1, 1, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
};

int Lerp(int a, int b, int stage) {
  return static_cast<int>(std::lround(a + static_cast<double>(b - a) * (stage - 1) / (kStages - 1)));
}

StageSpec SpecFor(const Tier& t, int stage, bool fillOneLine) {
  StageSpec s;
  s.cols = s.rows = Lerp(t.sideFirst, t.sideLast, stage);
  s.colours = Lerp(t.coloursFirst, t.coloursLast, stage);
  s.holes = Lerp(t.holesFirst, t.holesLast, stage);
  s.straightArrows = Lerp(t.straightFirst, t.straightLast, stage);
  s.cornerArrows = Lerp(t.cornerFirst, t.cornerLast, stage);
  s.nums = Lerp(t.numsFirst, t.numsLast, stage);
  s.keys = Lerp(t.keysFirst, t.keysLast, stage);
  s.locks = Lerp(t.locksFirst, t.locksLast, stage);
  s.keyAndLock = t.keyAndLock && stage % 2 == 0;
  s.oneBlackPath = fillOneLine;
  return s;
}

LevelData ToLevel(const Plan& plan, int classId, int stage) {
  LevelData d;
  d.level = classId;
  d.stage = stage;
  d.maxCol = plan.cols;
  d.maxRow = plan.rows;
  const int n = plan.cols * plan.rows;
  for (int i = 0; i < n; ++i) d.lstGridData.push_back({i, ColorType::NONE, 0});
  for (const ColourPath& p : plan.paths)
    for (int i = 0; i < static_cast<int>(p.cells.size()); ++i) d.lstGridData[p.cells[i]] = {p.cells[i], p.colour, i};
  // The editor writes a list only when the level has one.
  if (!plan.holes.empty()) d.lstUnusePoint = plan.holes;
  if (!plan.keys.empty()) d.lstKeys = plan.keys;
  if (!plan.locks.empty()) d.lstLocks = plan.locks;
  if (!plan.nums.empty()) d.lstLimitNumList = plan.nums;
  if (!plan.arrows.empty()) {
    d.lstArrowList.emplace();
    for (const ArrowCell& a : plan.arrows) d.lstArrowList->push_back({a.idx, a.dir});
  }
  if (!plan.guide.empty()) {
    d.lstGuide.emplace();
    for (const GuideEntry& g : plan.guide) d.lstGuide->push_back({g.colour, g.transition});
  }
  return d;
}

// Why the written text is not a playable stage, or nothing when it is.
std::optional<std::string> Prove(const std::string& text, const LevelData& built, bool fillOneLine) {
  const ParsedLevel parsed = ParseLevelData(text, built.level, built.stage);
  if (!parsed) return "refused by the reader: " + parsed.error;
  if (!(*parsed.level == built)) return "reads back differently";
  int hints = 0;
  const bool hinted = fillOneLine ? ReplayFillOneLineHints(*parsed.level, &hints) : ReplayHints(*parsed.level, &hints);
  if (!hinted) return "the hints do not complete it";
  // ColorFill's hint puts one more whole colour in place each time (no colour waits for
  // a lock), FillOneLine's five more cells of the line.
  std::set<ColorType> colours;
  int cells = 0;
  for (const Grid& g : built.lstGridData)
    if (g.colorType != ColorType::NONE) {
      colours.insert(g.colorType);
      ++cells;
    }
  const int most = fillOneLine ? (cells - 1 + 4) / 5 : static_cast<int>(colours.size());
  if (hints > most) return "the hints need " + std::to_string(hints) + " presses, not " + std::to_string(most);
  if (!ReplaySolution(*parsed.level)) return "dragging its solution does not complete it";
  return std::nullopt;
}

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// Writes one game's pack; returns the number of stages that could not be made.
int WritePack(const fs::path& res, int game, const char* folder, const Tier* tiers, int tierCount) {
  const fs::path out = res / "bundle" / folder;
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out)) {
    std::fprintf(stderr, "cannot create %s\n", out.c_str());
    return 1;
  }
  const bool fillOneLine = game == kFillOneLineGame;
  int failures = 0;
  std::set<std::string> seen;  // no two stages share a solution
  for (int t = 0; t < tierCount; ++t) {
    const int classId = t + 1;
    int cellsLo = 1 << 30, cellsHi = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
      std::mt19937_64 rng(kSeed + static_cast<uint64_t>(game) * 10000 + classId * 100 + stage);
      const std::optional<Plan> guide = GuidePlan(game, classId, stage);
      std::string why = "no plan";
      std::optional<std::string> written;
      for (int attempt = 0; attempt < kAttempts && !written; ++attempt) {
        const Plan plan = guide ? *guide : PlanStage(SpecFor(tiers[t], stage, fillOneLine), rng);
        if (plan.paths.empty()) continue;
        const LevelData level = ToLevel(plan, classId, stage);
        const std::string text = DumpLevelData(level);
        if (auto bad = Prove(text, level, fillOneLine)) {
          why = *bad;
          if (guide) break;
          continue;
        }
        if (!seen.insert(text.substr(text.find("\"gridData\""))).second) {
          why = "repeats an earlier stage";
          continue;
        }
        written = text;
        cellsLo = std::min(cellsLo, plan.cols * plan.rows);
        cellsHi = std::max(cellsHi, plan.cols * plan.rows);
      }
      const fs::path file = out / (std::to_string(classId) + "_" + std::to_string(stage) + ".json");
      if (!written || !WriteFile(file, *written)) {
        std::fprintf(stderr, "%s %d_%d: %s\n", folder, classId, stage, written ? "cannot write" : why.c_str());
        ++failures;
      }
    }
    std::printf("%s %s (class %d): %d stages, %d..%d cells\n", folder, tiers[t].name, classId, kStages, cellsLo,
                cellsHi);
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(PC_RES_DIR);
  int failures = WritePack(res, kColorFillGame, "ColorFill", kColorFillTiers, static_cast<int>(std::size(kColorFillTiers)));
  failures += WritePack(res, kFillOneLineGame, "FillOneLine", kFillOneLineTiers,
                        static_cast<int>(std::size(kFillOneLineTiers)));
  if (failures > 0) {
    std::fprintf(stderr, "%d stages failed\n", failures);
    return 1;
  }
  std::printf("stageNum %d for every tier of both games\n", kStages);
  return 0;
}
