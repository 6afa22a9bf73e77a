#pragma once
#include <map>
#include <random>
#include <string>
#include <vector>

#include "modes/mazedash/rules/mazedash_model.h"
#include "modes/mazedash/rules/mazedash_solver.h"

// Boards drawn as text, one string per row:
//   .  free cell          x  hole
//   #  wall               B  breakable wall
//   > v < ^  arrow turning that way (it stops travel against it)
//   T  portal: portals are linked in pairs in reading order
//   K  key                L  lock, linked to every key
//   a b c  players, moving in that order
namespace game::mazedash::testfix {

using D = MazeDashDirection;
constexpr D R = D::RIGHT, DN = D::DOWN, L = D::LEFT, U = D::UP;

inline MazeDashLevelItemData ItemFor(char c) {
  auto arrow = [](D d) {
    return MazeDashLevelItemData{3, {{static_cast<int>(MazeDashModelTool::GetReverseDirection(d))}, {static_cast<int>(d)}, {}}};
  };
  switch (c) {
    case '#': return {1, {{0, 1, 2, 3}}};
    case 'B': return {2, {{0, 1, 2, 3}, {}}};
    case '>': return arrow(R);
    case 'v': return arrow(DN);
    case '<': return arrow(L);
    case '^': return arrow(U);
    case 'T': return {4, {{}, {}}};
    case 'K': return {5, {{}}};
    case 'L': return {6, {{0, 1, 2, 3}, {}}};
    default: return {};
  }
}

inline MazeDashLevelData Level(const std::vector<std::string>& rows, const std::vector<D>& answer = {}) {
  MazeDashLevelData l;
  l.rowCount = static_cast<int>(rows.size());
  l.colCount = static_cast<int>(rows[0].size());
  std::vector<int> portals, keys, locks;
  std::map<char, int> players;
  for (int r = 0; r < l.rowCount; ++r)
    for (int c = 0; c < l.colCount; ++c) {
      const char ch = rows[r][c];
      const int cell = r * l.colCount + c;
      l.lstMapData.push_back(ch == 'x' ? MazeDashMapState::CANT_PASS : MazeDashMapState::CAN_PASS);
      if (ch >= 'a' && ch <= 'h') players[ch] = cell;
      else if (ch != '.' && ch != 'x') l.dicItemData[cell] = ItemFor(ch);
      if (ch == 'T') portals.push_back(cell);
      if (ch == 'K') keys.push_back(cell);
      if (ch == 'L') locks.push_back(cell);
    }
  for (const auto& [ch, cell] : players) l.lstPlayerData.push_back({cell});
  for (size_t i = 0; i + 1 < portals.size(); i += 2) {
    l.dicPosRelation[portals[i]] = {portals[i + 1]};
    l.dicPosRelation[portals[i + 1]] = {portals[i]};
  }
  for (int lock : locks) l.dicPosRelation[lock] = keys;
  l.SetAnswer(answer);
  return l;
}

// A random board with every kind of item, sides from minSide to maxSide.
inline MazeDashLevelData RandomLevel(std::mt19937& rng, int players, int minSide, int maxSide) {
  std::uniform_int_distribution<int> side(minSide, maxSide), pct(0, 99);
  const int rows = side(rng), cols = side(rng);
  std::vector<std::string> grid(rows, std::string(cols, '.'));
  int portals = 0;
  for (auto& row : grid)
    for (char& ch : row) {
      const int r = pct(rng);
      if (r < 8) ch = 'x';
      else if (r < 14) ch = '#';
      else if (r < 20) ch = 'B';
      else if (r < 26) ch = "><v^"[pct(rng) % 4];
      else if (r < 32) ch = 'T', ++portals;
      else if (r < 36) ch = 'K';
      else if (r < 39) ch = 'L';
    }
  // An odd portal out becomes a key.
  if (portals % 2)
    for (auto& row : grid)
      for (char& ch : row)
        if (ch == 'T' && portals % 2) ch = 'K', --portals;
  for (int p = 0; p < players; ++p) {
    for (int tries = 0; tries < 100; ++tries) {
      char& ch = grid[pct(rng) % rows][pct(rng) % cols];
      if (ch == '.') {
        ch = static_cast<char>('a' + p);
        break;
      }
    }
  }
  MazeDashLevelData l = Level(grid);
  // Cross a few portal links to make jumps onto odd places (covered cells, far corners).
  if (pct(rng) < 30 && !l.dicPosRelation.empty()) {
    auto it = l.dicPosRelation.begin();
    it->second = {static_cast<int>(pct(rng) % (rows * cols))};
  }
  return l;
}

// A model playing one level under the shipped configuration.
struct Game {
  explicit Game(const MazeDashLevelData& level, MazeDashConfigData config = MakeStandardConfigData()) {
    model.SetConfigData(std::move(config));
    model.SetLevelData(level);
    ok = model.Init();
    tool.BackUpModel();
  }
  // One whole swipe, computed and committed.
  MazeDashSwipe Swipe(D d) {
    MazeDashSwipe s = tool.InputSwipe(d);
    tool.CommitAll();
    return s;
  }
  const std::vector<int>& Body(int p = 0) const { return model.lstPlayerModel[p].lstPlayerBody; }
  std::vector<int> Items() const { return model.lstItem.Cells(); }

  MazeDashModel model;
  MazeDashModelTool tool{model};
  bool ok = false;
};

}  // namespace game::mazedash::testfix
