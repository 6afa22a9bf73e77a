#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "modes/escape/rules/escape_model.h"

// The breadth-first solver of the tips and the tutorial: each pass expands the whole
// frontier in chunks on worker threads; the last worker of a pass merges under the
// solver's lock; a check on the main thread, once per frame, starts the next pass or
// finishes and calls back there. Workers never touch the caller's board or the window.
namespace game::escape {

// One guided step: a block moved some cells one way.
struct SolveStep {
  int escaperIndex = 0;
  int moveStepCnt = 0;
  EscapeDirection direction = EscapeDirection::None;
  bool operator==(const SolveStep&) const = default;
};

// How the solver puts its check into the frame loop: `add` registers a function to run
// once per frame on the main thread and returns a token, `remove` drops it (it may be
// called from inside that function). Without a hook the owner calls CheckThread itself.
struct EscapeFrameHook {
  std::function<uint64_t(std::function<void()>)> add;
  std::function<void(uint64_t)> remove;
};

struct EscapeSolverOptions {
  EscapeFrameHook frameHook = {};
  // 0: the standard split, chunks of a quarter of the frontier (at least one state),
  // so up to 7 workers; n > 0: at most n equal chunks. The result does not depend on it.
  int workers = 0;
};

class EscapeSolver {
 public:
  static constexpr int MAX_TRY_CNT = 50;  // passes are numbered from 1; the 50th never runs
  static constexpr int MAX_CORE = 4;      // kept with the constants; the split does not use it
  using Callback = std::function<void(EscapeSolver&)>;

  // Takes a copy of the board's cell list (the workers search from the copy) and the
  // level; the red block is the first record marked `escape`.
  EscapeSolver(const std::vector<int>& mapInfo, const EscapeMap& map, EscapeSolverOptions options = {});
  // Stops and joins a running search; no callback comes after.
  ~EscapeSolver();
  EscapeSolver(const EscapeSolver&) = delete;
  EscapeSolver& operator=(const EscapeSolver&) = delete;

  // Starts the search on the main thread and runs pass 1. When the board can already
  // escape, canEscape() becomes true, a warning is logged and no callback ever comes.
  // The callback runs on the thread calling CheckThread, after every worker has been
  // joined, once: with canEscape() false when there is no solution within 49 moves. It
  // may Dispose or even destroy the solver. A cell list that does not fit the level's
  // sizes is logged as an Error and answered at once, inside this call, with no solution.
  void TrySolve(Callback onSolveComplete);
  // The per-frame check; cheap while the workers of a pass are still running.
  void CheckThread();
  // Blocks until the search has finished (the callback runs on the calling thread).
  // For tools, tests and benchmarks, never the frame loop; the callback must not
  // destroy the solver here.
  void RunToCompletion();
  // Stops the workers, joins them, unregisters the check and drops every result.
  // Safe at any time, twice, and from inside the callback.
  void Dispose();

  // The shortest solution, valid after a callback with canEscape() true.
  std::vector<SolveStep> GetSolveStep() const;
  bool canEscape() const;
  // Between TrySolve and the callback (or Dispose).
  bool IsSearching() const { return _phase == Phase::Searching; }
  int passes() const { return _tryCnt; }  // passes started

  // A path's steps: repeated moves of one block one way merge into one step.
  static std::vector<SolveStep> GetShortStep(const std::string& path);
  // How a frontier of `n` states is cut into worker chunks, in order.
  static std::vector<int> ChunkSizes(int n, int workers = 0);

 private:
  // One board of a frontier and the moves that led to it.
  struct Node {
    std::string path;
    std::vector<int> cells;
  };
  // What one worker found.
  struct EscapeThreadCallBack {
    bool canEscape = false;
    std::vector<std::string> lstSolveKey;
    std::vector<std::pair<std::string, Node>> states;  // key and new board, in expansion order
  };
  enum class Phase { Idle, Searching, Finished, Disposed };

  // The visited set's key of a board (one per board: cells are block indices or -1).
  std::string Key(const std::vector<int>& cells) const;
  void SetKeyCell(std::string& key, int cell, int value) const;
  void TryMove(std::vector<Node> frontier);
  void CreateThread(std::vector<Node> chunk);
  void RunThread(int index, const std::vector<Node>& chunk);
  void Expand(const Node& node, EscapeThreadCallBack& out) const;
  void OnTheadComplete(int index, EscapeThreadCallBack result);
  bool PassDone() const;  // with _lock held
  void DestroyThread();
  void StopCheck();
  void Unregister();

  // Fixed before the first worker starts; workers only read them.
  const EscapeMap _map;
  const std::vector<int> _startCells;
  const int _width, _height, _cellCnt, _escaperCnt;
  int _escaperIndex = -1;
  std::vector<int> _indices;         // block indices, in level order
  std::vector<MoveDirection> _axes;  // their axes
  const EscapeSolverOptions _options;

  // Main thread only (the phase is atomic so a stray read elsewhere stays defined).
  std::atomic<Phase> _phase{Phase::Idle};
  Callback _onSolveComplete;
  std::vector<std::thread> _dicThread;
  int _tryCnt = 0;
  std::optional<uint64_t> _hookToken;
  std::chrono::steady_clock::time_point _startTime;
  std::atomic<bool> _stop{false};  // Dispose: workers leave at the next board

  // Shared with the workers: under _lock.
  mutable std::mutex _lock;
  std::condition_variable _passDone;
  bool _canEscape = false;
  int _threadCnt = 0;
  int _completeCnt = 0;
  std::vector<std::string> _lstSolveKey;
  std::unordered_set<std::string> _dicMapKey;  // visited boards
  std::vector<Node> _dicNextResolveMap;         // next frontier, in merge order
  std::vector<std::optional<EscapeThreadCallBack>> _dicThreadCallBack;
};

}  // namespace game::escape
