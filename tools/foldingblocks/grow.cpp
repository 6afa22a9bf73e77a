/*
 * Grows puzzle levels by playing random folds forward from random seeds, and turns levels into
 * text for printing and comparing. Grow collects the cells of Seed in an owner grid, hands them to
 * the rules' model, folds until nothing is legal and reads the final cells back as start and tip
 * lists. All choices use the one Rng, so a draw added, dropped or reordered changes every later
 * choice. Picture and Shape only read a level; Shape needs a tip list, even an empty one, for each
 * start list.
 */
#include "grow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "modes/foldingblocks/rules/foldingblocks_game_model.h"

namespace foldingblocks_pack {

using game::Position2;
using namespace game::foldingblocks;

// The state only steps by a constant, wrapping modulo 2^64; the mixing works on a copy, so the
// sequence depends on the seed and the number of calls alone.
uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

namespace {

// This order fixes the order of the legal folds in Grow, and so which fold a given draw picks.
constexpr Direction kDirections[] = {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};

// A seed of up to `cells` cells inside a box of at most `seedBox` x `seedBox` at a random
// place, connected or any pattern of the box; empty when the draw found no room. A
// pattern with gaps folds into shapes that other colours fill between.
std::vector<Position2<int>> Seed(const GrowSettings& s, const std::vector<std::vector<int>>& owner, Rng& rng) {
  // Clipping the box to the board keeps the arguments of the next two draws at 1 or more: on a
  // width of 4 a box 2 wide starts at 0 to 2.
  const int bw = std::min(1 + rng.Below(s.seedBox), s.width), bh = std::min(1 + rng.Below(s.seedBox), s.height);
  const int ox = rng.Below(s.width - bw + 1), oy = rng.Below(s.height - bh + 1);
  const int want = 1 + rng.Below(std::min(s.seedCellsMax, bw * bh));
  auto inBox = [&](const Position2<int>& p) { return p.x >= ox && p.x < ox + bw && p.y >= oy && p.y < oy + bh; };
  std::vector<Position2<int>> seed;
  // Braces evaluate left to right, so x is always drawn before y.
  const Position2<int> root{ox + rng.Below(bw), oy + rng.Below(bh)};
  if (owner[root.x][root.y] >= 0) return seed;
  seed.push_back(root);
  while (static_cast<int>(seed.size()) < want) {
    std::vector<Position2<int>> next;
    // The box test comes first, so owner is not indexed outside the board. Each free cell is
    // listed once, however many seed cells it touches, which gives all of them the same chance.
    auto offer = [&](const Position2<int>& n) {
      if (!inBox(n) || owner[n.x][n.y] >= 0) return;
      if (std::find(seed.begin(), seed.end(), n) == seed.end() && std::find(next.begin(), next.end(), n) == next.end())
        next.push_back(n);
    };
    if (s.seedConnected) {
      for (const Position2<int>& c : seed)
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) offer({c.x + dx, c.y + dy});
    } else {
      for (int x = ox; x < ox + bw; ++x)
        for (int y = oy; y < oy + bh; ++y) offer({x, y});
    }
    // With no free cell left to take, the seed stays smaller than the drawn size.
    if (next.empty()) break;
    seed.push_back(next[rng.Below(static_cast<int>(next.size()))]);
  }
  return seed;
}

}  // namespace

