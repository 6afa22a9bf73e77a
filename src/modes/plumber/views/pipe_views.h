#pragma once
#include <memory>
#include <vector>

#include "modes/plumber/rules/pipe_model.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "platform/tween/tween.h"
#include "ui/Common/common_views.h"
#include "modes/plumber/views/pipe_art.h"

namespace gui {
class GGraph;
class GImage;
}

namespace game::plumber {

// A pipe on the board, following its PipeModel: the colour of its water (ctrlColor's
// page index is the colour number) and its turns. A turn shows as a tween of 0.1 s
// per quarter; turns the model makes while one runs are owed and shown one after the
// other when it ends (four quick taps show four quarters), and the model hears
// ONE_PIPE_ROTATE_OVER only once the view has shown them all (ordinary pipes only;
// sources and sinks never turn).
class UIPipeView : public gui::GComponent {
 public:
  static constexpr float kBlendSec = 0.15f;

  explicit UIPipeView(PipeType kind) : kind_(kind) {}
  static const ViewBindings<UIPipeView>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  void BindPipe(const PipePtr& pipeModel);
  void OnColorChange();
  // `turn`: the model's turn in degrees, as its PIPE_ROTATE carries it.
  void RotatePipeUI(float turn);
  // The win spin: one whole turn more in `seconds`, ending where the model stands.
  void Spin(float seconds);

  const PipePtr& pipeModel() const { return _pipeModel; }
  PipeType kind() const { return kind_; }
  bool turning() const { return turning_; }
  // Degrees the model turned that the view has not begun to show.
  float owed() const { return owed_; }
  // Turn tweens begun since the view was built.
  int turnsStarted() const { return turnsStarted_; }
  PipeArt* art() const { return art_.get(); }

  gui::Controller* ctrlColor = nullptr;
  gui::GGraph* imgPipe = nullptr;

 protected:
  void HandleDispose() override;

 private:
  void Turn(float degrees);
  void OnTurnEnd();
  void Unbind();
  bool ReportsTurnEnd() const { return kind_ != PipeType::START && kind_ != PipeType::END; }

  PipeType kind_;
  PipePtr _pipeModel;
  PipeModel::Events::Token token_ = 0;
  std::shared_ptr<PipeArt> art_;
  tween::Tweener turn_, blend_;
  float blendT_ = 1;
  bool turning_ = false;
  float owed_ = 0;
  int turnsStarted_ = 0;
};

class UIStraightPipe final : public UIPipeView {
 public:
  static constexpr const char* URL = "ui://Plumber/StraightPipe";
  UIStraightPipe() : UIPipeView(PipeType::STRAIGHT) {}
  static std::shared_ptr<UIStraightPipe> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStraightPipe>(URL);
  }
};

class UIKneedPipe final : public UIPipeView {
 public:
  static constexpr const char* URL = "ui://Plumber/KneedPipe";
  UIKneedPipe() : UIPipeView(PipeType::KNEED) {}
  static std::shared_ptr<UIKneedPipe> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIKneedPipe>(URL); }
};

class UITModePipe final : public UIPipeView {
 public:
  static constexpr const char* URL = "ui://Plumber/TModePipe";
  UITModePipe() : UIPipeView(PipeType::TMODE) {}
  static std::shared_ptr<UITModePipe> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UITModePipe>(URL); }
};

class UIStartPipe final : public UIPipeView {
 public:
  static constexpr const char* URL = "ui://Plumber/StartPipe";
  UIStartPipe() : UIPipeView(PipeType::START) {}
  static std::shared_ptr<UIStartPipe> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIStartPipe>(URL); }
};

class UIEndPipe final : public UIPipeView {
 public:
  static constexpr const char* URL = "ui://Plumber/EndPipe";
  UIEndPipe() : UIPipeView(PipeType::END) {}
  static std::shared_ptr<UIEndPipe> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIEndPipe>(URL); }
};

// A pipe view of `kind` built from the package (null for DEFAULT).
std::shared_ptr<UIPipeView> CreatePipeView(PipeType kind);

// One cell of the board. Every tap turns its pipes a quarter, also while an earlier turn
// is still shown (the views play them in order); once every pipe view of the cell has
// shown all its turns, it sends PIPE_UI_ROTATE_OVER. A tap that turns nothing (a
// source, a sink, an empty cell) leaves it untouchable.
class UIPipeNode : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Plumber/PipeNode";
  static constexpr const char* kClickSound = "Sound/Plumber/pipe_click";
  static constexpr float kSpinSec = 0.25f;
  static std::shared_ptr<UIPipeNode> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIPipeNode>(URL); }
  static const ViewBindings<UIPipeNode>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Builds the pipe views of cell `_indexInMap` from the current level.
  void InitPipeUI();
  void OnPipeClick();
  void OnPipeUiRotateOver();
  // Every pipe view spins once (the win).
  void RotateAllPipe();

  const std::vector<UIPipeView*>& pipeUIs() const { return _pipeUIs; }
  int indexInMap() const { return _indexInMap; }
  void SetIndexInMap(int index) { _indexInMap = index; }
  int uiRotateCount() const { return _uiRotateCount; }

  gui::GImage* bg = nullptr;

 protected:
  void HandleDispose() override;

 private:
  void ClearPipeUI();
  void AddPipeUI(PipeType kind, const PipePtr& pipe);

  std::vector<UIPipeView*> _pipeUIs;
  std::vector<std::pair<PipePtr, PipeModel::Events::Token>> overTokens_;
  int _pipeCount = 0;
  int _uiRotateCount = 0;
  int _indexInMap = -1;
  uint64_t clickToken_ = 0;
};

namespace detail {
void BindPipeViews();
void DeclarePipeViewBindings();
}  // namespace detail

}  // namespace game::plumber
