/*
 * Shows the level being edited and passes buttons, typed numbers and cell touches to model_, which
 * holds the board and does the saving. A cell touch, or a roll-over during a stroke, changes the
 * model and then repaints the whole board. Before cells are drawn, shaped_ is rebuilt as a copy of
 * the board with a shape in every node, and the pictures are turned by it. Loading reads the save
 * folder first and the shipped levels second, and then fills the list anew. List rows may move
 * between cells, so their handlers look the cell up in rowIndex_ when they run.
 */
#include "modes/colorfill/editor_window.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "framework/resource/game_path.h"
#include "modes/colorfill/rules/colorfill_tool.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "modes/colorfill/views/editor_views.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/transition.h"

namespace game::colorfill {

namespace fs = std::filesystem;
using platform::Color;

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa". The searched text must not be empty,
// as that is found at every position and the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

std::string Url(std::string_view name) { return GamePath::GetUiResUrl("ColorFill", name); }

constexpr const char* kNotWholeNumbers = "Class, level, columns and rows take whole numbers";

}  // namespace

std::string EditorDisplayText(std::string_view text) {
  struct Known {
    const char* source;
    const char* shown;
  };
  // Longer texts first: some begin with a shorter one.
  static const Known kKnown[] = {
      {EditorText::ERROR_PREFIX, "Level refused!  Error: "},
      {EditorText::NOT_CONTINUOUS, "a colour's cells do not run on from one to the next"},
      {EditorText::WRONG_COUNT, "the number of cells is wrong"},
      {EditorText::INDEX_MISMATCH, "a cell's index is out of place"},
      {EditorText::EMPTY_CELL, "a cell is neither painted nor a hole"},
      {EditorText::NO_COLOR, "no path for the colour "},
      {EditorText::POSITION_MISMATCH, "a cell is not on its colour's path"},
      {EditorText::NOT_SOLVED, "the hints cannot finish this level"},
      {EditorText::WRITE_FAILED, "the level file was not written"},
      {EditorText::SAVED_PREFIX, "Saved level "},
      {EditorText::SHOWN_PREFIX, "Showing level "},
      {EditorText::LIMIT_NUM_LABEL, "N"},
  };
  // Replaces known parts wherever they stand, so a message put together from a prefix, a reason
  // and a number is translated piece by piece. Text without a known part comes back unchanged.
  std::string s(text);
  for (const Known& k : kKnown) ReplaceAll(s, k.source, k.shown);
  return s;
}

ColorFillEditorWindow::ColorFillEditorWindow() : folder_(DefaultFolder()) { fitType = FitScreen::FullScreen; }

fs::path ColorFillEditorWindow::DefaultFolder() { return platform::UserDataDir() / "ColorFillLevels"; }

// An empty path selects the default folder. Without a view only the folder is stored, and the
// label is written when OnInit calls this again.
void ColorFillEditorWindow::SetFolder(fs::path folder) {
  folder_ = folder.empty() ? DefaultFolder() : std::move(folder);
  if (_frmColorFill) {
    if (auto* line = _frmColorFill->GetChild<gui::GTextField>("lblFolder"))
      line->SetText("Saves into " + (folder_ / "bundle" / "ColorFill").string());
  }
}

// ---- opening and closing

void ColorFillEditorWindow::OnInit() {
  WindowExtend::OnInit();
  _frmColorFill = dynamic_cast<UIColorFillEditor*>(contentPane());
  if (!_frmColorFill) {
    platform::Log::Error("ColorFillEditorWindow: its content is not a UIColorFillEditor");
    return;
  }
  InitControl();
  // Hands the present folder back to itself just to fill its label, which did not exist before the
  // view. The parameter is a copy, so moving it into folder_ is fine.
  SetFolder(folder_);
  ShowInputs();
  // The board stays empty until a level is loaded or started.
  if (_frmColorFill->ListGrid) _frmColorFill->ListGrid->SetNumItems(0);
}

