/*
 * Ties the views of the "Brain" package to their designed children and drives the radar chart, the
 * attribute list and the friend panel. A view's ConstructFromXML lets the toolkit build the
 * children and then fills the member pointers through its static Bindings table. The three live
 * panels do nothing further until Init is called; the radar and the list then listen for
 * BRAIN_VALUE_UPDATE and redraw from the shared BrainModel. HandleDispose undoes what Init
 * installed, since the installed lambdas hold the raw panel pointer. The two lists at the end, one
 * registering and one declaring the views, name the same classes.
 */
#include "ui/Brain/brain_views.h"

#include <string>
#include <tuple>

#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/brain_model.h"
#include "progress/brain_radar.h"
#include "progress/brain_render_quality.h"
#include "progress/brain_windows.h"
#include "ui/Common/view_binding.h"
#include "ui/Lobby/home_views.h"

namespace game {

using gui::Binding;
using detail::ThemePages;

namespace {

// How much of the polygon's inside shows through: the rim stays solid.
constexpr float kPolygonMaskAlpha = 0.6f;

// Children missing from the design stay null, so the row code goes through this and SetLabel
// instead of testing each pointer.
void ShowIf(gui::GObject* o, bool visible) {
  if (o) o->SetVisible(visible);
}

// Leaves a missing text field alone, as ShowIf does for a missing object.
void SetLabel(gui::GTextField* t, const std::string& s) {
  if (t) t->SetText(s);
}

}  // namespace

// The table is a function-local static: it is built on the first call and shared by all instances.
// The title is only expected here, with no member to hold it.
const ViewBindings<UIBrainTabBtn>& UIBrainTabBtn::Bindings() {
  static const auto b = ViewBindings<UIBrainTabBtn>()
                            .Expect<gui::GTextField>("title")
                            .Theme();
  return b;
}

// The base call comes first because it creates the children; binding before it would find none of
// them.
void UIBrainTabBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---------------------------------------------------------------- radar chart

const ViewBindings<UIRadarChart>& UIRadarChart::Bindings() {
  // Built in a lambda because the line entries are added in a loop, which one chained expression
  // cannot do.
  static const auto b = [] {
    auto list = ViewBindings<UIRadarChart>().Child(&UIRadarChart::frmShape, "frmShape");
    // The count comes from the member array's type, so the names run from "frmLine0" to "frmLine4"
    // for its five slots, and resizing the array changes the names looked up.
    for (size_t i = 0; i < std::tuple_size_v<decltype(frmLines)>; ++i)
      std::move(list).Child(&UIRadarChart::frmLines, i, "frmLine" + std::to_string(i));
    return list;
  }();
  return b;
}

void UIRadarChart::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // Without the shape there is nothing to hide or fade; the lines are bound already and can still
  // be drawn.
  if (!frmShape) return;
  // The chart's card draws the web; of the common base only the two polygons show.
  for (const auto& child : frmShape->children())
    if (child.get() != frmShape->graphPolygon && child.get() != frmShape->graphMask) child->SetVisible(false);
  // The value polygon masks the rim polygon from inside, letting part of it through.
  if (frmShape->graphPolygon) frmShape->graphPolygon->SetAlpha(kPolygonMaskAlpha);
}

// imgBg and imgBgMask are bound here but not touched by the drawing code below.
const ViewBindings<UIBrainRadarChart>& UIBrainRadarChart::Bindings() {
  static const auto b = ViewBindings<UIBrainRadarChart>()
                            .Controller(&UIBrainRadarChart::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIBrainRadarChart::frmSelfRadarChart, "frmSelfRadarChart")
                            .Child(&UIBrainRadarChart::imgBg, "imgBg")
                            .Child(&UIBrainRadarChart::imgBgMask, "imgBgMask");
  return b;
}

