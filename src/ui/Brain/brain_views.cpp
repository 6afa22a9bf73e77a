#include "ui/Brain/brain_views.h"

#include <string>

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

namespace {

// How much of the polygon's inside shows through: the rim stays solid.
constexpr float kPolygonMaskAlpha = 0.6f;

void ShowIf(gui::GObject* o, bool visible) {
  if (o) o->SetVisible(visible);
}

void SetLabel(gui::GTextField* t, const std::string& s) {
  if (t) t->SetText(s);
}

}  // namespace

void UIBrainTabBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  BindTheme();
}

// ---------------------------------------------------------------- radar chart

void UIRadarChart::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  frmShape = GetChild<UINoFillPolygon>("frmShape");
  for (size_t i = 0; i < frmLines.size(); ++i) frmLines[i] = GetChild<gui::GGraph>("frmLine" + std::to_string(i));
  if (!frmShape) return;
  // The chart's card draws the web; of the common base only the two polygons show.
  for (const auto& child : frmShape->children())
    if (child.get() != frmShape->graphPolygon && child.get() != frmShape->graphMask) child->SetVisible(false);
  // The value polygon masks the rim polygon from inside, letting part of it through.
  if (frmShape->graphPolygon) frmShape->graphPolygon->SetAlpha(kPolygonMaskAlpha);
}

void UIBrainRadarChart::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  frmSelfRadarChart = GetChild<UIRadarChart>("frmSelfRadarChart");
  imgBg = GetChild("imgBg");
  imgBgMask = GetChild("imgBgMask");
}

void UIBrainRadarChart::Init() {
  _brainModel = &BrainModel::inst();
  // Raised before the first drawing, which bakes the edges in.
  if (!savedAntiAliasing_) savedAntiAliasing_ = RenderQuality::antiAliasing();
  RenderQuality::SetAntiAliasing(kAntiAliasing);
  RefreshSelfBrainRadarChart();
  if (!valueToken_)
    valueToken_ = _brainModel->AddListener(BrainEvent::BRAIN_VALUE_UPDATE, [this] { RefreshSelfBrainRadarChart(); });
}

void UIBrainRadarChart::RefreshSelfBrainRadarChart() {
  if (!_brainModel || !frmSelfRadarChart) return;
  DrawBrainRadarChart(frmSelfRadarChart, _brainModel->dicBrainValue, _brainModel->currBrainValueUpperLimit,
                      SELF_RADAR_CHART_COLOR, frmSelfRadarChart->frmLines);
}

void UIBrainRadarChart::DrawBrainRadarChart(UIRadarChart* chart, const std::map<BrainType, int>& values,
                                            int upperLimit, platform::Color color,
                                            const std::array<gui::GGraph*, 5>& arrLine) {
  if (!chart) return;
  const brain_radar::Shape shape = brain_radar::Compute(values, upperLimit, {chart->width(), chart->height()});
  for (size_t i = 0; i < arrLine.size(); ++i) {
    gui::GGraph* line = arrLine[i];
    if (!line) continue;
    const brain_radar::AxisLine& l = shape.lines[i];
    line->SetVisible(l.visible);
    if (!l.visible) continue;
    line->SetWidth(l.width);
    line->SetRotation(l.rotation);
    line->SetColor(color);
  }
  UINoFillPolygon* base = chart->frmShape;
  if (!base) return;
  base->SetVisible(shape.polygonVisible);
  if (!shape.polygonVisible) return;
  // Without multisampling, a half-covered outline pixel stands in for the edge samples.
  const bool smooth = RenderQuality::smoothEdges();
  const float edge = smooth ? 1.0f : 0.0f;
  platform::Color edgeColor = color;
  edgeColor.a *= 0.5f;
  const float w = chart->width(), h = chart->height();
  if (base->graphPolygon) base->graphPolygon->DrawPolygon(w, h, shape.polygon, color, edge, edgeColor);
  if (base->graphMask)
    base->graphMask->DrawPolygon(w, h, brain_radar::Offset(shape.polygon, brain_radar::kRimOffset), color, edge,
                                 edgeColor);
}