void ColorFillEditorWindow::HandleDispose() {
  clicks_.Clear();
  // Removing a handler takes both the button and its token, which is why they are stored in pairs.
  // A button already disposed is passed over.
  for (auto& [button, token] : touches_)
    if (!button->disposed()) button->onTouchBegin.Remove(token);
  touches_.clear();
  if (_frmColorFill) {
    if (endToken_) _frmColorFill->onTouchEnd.Remove(endToken_);
    // The renderer holds this window, so it is taken off a list that may still be in use.
    if (_frmColorFill->ListGrid) _frmColorFill->ListGrid->itemRenderer = nullptr;
  }
  endToken_ = 0;
  _dicColorRender.clear();
  rowIndex_.clear();
  _frmColorFill = nullptr;
  WindowExtend::HandleDispose();
}

// Every action added here is followed by a repaint, so the action itself need not draw.
void ColorFillEditorWindow::Click(gui::GButton* button, std::function<void()> fn) {
  clicks_.Add(button, [this, fn = std::move(fn)] {
    fn();
    DrawAllGridColor();
  });
}

// Unlike Click this does not repaint, since picking a colour leaves the board as it is. A missing
// button is skipped.
void ColorFillEditorWindow::TouchBegin(gui::GButton* button, std::function<void()> fn) {
  if (!button) return;
  touches_.emplace_back(button, button->onTouchBegin.Add(WhileOpen(std::move(fn))));
}

void ColorFillEditorWindow::InitControl() {
  UIColorFillEditor* f = _frmColorFill;
  // Clearing is handled as one more colour: its button selects NONE.
  const std::pair<gui::GButton*, ColorType> colours[] = {
      {f->BtnColorBlack, ColorType::BLACK},   {f->BtnColorBlue, ColorType::BLUE},     {f->BtnColorCyan, ColorType::CYAN},
      {f->BtnColorGreen, ColorType::GREEN},   {f->BtnColorGreen1, ColorType::GREEN1}, {f->BtnColorOrange, ColorType::ORANGE},
      {f->BtnColorPink, ColorType::PINK},     {f->BtnColorPurple, ColorType::PURPLE}, {f->BtnColorRed, ColorType::RED},
      {f->BtnColorYellow, ColorType::YELLOW}, {f->BtnColorClear, ColorType::NONE}};
  for (auto [button, colour] : colours) TouchBegin(button, [this, colour] { model_.SelectColor(colour); });
  // Mind the names: btnLock picks the SET_UN_USE brush, while the brush for lock cells is on
  // btnGridLock1.
  const std::pair<gui::GButton*, BrushState> brushes[] = {
      {f->btnLock, BrushState::SET_UN_USE},          {f->btnGridKey1, BrushState::SET_KEY},
      {f->btnGridLock1, BrushState::SET_LOCK},       {f->btnLimitNum, BrushState::SET_LIMIT_NUM},
      {f->btnArrowUp, BrushState::SET_ARROW_UP},     {f->btnArrowDown, BrushState::SET_ARROW_DOWN},
      {f->btnArrowLeft, BrushState::SET_ARROW_LEFT}, {f->btnArrowRight, BrushState::SET_ARROW_RIGHT},
      {f->btnDownLeft, BrushState::SET_DOWN_LEFT},   {f->btnDownRight, BrushState::SET_DOWN_RIGHT},
      {f->btnLeftDown, BrushState::SET_LEFT_DOWN},   {f->btnLeftUp, BrushState::SET_LEFT_UP},
      {f->btnRightDown, BrushState::SET_RIGHT_DOWN}, {f->btnRightUp, BrushState::SET_RIGHT_UP},
      {f->btnUpLeft, BrushState::SET_UP_LEFT},       {f->btnUpRight, BrushState::SET_UP_RIGHT}};
  for (auto [button, brush] : brushes) Click(button, [this, brush] { model_.SelectBrush(brush); });
  // A step starts from what is typed, when it is a number.
  const auto step = [this](void (ColorFillEditorModel::*fn)(int), int delta) {
    // Captures by value, because the handler runs long after InitControl has returned and its
    // parameters are gone.
    return [this, fn, delta] {
      // The result is not tested: after a wrong entry the tip is shown and the step still runs, on
      // the values the model then holds.
      ReadInputs();
      (model_.*fn)(delta);
      ShowInputs();
    };
  };
  Click(f->btnLastClass, step(&ColorFillEditorModel::StepClass, -1));
  Click(f->BtnNextClass, step(&ColorFillEditorModel::StepClass, +1));
  Click(f->btnLastLevel, step(&ColorFillEditorModel::StepLevel, -1));
  Click(f->BtnNextLevel, step(&ColorFillEditorModel::StepLevel, +1));
  Click(f->btnLastCol, step(&ColorFillEditorModel::StepCol, -1));
  Click(f->BtnNextCol, step(&ColorFillEditorModel::StepCol, +1));
  Click(f->btnLastRow, step(&ColorFillEditorModel::StepRow, -1));
  Click(f->BtnNextRow, step(&ColorFillEditorModel::StepRow, +1));
  Click(f->BtnLoad, [this] { OnLoadHandle(); });
  Click(f->BtnSave, [this] { OnSaveHandle(); });
  // A stroke ends wherever the finger leaves the panel.
  endToken_ = f->onTouchEnd.Add([this] { model_.OnGridTouchEnd(); });
}