// Binding only fills the pointers; the chart is first drawn by Init.
void UIBrainRadarChart::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// May be called again before disposal: the saved level and the listener are each taken only once,
// while the drawing is refreshed every time. For example, if the level was 4, the first call saves
// 4 and sets 2; a second call keeps the saved 4 and does not mistake the 2 for the level to
// restore.
void UIBrainRadarChart::Init() {
  _brainModel = &BrainModel::inst();
  // Raised before the first drawing, which bakes the edges in.
  if (!savedAntiAliasing_) savedAntiAliasing_ = RenderQuality::antiAliasing();
  // This setting is shared and not the panel's own, which is why HandleDispose must put the old
  // level back.
  RenderQuality::SetAntiAliasing(kAntiAliasing);
  RefreshSelfBrainRadarChart();
  // A token of 0 means no listener yet. The lambda captures this, so it has to be removed before
  // the panel goes away.
  if (!valueToken_)
    valueToken_ = _brainModel->AddListener(BrainEvent::BRAIN_VALUE_UPDATE, [this] { RefreshSelfBrainRadarChart(); });
}

// Does nothing before Init or after disposal, when the model pointer is null. Otherwise it draws
// the model's current values in the panel's own colour on the chart's five lines.
void UIBrainRadarChart::RefreshSelfBrainRadarChart() {
  if (!_brainModel || !frmSelfRadarChart) return;
  DrawBrainRadarChart(frmSelfRadarChart, _brainModel->dicBrainValue, _brainModel->currBrainValueUpperLimit,
                      SELF_RADAR_CHART_COLOR, frmSelfRadarChart->frmLines);
}

// Works from one computed shape: first the axis lines, then the two polygons, so both parts agree
// on the same values and size. It is static and takes the chart, values, limit, colour and lines
// as arguments, so it depends on no panel state.
void UIBrainRadarChart::DrawBrainRadarChart(UIRadarChart* chart, const std::map<BrainType, int>& values,
                                            int upperLimit, platform::Color color,
                                            const std::array<gui::GGraph*, 5>& arrLine) {
  if (!chart) return;
  // The chart's current width and height go into the geometry; a later resize needs another call
  // to be seen.
  const brain_radar::Shape shape = brain_radar::Compute(values, upperLimit, {chart->width(), chart->height()});
  // Slot i of the line array is paired with axis i of the shape, so the order of the bound names
  // decides which line gets which axis.
  for (size_t i = 0; i < arrLine.size(); ++i) {
    gui::GGraph* line = arrLine[i];
    if (!line) continue;
    const brain_radar::AxisLine& l = shape.lines[i];
    line->SetVisible(l.visible);
    // A hidden line keeps its former width, rotation and colour; they are set anew once it is
    // visible again.
    if (!l.visible) continue;
    line->SetWidth(l.width);
    line->SetRotation(l.rotation);
    line->SetColor(color);
  }
  // The lines are finished by now, so a chart without its shape component still shows them.
  UINoFillPolygon* base = chart->frmShape;
  if (!base) return;
  base->SetVisible(shape.polygonVisible);
  // With the polygon hidden, the graphs keep their previous outline unseen until a drawable shape
  // arrives.
  if (!shape.polygonVisible) return;
  // Without multisampling, a half-covered outline pixel stands in for the edge samples.
  const bool smooth = RenderQuality::smoothEdges();
  // The outline is one unit wide when smoothing is on and 0 when it is off.
  const float edge = smooth ? 1.0f : 0.0f;
  platform::Color edgeColor = color;
  // Halves the alpha only, leaving the colour channels alone: the self chart's alpha of 1.0 gives
  // an outline of 0.5.
  edgeColor.a *= 0.5f;
  const float w = chart->width(), h = chart->height();
  // The value polygon uses the computed points as they are, and the mask graph uses the same
  // points shifted by kRimOffset. The gap between the two is what appears as the rim, so both must
  // be redrawn together.
  if (base->graphPolygon) base->graphPolygon->DrawPolygon(w, h, shape.polygon, color, edge, edgeColor);
  if (base->graphMask)
    base->graphMask->DrawPolygon(w, h, brain_radar::Offset(shape.polygon, brain_radar::kRimOffset), color, edge,
                                 edgeColor);
}

