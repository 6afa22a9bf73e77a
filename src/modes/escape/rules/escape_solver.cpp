/*
 * Searches for the fewest one-cell moves that clear the red block's way out. TrySolve seeds the
 * visited set and the first frontier; TryMove cuts a frontier into chunks, and the workers run
 * Expand on them and report through OnTheadComplete. CheckThread joins a finished pass and either
 * hands the merged boards to TryMove again or ends in StopCheck, which makes the callback. Results
 * and counters pass between threads under _lock, while phase, threads and hook belong to the
 * controlling thread. Joining and the callback happen with the lock released, since workers and
 * canEscape() need it.
 */
#include "modes/escape/rules/escape_solver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/core/log.h"

namespace game::escape {

namespace {

int RedIndex(const EscapeMap& map) {
  const EscapeCell* red = map.RedCell();
  return red ? red->idx : -1;
}

// The directions in enum order; a block tries those along its axis.
constexpr EscapeDirection kDirections[] = {EscapeDirection::None, EscapeDirection::Up, EscapeDirection::Left,
                                           EscapeDirection::Right, EscapeDirection::Down};

}  // namespace

EscapeSolver::EscapeSolver(const std::vector<int>& mapInfo, const EscapeMap& map, EscapeSolverOptions options)
    : _map(map),
      _startCells(mapInfo),
      _width(map.width),
      _height(map.height),
      _cellCnt(map.width * map.height),
      _escaperCnt(static_cast<int>(map.cellData.size())),
      _escaperIndex(RedIndex(map)),
      _options(std::move(options)) {
  // The two lists run in step: _axes[b] is the axis of the block _indices[b], which is how Expand
  // looks it up.
  for (const auto& c : _map.cellData) {
    _indices.push_back(c.idx);
    _axes.push_back(c.direction);
  }
}

EscapeSolver::~EscapeSolver() { Dispose(); }

void EscapeSolver::TrySolve(Callback onSolveComplete) {
  if (_phase != Phase::Idle) {
    platform::Log::Warning("@EscaperSolver->TrySolve called again; a solver searches once");
    return;
  }
  _onSolveComplete = std::move(onSolveComplete);
  _startTime = std::chrono::steady_clock::now();
  if (EscapeTool::CanEscape(_startCells, _escaperIndex, _map)) {
    {
      std::lock_guard lk(_lock);
      _canEscape = true;
    }
    platform::Log::Warning("@EscaperSolver->TrySolve it already can escape!");
    return;
  }
  // A board that does not match its level cannot be searched: finish with no solution.
  if (_width <= 0 || _height <= 0 || static_cast<int>(_startCells.size()) != _cellCnt) {
    platform::Log::Error("@EscapeSolver the board does not match its level (" + std::to_string(_startCells.size()) +
                         " cells for " + std::to_string(_width) + " x " + std::to_string(_height) + ")");
    _phase = Phase::Searching;
    StopCheck();
    return;
  }
  // CheckThread does nothing outside this phase, so it is set before the first worker starts.
  _phase = Phase::Searching;
  {
    // The start board counts as visited, or moving a block and moving it back would bring it into
    // the frontier again.
    std::lock_guard lk(_lock);
    _dicMapKey.insert(Key(_startCells));
  }
  std::vector<Node> frontier;
  frontier.push_back({"", _startCells});
  TryMove(std::move(frontier));
  // One registration serves the whole search. The registered function holds a bare pointer to this
  // solver, so the hook has to be removed before the solver goes away; StopCheck and Dispose both
  // see to that.
  if (_phase == Phase::Searching && _options.frameHook.add && !_hookToken)
    _hookToken = _options.frameHook.add([this] { CheckThread(); });
}

std::vector<int> EscapeSolver::ChunkSizes(int n, int workers) {
  std::vector<int> sizes;
  if (n <= 0) return sizes;
  // With no worker count, 11 states give chunks of 2 and a last one of 1, six in all; 7 states
  // give chunks of 1, which is the maximum of seven. With 3 workers the size is rounded up
  // instead: 10 states become 4, 4 and 2.
  int s = workers > 0 ? (n + workers - 1) / workers : static_cast<int>(std::floor(n * 0.25));
  if (s < 1) s = 1;
  for (int left = n; left > 0; left -= s) sizes.push_back(left < s ? left : s);
  return sizes;
}

std::string EscapeSolver::Key(const std::vector<int>& cells) const {
  // Equal exactly when the boards are equal, as the model's decimal key, but a byte or
  // two a cell: the merge hashes and stores one per board reached.
  std::string key(cells.size() * (_escaperCnt < 255 ? 1 : 2), '\0');
  for (size_t i = 0; i < cells.size(); ++i) SetKeyCell(key, static_cast<int>(i), cells[i]);
  return key;
}

// Expects a frontier with at least one board. An empty one would start no worker, and PassDone
// would then stay false; CheckThread therefore finishes the search itself in that case.
void EscapeSolver::TryMove(std::vector<Node> frontier) {
  ++_tryCnt;
  if (_tryCnt >= MAX_TRY_CNT) {
    StopCheck();
    return;
  }
  const std::vector<int> sizes = ChunkSizes(static_cast<int>(frontier.size()), _options.workers);
  {
    // Counters and slots are set for the whole pass before any worker exists. A quick worker may
    // report while later ones are still being created, and must not be taken for the last.
    std::lock_guard lk(_lock);
    _threadCnt = static_cast<int>(sizes.size());
    _completeCnt = 0;
    _dicNextResolveMap.clear();
    _dicThreadCallBack.assign(sizes.size(), std::nullopt);
  }
  size_t at = 0;
  for (int size : sizes) {
    std::vector<Node> chunk;
    chunk.reserve(static_cast<size_t>(size));
    for (int k = 0; k < size; ++k) chunk.push_back(std::move(frontier[at++]));
    CreateThread(std::move(chunk));
  }
}

void EscapeSolver::CreateThread(std::vector<Node> chunk) {
  const int index = static_cast<int>(_dicThread.size());
  // Shared, so the chunk outlives a thread that could not be started.
  auto work = std::make_shared<const std::vector<Node>>(std::move(chunk));
  try {
    _dicThread.emplace_back([this, index, work] { RunThread(index, *work); });
  } catch (const std::system_error& e) {
    // No thread to be had: expand the chunk here, so the search still ends.
    platform::Log::Warning(std::string("@EscapeSolver no worker thread (") + e.what() + "); expanding on this thread");
    // This reports through OnTheadComplete, which takes _lock, so CreateThread must be entered
    // without holding it.
    RunThread(index, *work);
  }
}

void EscapeSolver::RunThread(int index, const std::vector<Node>& chunk) {
  EscapeThreadCallBack result;
  for (const Node& node : chunk) {
    // A stopped worker leaves the loop but still reports below, so the count of finished workers
    // comes out right.
    if (_stop.load(std::memory_order_relaxed)) break;
    Expand(node, result);
  }
  OnTheadComplete(index, std::move(result));
}

void EscapeSolver::SetKeyCell(std::string& key, int cell, int value) const {
  // Adding one stores an empty cell (-1) as 0. With fewer than 255 blocks, indices up to 253
  // become at most 254 and fit in one byte. In the wider form index 299 is stored as 300, low byte
  // 44 and high byte 1.
  const auto v = static_cast<uint16_t>(value + 1);
  if (_escaperCnt < 255) {
    key[static_cast<size_t>(cell)] = static_cast<char>(v);
  } else {
    key[2 * static_cast<size_t>(cell)] = static_cast<char>(v & 0xff);
    key[2 * static_cast<size_t>(cell) + 1] = static_cast<char>(v >> 8);
  }
}

// Tries each block one cell along its axis. A new board differs from its parent in two cells, so
// its key is the parent's with those two patched, not encoded afresh. Writes go only to `out`,
// which belongs to one worker, so several can run this at once.
void EscapeSolver::Expand(const Node& node, EscapeThreadCallBack& out) const {
  const std::vector<int>& cells = node.cells;
  const std::string nodeKey = Key(cells);
  for (size_t b = 0; b < _indices.size(); ++b) {
    const int index = _indices[b];
    int first = -1, last = -1;
    for (int i = 0; i < _cellCnt; ++i) {
      if (cells[i] != index) continue;
      if (first < 0) first = i;
      last = i;
    }
    if (first < 0) continue;
    const EscapeTool::RowCol f = EscapeTool::GetRowCol(first, _width), l = EscapeTool::GetRowCol(last, _width);
    for (EscapeDirection dir : kDirections) {
      // The one-cell move of EscapeTool::MoveOneCell, with the block found once per board.
      int target = -1, vacated = -1;
      if (_axes[b] == MoveDirection::Vertical) {
        if (dir == EscapeDirection::Up && f.row > 1) target = first - _width, vacated = last;
        if (dir == EscapeDirection::Down && l.row < _height) target = last + _width, vacated = first;
      } else {
        if (dir == EscapeDirection::Left && f.col > 1) target = first - 1, vacated = last;
        if (dir == EscapeDirection::Right && l.col < _width) target = last + 1, vacated = first;
      }
      // A target of -1 stands for a direction across the axis, None, or the edge of the board.
      if (target < 0 || cells[target] != -1) continue;
      // A board reached in an earlier pass is dropped here rather than at the merge, which
      // would drop it all the same (none of those boards was clear, or the search would
      // have ended). The visited set is only written by the merge, after every worker of
      // the pass has reported, so reading it without the lock is safe.
      std::string key = nodeKey;
      SetKeyCell(key, target, index);
      SetKeyCell(key, vacated, -1);
      if (_dicMapKey.count(key)) continue;
      // The cells are copied only after the visited test, so a board dropped there costs no more
      // than its key.
      std::vector<int> next = cells;
      next[target] = index;
      next[vacated] = -1;
      std::string path;
      path.reserve(node.path.size() + 8);
      path = node.path;
      if (!path.empty()) path += '|';
      // A path is a list of block-direction pairs such as 3-2|5-1, the format GetShortStep takes
      // apart.
      path += std::to_string(index);
      path += '-';
      path += std::to_string(static_cast<int>(dir));
      // Has to come before the board is stored, because storing it moves the path away. The loop
      // carries on after a hit, so a chunk may deliver several solutions, equal in number of
      // moves.
      if (EscapeTool::CanEscape(next, _escaperIndex, _map)) {
        out.canEscape = true;
        out.lstSolveKey.push_back(path);
      }
      out.states.push_back({std::move(key), Node{std::move(path), std::move(next)}});
    }
  }
}

void EscapeSolver::OnTheadComplete(int index, EscapeThreadCallBack result) {
  bool last = false;
  {
    std::lock_guard lk(_lock);
    // After a stop the result is thrown away, but the count below still rises.
    if (!_stop.load(std::memory_order_relaxed)) {
      if (result.canEscape) {
        _canEscape = true;
        for (auto& p : result.lstSolveKey) _lstSolveKey.push_back(std::move(p));
      }
      _dicThreadCallBack[static_cast<size_t>(index)] = std::move(result);
      if (_completeCnt + 1 == _threadCnt) {
        // Once a solution is known no further pass runs: the next frontier would go unused.
        if (!_canEscape) {
          // Slots are read by index and not in order of arrival, so thread timing does not change
          // the next frontier. When two states of a pass lead to the same board, the insert
          // succeeds for the first only and that path is kept.
          for (auto& slot : _dicThreadCallBack) {
            if (!slot) continue;
            for (auto& [key, node] : slot->states)
              if (_dicMapKey.insert(std::move(key)).second) _dicNextResolveMap.push_back(std::move(node));
          }
        }
        _dicThreadCallBack.assign(_dicThreadCallBack.size(), std::nullopt);
      }
    }
    // Raised in the same locked section as the merge: whoever sees the pass as done also sees the
    // complete next frontier.
    ++_completeCnt;
    last = _completeCnt == _threadCnt;
  }
  if (last) _passDone.notify_all();
}

// Before the first pass both counters are 0 and would compare equal, hence the first test.
bool EscapeSolver::PassDone() const { return _threadCnt > 0 && _completeCnt == _threadCnt; }

void EscapeSolver::CheckThread() {
  if (_phase != Phase::Searching) return;
  bool found = false;
  {
    std::lock_guard lk(_lock);
    if (!PassDone()) return;
    // Copied out so the lock can be released: the callback reached through StopCheck may call
    // canEscape(), which locks the same non-recursive mutex.
    found = _canEscape;
  }
  // Also empties the thread list, which CreateThread counts to number its workers; the next pass
  // has to begin at 0 again.
  DestroyThread();
  if (found) {
    StopCheck();
    return;
  }
  std::vector<Node> next;
  {
    std::lock_guard lk(_lock);
    next.swap(_dicNextResolveMap);
  }
  // No new board means everything reachable has been visited, so the search ends without a
  // solution.
  if (next.empty())
    StopCheck();
  else
    TryMove(std::move(next));
}

void EscapeSolver::RunToCompletion() {
  while (_phase == Phase::Searching) {
    {
      std::unique_lock lk(_lock);
      // The condition is tested under the lock before sleeping, so a pass that finished earlier is
      // not missed.
      _passDone.wait(lk, [this] { return PassDone(); });
    }
    // The loop reads the phase again after this returns, which is why the callback must leave the
    // solver alive.
    CheckThread();
  }
}

void EscapeSolver::DestroyThread() {
  // Every worker has reported or been told to stop; joining only waits for it to return.
  for (auto& t : _dicThread)
    if (t.joinable()) t.join();
  _dicThread.clear();
}

void EscapeSolver::Unregister() {
  if (_hookToken && _options.frameHook.remove) _options.frameHook.remove(*_hookToken);
  // Dropping the token turns a second call into a no-op.
  _hookToken.reset();
}

void EscapeSolver::StopCheck() {
  // Set first, so the callback already finds IsSearching() false.
  _phase = Phase::Finished;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _startTime).count();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", seconds);
  platform::Log::Info(std::string("@EscapeSolver solve use ") + buf);
  Unregister();
  DestroyThread();
  // The callback may dispose or destroy this solver: nothing of it is touched afterwards.
  Callback callback = std::move(_onSolveComplete);
  // The local object keeps the function alive while it runs, even if it destroys the solver. A
  // moved-from std::function is left in an unspecified state, so the member is emptied explicitly.
  _onSolveComplete = nullptr;
  if (callback) callback(*this);
}

