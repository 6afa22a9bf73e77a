/*
 * Loads one pipe puzzle, judges every trace of its water, and turns pipes for taps, hints and
 * resets. A turn makes the solver trace the bound board. The solver reports its trails through the
 * listener to the tally, which gives its verdict when the trace ends, and the model then announces
 * the first solved one. Board, solver lists and stored answers are replaced together by Load,
 * which must come before a trace can do anything. Where several pipes turn together, the trace
 * waits for the last of them, so no half-turned state is judged.
 */
#include "modes/plumber/rules/plumber_model.h"

#include <cmath>

#include "platform/core/log.h"

namespace game::plumber {

// ---- TraceTally ----

void TraceTally::Bind(const PlumberBoard& board) {
  Clear();
  board_ = &board;
  answerCnt = board.AnswerCount();
  for (const auto& [cell, source] : board.starts) startPipeAccessible[cell] = false;
  for (const PipePtr& e : board.ends) {
    endPipeAccessible[e->indexInMap] = false;
    // Needs add up by cell: a plain sink asks for one answer and a blend sink for two, so a cell
    // holding one of each would need three. Without the Clear above, a second Bind would add to
    // the old needs.
    endNeeds_[e->indexInMap] += PlumberBoard::SinkWeight(e->pipeColor);
  }
}

void TraceTally::Clear() {
  board_ = nullptr;
  findedAnswer = 0;
  answerCnt = 0;
  startPipeAccessible.clear();
  endPipeAccessible.clear();
  endNeeds_.clear();
  candidates_.clear();
  answers_.clear();
  solved_ = false;
}

void TraceTally::OnTraceBegin() {
  findedAnswer = 0;
  for (auto& [cell, v] : startPipeAccessible) v = false;
  for (auto& [cell, v] : endPipeAccessible) v = false;
  candidates_.clear();
  answers_.clear();
  solved_ = false;
}

void TraceTally::OnAccessPath(const std::vector<PlumberAnswerNodeData>& nodes) {
  if (nodes.empty()) return;
  startPipeAccessible[nodes.front().position] = true;
  endPipeAccessible[nodes.back().position] = true;
}

void TraceTally::OnAnswerPath(const std::vector<PlumberAnswerNodeData>& nodes, const PipeModel& feeder,
                              PipeColor sinkColor) {
  if (nodes.empty()) return;
  OnAccessPath(nodes);
  // The feeder is kept by pointer because its colour is read at the end of the trace, not now; the
  // sink's colour is copied.
  candidates_.push_back({PlumberAnswerPath{nodes}, &feeder, sinkColor});
}

void TraceTally::OnTraceEnd() {
  solved_ = false;
  // Water that joined a pipe after an answer passed it may have turned it into a blend.
  std::map<int, int> endAnswers, startAnswers;
  for (const Candidate& c : candidates_) {
    // Example: a sink is reached while its feeder matches, then a second source tints that feeder.
    // The colours now differ and the trail is dropped.
    if (c.feeder->pipeColor != c.sinkColor) continue;
    ++startAnswers[c.path.nodes.front().position];
    ++endAnswers[c.path.nodes.back().position];
    answers_.push_back(c.path);
  }
  findedAnswer = static_cast<int32_t>(answers_.size());
  if (!board_ || findedAnswer < answerCnt) return;
  for (const auto& [cell, need] : endNeeds_) {
    auto it = endAnswers.find(cell);
    if (it == endAnswers.end() || it->second < need) return;
  }
  for (const auto& [cell, source] : board_->starts)
    if (!startAnswers.count(cell)) return;
  for (const PipePtr& p : board_->normalPipe)
    if (p->pipeColor == PipeColor::WHITE) return;
  solved_ = true;
}

// ---- PlumberModel ----

class PlumberModel::Listener : public TraceListener {
 public:
  explicit Listener(PlumberModel& m) : m_(m) {}
  void OnTraceBegin() override { m_.tally_.OnTraceBegin(); }
  void OnAccessPath(const std::vector<PlumberAnswerNodeData>& n) override { m_.tally_.OnAccessPath(n); }
  void OnAnswerPath(const std::vector<PlumberAnswerNodeData>& n, const PipeModel& feeder, PipeColor c) override {
    m_.tally_.OnAnswerPath(n, feeder, c);
  }
  void OnTraceEnd() override {
    m_.tally_.OnTraceEnd();
    m_.OnTraceEnd();
  }