Grown Grow(const GrowSettings& s, Rng& rng) {
  Grown out;
  std::vector<std::vector<int>> owner(s.width, std::vector<int>(s.height, -1));
  FoldingBlocksLevelData scratch;
  scratch.width = s.width;
  scratch.height = s.height;
  for (int c = 0; c < s.colors; ++c) {
    std::vector<Position2<int>> seed;
    for (int tries = 0; tries < 20 && seed.empty(); ++tries) seed = Seed(s, owner, rng);
    if (seed.empty()) return out;  // no room: an empty level, which the caller drops
    // Marking the cells before the next colour is drawn keeps the seeds from overlapping.
    for (const Position2<int>& p : seed) owner[p.x][p.y] = c;
    scratch.lstStartGrids.push_back(std::move(seed));
  }
  // The model wants every board cell named: the cells still blank go to one tip list.
  scratch.lstTipGrids.resize(s.colors);
  // These tips only fill the model's input; the returned level gets its own lists from the final
  // colours. List 0 must exist, so at least one colour is needed.
  for (int x = 0; x < s.width; ++x)
    for (int y = 0; y < s.height; ++y)
      if (owner[x][y] < 0) scratch.lstTipGrids[0].push_back({x, y});

  FoldingBlocksGameModel model;
  model.levelData = scratch;
  model.Init();
  out.folds.assign(s.colors, 0);
  for (;;) {
    std::vector<std::pair<int, Direction>> legal;
    std::vector<Position2<int>> added;
    for (int c = 0; c < s.colors; ++c)
      for (Direction d : kDirections)
        if (model.CanFoldBlocks(c, d, added)) legal.push_back({c, d});
    if (legal.empty()) break;
    // The draw is over folds, not colours: with three legal folds for one colour and one for
    // another, the first colour moves about three times in four.
    const auto [c, d] = legal[rng.Below(static_cast<int>(legal.size()))];
    // The scan reused added for every query, so the chosen fold is asked again to fill in its own
    // cells.
    model.CanFoldBlocks(c, d, added);
    model.FoldBlocks(c, d, added);
    ++out.folds[c];
  }

  out.level.width = s.width;
  out.level.height = s.height;
  out.level.lstStartGrids = scratch.lstStartGrids;
  out.level.lstTipGrids.assign(s.colors, {});
  for (int x = 0; x < s.width; ++x)
    for (int y = 0; y < s.height; ++y) {
      // Start cells are skipped because they are already in the start lists, so no cell is named
      // twice.
      const FoldingBlocksGridModel* cell = model.Cell(x, y);
      if (cell->color < 0)
        ++out.holes;
      else if (!cell->isStart)
        out.level.lstTipGrids[cell->color].push_back({x, y});
    }
  return out;
}

std::string Picture(const FoldingBlocksLevelData& level) {
  std::vector<std::string> rows(level.height, std::string(level.width, '#'));
  auto put = [&](const std::vector<std::vector<Position2<int>>>& lists, char base) {
    // Row 0 of the text is the highest y: at height 4, y 0 lands in row 3.
    for (size_t c = 0; c < lists.size(); ++c)
      for (const Position2<int>& p : lists[c]) rows[level.height - 1 - p.y][p.x] = static_cast<char>(base + c);
  };
  put(level.lstStartGrids, '0');
  put(level.lstTipGrids, 'a');
  std::string out;
  for (const std::string& row : rows) out += (out.empty() ? "" : "/") + row;
  return out;
}

std::string Shape(const FoldingBlocksLevelData& level) {
  const int w = level.width, h = level.height;
  // Per cell: its colour, and whether it starts there; -1 at a hole.
  std::vector<std::vector<int>> color(w, std::vector<int>(h, -1));
  std::vector<std::vector<bool>> start(w, std::vector<bool>(h, false));
  for (size_t c = 0; c < level.lstStartGrids.size(); ++c) {
    for (const Position2<int>& p : level.lstStartGrids[c]) {
      color[p.x][p.y] = static_cast<int>(c);
      start[p.x][p.y] = true;
    }
    for (const Position2<int>& p : level.lstTipGrids[c]) color[p.x][p.y] = static_cast<int>(c);
  }
  std::string best;
  // Bit 0 of t mirrors x, bit 1 mirrors y, and 4 and up also swap the axes. The smallest text of
  // all the views is the result, so boards that are views of each other give the same one.
  for (int t = 0; t < 8; ++t) {
    const bool swap = t >= 4;
    if (swap && w != h) continue;
    const bool flipX = t & 1, flipY = t & 2;
    const int tw = swap ? h : w, th = swap ? w : h;
    std::string text = std::to_string(tw) + "x" + std::to_string(th) + ":";
    std::vector<int> rename(level.lstStartGrids.size(), -1);
    int named = 0;
    for (int ty = 0; ty < th; ++ty)
      for (int tx = 0; tx < tw; ++tx) {
        // Maps a cell of the view back to the board, swapping first and mirroring in board
        // coordinates: for t = 5 on a 4x4 board, view cell (1, 0) becomes (0, 1), then (3, 1).
        int x = swap ? ty : tx, y = swap ? tx : ty;
        if (flipX) x = w - 1 - x;
        if (flipY) y = h - 1 - y;
        const int c = color[x][y];
        if (c < 0) {
          text += '#';
          continue;
        }
        // Colours are numbered by first appearance, afresh for each view, so swapping two colours'
        // indices leaves the text unchanged.
        if (rename[c] < 0) rename[c] = named++;
        text += static_cast<char>((start[x][y] ? 'A' : 'a') + rename[c]);
      }
    if (best.empty() || text < best) best = text;
  }
  return best;
}

}  // namespace foldingblocks_pack
