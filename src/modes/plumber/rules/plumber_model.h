#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "modes/plumber/rules/pipe_model.h"
#include "modes/plumber/rules/plumber_level.h"
#include "modes/plumber/rules/plumber_solver.h"

namespace game::plumber {

// Counts what one trace announces and decides, once the trace has ended, whether
// the board is solved. The verdict reads the board as the trace left it, so it does
// not depend on the order of the walk: an answer counts only when the pipe that fed
// its sink still has the sink's colour; then every sink needs its answers (a blend
// sink two), every source must begin one, and no ordinary pipe may be dry.
class TraceTally : public TraceListener {
 public:
  void Bind(const PlumberBoard& board);
  void Clear();

  void OnTraceBegin() override;
  void OnAccessPath(const std::vector<PlumberAnswerNodeData>& nodes) override;
  void OnAnswerPath(const std::vector<PlumberAnswerNodeData>& nodes, const PipeModel& feeder,
                    PipeColor sinkColor) override;
  void OnTraceEnd() override;

  // The verdict of the last finished trace.
  bool solved() const { return solved_; }
  // The answer trails of the last finished trace that still hold at its end.
  const std::vector<PlumberAnswerPath>& answers() const { return answers_; }
  // Trails announced as answers during the current (or last) trace, valid or not.
  size_t announced() const { return candidates_.size(); }

  int32_t findedAnswer = 0;  // answers of the last finished trace that still hold
  int32_t answerCnt = 0;
  std::map<int, bool> startPipeAccessible;
  std::map<int, bool> endPipeAccessible;

 private:
  const PlumberBoard* board_ = nullptr;
  std::map<int, int> endNeeds_;    // sink cell -> answers it needs
  struct Candidate {
    PlumberAnswerPath path;
    const PipeModel* feeder;
    PipeColor sinkColor;
  };
  std::vector<Candidate> candidates_;
  std::vector<PlumberAnswerPath> answers_;
  bool solved_ = false;
};

// A cell's first and last node of a stored answer path.
struct AnswerPathTag {
  int32_t startPos = 0;
  int32_t endPos = 0;
  AnswerPathTag(int32_t s, int32_t e) : startPos(s), endPos(e) {}
};

// The level being played: its pipes by cell, its stored answers and the verdict of the last trace.
class PlumberModel {
 public:
  PlumberModel();
  ~PlumberModel();
  PlumberModel(const PlumberModel&) = delete;
  PlumberModel& operator=(const PlumberModel&) = delete;

  static PlumberModel& inst();

  // Replaces everything of the previous level with this one. With no level record
  // the model is left empty and false is returned: no window should open. Answer
  // paths that do not fit the board are dropped with an Error line.
  bool Load(const std::optional<PlumberLevelData>& levelData, const std::optional<PlumberAnswerData>& answerData);
  bool Load(const PlumberLoadedLevel& loaded) { return Load(loaded.levelData, loaded.answerData); }
  void ClearInfo();
  bool loaded() const { return loaded_; }

  PipeType GetPipeType(int index) const;
  int GetPipeCount(int index) const;
  const PipeList* GetPipeModel(int index) const { return board_.At(index); }
  // True when some cell's first pipe has a blend colour (the colour tips are shown).
  bool HasBlendColor() const;

  const PlumberBoard& board() const { return board_; }
  const PipeList& normalPipe() const { return board_.normalPipe; }
  const std::vector<std::pair<int, PipePtr>>& starts() const { return board_.starts; }
  const std::vector<PlumberAnswerPath>& answerPathList() const { return answerPathList_; }
  const std::vector<AnswerPathTag>& answerTags() const { return dicAnswerPath_; }
  const TraceTally& tally() const { return tally_; }
  PlumberSolver& solver() { return solver_; }

  int32_t findedAnswer() const { return tally_.findedAnswer; }
  int32_t answerCnt() const { return tally_.answerCnt; }
  int32_t endNum() const { return board_.endNum; }
  // Set by the first trace that ends solved; sends ACCESS_ALL_ANSWER once per level.
  bool solved() const { return solved_; }

  int32_t mapLength = 0;
  int32_t mode = 0;
  int32_t level = 0;
  bool guideMode = false;

  Signal<PlumberEvent>& events() { return events_; }

 private:
  void OnTraceEnd();

  class Listener;
  PlumberBoard board_;
  PlumberSolver solver_;
  TraceTally tally_;
  std::unique_ptr<Listener> listener_;
  std::vector<PlumberAnswerPath> answerPathList_;
  std::vector<AnswerPathTag> dicAnswerPath_;
  Signal<PlumberEvent> events_;
  bool loaded_ = false;
  bool solved_ = false;
};

// What a tap did.
struct TapResult {
  bool turned = false;      // the cell's pipes turned (and the board was traced)
  bool fullCircle = false;  // a tap brought the first pipe back to its default rotation
};

// The rules around the model: taps, hint and reset.
class PlumberTool {
 public:
  explicit PlumberTool(PlumberModel& model) : model_(model) {}
  static PlumberTool& inst();

  TapResult RotatePipeModel(int index, bool isClickRotate);
  // Turns the first stored answer path not yet in place; false when all are.
  bool TrySetAnswer();
  const PlumberAnswerPath* GetAnswerPathByDicPos() const;
  void ResetPipeRotation();

  static int GetCoincideRotation(PipeType pipeType, int pipeCount);
  // Whether the cell's pipes already look as the node wants.
  static bool IsInPlace(const PipeList& cell, const PlumberAnswerNodeData& node);
  // Turns an ordinary cell to the node's rotation without tracing; a cross stays.
  static void TurnCellTo(const PipeList& cell, const PlumberAnswerNodeData& node);

 private:
  PlumberModel& model_;
};

}  // namespace game::plumber
