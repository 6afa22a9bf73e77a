#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace game::foldingblocks {

// The component of the folding game's asset template ("Prefabs/FoldingBlocks/
// FoldingBlocksAssets"): what the board is built from. Template fields:
//   {"type": "FoldingBlocksAssets", "gameHolder": "<template path>",
//    "blockBgPrefab": "<template path>", "blockPrefab": "<template path>",
//    "arrBlockMat": ["#RRGGBB", ...], "foldSound": "<sound path>"}
class FoldingBlocksAssets : public platform::Component {
 public:
  // Set by the manager once the template is loaded; kept for the run. Tests set their own.
  static inline FoldingBlocksAssets* inst = nullptr;

  std::shared_ptr<platform::ObjectTemplate> gameHolder;     // the board object, with its "Shake"
  std::shared_ptr<platform::ObjectTemplate> blockBgPrefab;  // the tile under every board cell
  std::shared_ptr<platform::ObjectTemplate> blockPrefab;    // one block, with a "Tip" child
  std::vector<platform::Color> arrBlockMat;                 // block colour per colour index
  std::string foldSound;                                    // sound resource path

  ~FoldingBlocksAssets() override;
  void OnDestroy() override;
};

// Makes "FoldingBlocksAssets" and the board's "FoldingBlocksShake" known to object
// templates. Safe to call more than once.
void RegisterFoldingBlocksComponentTypes();

}  // namespace game::foldingblocks
