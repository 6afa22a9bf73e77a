/*
 * Shows the pipes of a board cell, keeping each picture in step with its pipe model and passing
 * taps back to the rules. A tap on a cell goes to PlumberTool; the model's events then reach the
 * pipe view, which answers with a turn or a colour blend. When a view has caught up with its model
 * it sends ONE_PIPE_ROTATE_OVER through that model. The cell listens on the same models and
 * announces PIPE_UI_ROTATE_OVER once its pipes have finished. Listeners and tweens capture raw
 * view pointers, so they are removed before a view goes.
 */
#include "modes/plumber/views/pipe_views.h"

#include <cmath>
#include <utility>

#include "framework/core/message.h"
#include "framework/sound/sound_tool.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gtween.h"
#include "ui/Common/view_binding.h"

namespace game::plumber {

namespace {

// The clockwise turn from what the view shows to the model, treating a hair's
// breadth either way of a whole circle as none.
float TurnToShow(float modelRotation, float viewRotation) {
  const float d = ViewTurn(modelRotation, viewRotation);
  // A difference of 359.7 counts as 0, so rounding noise cannot start an almost full extra turn;
  // 90 stays 90.
  return d < 0.5f || d > 359.5f ? 0.0f : d;
}

float Normalized(float degrees) {
  // Rounding comes before the wrap: 359.8 becomes 360 and then 0, while -90 gives a remainder of
  // -90 and ends as 270.
  float r = std::fmod(std::round(degrees), 360.0f);
  if (r < 0) r += 360.0f;
  return r;
}

}  // namespace

// ---- pipe views

const ViewBindings<UIPipeView>& UIPipeView::Bindings() {
  static const auto b =
      ViewBindings<UIPipeView>()
          .Controller(&UIPipeView::ctrlColor, "ctrlColor",
                      {"WHITE", "RED", "BLUE", "PURPLE", "GREEN", "YELLOW", "CYAN"})
          .Child(&UIPipeView::imgPipe, "imgPipe");
  return b;
}

void UIPipeView::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // Needed before BindPipe, which sets the pipe's colour on it.
  art_ = std::make_shared<PipeArt>(kind_);
  if (imgPipe) imgPipe->SetNativeObject(art_);
}

void UIPipeView::BindPipe(const PipePtr& pipeModel) {
  // The old model must lose its listener first, or it would go on turning this view. A null pipe
  // leaves the view unbound.
  Unbind();
  _pipeModel = pipeModel;
  if (!_pipeModel) return;
  token_ = _pipeModel->AddListener([this](PlumberEvent e, const PipeModel&, float turn) {
    if (disposed()) return;
    if (e == PlumberEvent::PIPE_COLOR_CHANGE) OnColorChange();
    else if (e == PlumberEvent::PIPE_ROTATE) RotatePipeUI(turn);
  });
  if (ctrlColor) ctrlColor->SetSelectedIndex(_pipeModel->GetColorIndex());
  if (art_) art_->SetColor(_pipeModel->pipeColor);
}

void UIPipeView::Unbind() {
  if (_pipeModel && token_) _pipeModel->RemoveListener(token_);
  token_ = 0;
  _pipeModel.reset();
}

void UIPipeView::OnColorChange() {
  if (!_pipeModel) return;
  if (ctrlColor) ctrlColor->SetSelectedIndex(_pipeModel->GetColorIndex());
  // An unchanged colour starts no blend, so a repeated event does not disturb one already running.
  if (!art_ || art_->color() == _pipeModel->pipeColor) return;
  // Water runs in over a moment rather than popping in.
  art_->BlendTo(_pipeModel->pipeColor);
  // Two running tweens would both write blendT_, so the old one goes before the progress restarts
  // at 0.
  blend_.Kill();
  blendT_ = 0;
  // Held weakly so that the tween does not keep the drawing alive after HandleDispose drops it.
  std::weak_ptr<PipeArt> art = art_;
  blend_ = tween::To<float>([this] { return blendT_; },
                            [this, art](float v) {
                              blendT_ = v;
                              if (auto a = art.lock()) a->SetBlend(v);
                            },
                            1.0f, kBlendSec)
               .SetEase(tween::Ease::Linear)
               .SetOwner(this);
}

