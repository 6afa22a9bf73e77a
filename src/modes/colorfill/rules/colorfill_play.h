#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/rules/colorfill_tool.h"

namespace game::colorfill {

// Which fill rule applies: ColorFill tests locks, arrows and number cells; FillOneLine
// plays every cell as a plain one (its keys and locks still re-close on a cut).
enum class GridRules { ColorFill, FillOneLine };

// What the last operations changed, for the window to draw and animate.
struct PlayChanges {
  std::vector<int32_t> filled;  // cells added to paths, in order
  std::vector<int32_t> cut;     // cells emptied, in order (each path tail first)
  // Every cell whose look may have changed: the above, their neighbours on the path,
  // and every key and lock cell when the lock state changed. Sorted, no repeats.
  std::vector<int32_t> redraw;
  bool locksClosed = false;  // emptying a key closed the locks and cut the paths through them
  int clearSounds = 0;       // cuts that play the clear sound
  bool empty() const { return filled.empty() && cut.empty() && redraw.empty(); }
};

// A cut back of one path, as the window animates it: positions on the colour's path
// from `from` (its last cell) down to `to` (the touched cell, which becomes the head).
struct CutPlan {
  ColorType color = ColorType::NONE;
  int32_t from = 0;
  int32_t to = 0;
  bool operator==(const CutPlan&) const = default;
};

// One drag update over a cell.
struct DragResult {
  std::optional<CutPlan> cutBack;  // the finger went back one cell: run this cut
  bool countTry = false;           // the first going back in this touch: raise the try counter
  int step = 0;                    // 1 or 2 when the step added a cell (CreateNewColorPoint), else 0
  bool completed = false;          // the level is complete after this step
};

struct HintResult {
  bool given = false;  // the hint button charges only when true
  bool completed = false;
};

// What the guide should show now.
struct GuideChange {
  bool stopCurrent = false;  // stop the transition of the guide shown so far
  bool start = false;        // play `translation` looping
  int index = -1;
  std::string translation;
};

struct CellCentre {
  float x = 0.0f;
  float y = 0.0f;
};

// The play rules of one board: the state the play window keeps between touches (the
// head being extended, the lock state, the guide, the colours a hint could not finish)
// and every operation that changes paths. The window does the drawing, tweens and
// input only: it reads the model and the reported changes.
class ColorFillPlay {
 public:
  explicit ColorFillPlay(GridPathModel& model, GridRules rules = GridRules::ColorFill);
  virtual ~ColorFillPlay() = default;
  GridPathModel& model() { return model_; }
  const GridPathModel& model() const { return model_; }
  ColorFillTool& tool() { return tool_; }
  const ColorFillTool& tool() const { return tool_; }
  GridRules rules() const { return rules_; }

  // Window initialisation: start points, tip order, arrows (ColorFill); locks closed,
  // no head, no guide, empty wait list; shapes refreshed.
  void SetUpLevel();

  // The cell centres in root coordinates, by cell index (the two-cell step and the
  // nearest-cell search need them).
  void SetCellCentres(std::vector<CellCentre> centres) { centres_ = std::move(centres); }
  const std::vector<CellCentre>& cellCentres() const { return centres_; }
  // Centres of an unscaled board of `cellSize` cells from (0, 0): for tests and tools.
  static std::vector<CellCentre> GridCentres(int maxCol, int maxRow, float cellSize);

  // -- the fill rule and its parts --
  bool IsLock(int index) const;  // a hole
  bool IsKeyGrid(int index) const;
  bool IsLockGrid(int index) const;
  bool IsLimitNumGrid(int index) const;
  bool IsArrowGrid(int index) const;
  bool IsOpenLock() const;
  bool IsLimitNumRight(int index) const;
  bool IsCanFillGrid(int girdIndex);
  static int GetDistTwoPoint(const PointStruct& _point1, const PointStruct& _point2);
  // Whether the cell lies in the 3 × 3 block around the head.
  bool IsNineGrid(int index) const;

  // -- drag steps (targets are cell indexes) --
  int CreateNewColorPoint(int _point, float touchScreenX, float touchScreenY);
  bool CreateOneGridPoint(int _point);
  bool CreateTwoGridPoint(int _point, float touchScreenX, float touchScreenY);
  bool CreateNearXGrid(int _point);
  bool CreateNearYGrid(int _point);

  // -- cutting --
  // Makes the cell the head and empties everything after it on its path.
  void ClearColorPoint(int _point);
  // Empties the cell and what follows it, tail first; a path's first cell is never
  // emptied (only what follows it). Emptying a key while the locks were open closes
  // them and cuts every path through a lock.
  void ClearGridNextPoint(int _point);
  void ClearAllLockGird();
  // Every path back to its first cell; no head.
  void ClearAllColor();