// ---- the inputs

void ColorFillEditorWindow::ShowInputs() {
  UIColorFillEditor* f = _frmColorFill;
  if (!f) return;
  const std::pair<gui::GTextInput*, int> inputs[] = {{f->lblClass, model_.classInput},
                                                     {f->lblLevel, model_.levelInput},
                                                     {f->lblColCount, model_.colInput},
                                                     {f->lblRowCount, model_.rowInput}};
  for (auto [input, value] : inputs)
    if (input) input->SetText(std::to_string(value));
}

// Returns false without touching the model when an input field is missing. Class and level are
// raised to at least 1, so a typed 0 becomes 1; columns and rows are not limited here.
bool ColorFillEditorWindow::ReadInputs() {
  UIColorFillEditor* f = _frmColorFill;
  if (!f || !f->lblClass || !f->lblLevel || !f->lblColCount || !f->lblRowCount) return false;
  const bool ok = model_.SetInputs(f->lblClass->text(), f->lblLevel->text(), f->lblColCount->text(),
                                   f->lblRowCount->text());
  // Classes and levels count from 1, as the level files do.
  model_.classInput = std::max(1, model_.classInput);
  model_.levelInput = std::max(1, model_.levelInput);
  if (!ok) ShowTip({false, kNotWholeNumbers});
  // Written back after a failed read too, so the fields show the values the model really uses.
  ShowInputs();
  return ok;
}

void ColorFillEditorWindow::ShowTip(const SaveTip& tip) {
  // Keeps the text as the model gave it; only the label gets the translated form. The tip is
  // stored even when there is no label to show it.
  saveTip_ = tip;
  if (!_frmColorFill || !_frmColorFill->lblSaveTip) return;
  _frmColorFill->lblSaveTip->SetColor(Color::Rgb(tip.ok ? kTipColor : kErrorColor));
  _frmColorFill->lblSaveTip->SetText(EditorDisplayText(tip.text));
}

// ---- loading and saving