void UIBrainRadarChart::HandleDispose() {
  if (valueToken_ && _brainModel) _brainModel->RemoveListener(BrainEvent::BRAIN_VALUE_UPDATE, valueToken_);
  valueToken_ = 0;
  _brainModel = nullptr;
  if (savedAntiAliasing_) RenderQuality::SetAntiAliasing(*savedAntiAliasing_);
  savedAntiAliasing_.reset();
  gui::GComponent::HandleDispose();
}

// ---------------------------------------------------------------- attribute list

void UIBrainAttributeRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgBg = GetChild("imgBg");
  txtBrainType = GetChild<gui::GTextField>("txtBrainType");
  txtBrainValue = GetChild<gui::GTextField>("txtBrainValue");
  txtBrainTop = GetChild<gui::GTextField>("txtBrainTop");
  BindTheme();
}

void UIBrainAttribute::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  lstBrainAttribute = GetChild<gui::GList>("lstBrainAttribute");
}

void UIBrainAttribute::Init() {
  _brainModel = &BrainModel::inst();
  if (lstBrainAttribute) lstBrainAttribute->itemRenderer = [this](int index, gui::GObject* row) { RenderRow(index, row); };
  RefreshBrainAttributeList();
  if (!valueToken_)
    valueToken_ = _brainModel->AddListener(BrainEvent::BRAIN_VALUE_UPDATE, [this] { RefreshBrainAttributeList(); });
}

void UIBrainAttribute::RefreshBrainAttributeList() {
  if (lstBrainAttribute && _brainModel) lstBrainAttribute->SetNumItems(static_cast<int>(_brainModel->arrBrainType.size()));
}

void UIBrainAttribute::RenderRow(int index, gui::GObject* obj) {
  auto* row = dynamic_cast<UIBrainAttributeRender*>(obj);
  if (!row || !_brainModel || index < 0 || index >= static_cast<int>(_brainModel->arrBrainType.size())) return;
  const BrainType type = _brainModel->arrBrainType[static_cast<size_t>(index)];
  const int value = _brainModel->GetBrainValue(type);
  ShowIf(row->imgBg, index % 2 == 0);
  SetLabel(row->txtBrainType, BrainModel::GetBrainTypeDesc(type));
  SetLabel(row->txtBrainValue, std::to_string(value));
  SetLabel(row->txtBrainTop, std::to_string(BrainModel::GetBrainTop(value)) + "%");
}

void UIBrainAttribute::HandleDispose() {
  if (valueToken_ && _brainModel) _brainModel->RemoveListener(BrainEvent::BRAIN_VALUE_UPDATE, valueToken_);
  valueToken_ = 0;
  _brainModel = nullptr;
  if (lstBrainAttribute) lstBrainAttribute->itemRenderer = nullptr;
  gui::GComponent::HandleDispose();
}

// ---------------------------------------------------------------- friend panel

void UIBrainFriendRankRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlIsSelf = GetController("ctrlIsSelf");
  txtRank = GetChild<gui::GTextField>("txtRank");
  txtName = GetChild<gui::GTextField>("txtName");
  txtBrain = GetChild<gui::GTextField>("txtBrain");
}

void UIBrainFriendRank::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  ctrlTheme = GetController("ctrlTheme");
  btnLoginInFacebook = GetChild<gui::GButton>("btnLoginInFacebook");
  btnInviteFriend = GetChild<gui::GButton>("btnInviteFriend");
  lstFriend = GetChild<gui::GList>("lstFriend");
  frmSelfRank = GetChild<UIBrainFriendRankRender>("frmSelfRank");
}

