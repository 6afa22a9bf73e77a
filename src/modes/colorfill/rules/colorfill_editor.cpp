/*
 * Holds a level under edit as a cell list and one ordered path per colour, and turns the two into
 * a level file. Touches act through the current brush: drawing changes cells and paths together,
 * while the other brushes change the lists of holes, keys, locks, arrows and numbers. Loading or
 * creating a level clears this state first, then refills it. Saving checks the paths, builds the
 * grid from them, validates the level, replays the hints and only then writes, stopping at the
 * first failure.
 */
#include "modes/colorfill/rules/colorfill_editor.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "modes/colorfill/rules/colorfill_play.h"
#include "modes/colorfill/rules/colorfill_tool.h"
#include "platform/core/log.h"

namespace game::colorfill {

namespace fs = std::filesystem;

namespace {

// Brings a side into 1 to 12, so 0 gives 1 and 20 gives 12. The lower bound also keeps InitList
// from dividing by zero columns on a new level.
int ClampSide(int v) { return std::clamp(v, 1, static_cast<int>(ColorFillDefine::MAX_SIDE)); }

bool Has(const std::optional<std::vector<int32_t>>& list, int v) {
  return list && std::find(list->begin(), list->end(), v) != list->end();
}

void Remove(std::optional<std::vector<int32_t>>& list, int v) {
  if (list) std::erase(*list, v);
}

// Creates a missing list and keeps its entries unique, so adding a cell twice has no further
// effect.
void Add(std::optional<std::vector<int32_t>>& list, int v) {
  if (!list) list.emplace();
  if (!Has(list, v)) list->push_back(v);
}

void Toggle(std::optional<std::vector<int32_t>>& list, int v) {
  if (Has(list, v)) Remove(list, v);
  else Add(list, v);
}

// The whole text must be one int: "12" gives 12, while "", "12a", " 12" and a number too large for
// int give nullopt.
std::optional<int> ParseInt(std::string_view text) {
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

// The nullopt for other brushes is also how OnGridTouchBegin tells that the brush is not an arrow.
std::optional<ArrowType> BrushArrow(BrushState b) {
  switch (b) {
    case BrushState::SET_ARROW_UP: return ArrowType::UP;
    case BrushState::SET_ARROW_DOWN: return ArrowType::DOWN;
    case BrushState::SET_ARROW_LEFT: return ArrowType::LEFT;
    case BrushState::SET_ARROW_RIGHT: return ArrowType::RIGHT;
    case BrushState::SET_DOWN_LEFT: return ArrowType::DOWN_LEFT;
    case BrushState::SET_DOWN_RIGHT: return ArrowType::DOWN_RIGHT;
    case BrushState::SET_LEFT_DOWN: return ArrowType::LEFT_DOWN;
    case BrushState::SET_LEFT_UP: return ArrowType::LEFT_UP;
    case BrushState::SET_RIGHT_DOWN: return ArrowType::RIGHT_DOWN;
    case BrushState::SET_RIGHT_UP: return ArrowType::RIGHT_UP;
    case BrushState::SET_UP_LEFT: return ArrowType::UP_LEFT;
    case BrushState::SET_UP_RIGHT: return ArrowType::UP_RIGHT;
    default: return std::nullopt;
  }
}

}  // namespace

// ---- writing ----

ColorFillEditorTool& ColorFillEditorTool::inst() {
  static ColorFillEditorTool tool;
  return tool;
}

// Any game number other than FILL_ONE_LINE selects the ColorFill folder. Level 3 with stage 7
// gives bundle/ColorFill/3_7.json under the folder.
fs::path ColorFillEditorTool::LevelFilePath(const fs::path& folder, const LevelData& data, int gameName) {
  const char* kind = gameName == static_cast<int>(GridGame::FILL_ONE_LINE) ? "FillOneLine" : "ColorFill";
  return folder / "bundle" / kind / (std::to_string(data.level) + "_" + std::to_string(data.stage) + ".json");
}

// Returns nullopt on success and the reason on failure, which is logged as well.
std::optional<std::string> ColorFillEditorTool::SavaLevelData(const LevelData& data, int gameName,
                                                              const fs::path& folder) {
  std::error_code ec;
  // Both paths are resolved the same way, links and ".." included, so that they can be compared.
  // The weak form accepts a file or folder that does not exist yet.
  const fs::path root = fs::weakly_canonical(folder, ec);
  const fs::path file = fs::weakly_canonical(LevelFilePath(folder, data, gameName), ec);
  const fs::path rel = file.lexically_relative(root);
  // A relative path that is empty or begins with ".." means the file is not below the root, so
  // nothing is created or written.
  if (ec || rel.empty() || *rel.begin() == ".." || rel.is_absolute()) {
    const std::string why = ec ? "cannot resolve the level file under " + folder.string() + ": " + ec.message()
                               : "level file " + file.string() + " lies outside " + root.string();
    platform::Log::Error("ColorFill editor refuses to write: " + why);
    return why;
  }
  // A failure here is not tested on its own: the stream below then cannot open, and the !out
  // branch reports it.
  fs::create_directories(file.parent_path(), ec);
  const std::string text = DumpLevelData(data);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing before the last test flushes the buffer, so a write that fails only at that point is
  // still reported.
  if (out) out.close();
  if (!out) {
    const std::string why = "could not write " + file.string();
    platform::Log::Error("ColorFill editor " + why);
    return why;
  }
  return std::nullopt;
}

// ---- the model ----

ColorFillEditorModel::ColorFillEditorModel() { InitData(); }

// Leaves the brush and the four inputs alone. The role lists are created empty because
// OnGridTouchBegin dereferences the arrow list without testing it.
void ColorFillEditorModel::InitData() {
  _lstGridPoint.clear();
  _lstColorPoint.Clear();
  levelData_ = LevelData{};
  levelData_.lstUnusePoint.emplace();
  levelData_.lstKeys.emplace();
  levelData_.lstLocks.emplace();
  levelData_.lstArrowList.emplace();
  levelData_.lstLimitNumList.emplace();
}

// Choosing a colour also returns to drawing. With NONE as the colour, DrawAt erases instead of
// painting.
void ColorFillEditorModel::SelectColor(ColorType colorType) {
  _selectColorType = colorType;
  _brushState = BrushState::DRAW;
}

// A role brush ends the running stroke and drops the colour, so going back to DRAW afterwards
// erases until a colour is selected.
void ColorFillEditorModel::SelectBrush(BrushState brush) {
  if (brush == BrushState::DRAW) return SelectColor(_selectColorType);
  _brushState = brush;
  _isDrawing = false;
  _selectColorType = ColorType::NONE;
}

void ColorFillEditorModel::StepClass(int delta) { classInput = std::max(1, classInput + delta); }
void ColorFillEditorModel::StepLevel(int delta) { levelInput = std::max(1, levelInput + delta); }
void ColorFillEditorModel::StepCol(int delta) { colInput = ClampSide(colInput + delta); }
void ColorFillEditorModel::StepRow(int delta) { rowInput = ClampSide(rowInput + delta); }

// All four texts are parsed before the first input is assigned, so one bad text leaves every input
// as it was.
bool ColorFillEditorModel::SetInputs(std::string_view c, std::string_view l, std::string_view col,
                                     std::string_view row) {
  auto vc = ParseInt(c), vl = ParseInt(l), vcol = ParseInt(col), vrow = ParseInt(row);
  if (!vc || !vl || !vcol || !vrow) return false;
  classInput = *vc;
  levelInput = *vl;
  colInput = ClampSide(*vcol);
  rowInput = ClampSide(*vrow);
  return true;
}

// A changed class or level loads that level, or starts a blank one if there is none. With the same
// class and level, a changed size starts a blank board and drops the drawing: a 6 by 6 level with
// 7 entered as columns becomes an empty 7 by 6 one.
EditorLoad ColorFillEditorModel::OnLoadHandle(const Loader& load) {
  colInput = ClampSide(colInput);
  rowInput = ClampSide(rowInput);
  if (classInput != levelData_.level || levelInput != levelData_.stage) {
    auto loaded = load ? load(classInput, levelInput) : std::nullopt;
    const bool found = loaded.has_value();
    OnDataLoadComplete(loaded);
    return found ? EditorLoad::LOADED : EditorLoad::CREATED;
  }
  if (colInput != levelData_.maxCol || rowInput != levelData_.maxRow) {
    CreateNewLevelData(classInput, levelInput);
    return EditorLoad::CREATED;
  }
  return EditorLoad::NOTHING;
}

EditorLoad ColorFillEditorModel::OnLoadHandle() {
  return OnLoadHandle([](int c, int l) {
    return ColorFillLoadTool::inst().LoadLevelData(c, l, static_cast<int>(GridGame::COLOR_FILL), false);
  });
}

void ColorFillEditorModel::OnDataLoadComplete(const std::optional<LevelData>& levelData) {
  if (!levelData) return CreateNewLevelData(classInput, levelInput);
  InitData();
  levelData_ = *levelData;
  ColorFillLoadTool::CreatePointList(levelData_, _lstGridPoint, _lstColorPoint);
  // An entry under NONE would send the holes through CheckColorOrder as if they were a path.
  _lstColorPoint.Erase(ColorType::NONE);
  // The editor works on every list; a level without them gets empty ones, and its
  // holes are listed as the editor lists them.
  for (auto* list : {&levelData_.lstUnusePoint, &levelData_.lstKeys, &levelData_.lstLocks,
                     &levelData_.lstLimitNumList})
    if (!*list) list->emplace();
  if (!levelData_.lstArrowList) levelData_.lstArrowList.emplace();
  for (const Grid& g : levelData_.lstGridData)
    if (g.colorType == ColorType::NONE) Add(levelData_.lstUnusePoint, g.idx);
  // The inputs take over the loaded values, so calling OnLoadHandle again straight away finds
  // nothing changed.
  classInput = levelData_.level;
  levelInput = levelData_.stage;
  colInput = levelData_.maxCol;
  rowInput = levelData_.maxRow;
  indexTip_ = std::string(EditorText::SHOWN_PREFIX) + std::to_string(levelData_.level) + "_" +
              std::to_string(levelData_.stage);
  InitList();
}

void ColorFillEditorModel::CreateNewLevelData(int classId, int level) {
  InitData();
  levelData_.level = classId;
  levelData_.stage = level;
  levelData_.maxCol = ClampSide(colInput);
  levelData_.maxRow = ClampSide(rowInput);
  InitList();
}

// Adds only the cells that the list lacks, so loaded cells stay and a new level gets them all.
// Cells count along the rows: with 5 columns, index 7 is row 1, column 2.
void ColorFillEditorModel::InitList() {
  const int cols = levelData_.maxCol, cells = levelData_.cellCount();
  for (int i = static_cast<int>(_lstGridPoint.size()); i < cells; ++i) {
    PointStruct p;
    p.idx = i;
    p.row = i / cols;
    p.col = i % cols;
    _lstGridPoint.push_back(p);
  }
}

// ---- roles ----

bool ColorFillEditorModel::OnBoard(int index) const {
  // The cell must also carry its own index, since the editing code uses list positions and cell
  // indices interchangeably.
  return index >= 0 && index < static_cast<int>(_lstGridPoint.size()) && _lstGridPoint[index].idx == index;
}

bool ColorFillEditorModel::IsHole(int index) const { return Has(levelData_.lstUnusePoint, index); }
bool ColorFillEditorModel::IsKey(int index) const { return Has(levelData_.lstKeys, index); }
bool ColorFillEditorModel::IsLockCell(int index) const { return Has(levelData_.lstLocks, index); }
bool ColorFillEditorModel::IsLimitNum(int index) const { return Has(levelData_.lstLimitNumList, index); }

// The pointer leads into the arrow list and holds only until that list is next changed.
const Arrow* ColorFillEditorModel::ArrowAt(int index) const {
  if (!levelData_.lstArrowList) return nullptr;
  for (const Arrow& a : *levelData_.lstArrowList)
    if (a.idx == index) return &a;
  return nullptr;
}

ShapeType ColorFillEditorModel::GetShapeType(int index) const {
  if (!OnBoard(index)) return ShapeType::INIT;
  return ColorFillTool::GetShapeType(_lstGridPoint, index, _lstColorPoint.Find(_lstGridPoint[index].colorType));
}

// The hole mark is not touched here; the caller sets it.
void ColorFillEditorModel::DropRoles(int index) {
  Remove(levelData_.lstKeys, index);
  Remove(levelData_.lstLocks, index);
  Remove(levelData_.lstLimitNumList, index);
  if (levelData_.lstArrowList) std::erase_if(*levelData_.lstArrowList, [&](const Arrow& a) { return a.idx == index; });
}

// ---- editing ----

void ColorFillEditorModel::EraseCell(int index) {
  if (!OnBoard(index)) return;
  PointStruct& cell = _lstGridPoint[index];
  const ColorType color = cell.colorType;
  auto* path = _lstColorPoint.Find(color);
  if (color == ColorType::NONE || !path) return;
  auto it = std::find(path->begin(), path->end(), index);
  if (it == path->end()) return;
  const size_t at = static_cast<size_t>(it - path->begin());
  // A path stays one chain from its start, so erasing a cell also takes all cells after it.
  // Erasing 7 from 5, 6, 7, 8 removes 8, then 7, and leaves 5, 6.
  while (path->size() > at) {
    PointStruct& tail = _lstGridPoint[path->back()];
    // The cell before must be unlinked while the tail still knows it; the next line clears that
    // link.
    if (tail.lastPoint >= 0) _lstGridPoint[tail.lastPoint].nextPoint = -1;
    tail.lastPoint = tail.nextPoint = -1;
    tail.colorType = ColorType::NONE;
    tail.shapeType = ShapeType::INIT;
    path->pop_back();
  }
  // A colour without cells keeps no entry. This comes last because path points into the entry
  // being erased.
  if (path->empty()) _lstColorPoint.Erase(color);
}

// Painting a cell of the same colour cuts the path there and appends the cell again: painting 6 on
// 5, 6, 7, 8 leaves 5, 6. Neighbours are not required here; CheckColorOrder tests that on saving.
void ColorFillEditorModel::PaintCell(int index, ColorType colorType) {
  if (!OnBoard(index)) return;
  if (_lstGridPoint[index].colorType != ColorType::NONE) EraseCell(index);
  if (!IsPathColor(colorType)) return;
  // Taken only after EraseCell, which may have removed this very colour's entry; a missing entry
  // is created here.
  auto& path = _lstColorPoint[colorType];
  PointStruct& cell = _lstGridPoint[index];
  cell.colorType = colorType;
  cell.lastPoint = path.empty() ? -1 : path.back();
  cell.nextPoint = -1;
  // The old tail must be linked before push_back makes the new cell the last one.
  if (!path.empty()) _lstGridPoint[path.back()].nextPoint = index;
  path.push_back(index);
}

void ColorFillEditorModel::DrawAt(int index) {
  if (_selectColorType == ColorType::NONE) EraseCell(index);
  else PaintCell(index, _selectColorType);
  // Drawing on a hole opens it again. If the stroke erases, the cell is left empty and has to be
  // filled or marked before the level can be saved.
  Remove(levelData_.lstUnusePoint, index);
}

// A cell holds at most one of key, lock, arrow and number, so each of these brushes clears the
// other three. Touching again with the same brush takes the role away.
void ColorFillEditorModel::OnGridTouchBegin(int index) {
  if (!OnBoard(index)) return;
  const bool hole = IsHole(index);
  const auto arrow = BrushArrow(_brushState);
  if (_brushState == BrushState::SET_UN_USE) {
    EraseCell(index);
    DropRoles(index);  // a hole holds no key, lock, arrow or number
    // Added rather than toggled, so touching a hole again with this brush keeps it a hole.
    Add(levelData_.lstUnusePoint, index);
  } else if (_brushState == BrushState::SET_LIMIT_NUM && !hole) {
    Remove(levelData_.lstLocks, index);
    Remove(levelData_.lstKeys, index);
    std::erase_if(*levelData_.lstArrowList, [&](const Arrow& a) { return a.idx == index; });
    Toggle(levelData_.lstLimitNumList, index);
  } else if (_brushState == BrushState::SET_KEY && !hole) {
    Toggle(levelData_.lstKeys, index);
    Remove(levelData_.lstLocks, index);
    Remove(levelData_.lstLimitNumList, index);
    std::erase_if(*levelData_.lstArrowList, [&](const Arrow& a) { return a.idx == index; });
  } else if (_brushState == BrushState::SET_LOCK && !hole) {
    Toggle(levelData_.lstLocks, index);
    Remove(levelData_.lstKeys, index);
    Remove(levelData_.lstLimitNumList, index);
    std::erase_if(*levelData_.lstArrowList, [&](const Arrow& a) { return a.idx == index; });
  } else if (arrow && !hole) {
    Remove(levelData_.lstLocks, index);
    Remove(levelData_.lstKeys, index);
    Remove(levelData_.lstLimitNumList, index);
    auto& arrows = *levelData_.lstArrowList;
    auto it = std::find_if(arrows.begin(), arrows.end(), [&](const Arrow& a) { return a.idx == index; });
    // Compared before the erase, which invalidates the iterator. UP on an UP cell leaves no arrow,
    // while LEFT on it replaces UP.
    const bool same = it != arrows.end() && it->dir == *arrow;
    std::erase_if(arrows, [&](const Arrow& a) { return a.idx == index; });
    if (!same) arrows.push_back({index, *arrow});
  } else {
    // Role brushes also arrive here on a hole. Their colour is NONE, so the touch just opens the
    // hole, and dragging on erases.
    DrawAt(index);
    _isDrawing = true;
  }
}

// A repeated call for the tail cell does no harm: the cell is cut off and appended again.
void ColorFillEditorModel::OnGridOver(int index) {
  if (_isDrawing && OnBoard(index)) DrawAt(index);
}

void ColorFillEditorModel::OnGridTouchEnd() { _isDrawing = false; }

// ---- saving ----

std::optional<std::string> ColorFillEditorModel::CheckColorOrder() const {
  for (const auto& [color, path] : _lstColorPoint)
    for (size_t i = 1; i < path.size(); ++i) {
      const PointStruct& a = _lstGridPoint[path[i - 1]];
      const PointStruct& b = _lstGridPoint[path[i]];
      // Rows and columns are compared because consecutive indices need not touch: with 5 columns,
      // cells 4 and 5 lie at (0, 4) and (1, 0), a distance of 5.
      if (std::abs(a.row - b.row) + std::abs(a.col - b.col) != 1) return EditorText::NOT_CONTINUOUS;
    }
  return std::nullopt;
}

// The grid is built aside and moved in only at the end, so a failure leaves the level's previous
// grid in place.
std::optional<std::string> ColorFillEditorModel::CreateLevelData() {
  const int cells = levelData_.cellCount();
  if (static_cast<int>(_lstGridPoint.size()) != cells) return EditorText::WRONG_COUNT;
  std::vector<Grid> grid;
  for (int i = 0; i < cells; ++i) {
    const PointStruct& p = _lstGridPoint[i];
    if (p.idx != i) return EditorText::INDEX_MISMATCH;
    if (p.colorType == ColorType::NONE) {
      // A cell without colour passes only if it is marked as a hole; a cell that was merely left
      // blank stops the save.
      if (!IsHole(i)) return EditorText::EMPTY_CELL;
      grid.push_back({i, ColorType::NONE, 0});
      continue;
    }
    const auto* path = _lstColorPoint.Find(p.colorType);
    if (!path) return std::string(EditorText::NO_COLOR) + ColorTypeName(p.colorType);
    auto it = std::find(path->begin(), path->end(), i);
    if (it == path->end()) return EditorText::POSITION_MISMATCH;
    // The number stored is the cell's place in its path, counted from 0: in 5, 6, 7, cell 6 gets
    // 1.
    grid.push_back({i, p.colorType, static_cast<int32_t>(it - path->begin())});
  }
  levelData_.lstGridData = std::move(grid);
  return std::nullopt;
}

// The order matters: CreateLevelData fills the grid of levelData_, which validation, the hint
// replay and the writer then take.
SaveTip ColorFillEditorModel::OnSaveHandle(const fs::path& folder, int hour, int minute, int second) {
  auto fail = [](const std::string& why) { return SaveTip{false, std::string(EditorText::ERROR_PREFIX) + why}; };
  if (auto e = CheckColorOrder()) return fail(*e);
  if (auto e = CreateLevelData()) return fail(*e);
  // Only a level the game will load and the hints can finish is written.
  if (auto e = ValidateLevel(levelData_)) return fail(*e);
  if (!ReplayHints(levelData_)) return fail(EditorText::NOT_SOLVED);
  if (auto e = ColorFillEditorTool::inst().SavaLevelData(levelData_, static_cast<int>(GridGame::COLOR_FILL), folder))
    return fail(std::string(EditorText::WRITE_FAILED) + ": " + *e);
  // The time is the caller's and is not padded, so 9, 5 and 3 read 9:5:3.
  return SaveTip{true, std::string(EditorText::SAVED_PREFIX) + std::to_string(levelData_.level) + "-" +
                           std::to_string(levelData_.stage) + "    ( " + std::to_string(hour) + ":" + std::to_string(minute) +
                           ":" + std::to_string(second) + " )"};
}

}  // namespace game::colorfill
