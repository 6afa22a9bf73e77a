#pragma once
#include <array>
#include <memory>

#include "framework/core/theme_source.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_bar.h"
#include "ui/Common/common_views.h"

namespace gui {
class GGroup;
class GList;
class GTextField;
class Transition;
}  // namespace gui

namespace game {
class UIAdGameTipsCom;
class UITopAreaFrame;
}  // namespace game

namespace game::sudoku {

// The views of the "Sudoku" package that the play window, the pause window and the
// technique window drive. Each binds its children by name when built.

// One candidate note of a cell. ctrlTip pages: exclude, key, elicit, none.
class UICandidate : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Sudoku/Candidate";
  static std::shared_ptr<UICandidate> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICandidate>(URL);
  }
  static const ViewBindings<UICandidate>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlTip = nullptr;
  gui::GObject* imgBG = nullptr;
  gui::GObject* imgError = nullptr;
  gui::Transition* tError = nullptr;
};

// One board cell. ctrlRelate: none, num, layout, check; ctrlNum: raw, right, error;
// ctrlTips: exclude, elicit, none. The digit and the notes take the theme's ink for
// the cell's ctrlNum page, set here whenever the page or the theme changes.
class UISudokuNode : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Sudoku/SudokuNode";
  static std::shared_ptr<UISudokuNode> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISudokuNode>(URL);
  }
  static const ViewBindings<UISudokuNode>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  static constexpr int kRaw = 0, kRight = 1, kError = 2;  // ctrlNum pages
  // Selects the ctrlNum page and inks the digit and the notes for it.
  void SetNumPage(int page);
  // The note label of digit d (1..9), or null.
  UICandidate* Candidate(int d) const { return d >= 1 && d <= 9 ? lblCdd[static_cast<size_t>(d - 1)] : nullptr; }

  gui::Controller* ctrlTheme = nullptr;
  gui::Controller* ctrlRelate = nullptr;
  gui::Controller* ctrlNum = nullptr;
  gui::Controller* ctrlTips = nullptr;
  gui::GObject* imgBorder = nullptr;
  gui::GObject* imgSelected = nullptr;
  std::array<UICandidate*, 9> lblCdd{};
  gui::GTextField* txtNum = nullptr;
  gui::GObject* imgExclude = nullptr;
  gui::GTextField* txtExclude = nullptr;
  gui::GObject* imgElicit = nullptr;
  gui::GObject* imgStop = nullptr;
  gui::Transition* tCompletArea = nullptr;
  gui::Transition* tCompleteAll = nullptr;
  gui::Transition* tStart = nullptr;

 protected:
  void HandleDispose() override;

 private:
  void ApplyInk();
  ThemeFollower theme_;
};

// A key of the number pad.
class UIInputNum : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Sudoku/InputNum";
  static std::shared_ptr<UIInputNum> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIInputNum>(URL); }
  static const ViewBindings<UIInputNum>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GTextField* txtNum = nullptr;
  gui::GTextField* txtRemain = nullptr;
  gui::Transition* tDown = nullptr;
};

// A marker over a cell: ctrlColor "red" (a digit to look at) or "blue" (the target).
class UIAniNumTips : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Sudoku/AniNumTips";
  static std::shared_ptr<UIAniNumTips> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIAniNumTips>(URL);
  }
  static const ViewBindings<UIAniNumTips>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlColor = nullptr;
  gui::Transition* t0 = nullptr;
};

// The tutorial's cover over the board: a dim layer with a hole, the hole being one of
// the masks mask1..mask6 (ctrlTip picks which one shows).
class UISudokuGuideFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Sudoku/SudokuGuideFrame";
  static std::shared_ptr<UISudokuGuideFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISudokuGuideFrame>(URL);
  }
  static const ViewBindings<UISudokuGuideFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // mask1..mask6 by number; null outside 1..6.
  gui::GObject* Mask(int n) const { return n >= 1 && n <= 6 ? masks[static_cast<size_t>(n - 1)] : nullptr; }

  gui::Controller* ctrlTip = nullptr;
  std::array<gui::GObject*, 6> masks{};
  gui::GList* lstGuideNode = nullptr;
  std::array<gui::Transition*, 6> transitions{};  // t1..t6
};

// The board: its 81 cells, the tutorial cover and the tutorial's labels.
class UISudokuPlayFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Sudoku/SudokuPlayFrame";
  static std::shared_ptr<UISudokuPlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISudokuPlayFrame>(URL);
  }
  static const ViewBindings<UISudokuPlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // tG1..tG6 by number; null outside 1..6.
  gui::Transition* Guide(int n) const { return n >= 1 && n <= 6 ? tG[static_cast<size_t>(n - 1)] : nullptr; }

  gui::Controller* ctrlTip = nullptr;
  gui::GList* lstNode = nullptr;
  UISudokuGuideFrame* frmGuide = nullptr;
  gui::GObject* imgStop = nullptr;
  std::array<gui::GTextField*, 6> lblTips{};
  gui::GGroup* gTipLabel = nullptr;
  std::array<gui::Transition*, 6> tG{};
};

// The play window's view.
class UISudokuWindow : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Sudoku/SudokuWindow";
  static std::shared_ptr<UISudokuWindow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISudokuWindow>(URL);
  }
  // Also lifts the bottom controls by the screen offset.
  static const ViewBindings<UISudokuWindow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GButton* lblTimer = nullptr;
  UISudokuPlayFrame* frmPlay = nullptr;
  gui::GList* lstInputNum = nullptr;
  UITopAreaFrame* frmTopArea = nullptr;
  gui::GButton* btnNote = nullptr;
  gui::GButton* btnReplay = nullptr;
  gui::GComponent* comPlay = nullptr;
  UIAdGameTipsCom* comAdTips = nullptr;
  gui::GButton* btnClear = nullptr;
  gui::GGroup* gButton = nullptr;

 protected:
  void HandleDispose() override;

 private:
  // The clock and the tools carry theme pages of their own.
  playkit::BottomBar bottom_;
};

// The pause window's view.
class UISudokuStopWindow : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Sudoku/SudokuStopWindow";
  static std::shared_ptr<UISudokuStopWindow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISudokuStopWindow>(URL);
  }
  static const ViewBindings<UISudokuStopWindow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GObject* imgBG = nullptr;
  gui::GButton* btnContinue = nullptr;
  // The board's pause badge drawn above the dim (placed by the window).
  gui::GObject* imgBadge = nullptr;
};

// The clock's icon: pause while the game runs, play while it is paused.
void ShowTimerPaused(gui::GButton* timer, bool paused);

namespace detail {
// Makes the toolkit build the items above as their view classes.
void BindSudokuViews();
// Declares what they bind, for the package checks.
void DeclareSudokuViewBindings();
}  // namespace detail

}  // namespace game::sudoku
