// Seeded random taps, drags and back presses by a brand-new player on the launcher,
// each lobby window and stage 1 of every registered puzzle kind. The sanitizers catch
// crashes; the test catches hangs and Error or Fatal log lines.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/monkey.h"
#include "framework/core/message.h"
#include "lobby/game_kind.h"
#include "lobby/lobby_defs.h"
#include "lobby/showcase.h"
#include "platform/core/log.h"
#include "ui/Lobby/home_views.h"

namespace {

using game::GameName;

constexpr int kEvents = 2500;
// The run's frames are bounded by the events; one event taking this long is a hang.
constexpr std::chrono::seconds kHang{20};

// Error lines that are not faults of the screen under the monkey.
struct Allowed {
  std::string_view fragment;
  std::string_view reason;
};
// None needed so far; each entry gets a one-line reason.
const std::vector<Allowed> kAllowed = {};

bool IsAllowed(const std::string& line) {
  for (const Allowed& a : kAllowed)
    if (line.find(a.fragment) != std::string::npos) return true;
  return false;
}

// A lobby screen (by its showcase's name) or a puzzle kind.
struct MonkeyCase {
  std::string screen;
  GameName kind{};
  std::string name;
};
void PrintTo(const MonkeyCase& c, std::ostream* os) { *os << c.name; }

// What registration produces, read the way a fresh process would make it: the lobby's
// own showcases and every game that has a start-up entry.
std::vector<MonkeyCase> RegisteredCases() {
  std::vector<MonkeyCase> cases;
  e2e::GameSession::ForgetProcessState();
  e2e::GameSession::RegisterGame();
  game::ClearShowcases();
  game::RegisterLobbyShowcases();
  for (const game::Showcase& s : game::Showcases()) {
    std::string name = s.name;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    cases.push_back({s.name, {}, "Screen_" + name});
  }
  for (const game::GameKind& k : game::Kinds())
    for (const game::GameInfo& g : k.games) cases.push_back({"", g.game, "Kind_" + game::GameNameKey(g.game)});
  game::ClearShowcases();
  e2e::GameSession::ForgetProcessState();
  return cases;
}

// Thousands of Info lines would bury a failure.
struct EchoOnly {
  explicit EchoOnly(platform::LogLevel level) : before(platform::Log::EchoLevel()) { platform::Log::SetEchoLevel(level); }
  ~EchoOnly() { platform::Log::SetEchoLevel(before); }
  platform::LogLevel before;
};

uint64_t SeedOf(const std::string& name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a: stable across runs and builds
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

class MonkeyRun : public ::testing::TestWithParam<MonkeyCase> {
 protected:
  void TearDown() override { game::UIGameLobbyFrame::quitApplication = nullptr; }

  // The launcher's showcase, or the case's own screen brought up from the lobby.
  bool OpenScreen(e2e::GameSession& game) {
    const MonkeyCase& c = GetParam();
    if (!c.screen.empty()) {
      for (const game::Showcase& s : game::Showcases()) {
        if (s.name != c.screen) continue;
        s.open();
        up_ = s.ready;
        return game.StepUntil(s.ready, 300);
      }
      ADD_FAILURE() << "no showcase " << c.screen;
      return false;
    }
    std::optional<game::GameMode> first;
    for (int m = 0; m < static_cast<int>(game::GameMode::DEF) && !first; ++m) {
      const auto* info = game::LobbyModel::inst().GetLevelInfo(static_cast<game::GameMode>(m), c.kind);
      if (info && info->stageNum > 0) first = static_cast<game::GameMode>(m);
    }
    if (!first) {
      ADD_FAILURE() << c.name << " is registered but the catalogue gives it no stage";
      return false;
    }
    bool entered = false;
    auto token = game::Message::AddListener(game::MsgType::ENTER_GAME, [&entered] { entered = true; });
    game::LobbyUtils::JoinGame(1, *first, c.kind, false);
    const bool up = game.StepUntil([&entered] { return entered; }, 300);
    game::Message::RemoveListener(game::MsgType::ENTER_GAME, token);
    up_ = [] { return !game::LobbyUtils::IsInLobby(); };
    return up;
  }

  std::function<bool()> up_;  // the screen still stands
};

TEST_P(MonkeyRun, RandomTouchesLeaveNoErrorAndNoHang) {
  const MonkeyCase& c = GetParam();
  const uint64_t seed = SeedOf(c.name);
  SCOPED_TRACE("seed " + std::to_string(seed));
  platform::LogCapture log;
  EchoOnly quiet(platform::LogLevel::Error);
  platform::HeadlessDriver::Options options;
  options.seed = seed;
  e2e::GameSession game(options);
  // A double back press in the launcher would end the process; counted, and the run goes on.
  int quits = 0;
  game::UIGameLobbyFrame::quitApplication = [&quits] { ++quits; };

  std::set<std::string> reported;
  auto checkLog = [&](const std::string& when) {
    for (const auto& line : log.lines()) {
      if (line.level < platform::LogLevel::Error || IsAllowed(line.text)) continue;
      if (reported.insert(line.text).second)
        ADD_FAILURE() << platform::LogLevelName(line.level) << " line " << when << ": " << line.text;
    }
    log.Clear();
  };

  ASSERT_TRUE(game.BootToLobby());
  ASSERT_TRUE(OpenScreen(game)) << c.name << " did not come up";
  checkLog("while bringing the screen up");

  e2e::Monkey monkey(seed);
  platform::Driver& driver = game.driver();
  const auto start = std::chrono::steady_clock::now();
  const uint64_t frame0 = driver.app().frameCount();
  int onScreen = 0, reopened = 0;
  e2e::MonkeyWatch watch(c.name, seed, kHang);
  for (int i = 0; i < kEvents; ++i) {
    const e2e::MonkeyEvent e = monkey.Next();
    watch.At(i);
    e2e::Monkey::Play(driver, e);
    const std::string when = "at event " + std::to_string(i) + " (" + e.Describe() + ") of seed " + std::to_string(seed);
    checkLog(when);
    ASSERT_FALSE(driver.app().quitting()) << "the game quit " << when;
    if (up_()) {
      ++onScreen;
    } else if (monkey.Chance(0.2)) {
      // Left (back, home, a finished level): most of the run belongs on the screen, so
      // it comes back soon, from wherever the monkey got to.
      ASSERT_TRUE(OpenScreen(game)) << c.name << " does not come up again " << when;
      checkLog("bringing the screen up again " + when);
      ++reopened;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %d events (%d on the screen, reopened %d times), %llu frames, %.1f s, %d quit requests, scene %s\n",
              c.name.c_str(), kEvents, onScreen, reopened, static_cast<unsigned long long>(driver.app().frameCount() - frame0), seconds, quits,
              platform::SceneManager::ActiveSceneName().c_str());
  // Nothing the monkey did leaves the game stuck: the screen comes up again.
  EXPECT_TRUE(OpenScreen(game)) << c.name << " does not come up again after the run of seed " << seed;
  checkLog("bringing the screen up again");
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyRun, ::testing::ValuesIn(RegisteredCases()),
                         [](const ::testing::TestParamInfo<MonkeyCase>& info) { return info.param.name; });

}  // namespace
