#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modes/colorfill/rules/colorfill_defs.h"

namespace game::colorfill {

struct Grid {
  int32_t idx = 0;
  ColorType colorType = ColorType::NONE;
  int32_t pt = 0;  // position on the colour's solution path, 0 = its start
  bool operator==(const Grid&) const = default;
};

struct Arrow {
  int32_t idx = 0;
  ArrowType dir = ArrowType::UP;
  bool operator==(const Arrow&) const = default;
};

struct ColorFillGuideStruct {
  ColorType guideColor = ColorType::BLACK;
  std::string guideTranslation;  // a transition of the play frame
  bool operator==(const ColorFillGuideStruct&) const = default;
};

// One level. The optional lists are absent when their key is missing from the file;
// play treats an absent list as empty, the writer leaves it out.
struct LevelData {
  int32_t level = 0;  // the class (difficulty tier + 1)
  int32_t stage = 0;  // the level number within the class, from 1
  int32_t maxCol = 0;
  int32_t maxRow = 0;
  std::vector<Grid> lstGridData;  // the solution, entry i is cell i
  std::optional<std::vector<int32_t>> lstUnusePoint;  // holes
  std::optional<std::vector<int32_t>> lstKeys;
  std::optional<std::vector<int32_t>> lstLocks;
  std::optional<std::vector<Arrow>> lstArrowList;
  std::optional<std::vector<int32_t>> lstLimitNumList;
  std::optional<std::vector<ColorFillGuideStruct>> lstGuide;
  bool operator==(const LevelData&) const = default;

  int cellCount() const { return maxCol > 0 && maxRow > 0 ? maxCol * maxRow : 0; }
};

// A cell node. Nodes live in a board vector (`GridBoard`) and never move while the
// board is in use; the links are positions in that same vector (-1: none), so a board
// can be copied and no link can dangle. On a loaded level position = cell index.
struct PointStruct {
  int32_t idx = 0;
  int32_t row = 0;
  int32_t col = 0;
  ColorType colorType = ColorType::NONE;
  ShapeType shapeType = ShapeType::INIT;
  int32_t lastPoint = -1;  // previous node on its path
  int32_t nextPoint = -1;  // next node on its path
  bool operator==(const PointStruct&) const = default;
};

using GridBoard = std::vector<PointStruct>;

// Colour -> the board positions of its path, from the start to the head. Colours keep
// the order in which they were first added (the tip order and the writer rely on it).
class ColorPathMap {
 public:
  using Entry = std::pair<ColorType, std::vector<int32_t>>;

  std::vector<int32_t>* Find(ColorType c);
  const std::vector<int32_t>* Find(ColorType c) const;
  bool Contains(ColorType c) const { return Find(c) != nullptr; }
  // The colour's list, added (empty) at the end when absent.
  std::vector<int32_t>& operator[](ColorType c);
  void Erase(ColorType c);
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  std::vector<Entry>::iterator begin() { return entries_.begin(); }
  std::vector<Entry>::iterator end() { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// The result of reading a level: the level, or the reason it was refused.
struct ParsedLevel {
  std::optional<LevelData> level;
  std::string error;  // empty when the level was read
  explicit operator bool() const { return level.has_value(); }
};

// Why a level cannot be played, or nothing when it is well formed: a full board of
// 1..12 × 1..12 cells in index order, colours and arrows in range, every colour's
// positions 0, 1, 2 … along orthogonal neighbours with at least 2 cells, holes at
// position 0, special cells distinct, on the board and off holes and start cells, and
// guides naming colours of the board.
std::optional<std::string> ValidateLevel(const LevelData& data);

// Reads a level file's text. The list keys must hold JSON strings holding JSON arrays
// (a bare array is refused); sizes may be integers or strings holding integers. Class
// and level come from the caller. A refused level logs exactly one Error line naming
// the level and the reason.
ParsedLevel ParseLevelData(std::string_view text, int classId, int levelId);

// Writes a level as the editor stores it: "classId", "level", "maxCol", "maxRow" as
// strings, "gridData" and then each present list among "lockData", "keys", "Locks",
// "arrow", "Nums", "lstGuide", each as a string holding its JSON text.
std::string DumpLevelData(const LevelData& data);

// "bundle/ColorFill/{class}_{n}" or "bundle/FillOneLine/{class}_{n}" (the beta folders
// with `useBetaData`); "" for any other game.
std::string LevelPath(int gameName, int classId, int levelId, bool useBetaData = false);

class ColorFillLoadTool {
 public:
  using CallBack = std::function<void(const std::optional<LevelData>&)>;

  static ColorFillLoadTool& inst();

  // Reads the packaged level through the resource store and calls back once, before
  // returning: with the level, or with none when the file is missing or refused.
  void LoadLevelData(int classId, int levelId, const CallBack& callBack, int gameName, bool useBetaData = false);
  // The same, returning the level.
  std::optional<LevelData> LoadLevelData(int classId, int levelId, int gameName, bool useBetaData = false);
  // The loader's completion: no text gives no level.
  void OnLoadLevelDataCompleted(const std::optional<std::string>& text);

  // Turns a solution into nodes appended to `_lstGridPoint` (links are positions in it)
  // and fills `_lstColorPoint` with each colour's nodes in path order. All holes share
  // NONE/0, so NONE gets one one-node path: the last hole in file order.
  static void CreatePointList(const LevelData& _levelData, GridBoard& _lstGridPoint, ColorPathMap& _lstColorPoint);

  CallBack loadCompleteCallBack;
  int32_t loadingClassID = 0;
  int32_t loadingLevelID = 0;
};

}  // namespace game::colorfill
