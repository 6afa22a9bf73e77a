// Writes the Sudoku level pack: <res>/bundle/Sudoku/{level}_{stage}.txt for the six
// tiers, from fixed seeds, so a run reproduces the committed pack. Run by hand:
//   sudoku_levelgen [res-dir]
// Tiers differ by the hardest technique the hint chain needs (see kTiers);
// the run prints the stage counts for the game catalogue and a technique histogram.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "pack_tools.h"

namespace fs = std::filesystem;
using game::sudoku::SolutionType;
using namespace sudoku_pack;

namespace {

struct Tier {
  const char* name;
  int stages;
  int minHardest, maxHardest;  // band of the hardest technique id
  int minGivens, maxGivens;    // reduction target for the singles tiers; 0 = reduce to minimal
};

// Easy and Normal are both solved by singles and differ in givens; from Hard on each
// tier asks for a later family of the chain: locked candidates and subsets, fish and
// single-digit patterns, wings, unique rectangles.
constexpr Tier kTiers[] = {
    {"Easy", 30, SolutionType::FULL_HOUSE, SolutionType::HIDDEN_SINGLE, 36, 42},
    {"Normal", 30, SolutionType::FULL_HOUSE, SolutionType::HIDDEN_SINGLE, 27, 31},
    {"Hard", 30, SolutionType::LOCKED_CANDIDATES, SolutionType::SUBSETS, 0, 0},
    {"Elite", 30, SolutionType::X_WING, SolutionType::EMPTY_RECTANGLE, 0, 0},
    {"Elite II", 30, SolutionType::W_WING, SolutionType::XYZ_WING, 0, 0},
    {"Profession", 30, SolutionType::UNIQUE, SolutionType::UNIQUE, 0, 0},
};
constexpr int kTierCount = static_cast<int>(std::size(kTiers));

// Seeds: each singles-tier stage has its own; the harder tiers share one stream.
constexpr uint32_t kTutorialSeed = 101;
// The tutorial stages keep more givens than the rest of Easy: the player learns the
// controls there, one unit at a time.
constexpr int kTutorialGivens = 50;
constexpr uint32_t kSinglesSeedBase = 10000;
constexpr uint32_t kSearchSeedBase = 1000000;
constexpr int kSearchLimit = 400000;

struct Puzzle {
  SudokuGrid grid;
  SudokuAnswer answer;
  Grade grade;
  int givens = 0;
};

Puzzle Make(const SudokuGrid& grid, const SudokuGrid& solution) {
  Puzzle p{grid, {}, {}, CountGivens(grid)};
  std::copy(solution.begin(), solution.end(), p.answer.begin());
  p.grade = GradePuzzle(CodeOf(grid), p.answer);
  return p;
}

bool SinglesOnly(const SudokuGrid& grid, const SudokuGrid& solution) {
  SudokuAnswer answer;
  std::copy(solution.begin(), solution.end(), answer.begin());
  const Grade g = GradePuzzle(CodeOf(grid), answer);
  return g.finished && g.hardest <= SolutionType::HIDDEN_SINGLE;
}

std::vector<int> CellsOf(const CellSet& set) {
  std::vector<int> out;
  for (int i = 0; i < 81; ++i)
    if (set[i]) out.push_back(i);
  return out;
}

// A tutorial stage: only its units lose givens, and every reduction must keep the
// step-by-step fit, so the removal order decides how far it gets.
Puzzle MakeTutorial(bool first, uint32_t seed) {
  Rng rng(seed);
  const CellSet cells = first ? FirstTutorialCells() : SecondTutorialCells();
  for (int attempt = 0;; ++attempt) {
    const SudokuGrid solution = RandomSolution(rng);
    auto fits = [&](const SudokuGrid& g, bool everyStepShown) {
      return first ? FitsFirstTutorial(g, everyStepShown) : FitsSecondTutorial(g, everyStepShown);
    };
    // A full grid has no step to show yet, so the reduction keeps the steps finishable
    // and the finished puzzle is judged on every step showing up.
    SudokuGrid puzzle =
        Reduce(solution, CellsOf(cells), kTutorialGivens, rng, [&](const SudokuGrid& g) { return fits(g, false); });
    if (fits(puzzle, true) && SinglesOnly(puzzle, solution)) return Make(puzzle, solution);
    std::fprintf(stderr, "tutorial %d: attempt %d did not fit, retrying\n", first ? 1 : 2, attempt);
  }
}

Puzzle MakeSingles(const Tier& tier, uint32_t seed) {
  Rng rng(seed);
  std::vector<int> all(81);
  std::iota(all.begin(), all.end(), 0);
  while (true) {
    const SudokuGrid solution = RandomSolution(rng);
    const int floor = tier.minGivens + rng.Below(tier.maxGivens - tier.minGivens + 1);
    SudokuGrid puzzle = Reduce(solution, all, floor, rng, [&](const SudokuGrid& g) { return SinglesOnly(g, solution); });
    if (CountGivens(puzzle) == floor) return Make(puzzle, solution);
  }
}

int TierOf(const Grade& g) {
  if (!g.finished) return -1;
  for (int t = kTierCount - 1; t >= 2; --t)
    if (g.hardest >= kTiers[t].minHardest && g.hardest <= kTiers[t].maxHardest) return t;
  return -1;
}

// Harder stages later: by the hardest technique, then by how many steps beyond
// singles the puzzle asks for, then by fewer givens.
void SortByDifficulty(std::vector<Puzzle>& v, size_t from) {
  std::stable_sort(v.begin() + static_cast<long>(from), v.end(), [](const Puzzle& a, const Puzzle& b) {
    if (a.grade.hardest != b.grade.hardest) return a.grade.hardest < b.grade.hardest;
    const int ha = a.grade.StepsFrom(SolutionType::LOCKED_CANDIDATES);
    const int hb = b.grade.StepsFrom(SolutionType::LOCKED_CANDIDATES);
    if (ha != hb) return ha < hb;
    return a.givens > b.givens;
  });
}

// "{level}_{stage}.txt"
bool IsStageFile(const std::string& name) {
  const size_t bar = name.find('_');
  const size_t dot = name.rfind(".txt");
  if (bar == std::string::npos || dot == std::string::npos || dot + 4 != name.size()) return false;
  auto digits = [](const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return bar < dot && digits(name.substr(0, bar)) && digits(name.substr(bar + 1, dot - bar - 1));
}

void WriteLevel(const fs::path& dir, int level, int stage, const Puzzle& p) {
  std::string answer;
  for (int d : p.answer) answer += static_cast<char>('0' + d);
  const fs::path file = dir / (std::to_string(level) + "_" + std::to_string(stage) + ".txt");
  std::ofstream out(file, std::ios::binary);
  out << CodeOf(p.grid) << '#' << answer << '\n';
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    std::exit(1);
  }
}

void PrintHistogram(const char* name, const std::vector<Puzzle>& v) {
  std::array<int, SolutionType::MAX + 1> hardest{}, steps{};
  int minGivens = 81, maxGivens = 0;
  for (const Puzzle& p : v) {
    ++hardest[p.grade.hardest];
    for (int t = 1; t <= SolutionType::MAX; ++t) steps[t] += p.grade.steps[t];
    minGivens = std::min(minGivens, p.givens);
    maxGivens = std::max(maxGivens, p.givens);
  }
  std::printf("%-10s %2zu puzzles, givens %d..%d\n  hardest:", name, v.size(), minGivens, maxGivens);
  for (int t = 1; t <= SolutionType::MAX; ++t)
    if (hardest[t]) std::printf(" %d:%d", t, hardest[t]);
  std::printf("\n  steps:  ");
  for (int t = 1; t <= SolutionType::MAX; ++t)
    if (steps[t]) std::printf(" %d:%d", t, steps[t]);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(PC_RES_DIR);
  const fs::path dir = res / "bundle" / "Sudoku";

  std::vector<std::vector<Puzzle>> tiers(kTierCount);
  tiers[0].push_back(MakeTutorial(true, kTutorialSeed));
  tiers[0].push_back(MakeTutorial(false, kTutorialSeed + 1));
  for (int t = 0; t < 2; ++t) {
    const size_t first = tiers[t].size();
    for (int s = static_cast<int>(tiers[t].size()); s < kTiers[t].stages; ++s)
      tiers[t].push_back(MakeSingles(kTiers[t], kSinglesSeedBase + 1000u * t + static_cast<uint32_t>(s)));
    // More givens first within the singles tiers.
    std::stable_sort(tiers[t].begin() + static_cast<long>(first), tiers[t].end(),
                     [](const Puzzle& a, const Puzzle& b) { return a.givens > b.givens; });
  }

  std::vector<int> all(81);
  std::iota(all.begin(), all.end(), 0);
  int searched = 0, unfinished = 0;
  // Each technique of a tier's band gets an equal share of its stages first, so the
  // common ones (Skyscraper, Locked Candidates) do not crowd out the rare ones; puzzles
  // over a share wait in a spare pool that fills whatever share stays short.
  auto quota = [](int t) {
    const int kinds = kTiers[t].maxHardest - kTiers[t].minHardest + 1;
    return (kTiers[t].stages + kinds - 1) / kinds;
  };
  std::vector<std::vector<Puzzle>> spare(kTierCount);
  auto shareMissing = [&] {
    for (int t = 2; t < kTierCount; ++t)
      for (int type = kTiers[t].minHardest; type <= kTiers[t].maxHardest; ++type)
        if (std::count_if(tiers[t].begin(), tiers[t].end(), [&](const Puzzle& p) { return p.grade.hardest == type; }) <
            quota(t))
          return true;
    return false;
  };
  for (; searched < kSearchLimit && shareMissing(); ++searched) {
    Rng rng(kSearchSeedBase + static_cast<uint32_t>(searched));
    const SudokuGrid solution = RandomSolution(rng);
    const SudokuGrid puzzle = Reduce(solution, all, 0, rng, [](const SudokuGrid&) { return true; });
    Puzzle p = Make(puzzle, solution);
    if (!p.grade.finished) ++unfinished;
    const int t = TierOf(p.grade);
    if (t < 0) continue;
    const int sameKind = static_cast<int>(std::count_if(
        tiers[t].begin(), tiers[t].end(), [&](const Puzzle& q) { return q.grade.hardest == p.grade.hardest; }));
    if (sameKind < quota(t)) {
      tiers[t].push_back(p);
    } else if (static_cast<int>(spare[t].size()) < kTiers[t].stages) {
      spare[t].push_back(p);
    }
    if ((searched + 1) % 5000 == 0) {
      std::fprintf(stderr, "%d searched:", searched + 1);
      for (int k = 2; k < kTierCount; ++k) std::fprintf(stderr, " %zu", tiers[k].size());
      std::fprintf(stderr, "\n");
    }
  }
  for (int t = 2; t < kTierCount; ++t) {
    // A tier over its count (shares rounded up) keeps a balanced subset: drop from the
    // most frequent technique, newest first.
    while (static_cast<int>(tiers[t].size()) > kTiers[t].stages) {
      std::array<int, SolutionType::MAX + 1> count{};
      for (const Puzzle& p : tiers[t]) ++count[p.grade.hardest];
      const int most = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
      for (auto it = tiers[t].end(); it != tiers[t].begin();) {
        --it;
        if (it->grade.hardest == most) {
          tiers[t].erase(it);
          break;
        }
      }
    }
    for (size_t k = 0; k < spare[t].size() && static_cast<int>(tiers[t].size()) < kTiers[t].stages; ++k)
      tiers[t].push_back(spare[t][k]);
  }
  for (int t = 2; t < kTierCount; ++t) SortByDifficulty(tiers[t], 0);

  fs::create_directories(dir);
  // Old stages beyond the new counts would linger unseen by the catalogue.
  for (const auto& entry : fs::directory_iterator(dir))
    if (IsStageFile(entry.path().filename().string())) fs::remove(entry.path());
  for (int t = 0; t < kTierCount; ++t)
    for (size_t s = 0; s < tiers[t].size(); ++s) WriteLevel(dir, t + 1, static_cast<int>(s) + 1, tiers[t][s]);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("searched %d minimal puzzles (%d not finished by the chain) in %.1f s\n", searched, unfinished, seconds);
  bool complete = true;
  for (int t = 0; t < kTierCount; ++t) {
    PrintHistogram(kTiers[t].name, tiers[t]);
    if (static_cast<int>(tiers[t].size()) < kTiers[t].stages) complete = false;
  }
  std::printf("stageNum:");
  for (int t = 0; t < kTierCount; ++t) std::printf(" %zu", tiers[t].size());
  std::printf("\n");
  if (!complete) std::fprintf(stderr, "some tiers are short; the catalogue must use the counts above\n");
  return complete ? 0 : 2;
}
