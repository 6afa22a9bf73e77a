/*
 * Drives a History of ints with short scripts and compares the outcome with a table row. Play
 * works on the history under test and records what undo and redo returned, then Contents walks a
 * copy to list the states, so the cursor checks that follow still see the position the script
 * left.
 */
#include "playkit/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::playkit::History;

// Every state, first to last, read through undo and redo on a copy.
std::vector<int> Contents(History<int> h) {
  std::vector<int> out;
  while (h.CanUndo()) h.Undo();
  // An empty history has no current state; nothing is pushed, and the redo loop then ends at once.
  if (const int* first = h.current()) out.push_back(*first);
  while (auto next = h.Redo()) out.push_back(*next);
  return out;
}

// A digit pushes that state, 'u' undoes, 'r' redoes and 'x' restarts with 9. The trace
// holds what each undo and redo gave, '-' for nothing.
std::string Play(History<int>& h, const std::string& script) {
  std::string trace;
  for (char c : script) {
    if (c == 'u' || c == 'r') {
      auto s = c == 'u' ? h.Undo() : h.Redo();
      // States must be 0 to 9 to fit one character of the trace.
      trace += s ? static_cast<char>('0' + *s) : '-';
    } else if (c == 'x') {
      h.Restart(9);
    } else {
      h.Push(c - '0');
    }
  }
  return trace;
}

// Capacity 0 means no limit. The cursor is the index of the current state in contents, -1 when
// there is none.
struct Case {
  const char* name;
  size_t capacity;
  const char* script;
  const char* trace;
  std::vector<int> contents;
  int cursor;
};

class HistoryTest : public ::testing::TestWithParam<Case> {};

TEST_P(HistoryTest, StepsUndoAndRedo) {
  const Case& c = GetParam();
  History<int> h(c.capacity);
  EXPECT_EQ(Play(h, c.script), c.trace);
  EXPECT_EQ(Contents(h), c.contents);
  EXPECT_EQ(h.cursor(), c.cursor);
  EXPECT_EQ(h.size(), static_cast<int>(c.contents.size()));
  EXPECT_EQ(h.CanUndo(), c.cursor > 0);
  EXPECT_EQ(h.CanRedo(), c.cursor + 1 < static_cast<int>(c.contents.size()));
  if (c.cursor >= 0) {
    ASSERT_NE(h.current(), nullptr);
    EXPECT_EQ(*h.current(), c.contents[static_cast<size_t>(c.cursor)]);
  } else {
    EXPECT_EQ(h.current(), nullptr);
  }
}

// In "1234u5" with capacity 3, the first four pushes leave 2, 3, 4 and the undo gives 3. Pushing 5
// drops the undone 4 before counting, so 2 stays and the result is 2, 3, 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryTest,
    ::testing::Values(Case{"EmptyGivesNothing", 0, "ur", "--", {}, -1},
                      Case{"OneStateHasNothingToUndo", 0, "1ur", "--", {1}, 0},
                      Case{"UndoStopsAtTheFirstState", 0, "123uuu", "21-", {1, 2, 3}, 0},
                      Case{"RedoStopsAtTheLastState", 0, "123uurrr", "2123-", {1, 2, 3}, 2},
                      Case{"NewStepDropsTheUndoneOnes", 0, "123uu4r", "21-", {1, 4}, 1},
                      Case{"NewStepAtTheEndKeepsAll", 0, "12ur3", "12", {1, 2, 3}, 2},
                      Case{"UnlimitedKeepsEveryState", 0, "12345678", "", {1, 2, 3, 4, 5, 6, 7, 8}, 7},
                      Case{"CapacityDropsTheOldest", 3, "12345uuu", "43-", {3, 4, 5}, 0},
                      Case{"CapacityCountsAfterTheDroppedRedo", 3, "1234u5", "3", {2, 3, 5}, 2},
                      Case{"CapacityOfOneHasNoUndo", 1, "12u", "-", {2}, 0},
                      Case{"RestartKeepsOnlyItsState", 0, "123uxur", "2--", {9}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
