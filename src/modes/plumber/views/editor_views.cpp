/*
 * Shows the level editor: a grid of cells with their pipes, a palette of tiles, and text fields
 * around them. Buttons, cell taps, digit keys and submitted text go to the panel, which works on
 * the editor model; Refresh then copies the state back into the controls. The grid is built anew
 * when the panel's board version changes, while a tap that alters a cell redraws just that cell.
 * The frame owns the model and hands it to the grid and its cells as a plain pointer, so they must
 * not use it after the frame is gone.
 */
#include "modes/plumber/views/editor_views.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/events.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/timers.h"
#include "ui/Common/view_binding.h"
#include "modes/plumber/views/pipe_art.h"

namespace game::plumber {

namespace {

// A pipe picture centred on `host`, scaled to `side` pixels, turned as `pipe` stands.
UIPipeView* AddPipePicture(gui::GComponent& host, PipeType kind, const PipePtr& pipe, float side) {
  // The host shares ownership through AddChild, and the returned raw pointer is good only while
  // the picture lives. Null means that no view was created for this kind.
  std::shared_ptr<UIPipeView> view = CreatePipeView(kind);
  if (!view) return nullptr;
  host.AddChild(view);
  view->SetTouchable(false);
  // With the pivot as anchor, the position set next is the picture's centre, so scaling and
  // turning keep it centred.
  view->SetPivot(0.5f, 0.5f, true);
  view->SetXY(host.width() / 2, host.height() / 2);
  view->SetScale(side / PipeArt::kCell, side / PipeArt::kCell);
  view->SetRotation(pipe->rotation);
  view->BindPipe(pipe);
  return view.get();
}

}  // namespace

// ---- one cell

const ViewBindings<UIPipeNodeEditor>& UIPipeNodeEditor::Bindings() {
  static const auto b = ViewBindings<UIPipeNodeEditor>()
                            .Child(&UIPipeNodeEditor::bg, "bg")
                            .Child(&UIPipeNodeEditor::txtIndex, "txtIndex")
                            .Theme();
  return b;
}

void UIPipeNodeEditor::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // _index is read when the click comes, not now, so a row reused for another cell reports its
  // present one.
  clickToken_ = onClick.Add([this] {
    if (onTap_) onTap_(_index);
  });
}

void UIPipeNodeEditor::Bind(const PlumberEditorModel* model, std::function<void(int)> onTap) {
  _editorModel = model;
  onTap_ = std::move(onTap);
}

void UIPipeNodeEditor::SetIndex(int index) {
  _index = index;
  if (txtIndex) txtIndex->SetText(std::to_string(index));
}

void UIPipeNodeEditor::ClearPipeUI() {
  // The pictures are disposed before the pointers to them are dropped, or they would stay on the
  // reused cell.
  for (UIPipeView* v : _pipleUIs) v->Dispose();
  _pipleUIs.clear();
  _pipeCount = 0;
}

void UIPipeNodeEditor::InitPipeUI() {
  // Rows are reused by the list: what the last cell showed goes first.
  ClearPipeUI();
  const PipeList* pipes = _editorModel ? _editorModel->GetPipeModels(_index) : nullptr;
  if (!pipes) return;
  // Such a cell stays blank, since its old pictures are already gone.
  if (pipes->size() > 2) {
    platform::Log::Error("节点中水管数非法，>2 或 < 0");
    return;
  }
  for (const PipePtr& p : *pipes)
    if (UIPipeView* v = AddPipePicture(*this, p->pipeType, p, width())) _pipleUIs.push_back(v);
  _pipeCount = static_cast<int>(_pipleUIs.size());
  // The index stays readable over the pipes.
  if (txtIndex) SetChildIndex(txtIndex, numChildren() - 1);
}

void UIPipeNodeEditor::HandleDispose() {
  if (clickToken_) onClick.Remove(clickToken_);
  clickToken_ = 0;
  // Only the raw pointers are dropped here; the pictures are children of the cell.
  _pipleUIs.clear();
  onTap_ = nullptr;
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- the grid

const ViewBindings<UIPlumberEditorMap>& UIPlumberEditorMap::Bindings() {
  static const auto b = [] {
    // Pages are named by side length as text, with "def" for a side that has no page of its own.
    // Build selects by these names.
    std::vector<std::string> sides{"def"};
    for (int i = 1; i <= PlumberDefine::MAX_MAP_LENGTH; ++i) sides.push_back(std::to_string(i));
    return ViewBindings<UIPlumberEditorMap>()
        .Controller(&UIPlumberEditorMap::ctrlMapScale, "ctrlMapScale", std::move(sides))
        .Child(&UIPlumberEditorMap::lstMap, "lstMap");
  }();
  return b;
}

void UIPlumberEditorMap::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  if (lstMap) {
    lstMap->itemRenderer = [this](int index, gui::GObject* item) { OnMapItemRender(index, item); };
    lstMap->SetDraggable(false);
    clickToken_ = lstMap->onClickItem.Add([this](gui::EventContext& ctx) {
      if (auto* item = std::any_cast<gui::GObject*>(&ctx.data)) OnItemClick(*item);
    });
  }
}

