/*
 * Runs the board of the play window: InitInfo reads side and level from the shared PlumberModel,
 * fills the list with cells and starts the guide on a guide level. In the guide a tap moves the
 * pointer and advances next_, and the PIPE_UI_ROTATE_OVER that follows moves the touch lock to
 * that step. The third tap, a win, a new InitInfo and disposal all end in StopGuide. The other
 * views here just bind their named parts once their XML is built.
 */
#include "modes/plumber/views/plumber_views.h"

#include <string>

#include "framework/core/message.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtween.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"
#include "ui/Common/view_binding.h"

namespace game::plumber {

using platform::Vec2;

// ---- the board

const ViewBindings<UIPlumberPlayFrame>& UIPlumberPlayFrame::Bindings() {
  static const auto b = [] {
    // The pages are named by side length, "1" up to MAX_MAP_LENGTH, and InitInfo finds them by the
    // same decimal text, so both must keep this form.
    std::vector<std::string> sides;
    for (int n = 1; n <= PlumberDefine::MAX_MAP_LENGTH; ++n) sides.push_back(std::to_string(n));
    return ViewBindings<UIPlumberPlayFrame>()
        .Controller(&UIPlumberPlayFrame::ctrlMapScale, "ctrlMapScale", std::move(sides))
        .Child(&UIPlumberPlayFrame::lstMap, "lstMap")
        .Theme();
  }();
  return b;
}

void UIPlumberPlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void UIPlumberPlayFrame::InitInfo() {
  // The old guide goes first, while its cells are still the ones it hooked; refilling the list
  // below may give those cells other contents.
  StopGuide();
  PlumberModel& model = PlumberModel::inst();
  const int length = model.mapLength;
  if (ctrlMapScale) {
    const std::string page = std::to_string(length);
    if (ctrlMapScale->HasPage(page)) ctrlMapScale->SetSelectedPage(page);
    else platform::Log::Warning("Plumber: no board scale for a side of " + page);
  }
  if (lstMap) {
    lstMap->SetDraggable(false);
    lstMap->SetLayout(gui::ListLayoutType::FlowHorizontal);
    // A side of 5 gives 5 columns and 25 cells; a side of 0 or less gives an empty list that still
    // has one column.
    lstMap->SetColumnCount(length > 0 ? length : 1);
    // Set before SetNumItems so that the cells it makes are filled. It captures this, which is why
    // HandleDispose clears it.
    lstMap->itemRenderer = [this](int index, gui::GObject* item) { OnItemRender(index, item); };
    lstMap->SetNumItems(length > 0 ? length * length : 0);
    lstMap->EnsureBoundsCorrect();
  }
  // The flag is raised before StartGuide, which lowers it again when the guide can't be shown.
  model.guideMode = IsGuideLevel(model.mode, model.level);
  if (model.guideMode) StartGuide();
}

void UIPlumberPlayFrame::OnItemRender(int index, gui::GObject* item) {
  auto* node = dynamic_cast<UIPipeNode*>(item);
  if (!node) return;
  // The index must be set first, since InitPipeUI builds the pipes of the cell it names.
  node->SetIndexInMap(index);
  node->InitPipeUI();
}

UIPipeNode* UIPlumberPlayFrame::NodeAt(int index) const {
  if (!lstMap || index < 0) return nullptr;
  // The list may order its children differently from its items, so the item index is translated
  // and the result checked again.
  const int child = lstMap->ItemIndexToChildIndex(index);
  if (child < 0 || child >= lstMap->numChildren()) return nullptr;
  return dynamic_cast<UIPipeNode*>(lstMap->GetChildAt(child));
}

std::vector<UIPipeNode*> UIPlumberPlayFrame::AllNodes() const {
  std::vector<UIPipeNode*> nodes;
  if (!lstMap) return nodes;
  // Items without a cell view are skipped, so a place in the result equals the cell index only
  // when none is missing.
  for (int i = 0; i < lstMap->numItems(); ++i)
    if (UIPipeNode* n = NodeAt(i)) nodes.push_back(n);
  return nodes;
}

Vec2 UIPlumberPlayFrame::PointerSpotFor(const UIPipeNode* node) const {
  if (!node) return {};
  // Goes through global space because the cell lies inside the list, not directly in this frame. A
  // centre at (200, 150) here puts the pointer at (122, 115), its fingertip on the centre.
  const Vec2 centre = GlobalToLocal(node->LocalToGlobal({node->width() / 2, node->height() / 2}));
  return centre - kFingerTip;
}

// ---- the guide

void UIPlumberPlayFrame::StartGuide() {
  // All three cells are needed: if one is missing, guide_ is emptied before any handler is added,
  // so nothing is left to undo.
  for (int k = 0; k < 3; ++k) guide_[static_cast<size_t>(k)] = NodeAt(kGuideCells[k]);
  for (UIPipeNode* n : guide_)
    if (!n) {
      platform::Log::Warning("Plumber: the guide's cells are not on this board");
      guide_ = {};
      PlumberModel::inst().guideMode = false;
      return;
    }
  if (!_finger) {
    _finger = UICommonGuideFrame::CreateInstance();
    if (!_finger) {
      platform::Log::Error("Plumber: no guide pointer to show");
      guide_ = {};
      PlumberModel::inst().guideMode = false;
      return;
    }
    // The pointer lies over the cell to be tapped, so it must let touches through.
    _finger->SetTouchable(false);
  }
  AddChild(_finger);
  guideClicks_[0] = guide_[0]->onClick.Add([this] { OnPipe1Click(); });
  guideClicks_[1] = guide_[1]->onClick.Add([this] { OnPipe2Click(); });
  guideClicks_[2] = guide_[2]->onClick.Add([this] { OnPipe3Click(); });
  _finger->SetXY(PointerSpotFor(guide_[0]));
  if (_finger->tClick) _finger->tClick->Play(-1, 0);
  next_ = 0;
  OnlyTouchable(0);
  Message::AddListener(MsgType::PIPE_UI_ROTATE_OVER, this, &UIPlumberPlayFrame::OnRotateOver);
  winToken_ = PlumberModel::inst().events().Add([this](PlumberEvent e) {
    if (e == PlumberEvent::ACCESS_ALL_ANSWER && !disposed()) OnWin();
  });
}

void UIPlumberPlayFrame::OnlyTouchable(int which) {
  // A locked cell still shows the turns it was given before.
  for (int k = 0; k < 3; ++k)
    if (UIPipeNode* n = guide_[static_cast<size_t>(k)]) n->SetTouchable(k == which);
}

void UIPlumberPlayFrame::MovePointerTo(const UIPipeNode* node) {
  if (!_finger || !node) return;
  // A quick second tap can come within the 0.5 s move; the running tween is ended so that two
  // don't pull the pointer to different cells.
  _t.Kill();
  _t = gui::TweenMove(_finger.get(), PointerSpotFor(node), kPointerMoveSec);
}

void UIPlumberPlayFrame::OnPipe1Click() {
  // Only the step advances here; the lock follows in OnRotateOver. With next_ at 1, the next turn
  // end unlocks guide_[1] and locks the other two.
  next_ = 1;
  MovePointerTo(guide_[1]);
}

void UIPlumberPlayFrame::OnPipe2Click() {
  next_ = 2;
  MovePointerTo(guide_[2]);
}

void UIPlumberPlayFrame::OnPipe3Click() { StopGuide(); }

void UIPlumberPlayFrame::OnRotateOver() {
  // Every turn that ends settles the guide again, so a cell that unlocked itself
  // while another step is shown is locked again.
  switch (next_) {
    case 0: GuideState1(); break;
    case 1: GuideState2(); break;
    default: GuideState3(); break;
  }
}

void UIPlumberPlayFrame::GuideState1() { OnlyTouchable(0); }
void UIPlumberPlayFrame::GuideState2() { OnlyTouchable(1); }
void UIPlumberPlayFrame::GuideState3() { OnlyTouchable(2); }

void UIPlumberPlayFrame::ResetGuide() {
  if (!guiding()) return;
  // Killed before SetXY, or the running move would carry the pointer away from the first cell
  // again.
  _t.Kill();
  next_ = 0;
  OnlyTouchable(0);
  _finger->SetXY(PointerSpotFor(guide_[0]));
}

void UIPlumberPlayFrame::OnWin() { StopGuide(); }

// Also runs when no guide was started, so each part checks what it undoes. It can be reached from
// a cell's own click or from the win event it stops listening to.
void UIPlumberPlayFrame::StopGuide() {
  _t.Kill();
  Message::RemoveListener(MsgType::PIPE_UI_ROTATE_OVER, this, &UIPlumberPlayFrame::OnRotateOver);
  if (winToken_) PlumberModel::inst().events().Remove(winToken_);
  winToken_ = 0;
  // Only a frame that holds guide cells clears the shared flag. This test must come before guide_
  // is emptied below.
  if (guide_[0]) PlumberModel::inst().guideMode = false;
  for (size_t k = 0; k < guide_.size(); ++k) {
    UIPipeNode* n = guide_[k];
    if (!n) continue;
    // A disposed cell is left alone; a living one gets its touch back, as the guide may have
    // locked it.
    if (!n->disposed()) {
      n->SetTouchable(true);
      if (guideClicks_[k]) n->onClick.Remove(guideClicks_[k]);
    }
    guideClicks_[k] = 0;
  }
  guide_ = {};
  if (_finger) {
    if (_finger->tClick) _finger->tClick->Stop();
    _finger->Dispose();
    _finger.reset();
  }
}

void UIPlumberPlayFrame::HandleDispose() {
  StopGuide();
  if (lstMap) lstMap->itemRenderer = nullptr;
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- the bottom bar, the colour tips and the window

const ViewBindings<UIColorTip>& UIColorTip::Bindings() {
  static const auto b = ViewBindings<UIColorTip>()
                            .Controller(&UIColorTip::ctrlRule, "ctrlRule", {"PURPLE", "YELLOW", "CYAN"})
                            .Theme();
  return b;
}

void UIColorTip::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIPlumberWindow>& UIPlumberWindow::Bindings() {
  static const auto b = ViewBindings<UIPlumberWindow>()
                            .Child(&UIPlumberWindow::playFrame, "playFrame")
                            .Child(&UIPlumberWindow::bottomAreaFrame, "bottomAreaFrame")
                            .Child(&UIPlumberWindow::groupColorTip, "groupColorTip")
                            .Child(&UIPlumberWindow::imgFinishEffect1, "imgFinishEffect1")
                            .Child(&UIPlumberWindow::imgFinishEffect2, "imgFinishEffect2")
                            .Child(&UIPlumberWindow::topAreaFrame, "topAreaFrame")
                            .Child(&UIPlumberWindow::colorTip1, "colorTip1")
                            .Child(&UIPlumberWindow::colorTip2, "colorTip2")
                            .Child(&UIPlumberWindow::colorTip3, "colorTip3")
                            .Transition(&UIPlumberWindow::liuguang, "liuguang")
                            .Theme();
  return b;
}

void UIPlumberWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

void BindPlumberViews() {
  game::detail::BindView<UIPlumberWindow>();
  game::detail::BindView<UIPlumberPlayFrame>();
  game::detail::BindView<UIBottomAreaFrame>();
  game::detail::BindView<UIColorTip>();
}

void DeclarePlumberViewBindings() {
  game::detail::DeclareView<UIPlumberWindow>();
  game::detail::DeclareView<UIPlumberPlayFrame>();
  game::detail::DeclareView<UIBottomAreaFrame>();
  // The dock under the controls, whose theme page the bar keeps.
  gui::PackageChecker::Declare("Plumber", "BottomDock", {game::detail::ThemeController()});
  game::detail::DeclareView<UIColorTip>();
}

}  // namespace detail
}  // namespace game::plumber
