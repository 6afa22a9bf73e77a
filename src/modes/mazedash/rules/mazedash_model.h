#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modes/mazedash/rules/mazedash_level.h"

// The live state of a MazeDash level and the rules that move it. A swipe is computed
// once, for all players, into pending cells; the commit then only plays back what the
// computation found (cells, vanishing items, jumps), so the window, the solver and the
// tips can never disagree about a move.
namespace game::mazedash {

// The live items: one flag per cell.
class MazeDashItems {
 public:
  MazeDashItems() = default;
  explicit MazeDashItems(int cellCount) : alive_(static_cast<size_t>(cellCount), 0) {}
  bool Contains(int cell) const { return cell >= 0 && cell < size() && alive_[cell]; }
  void Add(int cell);
  // True when the cell held a live item.
  bool Remove(int cell);
  int Count() const { return count_; }
  int size() const { return static_cast<int>(alive_.size()); }
  // The live cells in ascending order, which is the order of the level's item map.
  std::vector<int> Cells() const;
  const std::vector<uint8_t>& flags() const { return alive_; }
  bool operator==(const MazeDashItems&) const = default;

 private:
  std::vector<uint8_t> alive_;
  int count_ = 0;
};

struct MazeDashPlayerModel {
  std::vector<int> lstPlayerBody;                  // committed cells, tail first, head last
  std::vector<int> lstPlayerBodyTemp;              // pending cells, in order of travel
  std::vector<MazeDashDirection> lstDirection;     // per committed cell: the way the body leaves it
  std::vector<MazeDashDirection> lstDirectionTemp; // per pending cell
  float speed = 0;                                 // cells per second of the slide
  MazeDashDirection direction = MazeDashDirection::RIGHT;

  // What the computation met on the way, replayed by the commit. `step` is the index
  // of the pending cell the event precedes; step == pending count means after the last.
  struct Vanish {
    int step;
    int cell;
    bool operator==(const Vanish&) const = default;
  };
  struct Jump {
    int step;  // the pending cell reached by the jump
    int from;  // the portal jumped from
    bool operator==(const Jump&) const = default;
  };
  std::vector<Vanish> lstVanishTemp;
  std::vector<Jump> lstJumpTemp;
  int committedSteps = 0;  // pending cells already played back by the commit

  MazeDashPlayerModel Clone() const { return *this; }
  void Dispose();
  // The last pending cell, else the last committed cell.
  int Head() const { return lstPlayerBodyTemp.empty() ? lstPlayerBody.back() : lstPlayerBodyTemp.back(); }
  bool operator==(const MazeDashPlayerModel&) const = default;
};

// The fixed part of a level, looked up per cell.
class MazeDashBoard {
 public:
  // Empty on success, else why the records were refused (see ValidateLevel). The board
  // points into the records: build it again after changing them.
  std::string Build(const MazeDashConfigData& config, const MazeDashLevelData& level);
  void Clear();

  int rowCount() const { return rows_; }
  int colCount() const { return cols_; }
  int cellCount() const { return rows_ * cols_; }
  bool IsHole(int cell) const { return holes_[cell] != 0; }
  // The item type and placed item of a cell, or null.
  const MazeDashItemData* ItemType(int cell) const { return types_[cell]; }
  const MazeDashLevelItemData* Item(int cell) const { return items_[cell]; }
  // The cells a cell is linked to (empty when none).
  const std::vector<int>& Relations(int cell) const;
  bool HasRelations(int cell) const { return relations_[cell] != nullptr; }
  // Cells whose item vanishes once all its linked items have (locks).
  const std::vector<int>& cascadeCells() const { return cascade_; }
  // Placed items: with the cells, the bound on the steps of one slide.
  int itemCount() const { return itemCount_; }

 private:
  int rows_ = 0, cols_ = 0;
  std::vector<uint8_t> holes_;
  std::vector<const MazeDashItemData*> types_;
  std::vector<const MazeDashLevelItemData*> items_;
  std::vector<const std::vector<int>*> relations_;
  std::vector<int> cascade_;
  int itemCount_ = 0;
};

class MazeDashRules;

class MazeDashModel {
 public:
  MazeDashModel() = default;
  MazeDashModel(const MazeDashModel&) = delete;
  MazeDashModel& operator=(const MazeDashModel&) = delete;

  static MazeDashModel& inst();

  // Setting a record drops the previous one and the live state built on it.
  void SetConfigData(std::optional<MazeDashConfigData> config);
  void SetLevelData(std::optional<MazeDashLevelData> level);
  const MazeDashConfigData* configData() const { return config_ ? &*config_ : nullptr; }
  const MazeDashLevelData* levelData() const { return level_ ? &*level_ : nullptr; }
  // The editor changes the level in place; Init again before playing it, since the
  // board points into the record.
  MazeDashLevelData* levelData() { return level_ ? &*level_ : nullptr; }

  // Builds the live state from the records. False, with the reason in initError() and an
  // empty state, when a record is missing or refused; nothing is logged here.
  bool Init();
  void Dispose();
  bool IsReady() const { return ready_; }
  MazeDashRules rules() const;
  const std::string& initError() const { return initError_; }
  const MazeDashBoard& board() const { return board_; }

