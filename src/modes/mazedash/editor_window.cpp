/*
 * Drives the level editor's window: clicks on palettes, buttons and board cells go to the editor
 * model, and the panel and board are then redrawn from what the model holds. OnInit connects the
 * handlers and list renderers, then draws the first state. RefreshLevelView rebuilds the grid and
 * its scale, while the Draw methods replace the items, players and link lines laid over it. Those
 * overlays share the board frame's unscaled cell coordinates, so one scale on that frame fits them
 * all. HandleDispose unhooks the callbacks, which capture the window, before the base class closes
 * it.
 */
#include "modes/mazedash/editor_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "lobby/lobby_model.h"
#include "modes/mazedash/editor_scene.h"
#include "modes/mazedash/views/editor_views.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "platform/gui/controller.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/package.h"

namespace game::mazedash {

namespace fs = std::filesystem;
using platform::Color;

namespace {

constexpr const char* kItemUrl = "ui://MazeDash/MazeDashItemRender";
constexpr const char* kBodyUrl = "ui://MazeDash/MazeDashPlayerBody";
constexpr const char* kMapUrl = "ui://MazeDash/MazeDashEditorMapRender";

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// A missing view or a missing controller is passed over, so callers can hand in the result of a
// failed lookup.
void SetPage(gui::GComponent* view, const char* controller, const std::string& page) {
  if (!view) return;
  if (gui::Controller* c = view->GetController(controller)) c->SetSelectedPage(page);
}

// The look a cell's item shows: the arrow's turn as a rotation of the whole view.
float ItemRotation(const MazeDashItemData* type, const MazeDashLevelItemData& item) {
  if (!type) return 0;
  // The two lists run in parallel: parameter list i belongs to effect i, and the shorter list ends
  // the search. The first direction effect with a parameter decides, counted in quarter turns, so
  // a parameter of 3 gives 270 degrees. Without one the item stays unturned.
  for (size_t i = 0; i < type->lstItemEffectData.size() && i < item.lstItemEffectParam.size(); ++i)
    if (type->lstItemEffectData[i].itemEffect == MazeDashItemEffect::CHANGE_DIRECTION && !item.lstItemEffectParam[i].empty())
      return static_cast<float>(item.lstItemEffectParam[i][0] * 90);
  return 0;
}

}  // namespace

std::string MazeDashEditorDisplayText(std::string_view text) {
  struct Known {
    const char* source;
    const char* shown;
  };
  using T = MazeDashEditorText;
  // Longer texts first: some begin with a shorter one.
  static const Known kKnown[] = {
      {"生成完毕，", "Done, "},
      {"个关卡生成失败！", " levels failed!"},
      {T::ADD_ITEM_RELATION, "Linking items"},
      {T::DELETE_ITEM_RELATION, "Unlinking items"},
      {T::SET_MAP, "Painting the map"},
      {T::ADD_ITEM, "Placing items"},
      {T::DELETE_ITEM, "Deleting items"},
      {T::SET_PLAYER_COLOR, "Choosing the players' colour"},
      {T::SET_PLAYER, "Placing a player"},
      {T::UNLINKED, "Unlinked: "},
      {T::LINKED, "Linked: "},
      {T::SELECTED, "Selected cell "},
      {T::SAVED_SUFFIX, " saved!"},
      {T::SAVED_PREFIX, "Level "},
      {T::NOT_GENERATED, "No answer found!"},
      {T::GENERATED, "Answer found!"},
  };
  std::string s(text);
  // The texts are replaced wherever they occur inside the line, so what surrounds them, such as a
  // cell or level number, stays as it is.
  for (const Known& k : kKnown) ReplaceAll(s, k.source, k.shown);
  return s;
}

MazeDashEditorWindow::MazeDashEditorWindow() {
  fitType = FitScreen::FullScreen;
  // Only the model can be set up here, as the views do not exist yet. OnInit calls SetFolder again
  // with this same folder to fill in the label.
  model_.SetFolder(MazeDashEditorManager::folder());
  // The state's configuration, when the editor's start-up has set one.
  if (const MazeDashConfigData* config = MazeDashModel::inst().configData()) model_.SetConfig(*config);
}

void MazeDashEditorWindow::SetFolder(fs::path folder) {
  // An empty path means the default folder, not the working directory.
  model_.SetFolder(folder.empty() ? MazeDashEditorManager::DefaultFolder() : std::move(folder));
  if (_frmMazeDashEditor && _frmMazeDashEditor->txtFolder)
    _frmMazeDashEditor->txtFolder->SetText("Reads and saves in " + (model_.folder() / "bundle" / "MazeDash").string());
}

// One entry for each brief in catalogue order; without a MazeDash brief the result is empty.
std::vector<int> MazeDashEditorWindow::CatalogueStageCounts() {
  std::vector<int> counts;
  if (const GameBrief* brief = LobbyModel::inst().GetGameBrief(GameName::MAZE_DASH))
    for (const LevelInfo& info : brief->arrInfos) counts.push_back(info.stageNum);
  return counts;
}

// ---- opening and closing

void MazeDashEditorWindow::OnInit() {
  WindowExtend::OnInit();
  _frmMazeDashEditor = dynamic_cast<UIMazeDashEditorFrame*>(contentPane());
  // Both frame pointers stay null after this return, and no handler or renderer has been
  // installed. Methods that can be called from outside therefore test the pointers first.
  if (!_frmMazeDashEditor) {
    platform::Log::Error("MazeDashEditorWindow: its content is not a UIMazeDashEditorFrame");
    return;
  }
  _frmPlay = _frmMazeDashEditor->frmContent ? _frmMazeDashEditor->frmContent->frmPlay : nullptr;
  // The order matters: the renderers have to be in place before the lists get their item counts,
  // and RefreshLevelView comes last because it fills the board grid and the player palette from
  // the model.
  InitControl();
  InitPalettes();
  SetFolder(model_.folder());
  ShowInputs();
  ShowState();
  RefreshLevelView();
}

void MazeDashEditorWindow::HandleDispose() {
  clicks_.Clear();
  // The click handlers capture this window, so they are removed while it still exists. A list that
  // is already disposed is left alone.
  for (auto& [list, token] : listClicks_)
    if (!list->disposed()) list->onClickItem.Remove(token);
  listClicks_.clear();
  // The overlays are children of the play frame, so they go while that frame can still be reached,
  // before the pointers are cleared and the base class disposes of the content.
  ClearBoardViews();
  if (_frmPlay && _frmPlay->lstMap) _frmPlay->lstMap->itemRenderer = nullptr;
  if (_frmMazeDashEditor)
    for (gui::GList* list : {_frmMazeDashEditor->lstMap, _frmMazeDashEditor->lstItem, _frmMazeDashEditor->lstPlayerColor,
                             _frmMazeDashEditor->lstPlayer})
      if (list) list->itemRenderer = nullptr;
  // The map holds plain pointers to cells owned by the grid; it is emptied so that CellView cannot
  // return a cell that is gone.
  _dicCellRender.clear();
  _frmPlay = nullptr;
  _frmMazeDashEditor = nullptr;
  WindowExtend::HandleDispose();
}

void MazeDashEditorWindow::InitControl() {
  // Used without a null test: OnInit calls this only after the cast of the content succeeded.
  UIMazeDashEditorFrame* f = _frmMazeDashEditor;
  clicks_.Add(f->btnConfirm, [this] { OnConfirm(); });
  clicks_.Add(f->btnGenerateAnswer, [this] { OnGenerateAnswer(); });
  clicks_.Add(f->btnGenerateAllAnswer, [this] { OnGenerateAllAnswer(); });
  clicks_.Add(f->btnSaveLevel, [this] { OnSaveLevel(); });
  const std::pair<gui::GButton*, EditorState> states[] = {{f->btnDeleteItem, EditorState::DELETE_ITEM},
                                                          {f->btnAddItemRelation, EditorState::ADD_ITEM_RELATION},
                                                          {f->btnDeleteItemRelation, EditorState::DELETE_ITEM_RELATION}};
  // These three states have no palette of their own, so RefreshPalettes clears the selection in
  // all four lists when one of them is entered.
  for (auto [button, state] : states)
    clicks_.Add(button, [this, state] {
      model_.SetState(state);
      RefreshPalettes();
      ShowState();
    });
  if (_frmPlay && _frmPlay->lstMap) {
    gui::GList* grid = _frmPlay->lstMap;
    grid->itemRenderer = [this](int index, gui::GObject* obj) { RenderCell(index, obj); };
    // The event carries the clicked view, not a number. Its position among the grid's children is
    // the cell index, and the token is kept so HandleDispose can remove the handler.
    listClicks_.emplace_back(grid, grid->onClickItem.Add([this, grid](gui::EventContext& ctx) {
      auto* item = AnyArg<gui::GObject*>(ctx.data, nullptr);
      const int index = item ? grid->GetChildIndex(item) : -1;
      if (index >= 0) OnCellClick(index);
    }));
  }
}

void MazeDashEditorWindow::InitPalettes() {
  UIMazeDashEditorFrame* f = _frmMazeDashEditor;
  for (gui::GList* list : {f->lstMap, f->lstItem, f->lstPlayerColor, f->lstPlayer}) {
    if (!list) continue;
    // One renderer and one click handler serve the four palettes; the captured list tells them
    // which palette they are working for.
    list->itemRenderer = [this, list](int index, gui::GObject* obj) { RenderPalette(list, index, obj); };
    listClicks_.emplace_back(list, list->onClickItem.Add([this, list](gui::EventContext& ctx) {
      OnPaletteClick(list, AnyArg<gui::GObject*>(ctx.data, nullptr));
    }));
  }
  // The player palette gets no count here, since its length depends on the open level;
  // RefreshLevelView sets it. A negative colour count is treated as zero.
  if (f->lstMap) f->lstMap->SetNumItems(static_cast<int>(_arrMapState.size()));
  if (f->lstItem) f->lstItem->SetNumItems(static_cast<int>(model_.itemIds().size()));
  if (f->lstPlayerColor) f->lstPlayerColor->SetNumItems(std::max(0, model_.config().colorCount));
  RefreshPalettes();
}

void MazeDashEditorWindow::RenderPalette(gui::GList* list, int index, gui::GObject* obj) {
  auto* swatch = dynamic_cast<gui::GButton*>(obj);
  if (!swatch) return;
  auto* icon = dynamic_cast<gui::GLoader*>(swatch->GetChild("icon"));
  UIMazeDashEditorFrame* f = _frmMazeDashEditor;
  swatch->SetTitle("");
  // The loader scales what it shows from the top left: the views' own centre pivots
  // would push them off the plate.
  const auto host = [icon](const char* url) {
    if (!icon) return;
    icon->SetURL(url);
    if (gui::GObject* content = icon->content()) content->SetPivot(0, 0);
  };
  // The index means something different in each palette: a position in _arrMapState, a position in
  // the model's item ids, a colour, or a player counted from zero.
  if (list == f->lstMap) {
    host(kMapUrl);
    if (auto* cell = dynamic_cast<UIMazeDashEditorMapRender*>(icon ? icon->component() : nullptr)) {
      if (cell->ctrlCanMove) cell->ctrlCanMove->SetSelectedIndex(static_cast<int>(_arrMapState[static_cast<size_t>(index)]));
      if (cell->txtIndex) cell->txtIndex->SetText("");
    }
  } else if (list == f->lstItem) {
    host(kItemUrl);
    const uint32_t id = model_.itemIds()[static_cast<size_t>(index)];
    const MazeDashItemData* type = model_.config().FindItem(id);
    // An id the configuration does not know shows the page NONE.
    SetPage(icon ? icon->component() : nullptr, "ctrlItem", type ? type->itemName : "NONE");
    // The arrow's entry shows the direction new arrows get.
    const bool arrow = type && type->itemName == "DIRECTION";
    // The rotation is written on every render, including the zero for other items, so a swatch
    // that is drawn again cannot keep an old turn. A direction value of 1 turns the arrow by 90
    // degrees.
    if (icon) icon->SetRotation(arrow ? static_cast<float>(static_cast<int>(model_.direction()) * 90) : 0.0f);
  } else {
    host(kBodyUrl);
    gui::GComponent* body = icon ? icon->component() : nullptr;
    // In the colour palette the index is itself the colour. The player palette shows the level's
    // one colour on every swatch, or colour 0 while no level is open.
    const int colour = list == f->lstPlayerColor ? index : (model_.HasLevel() ? model_.level().playerColorIndex : 0);
    SetPage(body, "ctrlColor", std::to_string(colour));
    SetPage(body, "ctrlType", "Init");
    if (list == f->lstPlayer) swatch->SetTitle(std::to_string(index + 1));
  }
}

void MazeDashEditorWindow::RerenderPalette(gui::GList* list) {
  if (!list) return;
  // Draws the existing swatches again in place, without changing the item count. The child
  // position serves as the index, as it does for clicks.
  for (int i = 0; i < list->numChildren(); ++i) RenderPalette(list, i, list->GetChildAt(i));
}

void MazeDashEditorWindow::OnPaletteClick(gui::GList* list, gui::GObject* item) {
  const int index = item ? list->GetChildIndex(item) : -1;
  if (index < 0) return;
  UIMazeDashEditorFrame* f = _frmMazeDashEditor;
  if (list == f->lstMap) {
    model_.SelectMapState(_arrMapState[static_cast<size_t>(index)]);
  } else if (list == f->lstItem) {
    model_.SelectItem(model_.itemIds()[static_cast<size_t>(index)]);
    // The arrow's swatch is turned by the model's current direction, so the palette is drawn again
    // to show whatever direction holds after the selection.
    RerenderPalette(list);
  } else if (list == f->lstPlayerColor) {
    const MazeDashEditorTip tip = model_.SelectPlayerColor(index);
    // Only a failure is shown; after a success the tip line keeps its previous text.
    if (!tip.ok) ShowTip(tip);
    DrawItems();
    DrawPlayers();
    // The player swatches take their colour from the level, so they are redrawn along with the
    // players on the board.
    RerenderPalette(f->lstPlayer);
  } else if (list == f->lstPlayer) {
    model_.SelectPlayer(index);
  }
  // Runs after a refused choice as well, so the highlight follows the model's state and not the
  // click the list has just received.
  RefreshPalettes();
  ShowState();
}

// Only the palette of the current state shows a selection.
void MazeDashEditorWindow::RefreshPalettes() {
  UIMazeDashEditorFrame* f = _frmMazeDashEditor;
  if (!f) return;
  const EditorState s = model_.state();
  const auto select = [](gui::GList* list, bool active, int index) {
    if (!list) return;
    // An index outside the list clears the selection, which covers a model with nothing selected
    // and a palette that is still empty.
    if (active && index >= 0 && index < list->numItems()) list->SetSelectedIndex(index);
    else list->ClearSelection();
  };
  // The state's enum value is used directly as the list index, so _arrMapState has to list the
  // states in the order of their values.
  select(f->lstMap, s == EditorState::SET_MAP, static_cast<int>(model_.selectedMapState()));
  select(f->lstItem, s == EditorState::ADD_ITEM, model_.selectIndex());
  select(f->lstPlayerColor, s == EditorState::SET_PLAYER_COLOR, model_.selectIndex());
  select(f->lstPlayer, s == EditorState::SET_PLAYER, model_.selectIndex());
}

// ---- the inputs and the texts

void MazeDashEditorWindow::ShowInputs() {
  UIMazeDashEditorFrame* f = _frmMazeDashEditor;
  if (!f) return;
  // The values come from the model, so after a successful OnConfirm the fields show the numbers it
  // holds and not the raw text that was typed.
  const std::pair<gui::GTextInput*, int> inputs[] = {{f->txtMode, model_.modeInput},
                                                     {f->txtLevel, model_.levelInput},
                                                     {f->txtRowCount, model_.rowInput},
                                                     {f->txtColCount, model_.colInput},
                                                     {f->txtPlayerCount, model_.playerInput}};
  for (auto [input, value] : inputs)
    if (input) input->SetText(std::to_string(value));
}

void MazeDashEditorWindow::ShowState() {
  if (_frmMazeDashEditor && _frmMazeDashEditor->txtEditorState)
    _frmMazeDashEditor->txtEditorState->SetText(MazeDashEditorDisplayText(MazeDashEditorModel::StateText(model_.state())));
}

void MazeDashEditorWindow::ShowTip(const MazeDashEditorTip& tip) {
  // Stored before the view is tested, so lastTip() is right even when there is no tip line to
  // write to.
  tip_ = tip;
  if (!_frmMazeDashEditor || !_frmMazeDashEditor->txtTip) return;
  std::string line = MazeDashEditorDisplayText(tip.text);
  // The detail follows two spaces after a success and a colon after a failure: an error text "X"
  // with detail "Y" reads "X: Y".
  if (!tip.detail.empty()) line += (tip.ok ? "  " : ": ") + tip.detail;
  _frmMazeDashEditor->txtTip->SetColor(Color::Rgb(tip.ok ? kTipColor : kErrorColor));
  _frmMazeDashEditor->txtTip->SetText(line);
}

// ---- the buttons

MazeDashLevelRead MazeDashEditorWindow::ReadLevel(int mode, int level) const {
  MazeDashLevelRead read = MazeDashIOTool::ReadLevelData(model_.folder(), mode, level, &model_.config());
  // Only a missing file leads on to the shipped level. A saved file that exists but cannot be read
  // is reported as it is, so it is not silently replaced by the shipped one.
  if (read.status != MazeDashFileStatus::MISSING) return read;
  // Not saved here yet: the shipped level, when there is one; none is a new level.
  if (platform::Resources::Instance().Resolve(MazeDashIOTool::LevelPath(mode, level), {".json", ".txt", ""}).empty())
    return read;
  std::optional<MazeDashLevelData> shipped = MazeDashIOTool::LoadLevelData(mode, level, &model_.config());
  // The resource was found but did not load. Returning MISSING here would make it look like a new
  // level, so it counts as refused.
  if (!shipped) return {MazeDashFileStatus::REFUSED, std::nullopt, "the shipped level " + MazeDashIOTool::LevelPath(mode, level) + " is refused"};
  return {MazeDashFileStatus::OK, std::move(shipped), ""};
}

void MazeDashEditorWindow::OnConfirm() {
  UIMazeDashEditorFrame* f = _frmMazeDashEditor;
  if (!f || !f->txtMode || !f->txtLevel || !f->txtRowCount || !f->txtColCount || !f->txtPlayerCount) return;
  // The model gets the raw input texts and does the checking. It receives ReadLevel as a callback,
  // so it can ask for a level file without knowing about the shipped ones.
  const MazeDashEditorTip tip =
      model_.OnConfirm(f->txtMode->text(), f->txtLevel->text(), f->txtRowCount->text(), f->txtColCount->text(),
                       f->txtPlayerCount->text(), [this](int m, int l) { return ReadLevel(m, l); });
  ShowTip(tip);
  // After a failure the fields, the board and the palettes stay as they were, so the typed values
  // can be corrected.
  if (!tip.ok) return;
  ShowInputs();
  // Has to come before RefreshPalettes: it sets the number of player swatches, and a selection
  // beyond that number would be cleared.
  RefreshLevelView();
  RefreshPalettes();
  ShowState();
}

void MazeDashEditorWindow::OnGenerateAnswer() {
  ShowTip(model_.GenerateAnswer());
  RefreshLevelView();  // normalising may have linked locks to keys
}

void MazeDashEditorWindow::OnGenerateAllAnswer() {
  // Works through the tiers by their stage counts and reports a single tip; the board on screen is
  // not redrawn.
  const MazeDashGenerateAll all = model_.GenerateAllAnswers(CatalogueStageCounts());
  ShowTip(all.tip);
}

void MazeDashEditorWindow::OnSaveLevel() {
  ShowTip(model_.SaveLevel());
  RefreshLevelView();
}

void MazeDashEditorWindow::OnCellClick(int cell) {
  const MazeDashEditorTip tip = model_.ClickCell(cell);
  ShowTip(tip);
  // The cells are updated in place, without rebuilding the grid. RenderCell writes to this same
  // map during the loop, but only under a key that already exists, so nothing is inserted and the
  // iteration stays valid.
  for (auto& [index, view] : _dicCellRender) RenderCell(index, view);
  DrawItems();
  DrawPlayers();
  DrawRelations();
  RefreshPalettes();
}

// ---- the board

UIMazeDashEditorMapRender* MazeDashEditorWindow::CellView(int cell) const {
  auto it = _dicCellRender.find(cell);
  return it == _dicCellRender.end() ? nullptr : it->second;
}

gui::GComponent* MazeDashEditorWindow::ItemView(int cell) const {
  auto it = _lstItemRender.find(cell);
  return it == _lstItemRender.end() ? nullptr : it->second.get();
}

UIMazeDashEditorPlayerRender* MazeDashEditorWindow::PlayerView(int player) const {
  // The player number counts from zero here, while the label drawn on the board counts from one.
  return player >= 0 && player < static_cast<int>(_lstPlayerRender.size()) ? _lstPlayerRender[static_cast<size_t>(player)].get()
                                                                            : nullptr;
}

void MazeDashEditorWindow::RefreshLevelView() {
  UIMazeDashEditorFrame* f = _frmMazeDashEditor;
  if (!f || !_frmPlay || !_frmPlay->lstMap) return;
  gui::GList* grid = _frmPlay->lstMap;
  // Without a level the board, its overlays and the player palette are emptied, so nothing of an
  // earlier level stays visible.
  if (!model_.HasLevel()) {
    if (f->txtCurrLevel) f->txtCurrLevel->SetText("");
    if (f->lstPlayer) f->lstPlayer->SetNumItems(0);
    grid->SetNumItems(0);
    ClearBoardViews();
    return;
  }
  const MazeDashLevelData& level = model_.level();
  if (f->txtCurrLevel) f->txtCurrLevel->SetText(std::to_string(level.mode) + "_" + std::to_string(level.level));
  if (f->lstPlayer) f->lstPlayer->SetNumItems(static_cast<int>(level.lstPlayerData.size()));

  // The gaps lie only between cells: five columns take 5 * 100 + 4 * 2 = 508 units. PlaceOnCell
  // relies on the same cell size and gap, so the overlays line up with the grid.
  const float width = kCellSize * level.colCount + kCellGap * (level.colCount - 1);
  const float height = kCellSize * level.rowCount + kCellGap * (level.rowCount - 1);
  grid->SetLayout(gui::ListLayoutType::FlowHorizontal);
  grid->SetColumnCount(level.colCount);
  grid->SetLineGap(kCellGap);
  grid->SetColumnGap(kCellGap);
  grid->SetXY(0, 0);
  grid->SetSize(width, height);
  // Cleared before the old cells go, because it holds plain pointers to them; RenderCell fills it
  // again as the new cells are drawn.
  _dicCellRender.clear();
  grid->SetNumItems(0);  // every cell is drawn anew
  grid->SetNumItems(level.CellCount());
  _frmPlay->SetSize(width, height);
  // Five columns fill the frame at full size; more are scaled down, and tall boards
  // are kept inside it too.
  gui::GObject* content = f->frmContent;
  // Eight columns give 5 / 8 = 0.625, which brings the width of 814 down to about 509, close to
  // five full-size columns. The ratios to the content frame can lower the scale further but never
  // raise it.
  float scale = level.colCount > 5 ? 5.0f / static_cast<float>(level.colCount) : 1.0f;
  if (content) scale = std::min({scale, content->width() / width, content->height() / height});
  _frmPlay->SetScale(scale, scale);
  // The scaled size is what gets centred, since the frame's own width and height stay unscaled.
  if (content) _frmPlay->SetXY((content->width() - width * scale) / 2, (content->height() - height * scale) / 2);
  DrawItems();
  DrawPlayers();
  DrawRelations();
}

void MazeDashEditorWindow::RenderCell(int index, gui::GObject* obj) {
  auto* view = dynamic_cast<UIMazeDashEditorMapRender*>(obj);
  if (!view || !model_.HasLevel()) return;
  // Remembers the view for CellView and for OnCellClick, which redraws the cells through this map.
  _dicCellRender[index] = view;
  const auto& map = model_.level().lstMapData;
  // A cell beyond the end of the floor data keeps its current page; the test prevents a read past
  // the list.
  if (view->ctrlCanMove && index < static_cast<int>(map.size()))
    view->ctrlCanMove->SetSelectedIndex(static_cast<int>(map[static_cast<size_t>(index)]));
  if (view->txtIndex) view->txtIndex->SetText(std::to_string(index));
}

void MazeDashEditorWindow::ClearBoardViews() {
  // Each view is disposed of before its container is cleared, since clearing alone would only drop
  // this window's references to it.
  for (auto& [cell, view] : _lstItemRender) view->Dispose();
  _lstItemRender.clear();
  for (auto& view : _lstPlayerRender) view->Dispose();
  _lstPlayerRender.clear();
  for (auto& line : _lstRelationLine) line->Dispose();
  _lstRelationLine.clear();
}

gui::GObject* MazeDashEditorWindow::PlaceOnCell(const std::shared_ptr<gui::GObject>& view, int cell, gui::GObject* below) {
  const int cols = model_.level().colCount;
  view->SetTouchable(false);  // clicks go to the cell under it
  view->SetSize(kCellSize, kCellSize);
  // The centre pivot lets an item turn on the spot when its rotation is set.
  view->SetPivot(0.5f, 0.5f);
  // Cells are numbered row by row. With five columns, cell 7 is column 2, row 1, so it lands at x
  // 204, y 102, in unscaled units because the frame's scale applies to its children.
  view->SetXY((kCellSize + kCellGap) * static_cast<float>(cell % cols),
              (kCellSize + kCellGap) * static_cast<float>(cell / cols));
  // Inserting at the layer marker's index puts the view just beneath that marker. Without a marker
  // it goes on top of the other children, and a negative index is raised to zero.
  const int at = below ? _frmPlay->GetChildIndex(below) : _frmPlay->numChildren();
  _frmPlay->AddChildAt(view, std::max(0, at));
  return view.get();
}

void MazeDashEditorWindow::DrawItems() {
  // The old views go before the level is tested, so a model without a level leaves no items
  // behind.
  for (auto& [cell, view] : _lstItemRender) view->Dispose();
  _lstItemRender.clear();
  if (!_frmPlay || !model_.HasLevel()) return;
  for (const auto& [cell, item] : model_.level().dicItemData) {
    auto view = gui::UIPackage::CreateObjectFromURL<gui::GComponent>(kItemUrl);
    if (!view) {
      platform::Log::Error(std::string("MazeDashEditorWindow: no ") + kItemUrl + " in the MazeDash package");
      return;
    }
    const MazeDashItemData* type = model_.config().FindItem(item.itemId);
    SetPage(view.get(), "ctrlItem", type ? type->itemName : "NONE");
    PlaceOnCell(view, cell, _frmPlay->graphItemLayer);
    // Comes before the move on the next line, which empties the local pointer.
    view->SetRotation(ItemRotation(type, item));
    _lstItemRender[cell] = std::move(view);
  }
}

void MazeDashEditorWindow::DrawPlayers() {
  for (auto& view : _lstPlayerRender) view->Dispose();
  _lstPlayerRender.clear();
  if (!_frmPlay || !model_.HasLevel()) return;
  const MazeDashLevelData& level = model_.level();
  for (size_t i = 0; i < level.lstPlayerData.size(); ++i) {
    auto view = UIMazeDashEditorPlayerRender::CreateInstance();
    if (!view) {
      platform::Log::Error("MazeDashEditorWindow: no MazeDashEditorPlayerRender in the MazeDash package");
      // The same template serves all players, so one failure ends the drawing instead of logging
      // the error again for each player.
      return;
    }
    SetPage(view->frmBody, "ctrlColor", std::to_string(level.playerColorIndex));
    SetPage(view->frmBody, "ctrlType", "Init");
    if (view->txtNumber) view->txtNumber->SetText(std::to_string(i + 1));
    PlaceOnCell(view, level.lstPlayerData[i].initIndex, _frmPlay->graphPlayerLayer);
    // Players are added in level order, so the position in this list is the index PlayerView
    // expects.
    _lstPlayerRender.push_back(std::move(view));
  }
}

void MazeDashEditorWindow::DrawRelations() {
  for (auto& line : _lstRelationLine) line->Dispose();
  _lstRelationLine.clear();
  if (!_frmPlay || !model_.HasLevel()) return;
  const MazeDashLevelData& level = model_.level();
  const int cols = level.colCount;
  // The middle of a cell in the play frame's units: with five columns, cell 7 gives 204 + 50 = 254
  // across and 102 + 50 = 152 down.
  const auto centre = [cols](int cell) {
    return platform::Vec2{(kCellSize + kCellGap) * static_cast<float>(cell % cols) + kCellSize / 2,
                          (kCellSize + kCellGap) * static_cast<float>(cell / cols) + kCellSize / 2};
  };
  // A link made both ways is one line.
  std::set<std::pair<int, int>> drawn;
  for (const auto& [from, list] : level.dicPosRelation)
    for (int to : list) {
      // Targets outside the board are skipped. Ordering the pair makes both directions equal: 3 to
      // 7 and 7 to 3 both become (3, 7), and the second insert fails.
      if (to < 0 || to >= level.CellCount() || !drawn.insert(std::minmax(from, to)).second) continue;
      const platform::Vec2 a = centre(from), b = centre(to);
      const float dx = b.x - a.x, dy = b.y - a.y;
      const float length = std::sqrt(dx * dx + dy * dy);
      auto line = gui::GObject::Create<gui::GGraph>();
      line->DrawRect(length, kLinkWidth, 0, Color::Rgb(kLinkColor), Color::Rgb(kLinkColor));
      line->SetSize(length, kLinkWidth);
      // The pivot also serves as the anchor, so the position set next is the middle of the bar's
      // left end and the rotation swings the bar around the first cell's centre.
      line->SetPivot(0, 0.5f, true);
      line->SetXY(a.x, a.y);
      // Converts radians to degrees. From cell 0 to cell 6 with five columns both differences are
      // 102, so the bar is about 144 long and turned by 45 degrees.
      line->SetRotation(std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>);
      line->SetTouchable(false);
      // Just above the items.
      const int at = _frmPlay->graphItemLayer ? _frmPlay->GetChildIndex(_frmPlay->graphItemLayer) + 1 : _frmPlay->numChildren();
      // Items are inserted beneath the layer marker and lines right after it, so the lines stay
      // above the items even when DrawItems runs again later.
      _frmPlay->AddChildAt(line, at);
      _lstRelationLine.push_back(std::move(line));
    }
}

}  // namespace game::mazedash
