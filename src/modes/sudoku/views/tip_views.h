#pragma once
#include <array>
#include <memory>

#include "framework/core/theme_source.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"

namespace gui {
class GList;
class GTextField;
class Transition;
}  // namespace gui

namespace game {
template <class V>
class ViewBindings;
}  // namespace game

namespace game::sudoku {

// The views of the technique tip window ("Sudoku" package, items in Sudoku/parts/tip.xml).
// The window drives them by page names only; the looks are the package's.

// One candidate note of a tip-board cell. ctrlTip: "exclude" (removed by the step),
// "key", "elicit" (part of the pattern) or "none".
class UITipCandidate : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Sudoku/TipCandidate";
  static std::shared_ptr<UITipCandidate> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UITipCandidate>(URL);
  }
  static const ViewBindings<UITipCandidate>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlTip = nullptr;
  gui::GObject* imgBG = nullptr;
};

// One cell of the tip board. ctrlRelate: "none", "num", "layout" (a key unit), "check"
// (the unit looked at); ctrlNum: "raw" (a given), "right", "error"; ctrlTips: "exclude"
// (a cell ruled out by the exclusion lines), "elicit" (a cell a line starts from), "none".
class UITipNode : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Sudoku/TipNode";
  static std::shared_ptr<UITipNode> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UITipNode>(URL); }
  static const ViewBindings<UITipNode>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // The note label of digit d (1..9), or null.
  UITipCandidate* Candidate(int d) const { return d >= 1 && d <= 9 ? lblCdd[d - 1] : nullptr; }

  gui::Controller* ctrlTheme = nullptr;
  gui::Controller* ctrlRelate = nullptr;
  gui::Controller* ctrlNum = nullptr;
  gui::Controller* ctrlTips = nullptr;
  gui::GTextField* txtNum = nullptr;
  std::array<UITipCandidate*, 9> lblCdd{};  // lblCdd1 .. lblCdd9
  gui::GObject* imgExclude = nullptr;
  gui::GObject* imgElicit = nullptr;

 protected:
  void HandleDispose() override;

 private:
  // The digit colour of the "raw" page depends on the theme too: it is taken from the
  // themed swatch "inkGiven" whenever the theme changes.
  void ApplyGivenInk();

  gui::GObject* inkGiven_ = nullptr;
  ThemeFollower theme_;
};

// One exclusion line, drawn down from its pivot (the top centre); the window sets its
// height and rotation.
class UITipLine : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Sudoku/TipLine";
  static std::shared_ptr<UITipLine> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UITipLine>(URL); }
  static const ViewBindings<UITipLine>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GObject* imgLine = nullptr;
};

// The marker over a cell: ctrlColor "red" (the cycling marker) or "blue" (the target).
class UITipMarker : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Sudoku/TipMarker";
  static std::shared_ptr<UITipMarker> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UITipMarker>(URL); }
  static const ViewBindings<UITipMarker>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlColor = nullptr;
  gui::Transition* t0 = nullptr;
};

// The tip window's content. ctrlStage: "before" (the pattern) or "after" (the result);
// ctrlExplain: "text" (a sentence) or "legend" (the note colours, for a step without one).
class UISudokuTipWindow : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Sudoku/SudokuTipWindow";
  static std::shared_ptr<UISudokuTipWindow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISudokuTipWindow>(URL);
  }
  static const ViewBindings<UISudokuTipWindow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlTheme = nullptr;
  gui::Controller* ctrlStage = nullptr;
  gui::Controller* ctrlExplain = nullptr;
  gui::GObject* imgBG = nullptr;
  gui::GList* lstNode = nullptr;
  gui::GTextField* txtName = nullptr;
  gui::GTextField* txtTips = nullptr;
  gui::GButton* btnPreStep = nullptr;
  gui::GButton* btnExecute = nullptr;
};

// Registers the tip views for their items; the "Sudoku" package's binder calls it.
void BindTipViews();
// Declares what each tip view binds, for the package checker.
void DeclareTipViewBindings();

}  // namespace game::sudoku
