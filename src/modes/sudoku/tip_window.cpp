/*
 * Explains one solving step in a window with two stages, the board before the step and the board
 * after it, using text, cell colours, markers and lines. Factory receives the step, OnInit wires
 * the list and the buttons, and Refresh draws everything from the step and the _executed flag,
 * which the two button handlers flip. The first board fill is spread over frames by a timer, and a
 * redraw asked for meanwhile waits for its end. Sentences chooses text keys and arguments from the
 * step's chain, and Compose turns them into the shown text. HandleDispose stops the timers, drops
 * markers and lines, and only then sends the closing message.
 */
#include "modes/sudoku/tip_window.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "framework/core/message.h"
#include "framework/langue/game_text.h"
#include "framework/window/win_tool.h"
#include "modes/sudoku/rules/single_solutions.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "modes/sudoku/views/tip_views.h"

namespace game::sudoku {
namespace {

// Cells are numbered 0..80 row by row, so cell / kRowCells is the row and cell % kRowCells the
// column, both from 0.
constexpr int kCells = 81;
constexpr int kRowCells = 9;

// A missing controller or page leaves the view as it is, so a layout without that page still
// works.
void SelectPage(gui::Controller* c, std::string_view page) {
  if (c && c->HasPage(page)) c->SetSelectedPage(page);
}

std::string Digits(const std::vector<int>& ds) {
  std::vector<std::string> out;
  for (int d : ds) out.push_back(std::to_string(d));
  return SudokuTipWindow::JoinList(out);
}

std::string Cells(const std::vector<int>& cells) {
  std::vector<std::string> out;
  for (int c : cells) out.push_back(SudokuTipWindow::CellName(c));
  return SudokuTipWindow::JoinCells(out);
}

// Keeps only the cells, in the order of entries(); the values listed for each cell are dropped.
std::vector<int> Keys(const IndexLists& lists) {
  std::vector<int> out;
  for (const auto& [cell, values] : lists.entries()) out.push_back(cell);
  return out;
}

// "{0}", "{1}"... replaced by the arguments in one pass, so an argument is never read
// as a placeholder; a placeholder without an argument stays.
std::string Fill(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view number = pattern.substr(i + 1, close - i - 1);
        // Three digits at most keep n at 999 or below, so the sum cannot overflow. Empty braces
        // were already refused by the test on close.
        if (number.size() <= 3 &&
            std::all_of(number.begin(), number.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
          size_t n = 0;
          for (char ch : number) n = n * 10 + static_cast<size_t>(ch - '0');
          if (n < args.size()) {
            out += args[n];
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Copies one ordinary character, or the opening brace of an unusable placeholder. Scanning
    // goes on right behind that brace, so in "{x{0}" the inner {0} is still replaced.
    out += pattern[i++];
  }
  return out;
}

}  // namespace

// Shares ownership of the step, because its boards and chain are read until HandleDispose has sent
// the answer.
SudokuTipWindow::SudokuTipWindow(std::shared_ptr<ISolution> solution) : _solution(std::move(solution)) {
  SetModal(true);
  closeOnBack = true;  // the hint is on the board already: back only closes the explanation
  fitType = FitScreen::Center;
}

WindowFactory SudokuTipWindow::Factory() {
  return [](const WindowArgs& args) -> std::shared_ptr<WindowExtend> {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a shared_ptr to a derived solution class is refused, so the caller must convert it to
    // shared_ptr<ISolution> first.
    const auto* step = args.size() == 1 ? std::any_cast<std::shared_ptr<ISolution>>(&args[0]) : nullptr;
    if (!step || !*step) {
      platform::Log::Error("SudokuTipWindow: opened without a step to explain");
      return nullptr;
    }
    return gui::GObject::Create<SudokuTipWindow>(*step);
  };
}

// ---- texts

std::string SudokuTipWindow::CellName(int cell) {
  return Fill(GameText::SUDOKU_CELL(),
              {std::to_string(SudokuTool::GetNodeRow(cell)), std::to_string(SudokuTool::GetNodeCol(cell))});
}

namespace {
std::string Join(const std::vector<std::string>& items, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += sep;
    out += items[i];
  }
  return out;
}
}  // namespace

std::string SudokuTipWindow::JoinList(const std::vector<std::string>& items) {
  return Join(items, GameText::SUDOKU_LIST_SEPARATOR());
}

std::string SudokuTipWindow::JoinCells(const std::vector<std::string>& names) {
  return Join(names, GameText::SUDOKU_CELL_SEPARATOR());
}

// Tests only whether each value is above zero and names the kind of unit, not its number. That
// lets Sentences pass either unit numbers or list sizes: block 3, row 0, column 5 gives the texts
// SUDOKU_12 and SUDOKU_13, joined in that order.
std::string SudokuTipWindow::AreaName(int block, int row, int col) {
  std::vector<std::string> kinds;
  if (row > 0) kinds.push_back(GameText::SUDOKU_11());
  if (col > 0) kinds.push_back(GameText::SUDOKU_12());
  if (block > 0) kinds.push_back(GameText::SUDOKU_13());
  return JoinList(kinds);
}

// A name without a source text is handed to the lookup itself instead of an empty string.
std::string SudokuTipWindow::DisplayName(const ISolution& step) {
  const std::string_view source = GameText::Source(step.solutionName);
  return GameText::_(source.empty() ? std::string_view(step.solutionName) : source);
}

bool SudokuTipWindow::MadeForIntuition(const ISolution& step) {
  if (const auto* naked = dynamic_cast<const NakedSingleSolution*>(&step)) return naked->isIntuition;
  if (const auto* hidden = dynamic_cast<const HiddenSingleSolution*>(&step)) return hidden->isIntuition;
  return false;
}

// The order of the arguments is a contract with the texts: the first fills {0}, the second {1},
// and so on. An empty result is valid and makes Refresh switch to the legend page.
std::vector<TipSentence> SudokuTipWindow::Sentences(const ISolution& step, bool executed) {
  const SolutionChain& c = step.chain;
  // A negative index means the step has no target cell, so no name is built from it.
  const std::string target = c.elicitIndex >= 0 ? CellName(c.elicitIndex) : std::string();
  const std::string digit = std::to_string(c.elicitNum);
  const std::string checkArea = AreaName(c.checkBlock, c.checkRow, c.checkCol);
  const std::string keyKinds = AreaName(static_cast<int>(c.lstKeyBlock.size()), static_cast<int>(c.lstKeyRow.size()),
                                        static_cast<int>(c.lstKeyCol.size()));
  const std::vector<int> patternCells = Keys(c.dicElicitCandidate);
  const std::string pattern = Cells(patternCells);
  const std::string count = std::to_string(patternCells.size());
  const std::string digits = Digits(c.lstElicitCandidate);

  switch (step.solutionType) {
    case SolutionType::FULL_HOUSE:
      if (executed) return {{"SUDOKU_14", {target, digit}}};
      return {{"SUDOKU_15", {target, checkArea, digit}}};
    case SolutionType::NAKED_SINGLE:
      if (executed) return {{"SUDOKU_14", {target, digit}}};
      return {{MadeForIntuition(step) ? "SUDOKU_18" : "SUDOKU_19", {target, checkArea, digit}}};
    case SolutionType::HIDDEN_SINGLE:
      if (executed) return {{"SUDOKU_14", {target, digit}}};
      return {{MadeForIntuition(step) ? "SUDOKU_16" : "SUDOKU_17", {target, checkArea, digit}}};
    case SolutionType::LOCKED_CANDIDATES: {
      const std::string removed = Cells(Keys(c.dicExcludeCandidate));
      if (executed) return {{"SUDOKU_20", {keyKinds, removed, digits}}};
      // checkArea and count are passed twice because the text addresses arguments by position.
      // With a pattern of two cells, both {4} and {6} become "2".
      return {{"SUDOKU_21", {pattern, checkArea, digits, checkArea, count, removed, count, keyKinds}}};
    }
    case SolutionType::SUBSETS: {
      // Cells losing notes are split into those of the pattern itself and those beyond it. With
      // pattern cells 3 and 4 and removals in 4 and 12, inside is {4} and outside is {12}, so the
      // executed stage uses SUDOKU_25.
      std::vector<int> inside, outside;
      for (int cell : Keys(c.dicExcludeCandidate))
        (c.dicElicitCandidate.HasKey(cell) ? inside : outside).push_back(cell);
      const std::string outsideCells = Cells(outside);
      if (!executed) {
        std::vector<TipSentence> out{{"SUDOKU_26", {pattern, checkArea, digits, checkArea, count}}};
        if (!outside.empty()) out.push_back({"SUDOKU_27", {outsideCells, count, keyKinds}});
        return out;
      }
      if (!inside.empty() && !outside.empty()) return {{"SUDOKU_25", {pattern, keyKinds, outsideCells, digits}}};
      if (!inside.empty()) return {{"SUDOKU_23", {pattern}}};
      if (!outside.empty()) return {{"SUDOKU_24", {keyKinds, outsideCells, digits}}};
      return {};
    }
    case SolutionType::UNIQUE:
      if (executed) return {{"SUDOKU_29", {}}};
      return {{"SUDOKU_28", {pattern, digits, DisplayName(step)}}};
    default:
      return {};
  }
}

// A key without a text is logged and skipped, and the other sentences still appear.
std::string SudokuTipWindow::Compose(const std::vector<TipSentence>& sentences) {
  std::string out;
  for (const TipSentence& s : sentences) {
    const std::string_view source = GameText::Source(s.key);
    if (source.empty()) {
      platform::Log::Error("SudokuTipWindow: no text " + s.key);
      continue;
    }
    // Sentences follow each other with a space (the English ones need it).
    if (!out.empty()) out += ' ';
    out += Fill(GameText::_(source), s.args);
  }
  return out;
}

// Returns the next digit after k that has a cell, wrapping from 9 to 1, or 0 for an empty map.
// With keys 3 and 8 and k = 8 it tries 9, 1, 2 and returns 3. The last digit tried is k itself, so
// a single key is returned again and again.
int SudokuTipWindow::NextMarkDigit(const std::map<int, int>& tipNodes, int k) {
  // At most one lap over the nine digits: an empty map ends here instead of cycling.
  for (int i = 1; i <= 9; ++i) {
    const int d = (k + i - 1) % 9 + 1;
    if (tipNodes.contains(d)) return d;
  }
  return 0;
}

// ---- the window

void SudokuTipWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UISudokuTipWindow*>(contentPane());
  if (!_uiPanel) {
    platform::Log::Error("SudokuTipWindow: its content is not a UISudokuTipWindow");
    return;
  }
  theme_.Follow(_uiPanel->ctrlTheme);
  if (gui::GList* list = _uiPanel->lstNode) {
    list->SetTouchable(false);
    // Must be set before Refresh below, because setting the list's item count draws the cells
    // through this callback.
    list->itemRenderer = [this](int index, gui::GObject* obj) { RenderNode(index, obj); };
  }
  // The buttons are inside the window, so their handlers go with it.
  if (_uiPanel->btnExecute) _uiPanel->btnExecute->onClick.Add([this] { OnExecuteClick(); });
  if (_uiPanel->btnPreStep) _uiPanel->btnPreStep->onClick.Add([this] { OnPreStepClick(); });
  Refresh();
}

// One button does two jobs: the first press shows the stage after the step, the next one closes
// the window. Presses that arrive once closing was requested are ignored.
void SudokuTipWindow::OnExecuteClick() {
  if (closeRequested()) return;
  if (_executed) {
    Close();
    return;
  }
  _executed = true;
  Refresh();
}

// Going back runs the stage-one part of Refresh again. The mark cycle and the lines each clear
// their earlier state first, so nothing is doubled.
void SudokuTipWindow::OnPreStepClick() {
  if (closeRequested() || !_executed) return;
  _executed = false;
  Refresh();
}

// Both boards come ready with the step, so changing the stage computes nothing and alters neither
// of them.
const Sudoku& SudokuTipWindow::ShownBoard() const { return _executed ? _solution->solvedSudoku : _solution->rawSudoku; }

void SudokuTipWindow::Refresh() {
  if (!_uiPanel || !_solution) return;
  RenderBoard();
  if (_uiPanel->btnPreStep) _uiPanel->btnPreStep->SetVisible(_executed);
  SelectPage(_uiPanel->ctrlStage, _executed ? "after" : "before");
  if (_uiPanel->txtName) _uiPanel->txtName->SetText(DisplayName(*_solution));
  ShowElicitMarker();

  const std::string text = Compose(Sentences(*_solution, _executed));
  if (_uiPanel->txtTips) _uiPanel->txtTips->SetText(text);
  SelectPage(_uiPanel->ctrlExplain, text.empty() ? "legend" : "text");
  if (_executed) return;  // the marker and the lines of stage one stay as they are
  const bool intuition = MadeForIntuition(*_solution);
  // Only intuition singles get a drawn explanation: a naked single a marker that walks over the
  // digits its related cells hold, a hidden single lines from the reasons to the excluded cells.
  if (_solution->solutionType == SolutionType::NAKED_SINGLE && intuition) StartMarkCycle();
  if (_solution->solutionType == SolutionType::HIDDEN_SINGLE && intuition) DrawExcludeLines();
}

void SudokuTipWindow::RenderBoard() {
  gui::GList* list = _uiPanel->lstNode;
  if (!list) return;
  if (_firstRendering) {
    // Rows already drawn would keep the old stage: draw them all once the fill ends.
    renderAgain_ = true;
    return;
  }
  // Setting the same count again redraws all 81 cells for the current stage.
  if (_firstRenderDone) {
    list->SetNumItems(kCells);
    return;
  }
  // The first fill: one row of cells per frame, the view untouchable meanwhile.
  _firstRendering = true;
  _uiPanel->SetTouchable(false);
  list->SetNumItems(kRowCells);
  // Nine cells are drawn at once here and FillStep adds nine per update, so the board is complete
  // after eight more updates.
  fillTimer_ = gui::Timers::inst().AddUpdate([this] { FillStep(); }, this);
}

void SudokuTipWindow::FillStep() {
  gui::GList* list = _uiPanel ? _uiPanel->lstNode : nullptr;
  if (!list) return;
  // The list's own item count serves as the progress, so no separate row counter has to be kept in
  // step.
  const int n = std::min(kCells, list->numItems() + kRowCells);
  list->SetNumItems(n);
  if (n < kCells) return;
  gui::Timers::inst().Remove(fillTimer_);
  // Cleared so that HandleDispose does not remove a timer that has already gone.
  fillTimer_ = 0;
  _firstRendering = false;
  _firstRenderDone = true;
  _uiPanel->SetTouchable(true);
  if (std::exchange(renderAgain_, false)) list->SetNumItems(kCells);
}

// The same item is drawn again when the stage changes, so each branch must set visibility and
// pages both ways and not rely on earlier values.
void SudokuTipWindow::RenderNode(int index, gui::GObject* obj) {
  auto* node = dynamic_cast<UITipNode*>(obj);
  if (!node || !_solution) return;
  const Sudoku& board = ShownBoard();
  const SudokuNode* cell = board.GetNode(index);
  const SolutionChain& chain = _solution->chain;
  if (!cell) {
    // A board without cells (a step that was never found): nothing to show.
    if (node->txtNum) node->txtNum->SetVisible(false);
    for (int d = 1; d <= 9; ++d)
      if (UITipCandidate* lbl = node->Candidate(d)) lbl->SetVisible(false);
    SelectPage(node->ctrlRelate, "none");
    SelectPage(node->ctrlTips, "none");
    return;
  }
  const bool hasNum = cell->num != 0;
  if (node->txtNum) {
    node->txtNum->SetVisible(hasNum);
    node->txtNum->SetText(hasNum ? std::to_string(cell->num) : std::string());
  }
  // Index 0 marks a raw cell, 1 an empty cell or a digit CanFill accepts, 2 a digit it refuses.
  // isRaw is tested first, so a raw digit is never shown as refused.
  if (node->ctrlNum)
    node->ctrlNum->SetSelectedIndex(cell->isRaw ? 0 : (!hasNum || board.CanFill(index, cell->num)) ? 1 : 2);
  // The checked area wins over the key area where both cover the cell.
  SelectPage(node->ctrlRelate, chain.IsInCheck(cell->block, cell->row, cell->col)   ? "check"
                               : chain.IsKeyArea(cell->block, cell->row, cell->col) ? "layout"
                                                                                    : "none");
  // Exclusion wins here as well: a pattern cell that also loses notes is shown as excluded.
  SelectPage(node->ctrlTips, chain.IsExcludeNode(index) ? "exclude" : chain.IsElicitNode(index) ? "elicit" : "none");
  for (int d = 1; d <= 9; ++d) {
    UITipCandidate* lbl = node->Candidate(d);
    if (!lbl) continue;
    const bool noted = cell->lstCandidate.Contains(d);
    lbl->SetVisible(noted && !hasNum);
    if (!noted) continue;
    // The first match decides, so a note about to be removed shows "exclude" even if it is also a
    // key or elicit candidate.
    SelectPage(lbl->ctrlTip, chain.IsExcludeCandidate(index, d)  ? "exclude"
                             : chain.IsKeyCandidate(index, d)    ? "key"
                             : chain.IsElicitCandidate(index, d) ? "elicit"
                                                                 : "none");
  }
}

// Gives the cell's top-left corner. Cell 12 lies in column 12 % 9 = 3 and row 12 / 9 = 1, hence
// three pitches right of the list's origin and one below it.
platform::Vec2 SudokuTipWindow::CellPosition(int cell) const {
  platform::Vec2 origin;
  if (_uiPanel && _uiPanel->lstNode) origin = _uiPanel->lstNode->xy();
  return {origin.x + static_cast<float>(cell % kRowCells) * kNodePitch,
          origin.y + static_cast<float>(cell / kRowCells) * kNodePitch};
}

// Returns null after logging when the item cannot be created, so callers must test the result.
std::shared_ptr<UITipMarker> SudokuTipWindow::MakeMarker(const char* page) {
  auto marker = UITipMarker::CreateInstance();
  if (!marker) {
    platform::Log::Error("SudokuTipWindow: the marker item is missing");
    return nullptr;
  }
  marker->SetTouchable(false);
  SelectPage(marker->ctrlColor, page);
  return marker;
}

// Adds the object only when it is not on the panel yet; a marker that merely moves keeps its place
// among the children.
void SudokuTipWindow::PlaceOver(gui::GObject* obj, int cell) {
  obj->SetXY(CellPosition(cell));
  if (obj->parent() != _uiPanel) _uiPanel->AddChild(obj);
}

// A hidden marker is detached but kept for reuse, so only its parent tells whether it is shown.
UITipMarker* SudokuTipWindow::numTips() const {
  return _numTips && _numTips->parent() == _uiPanel ? _numTips.get() : nullptr;
}

UITipMarker* SudokuTipWindow::elicitNumTips() const {
  return _elicitNumTips && _elicitNumTips->parent() == _uiPanel ? _elicitNumTips.get() : nullptr;
}

bool SudokuTipWindow::markTickPending() const { return markTimer_ != 0 && gui::Timers::inst().Exists(markTimer_); }

// Runs in both stages. A step without a valid digit and target cell has its marker detached, not
// destroyed.
void SudokuTipWindow::ShowElicitMarker() {
  const SolutionChain& chain = _solution->chain;
  if (chain.elicitNum <= 0 || chain.elicitIndex < 0 || chain.elicitIndex >= kCells) {
    if (_elicitNumTips) _elicitNumTips->RemoveFromParent();
    return;
  }
  if (!_elicitNumTips) _elicitNumTips = MakeMarker("blue");
  if (_elicitNumTips) PlaceOver(_elicitNumTips.get(), chain.elicitIndex);
}

// May be called when no cycle runs. The marker is only detached, so MarkTick can put the same
// object back.
void SudokuTipWindow::RemoveMarkCycle() {
  if (markTimer_) gui::Timers::inst().Remove(markTimer_);
  markTimer_ = 0;
  markDigit_ = 0;
  if (_numTips) _numTips->RemoveFromParent();
}

void SudokuTipWindow::StartMarkCycle() {
  RemoveMarkCycle();
  _dicTipNodes.clear();
  const SolutionChain& chain = _solution->chain;
  const Sudoku& raw = _solution->rawSudoku;
  for (int cell : raw.GetRelationNodes(chain.elicitIndex)) {
    if (cell == chain.elicitIndex) continue;
    const int d = raw.Num(cell);
    // try_emplace keeps the first cell found for a digit: if 5 stands in two related cells, only
    // the one listed first is marked.
    if (d != 0 && d != chain.elicitNum) _dicTipNodes.try_emplace(d, cell);
  }
  MarkTick(0);
}

// Each tick shows one digit and starts a one-shot timer for the next. With digits 2 and 7 the
// marker goes 2, 7, 2 and so on until RemoveMarkCycle stops it.
void SudokuTipWindow::MarkTick(int k) {
  // The timer that led here has fired, so its id is dropped before any early return could leave it
  // behind.
  markTimer_ = 0;
  const int d = NextMarkDigit(_dicTipNodes, k);
  if (d == 0) return;
  if (!_numTips) _numTips = MakeMarker("red");
  if (!_numTips) return;
  PlaceOver(_numTips.get(), _dicTipNodes.at(d));
  markDigit_ = d;
  markTimer_ = gui::Timers::inst().Add(
      kMarkerStepSec, 1, [this, d] { MarkTick(d); }, this);
}

void SudokuTipWindow::RemoveLines() {
  for (auto& line : _lstline) line->Dispose();
  _lstline.clear();
}

void SudokuTipWindow::DrawExcludeLines() {
  RemoveLines();
  const float half = kNodeEdge / 2;
  for (const auto& [excluded, reasons] : _solution->chain.dicExcludeIndex.entries()) {
    const platform::Vec2 to = CellPosition(excluded);
    for (int reason : reasons) {
      const platform::Vec2 from = CellPosition(reason);
      const float dx = to.x - from.x, dy = to.y - from.y;
      const float length = std::sqrt(dx * dx + dy * dy);
      // A reason in the excluded cell itself has no direction, and its zero length would be a
      // divisor below.
      if (length <= 0) continue;
      auto line = UITipLine::CreateInstance();
      if (!line) {
        platform::Log::Error("SudokuTipWindow: the line item is missing");
        return;
      }
      // Drawn down from its top centre: turned from "down" towards the excluded cell.
      float angle = std::acos(std::clamp(dy / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
      // acos yields 0 to 180 degrees without telling left from right, so a target to the right
      // gets the negative turn. For a target straight to the right, dy is 0, acos gives 90 and the
      // line is turned by -90.
      if (from.x < to.x) angle = -angle;
      // The pivot is also the anchor, so SetXY places the line's top centre. Adding half a cell
      // edge moves that point from the reason cell's corner to its middle; both ends shift alike,
      // so length stays right.
      line->SetPivot(0.5f, 0.0f, true);
      line->SetXY(from.x + half, from.y + half);
      line->SetHeight(length);
      line->SetRotation(angle);
      line->SetTouchable(false);
      _uiPanel->AddChild(line);
      _lstline.push_back(std::move(line));
    }
  }
}

void SudokuTipWindow::HandleDispose() {
  // The timer callbacks capture this, so they have to be gone before the window is.
  if (fillTimer_) gui::Timers::inst().Remove(fillTimer_);
  fillTimer_ = 0;
  RemoveMarkCycle();
  RemoveLines();
  if (_elicitNumTips) _elicitNumTips->Dispose();
  if (_numTips) _numTips->Dispose();
  _elicitNumTips.reset();
  _numTips.reset();
  gui::Timers::inst().RemoveOwner(this);
  theme_.Stop();
  if (_solution) {
    // Sent from the disposal, so the answer does not depend on whether a button or the back key
    // closed the window. canElicitNum decides between the filled cell and -1.
    const int cell = _solution->canElicitNum ? _solution->chain.elicitIndex : -1;
    Message::Send(MsgType::SUDOKU_TIP_CLOSE, std::any(cell));
  }
  WindowExtend::HandleDispose();
}

// Ties the window id to its factory, view class and view bindings, so that opening SUDOKU_TIP
// reaches Factory.
void RegisterSudokuTip() {
  WinTool::AddToPackage("Sudoku", &BindTipViews,
                        {{WindowId::SUDOKU_TIP, SudokuTipWindow::Factory(), ViewClass<UISudokuTipWindow>(), true}});
}

}  // namespace game::sudoku