void UIPipeView::RotatePipeUI(float turn) {
  if (!_pipeModel) return;
  // Counted, not read off the model: four quarters come back to where they began.
  if (std::isfinite(turn) && turn > 0) owed_ += turn;
  // Turns that arrive during a turn only add up: two taps of 90 leave 180 owed, which OnTurnEnd
  // plays as one turn.
  if (turning_ || owed_ < 0.5f) return;
  const float d = std::exchange(owed_, 0.0f);
  Turn(d);
}

void UIPipeView::Turn(float degrees) {
  // It stays touchable: a tap on it mid-turn reaches its cell and is shown next.
  turning_ = true;
  ++turnsStarted_;
  // The target may pass 360: a quarter from 270 runs on to 360 instead of back to 0, and OnTurnEnd
  // wraps the result.
  turn_ = gui::TweenRotate(this, rotation() + degrees, TurnSeconds(degrees))
              .SetEase(tween::Ease::Linear)
              .OnComplete([this] { OnTurnEnd(); });
}

void UIPipeView::OnTurnEnd() {
  SetRotation(Normalized(rotation()));
  if (_pipeModel) {
    // What was owed meanwhile, else whatever still parts the view from the model.
    float d = std::exchange(owed_, 0.0f);
    // The model is consulted only when nothing is owed, since four owed quarters (360) would look
    // like no difference at all.
    if (d < 0.5f) d = TurnToShow(_pipeModel->rotation, rotation());
    if (d != 0) {
      Turn(d);
      return;
    }
  }
  turning_ = false;
  // Reached only when no further turn follows, so a chain of turns reports its end once.
  if (_pipeModel && ReportsTurnEnd()) _pipeModel->SendEvent(PlumberEvent::ONE_PIPE_ROTATE_OVER);
}

void UIPipeView::Spin(float seconds) {
  // The spin ends the level: a turn still under way is cut short.
  turn_.Kill();
  turning_ = false;
  owed_ = 0;
  const float target = _pipeModel ? Normalized(_pipeModel->rotation) : Normalized(rotation());
  // Snapping to the model's rotation first makes the full circle end where the pipe really stands.
  // Its completion sends no turn-over event.
  SetRotation(target);
  turn_ = gui::TweenRotate(this, target + 360.0f, seconds)
              .SetEase(tween::Ease::OutQuad)
              .OnComplete([this] { SetRotation(Normalized(rotation())); });
}

void UIPipeView::HandleDispose() {
  // The tween callbacks use this view and its drawing, so they stop before either is released.
  turn_.Kill();
  blend_.Kill();
  Unbind();
  if (imgPipe) imgPipe->SetNativeObject(nullptr);
  art_.reset();
  gui::GComponent::HandleDispose();
}

std::shared_ptr<UIPipeView> CreatePipeView(PipeType kind) {
  switch (kind) {
    case PipeType::STRAIGHT: return UIStraightPipe::CreateInstance();
    case PipeType::KNEED: return UIKneedPipe::CreateInstance();
    case PipeType::TMODE: return UITModePipe::CreateInstance();
    case PipeType::START: return UIStartPipe::CreateInstance();
    case PipeType::END: return UIEndPipe::CreateInstance();
    case PipeType::DEFAULT: break;
  }
  // AddPipeUI skips a null view, so a DEFAULT pipe gets no picture.
  return nullptr;
}

// ---- cells

const ViewBindings<UIPipeNode>& UIPipeNode::Bindings() {
  static const auto b = ViewBindings<UIPipeNode>().Child(&UIPipeNode::bg, "bg").Theme();
  return b;
}

void UIPipeNode::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  clickToken_ = onClick.Add([this] { OnPipeClick(); });
}

void UIPipeNode::ClearPipeUI() {
  for (auto& [pipe, token] : overTokens_) pipe->RemoveListener(token);
  overTokens_.clear();
  // The vector holds plain pointers; the views live as children of the cell.
  for (UIPipeView* v : _pipeUIs) v->Dispose();
  _pipeUIs.clear();
  _pipeCount = 0;
  _uiRotateCount = 0;
}

