#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "modes/plumber/rules/pipe_model.h"
#include "modes/plumber/rules/plumber_level.h"

namespace game::plumber {

// The pipes of one board by cell, with the sources in trace order.
struct PlumberBoard {
  int32_t mapLength = 0;
  std::vector<PipeList> cells;                  // mapLength² lists of one or two pipes (or none)
  std::vector<std::pair<int, PipePtr>> starts;  // the first source of each cell, in pipe-list order
  PipeList normalPipe;                          // every pipe that is neither source nor sink
  std::vector<PipePtr> ends;                    // every sink
  int32_t endNum = 0;                           // sinks, a blend sink counting twice

  void Reset(int length);
  bool InRange(int index) const { return index >= 0 && index < static_cast<int>(cells.size()); }
  // The cell's pipes, or null when it is off the board or empty.
  const PipeList* At(int index) const;
  // Adds a pipe to its cell and to the lists its kind belongs to.
  void Add(const PipePtr& pipe);
  // Rebuilds the lists from the cells, in cell order.
  void Relist();
  size_t sourceCount() const { return starts.size(); }
  // Sinks count as the game counts answers: a blend sink needs two.
  static int SinkWeight(PipeColor c) { return IsBlendColor(c) ? 2 : 1; }
  // The answers that solve it: the larger of the sink count and the source count.
  int AnswerCount() const;
  // A board built from a checked level record; every pipe at its default rotation.
  static PlumberBoard FromLevel(const PlumberLevelData& level);
};

// Receives what a trace finds.
class TraceListener {
 public:
  virtual ~TraceListener() = default;
  virtual void OnTraceBegin() {}
  // A trail that reached a blend sink with one of its primaries.
  virtual void OnAccessPath(const std::vector<PlumberAnswerNodeData>&) {}
  // A trail whose water has the sink's colour (or a waiting trail the second primary
  // completed); `feeder` is the pipe the water leaves into the sink.
  virtual void OnAnswerPath(const std::vector<PlumberAnswerNodeData>&, const PipeModel& /*feeder*/,
                            PipeColor /*sinkColor*/) {}
  virtual void OnTraceEnd() {}
};

// Recomputes where the water flows: depth first from each source, colouring the
// pipes it passes and reporting every trail that reaches a sink.
class PlumberSolver : public RefreshSink {
 public:
  void BindMap(const PlumberBoard& board);
  void ClearMap();
  bool bound() const { return bound_; }
  void SetListener(TraceListener* listener) { listener_ = listener; }

  // Traces the whole bound board; nothing while no board is bound. A request made
  // from inside a trace (by a colour listener) runs once the trace has ended.
  void RefreshMap();
  void RequestRefresh() override { RefreshMap(); }

  size_t waitingPathCount() const { return waitingPath_.size(); }
  int64_t steps() const { return steps_; }

 private:
  void DFS(int exitNum, int currentPos, PipeColor startColor, const PipeModel* currentPipe);
  void FindOneAnswerPath(int lastPos, int lastRotation, const PipeModel& feeder, PipeColor sinkColor);
  void FindOneAccessPath(int lastPos, int lastRotation, PipeColor targetColor, const PipeModel* listenPipe);
  void OnPipeColorChange(const PipeModel& pipe);
  void ClearWaitingPath();
  void DelLastAnswerNode();

  bool bound_ = false;
  int32_t mapLength_ = 0;
  std::vector<std::pair<int, PipePtr>> starts_;
  PipeList normalPipe_;
  std::vector<PipeList> pipes_;

  std::vector<PlumberAnswerNodeData> answerPath_;
  std::vector<int> pathTag_;
  std::vector<PlumberAnswerPath> waitingPath_;
  std::vector<PipeColor> waitingPathColor_;
  std::vector<const PipeModel*> caller_;

  TraceListener* listener_ = nullptr;
  bool tracing_ = false;
  bool pending_ = false;
  int64_t steps_ = 0;
};

}  // namespace game::plumber
