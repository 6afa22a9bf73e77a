#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"

// Levels and boards drawn as text, top row first (rows grow upward). In a level: 'A'..'J'
// a start cell of colour 0..9, 'a'..'j' a tip cell of that colour, '#' a hole. A board as
// Board() draws it: 'A'.. a colour's start cell, 'a'.. a cell it covers by folding or by
// a tip, '.' a free cell, '#' a hole.
namespace game::foldingblocks::testfix {

inline FoldingBlocksLevelData Level(const std::vector<std::string>& rows,
                                    const std::vector<FoldingBlocksGuideData>& guide = {}) {
  FoldingBlocksLevelData l;
  l.height = static_cast<int>(rows.size());
  l.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  int colors = 0;
  for (const std::string& r : rows)
    for (char ch : r)
      if (ch != '#') colors = std::max(colors, (ch >= 'a' ? ch - 'a' : ch - 'A') + 1);
  l.lstStartGrids.resize(static_cast<size_t>(colors));
  l.lstTipGrids.resize(static_cast<size_t>(colors));
  for (int i = 0; i < l.height; ++i) {
    const int y = l.height - 1 - i;
    for (int x = 0; x < l.width; ++x) {
      const char ch = rows[static_cast<size_t>(i)][static_cast<size_t>(x)];
      if (ch == '#') continue;
      auto& list = ch >= 'a' ? l.lstTipGrids[static_cast<size_t>(ch - 'a')] : l.lstStartGrids[static_cast<size_t>(ch - 'A')];
      list.push_back({x, y});
    }
  }
  l.lstGuideData = guide;
  return l;
}

inline std::vector<std::string> Board(const FoldingBlocksGameModel& m) {
  std::vector<std::string> rows;
  if (!m.levelData) return rows;
  for (int y = m.levelData->height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < m.levelData->width; ++x) {
      const FoldingBlocksGridModel* c = m.Cell(x, y);
      row += !c ? '#' : c->color < 0 ? '.' : static_cast<char>((c->isStart ? 'A' : 'a') + c->color);
    }
    rows.push_back(row);
  }
  return rows;
}

// A model of its own on that level, initialised.
inline void Start(FoldingBlocksGameModel& m, const FoldingBlocksLevelData& level) {
  m.levelData = level;
  m.Init();
}

// CanFoldBlocks and, when it agrees, FoldBlocks with its list.
inline bool Fold(FoldingBlocksGameModel& m, int color, Direction d) {
  std::vector<Position2<int>> added;
  if (!m.CanFoldBlocks(color, d, added)) return false;
  m.FoldBlocks(color, d, added);
  return true;
}

}  // namespace game::foldingblocks::testfix