void UIPlumberEditorMap::Bind(const PlumberEditorModel* model, std::function<void(int)> onTap) {
  model_ = model;
  onTap_ = std::move(onTap);
}

void UIPlumberEditorMap::Build() {
  if (!lstMap) return;
  const int side = model_ ? model_->board().mapLength : 0;
  if (ctrlMapScale) {
    // Selecting "def" first means that a side without a page ends on the default instead of the
    // previous board's page.
    ctrlMapScale->SetSelectedPage("def");
    if (ctrlMapScale->HasPage(std::to_string(side))) ctrlMapScale->SetSelectedPage(std::to_string(side));
  }
  // A side of 5 gives 5 columns and 25 items. An empty board gives no items, but the column count
  // stays at 1.
  lstMap->SetColumnCount(std::max(1, side));
  lstMap->SetNumItems(side * side);
}

void UIPlumberEditorMap::OnMapItemRender(int index, gui::GObject* item) {
  auto* cell = dynamic_cast<UIPipeNodeEditor*>(item);
  if (!cell) return;
  // InitPipeUI reads the model and the index, so both are set before it whenever the list reuses a
  // row.
  cell->Bind(model_, onTap_);
  cell->SetIndex(index);
  cell->InitPipeUI();
}

void UIPlumberEditorMap::OnItemClick(gui::GObject* item) {
  auto* cell = dynamic_cast<UIPipeNodeEditor*>(item);
  if (!cell || !lstMap) return;
  // A row's place among the children can differ from its item index, so it is converted. The tap
  // handler itself runs from the cell's own click.
  cell->ChangeIndex(lstMap->ChildIndexToItemIndex(lstMap->GetChildIndex(cell)));
}

UIPipeNodeEditor* UIPlumberEditorMap::NodeAt(int index) const {
  return lstMap ? dynamic_cast<UIPipeNodeEditor*>(lstMap->GetItemObject(index)) : nullptr;
}

void UIPlumberEditorMap::HandleDispose() {
  if (lstMap && clickToken_) lstMap->onClickItem.Remove(clickToken_);
  clickToken_ = 0;
  onTap_ = nullptr;
  gui::GComponent::HandleDispose();
}

// ---- the panel

UIPlumberEditorFrame::UIPlumberEditorFrame()
    : _editorModel(std::make_unique<PlumberEditorModel>()),
      panel_(std::make_unique<PlumberEditorPanel>(*_editorModel)) {}

UIPlumberEditorFrame::~UIPlumberEditorFrame() = default;

const ViewBindings<UIPlumberEditorFrame>& UIPlumberEditorFrame::Bindings() {
  static const auto b = [] {
    auto list = ViewBindings<UIPlumberEditorFrame>()
                    .ExpectController("ctrlTheme", game::detail::ThemePages())
                    .Child(&UIPlumberEditorFrame::comMap, "comMap")
                    .Child(&UIPlumberEditorFrame::txtMode, "txtMode")
                    .Child(&UIPlumberEditorFrame::txtLevel, "txtLevel")
                    .Child(&UIPlumberEditorFrame::txtMap, "txtMap")
                    .Child(&UIPlumberEditorFrame::txtFolder, "txtFolder")
                    .Child(&UIPlumberEditorFrame::txtTip, "txtTip")
                    .Child(&UIPlumberEditorFrame::txtStep, "txtStep")
                    .Child(&UIPlumberEditorFrame::txtInfo, "txtInfo")
                    .Child(&UIPlumberEditorFrame::txtAnsewers, "txtAnsewers");
    // The controls are kept by what they do, not in members of their own.
    for (const EditorControlName& c : EditorControls()) std::move(list).Expect<gui::GButton>(c.name);
    return list;
  }();
  return b;
}

void UIPlumberEditorFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);

  for (const EditorControlName& c : EditorControls()) {
    auto* button = GetChild<gui::GButton>(c.name);
    if (!button) continue;
    // Tiles and the clear switch show the editor's state; clicks do not toggle them.
    button->changeStateOnClick = false;
    // Registered before AddTilePicture, which finds the tile through controls_.
    controls_[c.control] = button;
    const EditorControl control = c.control;
    clickTokens_[control] = button->onClick.Add([this, control] { Run(control); });
    AddTilePicture(control);
  }
  if (comMap) comMap->Bind(_editorModel.get(), [this](int index) { OnCellTap(index); });
  if (txtLevel) {
    // Leaving the field submits as well, so a typed level counts without Enter. The same text may
    // therefore be submitted twice.
    levelSubmit_ = txtLevel->onSubmit.Add([this] { SubmitLevel(); });
    levelFocus_ = txtLevel->onFocusOut.Add([this] { SubmitLevel(); });
  }
  if (txtFolder) {
    txtFolder->SetText(panel_->folder().string());
    folderSubmit_ = txtFolder->onSubmit.Add([this] { SubmitFolder(); });
    folderFocus_ = txtFolder->onFocusOut.Add([this] { SubmitFolder(); });
  }
  refreshToken_ = _editorModel->refreshed().Add([this] { OnMapRefresh(); });
  // Registered with this view as owner, which is how HandleDispose removes it.
  frameTimer_ = gui::Timers::inst().AddUpdate([this] { OnFrame(); }, this);
  // Themed once the tiles have their pictures, as the list above only declares it.
  BindTheme();
  Refresh();
}

void UIPlumberEditorFrame::AddTilePicture(EditorControl control) {
  const EditorKind kind = KindOf(control);
  gui::GButton* tile = Control(control);
  if (kind.type == PipeType::DEFAULT || !tile) return;
  constexpr float kSide = 64;
  const auto colour = kind.type == PipeType::START ? static_cast<PipeColor>(_editorModel->startColorTemp)
                      : kind.type == PipeType::END ? static_cast<PipeColor>(_editorModel->endColorTemp)
                                                   : PipeColor::WHITE;
  for (int i = 0; i < kind.num; ++i) {
    // As the cell will get them: a cross at 0 and 90, a double elbow at 0 and 180.
    const float rotation = i == 0 ? 0.0f : kind.type == PipeType::KNEED ? 180.0f : 90.0f;
    // These pipes belong to the palette, not to the board. swatches_ keeps them, and the start and
    // end ones are also remembered so that Refresh can recolour them.
    auto pipe = std::make_shared<PipeModel>(kind.type, 0, rotation, colour);
    swatches_.push_back(pipe);
    if (kind.type == PipeType::START) startSwatch_ = pipe;
    if (kind.type == PipeType::END) endSwatch_ = pipe;
    AddPipePicture(*tile, kind.type, pipe, kSide);
  }
  // The key number stays on top of the picture.
  if (gui::GObject* title = tile->GetChild("title")) tile->SetChildIndex(title, tile->numChildren() - 1);
}

gui::GButton* UIPlumberEditorFrame::Control(EditorControl control) const {
  auto it = controls_.find(control);
  return it == controls_.end() ? nullptr : it->second;
}

void UIPlumberEditorFrame::Run(EditorControl control) {
  panel_->Apply(control);
  Refresh();
}

void UIPlumberEditorFrame::OnCellTap(int index) {
  const EditorTap tap = panel_->TapCell(index);
  // Just the tapped cell is redrawn here; a change of the whole board is noticed by Refresh
  // through its version.
  if ((tap == EditorTap::CLEARED || tap == EditorTap::PLACED) && comMap)
    if (UIPipeNodeEditor* cell = comMap->NodeAt(index)) cell->InitPipeUI();
  Refresh();
}

// Runs on the model's signal and also at the end of Refresh, so the counts are brought up to date
// even after a change that sent no signal.
void UIPlumberEditorFrame::OnMapRefresh() {
  const EditorStats s = panel_->stats();
  _straight = s.straight;
  _doubleStraight = s.doubleStraight;
  _kneed = s.kneed;
  _doubleKneed = s.doubleKneed;
  _tmode = s.tmode;
  _start = s.start;
  _end = s.end;
  if (txtStep) txtStep->SetText(std::to_string(s.steps));
  if (txtInfo) txtInfo->SetText(s.InfoText());
}

