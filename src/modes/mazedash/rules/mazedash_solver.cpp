/*
 * Searches for moves that fill a board's remaining cells, replays a move list to check that it
 * wins, and keeps the counters behind tips and guides. SolveLevel builds a model for
 * SolveFromState, whose Search works on copies; AchieveAnsterStep stores the result in the level.
 * ReplayMoves instead drives a fresh model through MazeDashModelTool, a swipe and then a commit.
 * MazeDashTips steps along the live answer, whose back is the next move, and relies on
 * operationCount and standardOperationCount staying equal while play follows it.
 */
#include "modes/mazedash/rules/mazedash_solver.h"

#include <string>
#include <unordered_set>
#include <utility>

namespace game::mazedash {

namespace {

// Two independent 64-bit hashes of a state: a false match would need both to collide.
struct StateHash {
  uint64_t a, b;
  bool operator==(const StateHash&) const = default;
};
struct StateHashOf {
  // Only picks the bucket; equality still compares both halves, so two states sharing a bucket
  // stay distinct.
  size_t operator()(const StateHash& h) const { return static_cast<size_t>(h.a ^ (h.b << 1)); }
};

StateHash HashBytes(const std::string& bytes) {
  uint64_t a = 1469598103934665603ull, b = 0x9e3779b97f4a7c15ull;
  // unsigned char keeps bytes of 0x80 and above from being sign-extended into the upper bits.
  for (unsigned char c : bytes) {
    a = (a ^ c) * 1099511628211ull;
    b = (b + c) * 0xff51afd7ed558ccdull;
    // Multiplication carries only upwards, so this folds high bits back into the low ones.
    b ^= b >> 29;
  }
  return {a, b};
}

constexpr MazeDashDirection kOrder[4] = {MazeDashDirection::RIGHT, MazeDashDirection::DOWN, MazeDashDirection::LEFT,
                                         MazeDashDirection::UP};

// A depth-first search in the order RIGHT, DOWN, LEFT, UP. What can still happen from
// a node depends only on the covered cells, the heads and the live items, so a node
// that failed once fails again wherever it is met: remembering it keeps the first
// solution and spares the repeats.
class Search {
 public:
  Search(const MazeDashModel& model, const MazeDashSolveOptions& options)
      : rules_(model.rules()), needFill_(model.needFillCount), options_(options), cells_(model.board().cellCount()) {}

  MazeDashSolveResult Run(const std::vector<MazeDashPlayerModel>& players, const MazeDashItems& items) {
    MazeDashSolveResult out;
    // Moves are pushed only while a successful search unwinds, deepest first. For RIGHT, DOWN,
    // LEFT the stack fills as LEFT, DOWN, RIGHT, and the reversed copy below restores playing
    // order.
    std::vector<MazeDashDirection> stack;  // back() = first move once the search returns
    for (MazeDashDirection d : kOrder) {
      if (Node(d, players, items, stack)) {
        stack.push_back(d);
        out.solved = true;
        break;
      }
      if (aborted_) break;
    }
    out.budgetExceeded = aborted_;
    out.nodes = nodes_;
    if (out.solved) out.moves.assign(stack.rbegin(), stack.rend());
    return out;
  }

 private:
  bool Node(MazeDashDirection direction, const std::vector<MazeDashPlayerModel>& players, const MazeDashItems& items,
            std::vector<MazeDashDirection>& stack) {
    // Counted before the move is tried, so refused moves use budget too. With a budget of 2 the
    // third call aborts, and nodes is reported as 3.
    if (++nodes_ > options_.nodeBudget) {
      aborted_ = true;
      return false;
    }
    // Each node moves its own copies, so backtracking needs no undo and siblings start from the
    // same position.
    std::vector<MazeDashPlayerModel> clones = players;
    MazeDashItems copy = items;
    if (!rules_.AchievePlayerMoveInfo(direction, clones, copy, false)) return false;
    int pending = 0;
    // Nothing is committed during the search, so newly covered cells pile up in lstPlayerBodyTemp
    // and needFill_ stays at its starting value. With 12 cells to fill, temp bodies of 7 and 5
    // finish the board.
    for (const MazeDashPlayerModel& p : clones) pending += static_cast<int>(p.lstPlayerBodyTemp.size());
    if (pending >= needFill_) return true;
    StateHash key{0, 0};
    if (options_.memo) {
      key = HashBytes(Key(clones, copy));
      if (failed_.count(key)) return false;
    }
    for (MazeDashDirection d : kOrder) {
      if (Node(d, clones, copy, stack)) {
        stack.push_back(d);
        return true;
      }
      // Must leave before the insert below: an aborted node was not searched to the end and may
      // not be remembered as failed.
      if (aborted_) return false;
    }
    if (options_.memo) failed_.insert(key);
    return false;
  }

