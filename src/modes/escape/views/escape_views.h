#pragma once
#include <memory>
#include <vector>

#include "modes/escape/rules/escape_model.h"
#include "modes/escape/rules/escape_solver.h"
#include "platform/gui/events.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "platform/tween/tween.h"
#include "playkit/bottom_area.h"
#include "playkit/bottom_bar.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class Controller;
class GButton;
class GGraph;
class GImage;
class GList;
class GLoader;
class Transition;
}  // namespace gui

namespace game {
class UIAdGameTipsCom;
}  // namespace game

namespace game::escape {

// Page of a block cell's "ctrlType".
enum class BlockType : int { H_left = 0, H_mid = 1, H_right = 2, V_up = 3, V_mid = 4, V_down = 5 };
// Page of a block cell's "ctrlArrow".
enum class BlockArrow : int { None = 0, Up = 1, Left = 2, Right = 3, Down = 4, Circle = 5 };
// Page of the guide arrow's "ctrlType".
enum class ArrowType : int { Arrow = 0, Finger = 1 };

// The colour of one block cell: its piece and tint.
class UIEscapeColor : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeColor";
  static std::shared_ptr<UIEscapeColor> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeColor>(URL);
  }
  static const ViewBindings<UIEscapeColor>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlType = nullptr;
  gui::Controller* ctrlColor = nullptr;
  gui::GLoader* ldShadow = nullptr;
  gui::GLoader* ldColor = nullptr;
};

// The mark on a block cell.
class UIEscapeArrow : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeArrow";
  static std::shared_ptr<UIEscapeArrow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeArrow>(URL);
  }
  static const ViewBindings<UIEscapeArrow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlArrow = nullptr;
  gui::GImage* imgUp = nullptr;
  gui::GImage* imgDown = nullptr;
  gui::GImage* imgLeft = nullptr;
  gui::GImage* imgRight = nullptr;
  gui::GImage* imgCircle = nullptr;
};

// One cell of a block.
class UIEscapeBlock : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeBlock";
  static std::shared_ptr<UIEscapeBlock> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeBlock>(URL);
  }
  static const ViewBindings<UIEscapeBlock>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UIEscapeColor* comColor = nullptr;
  UIEscapeArrow* comArrow = nullptr;
};

// A block on the board: its cells in a row or a column, placed on its first cell.
class UIEscaper : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Escape/Escaper";
  static std::shared_ptr<UIEscaper> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIEscaper>(URL); }
  static const ViewBindings<UIEscaper>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Builds the cells of `block` of the model's board.
  void Init(const Escaper& block, EscapeModel& model);
  // The top-left of the block's current first cell, in the room.
  void RefreshPosition();
  // The free span along the block's line becomes the drag rectangle (root coordinates),
  // zero across the axis so the block only slides along it.
  void UpdateDragBounds();
  // Snaps a released block to whole cells, updates the model and slides the view there;
  // onMoveComplete is raised once it stands.
  void ReFitIndexFromPos();
  void StopMove();
  bool moving() const;

  const Escaper* escaper() const;
  int index() const { return index_; }
  int blockCnt() const { return _blockCnt; }
  UIEscapeBlock* Block(int i) const;
  // Every cell's arrow and shadow hidden (the ghost's look).
  void HideMarks();

  std::vector<UIEscapeBlock*> lstBlock;
  gui::GList* lstBlockList = nullptr;
  gui::EventListener onMoveComplete;

 protected:
  void HandleDispose() override;

 private:
  void Settled();
  EscapeModel* _model = nullptr;
  int index_ = -1;
  int _blockCnt = 0;
  tween::Tweener _moveTweener;
};

// The ghost of a block at a guided step's target.
class UIEscapeGuider : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeGuider";
  static std::shared_ptr<UIEscapeGuider> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeGuider>(URL);
  }
  static const ViewBindings<UIEscapeGuider>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // The block at alpha 0.4 without marks, on its cells moved by the step.
  void Init(const Escaper& block, const SolveStep& step, EscapeModel& model);
  const std::vector<int>& targetCells() const { return _lstSolveBlockIndex; }
  const SolveStep& step() const { return _solveStep; }

  UIEscaper* comEscaper = nullptr;

 private:
  EscapeModel* _model = nullptr;
  SolveStep _solveStep;
  std::vector<int> _lstSolveBlockIndex;
};

// One floor cell; the exit cell shows the door.
class UIEscapeDoor : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeDoor";
  static std::shared_ptr<UIEscapeDoor> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeDoor>(URL);
  }
  static const ViewBindings<UIEscapeDoor>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlDirection = nullptr;
  gui::Controller* ctrlColor = nullptr;
  gui::GImage* imgTop = nullptr;
  gui::GImage* imgLeft = nullptr;
  gui::GImage* imgRight = nullptr;
  gui::GImage* imgDown = nullptr;
  gui::GObject* imgHDoor = nullptr;
  gui::GObject* imgVDoor = nullptr;
};

// The blocks' room, masked to the board.
class UIEscapeRoom : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeRoom";
  static std::shared_ptr<UIEscapeRoom> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeRoom>(URL);
  }
  static const ViewBindings<UIEscapeRoom>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* imgMask = nullptr;
};

// The board: plate, floor list and room.
class UIEscapePlayFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Escape/EscapePlayFrame";
  static constexpr float kPadding = 20;  // plate rim around the cells
  static std::shared_ptr<UIEscapePlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapePlayFrame>(URL);
  }
  static const ViewBindings<UIEscapePlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GImage* imgBG = nullptr;
  gui::GList* lstMap = nullptr;
  UIEscapeRoom* room = nullptr;
};

// The bar under the board, lifted by the screen offset.
class UIEscapeButtons : public playkit::BottomArea<UIEscapeButtons> {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeButtons";
};

// The guide arrow, or the finger in the tutorial.
class UIEscapeGuideArrow : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeGuideArrow";
  static std::shared_ptr<UIEscapeGuideArrow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeGuideArrow>(URL);
  }
  static const ViewBindings<UIEscapeGuideArrow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlDirection = nullptr;
  gui::Controller* ctrlType = nullptr;
  gui::GImage* imgFinger = nullptr;
  gui::GImage* imgArrow = nullptr;
};

// The cover shown while a tip is searched.
class UIEscapeSolving : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeSolving";
  static std::shared_ptr<UIEscapeSolving> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeSolving>(URL);
  }
  static const ViewBindings<UIEscapeSolving>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* imgBG = nullptr;
  gui::Transition* tWait = nullptr;
};

// The content of the Escape window.
class UIEscapeFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Escape/EscapeFrame";
  static std::shared_ptr<UIEscapeFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeFrame>(URL);
  }
  static const ViewBindings<UIEscapeFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GComponent* imgBG = nullptr;
  UIEscapePlayFrame* frmPlay = nullptr;
  gui::GComponent* frmTop = nullptr;
  UIEscapeButtons* frmButtons = nullptr;
  UIEscapeGuideArrow* comArrow = nullptr;
  UIEscapeSolving* frmSolving = nullptr;
  gui::Transition* tReset = nullptr;
};

namespace detail {
void BindEscapeViews();
void DeclareEscapeViewBindings();
}  // namespace detail

}  // namespace game::escape