// The listener goes first, while the model pointer is still there to remove it from; the base
// class is disposed last. A panel that was never initialised passes through without effect on the
// model.
void UIBrainRadarChart::HandleDispose() {
  if (valueToken_ && _brainModel) _brainModel->RemoveListener(BrainEvent::BRAIN_VALUE_UPDATE, valueToken_);
  valueToken_ = 0;
  _brainModel = nullptr;
  // Restores only what Init saved, so disposing an uninitialised panel leaves the shared level as
  // it is.
  if (savedAntiAliasing_) RenderQuality::SetAntiAliasing(*savedAntiAliasing_);
  // Emptied so that a later Init records the level found at that time.
  savedAntiAliasing_.reset();
  gui::GComponent::HandleDispose();
}

// ---------------------------------------------------------------- attribute list

const ViewBindings<UIBrainAttributeRender>& UIBrainAttributeRender::Bindings() {
  static const auto b = ViewBindings<UIBrainAttributeRender>()
                            .Child(&UIBrainAttributeRender::imgBg, "imgBg")
                            .Child(&UIBrainAttributeRender::txtBrainType, "txtBrainType")
                            .Child(&UIBrainAttributeRender::txtBrainValue, "txtBrainValue")
                            .Child(&UIBrainAttributeRender::txtBrainTop, "txtBrainTop")
                            .Theme();
  return b;
}

void UIBrainAttributeRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBrainAttribute>& UIBrainAttribute::Bindings() {
  static const auto b = ViewBindings<UIBrainAttribute>()
                            .Controller(&UIBrainAttribute::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIBrainAttribute::lstBrainAttribute, "lstBrainAttribute");
  return b;
}

void UIBrainAttribute::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The renderer is set before the first refresh because setting the item count is what makes the
// list ask for its rows. Calling Init again replaces the renderer and refreshes, but adds no
// second listener.
void UIBrainAttribute::Init() {
  _brainModel = &BrainModel::inst();
  if (lstBrainAttribute) lstBrainAttribute->itemRenderer = [this](int index, gui::GObject* row) { RenderRow(index, row); };
  RefreshBrainAttributeList();
  if (!valueToken_)
    valueToken_ = _brainModel->AddListener(BrainEvent::BRAIN_VALUE_UPDATE, [this] { RefreshBrainAttributeList(); });
}

// One row for each entry of arrBrainType. A value update normally sends the same count again; the
// call is made for the rendering it triggers, so do not skip it when the number is unchanged.
void UIBrainAttribute::RefreshBrainAttributeList() {
  if (lstBrainAttribute && _brainModel) lstBrainAttribute->SetNumItems(static_cast<int>(_brainModel->arrBrainType.size()));
}

// Fills one row from the model. A row of another class, a null row, a missing model or an index
// outside arrBrainType is ignored; the cast gives null for the first two.
void UIBrainAttribute::RenderRow(int index, gui::GObject* obj) {
  auto* row = dynamic_cast<UIBrainAttributeRender*>(obj);
  if (!row || !_brainModel || index < 0 || index >= static_cast<int>(_brainModel->arrBrainType.size())) return;
  const BrainType type = _brainModel->arrBrainType[static_cast<size_t>(index)];
  const int value = _brainModel->GetBrainValue(type);
  // Striping: rows 0, 2 and 4 show the background, rows 1 and 3 hide it. Both cases are set
  // because a list may reuse a row object at another index.
  ShowIf(row->imgBg, index % 2 == 0);
  SetLabel(row->txtBrainType, BrainModel::GetBrainTypeDesc(type));
  SetLabel(row->txtBrainValue, std::to_string(value));
  // The top figure is derived from the value alone, not from the type, and shown as a percentage:
  // a result of 12 reads "12%".
  SetLabel(row->txtBrainTop, std::to_string(BrainModel::GetBrainTop(value)) + "%");
}

