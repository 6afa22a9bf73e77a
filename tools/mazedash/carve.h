#pragma once
// Planned MazeDash boards for the level pack. A plan starts as a board of undecided
// cells with the players on it and is carved by random swipes: each player slides on
// into undecided cells until the carver lets it stop, and the cell it stops against
// becomes whatever stops it there (the edge, a body, a hole or wall, a breakable wall,
// a lock). Items are dropped on the cells a slide enters (arrows turn it, portals move
// it, keys open the locks). What is never entered becomes a hole or a wall, so the
// carved swipes cover every free cell. The plan only proposes a level: the game's
// rules and solver decide whether it is kept.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace mazedash_pack {

// A small generator of its own, so a run gives the same pack with any standard library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // 0 .. n-1; n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // True with probability `p`.
  bool Chance(double p) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p; }

 private:
  uint64_t state_;
};

// Directions as the levels store them.
enum Dir : int { kRight = 0, kDown = 1, kLeft = 2, kUp = 3 };

enum class PlanItem : uint8_t { NONE, WALL, BREAKABLE, ARROW, PORTAL, KEY, LOCK };

// What one stage asks of the carver: the board, and the most of each item.
struct CarveSpec {
  int rows = 4, cols = 4;
  int players = 1;
  bool walls = false;  // blocked cells enclosed by free ones become walls, not holes
  int breakables = 0;
  int arrows = 0;
  int portals = 0;  // pairs
  int locks = 0;    // every lock opens once all keys are gone
  int keys = 0;
  int maxMoves = 40;
};

struct Plan {
  int rows = 0, cols = 0;
  std::vector<uint8_t> hole;    // by cell: 1 for a cell outside the playfield
  std::vector<PlanItem> item;   // by cell
  std::vector<int> arrowDir;    // by cell: the way an arrow turns the player
  std::vector<std::pair<int, int>> portals;
  std::vector<int> players;     // start cells, in order of movement
  std::vector<int> moves;       // the carved swipes, first move first
  int freeCells = 0;            // cells to cover: the playfield less its walls

  int Count(PlanItem kind) const;
};

// A plan with the board asked for, or nothing when the random choices left a cell to
// cover uncovered, a row or column without a free cell or a lock without its keys.
std::optional<Plan> Carve(const CarveSpec& spec, Rng& rng);

}  // namespace mazedash_pack
