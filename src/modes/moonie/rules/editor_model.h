#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/moonie/rules/moonie_defs.h"
#include "modes/moonie/rules/moonie_level.h"

namespace game::moonie {

// The lines of the editor's log, as the editor words them; the panel shows them in
// English (its font has no CJK glyphs).
struct MoonieEditorText {
  static constexpr const char* ENTER_SIZE = "输入宽高，创建地图";
  static constexpr const char* MAP_CREATED = "创建地图完成，可以布置关卡";
  static constexpr const char* SOLVING = "运算中";
  static constexpr const char* NO_START = "没有设置起点";
  static constexpr const char* PASSABLE = "可过关卡";
  static constexpr const char* NOT_PASSABLE = "不可过关卡";
  static constexpr const char* NO_NAME = "没有关卡名字";
  static constexpr const char* RUN_FIRST = "先进行运算，再保存关卡";
  static constexpr const char* SAVED = "保存成功";
  static constexpr const char* ENTER_TIER_STAGE = "宽=章节，高=关卡，输入章节和关卡";
  static constexpr const char* NO_LEVEL = "没有这个关卡";
  // The editor's own refusals.
  static constexpr const char* BAD_SIZE = "Width and height must be whole numbers from 3 to 16";
  static constexpr const char* BAD_TIER_STAGE = "Tier and stage must be whole numbers from 1 to 999";
  static constexpr const char* BAD_NAME = "Not a plain level name";
  static constexpr const char* LAST_RUN_FAILED = "The last run found no full solution: nothing saved";
  static constexpr const char* SAVE_FAILED = "Not saved";
  static constexpr const char* LEVEL_REFUSED = "The level is refused";
};

// What the log line shows: a text of MoonieEditorText and, for some, a detail (a file,
// a reason) after it.
struct MoonieEditorLog {
  std::string text;
  std::string detail;
  bool ok = true;
};

// How a cell of the edited map looks; its meaning is its look, as on the panel.
enum class MoonieEditorCell {
  CAN_WALK,      // grey (188, 188, 188)
  NO_WALK,       // white
  HINT_NO_WALK,  // dark grey (100, 100, 100): a walkable cell the last run did not reach
  PLAYER,        // red: the start
};

// The board a solver run works on: the cell codes row by row (y * W + x; 1 wall,
// 2 walkable, the start included) and the start.
struct MoonieEditorBoard {
  int width = 0, height = 0;
  std::vector<int> types;
  MoonieCell start{-1, -1};
  int walkable = 0;  // walkable cells, the start included
  int At(int x, int y) const { return types[static_cast<size_t>(y * width + x)]; }
};

// What a solver run gives: the cells the piece visits from the start, and on failure
// the leftover cell no route reached.
struct MoonieEditorSolve {
  bool passed = false;
  std::vector<MoonieCell> path;
  std::optional<MoonieCell> unreached;
  std::string error;  // the board could not be searched
};
using MoonieEditorSolver = std::function<MoonieEditorSolve(const MoonieEditorBoard&)>;
// The hint solver of the rules on the editor's board.
MoonieEditorSolver MoonieEditorSolverOfRules();

// The Moonie level editor apart from its views: the map of cells, the start-placing
// mode, the solver run (requested, then run a frame later so its message shows first),
// and saving and loading through the folder it is given.
class MoonieEditorModel {
 public:
  // The solver's search grows without bound with the board: past 16 a side some boards
  // keep it (and the editor, which waits for it) busy for minutes. The pack's boards are
  // smaller.
  static constexpr int kMinSide = 3, kMaxSide = 16;
  static constexpr int kMapUnits = 980;  // the map's width in scene units
  static constexpr int kMaxTierStage = 999;

  enum class RunState { NONE, PENDING, PASSED, FAILED };

  explicit MoonieEditorModel(MoonieEditorSolver solver = MoonieEditorSolverOfRules());

  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& folder() const { return folder_; }

  // New map from the two size fields; nothing happens while either is empty.
  MoonieEditorLog CreateMap(std::string_view widthText, std::string_view heightText);
  // A map of W x H: a wall frame round walkable cells. False (nothing changes) for a
  // size out of range.
  bool CreateMap(int width, int height);
  bool HasMap() const { return width_ > 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The cell's side in scene units: kMapUnits div W (0 without a map).
  int cellSize() const { return width_ > 0 ? kMapUnits / width_ : 0; }
  MoonieEditorCell Cell(int x, int y) const;
  bool IsBorder(int x, int y) const;

  // A click on a cell; false (nothing changes) for a border cell or one off the map.
  bool ClickCell(int x, int y);
  void ToggleSetPlayer() { setPlayer_ = !setPlayer_; }
  bool setPlayerMode() const { return setPlayer_; }

  // The solve button: dark cells turn grey, the grid is read; with a start the run is
  // pending (RunPending does it), without one the log says so and no run is kept.
  MoonieEditorLog RequestRun();
  bool runPending() const { return run_ == RunState::PENDING; }
  MoonieEditorLog RunPending();
  RunState runState() const { return run_; }
  const MoonieEditorBoard& lastBoard() const { return board_; }
  const std::vector<MoonieCell>& lastPath() const { return path_; }

  // The level of the last passed run, as it is saved; none otherwise.
  std::optional<MoonieLevelData> LevelOfLastRun() const;
  // Writes the last passed run as `name`; refuses an empty or unplain name, a missing,
  // pending or failed run, and says why a write failed.
  MoonieEditorLog Save(std::string_view name);

  // The load button: tier and stage from the two fields; the level `tier_stage` from
  // the folder if saved there, else from `packaged` (the shipped level's text, none
  // when there is no such level). The stored solution is not taken: a new run is due.
  MoonieEditorLog Load(std::string_view tierText, std::string_view stageText,
                       const std::function<std::optional<std::string>(const std::string& name)>& packaged);
  // Builds the map of a level record (the codes 1, 2, 9 only); false for bad data.
  bool LoadLevelData(const std::vector<int>& levelData, std::string& why);

  // The batch conversion of grid texts: pieces split at each line break (empty ones kept),
  // pieces 5 to count - 5 are rows of comma-separated numbers (each row ends with a
  // comma, so W is the fields of piece 5 less one), 0 a wall and any other number a
  // walkable cell; the start is the first walkable cell going through the columns from
  // the left and in each from the bottom row up to row 1. No stored solution. None, and
  // why, for a text that gives no board or a board the game would refuse.
  static std::optional<MoonieLevelData> ConvertGridText(std::string_view text, std::string& why);
  struct BatchResult {
    int written = 0;
    std::vector<std::string> refused;  // "3_<n>: why", one per text not written
  };
  // Writes the converted texts[i] as the level "3_" + (i + 1) in the folder.
  BatchResult CreateLevels(const std::vector<std::string>& texts) const;

  // Parses a whole decimal number in [lo, hi]; none for anything else.
  static std::optional<int> ParseNumber(std::string_view text, int lo, int hi);

 private:
  MoonieEditorCell& At(int x, int y) { return cells_[static_cast<size_t>(y * width_ + x)]; }

  MoonieEditorSolver solver_;
  std::filesystem::path folder_;
  int width_ = 0, height_ = 0;
  std::vector<MoonieEditorCell> cells_;  // y * W + x
  bool setPlayer_ = false;
  RunState run_ = RunState::NONE;
  MoonieEditorBoard board_;
  std::vector<MoonieCell> path_;
};

}  // namespace game::moonie
