// escape_levelgen: writes the Escape level pack res/bundle/Escape/{tier+1}_{stage}.json
// from fixed seeds. See README.md.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "climb.h"
#include "modes/escape/rules/escape_map.h"
#include "modes/escape/rules/escape_model.h"
#include "modes/escape/rules/escape_solver.h"
#include "platform/core/log.h"

namespace fs = std::filesystem;
using namespace escape_gen;
using game::escape::EscapeCell;
using game::escape::EscapeMap;
using game::escape::MoveDirection;

namespace {

constexpr uint64_t kSeed = 0x45534341504531ull;
constexpr int kStages = 30;
constexpr int kClimbs = 72;
constexpr int kWorkers = 3;
// The solver gives up after 49 passes; the longest stage stays a few moves short of it.
constexpr int kLongest = 46;
// Positions a breadth-first search may reach before the answer: keeps every tip quick.
constexpr int64_t kMostVisited = 60000;

struct Tier {
  const char* name;
  int shortest, longest;  // one-cell moves, first and last stage
  int blocks;             // the board size preferred among boards of a stage's length, red included
  bool turned;            // exits on every side, not only on the right
};
// Easy starts after the tutorial's three moves; the tiers overlap a little so a new tier
// does not start with a jump.
constexpr Tier kTiers[] = {
    {"Easy", 4, 12, 6, false},  {"Normal", 10, 20, 9, true}, {"Hard", 17, 28, 10, true},
    {"Elite", 25, 36, 11, true}, {"Elite II", 33, 46, 12, true},
};

int Target(const Tier& t, int stage) {
  const int first = 2;  // stage 1 of every tier starts the tier's range (Easy's is the tutorial)
  const double f = std::clamp(static_cast<double>(stage - first) / (kStages - first), 0.0, 1.0);
  return static_cast<int>(t.shortest + f * (t.longest - t.shortest) + 0.5);
}

// The tutorial, drawn by hand in the generator's frame: the long vertical block needs the
// block under it out of the way first, so one order of three moves is the only shortest
// answer; the red block then has three free cells on its right for the guide's last step.
GenBoard Tutorial() {
  GenBoard b;
  b.blocks = {
      {.horizontal = true, .length = 2, .line = 2, .offset = 0},   // red, cells 12-13
      {.horizontal = false, .length = 3, .line = 3, .offset = 1},  // rows 2-4 of column 4
      {.horizontal = true, .length = 2, .line = 4, .offset = 3},   // row 5, columns 4-5
  };
  return b;
}

std::string Shape(const GenBoard& b) {
  std::vector<std::string> parts;
  for (const GenBlock& k : b.blocks) {
    char part[16];
    std::snprintf(part, sizeof part, "%d%d%d%d,", k.horizontal ? 1 : 0, k.length, k.line, k.offset);
    parts.emplace_back(part);
  }
  std::sort(parts.begin() + 1, parts.end());
  std::string out;
  for (const std::string& p : parts) out += p;
  return out;
}

// Where a cell of the generator's frame (red block on a row, leaving right) lands on the
// stage: rows may be flipped, and the whole board turned so the exit is on another side.
enum class Exit { Right, Left, Down, Up };
struct Turn {
  bool flipRows = false;
  Exit exit = Exit::Right;
};

int Place(const GenBoard& b, const Turn& t, int row, int col) {
  if (t.flipRows) row = b.height - 1 - row;
  switch (t.exit) {
    case Exit::Right: return row * b.width + col;
    case Exit::Left: return row * b.width + (b.width - 1 - col);
    case Exit::Down: return col * b.width + row;  // square boards only
    case Exit::Up: return (b.width - 1 - col) * b.width + row;
  }
  return 0;
}

EscapeMap ToMap(const GenBoard& b, const Turn& t) {
  const bool turned = t.exit == Exit::Down || t.exit == Exit::Up;
  EscapeMap map;
  map.width = turned ? b.height : b.width;
  map.height = turned ? b.width : b.height;
  map.mapOut = Place(b, t, b.blocks[0].line, b.width - 1);
  std::vector<EscapeCell> cells;
  for (const GenBlock& k : b.blocks) {
    EscapeCell c;
    c.direction = k.horizontal != turned ? MoveDirection::Horizontal : MoveDirection::Vertical;
    for (int i = 0; i < k.length; ++i)
      c.data.push_back(k.horizontal ? Place(b, t, k.line, k.offset + i) : Place(b, t, k.offset + i, k.line));
    std::sort(c.data.begin(), c.data.end());
    cells.push_back(std::move(c));
  }
  // Red first, the rest in reading order of their first cells.
  std::sort(cells.begin() + 1, cells.end(), [](const EscapeCell& x, const EscapeCell& y) { return x.data[0] < y.data[0]; });
  cells[0].escape = true;
  for (size_t i = 0; i < cells.size(); ++i) cells[i].idx = static_cast<int>(i);
  map.cellData = std::move(cells);
  return map;
}

// The rules' own check of a written stage: it reads back as written, the rules accept
// it, the exit is closed at the start and the solver, run to the end, needs `length`
// one-cell moves.
std::string Prove(const EscapeMap& map, const std::string& text, int length) {
  const game::escape::EscapeParsed back = game::escape::ParseEscapeMap(text);
  if (!back) return "refused by the rules: " + back.error;
  if (!(*back.value == map)) return "does not read back as written";
  game::escape::EscapeModel model;
  model.InitEscapeData(map, 0, 0);
  if (model.CanEscape()) return "the exit is clear at the start";
  game::escape::EscapeSolver solver(model.GetMapInfo(), map);
  bool called = false;
  solver.TrySolve([&](game::escape::EscapeSolver&) { called = true; });
  solver.RunToCompletion();
  if (!called || !solver.canEscape()) return "the solver finds no answer";
  int moves = 0;
  for (const game::escape::SolveStep& s : solver.GetSolveStep()) moves += s.moveStepCnt;
  if (moves != length) return "the solver's answer has " + std::to_string(moves) + " moves";
  return "";
}

std::vector<Candidate> Pool() {
  std::vector<std::vector<Candidate>> found(kClimbs);
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([w, &found] {
      for (int climb = w; climb < kClimbs; climb += kWorkers) {
        Rng rng(kSeed + static_cast<uint64_t>(climb) * 7919);
        ClimbSettings shape;
        Climb(shape, rng, [&](const Candidate& c) {
          found[climb].push_back(c);
          found[climb].back().climb = climb;
        });
      }
    });
  for (std::thread& t : workers) t.join();
  std::vector<Candidate> pool;
  std::set<std::string> shapes{Shape(Tutorial())};
  for (const std::vector<Candidate>& climb : found)
    for (const Candidate& c : climb)
      if (c.length >= 2 && c.length <= kLongest && c.visited <= kMostVisited && shapes.insert(Shape(c.board)).second)
        pool.push_back(c);
  return pool;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(PC_RES_DIR);
  const fs::path dir = res / "bundle" / "Escape";
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);  // not a line per solver run
  fs::create_directories(dir);

