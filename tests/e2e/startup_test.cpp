/*
 * Boots the game once or several times per test and checks what a start leaves behind: stored
 * preferences, the preload cover, the privacy note, and the messages sent on the bus. Preferences
 * written before Boot() stand for an earlier run, which is how later launches and interrupted
 * first starts are played. Probes and listeners are attached before the step they observe, and the
 * frame steps are chosen to fall just before or after a known delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "framework/core/common_components.h"
#include "framework/core/message.h"
#include "framework/startup/privacy_popup.h"
#include "framework/startup/start_objects.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/world.h"
#include "platform/sdk/analytics.h"
#include "progress/char_model.h"

using game::MsgType;
using game::WindowId;
using game::WindowManager;

namespace {

// Counts what a start announces. It has to be created before Boot(), or the first events are
// missed. Its callbacks hold this, so it must stay where it was built, and the destructor detaches
// both.
struct Probe {
  std::vector<std::string> counts;  // analytics "PLayGame" values
  int finishes = 0;
  uint64_t analytics = 0;
  game::ListenerToken finish = 0;
  Probe() {
    analytics = platform::Analytics::Subscribe([this](const platform::Analytics::Event& e) {
      if (e.name == "PLayGame" && e.param == "Count") counts.push_back(e.value);
    });
    finish = game::Message::AddListener(MsgType::PRELOAD_FINISH, [this] { ++finishes; });
  }
  ~Probe() {
    platform::Analytics::Unsubscribe(analytics);
    game::Message::RemoveListener(MsgType::PRELOAD_FINISH, finish);
  }
};

bool InLobby() { return platform::SceneManager::ActiveSceneName() == "Lobby"; }

// Null once no popup object is left. A popup can also exist without its panel, so tests for a
// hidden note accept either state.
game::PrivacyPopup* Popup() {
  auto all = platform::GameObject::FindObjectsOfType<game::PrivacyPopup>();
  return all.empty() ? nullptr : all.front();
}

// One value as a start stored it, to store it again in a start cut short.
struct Written {
  std::string key;
  platform::Preferences::Type type = platform::Preferences::Type::None;  // None: deleted
  int i = 0;
  float f = 0;
  std::string s;
};

// Reads the value through all three getters; type tells which of them counts. A key just deleted
// has type None and is replayed as a deletion.
Written Snapshot(std::string_view key) {
  const platform::Preferences& p = platform::Preferences::Current();
  return {std::string(key), p.TypeOf(key), p.GetInt(key), p.GetFloat(key), p.GetString(key)};
}

// Replays in the original order, so a key written twice ends with its later value, as it did in
// the recorded start.
void StoreAgain(const std::vector<Written>& writes) {
  using Type = platform::Preferences::Type;
  for (const Written& w : writes) {
    if (w.type == Type::Int) platform::Prefs::SetInt(w.key, w.i);
    if (w.type == Type::Float) platform::Prefs::SetFloat(w.key, w.f);
    if (w.type == Type::String) platform::Prefs::SetString(w.key, w.s);
    if (w.type == Type::None) platform::Prefs::DeleteKey(w.key);
  }
}

}  // namespace

TEST(StartupTest, FirstLaunchShowsThePreloadCoverThenTheLobbyAndCountsOnce) {
  Probe probe;
  // Capturing begins before Boot() so that the final loop sees every line of the start; one
  // warning is enough to fail the test.
  platform::LogCapture log;
  e2e::GameSession game;
  ASSERT_TRUE(game.Boot());
  game.driver().Step();
  EXPECT_TRUE(WindowManager::Opened(WindowId::PRELOAD));
  EXPECT_TRUE(platform::Prefs::HasKey("FirstAwakeTime"));
  const std::string firstAwake = platform::Prefs::GetString("FirstAwakeTime");
  EXPECT_GT(std::stoll(firstAwake), 1700000000LL);
  EXPECT_EQ(platform::Prefs::GetInt("COUT_TIMETOPLAYZZZ"), 1);
  EXPECT_EQ(probe.counts, (std::vector<std::string>{"1"}));
  ASSERT_NE(Popup(), nullptr);
  EXPECT_NE(Popup()->panel(), nullptr) << "the privacy note shows on the first start";
  EXPECT_NE(game::CommonAssets::inst, nullptr);

  ASSERT_TRUE(game.StepUntil(InLobby));
  // The cover stays on top of the lobby for one second, then goes with PRELOAD_FINISH.
  game.driver().StepSeconds(0.5f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::PRELOAD));
  EXPECT_EQ(probe.finishes, 0);
  // 0.5 s and 0.7 s make 1.2 s, past the one second for which the cover stays.
  game.driver().StepSeconds(0.7f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::PRELOAD));
  EXPECT_EQ(probe.finishes, 1);
  EXPECT_FALSE(gui::GRoot::inst().modalWaiting());
  // The privacy note outlives the start-up scene until it is accepted.
  ASSERT_NE(Popup(), nullptr);
  Popup()->Accept();
  EXPECT_EQ(Popup() ? Popup()->panel() : nullptr, nullptr);

  for (const auto& line : log.lines())
    if (line.level >= platform::LogLevel::Warning) ADD_FAILURE() << line.text;
}

TEST(StartupTest, RestartCountsAgainWithoutASecondInitialisation) {
  Probe probe;
  e2e::GameSession game;
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.StepUntil(InLobby));
  game.driver().StepSeconds(1.2f);
  // The addresses are kept so that the restart can be shown to reuse the same objects instead of
  // building equal ones.
  game::GameInit* init = game::GameInit::_inst;
  game::Core* core = game::Core::Inst;
  ASSERT_NE(init, nullptr);
  const std::string firstAwake = platform::Prefs::GetString("FirstAwakeTime");

  game::FlowHooks::RestartGame();
  ASSERT_TRUE(game.StepUntil([] { return platform::SceneManager::ActiveSceneName() == "Preload"; }));
  game.driver().Step();  // the new scene's start steps
  EXPECT_EQ(game::GameInit::_inst, init);
  EXPECT_EQ(game::Core::Inst, core);
  // A restart loads the start-up scene again, so a second copy of each lasting object could
  // appear; exactly one of each may remain.
  EXPECT_EQ(platform::GameObject::FindObjectsOfType<game::GameInit>().size(), 1u);
  EXPECT_EQ(platform::GameObject::FindObjectsOfType<game::Core>().size(), 1u);
  EXPECT_EQ(platform::GameObject::FindObjectsOfType<game::FGUIInit>().size(), 1u);
  EXPECT_EQ(platform::GameObject::FindObjectsOfType<game::CommonAssets>().size(), 1u);
  EXPECT_EQ(platform::Prefs::GetString("FirstAwakeTime"), firstAwake);
  EXPECT_EQ(platform::Prefs::GetInt("COUT_TIMETOPLAYZZZ"), 2);
  EXPECT_EQ(probe.counts, (std::vector<std::string>{"1", "2"}));
  ASSERT_TRUE(game.StepUntil(InLobby));
  game.driver().StepSeconds(1.2f);
  // The start and the restart each finish their own preload, so two messages are due.
  EXPECT_EQ(probe.finishes, 2);
}

TEST(StartupTest, LaterLaunchesHideThePrivacyNoteAndRearmTheRatePromptOnTheirCounts) {
  struct Case {
    int stored;
    bool rearm;
  };
  // The start adds one before deciding: 4, 9, 19 and 29 become 5, 10, 20 and 30, which rearm the
  // prompt, while 5, 20 and 30 become 6, 21 and 31, which do not.
  const Case cases[] = {{4, true}, {5, false}, {9, true}, {19, true}, {20, false}, {29, true}, {30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored count " + std::to_string(c.stored));
    e2e::GameSession game;
    // Stored before Boot(), so the start finds a player who has been here before.
    platform::Prefs::SetInt("COUT_TIMETOPLAYZZZ", c.stored);
    int rearmed = 0;
    game::StartupHooks::resetRatePrompt = [&] { ++rearmed; };
    ASSERT_TRUE(game.Boot());
    game.driver().Step();
    EXPECT_EQ(platform::Prefs::GetInt("COUT_TIMETOPLAYZZZ"), c.stored + 1);
    EXPECT_EQ(rearmed, c.rearm ? 1 : 0);
    EXPECT_EQ(Popup() ? Popup()->panel() : nullptr, nullptr);
  }
}

TEST(StartupTest, ReadyReportBeforeTheLobbyShowsClosesTheCoverAfterATenthOfASecond) {
  Probe probe;
  e2e::GameSession game;
  ASSERT_TRUE(game.Boot());
  game.driver().Step();
  ASSERT_TRUE(WindowManager::Opened(WindowId::PRELOAD));
  // Sent by hand while the lobby is not yet up. The 0.15 s that follow cover the tenth of a second
  // but fall well short of the usual full second.
  game::Message::Send(MsgType::THIRD_INITILIZED);
  game.driver().StepSeconds(0.15f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::PRELOAD));
  EXPECT_EQ(probe.finishes, 1);
  // The lobby's own announcement later finds the cover gone and sends nothing more.
  ASSERT_TRUE(game.StepUntil(InLobby));
  game.driver().StepSeconds(1.5f);
  EXPECT_EQ(probe.finishes, 1);
}

TEST(StartupTest, BackKeyAndConsoleKeyReachTheBusAndTheWindowLayer) {
  e2e::GameSession game;
  ASSERT_TRUE(game.Boot());
  game.driver().Step();
  int backs = 0;
  auto token = game::Message::AddListener(MsgType::BACK_MENU_CLICK, [&] { ++backs; });
  platform::LogCapture log;
  game.driver().PressKey(platform::Key::Escape);
  game.driver().PressKey(platform::Key::KeypadMinus);
  game::Message::RemoveListener(MsgType::BACK_MENU_CLICK, token);
  // One press gives one message; the second key must not count as a back key.
  EXPECT_EQ(backs, 1);
  // No window is registered under GM_CONSOLE here, so the warning is the evidence that the key
  // reached the window layer.
  EXPECT_TRUE(log.Contains("Window not regist\xEF\xBC\x9AGM_CONSOLE", platform::LogLevel::Warning));
}

TEST(StartupTest, PauseIsAnnouncedAndOnlyPausingAndQuittingCheckTheReminders) {
  e2e::GameSession game;
  int checks = 0;
  game::StartupHooks::notificationCheck = [&] { ++checks; };
  ASSERT_TRUE(game.Boot());
  game.driver().Step();
  std::vector<bool> seen;
  auto token = game::Message::AddListener(MsgType::APPLICATION_PAUSE,
                                          [&](const std::any& a) { seen.push_back(game::AnyArg<bool>(a)); });
  game.driver().app().SetPaused(true);
  game.driver().app().SetPaused(false);
  game::Message::RemoveListener(MsgType::APPLICATION_PAUSE, token);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // Pausing ran the check and resuming did not. Shutdown below then adds the second.
  EXPECT_EQ(checks, 1);
  game.driver().app().Shutdown();
  EXPECT_EQ(checks, 2);
}

TEST(StartupTest, TheWaitCoverClosesWhenAGameStartsAndStopsListeningWhenGone) {
  e2e::GameSession game;
  ASSERT_TRUE(game.BootToLobby());
  gui::GRoot& root = gui::GRoot::inst();
  root.ShowModalWait();
  game.driver().Step();
  ASSERT_TRUE(root.modalWaiting());
  EXPECT_TRUE(game::Message::HasListeners(MsgType::GAME_START));
  game::Message::Send(MsgType::GAME_START);
  // No frame is stepped between the message and this check, so the cover must close while the
  // message is being sent. Its listener is only expected to be gone after the next frame.
  EXPECT_FALSE(root.modalWaiting());
  game.driver().Step();
  EXPECT_FALSE(game::Message::HasListeners(MsgType::GAME_START));
}

// A first start can be killed after any of its writes. Around its marker
// ("FirstAwakeTime") the next start must still see the new player it is: the
// privacy note, and the games a new player has to earn still locked.
TEST(StartupTest, AFirstStartKilledAroundItsMarkerIsANewPlayersStartNextTime) {
  std::vector<Written> writes;
  {
    e2e::GameSession game;
    // Records each preference change in order during a complete first start. The block closes this
    // session before the recorded writes are replayed in new ones.
    platform::Preferences::Current().SetChangeObserver(
        [&](std::string_view key) { writes.push_back(Snapshot(key)); });
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil(InLobby));
    game.driver().Step(2);
  }
  // Finds the first write of a key, or -1 if it was never written.
  auto indexOf = [&](const std::string& key) {
    for (size_t i = 0; i < writes.size(); ++i)
      if (writes[i].key == key) return static_cast<long>(i);
    return -1L;
  };
  const long marker = indexOf("FirstAwakeTime"), counted = indexOf("COUT_TIMETOPLAYZZZ");
  ASSERT_GE(marker, 0);
  ASSERT_GE(counted, 0);
  // The end is not included. With the marker at index 3, upTo(3) stores writes 0 to 2 and upTo(4)
  // stores the marker too.
  auto upTo = [&](long end) { return std::vector<Written>(writes.begin(), writes.begin() + end); };
  struct Cut {
    const char* name;
    std::vector<Written> stored;
    bool firstStartAgain;
  };
  // The marker alone does not make a player a returning one. Only the stored start count does, so
  // the answer changes in the last case.
  const Cut cuts[] = {
      {"killed just before the marker", upTo(marker), true},
      {"killed just after the marker", upTo(marker + 1), true},
      {"the marker alone, as an older build left it", {writes[static_cast<size_t>(marker)]}, true},
      {"killed just after the start was counted", upTo(counted + 1), false},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    e2e::GameSession game;
    // Each cut is replayed into a new session before Boot(), which then starts from what the
    // killed run had saved.
    StoreAgain(cut.stored);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil(InLobby));
    game.driver().Step();
    EXPECT_EQ(game::CharModel::inst().isFirstAwake, cut.firstStartAgain);
    EXPECT_EQ(Popup() && Popup()->panel(), cut.firstStartAgain) << "the privacy note of a first start";
    int locked = 0;
    game::LobbyModel& lobby = game::LobbyModel::inst();
    // Only games with both an unlock level above 1 and a coin price have to be earned. They must
    // be locked in every case, the counted start included.
    for (const auto& b : lobby.cfgGame.arrGameBrief)
      if (game::IsNamedGame(static_cast<int>(b.name)) && b.unlockLevel > 1 && b.unlockCoin > 0) {
        EXPECT_NE(lobby.GetUnlockState(b.name), game::UnlockState::UNLOCK) << game::GameNameKey(b.name);
        ++locked;
      }
    // Guards against an empty loop: with no such game in the catalogue, the lock checks above
    // would pass without testing anything.
    EXPECT_GT(locked, 0) << "the catalogue has no game for a new player to earn";
  }
}