// Mirrors Init: the listener is removed through the model before that pointer is cleared, and the
// list loses its renderer because the lambda captures this panel.
void UIBrainAttribute::HandleDispose() {
  if (valueToken_ && _brainModel) _brainModel->RemoveListener(BrainEvent::BRAIN_VALUE_UPDATE, valueToken_);
  valueToken_ = 0;
  _brainModel = nullptr;
  if (lstBrainAttribute) lstBrainAttribute->itemRenderer = nullptr;
  gui::GComponent::HandleDispose();
}

// ---------------------------------------------------------------- friend panel

const ViewBindings<UIBrainFriendRankRender>& UIBrainFriendRankRender::Bindings() {
  static const auto b = ViewBindings<UIBrainFriendRankRender>()
                            .Controller(&UIBrainFriendRankRender::ctrlIsSelf, "ctrlIsSelf", {"0", "1"})
                            .Child(&UIBrainFriendRankRender::txtRank, "txtRank")
                            .Child(&UIBrainFriendRankRender::txtName, "txtName")
                            .Child(&UIBrainFriendRankRender::txtBrain, "txtBrain");
  return b;
}

void UIBrainFriendRankRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The state pages are "login" and "list", in that order. The theme is bound as a plain controller
// member here, since this class is not a ThemedView.
const ViewBindings<UIBrainFriendRank>& UIBrainFriendRank::Bindings() {
  static const auto b = ViewBindings<UIBrainFriendRank>()
                            .Controller(&UIBrainFriendRank::ctrlState, "ctrlState", {"login", "list"})
                            .Controller(&UIBrainFriendRank::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIBrainFriendRank::btnLoginInFacebook, "btnLoginInFacebook")
                            .Child(&UIBrainFriendRank::btnInviteFriend, "btnInviteFriend")
                            .Child(&UIBrainFriendRank::lstFriend, "lstFriend")
                            .Child(&UIBrainFriendRank::frmSelfRank, "frmSelfRank");
  return b;
}

void UIBrainFriendRank::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Starts with Release so that a second call, perhaps with another controller, does not stack click
// handlers. The controller may be null; the buttons are then wired but their clicks do nothing.
void UIBrainFriendRank::Init(BrainController* brainController) {
  Release();
  _brainModel = &BrainModel::inst();
  _brainController = brainController;
  if (lstFriend) {
    // The render function has an empty body, so rows appear as the design has them.
    lstFriend->itemRenderer = [this](int index, gui::GObject* row) { OnFriendRankListRender(index, row); };
    // The event carries the clicked row as a GObject pointer. The pointer form of any_cast yields
    // null on another type instead of throwing, and such a click ends up with child -1 and is
    // dropped.
    itemToken_ = lstFriend->onClickItem.Add([this](gui::EventContext& ctx) {
      auto* row = std::any_cast<gui::GObject*>(&ctx.data);
      const int child = row && *row ? lstFriend->GetChildIndex(*row) : -1;
      // A list can hold fewer child objects than items, so the row's place among the children is
      // converted to an item index before the controller sees it.
      if (_brainController && child >= 0) _brainController->ClickFriendListItemHandle(lstFriend->ChildIndexToItemIndex(child));
    });
  }
  // The handlers read _brainController when clicked and not when added, so clearing the member is
  // enough to silence them.
  if (btnLoginInFacebook)
    loginToken_ = btnLoginInFacebook->onClick.Add([this] {
      if (_brainController) _brainController->ClickFacebookLoginHandle();
    });
  if (btnInviteFriend)
    inviteToken_ = btnInviteFriend->onClick.Add([this] {
      if (_brainController) _brainController->ClickFacebookInviteHandle();
    });
  // Called last, when the renderer and the handlers are already in place for whatever the
  // controller does with the panel.
  if (_brainController) _brainController->FacebookFriendInit();
}