  std::vector<Candidate> pool = Pool();
  std::vector<bool> used(pool.size(), false);
  std::vector<int> climbUses(kClimbs, 0);
  std::printf("%zu candidate boards\n", pool.size());

  int failures = 0;
  for (int t = 0; t < static_cast<int>(std::size(kTiers)); ++t) {
    const Tier& tier = kTiers[t];
    const int mode = t + 1;
    Rng turns(kSeed ^ static_cast<uint64_t>(mode));
    long total = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
      const std::string name = std::to_string(mode) + "_" + std::to_string(stage);
      Candidate chosen;
      Turn turn;
      if (mode == 1 && stage == 1) {
        chosen.board = Tutorial();
        const ShortestResult s = Shortest(chosen.board, kLongest, kMostVisited);
        chosen.length = s.length;
        chosen.paths = s.paths;
        chosen.visited = s.visited;
        if (s.paths != 1) {
          std::fprintf(stderr, "%s: the tutorial's shortest answer is not unique\n", name.c_str());
          ++failures;
        }
      } else {
        // The closest length to the stage's target; of those one from the climb used least
        // (a climb's boards look alike), the board nearest the tier's size (every block on
        // it is needed), then the one whose answer is most forced.
        const int target = Target(tier, stage);
        int best = -1;
        auto better = [&](const Candidate& a, const Candidate& b) {
          const int da = std::abs(a.length - target), db = std::abs(b.length - target);
          if (da != db) return da < db;
          if (climbUses[a.climb] != climbUses[b.climb]) return climbUses[a.climb] < climbUses[b.climb];
          const int ba = std::abs(static_cast<int>(a.board.blocks.size()) - tier.blocks);
          const int bb = std::abs(static_cast<int>(b.board.blocks.size()) - tier.blocks);
          if (ba != bb) return ba < bb;
          return a.paths < b.paths;
        };
        for (size_t i = 0; i < pool.size(); ++i)
          if (!used[i] && (best < 0 || better(pool[i], pool[best]))) best = static_cast<int>(i);
        if (best < 0) {
          std::fprintf(stderr, "%s: no board left\n", name.c_str());
          ++failures;
          continue;
        }
        used[best] = true;
        ++climbUses[pool[best].climb];
        chosen = pool[best];
        if (tier.turned) {
          turn.flipRows = turns.Chance(50);
          const int side = turns.Below(10);
          turn.exit = side < 5 ? Exit::Right : side < 7 ? Exit::Left : side < 9 ? Exit::Down : Exit::Up;
        }
      }
      const EscapeMap map = ToMap(chosen.board, turn);
      const std::string text = map.ToJson();
      const std::string why = Prove(map, text, chosen.length);
      if (!why.empty()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
        ++failures;
        continue;
      }
      std::ofstream(dir / (name + ".json"), std::ios::binary) << text << "\n";
      total += chosen.length;
      std::printf("%s\tmoves %d\tblocks %zu\tshortest answers %llu\tpositions %lld\tclimb %d\n", name.c_str(),
                  chosen.length, chosen.board.blocks.size(), static_cast<unsigned long long>(chosen.paths),
                  static_cast<long long>(chosen.visited), chosen.climb);
    }
    std::printf("%s: %.1f moves on average\n", tier.name, static_cast<double>(total) / kStages);
  }
  if (failures) std::fprintf(stderr, "%d stages failed\n", failures);
  return failures ? 1 : 0;
}