void UIBrainFriendRank::Init(BrainController* brainController) {
  Release();
  _brainModel = &BrainModel::inst();
  _brainController = brainController;
  if (lstFriend) {
    lstFriend->itemRenderer = [this](int index, gui::GObject* row) { OnFriendRankListRender(index, row); };
    itemToken_ = lstFriend->onClickItem.Add([this](gui::EventContext& ctx) {
      auto* row = std::any_cast<gui::GObject*>(&ctx.data);
      const int child = row && *row ? lstFriend->GetChildIndex(*row) : -1;
      if (_brainController && child >= 0) _brainController->ClickFriendListItemHandle(lstFriend->ChildIndexToItemIndex(child));
    });
  }
  if (btnLoginInFacebook)
    loginToken_ = btnLoginInFacebook->onClick.Add([this] {
      if (_brainController) _brainController->ClickFacebookLoginHandle();
    });
  if (btnInviteFriend)
    inviteToken_ = btnInviteFriend->onClick.Add([this] {
      if (_brainController) _brainController->ClickFacebookInviteHandle();
    });
  if (_brainController) _brainController->FacebookFriendInit();
}

void UIBrainFriendRank::Release() {
  if (loginToken_ && btnLoginInFacebook) btnLoginInFacebook->onClick.Remove(loginToken_);
  if (inviteToken_ && btnInviteFriend) btnInviteFriend->onClick.Remove(inviteToken_);
  if (itemToken_ && lstFriend) lstFriend->onClickItem.Remove(itemToken_);
  if (lstFriend) lstFriend->itemRenderer = nullptr;
  loginToken_ = inviteToken_ = itemToken_ = 0;
  _brainController = nullptr;
  _brainModel = nullptr;
}

void UIBrainFriendRank::HandleDispose() {
  Release();
  gui::GComponent::HandleDispose();
}

// ---------------------------------------------------------------- the brain page

void UIBrainFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  ctrlState = GetController("ctrlState");
  imgBangs = GetChild("imgBangs");
  txtTotalBrain = GetChild<gui::GTextField>("txtTotalBrain");
  frmRadarChart = GetChild<UIBrainRadarChart>("frmRadarChart");
  frmBrainAttribute = GetChild<UIBrainAttribute>("frmBrainAttribute");
  frmBrainFriendRank = GetChild<UIBrainFriendRank>("frmBrainFriendRank");
  btnTip = GetChild<gui::GButton>("btnTip");
  btnBrainAttribute = GetChild<gui::GButton>("btnBrainAttribute");
  btnBrainFriendRank = GetChild<gui::GButton>("btnBrainFriendRank");
  frmLobbyState = GetChild<UILobbyStateBtnFrame>("frmLobbyState");
}

// ---------------------------------------------------------------- tip window

void UIBrainTipFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  txtBrainGames = GetChild<gui::GTextField>("txtBrainGames");
  frame = GetChild<gui::GComponent>("frame");
}

// ---------------------------------------------------------------- rank window

void UIBrainRankRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlIsSelf = GetController("ctrlIsSelf");
  ctrlRank = GetController("ctrlRank");
  txtRank = GetChild<gui::GTextField>("txtRank");
  txtRank2 = GetChild<gui::GTextField>("txtRank2");
  txtName = GetChild<gui::GTextField>("txtName");
  txtBrain = GetChild<gui::GTextField>("txtBrain");
}

void UIBrainRankRenders::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  for (size_t i = 0; i < frmRenders.size(); ++i)
    frmRenders[i] = GetChild<UIBrainRankRender>("frmRender" + std::to_string(i));
}

void UIBrainRankFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  frame = GetChild<gui::GComponent>("frame");
  title = GetChild<gui::GTextField>("title");
  frmRenders = GetChild<UIBrainRankRenders>("frmRenders");
}

// ---------------------------------------------------------------- gain effects

void UIBrainAddEffectFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  holder = GetChild("holder");
}

void UIBrainAddEffect::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  txtBrainAdd = GetChild<gui::GTextField>("txtBrainAdd");
  t0 = GetTransition("t0");
}

// ---------------------------------------------------------------- binder

