// Log capture, counters, filters, selection, the instruction field and the window
// rectangle of the developer console, without any drawing.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/debug/debugger_state.h"
#include "platform/core/log.h"

namespace game {
namespace {

using platform::Color;
using platform::Log;
using platform::LogLevel;

// Keeps the test output quiet; capture does not depend on the echo level.
class QuietLog : public ::testing::Test {
 protected:
  // The echo level is shared by the whole process, so the old one is saved here and put back in
  // TearDown.
  void SetUp() override {
    saved_ = Log::EchoLevel();
    Log::SetEchoLevel(LogLevel::Fatal);
  }
  void TearDown() override { Log::SetEchoLevel(saved_); }

 private:
  LogLevel saved_ = LogLevel::Info;
};

using DebuggerStateTest = QuietLog;

// One row: the levels to write in order, the type names expected on the captured lines, the four
// counters and the tint they lead to.
struct LevelCase {
  std::vector<LogLevel> levels;
  std::vector<std::string> types;
  int info, warning, error, fatal;
  Color tint;
};

// The tint ranks levels and does not follow the last line: a warning after an error leaves it red,
// and a fatal after a warning leaves it yellow. Info and fatal lines alone keep it white.
TEST_F(DebuggerStateTest, LevelsMapToTypesCountsAndTint) {
  const Color white{1, 1, 1, 1}, yellow{1, 0.92f, 0.016f, 1}, red{1, 0, 0, 1};
  const LevelCase cases[] = {
      {{LogLevel::Info}, {"Info"}, 1, 0, 0, 0, white},
      {{LogLevel::Warning}, {"Warning"}, 0, 1, 0, 0, yellow},
      {{LogLevel::Error}, {"Error"}, 0, 0, 1, 0, red},
      {{LogLevel::Fatal}, {"Fatal"}, 0, 0, 0, 1, white},  // an assertion alone leaves the button white
      {{LogLevel::Error, LogLevel::Warning}, {"Error", "Warning"}, 0, 1, 1, 0, red},  // red wins
      {{LogLevel::Warning, LogLevel::Fatal}, {"Warning", "Fatal"}, 0, 1, 0, 1, yellow},
      {{LogLevel::Info, LogLevel::Info, LogLevel::Fatal}, {"Info", "Info", "Fatal"}, 2, 0, 0, 1, white},
  };
  for (size_t c = 0; c < std::size(cases); ++c) {
    SCOPED_TRACE(c);
    const LevelCase& k = cases[c];
    // A new state for each row starts the counters at zero, and the one from the row before has
    // stopped capturing by then.
    DebuggerState state;
    state.StartCapture();
    for (LogLevel level : k.levels) Log::Write(level, "probe line");
    std::vector<std::string> types;
    for (auto& line : state.logInformations) {
      types.push_back(line.type);
      EXPECT_EQ(line.message, "probe line");
      ASSERT_EQ(line.time.size(), 8u);  // HH:mm:ss
      EXPECT_EQ(line.time[2], ':');
      EXPECT_EQ(line.time[5], ':');
    }
    EXPECT_EQ(types, k.types);
    EXPECT_EQ(state.infoLogCount, k.info);
    EXPECT_EQ(state.warningLogCount, k.warning);
    EXPECT_EQ(state.errorLogCount, k.error);
    EXPECT_EQ(state.fatalLogCount, k.fatal);
    EXPECT_EQ(state.fpsColor, k.tint);
  }
}

TEST_F(DebuggerStateTest, SwitchedOffItNeitherCapturesNorCounts) {
  DebuggerState state;
  // Both ways in are tried with the switch off: a line through the log and a direct call of
  // HandleLog.
  state.AllowDebugging = false;
  state.StartCapture();
  Log::Error("unseen");
  state.HandleLog(LogLevel::Warning, "unseen either");
  EXPECT_TRUE(state.logInformations.empty());
  EXPECT_EQ(state.errorLogCount + state.warningLogCount, 0);
  EXPECT_EQ(state.fpsColor, DebuggerState::kWhite);
}

TEST_F(DebuggerStateTest, StopsCapturingWhenDestroyed) {
  // This second capture shows that the line was still delivered to a listener that is alive, so
  // the test does not pass merely because logging went quiet.
  platform::LogCapture after;
  {
    DebuggerState state;
    state.StartCapture();
  }
  Log::Warning("after the console is gone");  // would reach a dangling handler otherwise
  EXPECT_TRUE(after.Contains("after the console is gone"));
}

TEST_F(DebuggerStateTest, FilterHidesLinesButKeepsCounts) {
  DebuggerState state;
  state.HandleLog(LogLevel::Info, "a");
  state.HandleLog(LogLevel::Warning, "b");
  state.HandleLog(LogLevel::Info, "c");
  state.HandleLog(LogLevel::Warning, "d");
  state.showWarningLog = false;
  // VisibleLines returns indices into logInformations, so a hidden line keeps its place: the infos
  // are 0 and 2, the warnings 1 and 3. The filter can be switched back without losing anything.
  EXPECT_EQ(state.VisibleLines(), (std::vector<int>{0, 2}));
  EXPECT_EQ(state.warningLogCount, 2);
  EXPECT_EQ(state.logInformations.size(), 4u);
  state.showWarningLog = true;
  state.showInfoLog = false;
  EXPECT_EQ(state.VisibleLines(), (std::vector<int>{1, 3}));
}

TEST_F(DebuggerStateTest, SelectThenClearEmptiesTheDetailAndResets) {
  DebuggerState state;
  state.HandleLog(LogLevel::Warning, "first");
  state.HandleLog(LogLevel::Error, "second", "at Somewhere()");
  // The index counts from 0, so this picks the error. Its detail is the message, an empty line and
  // then the trace given as the third argument.
  state.currentLogIndex = 1;
  EXPECT_EQ(state.SelectedDetail(), "second\r\n\r\nat Somewhere()");
  ASSERT_EQ(state.fpsColor, DebuggerState::kRed);

  // The selection has to go together with the lines, or the index would point into an empty list.
  state.Clear();
  EXPECT_EQ(state.currentLogIndex, -1);
  EXPECT_EQ(state.SelectedDetail(), "");
  EXPECT_TRUE(state.logInformations.empty());
  EXPECT_EQ(state.warningLogCount + state.errorLogCount + state.infoLogCount + state.fatalLogCount, 0);
  EXPECT_EQ(state.fpsColor, DebuggerState::kWhite);
}

TEST_F(DebuggerStateTest, SubmitWithoutHandlerLogsOnceAndEmptiesTheField) {
  DebuggerState state;
  state.StartCapture();
  state.currGmInstruction = "add gold 100";
  // Capture is running, so the notice about the missing handler comes back to this same state as a
  // line. A size of 1 shows that it is not also added directly.
  state.SubmitInstruction();
  EXPECT_EQ(state.currGmInstruction, "");
  ASSERT_EQ(state.logInformations.size(), 1u);
  EXPECT_EQ(state.logInformations[0].message, "No gm instruction callback was registered!");
  EXPECT_EQ(state.logInformations[0].type, "Info");
  EXPECT_EQ(state.infoLogCount, 1);
}

TEST_F(DebuggerStateTest, SubmitCallsTheHandlerWhoseOwnLogLineIsCapturedOnce) {
  DebuggerState state;
  state.StartCapture();
  std::vector<std::string> received;
  // The handler logs while SubmitInstruction is still running, so its line enters the state in the
  // middle of that call. No info line may appear, since the notice is for a missing handler. The
  // field is emptied although the handler returns false.
  state.gmInstructionHandleCallback = [&](const std::string& text) {
    received.push_back(text);
    Log::Warning("handled " + text);
    return false;
  };
  state.currGmInstruction = "level 7";
  state.SubmitInstruction();
  EXPECT_EQ(received, (std::vector<std::string>{"level 7"}));
  EXPECT_EQ(state.currGmInstruction, "");
  ASSERT_EQ(state.logInformations.size(), 1u);
  EXPECT_EQ(state.logInformations[0].message, "handled level 7");
  EXPECT_EQ(state.warningLogCount, 1);
  EXPECT_EQ(state.infoLogCount, 0);
}

TEST_F(DebuggerStateTest, CollapseRestoresTheSmallSizeAtTheLastPosition) {
  DebuggerState state;
  EXPECT_EQ(state.windowRect, (platform::Rect{0, 0, 200, 100}));
  state.Expand({640, 1136});
  EXPECT_TRUE(state.expansion);
  EXPECT_EQ(state.windowRect, (platform::Rect{0, 0, 640, 1136}));
  state.windowRect.x = 37;  // dragged while open
  state.windowRect.y = 52;
  state.Collapse();
  EXPECT_FALSE(state.expansion);
  // Only width and height go back to 200 by 100; x and y stay at the dragged 37 and 52 and do not
  // return to the 0, 0 from before expanding.
  EXPECT_EQ(state.windowRect, (platform::Rect{37, 52, 200, 100}));
}

TEST_F(DebuggerStateTest, KeepsTheNewestLinesUpToTheBoundAndCountsAll) {
  DebuggerState state;
  const size_t bound = DebuggerState::kMaxLogLines;
  // Fills the list exactly to the bound, so line i sits at index i and nothing has been dropped
  // yet.
  for (size_t i = 0; i < bound; ++i) state.HandleLog(LogLevel::Info, "line " + std::to_string(i));
  state.currentLogIndex = 10;
  for (size_t i = bound; i < bound + 3; ++i) state.HandleLog(LogLevel::Info, "line " + std::to_string(i));
  ASSERT_EQ(state.logInformations.size(), bound);
  EXPECT_EQ(state.logInformations.front().message, "line 3");
  EXPECT_EQ(state.logInformations.back().message, "line " + std::to_string(bound + 2));
  EXPECT_EQ(state.infoLogCount, static_cast<int>(bound + 3));
  // The selection stays on its line.
  EXPECT_EQ(state.currentLogIndex, 7);
  // Without a trace the separator after the message is still there.
  EXPECT_EQ(state.SelectedDetail(), "line 10\r\n\r\n");

  // Index 0 is the oldest line and the next to be dropped. The selection then becomes -1, which
  // means none, instead of sliding onto the line that takes its place.
  state.currentLogIndex = 0;
  state.HandleLog(LogLevel::Info, "one more");
  EXPECT_EQ(state.currentLogIndex, -1);  // its line was dropped
}

TEST_F(DebuggerStateTest, LinesFromAnotherThreadWaitForTheNextTick) {
  DebuggerState state;
  state.StartCapture();
  // The join guarantees that the line has been written before the check. It is held back until
  // Tick, so the worker thread itself changes neither the list nor the counters and tint.
  std::thread worker([] { Log::Error("from a worker"); });
  worker.join();
  EXPECT_TRUE(state.logInformations.empty());
  state.Tick(0.1);
  ASSERT_EQ(state.logInformations.size(), 1u);
  EXPECT_EQ(state.logInformations[0].message, "from a worker");
  EXPECT_EQ(state.errorLogCount, 1);
  EXPECT_EQ(state.fpsColor, DebuggerState::kRed);
}

TEST_F(DebuggerStateTest, FpsIsFramesOverElapsedRealTimeOncePerSecond) {
  DebuggerState state;
  // Tick takes the current time in seconds, not the time since the last frame: these nine calls
  // run from 0.1 to 0.9.
  for (int i = 1; i <= 9; ++i) state.Tick(0.1 * i);
  EXPECT_EQ(state.fps, 0);  // less than a second so far
  EXPECT_EQ(state.frameNumber, 9);
  // The tenth frame is counted before the division. After it the frame counter starts again at 0
  // and 1.3 becomes the start of the next interval.
  state.Tick(1.3);
  EXPECT_EQ(state.fps, 7);  // 10 frames in 1.3 s: the integer part of 7.7
  EXPECT_EQ(state.frameNumber, 0);
  EXPECT_DOUBLE_EQ(state.lastShowFPSTime, 1.3);
  // Only 0.7 s after 1.3, so the frame is counted but the shown rate stays.
  state.Tick(2.0);
  EXPECT_EQ(state.fps, 7);  // unchanged until a second has passed again
  EXPECT_EQ(state.frameNumber, 1);
}

}  // namespace
}  // namespace game