std::optional<LevelData> ColorFillEditorWindow::ReadLevel(int classId, int levelId) const {
  // Only class and level are filled in, as this object serves just to build the file path.
  LevelData key;
  key.level = classId;
  key.stage = levelId;
  const fs::path file = ColorFillEditorTool::LevelFilePath(folder_, key, static_cast<int>(GridGame::COLOR_FILL));
  std::error_code ec;
  // The overload with an error code does not throw: a path that cannot be examined counts as no
  // file, and the shipped level is tried.
  if (fs::is_regular_file(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ParsedLevel parsed = ParseLevelData(text.str(), classId, levelId);
    // Once a saved file exists, its parse result is the answer, whatever it is; there is no
    // falling back to the shipped level.
    return parsed.level;
  }
  // Not saved here yet: the shipped level, when there is one. A level that is not there
  // is a new one, not an error.
  const int game = static_cast<int>(GridGame::COLOR_FILL);
  // Asked before loading, so that LoadLevelData is not called for a level that has no resource
  // under any of these endings.
  if (platform::Resources::Instance().Resolve(LevelPath(game, classId, levelId), {".txt", ".json", ".xml", ".bytes", ".csv", ".lang", ""}).empty())
    return std::nullopt;
  return ColorFillLoadTool::inst().LoadLevelData(classId, levelId, game, false);
}

void ColorFillEditorWindow::OnLoadHandle() {
  if (!ReadInputs()) return;
  // The window lends the model its reader, so file access stays here while the model decides what
  // to load and what to do with a missing level.
  const EditorLoad result = model_.OnLoadHandle([this](int c, int l) { return ReadLevel(c, l); });
  // Leaves the board, the fields and the tip as they were.
  if (result == EditorLoad::NOTHING) return;
  // Loading may change the model's inputs, so the fields are filled again.
  ShowInputs();
  if (_frmColorFill && _frmColorFill->lblIndexTip)
    _frmColorFill->lblIndexTip->SetText(EditorDisplayText(model_.indexTip()));
  ShowTip({true, result == EditorLoad::LOADED ? "" : "New empty board"});
  InitList();
}

void ColorFillEditorWindow::OnSaveHandle() {
  const std::time_t now = std::time(nullptr);
  // localtime_r writes into this local variable and not into a buffer shared with other callers.
  // The model gets the time as plain numbers and needs no clock of its own.
  std::tm local{};
  localtime_r(&now, &local);
  ShowTip(model_.OnSaveHandle(folder_, local.tm_hour, local.tm_min, local.tm_sec));
}

// ---- the board

UIColorGridRender* ColorFillEditorWindow::CellView(int index) const {
  auto it = _dicColorRender.find(index);
  return it == _dicColorRender.end() ? nullptr : it->second;
}

void ColorFillEditorWindow::InitList() {
  gui::GList* list = _frmColorFill ? _frmColorFill->ListGrid : nullptr;
  if (!list) return;
  const LevelData& level = model_.levelData();
  // The former board may have had more cells; entries left over would be repainted by
  // DrawAllGridColor with indexes that no longer exist.
  _dicColorRender.clear();
  list->itemRenderer = [this](int index, gui::GObject* obj) { RenderColorGrid(index, obj); };
  list->SetLayout(gui::ListLayoutType::FlowHorizontal);
  list->SetLineCount(level.maxRow);
  // At least one column, even for a board that has none.
  list->SetColumnCount(std::max(1, level.maxCol));
  list->SetLineGap(kCellGap);
  list->SetColumnGap(kCellGap);
  const float width = kCellSize * static_cast<float>(level.maxCol);
  const float height = kCellSize * static_cast<float>(level.maxRow);
  list->SetSize(width, height);
  // Tall boards are kept between the panels too.
  float scale = kMaxScale;
  // The smallest of the three keeps the board inside both limits: one twice as wide as
  // kMaxBoardWidth gets at most 0.5. A board without width or height skips the divisions and keeps
  // kMaxScale.
  if (width > 0 && height > 0) scale = std::min({kMaxBoardWidth / width, kMaxScale, kMaxBoardHeight / height});
  list->SetScale(scale, scale);
  // Must come before the items are set, because drawing a cell reads its shape from shaped_.
  RefreshShapes();
  list->SetNumItems(0);  // every row is drawn anew
  list->SetNumItems(level.cellCount());
  list->EnsureBoundsCorrect();
}

void ColorFillEditorWindow::RenderColorGrid(int index, gui::GObject* obj) {
  auto* view = dynamic_cast<UIColorGridRender*>(obj);
  if (!view) return;
  _dicColorRender[index] = view;
  const bool known = rowIndex_.contains(obj);
  // Written on every render, while the handlers are added only on the first. A row first drawn for
  // cell 3 and later for cell 8 therefore reports 8 when touched.
  rowIndex_[obj] = index;
  if (!known) {
    // Once per row: the row looks its cell up when touched, as rows move between cells.
    view->onTouchBegin.Add([this, obj] {
      model_.OnGridTouchBegin(rowIndex_[obj]);
      DrawAllGridColor();
    });
    view->onRollOver.Add([this, obj] {
      // Without a stroke in progress, merely moving over the cells would paint them.
      if (!model_._isDrawing) return;
      model_.OnGridOver(rowIndex_[obj]);
      DrawAllGridColor();
    });
    view->onTouchEnd.Add([this] { model_.OnGridTouchEnd(); });
  }
  // A row can come back for another cell, so its state is set in full and not assumed.
  view->SetAlpha(1);
  view->SetScale(1, 1);
  view->SetVisible(true);
  SetGridColor(view, index);
  SetRotation(view, index);
}

void ColorFillEditorWindow::SetGridColor(UIColorGridRender* view, int index) {
  const GridBoard& board = model_.board();
  // Ignores an index outside the present board.
  if (index < 0 || index >= static_cast<int>(board.size())) return;
  const PointStruct& node = board[static_cast<size_t>(index)];
  const ShapeType shape = model_.GetShapeType(index);
  const bool hole = model_.IsHole(index);
  if (view->colorLoader && view->colorLoader->imgColor) {
    view->colorLoader->imgColor->SetURL(Url(ColorFillTool::GetGridColorResName(node.colorType, shape, hole)));
    view->colorLoader->imgColor->SetVisible(true);
    // Only a reset: both callers go on to SetRotation, which sets the final angle.
    view->colorLoader->SetRotation(0);
  }
  if (view->icon_effect) view->icon_effect->SetVisible(false);
  if (view->lblCount) {
    const bool number = model_.IsLimitNum(index);
    view->lblCount->SetText(number ? EditorDisplayText(EditorText::LIMIT_NUM_LABEL) : "");
    view->lblCount->SetColor(Color::Rgb(ColorFillTool::kPlainTextColor));
    view->lblCount->SetVisible(number);
  }
  if (!view->icon_state) return;
  // Needed when a cell changes from an arrow to a key or a lock, as the icon would otherwise keep
  // the arrow's angle.
  view->icon_state->SetRotation(0);
  bool shown = true;
  // One icon for a cell, the first match in the order key, lock, arrow. With none of them the icon
  // is hidden, and the old picture stays loaded but unseen.
  if (model_.IsKey(index)) {
    view->icon_state->SetURL(Url("icon_key2"));
  } else if (model_.IsLockCell(index)) {
    view->icon_state->SetURL(Url("editorLock"));
  } else if (const Arrow* arrow = model_.ArrowAt(index)) {
    // The package has each arrow as an empty-cell ("1") and a filled-cell ("2") picture.
    view->icon_state->SetURL(Url(ColorFillTool::GetArrowUrlName(arrow->dir) + "1"));
    view->icon_state->SetRotation(ColorFillTool::GetArrowIconRotation(arrow->dir));
  } else {
    shown = false;
  }
  view->icon_state->SetVisible(shown);
}

void ColorFillEditorWindow::SetRotation(UIColorGridRender* view, int index) {
  if (!view->colorLoader) return;
  const GridBoard& board = model_.board();
  if (index < 0 || index >= static_cast<int>(board.size())) return;
  SpriteOrientation o;
  // A cell without colour keeps the default orientation, which also undoes the turn it had while
  // it was painted.
  if (board[static_cast<size_t>(index)].colorType != ColorType::NONE && index < static_cast<int>(shaped_.size()))
    o = ColorFillTool::GetOrientation(shaped_, index, model_.levelData().maxCol, model_.levelData().maxRow);
  view->colorLoader->SetRotation(o.rotation);
  view->colorLoader->SetScale(1.0f, o.scaleY);
}

// Works on a copy, so drawing does not alter the model's own nodes. The shapes are asked from the
// model, whose board is complete, and not from the half-filled copy.
void ColorFillEditorWindow::RefreshShapes() {
  // The orientation rule reads the shapes stored in the nodes.
  shaped_ = model_.board();
  for (int i = 0; i < static_cast<int>(shaped_.size()); ++i) shaped_[static_cast<size_t>(i)].shapeType = model_.GetShapeType(i);
}

void ColorFillEditorWindow::DrawAllGridColor() {
  // Shapes are refreshed for the whole board before any cell is drawn, since painting one cell can
  // change the shape of its neighbours on the path.
  RefreshShapes();
  for (auto& [index, view] : _dicColorRender) {
    SetGridColor(view, index);
    SetRotation(view, index);
  }
}

}  // namespace game::colorfill
