/*
 * Checks how GameManager passes a chosen game on to the handler registered for it in GameDispatch.
 * A test registers a lambda, puts the level into GameSltInfo with Select, and calls ChangeGame,
 * which runs the lambda. The lambda usually gets its manager from a ManagerSlot and calls Init,
 * which reads the level back from GameSltInfo. Other tests cover values that have no handler or
 * can't register, and the seven-day reward that is offered when ENTER_GAME is sent.
 */
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "lobby_test_support.h"

namespace {

using game::GameDispatch;
using game::GameManager;
using game::GameMode;
using game::GameName;
using game::GameSltInfo;

class GameManagerTest : public lobby_test::LobbyTest {};

// A stand-in puzzle kind: remembers the level it was asked to open, and says it
// entered the game like a real one does once its window is shown.
struct TestKind {
  // The slots create the objects themselves, so a test has no instance to ask. The static members
  // let it count builds and disposals across all slots.
  static inline int built = 0;
  static inline int disposed = 0;
  static inline std::vector<std::string> opened;
  TestKind() { ++built; }
  void Init() {
    // The mode is written with one added, so NORMAL with stage 7 of FLOW_EXTEND becomes
    // "FLOW_EXTEND 2_7".
    opened.push_back(game::GameNameKey(GameSltInfo::name) + " " + std::to_string(static_cast<int>(GameSltInfo::mode) + 1) +
                     "_" + std::to_string(GameSltInfo::num));
    game::Message::Send(game::MsgType::ENTER_GAME);
  }
  void Dispose() { ++disposed; }
  // The counters outlive a test, so each test that uses them has to call this first or it sees the
  // numbers of the one before.
  static void Reset() {
    built = disposed = 0;
    opened.clear();
  }
};

// This has to come before ChangeGame: the handler isn't given a level and finds it only in these
// shared values.
void Select(GameName g, GameMode m, int stage) {
  GameSltInfo::name = g;
  GameSltInfo::mode = m;
  GameSltInfo::num = stage;
}

TEST_F(GameManagerTest, RegisteredKindOpensTheSelectedLevel) {
  TestKind::Reset();
  game::ManagerSlot<TestKind> flow;
  // Both games share one slot. The lambdas hold it by reference, so they may run only while this
  // test's local slot exists.
  for (GameName g : {GameName::FLOW, GameName::FLOW_EXTEND}) GameDispatch::Register(g, [&] { flow.Renewed().Init(); });
  int entered = 0;
  auto token = game::Message::AddListener(game::MsgType::ENTER_GAME, [&] { ++entered; });

  Select(GameName::FLOW_EXTEND, GameMode::NORMAL, 7);
  GameManager::inst().ChangeGame(GameName::FLOW_EXTEND, true);
  // The second change passes false after the first passed true, so the check on fromVideoClose
  // below shows that the flag doesn't stick.
  Select(GameName::FLOW, GameMode::EASY, 2);
  GameManager::inst().ChangeGame(GameName::FLOW, false);

  EXPECT_EQ(TestKind::opened, (std::vector<std::string>{"FLOW_EXTEND 2_7", "FLOW 1_2"}));
  EXPECT_EQ(entered, 2);
  EXPECT_FALSE(GameManager::inst().fromVideoClose());
  // The listener refers to the local counter, so it has to be removed before the test returns.
  game::Message::RemoveListener(game::MsgType::ENTER_GAME, token);
}

TEST_F(GameManagerTest, KeptAndRenewedManagers) {
  TestKind::Reset();
  game::ManagerSlot<TestKind> kept, renewed;
  GameDispatch::Register(GameName::COLOR_FILL, [&] { kept.Kept().Init(); });
  GameDispatch::Register(GameName::MAZE_DASH, [&] { renewed.Renewed().Init(); });
  Select(GameName::COLOR_FILL, GameMode::EASY, 1);
  GameManager::inst().ChangeGame(GameName::COLOR_FILL, false);
  TestKind* first = kept.get();
  GameManager::inst().ChangeGame(GameName::COLOR_FILL, false);
  EXPECT_EQ(kept.get(), first);
  EXPECT_EQ(TestKind::disposed, 0);

  GameManager::inst().ChangeGame(GameName::MAZE_DASH, false);
  // The first use of a renewed slot finds nothing to dispose of. Only the second use calls
  // Dispose, once.
  EXPECT_EQ(TestKind::disposed, 0);
  GameManager::inst().ChangeGame(GameName::MAZE_DASH, false);
  EXPECT_EQ(TestKind::disposed, 1);
  // Four changes build just two objects, so Renewed disposes of the object it holds and lets it be
  // initialised again rather than constructing another one.
  EXPECT_EQ(TestKind::built, 2);  // one per slot
  EXPECT_EQ(TestKind::opened.size(), 4u);
}

TEST_F(GameManagerTest, GameWithoutKindWarnsAndDoesNothing) {
  int calls = 0;
  // One game is registered so that the table isn't empty. The counter then shows that none of the
  // other values ends up at its handler.
  GameDispatch::Register(GameName::SUDOKU, [&] { ++calls; });
  for (int g : {3, 17, 0, 23, 99}) {
    SCOPED_TRACE(g);
    platform::LogCapture log;
    GameManager::inst().ChangeGame(static_cast<GameName>(g), false);
    EXPECT_TRUE(log.Contains("no puzzle kind", platform::LogLevel::Warning));
  }
  EXPECT_EQ(calls, 0);
  GameManager::inst().ChangeGame(GameName::SUDOKU, false);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameManagerTest, OnlyNamedGamesRegister) {
  // The list covers both ends of the range, with -1 and 0, and the numbers in between that name no
  // game. Register must refuse with false and leave no entry.
  for (int g : {0, 17, 19, 20, 21, 23, -1}) {
    SCOPED_TRACE(g);
    platform::LogCapture log;
    EXPECT_FALSE(GameDispatch::Register(static_cast<GameName>(g), [] {}));
    EXPECT_FALSE(GameDispatch::IsRegistered(static_cast<GameName>(g)));
    EXPECT_TRUE(log.Contains("cannot register", platform::LogLevel::Warning));
  }
  int first = 0, second = 0;
  EXPECT_TRUE(GameDispatch::Register(GameName::MOONIE, [&] { ++first; }));
  platform::LogCapture log;
  // A second registration still returns true, but it warns and replaces the first handler, so only
  // the later counter goes up.
  EXPECT_TRUE(GameDispatch::Register(GameName::MOONIE, [&] { ++second; }));
  EXPECT_TRUE(log.Contains("registered again", platform::LogLevel::Warning));
  GameManager::inst().ChangeGame(GameName::MOONIE, false);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// The field due is what the service will answer, and offered is whether the window must then be
// asked for.
struct EnterCase {
  GameMode mode;
  int stage;
  bool due;
  bool offered;
};

// The reward window is not registered in this binary, so offering it shows up as
// the window manager's "not registered" warning.
TEST_F(GameManagerTest, SevenDayRewardOfferedAfterTheFirstLevelOnly) {
  // The first row is the only one held back although the reward is due. Stage 2 of EASY and stage
  // 1 of NORMAL are both offered, so mode and stage must match together. In the last row nothing
  // is due, so nothing is offered.
  const EnterCase cases[] = {
      {GameMode::EASY, 1, true, false},
      {GameMode::EASY, 2, true, true},
      {GameMode::NORMAL, 1, true, true},
      {GameMode::EASY, 2, false, false},
  };
  GameManager::inst();  // listens from its creation
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << "_" << c.stage << " due " << c.due);
    // The value is copied into the lambda, because the hook stays set after this round's case has
    // gone.
    game::LobbyServices::sevenRewardDue = [due = c.due] { return due; };
    Select(GameName::FLOW, c.mode, c.stage);
    platform::LogCapture log;
    game::Message::Send(game::MsgType::ENTER_GAME);
    EXPECT_EQ(log.Contains("Window not regist"), c.offered);
  }
}

}  // namespace