void BrainBinder::BindAll() {
  using detail::BindView;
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
  using detail::ThemeController;
  DeclareView<UIBtnTip>({Binding::Child<gui::GTextField>("title")});
  DeclareView<UIBrainTabBtn>({ThemeController(), Binding::Child<gui::GTextField>("title")});
  std::vector<Binding> lines{Binding::Child<UINoFillPolygon>("frmShape")};
  for (int i = 0; i < 5; ++i) lines.push_back(Binding::Child<gui::GGraph>("frmLine" + std::to_string(i)));
  DeclareView<UIRadarChart>(lines);
  DeclareView<UIBrainRadarChart>({ThemeController(), Binding::Child<UIRadarChart>("frmSelfRadarChart"),
                                  Binding::Child<gui::GObject>("imgBg"), Binding::Child<gui::GObject>("imgBgMask")});
  DeclareView<UIBrainAttributeRender>({ThemeController(), Binding::Child<gui::GObject>("imgBg"),
                                       Binding::Child<gui::GTextField>("txtBrainType"),
                                       Binding::Child<gui::GTextField>("txtBrainValue"),
                                       Binding::Child<gui::GTextField>("txtBrainTop")});
  DeclareView<UIBrainAttribute>({ThemeController(), Binding::Child<gui::GList>("lstBrainAttribute")});
  DeclareView<UIBrainFriendRankRender>({Binding::Controller("ctrlIsSelf", {"0", "1"}),
                                        Binding::Child<gui::GTextField>("txtRank"),
                                        Binding::Child<gui::GTextField>("txtName"),
                                        Binding::Child<gui::GTextField>("txtBrain")});
  DeclareView<UIBrainFriendRank>({ThemeController(), Binding::Controller("ctrlState", {"login", "list"}),
                                  Binding::Child<gui::GButton>("btnLoginInFacebook"),
                                  Binding::Child<gui::GButton>("btnInviteFriend"), Binding::Child<gui::GList>("lstFriend"),
                                  Binding::Child<UIBrainFriendRankRender>("frmSelfRank")});
  DeclareView<UIBrainFrame>(
      {ThemeController(), Binding::Controller("ctrlState", {"attribute", "friend"}), Binding::Child<gui::GObject>("imgBangs"),
       Binding::Child<gui::GTextField>("txtTotalBrain"), Binding::Child<UIBrainRadarChart>("frmRadarChart"),
       Binding::Child<UIBrainAttribute>("frmBrainAttribute"), Binding::Child<UIBrainFriendRank>("frmBrainFriendRank"),
       Binding::Child<gui::GButton>("btnTip"), Binding::Child<gui::GButton>("btnBrainAttribute"),
       Binding::Child<gui::GButton>("btnBrainFriendRank"), Binding::Child<UILobbyStateBtnFrame>("frmLobbyState")});
  DeclareView<UIBrainTipFrame>({ThemeController(), Binding::Child<gui::GTextField>("txtBrainGames"),
                                Binding::Child<gui::GComponent>("frame")});
  DeclareView<UIBrainRankRender>({Binding::Controller("ctrlIsSelf", {"0", "1"}),
                                  Binding::Controller("ctrlRank", {"0", "1", "2", "3"}),
                                  Binding::Child<gui::GTextField>("txtRank"), Binding::Child<gui::GTextField>("txtRank2"),
                                  Binding::Child<gui::GTextField>("txtName"), Binding::Child<gui::GTextField>("txtBrain")});
  std::vector<Binding> rows;
  for (int i = 0; i < 15; ++i) rows.push_back(Binding::Child<UIBrainRankRender>("frmRender" + std::to_string(i)));
  DeclareView<UIBrainRankRenders>(rows);
  DeclareView<UIBrainRankFrame>({Binding::Child<gui::GComponent>("frame"), Binding::Child<gui::GTextField>("title"),
                                 Binding::Child<UIBrainRankRenders>("frmRenders")});
  DeclareView<UIBrainAddEffectFrame>({Binding::Child<gui::GObject>("holder")});
  const std::vector<Binding> effect{Binding::Child<gui::GTextField>("txtBrainAdd"), Binding::Transition("t0")};
  DeclareView<UILogicAddEffect>(effect);
  DeclareView<UIDigitalAddEffect>(effect);
  DeclareView<UICreativeAddEffect>(effect);
  DeclareView<UIAnalysisAddEffect>(effect);
  DeclareView<UIImaginationEffect>(effect);
}

}  // namespace game
