#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/mazedash/rules/editor_io.h"
#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/rules/mazedash_solver.h"

// The level editor without its window: the level being made, what a click on the grid
// does, the links between item cells, the answer from the solver and the files. One
// normalising step brings the level into the shape the rules play (links pruned, locks
// linked to their keys) before an answer is generated and before a level is saved, and
// a save is refused unless the stored answer wins through the engine's commit.
namespace game::mazedash {

enum class EditorState {
  ADD_DECORATION = 0,
  DELETE_DECORATION,
  SET_MAP,
  ADD_ITEM,
  DELETE_ITEM,
  ADD_ITEM_RELATION,
  DELETE_ITEM_RELATION,
  SET_PLAYER_COLOR,
  SET_PLAYER,
};

// The editor's own texts; the window shows them through its display table.
struct MazeDashEditorText {
  static constexpr const char* SET_MAP = "当前正在编辑地图";
  static constexpr const char* ADD_ITEM = "当前正在添加物品";
  static constexpr const char* DELETE_ITEM = "当前正在删除物品";
  static constexpr const char* ADD_ITEM_RELATION = "当前正在添加物品关联";
  static constexpr const char* DELETE_ITEM_RELATION = "当前正在删除物品关联";
  static constexpr const char* SET_PLAYER_COLOR = "当前正在设置玩家颜色";
  static constexpr const char* SET_PLAYER = "当前正在设置玩家";
  static constexpr const char* SELECTED = "选中了";                 // + cell
  static constexpr const char* LINKED = "关联成功：";               // + a "-" b
  static constexpr const char* UNLINKED = "解除关联成功：";         // + a "-" b
  static constexpr const char* SAVED_PREFIX = "关卡";               // + mode "_" level
  static constexpr const char* SAVED_SUFFIX = "保存成功！";
  static constexpr const char* GENERATED = "生成答案成功！";
  static constexpr const char* NOT_GENERATED = "生成答案失败！";
  static constexpr const char* ONE_FAILED = "{0}_{1}生成失败!";
  static constexpr const char* ALL_DONE = "生成完毕，{0}个关卡生成失败！";
};

struct MazeDashEditorTip {
  bool ok = true;
  std::string text;   // the editor's text (see MazeDashEditorText) or a reason
  std::string detail; // why, when refused or failed
};

// Boards the editor makes: the largest side the pack uses with room to spare, and what
// the window lays out.
inline constexpr int kMazeDashEditorMaxSide = 12;
inline constexpr int kMazeDashEditorMaxPlayers = 5;
inline constexpr int kMazeDashEditorMaxNumber = 999;  // modes and levels

// A whole number, nothing else (blanks around it allowed).
std::optional<int> ParseEditorInt(std::string_view text);

struct MazeDashGenerateAll {
  int failures = 0;  // unreadable, refused, unsolved or unsaved
  int missing = 0;   // stages with no file: nothing to do
  int saved = 0;
  std::vector<std::string> failed;  // "{mode}_{level}: why"
  MazeDashEditorTip tip;
};

class MazeDashEditorModel {
 public:
  // Where a level comes from when it is opened: by default the editor's folder.
  using LevelReader = std::function<MazeDashLevelRead(int mode, int level)>;

  explicit MazeDashEditorModel(MazeDashConfigData config = MakeStandardConfigData());

  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& folder() const { return folder_; }
  void SetConfig(MazeDashConfigData config);
  const MazeDashConfigData& config() const { return config_; }
  void SetSolveOptions(MazeDashSolveOptions options) { solveOptions_ = options; }

  // Builds the shipped configuration and writes it into the folder.
  std::pair<MazeDashConfigData, std::string> CreateAndSaveConfigData() const;

  // ---- opening a level
  // The typed inputs: every one must be a whole number. Sizes are clamped to
  // 1..kMazeDashEditorMaxSide and players to 1..kMazeDashEditorMaxPlayers; mode and level
  // must lie in 1..kMazeDashEditorMaxNumber.
  MazeDashEditorTip OnConfirm(std::string_view mode, std::string_view level, std::string_view rows,
                              std::string_view cols, std::string_view players, const LevelReader& reader = {});
  bool HasLevel() const { return level_.has_value(); }
  const MazeDashLevelData& level() const { return *level_; }
  // The inputs as the model took them (after clamping), for the window to show again.
  int modeInput = 1, levelInput = 1, rowInput = 5, colInput = 5, playerInput = 1;

  // ---- the palette and the buttons
  EditorState state() const { return state_; }
  int selectIndex() const { return selectIndex_; }
  MazeDashDirection direction() const { return direction_; }
  MazeDashMapState selectedMapState() const { return mapState_; }
  const std::vector<uint32_t>& itemIds() const { return itemIds_; }
  static const char* StateText(EditorState state);

  void SelectMapState(MazeDashMapState state);
  // Selecting the arrow again while it is selected turns the direction of new arrows.
  void SelectItem(uint32_t itemId);
  MazeDashEditorTip SelectPlayerColor(int colorIndex);
  void SelectPlayer(int playerIndex);
  // DELETE_ITEM, ADD_ITEM_RELATION, DELETE_ITEM_RELATION: the selection is cleared.
  void SetState(EditorState state);

  // ---- a click on the grid
  MazeDashEditorTip ClickCell(int cell);

  // ---- normalising, generating, saving
  // Prunes links (off the board, to or from cells without an item, to itself, repeated,
  // empty lists), links every lock to every key and takes items off holes. Returns
  // whether the level changed; a change drops the stored answer, which was found under
  // other rules.
  bool Normalize();
  MazeDashEditorTip GenerateAnswer();
  MazeDashEditorTip SaveLevel();
  // Every stage of every tier (stageCounts[i] stages in tier i + 1) read from the folder,
  // solved and saved.
  MazeDashGenerateAll GenerateAllAnswers(const std::vector<int>& stageCounts);

  // The cell's item type, or null.
  const MazeDashItemData* ItemTypeAt(int cell) const;
  std::optional<uint32_t> ItemIdNamed(std::string_view name) const;

 private:
  bool InBoard(int cell) const { return level_ && cell >= 0 && cell < level_->CellCount(); }
  int PlayerAt(int cell) const;  // -1 when none
  void DropAnswer();
  void RemoveItem(int cell);
  std::vector<std::vector<int>> ParamsFor(uint32_t itemId) const;
  MazeDashEditorTip Link(int cell, bool add);
  // Normalise, check, solve; the answer is set on `level`.
  std::string Solve(MazeDashLevelData& level);
  std::string SaveChecked(MazeDashLevelData& level);

  MazeDashConfigData config_;
  std::filesystem::path folder_;
  std::optional<MazeDashLevelData> level_;
  EditorState state_ = EditorState::SET_MAP;
  MazeDashMapState mapState_ = MazeDashMapState::CAN_PASS;
  std::vector<uint32_t> itemIds_;
  int selectIndex_ = -1;
  MazeDashDirection direction_ = MazeDashDirection::RIGHT;
  MazeDashSolveOptions solveOptions_;
};

}  // namespace game::mazedash