void EscapeSolver::Dispose() {
  // Must precede the join, or it would wait for the workers to finish their whole chunks.
  _stop = true;
  // Joined before _lock is taken below: a worker needs that lock to report, and waiting for it
  // with the lock held would never end.
  DestroyThread();
  Unregister();
  _phase = Phase::Disposed;
  _onSolveComplete = nullptr;
  std::lock_guard lk(_lock);
  _dicMapKey.clear();
  _dicNextResolveMap.clear();
  _dicThreadCallBack.clear();
  _lstSolveKey.clear();
}

bool EscapeSolver::canEscape() const {
  std::lock_guard lk(_lock);
  return _canEscape;
}

std::vector<SolveStep> EscapeSolver::GetSolveStep() const {
  std::string path;
  {
    std::lock_guard lk(_lock);
    if (_lstSolveKey.empty()) return {};
    // The entries all stem from the one pass that first reached a clear board, so any of them is
    // shortest. That is counted in one-cell moves, not in merged steps.
    path = _lstSolveKey.back();
  }
  return GetShortStep(path);
}

// Only neighbouring moves merge: 3-2|3-2|5-1 gives block 3 two cells and block 5 one, while
// 3-2|5-1|3-2 stays three steps, because the order between blocks matters. An empty path gives no
// steps.
std::vector<SolveStep> EscapeSolver::GetShortStep(const std::string& path) {
  std::vector<SolveStep> steps;
  size_t at = 0;
  while (at < path.size()) {
    size_t end = path.find('|', at);
    if (end == std::string::npos) end = path.size();
    const std::string_view move(path.data() + at, end - at);
    // After the last move this lies past the end of the path, which ends the loop.
    at = end + 1;
    const size_t dash = move.find('-');
    if (dash == std::string_view::npos) continue;
    int index = 0, dir = 0;
    std::from_chars(move.data(), move.data() + dash, index);
    std::from_chars(move.data() + dash + 1, move.data() + move.size(), dir);
    const auto direction = static_cast<EscapeDirection>(dir);
    if (!steps.empty() && steps.back().escaperIndex == index && steps.back().direction == direction)
      ++steps.back().moveStepCnt;
    else
      steps.push_back({index, 1, direction});
  }
  return steps;
}

}  // namespace game::escape