  // -- the window's touch handlers, rules side --
  void OnTouchBegin();
  void OnTouchEnd();
  // A touch on a coloured cell (of the guide colour while a guide shows): its path is
  // to be cut back to it. The path's last cell becomes the head at once; the window
  // then runs the cut with CutTo, or CutAll. Nothing for an empty cell.
  std::optional<CutPlan> OnGridTouchBegin(int index);
  // Starts a cut back to the cell (the touched or the stepped-back one).
  std::optional<CutPlan> StartCut(int index);
  // One update of a cut: `position` the new lowest value; cuts the path after that
  // position. A position past the path's current end (a lock cascade cut it shorter)
  // does nothing.
  void CutTo(const CutPlan& plan, int position);
  void CutAll(const CutPlan& plan);
  // The finger over a cell of the 3 × 3 block while a drag runs.
  DragResult OnGridTouchOver(int gridIndex, float touchScreenX, float touchScreenY);
  // The cell nearest the point among the non-hole cells of the head's block, within
  // `maxDist`; -1 when none.
  int GetNearestGrid(float x, float y, float maxDist = 2.0f * ColorFillDefine::ColorFillSize) const;

  // -- hints, reset, guide, blink --
  // Clears the board and replays the first tipStep + 1 colours of the tip order (past
  // its end, the colours waiting to be finished); false on a complete level.
  HintResult OnClickHint();
  bool SetTipGrid();
  // The rules part of a reset: paths back to their starts, empty wait list, no head,
  // tipStep 0.
  void OnReset();
  GuideChange CheckGuide();
  // The heads of every path of the tip order, for the win blink.
  std::vector<int32_t> BlinkHeads() const;
  // The head of the first unfinished colour of the tip order, or -1.
  int SelectBlinkPoint() const;

  // Stores every play node's drawn shape: START for an empty cell, else its shape.
  void RefreshShapes();

  // The changes since the last call; clears them.
  PlayChanges TakeChanges();

  int32_t _selectGridPoint = -1;  // the head being extended, -1 between drags
  bool _isOpenLock = false;
  int32_t _currGuideIndex = -1;
  bool _isUndidInCurrTouch = false;
  TouchState _touchState = TouchState::TouchEnd;
  std::vector<ColorType> _waitContinueHintColor;

 protected:
  void Fill(int pos);
  void Empty(int pos);
  void Touch(int pos);
  void TouchLocksAndKeys();
  std::vector<int32_t>* PathOf(int pos);
  int PositionOnPath(int pos) const;
  bool Completed();

  GridPathModel& model_;
  ColorFillTool tool_;
  GridRules rules_;
  std::vector<CellCentre> centres_;
  PlayChanges changes_;
};

// What one FillOneLine hint reveals: solution positions 1..shown are put back at once,
// shown+1..target one by one.
struct RevealPlan {
  ColorType color = ColorType::NONE;
  int32_t shown = 0;   // w
  int32_t target = 0;  // t
  bool operator==(const RevealPlan&) const = default;
};

class FillOneLinePlay : public ColorFillPlay {
 public:
  explicit FillOneLinePlay(GridPathModel& model, int32_t* tipGridCount);
  explicit FillOneLinePlay(FillOneLineModel& model) : FillOneLinePlay(model, &model.tipGridCount) {}

  // w = max(k, tipGridCount), t = min(w + 5, length − 1), k the last position of the
  // player's correct beginning. Nothing when t <= w.
  static std::optional<RevealPlan> ComputeReveal(ColorType color, int k, int tipGridCount, int length);
  // The hint's first half: nothing, and nothing cleared, on a complete level or when
  // there is nothing to reveal. Otherwise stores t in tipGridCount, clears every path
  // to its start, adds positions 1..w and returns the plan.
  std::optional<RevealPlan> StartHint();
  // Adds the next revealed cell (one 0.01 s timer tick); false once the plan is done.
  bool RevealNext();
  // The hint's end: queues an unfinished colour, drops the head.
  HintResult FinishHint();
  // The whole hint at once: StartHint, every RevealNext, FinishHint.
  HintResult OnClickHint();
  const std::optional<RevealPlan>& reveal() const { return reveal_; }

 private:
  int32_t* tipGridCount_;
  std::optional<RevealPlan> reveal_;
  int32_t revealed_ = 0;
};

// Loads the level into a fresh model and presses the hint until the level completes or
// hints stop helping; true when it completes. `hints` gets the number of hints given.
bool ReplayHints(const LevelData& level, int* hints = nullptr);
// The same for FillOneLine's hints (which only ever reveal the first colour).
bool ReplayFillOneLineHints(const LevelData& level, int* hints = nullptr);
// Drags every colour of the tip order along its solution, as a player would; true when
// the level completes.
bool ReplaySolution(const LevelData& level);

}  // namespace game::colorfill