  std::string Key(const std::vector<MazeDashPlayerModel>& players, const MazeDashItems& items) const {
    // Layout: one bit per covered cell, one bit per live item, then two bytes per head. With 30
    // cells and 2 players that is 4 + 4 + 4 = 12 bytes; covered cell 13 sets bit 5 of byte 1.
    const size_t bytes = (static_cast<size_t>(cells_) + 7) / 8;
    std::string key(2 * bytes + 2 * players.size(), '\0');
    auto set = [&key](size_t bit, size_t base) { key[base + bit / 8] = static_cast<char>(key[base + bit / 8] | (1 << (bit % 8))); };
    for (const MazeDashPlayerModel& p : players) {
      // Old and new body cells share one map, so which player covers a cell does not enter the
      // key.
      for (int c : p.lstPlayerBody) set(static_cast<size_t>(c), 0);
      for (int c : p.lstPlayerBodyTemp) set(static_cast<size_t>(c), 0);
    }
    for (int c = 0; c < cells_; ++c)
      if (items.Contains(c)) set(static_cast<size_t>(c), bytes);
    size_t at = 2 * bytes;
    for (const MazeDashPlayerModel& p : players) {
      const int head = p.Head();
      // Low byte first: head 300 is stored as 44, 1. Two bytes keep heads apart up to 65535.
      key[at++] = static_cast<char>(head & 0xff);
      key[at++] = static_cast<char>((head >> 8) & 0xff);
    }
    return key;
  }

