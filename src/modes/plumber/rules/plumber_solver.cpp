/*
 * Keeps a square board of pipes and works out where the water runs on it. RefreshMap clears the
 * colours, then walks depth first from each source, tinting pipes on the way. A trail that meets
 * its sink's colour is reported at once; one that reaches a blend sink with another colour waits
 * until its feeder turns into that blend. BindMap must come first, and ClearMap turns tracing off
 * again.
 */
#include "modes/plumber/rules/plumber_solver.h"

#include <algorithm>
#include <cmath>

namespace game::plumber {

void PlumberBoard::Reset(int length) {
  mapLength = length < 0 ? 0 : length;
  cells.assign(static_cast<size_t>(mapLength) * mapLength, {});
  starts.clear();
  normalPipe.clear();
  ends.clear();
  endNum = 0;
}

const PipeList* PlumberBoard::At(int index) const {
  if (!InRange(index) || cells[index].empty()) return nullptr;
  return &cells[index];
}

// A pipe off the board joins no list. A second source in a cell is kept in the cell but not in
// starts, so the trace begins there once.
void PlumberBoard::Add(const PipePtr& pipe) {
  if (!InRange(pipe->indexInMap)) return;
  cells[pipe->indexInMap].push_back(pipe);
  switch (pipe->pipeType) {
    case PipeType::START: {
      const int cell = pipe->indexInMap;
      if (std::none_of(starts.begin(), starts.end(), [cell](const auto& s) { return s.first == cell; }))
        starts.emplace_back(cell, pipe);
      break;
    }
    case PipeType::END:
      ends.push_back(pipe);
      endNum += SinkWeight(pipe->pipeColor);
      break;
    default: normalPipe.push_back(pipe); break;
  }
}

void PlumberBoard::Relist() {
  starts.clear();
  normalPipe.clear();
  ends.clear();
  endNum = 0;
  std::vector<PipeList> old;
  // Add appends to cells, so the old lists are swapped out before they are walked.
  old.swap(cells);
  cells.assign(old.size(), {});
  for (size_t i = 0; i < old.size(); ++i)
    for (const PipePtr& p : old[i]) {
      p->indexInMap = static_cast<int32_t>(i);
      Add(p);
    }
}

int PlumberBoard::AnswerCount() const {
  const int sources = static_cast<int>(starts.size());
  return endNum > sources ? endNum : sources;
}

PlumberBoard PlumberBoard::FromLevel(const PlumberLevelData& level) {
  PlumberBoard b;
  b.Reset(level.mapLength);
  for (const PipeData& d : level.pipeList)
    b.Add(std::make_shared<PipeModel>(static_cast<PipeType>(d.pipetype), d.index, static_cast<float>(d.defaultRotation),
                                      static_cast<PipeColor>(d.pipecolor)));
  return b;
}

// The lists are copied, so a change to the board's lists needs a new BindMap; the pipes themselves
// are shared.
void PlumberSolver::BindMap(const PlumberBoard& board) {
  mapLength_ = board.mapLength;
  starts_ = board.starts;
  normalPipe_ = board.normalPipe;
  pipes_ = board.cells;
  pathTag_.assign(pipes_.size(), 0);
  bound_ = true;
}

void PlumberSolver::ClearMap() {
  starts_.clear();
  normalPipe_.clear();
  pipes_.clear();
  ClearWaitingPath();
  answerPath_.clear();
  bound_ = false;
}

void PlumberSolver::RefreshMap() {
  if (!bound_) return;
  // A request from inside a trace just sets pending_, so several of them lead to one further
  // round.
  if (tracing_) {
    pending_ = true;
    return;
  }
  tracing_ = true;
  do {
    pending_ = false;
    if (listener_) listener_->OnTraceBegin();
    ClearWaitingPath();
    // Colours and waiting trails are cleared once for the whole trace, not per source, so that
    // water from two sources can blend.
    for (const PipePtr& p : normalPipe_) p->ClearColor();
    for (const auto& [cell, source] : starts_) {
      std::fill(pathTag_.begin(), pathTag_.end(), 0);
      answerPath_.clear();
      const int exit = source->FirstExit();
      if (exit >= 0) DFS(exit, cell, source->pipeColor, source.get());
    }
    answerPath_.clear();
    if (listener_) listener_->OnTraceEnd();
  } while (pending_ && bound_);
  tracing_ = false;
}

void PlumberSolver::DFS(int exitNum, int currentPos, PipeColor startColor, const PipeModel* currentPipe) {
  ++steps_;
  const int L = mapLength_;
  if (L <= 0) return;
  // Counts the steps out of a cell for the current source. After three the cell is not entered
  // again, which ends the walk in a ring of pipes.
  if (currentPos >= 0 && currentPos < static_cast<int>(pathTag_.size())) ++pathTag_[currentPos];
  answerPath_.emplace_back(currentPos, static_cast<int>(currentPipe->rotation));

  int n = 0, f = 0;
  bool leaves = false;
  // With L = 4, exit 1 from cell 7 gives 8, and 8 % 4 is 0, so the water leaves on the right. f is
  // the side by which it enters the neighbour, opposite to exitNum.
  switch (exitNum) {
    case 0: n = currentPos - L; leaves = n < 0; f = 2; break;
    case 1: n = currentPos + 1; leaves = n % L == 0; f = 3; break;
    case 2: n = currentPos + L; leaves = n > L * L - 1; f = 0; break;
    case 3: n = currentPos - 1; leaves = n % L == L - 1; f = 1; break;
    default: DelLastAnswerNode(); return;
  }
  const bool onBoard = n >= 0 && n < static_cast<int>(pipes_.size());
  // Stops at the edge and at the visit limit leave the step's node on the trail.
  if (leaves || (onBoard && pathTag_[n] > 2)) return;
  if (!onBoard || pipes_[n].empty()) {
    DelLastAnswerNode();
    return;
  }
  for (const PipePtr& holder : pipes_[n]) {
    PipeModel* p = holder.get();
    if (p->pipeType == PipeType::START) return;
    if (!p->IsExitOpen(f)) continue;
    if (p->pipeType == PipeType::END) {
      const int rot = static_cast<int>(p->rotation);
      // The feeder's present colour is compared, not the source's, as earlier water may have
      // blended it.
      if (currentPipe->pipeColor == p->pipeColor) FindOneAnswerPath(n, rot, *currentPipe, p->pipeColor);
      else FindOneAccessPath(n, rot, p->pipeColor, currentPipe);
      continue;
    }
    if (p->AddColor(startColor) &&
        std::find(caller_.begin(), caller_.end(), p) != caller_.end())
      OnPipeColorChange(*p);
    for (int e : p->GetOtherExits(f)) DFS(e, n, startColor, p);
  }
  DelLastAnswerNode();
}

void PlumberSolver::FindOneAnswerPath(int lastPos, int lastRotation, const PipeModel& feeder, PipeColor sinkColor) {
  answerPath_.emplace_back(lastPos, lastRotation);
  if (listener_) listener_->OnAnswerPath(answerPath_, feeder, sinkColor);
}

void PlumberSolver::FindOneAccessPath(int lastPos, int lastRotation, PipeColor targetColor, const PipeModel* listenPipe) {
  if (!IsBlendColor(targetColor)) return;
  answerPath_.emplace_back(lastPos, lastRotation);
  waitingPath_.push_back(PlumberAnswerPath{answerPath_});
  waitingPathColor_.push_back(targetColor);
  caller_.push_back(listenPipe);
  if (listener_) listener_->OnAccessPath(answerPath_);
}

// The first primary leaves a waiting trail at the blend sink. When the second one blends the
// feeder, that trail is reported here, and the walk then goes on to the sink and reports its own:
// two answers, as SinkWeight counts.
void PlumberSolver::OnPipeColorChange(const PipeModel& pipe) {
  // Matched by cell, so either pipe of a two-pipe cell can complete the cell's waiting trails.
  for (size_t i = 0; i < waitingPath_.size();) {
    const auto& nodes = waitingPath_[i].nodes;
    if (nodes.size() >= 2 && nodes[nodes.size() - 2].position == pipe.indexInMap &&
        waitingPathColor_[i] == pipe.pipeColor) {
      PlumberAnswerPath fired = std::move(waitingPath_[i]);
      const PipeColor sinkColor = waitingPathColor_[i];
      // The next trail slides into slot i, so i stays. caller_ keeps its entry and no longer
      // matches these lists by index.
      waitingPath_.erase(waitingPath_.begin() + static_cast<ptrdiff_t>(i));
      waitingPathColor_.erase(waitingPathColor_.begin() + static_cast<ptrdiff_t>(i));
      if (listener_) listener_->OnAnswerPath(fired.nodes, pipe, sinkColor);
    } else {
      ++i;
    }
  }
}

void PlumberSolver::ClearWaitingPath() {
  waitingPath_.clear();
  waitingPathColor_.clear();
  caller_.clear();
}

void PlumberSolver::DelLastAnswerNode() {
  if (!answerPath_.empty()) answerPath_.pop_back();
}

}  // namespace game::plumber