void UIPlumberEditorFrame::OnFrame() {
  if (disposed()) return;
  // One step per frame lets the window draw between steps. This comes before the focus test, so
  // typing in a field does not halt the batch.
  if (panel_->batchRunning()) {
    panel_->StepBatch();
    Refresh();
  }
  // Digits typed into a text field must not choose tiles.
  if (dynamic_cast<gui::GTextInput*>(gui::InputRouter::inst().focus())) return;
  static constexpr platform::Key kKeys[] = {platform::Key::Alpha1, platform::Key::Alpha2, platform::Key::Alpha3,
                                            platform::Key::Alpha4, platform::Key::Alpha5};
  for (int i = 0; i < 5; ++i)
    if (platform::Input::GetKeyDown(kKeys[i])) {
      panel_->PressKey(i + 1);
      Refresh();
    }
}

void UIPlumberEditorFrame::SubmitLevel() {
  if (txtLevel) panel_->SubmitLevelText(txtLevel->text());
  Refresh();
}

void UIPlumberEditorFrame::SubmitFolder() {
  if (!txtFolder) return;
  panel_->SetFolder(txtFolder->text());
  // Written back so that the field shows the folder as the panel holds it, which may differ from
  // the typed text.
  txtFolder->SetText(panel_->folder().string());
}

void UIPlumberEditorFrame::Refresh() {
  PlumberEditorModel& m = *_editorModel;
  if (txtMode) txtMode->SetText(std::to_string(m.modeNum));
  // While the field has focus its text is being edited and must not be overwritten.
  if (txtLevel && !txtLevel->focused()) txtLevel->SetText(std::to_string(m.levelNum));
  if (txtMap) txtMap->SetText(std::to_string(m.mapLength));
  if (txtTip) txtTip->SetText(EditorDisplayText(panel_->tip()));
  if (txtAnsewers) txtAnsewers->SetText(EditorDisplayText(panel_->answers()));
  auto recolour = [](const PipePtr& swatch, int colour) {
    // pipeColor is a plain field, so the event is sent by hand to tell the picture. An unchanged
    // colour sends nothing.
    if (!swatch || static_cast<int>(swatch->pipeColor) == colour) return;
    swatch->pipeColor = static_cast<PipeColor>(colour);
    swatch->SendEvent(PlumberEvent::PIPE_COLOR_CHANGE);
  };
  recolour(startSwatch_, m.startColorTemp);
  recolour(endSwatch_, m.endColorTemp);
  for (const auto& [control, button] : controls_) {
    const EditorKind kind = KindOf(control);
    // A straight and a double straight share a type and differ in num, so both are compared. In
    // clear mode no pipe tile is lit.
    if (kind.type != PipeType::DEFAULT)
      button->SetSelected(!m.isClearMode && kind.type == m.selectedPipe && kind.num == m.num);
  }
  if (gui::GButton* clear = Control(EditorControl::CLEAR)) clear->SetSelected(m.isClearMode);
  // While the version is unchanged, a refresh leaves the grid and its rows alone.
  if (shownBoard_ != panel_->boardVersion() && comMap) {
    shownBoard_ = panel_->boardVersion();
    comMap->Build();
  }
  OnMapRefresh();
}

void UIPlumberEditorFrame::HandleDispose() {
  // The frame timer calls into this view, so it is stopped before the controls are let go.
  gui::Timers::inst().RemoveOwner(this);
  frameTimer_ = 0;
  // Control looks the buttons up in controls_, so that map must not be cleared until this loop is
  // done.
  for (const auto& [control, token] : clickTokens_)
    if (gui::GButton* b = Control(control)) b->onClick.Remove(token);
  clickTokens_.clear();
  if (txtLevel) {
    txtLevel->onSubmit.Remove(levelSubmit_);
    txtLevel->onFocusOut.Remove(levelFocus_);
  }
  if (txtFolder) {
    txtFolder->onSubmit.Remove(folderSubmit_);
    txtFolder->onFocusOut.Remove(folderFocus_);
  }
  if (refreshToken_) _editorModel->refreshed().Remove(refreshToken_);
  refreshToken_ = 0;
  controls_.clear();
  ThemedView<gui::GComponent>::HandleDispose();
}

namespace detail {

void BindEditorViews() {
  game::detail::BindView<UIPipeNodeEditor>();
  game::detail::BindView<UIPlumberEditorMap>();
  game::detail::BindView<UIPlumberEditorFrame>();
}

// Names the same three views as BindEditorViews; each has a static Bindings table that is built on
// first use.
void DeclareEditorViewBindings() {
  game::detail::DeclareView<UIPlumberEditorFrame>();
  game::detail::DeclareView<UIPlumberEditorMap>();
  game::detail::DeclareView<UIPipeNodeEditor>();
}

}  // namespace detail
}  // namespace game::plumber