  bool isLevelEditorMode = false;
  int mode = 0;
  int level = 0;
  std::vector<MazeDashPlayerModel> lstPlayerModel;
  MazeDashItems lstItem;
  int needFillCount = 0;
  std::vector<int> lstPassedTransfer;
  std::vector<MazeDashDirection> lstPassedTransferDirection;
  std::vector<MazeDashDirection> staAnswer;  // rest of the stored solution; back() = next move
  int standardOperationCount = 0;
  int tipStepCount = 0;

  std::vector<MazeDashPlayerModel> lstPlayerModelTemp;
  MazeDashItems lstItemTemp;
  int needFillCountTemp = 0;
  std::vector<int> lstPassedTransferTemp;
  std::vector<MazeDashDirection> lstPassedTransferDirectionTemp;
  std::vector<MazeDashDirection> staAnswerTemp;

  int guideStep = 0;
  // The window's swipe bookkeeping, kept with the state so the tip rules own it:
  // the last swipe and the swipes made since the start or the last restore.
  MazeDashDirection currOperation = MazeDashDirection::RIGHT;
  int operationCount = 0;

 private:
  std::optional<MazeDashConfigData> config_;
  std::optional<MazeDashLevelData> level_;
  MazeDashBoard board_;
  bool ready_ = false;
  std::string initError_;
};

// What the effects of one item did for one trigger.
struct MazeDashItemResult {
  bool stop = false;
  bool turned = false;
  int transferTo = -1;
  bool changed = false;
};

// The outcome of computing one swipe.
struct MazeDashSwipe {
  MazeDashDirection direction = MazeDashDirection::RIGHT;
  bool moved = false;       // a cell was added or an item vanished
  bool anyPending = false;  // some player got a cell ("move" rather than "move_fail")
};

// One step of a player's slide being played back.
struct MazeDashCommitStep {
  bool done = true;      // nothing was left to enter: the slide has ended
  int cell = -1;         // the cell entered at this step, -1 when none
  MazeDashDirection direction = MazeDashDirection::RIGHT;  // stored for `cell`
  int jumpFrom = -1;     // the portal `cell` was reached from, -1 for an ordinary step
  std::vector<int> vanished;  // items gone at this step; their type says how to show it
};

// The rules of one board, without a state of their own: what the solver, the stuck
// test and the window's swipe all run.
class MazeDashRules {
 public:
  MazeDashRules(const MazeDashBoard& board, double moveTime) : board_(board), moveTime_(moveTime) {}

  int GetNextPos(MazeDashDirection direction, int index, bool& blocked) const;
  MazeDashItemResult UseItemHandle(MazeDashPlayerModel& player, MazeDashItems& items, int index,
                                   MazeDashItemTriggerCondition trigger, std::vector<int>* vanished = nullptr) const;
  // `record` keeps what the commit needs to play the slide back (the solver needs none).
  bool AchievePlayerMoveInfo(MazeDashDirection direction, std::vector<MazeDashPlayerModel>& players,
                             MazeDashItems& items, bool record = true) const;
  // True when no swipe in any direction would move anything.
  bool IsStuck(const std::vector<MazeDashPlayerModel>& players, const MazeDashItems& items) const;

 private:
  const MazeDashBoard& board_;
  double moveTime_;
};

inline MazeDashRules MazeDashModel::rules() const { return MazeDashRules(board_, config_ ? config_->moveTime : 1.0); }

// The rules over one model's live state.
class MazeDashModelTool {
 public:
  explicit MazeDashModelTool(MazeDashModel& model) : model_(model) {}

  static MazeDashDirection GetReverseDirection(MazeDashDirection direction);

  int GetNextPos(MazeDashDirection direction, int index, bool& blocked) const;
  // Applies the effects of the item on `index` for one trigger to `items`; cells that
  // vanish are appended to `vanished` when given.
  MazeDashItemResult UseItemHandle(MazeDashPlayerModel& player, MazeDashItems& items, int index,
                                   MazeDashItemTriggerCondition trigger, std::vector<int>* vanished = nullptr) const;
  // Computes one swipe for all players, in order, into their pending cells; `items`
  // is changed as the effects fire. Returns whether anything moved.
  bool AchievePlayerMoveInfo(MazeDashDirection direction, std::vector<MazeDashPlayerModel>& players,
                             MazeDashItems& items) const;

  // The window's swipe: computed on the live players and a copy of the live items.
  MazeDashSwipe InputSwipe(MazeDashDirection direction);
  // Plays back the next step of one player's computed slide on the live state.
  MazeDashCommitStep CommitStep(int playerIndex);
  // Plays back every computed step of every player.
  void CommitAll();
  bool IsAnimating() const;

  bool IsGameEnd() const { return model_.needFillCount < 1; }
  // True when no swipe in any direction would move anything.
  bool IsStuck() const;

  void BackUpModel();
  void ResetModel();

  MazeDashModel& model() { return model_; }
  const MazeDashModel& model() const { return model_; }

 private:
  MazeDashModel& model_;
};

}  // namespace game::mazedash
