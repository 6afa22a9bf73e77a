/*
 * Holds one open level and the current palette choice, and turns cell clicks into checked changes.
 * OnConfirm loads or creates the level, the Select methods and SetState decide what a click means,
 * and ClickCell applies it through state_ and selectIndex_. Changes to the map, items, links or
 * start cells drop the stored answer, so GenerateAnswer must run again before SaveLevel will
 * write. Both normalise and validate the level first. GenerateAllAnswers runs the same steps over
 * the level files and leaves the open level alone.
 */
#include "modes/mazedash/rules/editor_model.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/core/log.h"

namespace game::mazedash {

namespace {

// Matches the stem of the level's file name, so mode 3, level 12 reads "3_12" in tips and logs.
std::string Where(int mode, int level) { return std::to_string(mode) + "_" + std::to_string(level); }

std::string Format(std::string text, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted text, so an argument that contains its own mark is
    // not expanded again and the loop ends.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

MazeDashEditorTip Ok(std::string text, std::string detail = {}) { return {true, std::move(text), std::move(detail)}; }
MazeDashEditorTip Refuse(std::string text, std::string detail = {}) { return {false, std::move(text), std::move(detail)}; }

}  // namespace

// The whole text must be one number: " +12 " gives 12, while "12a", an empty field or a value too
// large for int gives nothing. The plus sign is removed by hand because from_chars does not accept
// one.
std::optional<int> ParseEditorInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

MazeDashEditorModel::MazeDashEditorModel(MazeDashConfigData config) { SetConfig(std::move(config)); }

// Rebuilds the palette order from the new configuration. Palette positions held before the call
// may point at other items afterwards, so the selection is cleared with it. An open level is
// neither changed nor checked against the new items.
void MazeDashEditorModel::SetConfig(MazeDashConfigData config) {
  config_ = std::move(config);
  itemIds_.clear();
  for (const auto& [id, item] : config_.dicItemData) itemIds_.push_back(id);
  selectIndex_ = -1;
}

// Leaves config_ as it is; the caller has to pass the result to SetConfig to use it. The
// configuration is returned even when saving failed, with the reason in the second value.
std::pair<MazeDashConfigData, std::string> MazeDashEditorModel::CreateAndSaveConfigData() const {
  MazeDashConfigData config = MakeStandardConfigData();
  std::string error = MazeDashIOTool::SaveConfigData(folder_, config);
  return {std::move(config), std::move(error)};
}

const char* MazeDashEditorModel::StateText(EditorState state) {
  switch (state) {
    case EditorState::SET_MAP: return MazeDashEditorText::SET_MAP;
    case EditorState::ADD_ITEM: return MazeDashEditorText::ADD_ITEM;
    case EditorState::DELETE_ITEM: return MazeDashEditorText::DELETE_ITEM;
    case EditorState::ADD_ITEM_RELATION: return MazeDashEditorText::ADD_ITEM_RELATION;
    case EditorState::DELETE_ITEM_RELATION: return MazeDashEditorText::DELETE_ITEM_RELATION;
    case EditorState::SET_PLAYER_COLOR: return MazeDashEditorText::SET_PLAYER_COLOR;
    case EditorState::SET_PLAYER: return MazeDashEditorText::SET_PLAYER;
    default: return "";
  }
}

// ---- opening a level

MazeDashEditorTip MazeDashEditorModel::OnConfirm(std::string_view mode, std::string_view level, std::string_view rows,
                                                 std::string_view cols, std::string_view players,
                                                 const LevelReader& reader) {
  const std::pair<const char*, std::string_view> fields[] = {
      {"mode", mode}, {"level", level}, {"rows", rows}, {"columns", cols}, {"players", players}};
  // Filled in the order of fields: 0 mode, 1 level, 2 rows, 3 columns, 4 players. All five are
  // parsed before any input member changes, so a typing error leaves the form values as they were.
  int values[5] = {};
  for (int i = 0; i < 5; ++i) {
    const std::optional<int> v = ParseEditorInt(fields[i].second);
    if (!v) return Refuse("Not opened", std::string(fields[i].first) + " takes a whole number");
    values[i] = *v;
  }
  // Mode and level pick the file, so a number out of range is refused. The sizes below are only
  // clamped, since a changed size cannot lead to another file.
  for (int i = 0; i < 2; ++i)
    if (values[i] < 1 || values[i] > kMazeDashEditorMaxNumber)
      return Refuse("Not opened", std::string(fields[i].first) + " runs from 1 to " + std::to_string(kMazeDashEditorMaxNumber));
  std::string note;
  // Collects what was changed for the tip: 0 players becomes 1 and adds "players set to 1".
  const auto clamp = [&note](int value, int hi, const char* name) {
    const int c = std::clamp(value, 1, hi);
    if (c != value) note += std::string(note.empty() ? "" : ", ") + name + " set to " + std::to_string(c);
    return c;
  };
  modeInput = values[0];
  levelInput = values[1];
  rowInput = clamp(values[2], kMazeDashEditorMaxSide, "rows");
  colInput = clamp(values[3], kMazeDashEditorMaxSide, "columns");
  playerInput = clamp(values[4], kMazeDashEditorMaxPlayers, "players");

  // A supplied reader replaces the disk access, and its result is judged by the same statuses.
  MazeDashLevelRead read = reader ? reader(modeInput, levelInput)
                                  : MazeDashIOTool::ReadLevelData(folder_, modeInput, levelInput, &config_);
  if (read.status == MazeDashFileStatus::UNREADABLE || read.status == MazeDashFileStatus::REFUSED) {
    // The file is kept as it is: a new board here would be saved over it.
    platform::Log::Warning("MazeDash editor: level " + Where(modeInput, levelInput) + " not opened: " + read.error);
    return Refuse("Level " + Where(modeInput, levelInput) + " not opened", read.error);
  }
  // What is left here is a level that was read or one that is MISSING; the latter leads to the
  // blank board below.
  const bool opened = read.ok() && read.level;
  if (opened) {
    level_ = std::move(read.level);
    // The stored level overrides the typed sizes, so the note about clamping no longer applies and
    // is cleared.
    rowInput = level_->rowCount;
    colInput = level_->colCount;
    playerInput = static_cast<int>(level_->lstPlayerData.size());
    note.clear();
  } else {
    MazeDashLevelData fresh;
    fresh.mode = modeInput;
    fresh.level = levelInput;
    fresh.rowCount = rowInput;
    fresh.colCount = colInput;
    fresh.lstMapData.assign(static_cast<size_t>(rowInput * colInput), MazeDashMapState::CAN_PASS);
    fresh.lstPlayerData.assign(static_cast<size_t>(playerInput), MazeDashLevelPlayerData{0});
    level_ = std::move(fresh);
  }
  // Opening resets the tool as well. A selection left from the previous level could be a player
  // number or the first cell of a link, which means nothing on this one.
  state_ = EditorState::SET_MAP;
  mapState_ = MazeDashMapState::CAN_PASS;
  selectIndex_ = static_cast<int>(mapState_);
  return Ok((opened ? "Opened level " : "New level ") + Where(modeInput, levelInput), note);
}

// ---- the palette

void MazeDashEditorModel::SelectMapState(MazeDashMapState state) {
  state_ = EditorState::SET_MAP;
  mapState_ = state;
  selectIndex_ = static_cast<int>(state);
}

// The choice is stored as a position in itemIds_, not as the id. Choosing the DIRECTION item again
// while it is already selected turns it to the next direction, wrapping from 3 to 0; a first
// choice keeps the last direction. Unknown ids are ignored.
void MazeDashEditorModel::SelectItem(uint32_t itemId) {
  const auto it = std::find(itemIds_.begin(), itemIds_.end(), itemId);
  if (it == itemIds_.end()) return;
  const int index = static_cast<int>(it - itemIds_.begin());
  const auto arrow = ItemIdNamed("DIRECTION");
  if (state_ == EditorState::ADD_ITEM && selectIndex_ == index && arrow && *arrow == itemId)
    direction_ = static_cast<MazeDashDirection>((static_cast<int>(direction_) + 1) % 4);
  state_ = EditorState::ADD_ITEM;
  selectIndex_ = index;
}

// Takes effect on an open level at once, without a cell click. The answer is kept, unlike after a
// change to the board.
MazeDashEditorTip MazeDashEditorModel::SelectPlayerColor(int colorIndex) {
  // A colorCount of 0 or less sets no upper limit, so then only negative indexes are refused.
  if (colorIndex < 0 || (config_.colorCount > 0 && colorIndex >= config_.colorCount))
    return Refuse("No colour " + std::to_string(colorIndex));
  state_ = EditorState::SET_PLAYER_COLOR;
  selectIndex_ = colorIndex;
  if (level_) level_->playerColorIndex = colorIndex;
  return Ok(StateText(state_));
}

// The index is not checked here; ClickCell compares it with the level's player list before using
// it.
void MazeDashEditorModel::SelectPlayer(int playerIndex) {
  state_ = EditorState::SET_PLAYER;
  selectIndex_ = playerIndex;
}

// Clearing the selection matters for the link states: there selectIndex_ holds the first cell of a
// pair, and an old palette position would be taken for that cell.
void MazeDashEditorModel::SetState(EditorState state) {
  state_ = state;
  selectIndex_ = -1;
}

// ---- the grid

const MazeDashItemData* MazeDashEditorModel::ItemTypeAt(int cell) const {
  // Null stands for three cases: no level is open, the cell is empty, or its item id is not in the
  // configuration.
  if (!level_) return nullptr;
  const auto it = level_->dicItemData.find(cell);
  return it == level_->dicItemData.end() ? nullptr : config_.FindItem(it->second.itemId);
}

std::optional<uint32_t> MazeDashEditorModel::ItemIdNamed(std::string_view name) const {
  for (const auto& [id, item] : config_.dicItemData)
    if (item.itemName == name) return id;
  return std::nullopt;
}

// Gives the lowest player number starting on the cell, or -1. It reads level_ unchecked, so a
// level must be open.
int MazeDashEditorModel::PlayerAt(int cell) const {
  for (size_t i = 0; i < level_->lstPlayerData.size(); ++i)
    if (level_->lstPlayerData[i].initIndex == cell) return static_cast<int>(i);
  return -1;
}

// A stored answer is a list of moves for one exact layout. Call this after each change that could
// alter how a swipe runs, or the old moves stay attached to a different board.
void MazeDashEditorModel::DropAnswer() {
  if (level_) level_->staAnswer.clear();
}

// Leaves the answer alone; the callers deal with it. A level must be open.
void MazeDashEditorModel::RemoveItem(int cell) {
  level_->dicItemData.erase(cell);
  // Its links go with it, from both ends.
  level_->dicPosRelation.erase(cell);
  // Lists that become empty are erased too. With 5:{8}, 8:{5,9} and 9:{8}, removing cell 5 leaves
  // 8:{9} and 9:{8}.
  for (auto it = level_->dicPosRelation.begin(); it != level_->dicPosRelation.end();) {
    std::erase(it->second, cell);
    it = it->second.empty() ? level_->dicPosRelation.erase(it) : std::next(it);
  }
}

// Builds one parameter list per effect, in the order of the item's effects, so an effect without
// parameters still adds an empty list to keep the positions aligned. An unknown id gives no lists
// at all.
std::vector<std::vector<int>> MazeDashEditorModel::ParamsFor(uint32_t itemId) const {
  std::vector<std::vector<int>> out;
  const MazeDashItemData* type = config_.FindItem(itemId);
  if (!type) return out;
  const bool arrow = type->itemName == "DIRECTION";
  for (const MazeDashItemEffectData& e : type->lstItemEffectData) {
    // For an arrow, the stop parameter is the reverse of the direction it points in, while its
    // direction change uses direction_ itself. Other items that stop get all four direction
    // values.
    if (e.itemEffect == MazeDashItemEffect::STOP)
      out.push_back(arrow ? std::vector<int>{static_cast<int>(MazeDashModelTool::GetReverseDirection(direction_))}
                          : std::vector<int>{0, 1, 2, 3});
    else if (e.itemEffect == MazeDashItemEffect::CHANGE_DIRECTION && arrow)
      out.push_back({static_cast<int>(direction_)});
    else
      out.push_back({});
  }
  return out;
}

// Works over two clicks: the first stores its cell in selectIndex_, the second adds or removes the
// link and clears the selection. Clicking a cell without an item also cancels a half-made pair.
MazeDashEditorTip MazeDashEditorModel::Link(int cell, bool add) {
  if (!level_->dicItemData.count(cell)) {
    selectIndex_ = -1;
    return Refuse("No item on cell " + std::to_string(cell) + " to link");
  }
  if (selectIndex_ < 0) {
    selectIndex_ = cell;
    return Ok(MazeDashEditorText::SELECTED + std::to_string(cell));
  }
  const int from = selectIndex_;
  selectIndex_ = -1;
  if (from == cell) return Refuse("A cell is not linked to itself");
  auto& rel = level_->dicPosRelation;
  bool changed = false;
  if (add) {
    // Links are kept in both directions, so joining 4 and 9 puts 9 in the list of 4 and 4 in the
    // list of 9. A direction that is already there is not added twice.
    for (auto [a, b] : {std::pair{from, cell}, std::pair{cell, from}}) {
      auto& list = rel[a];
      if (std::find(list.begin(), list.end(), b) == list.end()) {
        list.push_back(b);
        changed = true;
      }
    }
  } else {
    for (auto [a, b] : {std::pair{from, cell}, std::pair{cell, from}}) {
      auto it = rel.find(a);
      if (it == rel.end()) continue;
      changed |= std::erase(it->second, b) > 0;
      // An empty list is not "no links": a lock with one would open at once.
      if (it->second.empty()) rel.erase(it);
    }
  }
  // Repeating an existing link, or removing one that is absent, changes nothing and so keeps the
  // answer.
  if (changed) DropAnswer();
  const std::string pair = std::to_string(from) + "-" + std::to_string(cell);
  return Ok((add ? MazeDashEditorText::LINKED : MazeDashEditorText::UNLINKED) + pair);
}

// Checks come before changes in each state, so a refused click leaves the level as it was. The
// board check has to precede the map lookup below, which indexes by cell without a check of its
// own.
MazeDashEditorTip MazeDashEditorModel::ClickCell(int cell) {
  if (!level_) return Refuse("Open a level first");
  if (!InBoard(cell)) return Refuse("Cell " + std::to_string(cell) + " is off the board");
  const std::string at = std::to_string(cell);
  const bool hole = level_->lstMapData[static_cast<size_t>(cell)] == MazeDashMapState::CANT_PASS;
  switch (state_) {
    case EditorState::SET_MAP: {
      if (mapState_ == MazeDashMapState::CANT_PASS && PlayerAt(cell) >= 0)
        return Refuse("A player starts on cell " + at);
      // Painting a cell with the state it already has returns early, which keeps the answer.
      if (level_->lstMapData[static_cast<size_t>(cell)] == mapState_) return Ok(StateText(state_));
      level_->lstMapData[static_cast<size_t>(cell)] = mapState_;
      // A hole cannot hold an item, so the item and its links go with the floor. A player's start
      // is refused above instead, because each player needs a start cell.
      if (mapState_ == MazeDashMapState::CANT_PASS && level_->dicItemData.count(cell)) RemoveItem(cell);
      DropAnswer();
      return Ok(StateText(state_));
    }
    case EditorState::ADD_ITEM: {
      if (selectIndex_ < 0 || selectIndex_ >= static_cast<int>(itemIds_.size())) return Refuse("Pick an item first");
      if (hole) return Refuse("Cell " + at + " is a hole");
      if (PlayerAt(cell) >= 0) return Refuse("A player starts on cell " + at);
      const uint32_t id = itemIds_[static_cast<size_t>(selectIndex_)];
      // Placing the same type again keeps the links and only refreshes the parameters, for example
      // after an arrow was turned.
      const auto old = level_->dicItemData.find(cell);
      // Links belong to the item they were made for.
      if (old != level_->dicItemData.end() && old->second.itemId != id) RemoveItem(cell);
      MazeDashLevelItemData item{id, ParamsFor(id)};
      MazeDashLevelItemData& slot = level_->dicItemData[cell];
      if (!(slot == item)) {
        slot = std::move(item);
        DropAnswer();
      }
      return Ok(StateText(state_));
    }
    case EditorState::DELETE_ITEM:
      if (!level_->dicItemData.count(cell)) return Refuse("No item on cell " + at);
      RemoveItem(cell);
      DropAnswer();
      return Ok(StateText(state_));
    case EditorState::ADD_ITEM_RELATION: return Link(cell, true);
    case EditorState::DELETE_ITEM_RELATION: return Link(cell, false);
    case EditorState::SET_PLAYER_COLOR:
      if (selectIndex_ >= 0) level_->playerColorIndex = selectIndex_;
      return Ok(StateText(state_));
    case EditorState::SET_PLAYER: {
      if (selectIndex_ < 0 || selectIndex_ >= static_cast<int>(level_->lstPlayerData.size()))
        return Refuse("Pick a player first");
      if (hole) return Refuse("Cell " + at + " is a hole");
      if (level_->dicItemData.count(cell)) return Refuse("Cell " + at + " holds an item");
      const int other = PlayerAt(cell);
      // Clicking the selected player's own start is allowed and falls through to the comparison
      // below, which then changes nothing.
      if (other >= 0 && other != selectIndex_) return Refuse("Another player starts on cell " + at);
      if (level_->lstPlayerData[static_cast<size_t>(selectIndex_)].initIndex != cell) {
        level_->lstPlayerData[static_cast<size_t>(selectIndex_)].initIndex = cell;
        DropAnswer();
      }
      return Ok(StateText(state_));
    }
    default: return Ok(StateText(state_));
  }
}

// ---- normalising, generating, saving

namespace {

// Brings a level into a consistent form and tells whether anything changed. Items go first, then
// links that lost an end, then the locks are completed; the link pass relies on the items already
// being cleaned. A second run on the result changes nothing, so Solve followed by SaveChecked
// keeps the new answer.
bool NormalizeLevel(MazeDashLevelData& level, const MazeDashConfigData& config) {
  const MazeDashLevelData before = level;
  const int cells = level.CellCount();
  // The map is indexed by cell only when its size fits the board. Otherwise no cell counts as a
  // hole here, and the level goes on to ValidateLevel.
  const bool mapOk = static_cast<int>(level.lstMapData.size()) == cells;
  auto hole = [&](int c) { return mapOk && level.lstMapData[static_cast<size_t>(c)] == MazeDashMapState::CANT_PASS; };
  for (auto it = level.dicItemData.begin(); it != level.dicItemData.end();)
    it = (it->first < 0 || it->first >= cells || hole(it->first)) ? level.dicItemData.erase(it) : std::next(it);
  auto hasItem = [&](int c) { return level.dicItemData.count(c) > 0; };
  for (auto it = level.dicPosRelation.begin(); it != level.dicPosRelation.end();) {
    if (!hasItem(it->first)) {
      it = level.dicPosRelation.erase(it);
      continue;
    }
    std::vector<int> kept;
    std::set<int> seen;
    // Drops links to the cell itself, links to cells without an item and repeats, keeping the
    // order of the rest. For cell 4, {4,7,7,9} with no item on 9 becomes {7}.
    for (int c : it->second)
      if (c != it->first && hasItem(c) && seen.insert(c).second) kept.push_back(c);
    it->second = std::move(kept);
    it = it->second.empty() ? level.dicPosRelation.erase(it) : std::next(it);
  }
  // A lock opens once every key is gone: it is linked to all of them.
  auto named = [&](int cell, std::string_view name) {
    const MazeDashItemData* t = config.FindItem(level.dicItemData.at(cell).itemId);
    return t && t->itemName == name;
  };
  std::vector<int> keys;
  for (const auto& [cell, item] : level.dicItemData)
    if (named(cell, "KEY")) keys.push_back(cell);
  // Without keys no lock is touched, since operator[] below would otherwise create an empty list
  // for it. With keys on 3 and 7, a lock linked to {3} ends with {3,7}; only the lock's side is
  // filled in.
  if (!keys.empty())
    for (const auto& [cell, item] : level.dicItemData) {
      if (!named(cell, "LOCK")) continue;
      auto& list = level.dicPosRelation[cell];
      for (int k : keys)
        if (std::find(list.begin(), list.end(), k) == list.end()) list.push_back(k);
    }
  // The answer is dropped only on a real difference from the copy taken at the start, so a level
  // already in order keeps its moves.
  const bool changed = !(level == before);
  if (changed) level.staAnswer.clear();
  return changed;
}

}  // namespace

bool MazeDashEditorModel::Normalize() { return level_ && NormalizeLevel(*level_, config_); }

// Returns an empty string on success. The old answer is gone in every case, so after a failure the
// level has none and cannot be saved until a later run succeeds.
std::string MazeDashEditorModel::Solve(MazeDashLevelData& level) {
  NormalizeLevel(level, config_);
  level.staAnswer.clear();
  std::string error = ValidateLevel(level, config_);
  if (!error.empty()) return error;
  const MazeDashSolveResult result = SolveLevel(config_, level, solveOptions_);
  // Running out of budget leaves open whether an answer exists; only the other message means the
  // search ended without finding one.
  if (!result.solved)
    return result.budgetExceeded ? "the solver gave up after " + std::to_string(result.nodes) + " states"
                                 : "no answer exists";
  level.SetAnswer(result.moves);
  return "";
}

// The last gate before a level is written. Normalising comes first because it can drop the answer,
// which the check below must notice. The answer is then replayed, so moves that came with a loaded
// file must also win under the current configuration.
std::string MazeDashEditorModel::SaveChecked(MazeDashLevelData& level) {
  if (NormalizeLevel(level, config_)) platform::Log::Info("MazeDash editor: level " + Where(level.mode, level.level) + " normalised; its answer is dropped");
  std::string error = ValidateLevel(level, config_);
  if (!error.empty()) return error;
  if (level.staAnswer.empty()) return "it has no answer: generate one first";
  const MazeDashReplay replay = ReplayAnswer(config_, level);
  if (!replay.wins) return "its answer does not win: " + replay.error;
  return MazeDashIOTool::SaveLevelData(folder_, level);
}

// Changes only the level in memory; SaveLevel has to follow to put the answer on disk.
MazeDashEditorTip MazeDashEditorModel::GenerateAnswer() {
  if (!level_) return Refuse(MazeDashEditorText::NOT_GENERATED, "open a level first");
  const std::string error = Solve(*level_);
  if (!error.empty()) return Refuse(MazeDashEditorText::NOT_GENERATED, error);
  return Ok(MazeDashEditorText::GENERATED, std::to_string(level_->staAnswer.size()) + " moves");
}

// Saving can modify the open level even when it is refused, because SaveChecked normalises it in
// place.
MazeDashEditorTip MazeDashEditorModel::SaveLevel() {
  if (!level_) return Refuse("Nothing to save", "open a level first");
  const std::string where = Where(level_->mode, level_->level);
  const std::string error = SaveChecked(*level_);
  if (!error.empty()) {
    platform::Log::Warning("MazeDash editor: level " + where + " not saved: " + error);
    return Refuse("Level " + where + " not saved", error);
  }
  return {true, std::string(MazeDashEditorText::SAVED_PREFIX) + where + MazeDashEditorText::SAVED_SUFFIX,
          MazeDashLevelFile(folder_, level_->mode, level_->level).string()};
}

// The entry at position i - 1 is the number of levels in mode i: {2,3} tries 1_1, 1_2, 2_1, 2_2
// and 2_3. One level's failure is recorded and the run goes on.
MazeDashGenerateAll MazeDashEditorModel::GenerateAllAnswers(const std::vector<int>& stageCounts) {
  MazeDashGenerateAll out;
  for (int i = 1; i <= static_cast<int>(stageCounts.size()); ++i) {
    for (int j = 1; j <= stageCounts[static_cast<size_t>(i - 1)]; ++j) {
      MazeDashLevelRead read = MazeDashIOTool::ReadLevelData(folder_, i, j, &config_);
      std::string error;
      // An absent file is counted apart and is no failure, so gaps in the numbering do not turn
      // the final tip into a refusal.
      if (read.status == MazeDashFileStatus::MISSING) {
        ++out.missing;
        continue;
      }
      if (!read.ok()) {
        error = read.error;
      } else {
        error = Solve(*read.level);
        // Saving runs only after solving succeeded, so a level that cannot be solved keeps its
        // file unchanged.
        if (error.empty()) error = SaveChecked(*read.level);
      }
      if (error.empty()) {
        ++out.saved;
        continue;
      }
      ++out.failures;
      out.failed.push_back(Where(i, j) + ": " + error);
      platform::Log::Warning(Format(MazeDashEditorText::ONE_FAILED, {std::to_string(i), std::to_string(j)}) + " " + error);
    }
  }
  out.tip = {out.failures == 0, Format(MazeDashEditorText::ALL_DONE, {std::to_string(out.failures)}),
             std::to_string(out.saved) + " saved, " + std::to_string(out.missing) + " not found"};
  return out;
}

}  // namespace game::mazedash
