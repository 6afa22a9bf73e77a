/*
 * Checks the slide engine from single rule calls up to whole random games. A slide has two halves:
 * InputSwipe computes it and leaves it pending, then CommitStep, called per player until it
 * reports done, moves pending cells into the body and hands over the items that vanish. The early
 * tests call the rules directly or compare the state after a finished swipe on small hand-drawn
 * boards, where cells are numbered row by row from 0. The last test computes each slide on copies
 * first and requires the live model, committed in random player order, to end up identical.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "mazedash_fixture.h"

namespace game::mazedash {
namespace {

using namespace testfix;
using T = MazeDashItemTriggerCondition;

// The returned index is the plain arithmetic step even when the move is illegal, so callers must
// look at the flag and not at the index. With 4 columns, right from 3 gives 4, which is on the
// board but starts the next row, so it is blocked. Up from 2 gives -2.
TEST(MazeDashEngine, NextCellStopsAtEdgesRowWrapsAndHoles) {
  // 3 rows x 4 columns, hole on cell 6.
  Game g(Level({"a...", "..x.", "...."}));
  ASSERT_TRUE(g.ok) << g.model.initError();
  struct Case {
    D dir;
    int from, next;
    bool blocked;
  };
  const Case cases[] = {
      {R, 0, 1, false},  {R, 3, 4, true},   {R, 11, 12, true}, {R, 5, 6, true},
      {L, 5, 4, false},  {L, 4, 3, true},   {L, 0, -1, true},  {L, 7, 6, true},
      {DN, 1, 5, false}, {DN, 9, 13, true}, {DN, 2, 6, true},  {U, 9, 5, false},
      {U, 2, -2, true},  {U, 10, 6, true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so a call that leaves the flag unwritten fails
    // in both the blocked and the free cases.
    bool blocked = !c.blocked;
    EXPECT_EQ(g.tool.GetNextPos(c.dir, c.from, blocked), c.next) << c.from << " dir " << static_cast<int>(c.dir);
    EXPECT_EQ(blocked, c.blocked) << c.from << " dir " << static_cast<int>(c.dir);
  }
  EXPECT_EQ(MazeDashModelTool::GetReverseDirection(R), L);
  EXPECT_EQ(MazeDashModelTool::GetReverseDirection(U), DN);
  // A value outside the four directions falls back to L.
  EXPECT_EQ(MazeDashModelTool::GetReverseDirection(static_cast<D>(7)), L);
}

// Each row is one handler call with one trigger, so an item that reacts to COLLISION when it
// should wait for THROUGH, or the reverse, shows up by name.
TEST(MazeDashEngine, EachItemActsOnlyOnItsOwnTriggers) {
  // 0 a, 1 wall, 2 breakable, 3 arrow left, 4 portal -> 7, 5 key, 6 lock of that key, 7 portal -> 4
  const MazeDashLevelData level = Level({"a#B<TKLT"});
  // A transferTo of -1 means no jump. The order in vanished matters: the item acted on comes
  // first, then the one it takes along, as in {4, 7} for a portal and {5, 6} for a key with its
  // lock. The last field is the player's direction after the call.
  struct Case {
    const char* name;
    int cell;
    T trigger;
    D moving;
    bool stop, turned;
    int transferTo;
    std::vector<int> vanished;
    D after;
  };
  const Case cases[] = {
      {"wall hit", 1, T::COLLISION, R, true, false, -1, {}, R},
      {"wall passed", 1, T::THROUGH, R, false, false, -1, {}, R},
      {"breakable hit", 2, T::COLLISION, DN, true, false, -1, {2}, DN},
      {"breakable passed", 2, T::THROUGH, R, false, false, -1, {}, R},
      {"arrow hit from the front", 3, T::COLLISION, R, true, false, -1, {}, R},
      {"arrow hit from the side", 3, T::COLLISION, DN, false, false, -1, {}, DN},
      {"arrow hit from behind", 3, T::COLLISION, L, false, false, -1, {}, L},
      {"arrow passed", 3, T::THROUGH, DN, false, true, -1, {3}, L},
      {"portal hit", 4, T::COLLISION, R, false, false, -1, {}, R},
      {"portal passed", 4, T::THROUGH, R, false, false, 7, {4, 7}, R},
      {"key hit", 5, T::COLLISION, R, false, false, -1, {}, R},
      {"key passed opens its lock", 5, T::THROUGH, R, false, false, -1, {5, 6}, R},
      {"lock hit", 6, T::COLLISION, U, true, false, -1, {}, U},
      {"lock passed", 6, T::THROUGH, R, false, false, -1, {}, R},
      {"lock told its keys are gone", 6, T::RELATED_ITEM_ALL_DISAPPEAR, R, false, false, -1, {6}, R},
      {"free cell", 0, T::COLLISION, R, false, false, -1, {}, R},
  };
  for (const Case& c : cases) {
    Game g(level);
    ASSERT_TRUE(g.ok) << g.model.initError();
    MazeDashPlayerModel p = g.model.lstPlayerModel[0];
    // The arrow's answer depends on this: the one on cell 3 stops a player moving R but lets DN
    // and L in, and only turns them once they are on the cell.
    p.direction = c.moving;
    // A copy, so the handler's removals can be counted against the model's untouched list below.
    MazeDashItems items = g.model.lstItem;
    std::vector<int> vanished;
    const MazeDashItemResult r = g.tool.UseItemHandle(p, items, c.cell, c.trigger, &vanished);
    EXPECT_EQ(r.stop, c.stop) << c.name;
    EXPECT_EQ(r.turned, c.turned) << c.name;
    EXPECT_EQ(r.transferTo, c.transferTo) << c.name;
    EXPECT_EQ(vanished, c.vanished) << c.name;
    // The list must shrink by exactly the number of cells reported, so nothing vanishes unreported
    // and nothing reported stays behind.
    EXPECT_EQ(items.Count(), g.model.lstItem.Count() - static_cast<int>(c.vanished.size())) << c.name;
    EXPECT_EQ(p.direction, c.after) << c.name;
  }
  // A vanished item does nothing any more.
  Game g(level);
  MazeDashPlayerModel p = g.model.lstPlayerModel[0];
  MazeDashItems items = g.model.lstItem;
  // Takes away the wall that gave stop = true in the first row of the table, then repeats that
  // same call.
  items.Remove(1);
  EXPECT_FALSE(g.tool.UseItemHandle(p, items, 1, T::COLLISION).stop);
}

// Keys lie on 1 and 4, the lock on 2. The slide takes key 1, but key 4 is still there, so the lock
// holds and the body ends at 1 with items 2 and 4 left.
TEST(MazeDashEngine, LockStaysUntilEveryKeyIsGone) {
  Game g(Level({"aKL.K"}));
  ASSERT_TRUE(g.ok);
  g.Swipe(R);
  EXPECT_EQ(g.Body(), (std::vector<int>{0, 1}));
  EXPECT_EQ(g.Items(), (std::vector<int>{2, 4}));
}

// lastMoved is also true when no cell was entered but an item vanished: "aB.." swiped right keeps
// the body at {0}, yet the breakable wall is gone and the swipe counts.
struct SwipeCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<D> swipes;
  std::vector<std::vector<int>> bodies;  // after the last swipe, per player
  std::vector<int> items;                // live item cells after the last swipe
  bool lastMoved;
};

// Players are resolved in list order and bodies keep every cell they covered. In the last case the
// first player goes 0, 1, 2, turns down to 5 and 8, and only then does the second leave 6, so it
// enters 7 and stops before 8.
TEST(MazeDashEngine, SwipesThroughItemsAndPlayers) {
  const SwipeCase cases[] = {
      {"slide to the edge", {"a..."}, {R}, {{0, 1, 2, 3}}, {}, true},
      {"against the edge", {"a..."}, {L}, {{0}}, {}, false},
      {"against a wall", {"a#.."}, {R}, {{0}}, {1}, false},
      {"against a hole", {"axx."}, {R}, {{0}}, {}, false},
      {"breakable wall in front vanishes, no cell", {"aB.."}, {R}, {{0}}, {}, true},
      {"then its cell is entered", {"aB.."}, {R, R}, {{0, 1, 2, 3}}, {}, true},
      {"breakable wall at the end of a slide", {"a..B."}, {R}, {{0, 1, 2}}, {}, true},
      {"arrow from the front stops", {"a.<."}, {R}, {{0, 1}}, {2}, true},
      {"arrow from the front, again", {"a.<."}, {R, R}, {{0, 1}}, {2}, false},
      {"arrow from the side turns", {".a..", ".<..", "...."}, {DN}, {{1, 5, 4}}, {}, true},
      {"portal: both ends vanish", {"aT..T."}, {R}, {{0, 1, 4, 5}}, {}, true},
      {"key opens its lock mid-slide", {"aK.L."}, {R}, {{0, 1, 2, 3, 4}}, {}, true},
      {"first player stops at the second", {"a..b.."}, {R}, {{0, 1, 2}, {3, 4, 5}}, {}, true},
      {"second stops at the first", {"a..b.."}, {L}, {{0}, {3, 2, 1}}, {}, true},
      {"second stops at the first's new cells", {"a.v", "...", "b.."}, {R}, {{0, 1, 2, 5, 8}, {6, 7}}, {}, true},
  };
  for (const SwipeCase& c : cases) {
    Game g(Level(c.rows));
    ASSERT_TRUE(g.ok) << c.name << ": " << g.model.initError();
    MazeDashSwipe s;
    for (D d : c.swipes) s = g.Swipe(d);
    for (size_t p = 0; p < c.bodies.size(); ++p) EXPECT_EQ(g.Body(static_cast<int>(p)), c.bodies[p]) << c.name << " player " << p;
    EXPECT_EQ(g.Items(), c.items) << c.name;
    EXPECT_EQ(s.moved, c.lastMoved) << c.name;
  }
}

// Each cell stores the direction the player leaves it by, not the one it arrived with. Going down
// from 1 onto the arrow on 5 and then left to 4 gives DN, L, L; the start cell takes the direction
// of the swipe.
TEST(MazeDashEngine, DirectionsStoredPerCellFollowTheTurns) {
  Game g(Level({".a..", ".<..", "...."}));
  g.Swipe(DN);
  EXPECT_EQ(g.model.lstPlayerModel[0].lstDirection, (std::vector<D>{DN, L, L}));
  Game h(Level({"a.v", "...", "..."}));
  h.Swipe(R);
  EXPECT_EQ(h.model.lstPlayerModel[0].lstDirection, (std::vector<D>{R, R, DN, DN, DN}));
}

TEST(MazeDashEngine, PortalJumpIsPlayedBackStepByStepAndTakesNoTime) {
  Game g(Level({"aT..T."}));
  const MazeDashSwipe s = g.tool.InputSwipe(R);
  EXPECT_TRUE(s.anyPending);
  // Three cells entered, one of them by a jump: two cells of travel in moveTime.
  EXPECT_FLOAT_EQ(g.model.lstPlayerModel[0].speed, 2 / 0.1f);
  std::vector<MazeDashCommitStep> steps;
  // The done step is pushed before the loop ends, so three entered cells give four steps.
  for (MazeDashCommitStep st = g.tool.CommitStep(0);; st = g.tool.CommitStep(0)) {
    steps.push_back(st);
    if (st.done) break;
  }
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].cell, 1);
  EXPECT_EQ(steps[0].jumpFrom, -1);
  EXPECT_TRUE(steps[0].vanished.empty());
  EXPECT_EQ(steps[1].cell, 4);
  EXPECT_EQ(steps[1].jumpFrom, 1);
  // Both portal ends are handed over with the step that jumps, not with the step that entered the
  // first portal.
  EXPECT_EQ(steps[1].vanished, (std::vector<int>{1, 4}));
  EXPECT_EQ(steps[2].cell, 5);
  EXPECT_TRUE(steps[3].done);
  EXPECT_EQ(g.model.lstPassedTransfer, (std::vector<int>{1, 4}));
  // The second entry, for the exit portal, is the reverse of the travel direction.
  EXPECT_EQ(g.model.lstPassedTransferDirection, (std::vector<D>{R, L}));
  // Five cells had to be covered besides the start; 1, 4 and 5 now are, while 2 and 3 were jumped
  // over.
  EXPECT_EQ(g.model.needFillCount, 2);
  EXPECT_FALSE(g.tool.IsAnimating());
  // A wall that vanishes with no cell entered is still handed to the window.
  Game w(Level({"aB.."}));
  w.tool.InputSwipe(R);
  EXPECT_TRUE(w.tool.IsAnimating());
  const MazeDashCommitStep st = w.tool.CommitStep(0);
  // The first step is already the done one and still carries the vanished wall, so a caller must
  // read vanished before it stops on done.
  EXPECT_TRUE(st.done);
  EXPECT_EQ(st.vanished, (std::vector<int>{1}));
}

// A jump must land on a cell of the board nobody covers; otherwise the player slides on.
TEST(MazeDashEngine, PortalToACoveredBlockedOrFilledCellDoesNotJump) {
  // target replaces the link of the portal on cell 1; body is the plain slide expected when the
  // jump is refused.
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int target;
    std::vector<int> body;
  };
  const Case cases[] = {
      {"onto another player", {"aT..b."}, 4, {0, 1, 2, 3}},
      {"onto a hole", {"aT..x."}, 4, {0, 1, 2, 3}},
      {"onto itself", {"aT...."}, 1, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    MazeDashLevelData l = Level(c.rows);
    l.dicPosRelation[1] = {c.target};
    Game g(l);
    ASSERT_TRUE(g.ok) << c.name << ": " << g.model.initError();
    g.Swipe(R);
    EXPECT_EQ(g.Body(), c.body) << c.name;
    EXPECT_TRUE(g.model.lstPassedTransfer.empty()) << c.name;
    std::set<int> all(g.Body().begin(), g.Body().end());
    // Only the first case has a second player; there its start cell must not have ended up in the
    // first player's body as well.
    if (g.model.lstPlayerModel.size() > 1) {
      EXPECT_FALSE(all.count(g.Body(1)[0])) << c.name;
    }
  }
}

// Nine cells less the start 0, the wall 2 and the hole 3 leave 6. The breakable wall on 5 counts,
// because its cell can be entered once it is gone.
TEST(MazeDashEngine, CellsToCoverLeaveOutHolesPermanentWallsAndStarts) {
  Game g(Level({"a.#", "x.B", "..."}));
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.model.needFillCount, 6);
}

TEST(MazeDashEngine, BackupAndRestoreReturnTheWholeState) {
  Game g(Level({"a.....", "T..T..", "K..L.."}, {DN, R}));
  g.Swipe(DN);  // through the portal, stopped by the lock
  ASSERT_EQ(g.Body(), (std::vector<int>{0, 6, 9}));
  // Makes the answer differ from the level's own, so a reset that reloads the level instead of the
  // backup is noticed.
  g.model.staAnswer.pop_back();
  g.tool.BackUpModel();
  const auto players = g.model.lstPlayerModel;
  const auto items = g.model.lstItem;
  const int need = g.model.needFillCount;
  const auto answer = g.model.staAnswer;
  const auto transfers = g.model.lstPassedTransfer;
  ASSERT_FALSE(transfers.empty());
  g.Swipe(R);
  g.Swipe(U);
  g.model.staAnswer.clear();
  g.model.standardOperationCount = 3;
  // Guards the test itself: without a real change since the backup, the comparisons after the
  // reset would prove nothing.
  ASSERT_NE(g.model.lstPlayerModel, players);
  g.tool.ResetModel();
  EXPECT_EQ(g.model.lstPlayerModel, players);
  EXPECT_EQ(g.model.lstItem, items);
  EXPECT_EQ(g.model.needFillCount, need);
  EXPECT_EQ(g.model.staAnswer, answer);
  EXPECT_EQ(g.model.lstPassedTransfer, transfers);
  EXPECT_EQ(g.model.standardOperationCount, 3);  // counters are not part of the backup
  // A restore in the middle of a slide drops what is left of it.
  g.tool.InputSwipe(R);
  // The slide from 9 enters 10 and 11; one step commits 10 and leaves 11 pending when the reset
  // comes.
  g.tool.CommitStep(0);
  g.tool.ResetModel();
  EXPECT_EQ(g.model.lstPlayerModel, players);
  EXPECT_FALSE(g.tool.IsAnimating());
}

// ---- the commit plays back exactly what the computation found ----

// Cells that must be covered and are not: what needFillCount must equal.
int Uncovered(const MazeDashModel& m) {
  const MazeDashBoard& b = m.board();
  // Only committed cells are marked, not the pending ones in lstPlayerBodyTemp, so needFillCount
  // has to fall step by step during the play-back and not at the swipe.
  std::vector<bool> covered(b.cellCount(), false);
  for (const auto& p : m.lstPlayerModel)
    for (int c : p.lstPlayerBody) covered[c] = true;
  int n = 0;
  for (int c = 0; c < b.cellCount(); ++c)
    if (!b.IsHole(c) && !(b.ItemType(c) && b.ItemType(c)->IsPermanent()) && !covered[c]) ++n;
  return n;
}

// The play-back as the rules read it: effects re-applied cell by cell on the live
// list, the step after a jump taken from the exit portal.
MazeDashItems ReapplyOnePlayer(const MazeDashModel& m, MazeDashItems items, int start, D swipe,
                               const std::vector<MazeDashCommitStep>& steps) {
  const MazeDashRules rules = m.rules();
  MazeDashPlayerModel p;
  p.direction = swipe;
  int pos = start;
  size_t i = 0;
  for (;;) {
    const MazeDashItemResult r = rules.UseItemHandle(p, items, pos, T::THROUGH);
    // A transfer counts only if the play-back really jumped from this cell. If the target was
    // refused, no step carries this jumpFrom and the player slides on to the next cell.
    if (r.transferTo >= 0 && i < steps.size() && steps[i].jumpFrom == pos) {
      pos = steps[i++].cell;
      continue;
    }
    bool blocked = false;
    const int next = rules.GetNextPos(p.direction, pos, blocked);
    // The collision comes before the check for the end of the steps, because the cell that ends a
    // slide can still change: a breakable wall there is removed though it is never entered.
    if (!blocked) rules.UseItemHandle(p, items, next, T::COLLISION);
    if (i >= steps.size() || steps[i].done) break;
    pos = steps[i++].cell;
  }
  return items;
}

TEST(MazeDashEngine, CommitEqualsComputeOnRandomBoards) {
  // The fixed seed lets a failing round be run again with the same boards and swipes.
  std::mt19937 rng(20261231);
  int boards = 0, jumps = 0, vanishes = 0;
  for (int round = 0; round < 400; ++round) {
    Game g(RandomLevel(rng, 1 + round % 3, 3, 6));
    // Boards the model refuses are skipped, which is why the number of boards played is checked at
    // the end.
    if (!g.ok) continue;
    const int players = static_cast<int>(g.model.lstPlayerModel.size());
    ++boards;
    ASSERT_EQ(g.model.needFillCount, Uncovered(g.model));
    for (int move = 0; move < 12 && !g.tool.IsGameEnd(); ++move) {
      const D d = static_cast<D>(rng() % 4);
      // The prediction, on copies.
      std::vector<MazeDashPlayerModel> predicted = g.model.lstPlayerModel;
      MazeDashItems predictedItems = g.model.lstItem;
      // Writes the slide into the copies as pending cells, leaving the live model as it was.
      g.model.rules().AchievePlayerMoveInfo(d, predicted, predictedItems);
      const MazeDashItems before = g.model.lstItem;
      // Must be read before the swipe: it is the cell the slide starts from, which
      // ReapplyOnePlayer needs.
      const int start = g.Body(0).back();

      g.tool.InputSwipe(d);
      // Players are played back interleaved, as the frames of the window do.
      std::vector<std::vector<MazeDashCommitStep>> steps(players);
      std::vector<bool> done(players, false);
      while (std::find(done.begin(), done.end(), false) != done.end()) {
        const int p = static_cast<int>(rng() % players);
        if (done[p]) continue;
        const MazeDashCommitStep st = g.tool.CommitStep(p);
        steps[p].push_back(st);
        done[p] = st.done;
        jumps += st.jumpFrom >= 0;
        vanishes += static_cast<int>(st.vanished.size());
        // After every single step, committed and pending cells of all players together must hold
        // no cell twice, and each cell list must keep a direction list of equal length.
        std::set<int> seen;
        for (const auto& pl : g.model.lstPlayerModel) {
          ASSERT_EQ(pl.lstDirection.size(), pl.lstPlayerBody.size());
          ASSERT_EQ(pl.lstDirectionTemp.size(), pl.lstPlayerBodyTemp.size());
          for (int c : pl.lstPlayerBody) ASSERT_TRUE(seen.insert(c).second) << "cell " << c << " in two bodies";
          for (int c : pl.lstPlayerBodyTemp) ASSERT_TRUE(seen.insert(c).second) << "cell " << c << " in two bodies";
        }
        ASSERT_EQ(g.model.needFillCount, Uncovered(g.model));
      }
      for (int p = 0; p < players; ++p) {
        const MazeDashPlayerModel& live = g.model.lstPlayerModel[p];
        std::vector<int> body = predicted[p].lstPlayerBody;
        // The prediction was never committed, so its final body is the old body followed by the
        // pending cells.
        body.insert(body.end(), predicted[p].lstPlayerBodyTemp.begin(), predicted[p].lstPlayerBodyTemp.end());
        std::vector<D> dirs = predicted[p].lstDirection;
        dirs.insert(dirs.end(), predicted[p].lstDirectionTemp.begin(), predicted[p].lstDirectionTemp.end());
        ASSERT_EQ(live.lstPlayerBody, body) << "round " << round << " player " << p;
        ASSERT_EQ(live.lstDirection, dirs) << "round " << round << " player " << p;
        ASSERT_TRUE(live.lstPlayerBodyTemp.empty());
      }
      ASSERT_EQ(g.model.lstItem, predictedItems) << "round " << round;
      ASSERT_FALSE(g.tool.IsAnimating());
      // ReapplyOnePlayer follows one slide and knows nothing of other bodies or of items another
      // player takes in between.
      if (players == 1) {
        ASSERT_EQ(ReapplyOnePlayer(g.model, before, start, d, steps[0]), g.model.lstItem) << "round " << round;
      }
    }
    // Holds in both directions, whether the loop ended by covering the board or by running out of
    // its 12 swipes.
    EXPECT_EQ(g.tool.IsGameEnd(), Uncovered(g.model) == 0);
  }
  // The boards must exercise what the test is about.
  EXPECT_GT(boards, 200);
  // Without these minimums the test could pass on boards where hardly a portal or a vanishing item
  // came into play.
  EXPECT_GT(jumps, 20);
  EXPECT_GT(vanishes, 200);
}

}  // namespace
}  // namespace game::mazedash
