#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/colorfill/rules/colorfill_level.h"

namespace game::colorfill {

// Texts the editor shows.
struct EditorText {
  static constexpr const char* NOT_CONTINUOUS = "颜色格子不连续";
  static constexpr const char* WRONG_COUNT = "格子的数量错误";
  static constexpr const char* INDEX_MISMATCH = "格子位置索引数据不一致";
  static constexpr const char* EMPTY_CELL = "有格子颜色为空";
  static constexpr const char* NO_COLOR = "颜色数据不存在 ";  // + the colour's enum name
  static constexpr const char* POSITION_MISMATCH = "颜色位置索引数据不一致";
  static constexpr const char* NOT_SOLVED = "提示无法完成关卡";  // the hint replay does not finish it
  static constexpr const char* WRITE_FAILED = "写入关卡文件失败";
  static constexpr const char* ERROR_PREFIX = "关卡数据错误!  Error : ";
  static constexpr const char* SAVED_PREFIX = "保存关卡";
  static constexpr const char* SHOWN_PREFIX = "当前显示关卡： ";
  static constexpr const char* LIMIT_NUM_LABEL = "限数";
};

// What the save label shows.
struct SaveTip {
  bool ok = false;    // black when true, red when false
  std::string text;
};

// Writes the editor's level files, only inside the folder it is given.
class ColorFillEditorTool {
 public:
  static ColorFillEditorTool& inst();
  // "bundle/ColorFill/{class}_{level}.json" (FillOneLine: its folder), under `folder`.
  static std::filesystem::path LevelFilePath(const std::filesystem::path& folder, const LevelData& data,
                                             int gameName);
  // Writes the file (replacing it); the error, or nothing on success.
  std::optional<std::string> SavaLevelData(const LevelData& data, int gameName, const std::filesystem::path& folder);
};

enum class EditorLoad { LOADED, CREATED, NOTHING };

// The board being drawn in the level editor: its nodes, each colour's path in painting
// order, the brush and the level record with its special cells.
class ColorFillEditorModel {
 public:
  using Loader = std::function<std::optional<LevelData>(int classId, int levelId)>;

  ColorFillEditorModel();

  // -- brushes --
  // A colour button (NONE: the eraser): brush DRAW.
  void SelectColor(ColorType colorType);
  // A special brush: ends the stroke, paint colour NONE. DRAW is SelectColor's.
  void SelectBrush(BrushState brush);

  // -- the four inputs: class, level, columns, rows --
  // Subtracting stops at 1; sizes stay within 1..12.
  void StepClass(int delta);
  void StepLevel(int delta);
  void StepCol(int delta);
  void StepRow(int delta);
  // Typed values; false (nothing changed) for text that is not an integer. Sizes are clamped.
  bool SetInputs(std::string_view classText, std::string_view levelText, std::string_view colText,
                 std::string_view rowText);

  // -- loading --
  // As the Load button: another class or level is loaded (an empty one made when there
  // is no file); the same one with another size starts an empty board; else nothing.
  EditorLoad OnLoadHandle(const Loader& load);
  // The default loader reads the ColorFill level through ColorFillLoadTool.
  EditorLoad OnLoadHandle();
  void OnDataLoadComplete(const std::optional<LevelData>& levelData);
  void CreateNewLevelData(int classId, int level);
  // One node per cell of the record's size; keeps nodes that exist.
  void InitList();
  // "当前显示关卡： {class}_{level}" after a load, else "".
  const std::string& indexTip() const { return indexTip_; }

  // -- editing --
  void OnGridTouchBegin(int index);
  void OnGridOver(int index);
  void OnGridTouchEnd();
  void PaintCell(int index, ColorType colorType);
  void EraseCell(int index);

  // -- cell roles --
  bool IsHole(int index) const;
  bool IsKey(int index) const;
  bool IsLockCell(int index) const;
  bool IsLimitNum(int index) const;
  const Arrow* ArrowAt(int index) const;
  ShapeType GetShapeType(int index) const;

  // -- saving --
  // The save checks, in order: the first failure's message.
  std::optional<std::string> CheckColorOrder() const;
  // Rebuilds the record's grid list from the board; the first failure's message.
  std::optional<std::string> CreateLevelData();
  // Checks, rebuilds, validates as the loader does, replays the hints, and writes into
  // `folder` only when the level completes. The label text: "保存关卡{class}-{level}
  // ( h:m:s )" with `hour`, `minute`, `second`, or the error.
  SaveTip OnSaveHandle(const std::filesystem::path& folder, int hour, int minute, int second);

  const GridBoard& board() const { return _lstGridPoint; }
  const ColorPathMap& paths() const { return _lstColorPoint; }
  const LevelData& levelData() const { return levelData_; }
  LevelData& levelData() { return levelData_; }

  int32_t classInput = 1;
  int32_t levelInput = 1;
  int32_t colInput = 5;
  int32_t rowInput = 5;
  ColorType _selectColorType = ColorType::NONE;
  bool _isDrawing = false;
  BrushState _brushState = BrushState::DRAW;

 private:
  void InitData();
  void DrawAt(int index);
  void DropRoles(int index);
  bool OnBoard(int index) const;

  GridBoard _lstGridPoint;
  ColorPathMap _lstColorPoint;
  LevelData levelData_;
  std::string indexTip_;
};

}  // namespace game::colorfill
