/*
 * Turns checked configuration and level records into live puzzle state and applies the slide rules
 * to it. Init builds a per-cell board of pointers into the records, then sets up the players, the
 * live items and the count of cells still to fill. A swipe runs in two phases: InputSwipe computes
 * the whole slide into each player's pending lists against a copy of the items, then CommitStep
 * moves it onto the live state one cell at a time. The stuck test runs the same slide computation
 * on clones, leaving the live state alone.
 */
#include "modes/mazedash/rules/mazedash_model.h"

#include <algorithm>

namespace game::mazedash {

namespace {

// Gives Relations something to return by reference for a cell that has no links.
const std::vector<int> kNoCells;

bool HasValue(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// ---- items ----

void MazeDashItems::Add(int cell) {
  // Skipping a cell that is already live keeps count_ equal to the number of set flags.
  if (cell < 0 || cell >= size() || alive_[cell]) return;
  alive_[cell] = 1;
  ++count_;
}

bool MazeDashItems::Remove(int cell) {
  if (!Contains(cell)) return false;
  alive_[cell] = 0;
  --count_;
  return true;
}

std::vector<int> MazeDashItems::Cells() const {
  std::vector<int> out;
  out.reserve(static_cast<size_t>(count_));
  for (int i = 0; i < size(); ++i)
    if (alive_[i]) out.push_back(i);
  return out;
}

void MazeDashPlayerModel::Dispose() {
  lstPlayerBody.clear();
  lstPlayerBodyTemp.clear();
  lstDirection.clear();
  lstDirectionTemp.clear();
  lstVanishTemp.clear();
  lstJumpTemp.clear();
  committedSteps = 0;
}

// ---- board ----

std::string MazeDashBoard::Build(const MazeDashConfigData& config, const MazeDashLevelData& level) {
  // Clearing first means a refused level leaves an empty board rather than the previous one.
  // Validation has to precede the fills below, which index by cell and follow the result of
  // FindItem without further checks.
  Clear();
  if (std::string e = ValidateLevel(level, config); !e.empty()) return e;
  rows_ = level.rowCount;
  cols_ = level.colCount;
  const int cells = rows_ * cols_;
  holes_.assign(cells, 0);
  types_.assign(cells, nullptr);
  items_.assign(cells, nullptr);
  relations_.assign(cells, nullptr);
  for (int i = 0; i < cells; ++i) holes_[i] = level.lstMapData[i] == MazeDashMapState::CANT_PASS;
  for (const auto& [cell, item] : level.dicItemData) {
    types_[cell] = config.FindItem(item.itemId);
    items_[cell] = &item;
    ++itemCount_;
    for (const auto& e : types_[cell]->lstItemEffectData)
      if (e.itemEffect == MazeDashItemEffect::DISAPPEAR &&
          e.itemTriggerCondition == MazeDashItemTriggerCondition::RELATED_ITEM_ALL_DISAPPEAR && (e.itemEffectObject & SELF)) {
        cascade_.push_back(cell);
        // One matching effect is enough; going on could list the same cell twice.
        break;
      }
  }
  for (const auto& [cell, list] : level.dicPosRelation) relations_[cell] = &list;
  return "";
}

void MazeDashBoard::Clear() {
  rows_ = cols_ = 0;
  holes_.clear();
  types_.clear();
  items_.clear();
  relations_.clear();
  cascade_.clear();
  itemCount_ = 0;
}

const std::vector<int>& MazeDashBoard::Relations(int cell) const { return relations_[cell] ? *relations_[cell] : kNoCells; }

// ---- model ----

MazeDashModel& MazeDashModel::inst() {
  static MazeDashModel model;
  return model;
}

void MazeDashModel::SetConfigData(std::optional<MazeDashConfigData> config) {
  // The board holds pointers into the old record, so it is emptied before the assignment destroys
  // what they point to.
  Dispose();
  config_ = std::move(config);
}

void MazeDashModel::SetLevelData(std::optional<MazeDashLevelData> level) {
  Dispose();
  level_ = std::move(level);
}

// The checks run in order and stop at the first failure, so the board is built only from a
// configuration that passed. The live state has already been dropped by then, so a failed Init
// does not bring back the earlier game.
bool MazeDashModel::Init() {
  Dispose();
  if (!config_) initError_ = "no configuration";
  else if (!level_) initError_ = "no level";
  else if (std::string e = ValidateConfig(*config_); !e.empty()) initError_ = "configuration refused: " + e;
  else if (std::string e2 = board_.Build(*config_, *level_); !e2.empty()) initError_ = "level refused: " + e2;
  else initError_.clear();
  if (!initError_.empty()) return false;

  const MazeDashLevelData& l = *level_;
  mode = l.mode;
  level = l.level;
  const int cells = l.CellCount();
  // Counts the cells still to be covered: all cells, less holes, permanent items and the players'
  // starting cells. A 4 by 4 board with 2 holes, 1 permanent item and 1 player gives 16 - 2 - 1 -
  // 1 = 12. CommitStep takes one off per cell entered, and the game ends below 1.
  needFillCount = cells;
  for (MazeDashMapState s : l.lstMapData)
    if (s == MazeDashMapState::CANT_PASS) --needFillCount;
  for (const auto& p : l.lstPlayerData) {
    MazeDashPlayerModel player;
    player.lstPlayerBody.push_back(p.initIndex);
    // lstDirection runs parallel to lstPlayerBody, so the starting cell needs an entry too; the
    // first slide that adds a cell overwrites it.
    player.lstDirection.push_back(MazeDashDirection::RIGHT);
    lstPlayerModel.push_back(std::move(player));
  }
  lstItem = MazeDashItems(cells);
  for (const auto& [cell, item] : l.dicItemData) {
    lstItem.Add(cell);
    if (board_.ItemType(cell)->IsPermanent()) --needFillCount;
  }
  needFillCount -= static_cast<int>(lstPlayerModel.size());
  standardOperationCount = tipStepCount = guideStep = operationCount = 0;
  staAnswer = l.staAnswer;
  ready_ = true;
  return true;
}

// Drops the live state and its backup but keeps both records, so Init can run again without
// reloading. initError_ also survives.
void MazeDashModel::Dispose() {
  ready_ = false;
  board_.Clear();
  mode = level = 0;
  lstPlayerModel.clear();
  lstItem = MazeDashItems();
  needFillCount = 0;
  lstPassedTransfer.clear();
  lstPassedTransferDirection.clear();
  staAnswer.clear();
  lstPlayerModelTemp.clear();
  lstItemTemp = MazeDashItems();
  needFillCountTemp = 0;
  lstPassedTransferTemp.clear();
  lstPassedTransferDirectionTemp.clear();
  staAnswerTemp.clear();
  standardOperationCount = tipStepCount = guideStep = operationCount = 0;
}

// ---- rules ----

int MazeDashRules::GetNextPos(MazeDashDirection direction, int index, bool& blocked) const {
  // Cells are numbered row by row. The returned index may lie off the board when `blocked` is set,
  // so callers must test the flag before using it.
  const int cols = board_.colCount();
  const int cells = board_.cellCount();
  int next = index;
  blocked = false;
  if (cols < 1 || index < 0 || index >= cells) {  // no board built, or a cell off it
    blocked = true;
    return next;
  }
  switch (direction) {
    case MazeDashDirection::RIGHT:
      next = index + 1;
      // A step that wraps into the next row is caught by the remainder. With 5 columns, RIGHT from
      // 4 gives 5, and 5 % 5 == 0 blocks it; LEFT from 5 gives 4, and 4 % 5 == 4 blocks it.
      blocked = next >= cells || next % cols == 0;
      break;
    case MazeDashDirection::DOWN:
      next = index + cols;
      blocked = next >= cells;
      break;
    case MazeDashDirection::LEFT:
      next = index - 1;
      blocked = next < 0 || next % cols == cols - 1;
      break;
    case MazeDashDirection::UP:
      next = index - cols;
      blocked = next < 0;
      break;
    default:
      blocked = true;
      break;
  }
  // Holes are looked up only for a cell known to be on the board, as IsHole does no range check.
  if (!blocked) blocked = board_.IsHole(next);
  return next;
}

// Runs the item's effects in list order for one trigger. They share `player` and `items`, so an
// earlier effect can influence a later one: a STOP after a CHANGE_DIRECTION tests the new
// direction. A cell without a live item gives the default result.
MazeDashItemResult MazeDashRules::UseItemHandle(MazeDashPlayerModel& player, MazeDashItems& items, int index,
                                                MazeDashItemTriggerCondition trigger, std::vector<int>* vanished) const {
  MazeDashItemResult r;
  if (!items.Contains(index)) return r;
  const MazeDashItemData* type = board_.ItemType(index);
  const MazeDashLevelItemData* item = board_.Item(index);
  if (!type || !item) return r;
  auto remove = [&](int cell) {
    if (items.Remove(cell) && vanished) vanished->push_back(cell);
  };
  const auto& effects = type->lstItemEffectData;
  for (size_t i = 0; i < effects.size(); ++i) {
    const MazeDashItemEffectData& e = effects[i];
    if (e.itemTriggerCondition != trigger) continue;
    // Parameters are matched to effects by position, so the placed item must carry one list per
    // effect of its type, even for effects that use none.
    const std::vector<int>& params = item->lstItemEffectParam[i];
    switch (e.itemEffect) {
      case MazeDashItemEffect::STOP:
        if (HasValue(params, static_cast<int>(player.direction))) r.stop = true;
        break;
      case MazeDashItemEffect::DISAPPEAR: {
        if (e.itemEffectObject & SELF) remove(index);
        if (e.itemEffectObject & RELATED_ITEM)
          for (int c : board_.Relations(index)) remove(c);
        // Locks whose every linked item is gone vanish too, judged on the list as it is
        // now: one level deep, not a chain.
        std::vector<int> locks;
        // Matches are collected before any is removed. If lock B is linked to lock A, and A to a
        // key, the key's vanishing takes A but leaves B, because A was still live when B was
        // judged. B can go when a later DISAPPEAR effect fires.
        for (int cell : board_.cascadeCells()) {
          // none_of is true for an empty list, so without the HasRelations test an unlinked lock
          // would vanish at the first DISAPPEAR effect.
          if (!items.Contains(cell) || !board_.HasRelations(cell)) continue;
          const auto& rel = board_.Relations(cell);
          if (std::none_of(rel.begin(), rel.end(), [&items](int c) { return items.Contains(c); })) locks.push_back(cell);
        }
        for (int c : locks) remove(c);
        r.changed = true;
        break;
      }
      case MazeDashItemEffect::CHANGE_DIRECTION:
        // Values below 90 pass through unchanged, while 91 becomes 1. The list must not be empty.
        player.direction = static_cast<MazeDashDirection>(params.front() % 90);
        r.turned = true;
        r.changed = true;
        break;
      case MazeDashItemEffect::TRANSFER: {
        const std::vector<int>& to = board_.Relations(index);
        if (!to.empty()) r.transferTo = to.front();
        r.changed = true;
        break;
      }
      case MazeDashItemEffect::NONE:
        break;
    }
  }
  return r;
}

// Slides the players one after another. `items` and `taken` are shared, so an earlier player
// claims cells and removes items before a later one moves. Each step fires THROUGH on the head's
// cell, then COLLISION on the cell ahead, and enters that cell only if neither stops the slide and
// nobody covers it.
bool MazeDashRules::AchievePlayerMoveInfo(MazeDashDirection direction, std::vector<MazeDashPlayerModel>& players,
                                          MazeDashItems& items, bool record) const {
  using T = MazeDashItemTriggerCondition;
  bool moved = false;
  // Every step adds a cell or passes an item, so a slide is never longer than this;
  // the bound only guards against a configuration that would turn in place for ever.
  const int cap = board_.cellCount() + board_.itemCount();
  std::vector<int> gone;
  std::vector<int>* vanished = &gone;
  // Cells covered by any body, committed or pending.
  std::vector<uint8_t> taken(static_cast<size_t>(board_.cellCount()), 0);
  for (const MazeDashPlayerModel& p : players) {
    for (int c : p.lstPlayerBody) taken[c] = 1;
    for (int c : p.lstPlayerBodyTemp) taken[c] = 1;
  }
  for (MazeDashPlayerModel& p : players) {
    p.direction = direction;
    int teleports = 0;
    const size_t pendingBefore = p.lstPlayerBodyTemp.size();
    // Must run after each UseItemHandle call, before another cell is appended, so that the
    // recorded step is right. A vanished item counts as movement even if the player enters no
    // cell.
    auto note = [&]() {
      if (gone.empty()) return;
      moved = true;
      if (record)
        for (int c : gone) p.lstVanishTemp.push_back({static_cast<int>(p.lstPlayerBodyTemp.size()), c});
      gone.clear();
    };
    auto append = [&](int cell) {
      p.lstPlayerBodyTemp.push_back(cell);
      p.lstDirectionTemp.push_back(p.direction);
      taken[cell] = 1;
      moved = true;
    };
    for (int step = 0; step < cap; ++step) {
      int head = p.Head();
      // On the first step this is the cell the player already rests on, so its item can act again
      // at the start of a swipe.
      const MazeDashItemResult through = UseItemHandle(p, items, head, T::THROUGH, vanished);
      note();
      if (through.stop) break;
      if (through.transferTo >= 0) {
        const int to = through.transferTo;
        // A jump goes only onto a free cell of the board that nobody covers.
        const bool ok = to >= 0 && to < board_.cellCount() && !board_.IsHole(to) && !items.Contains(to) &&
                        !taken[to];
        if (ok) {
          // Recorded before the append, so the pending count equals the index the destination is
          // about to get.
          if (record) p.lstJumpTemp.push_back({static_cast<int>(p.lstPlayerBodyTemp.size()), head});
          append(to);
          ++teleports;
          head = to;
        }
      }
      bool blocked = false;
      int next = GetNextPos(p.direction, head, blocked);
      if (blocked) break;
      // Fires before the `taken` test, so an item ahead can vanish although the player never
      // enters its cell.
      const MazeDashItemResult collision = UseItemHandle(p, items, next, T::COLLISION, vanished);
      note();
      if (collision.stop) break;
      if (collision.turned) {
        // The turn happens before the item's cell is entered: the next cell is worked out again
        // from the same head.
        next = GetNextPos(p.direction, head, blocked);
        if (blocked) break;
      }
      if (taken[next]) break;
      // A pending cell was stored with the direction of arrival. If it was entered going RIGHT and
      // the slide now turns DOWN, its entry becomes DOWN, the way the body leaves it.
      if (through.turned || collision.turned) {
        if (p.lstDirectionTemp.empty()) p.lstDirection.back() = p.direction;
        else p.lstDirectionTemp.back() = p.direction;
      }
      append(next);
    }
    const size_t added = p.lstPlayerBodyTemp.size() - pendingBefore;
    // Jumps take no travel time: 6 added cells including 1 jump, with a moveTime of 0.5, give (6 -
    // 1) / 0.5 = 10.
    p.speed = static_cast<float>((static_cast<double>(added) - teleports) / moveTime_);
    if (!p.lstPlayerBodyTemp.empty()) p.lstDirection.back() = direction;
  }
  return moved;
}

bool MazeDashRules::IsStuck(const std::vector<MazeDashPlayerModel>& players, const MazeDashItems& items) const {
  for (int d = 0; d < 4; ++d) {
    // The computation changes both players and items, so each direction starts from fresh copies.
    std::vector<MazeDashPlayerModel> clones = players;
    MazeDashItems copy = items;
    if (AchievePlayerMoveInfo(static_cast<MazeDashDirection>(d), clones, copy, false)) return false;
  }
  return true;
}

// ---- tool ----

MazeDashDirection MazeDashModelTool::GetReverseDirection(MazeDashDirection direction) {
  switch (direction) {
    case MazeDashDirection::DOWN: return MazeDashDirection::UP;
    case MazeDashDirection::LEFT: return MazeDashDirection::RIGHT;
    case MazeDashDirection::UP: return MazeDashDirection::DOWN;
    default: return MazeDashDirection::LEFT;
  }
}

int MazeDashModelTool::GetNextPos(MazeDashDirection direction, int index, bool& blocked) const {
  return model_.rules().GetNextPos(direction, index, blocked);
}

MazeDashItemResult MazeDashModelTool::UseItemHandle(MazeDashPlayerModel& player, MazeDashItems& items, int index,
                                                    MazeDashItemTriggerCondition trigger, std::vector<int>* vanished) const {
  return model_.rules().UseItemHandle(player, items, index, trigger, vanished);
}

bool MazeDashModelTool::AchievePlayerMoveInfo(MazeDashDirection direction, std::vector<MazeDashPlayerModel>& players,
                                              MazeDashItems& items) const {
  return model_.rules().AchievePlayerMoveInfo(direction, players, items);
}

// Fills the live players' pending lists but leaves the live items untouched until CommitStep
// removes them. Play the previous slide out first: event steps are counted from the start of the
// pending list, and committedSteps restarts at 0 here.
MazeDashSwipe MazeDashModelTool::InputSwipe(MazeDashDirection direction) {
  MazeDashSwipe s;
  s.direction = direction;
  if (!model_.IsReady()) return s;
  model_.currOperation = direction;
  MazeDashItems copy = model_.lstItem;
  s.moved = model_.rules().AchievePlayerMoveInfo(direction, model_.lstPlayerModel, copy);
  for (MazeDashPlayerModel& p : model_.lstPlayerModel) {
    // Turning items may have changed it during the computation.
    p.direction = direction;
    p.committedSteps = 0;
    s.anyPending |= !p.lstPlayerBodyTemp.empty();
  }
  return s;
}

// Plays the events due before pending cell k, then enters that cell. Call it until `done` is true:
// with 3 pending cells and an item vanishing at step 3, three calls enter cells and the fourth
// removes the item and clears the event lists. An index out of range reports `done` at once.
MazeDashCommitStep MazeDashModelTool::CommitStep(int playerIndex) {
  MazeDashCommitStep out;
  if (playerIndex < 0 || playerIndex >= static_cast<int>(model_.lstPlayerModel.size())) return out;
  MazeDashPlayerModel& p = model_.lstPlayerModel[playerIndex];
  const int k = p.committedSteps;
  for (const auto& v : p.lstVanishTemp)
    if (v.step == k && model_.lstItem.Remove(v.cell)) out.vanished.push_back(v.cell);
  if (p.lstPlayerBodyTemp.empty()) {
    p.lstVanishTemp.clear();
    p.lstJumpTemp.clear();
    p.committedSteps = 0;
    return out;
  }
  out.done = false;
  out.cell = p.lstPlayerBodyTemp.front();
  out.direction = p.lstDirectionTemp.front();
  // The front is erased, so indices into the pending list shift; committedSteps keeps the original
  // numbering that the recorded events use.
  p.lstPlayerBodyTemp.erase(p.lstPlayerBodyTemp.begin());
  p.lstDirectionTemp.erase(p.lstDirectionTemp.begin());
  p.lstPlayerBody.push_back(out.cell);
  p.lstDirection.push_back(out.direction);
  --model_.needFillCount;
  for (const auto& j : p.lstJumpTemp)
    if (j.step == k) {
      out.jumpFrom = j.from;
      // The trail: the entry drawn along the travel, the exit turned back toward it.
      model_.lstPassedTransfer.push_back(j.from);
      model_.lstPassedTransferDirection.push_back(out.direction);
      model_.lstPassedTransfer.push_back(out.cell);
      model_.lstPassedTransferDirection.push_back(GetReverseDirection(out.direction));
    }
  ++p.committedSteps;
  return out;
}

void MazeDashModelTool::CommitAll() {
  // Ends because each call that is not done takes one cell off the pending list. One player's
  // slide is finished before the next begins.
  for (int i = 0; i < static_cast<int>(model_.lstPlayerModel.size()); ++i)
    while (!CommitStep(i).done) {
    }
}

bool MazeDashModelTool::IsAnimating() const {
  // The event lists count too, since a swipe may only make an item vanish without adding a cell.
  for (const MazeDashPlayerModel& p : model_.lstPlayerModel)
    if (!p.lstPlayerBodyTemp.empty() || !p.lstVanishTemp.empty() || !p.lstJumpTemp.empty()) return true;
  return false;
}

bool MazeDashModelTool::IsStuck() const { return model_.rules().IsStuck(model_.lstPlayerModel, model_.lstItem); }

// Keeps a single snapshot, overwritten by each call. The operation, tip and guide counters are not
// part of it.
void MazeDashModelTool::BackUpModel() {
  MazeDashModel& m = model_;
  m.lstPlayerModelTemp = m.lstPlayerModel;
  m.lstItemTemp = m.lstItem;
  m.lstPassedTransferTemp = m.lstPassedTransfer;
  m.lstPassedTransferDirectionTemp = m.lstPassedTransferDirection;
  m.needFillCountTemp = m.needFillCount;
  m.staAnswerTemp = m.staAnswer;
}

// Copies the snapshot, so it can be restored repeatedly. Init empties it, so BackUpModel must run
// after Init; otherwise this leaves no players and a needFillCount of 0, which IsGameEnd takes as
// finished.
void MazeDashModelTool::ResetModel() {
  MazeDashModel& m = model_;
  m.lstPlayerModel = m.lstPlayerModelTemp;
  // A restore also drops a slide still being played back.
  for (MazeDashPlayerModel& p : m.lstPlayerModel) {
    p.lstPlayerBodyTemp.clear();
    p.lstDirectionTemp.clear();
    p.lstVanishTemp.clear();
    p.lstJumpTemp.clear();
    p.committedSteps = 0;
  }
  m.lstItem = m.lstItemTemp;
  m.lstPassedTransfer = m.lstPassedTransferTemp;
  m.lstPassedTransferDirection = m.lstPassedTransferDirectionTemp;
  m.needFillCount = m.needFillCountTemp;
  m.staAnswer = m.staAnswerTemp;
}

}  // namespace game::mazedash
