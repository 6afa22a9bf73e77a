#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"
#include "modes/sudoku/rules/solution.h"
#include "platform/core/math.h"
#include "platform/gui/timers.h"

namespace gui {
class GObject;
}

namespace game::sudoku {

class UISudokuTipWindow;
class UITipLine;
class UITipMarker;

// One sentence of the explanation: a GameText key and its arguments in placeholder order.
struct TipSentence {
  std::string key;
  std::vector<std::string> args;
  bool operator==(const TipSentence&) const = default;
};

// SUDOKU_TIP: explains the hint step the play window has just applied, on its own copy
// of the board. Stage one shows the board before the step with the pattern highlighted;
// the execute button shows the board after it with the conclusion; a second press
// closes. Opened with the step as its only argument:
//   WindowManager::Open(WindowId::SUDOKU_TIP, onClose, {std::shared_ptr<ISolution>(step)});
// On close it sends SUDOKU_TIP_CLOSE with the placed cell (an int), or -1 for a step
// that only removes notes.
class SudokuTipWindow : public WindowExtend {
 public:
  // Seconds the cycling red marker rests on each cell.
  static constexpr float kMarkerStepSec = 2.0f;
  // Board pitch: cells of 64 units with 1-unit gaps.
  static constexpr float kNodeEdge = 64;
  static constexpr float kNodePitch = 65;

  explicit SudokuTipWindow(std::shared_ptr<ISolution> solution);
  // Accepts exactly one non-null std::shared_ptr<ISolution>.
  static WindowFactory Factory();

  // ---- the texts
  // "R3C7" as the language writes it ("row 3, column 7" in English).
  static std::string CellName(int cell);
  // Cell names joined by the language's cell separator.
  static std::string JoinCells(const std::vector<std::string>& names);
  // The unit kinds named by (block, row, column) values: row, column, block for each
  // value above 0, in that order.
  static std::string AreaName(int block, int row, int col);
  // Items joined by the language's list separator.
  static std::string JoinList(const std::vector<std::string>& items);
  // What the step says before (executed false) or after its execution.
  static std::vector<TipSentence> Sentences(const ISolution& step, bool executed);
  // The sentences translated and filled in, one after the other.
  static std::string Compose(const std::vector<TipSentence>& sentences);
  // The step's display name.
  static std::string DisplayName(const ISolution& step);
  // Whether the step was made for the intuition pass (naked and hidden singles only).
  static bool MadeForIntuition(const ISolution& step);

  // The digit the red marker visits after digit k (0 to start): the next one the map
  // holds in 1..9 order, wrapping round; 0 when it holds none.
  static int NextMarkDigit(const std::map<int, int>& tipNodes, int k);

  // ---- the buttons
  void OnExecuteClick();
  void OnPreStepClick();
  void Refresh();

  // A cell's top-left corner in the window's view.
  platform::Vec2 CellPosition(int cell) const;

  // ---- state
  const ISolution* solution() const { return _solution.get(); }
  bool executed() const { return _executed; }
  const std::map<int, int>& tipNodes() const { return _dicTipNodes; }
  UISudokuTipWindow* uiPanel() const { return _uiPanel; }
  // The markers while they are shown, else null.
  UITipMarker* numTips() const;
  UITipMarker* elicitNumTips() const;
  // The digit the red marker stands on (0: none).
  int markDigit() const { return markDigit_; }
  bool markTickPending() const;
  const std::vector<std::shared_ptr<UITipLine>>& lines() const { return _lstline; }
  // The first fill of the board has ended.
  bool boardReady() const { return _firstRenderDone; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  const Sudoku& ShownBoard() const;
  void RenderBoard();
  void FillStep();
  void RenderNode(int index, gui::GObject* obj);
  void ShowElicitMarker();
  void StartMarkCycle();
  void MarkTick(int k);
  void RemoveMarkCycle();
  void DrawExcludeLines();
  void RemoveLines();
  std::shared_ptr<UITipMarker> MakeMarker(const char* page);
  void PlaceOver(gui::GObject* obj, int cell);

  std::shared_ptr<ISolution> _solution;
  bool _executed = false;
  std::map<int, int> _dicTipNodes;  // digit -> the cell the red marker visits
  UISudokuTipWindow* _uiPanel = nullptr;
  std::shared_ptr<UITipMarker> _numTips;
  std::shared_ptr<UITipMarker> _elicitNumTips;
  std::vector<std::shared_ptr<UITipLine>> _lstline;
  bool _firstRenderDone = false;
  bool _firstRendering = false;

  bool renderAgain_ = false;  // a refresh came during the first fill
  int markDigit_ = 0;
  gui::Timers::Token markTimer_ = 0;
  gui::Timers::Token fillTimer_ = 0;
  ThemeFollower theme_;
};

// Registers SUDOKU_TIP and its views with the "Sudoku" package.
void RegisterSudokuTip();

}  // namespace game::sudoku