void UIPipeNode::InitPipeUI() {
  // Rows of the grid are reused: whatever the last cell showed goes first.
  ClearPipeUI();
  // OnPipeClick may have switched touch off for the cell's previous content.
  SetTouchable(true);
  const PlumberModel& model = PlumberModel::inst();
  const int count = model.GetPipeCount(_indexInMap);
  const PipeList* pipes = model.GetPipeModel(_indexInMap);
  const PipeType type = model.GetPipeType(_indexInMap);
  if (count == 0 || !pipes) return;
  if (count == 2) {
    if (type == PipeType::KNEED || type == PipeType::STRAIGHT)
      for (const PipePtr& p : *pipes) AddPipeUI(type, p);
  } else if (count == 1) {
    AddPipeUI(type, pipes->front());
  } else {
    platform::Log::Error("节点中水管数非法，>2 或 < 0");
  }
  // Counts the views really created, since OnPipeUiRotateOver waits for this many.
  _pipeCount = static_cast<int>(_pipeUIs.size());
}

void UIPipeNode::AddPipeUI(PipeType kind, const PipePtr& pipe) {
  std::shared_ptr<UIPipeView> view = CreatePipeView(kind);
  if (!view) return;
  AddChild(view);
  view->SetPivot(0.5f, 0.5f, true);
  view->SetXY(width() / 2, height() / 2);
  // A cell 60 wide gives a scale of 0.5 for art drawn in a 120 square.
  view->SetScale(width() / PipeArt::kCell, height() / PipeArt::kCell);
  _pipeUIs.push_back(view.get());
  // As the model stands (its start rotation while the board is being built).
  view->SetRotation(pipe->rotation);
  view->BindPipe(pipe);
  // Sources and sinks get no listener and so never count towards the end of a turn.
  if (kind == PipeType::STRAIGHT || kind == PipeType::KNEED || kind == PipeType::TMODE) {
    auto token = pipe->AddListener([this](PlumberEvent e, const PipeModel&, float) {
      if (e == PlumberEvent::ONE_PIPE_ROTATE_OVER && !disposed()) OnPipeUiRotateOver();
    });
    // The token is only good for the model that issued it, so the two are stored together.
    overTokens_.emplace_back(pipe, token);
  }
}

void UIPipeNode::OnPipeClick() {
  const TapResult r = PlumberTool::inst().RotatePipeModel(_indexInMap, true);
  if (r.fullCircle) Message::Send(MsgType::ROTATE_ONE_CIRCLE);
  // A cell that turns stays tappable: taps during a turn are shown after it.
  if (!r.turned) SetTouchable(false);
  // Plays for every tap, including one that turned nothing.
  SoundTool::inst().PlaySoundEffect(kClickSound);
}

void UIPipeNode::OnPipeUiRotateOver() {
  // With two pipes the first end gives 1 and returns; the second gives 2, resets the count for the
  // next tap and sends the message.
  if (++_uiRotateCount < _pipeCount) return;
  _uiRotateCount = 0;
  Message::Send(MsgType::PIPE_UI_ROTATE_OVER);
}

void UIPipeNode::RotateAllPipe() {
  for (UIPipeView* v : _pipeUIs) v->Spin(kSpinSec);
}

void UIPipeNode::HandleDispose() {
  if (clickToken_) onClick.Remove(clickToken_);
  clickToken_ = 0;
  // These listeners capture the cell, and the models may outlive it.
  for (auto& [pipe, token] : overTokens_) pipe->RemoveListener(token);
  overTokens_.clear();
  _pipeUIs.clear();
  ThemedView<gui::GComponent>::HandleDispose();
}

namespace detail {

void BindPipeViews() {
  game::detail::BindView<UIStraightPipe>();
  game::detail::BindView<UIKneedPipe>();
  game::detail::BindView<UITModePipe>();
  game::detail::BindView<UIStartPipe>();
  game::detail::BindView<UIEndPipe>();
  game::detail::BindView<UIPipeNode>();
}

// Lists the same view types as BindPipeViews; keep the two in step when adding one.
void DeclarePipeViewBindings() {
  game::detail::DeclareView<UIStraightPipe>();
  game::detail::DeclareView<UIKneedPipe>();
  game::detail::DeclareView<UITModePipe>();
  game::detail::DeclareView<UIStartPipe>();
  game::detail::DeclareView<UIEndPipe>();
  game::detail::DeclareView<UIPipeNode>();
}

}  // namespace detail
}  // namespace game::plumber