  MazeDashRules rules_;
  int needFill_;
  MazeDashSolveOptions options_;
  int cells_;
  int64_t nodes_ = 0;
  // Neither this nor nodes_ is reset by Run, so a Search object serves one run.
  bool aborted_ = false;
  std::unordered_set<StateHash, StateHashOf> failed_;
};

}  // namespace

MazeDashSolveResult SolveFromState(const MazeDashModel& model, const MazeDashSolveOptions& options) {
  if (!model.IsReady()) return {};
  Search search(model, options);
  return search.Run(model.lstPlayerModel, model.lstItem);
}

MazeDashSolveResult SolveLevel(const MazeDashConfigData& config, const MazeDashLevelData& level,
                               const MazeDashSolveOptions& options) {
  MazeDashModel model;
  model.SetConfigData(config);
  model.SetLevelData(level);
  if (!model.Init()) return {};
  return SolveFromState(model, options);
}

bool AchieveAnsterStep(MazeDashModel& model, const MazeDashSolveOptions& options) {
  MazeDashLevelData* level = model.levelData();
  if (!level) return false;
  MazeDashSolveResult r = SolveFromState(model, options);
  // A search stopped by the budget also clears the old answer; only a missing level leaves things
  // untouched.
  if (r.solved) level->SetAnswer(r.moves);
  else level->staAnswer.clear();
  return r.solved;
}

MazeDashReplay ReplayAnswer(const MazeDashConfigData& config, const MazeDashLevelData& level) {
  return ReplayMoves(config, level, level.AnswerMoves());
}

MazeDashReplay ReplayMoves(const MazeDashConfigData& config, const MazeDashLevelData& level,
                           const std::vector<MazeDashDirection>& firstMoveFirst) {
  MazeDashReplay out;
  MazeDashModel model;
  model.SetConfigData(config);
  model.SetLevelData(level);
  if (!model.Init()) {
    out.error = model.initError();
    return out;
  }
  MazeDashModelTool tool(model);
  for (MazeDashDirection d : firstMoveFirst) {
    // Checked before each move, so an answer that wins early is refused: a win at move 5 of 7
    // stops here with wonAtMove 5 and wins false.
    if (tool.IsGameEnd()) {
      out.error = "won after move " + std::to_string(out.movesPlayed) + " of " + std::to_string(firstMoveFirst.size());
      return out;
    }
    const MazeDashSwipe s = tool.InputSwipe(d);
    tool.CommitAll();
    ++out.movesPlayed;
    if (!s.moved) {
      out.error = "move " + std::to_string(out.movesPlayed) + " moves nothing";
      return out;
    }
    if (tool.IsGameEnd()) out.wonAtMove = out.movesPlayed;
  }
  if (!tool.IsGameEnd()) {
    out.error = std::to_string(model.needFillCount) + " cells left uncovered after " + std::to_string(out.movesPlayed) +
                " moves";
    return out;
  }
  out.wins = true;
  return out;
}

// ---- tips ----

bool MazeDashTips::BeginTip() {
  if (!model_.IsReady() || tool_.IsGameEnd()) return false;
  const MazeDashConfigData* config = model_.configData();
  // The backed-up answer is tested, not the live one, because the tip plays from the restored
  // backup.
  if (!config || config->tipStep < 1 || model_.staAnswerTemp.empty()) return false;
  model_.tipStepCount = config->tipStep;
  tool_.ResetModel();
  // Equal counters mean "on the stored answer"; without this the tip's own moves would not be
  // popped in OnSwipeFinished.
  model_.operationCount = model_.standardOperationCount;
  return true;
}

bool MazeDashTips::IsTipPlaying() const { return model_.tipStepCount > 0 && !model_.staAnswer.empty() && !tool_.IsGameEnd(); }

bool MazeDashTips::AcceptsPlayerSwipe() const { return model_.IsReady() && !tool_.IsGameEnd() && !IsTipPlaying(); }

std::optional<MazeDashDirection> MazeDashTips::NextAutoMove() const {
  if (!IsTipPlaying()) return std::nullopt;
  return model_.staAnswer.back();
}

MazeDashSwipeEnd MazeDashTips::OnSwipeFinished(MazeDashDirection swiped) {
  MazeDashSwipeEnd out;
  // Counts down for a swipe off the answer as well.
  if (model_.tipStepCount > 0) --model_.tipStepCount;
  // From counters 3 and 3 a matching swipe makes both 4. A wrong one leaves 4 and 3, so later
  // swipes pop nothing, even if they match, until BeginTip or ResetLevel makes the counters equal
  // again.
  if (model_.operationCount == model_.standardOperationCount && !model_.staAnswer.empty() &&
      model_.staAnswer.back() == swiped) {
    ++model_.standardOperationCount;
    model_.staAnswer.pop_back();
    out.onSolution = true;
    // Mid-tip positions are not kept: the next tip starts after the tip's last move.
    if (model_.tipStepCount < 1) {
      tool_.BackUpModel();
      out.backedUp = true;
    }
    ++model_.guideStep;
    out.guideChanged = true;
  }
  ++model_.operationCount;
  out.tipButtonEnabled = TipButtonEnabled();
  return out;
}

bool MazeDashTips::ResetLevel() {
  if (!model_.Init()) return false;
  tool_.BackUpModel();
  model_.operationCount = model_.standardOperationCount;
  return true;
}

// ---- stuck guide ----

MazeDashStuckGuide MazeDashFailGuide::GuideFor(int counter) {
  if (counter < MazeDashDefine::RESET_GUIDE_COUNT) return MazeDashStuckGuide::RESET;
  if (counter < MazeDashDefine::TIP_GUIDE_COUNT) return MazeDashStuckGuide::TIP;
  return MazeDashStuckGuide::NONE;
}

MazeDashStuckGuide MazeDashFailGuide::GuideAfterSwipe(const MazeDashModel& model, int counter) {
  // The cheap tests come first so that IsStuck runs only when a guide could be shown.
  if (GuideFor(counter) == MazeDashStuckGuide::NONE || !model.IsReady() || model.needFillCount < 1) return MazeDashStuckGuide::NONE;
  if (!model.rules().IsStuck(model.lstPlayerModel, model.lstItem)) return MazeDashStuckGuide::NONE;
  return GuideFor(counter);
}

int MazeDashFailGuide::AfterReset(int counter) { return counter < MazeDashDefine::RESET_GUIDE_COUNT ? counter + 1 : counter; }

// Tip presses also raise the counter while it is still in the reset guide's range, so they can end
// that stage too.
int MazeDashFailGuide::AfterTipPress(int counter) { return counter < MazeDashDefine::TIP_GUIDE_COUNT ? counter + 1 : counter; }

bool MazeDashFailGuide::RaisesTryCount(int counter) { return counter >= MazeDashDefine::RESET_GUIDE_COUNT; }

}  // namespace game::mazedash