// Undoes Init and may be called at any time, also twice in a row: a token is used only when it is
// not 0, and all three are zeroed afterwards.
void UIBrainFriendRank::Release() {
  if (loginToken_ && btnLoginInFacebook) btnLoginInFacebook->onClick.Remove(loginToken_);
  if (inviteToken_ && btnInviteFriend) btnInviteFriend->onClick.Remove(inviteToken_);
  if (itemToken_ && lstFriend) lstFriend->onClickItem.Remove(itemToken_);
  if (lstFriend) lstFriend->itemRenderer = nullptr;
  loginToken_ = inviteToken_ = itemToken_ = 0;
  _brainController = nullptr;
  _brainModel = nullptr;
}

// Release needs the buttons and the list, so it runs before the base class is disposed.
void UIBrainFriendRank::HandleDispose() {
  Release();
  gui::GComponent::HandleDispose();
}

// ---------------------------------------------------------------- the brain page

const ViewBindings<UIBrainFrame>& UIBrainFrame::Bindings() {
  static const auto b = ViewBindings<UIBrainFrame>()
                            .Controller(&UIBrainFrame::ctrlTheme, "ctrlTheme", ThemePages())
                            .Controller(&UIBrainFrame::ctrlState, "ctrlState", {"attribute", "friend"})
                            .Child(&UIBrainFrame::imgBangs, "imgBangs")
                            .Child(&UIBrainFrame::txtTotalBrain, "txtTotalBrain")
                            .Child(&UIBrainFrame::frmRadarChart, "frmRadarChart")
                            .Child(&UIBrainFrame::frmBrainAttribute, "frmBrainAttribute")
                            .Child(&UIBrainFrame::frmBrainFriendRank, "frmBrainFriendRank")
                            .Child(&UIBrainFrame::btnTip, "btnTip")
                            .Child(&UIBrainFrame::btnBrainAttribute, "btnBrainAttribute")
                            .Child(&UIBrainFrame::btnBrainFriendRank, "btnBrainFriendRank")
                            .Child(&UIBrainFrame::frmLobbyState, "frmLobbyState");
  return b;
}

void UIBrainFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---------------------------------------------------------------- tip window

const ViewBindings<UIBrainTipFrame>& UIBrainTipFrame::Bindings() {
  static const auto b = ViewBindings<UIBrainTipFrame>()
                            .Controller(&UIBrainTipFrame::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIBrainTipFrame::txtBrainGames, "txtBrainGames")
                            .Child(&UIBrainTipFrame::frame, "frame");
  return b;
}

void UIBrainTipFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---------------------------------------------------------------- rank window

const ViewBindings<UIBrainRankRender>& UIBrainRankRender::Bindings() {
  static const auto b = ViewBindings<UIBrainRankRender>()
                            .Controller(&UIBrainRankRender::ctrlIsSelf, "ctrlIsSelf", {"0", "1"})
                            .Controller(&UIBrainRankRender::ctrlRank, "ctrlRank", {"0", "1", "2", "3"})
                            .Child(&UIBrainRankRender::txtRank, "txtRank")
                            .Child(&UIBrainRankRender::txtRank2, "txtRank2")
                            .Child(&UIBrainRankRender::txtName, "txtName")
                            .Child(&UIBrainRankRender::txtBrain, "txtBrain");
  return b;
}

void UIBrainRankRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBrainRankRenders>& UIBrainRankRenders::Bindings() {
  static const auto b = [] {
    // Names run from "frmRender0" to "frmRender14", taken from the array's size as in the radar
    // chart.
    ViewBindings<UIBrainRankRenders> list;
    for (size_t i = 0; i < std::tuple_size_v<decltype(frmRenders)>; ++i)
      std::move(list).Child(&UIBrainRankRenders::frmRenders, i, "frmRender" + std::to_string(i));
    return list;
  }();
  return b;
}