 private:
  PlumberModel& m_;
};

PlumberModel::PlumberModel() : listener_(std::make_unique<Listener>(*this)) { solver_.SetListener(listener_.get()); }

PlumberModel::~PlumberModel() { ClearInfo(); }

PlumberModel& PlumberModel::inst() {
  static PlumberModel model;
  return model;
}

// Leaves the model empty but keeps the event subscribers, so they carry over from level to level.
// Pipes are detached before Reset, which drops the board's references to them.
void PlumberModel::ClearInfo() {
  // Pipes a view may still hold must no longer trace this model's board.
  for (const PipeList& cell : board_.cells)
    for (const PipePtr& p : cell) p->SetRefreshSink(nullptr);
  solver_.ClearMap();
  board_.Reset(0);
  tally_.Clear();
  answerPathList_.clear();
  dicAnswerPath_.clear();
  mapLength = mode = level = 0;
  guideMode = false;
  loaded_ = false;
  solved_ = false;
}

bool PlumberModel::Load(const std::optional<PlumberLevelData>& levelData,
                        const std::optional<PlumberAnswerData>& answerData) {
  ClearInfo();
  if (!levelData) {
    platform::Log::Error("Plumber: no level to play");
    return false;
  }
  mode = levelData->mode;
  level = levelData->level;
  mapLength = levelData->mapLength;
  board_ = PlumberBoard::FromLevel(*levelData);
  // The solver copies the lists but shares the pipes, so turns made through the board are what it
  // traces. Load itself asks for no trace.
  solver_.BindMap(board_);
  tally_.Bind(board_);
  for (const PipeList& cell : board_.cells)
    for (const PipePtr& p : cell) p->SetRefreshSink(&solver_);
  if (answerData && PlumberLoadTool::CheckAnswers(*answerData, *levelData)) {
    answerPathList_ = answerData->pathList;
    for (const PlumberAnswerPath& path : answerPathList_)
      dicAnswerPath_.emplace_back(path.nodes.front().position, path.nodes.back().position);
  }
  loaded_ = true;
  return true;
}

PipeType PlumberModel::GetPipeType(int index) const {
  const PipeList* cell = board_.At(index);
  return cell ? cell->front()->pipeType : PipeType::DEFAULT;
}

int PlumberModel::GetPipeCount(int index) const {
  const PipeList* cell = board_.At(index);
  return cell ? static_cast<int>(cell->size()) : 0;
}

bool PlumberModel::HasBlendColor() const {
  for (const PipeList& cell : board_.cells)
    if (!cell.empty() && IsBlendColor(cell.front()->pipeColor)) return true;
  return false;
}

void PlumberModel::OnTraceEnd() {
  if (solved_ || !tally_.solved()) return;
  // Set before sending, so a handler already sees the level as solved, and a further trace caused
  // by that handler does not send again.
  solved_ = true;
  events_.Send(PlumberEvent::ACCESS_ALL_ANSWER);
}

// ---- PlumberTool ----

PlumberTool& PlumberTool::inst() {
  static PlumberTool tool(PlumberModel::inst());
  return tool;
}

TapResult PlumberTool::RotatePipeModel(int index, bool isClickRotate) {
  TapResult r;
  const PipeList* cell = model_.GetPipeModel(index);
  if (!cell || cell->front()->IsTerminal()) return r;
  // Held by value, so the pipe can still be read after the turn even if a handler run by the trace
  // makes the board let go of it.
  const PipePtr first = cell->front();
  // In a two-pipe cell the first pipe turns without a trace and the second asks for it, so both
  // stand right when the water is recomputed.
  if (cell->size() == 2) {
    (*cell)[0]->RotatePipe(PlumberDefine::ROTETION_PER_CLICK, false);
    (*cell)[1]->RotatePipe(PlumberDefine::ROTETION_PER_CLICK, true);
  } else if (cell->size() == 1) {
    first->RotatePipe(PlumberDefine::ROTETION_PER_CLICK);
  } else {
    return r;
  }
  r.turned = true;
  r.fullCircle = isClickRotate && first->rotation == first->defaultRotation;
  return r;
}

// The smallest turn after which the cell looks the same: 180 for one straight, 90 for two crossed
// ones, 180 for two elbows, and 360 otherwise.
int PlumberTool::GetCoincideRotation(PipeType pipeType, int pipeCount) {
  if (pipeType == PipeType::STRAIGHT) return pipeCount == 1 ? 180 : pipeCount == 2 ? 90 : 360;
  if (pipeType == PipeType::KNEED) return pipeCount == 2 ? 180 : 360;
  return 360;
}

bool PlumberTool::IsInPlace(const PipeList& cell, const PlumberAnswerNodeData& node) {
  if (cell.empty() || cell.front()->IsTerminal()) return true;
  const PipeModel& first = *cell.front();
  const int sym = GetCoincideRotation(first.pipeType, static_cast<int>(cell.size()));
  // A single straight at 270 with a node at 90 differs by 180, and 180 mod 180 is 0, so it is in
  // place. A single elbow gives 180 mod 360, which is not 0.
  return std::fmod(first.rotation - static_cast<float>(node.rotation), static_cast<float>(sym)) == 0.0f;
}

void PlumberTool::TurnCellTo(const PipeList& cell, const PlumberAnswerNodeData& node) {
  if (cell.empty() || cell.front()->IsTerminal()) return;
  PipeModel& first = *cell.front();
  float d = ClockwiseTurn(first.rotation, static_cast<float>(node.rotation));
  if (cell.size() == 1) {
    first.RotatePipe(d, false);
  } else if (cell.size() == 2 && first.pipeType == PipeType::KNEED) {
    // Two elbows half a turn apart look the same after a half turn.
    d = std::fmod(d, 180.0f) == 0.0f ? 0.0f : 90.0f;
    // A remaining turn of 270 has become 90, which looks the same. Both elbows turn alike and so
    // stay half a turn apart.
    cell[0]->RotatePipe(d, false);
    cell[1]->RotatePipe(d, false);
  }
}

const PlumberAnswerPath* PlumberTool::GetAnswerPathByDicPos() const {
  for (const PlumberAnswerPath& path : model_.answerPathList())
    for (const PlumberAnswerNodeData& node : path.nodes) {
      const PipeList* cell = model_.GetPipeModel(node.position);
      if (cell && !IsInPlace(*cell, node)) return &path;
    }
  return nullptr;
}

bool PlumberTool::TrySetAnswer() {
  const PlumberAnswerPath* path = GetAnswerPathByDicPos();
  if (!path) return false;
  for (const PlumberAnswerNodeData& node : path->nodes)
    if (const PipeList* cell = model_.GetPipeModel(node.position)) TurnCellTo(*cell, node);
  // One trace for the whole path, so the verdict is the one of the finished hint.
  model_.solver().RefreshMap();
  return true;
}

// The model's solved flag is left as it is, so solving again after a reset does not send the event
// a second time.
void PlumberTool::ResetPipeRotation() {
  for (const PipePtr& p : model_.normalPipe()) p->RotatePipe(ClockwiseTurn(p->rotation, p->defaultRotation), false);
  model_.solver().RefreshMap();
}

}  // namespace game::plumber