void UIBrainRankRenders::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// No theme controller is bound for this window, unlike the tip window.
const ViewBindings<UIBrainRankFrame>& UIBrainRankFrame::Bindings() {
  static const auto b = ViewBindings<UIBrainRankFrame>()
                            .Child(&UIBrainRankFrame::frame, "frame")
                            .Child(&UIBrainRankFrame::title, "title")
                            .Child(&UIBrainRankFrame::frmRenders, "frmRenders");
  return b;
}

void UIBrainRankFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---------------------------------------------------------------- gain effects

const ViewBindings<UIBrainAddEffectFrame>& UIBrainAddEffectFrame::Bindings() {
  static const auto b = ViewBindings<UIBrainAddEffectFrame>()
                            .Child(&UIBrainAddEffectFrame::holder, "holder");
  return b;
}

void UIBrainAddEffectFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Written once for the base class and used by the five effects derived from it, so each of their
// designs needs a "txtBrainAdd" child and a "t0" transition.
const ViewBindings<UIBrainAddEffect>& UIBrainAddEffect::Bindings() {
  static const auto b = ViewBindings<UIBrainAddEffect>()
                            .Child(&UIBrainAddEffect::txtBrainAdd, "txtBrainAdd")
                            .Transition(&UIBrainAddEffect::t0, "t0");
  return b;
}

void UIBrainAddEffect::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---------------------------------------------------------------- binder

void BrainBinder::BindAll() {
  using detail::BindView;
  // Registers the concrete classes, and has to run before objects are created from their URLs, so
  // that the package builds these classes. UIBrainAddEffect is absent because it has no URL; its
  // five derived classes are listed instead. A new view belongs in this list and in
  // DeclareBrainBindings.
  BindView<UIBtnTip>();
  BindView<UIBrainTabBtn>();
  BindView<UIRadarChart>();
  BindView<UIBrainRadarChart>();
  BindView<UIBrainAttributeRender>();
  BindView<UIBrainAttribute>();
  BindView<UIBrainFriendRankRender>();
  BindView<UIBrainFriendRank>();
  BindView<UIBrainFrame>();
  BindView<UIBrainTipFrame>();
  BindView<UIBrainRankRender>();
  BindView<UIBrainRankRenders>();
  BindView<UIBrainRankFrame>();
  BindView<UIBrainAddEffectFrame>();
  BindView<UILogicAddEffect>();
  BindView<UIDigitalAddEffect>();
  BindView<UICreativeAddEffect>();
  BindView<UIAnalysisAddEffect>();
  BindView<UIImaginationEffect>();
}

void DeclareBrainBindings() {
  using detail::DeclareView;
  // The tip button binds nothing; its title is the design's.
  DeclareView<UIBtnTip>({Binding::Child<gui::GTextField>("title")});
  // From here on no list is passed by hand: these views have a Bindings table, unlike the tip
  // button above.
  DeclareView<UIBrainTabBtn>();
  DeclareView<UIRadarChart>();
  DeclareView<UIBrainRadarChart>();
  DeclareView<UIBrainAttributeRender>();
  DeclareView<UIBrainAttribute>();
  DeclareView<UIBrainFriendRankRender>();
  DeclareView<UIBrainFriendRank>();
  DeclareView<UIBrainFrame>();
  DeclareView<UIBrainTipFrame>();
  DeclareView<UIBrainRankRender>();
  DeclareView<UIBrainRankRenders>();
  DeclareView<UIBrainRankFrame>();
  DeclareView<UIBrainAddEffectFrame>();
  DeclareView<UILogicAddEffect>();
  DeclareView<UIDigitalAddEffect>();
  DeclareView<UICreativeAddEffect>();
  DeclareView<UIAnalysisAddEffect>();
  DeclareView<UIImaginationEffect>();
}

}  // namespace game
