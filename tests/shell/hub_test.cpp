// The hub in the "Lobby" scene: registration, the launcher menu, starting a game and
// the overlay buttons.
#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "framework/core/text_tool.h"
#include "framework/window/window_manager.h"
#include "hub_fixture.h"
#include "lobby/finish_window.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_start.h"
#include "lobby/lobby_window.h"
#include "lobby/stage_model.h"
#include "platform/core/object.h"
#include "platform/scene/graphics.h"
#include "progress/char_model.h"
#include "shell/hub/my_tip_view.h"

namespace {

using game::GameMode;
using game::GameName;
using game::MyMainAll;

TEST_F(HubTest, GetterNeverCreatesAndTheScenesHubRegisters) {
  ASSERT_TRUE(driver->Boot("Empty"));
  driver->Step();
  // Asked before the "Lobby" scene exists: no bare hub is made.
  EXPECT_EQ(MyMainAll::Instance(), nullptr);
  // Checks the world as well as the getter, which could return null and still have left an object
  // behind.
  EXPECT_EQ(platform::GameObject::Find("MyMainAll"), nullptr);

  driver->world().LoadScene("Lobby");
  driver->Step(2);
  MyMainAll* live = MyMainAll::Instance();
  ASSERT_NE(live, nullptr);
  EXPECT_NE(live->_MainMenu, nullptr);
  EXPECT_NE(live->_FinishScreen, nullptr);
  EXPECT_NE(live->_GOLD, nullptr);
}

TEST_F(HubTest, ASecondHubRemovesItselfAndTheFirstSurvivesSceneLoads) {
  BootLobby();
  driver->world().LoadScene("Lobby");  // the reloaded scene brings its own hub
  driver->Step(2);
  EXPECT_EQ(MyMainAll::Instance(), hub);
  // The getter alone would not reveal a leftover duplicate, so live hubs are counted too.
  EXPECT_EQ(platform::GameObject::FindObjectsOfType<MyMainAll>().size(), 1u);

  // This scene brings no hub, so the one found afterwards can only be the first, carried across
  // the load.
  driver->world().LoadScene("Empty");
  driver->Step(2);
  EXPECT_EQ(MyMainAll::Instance(), hub);
  // Shows that the surviving hub still reaches its own label and is not just a registered pointer.
  hub->UpdateCoint(7);
  EXPECT_EQ(hub->_GOLD->text(), "7");
}

TEST_F(HubTest, MenuOffersThePlayableGamesInLobbyOrder) {
  // Replaces the fixture's order before boot. SUDOKU appears twice and TANGRAM_CLASSIC has no
  // launcher button, so five entries become three buttons.
  game::LobbyModel::inst().arrGameShowOrder = std::vector<GameName>{
      GameName::SUDOKU, GameName::TANGRAM_CLASSIC, GameName::ONE_LINE, GameName::SUDOKU, GameName::FLOW};
  BootLobby();
  hub->ShowMyMenu(true);
  std::vector<GameName> shown;
  for (const auto& pb : hub->playButtons()) shown.push_back(pb.game);
  // Kinds without a launcher button of their own and repeats are left out.
  EXPECT_EQ(shown, (std::vector<GameName>{GameName::SUDOKU, GameName::ONE_LINE, GameName::FLOW}));
  EXPECT_TRUE(hub->_MainMenu->activeSelf());
  hub->ShowMyMenu(false);
  EXPECT_FALSE(hub->_MainMenu->activeSelf());
}

TEST_F(HubTest, MenuShowsTheCoinsAndMirrorsEveryCount) {
  BootLobby();
  game::CharModel::inst().gold = 320;
  hub->ShowMyMenu(true);
  EXPECT_EQ(hub->_GOLD->text(), "320");
  // The new count is passed in directly and the model's gold is not changed here, so the label
  // must take the argument.
  hub->UpdateCoint(1005);
  EXPECT_EQ(hub->_GOLD->text(), "1005");
}

TEST_F(HubTest, MenuFollowsTheTheme) {
  BootLobby();
  hub->ShowMyMenu(true);
  auto* bg = hub->_MainMenu->GetComponent<platform::ui::Image>();
  auto* card = hub->playButtons().front().button->gameObject()->GetComponent<platform::ui::Image>();
  ASSERT_NE(bg, nullptr);
  ASSERT_NE(card, nullptr);
  // Copies, not references: the colours must be kept from before the theme changes.
  const platform::Color normalBg = bg->color(), normalCard = card->color();
  game::CharModel::inst().gameTheme = game::GameTheme::NIGHT;
  // No frame is stepped after the change, so an open menu has to recolour at once.
  EXPECT_NE(card->color().r, normalCard.r);
  EXPECT_LT(bg->color().r, normalBg.r);  // night is the dark one
  game::CharModel::inst().gameTheme = game::GameTheme::NORMAL;
  EXPECT_FLOAT_EQ(bg->color().r, normalBg.r);
}

// Expected outcome of pressing a play button. In both rows exactly one of joining and opening the
// modes happens.
struct PlayCase {
  const char* label;
  bool played;  // a record of the first stage exists
  bool joins;
  bool opensModes;
};

TEST_F(HubTest, PlayStartsANewKindAtOnceAndOpensTheModesOfAPlayedOne) {
  const PlayCase cases[] = {
      {"never played", false, true, false},
      {"played before", true, false, true},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Each row needs new models and an empty window registry, since a record or registration from
    // the row before would change the path taken.
    StartFresh();
    BootLobby();
    int joined = 0, fades = 0;
    std::vector<std::any> modeArgs;
    game::GameDispatch::Register(GameName::PLUMBER, [&] { ++joined; });
    game::WindowManager::Add(
        game::WindowId::LB_GAME_MODE, "Lobby",
        [&](const game::WindowArgs& a) {
          modeArgs = a;
          return std::shared_ptr<game::WindowExtend>();
        },
        nullptr, true);
    // The listener captures locals of this row by reference, so it must be removed before the row
    // ends; the token is kept for that.
    auto token = game::Message::AddListener(game::MsgType::LB_PLAY_GAME_FADE_OUT, [&] { ++fades; });
    // The record for stage 1 of level 1 is what makes the kind count as played.
    if (c.played) game::StageModel::inst().ForceUpdateRecord(GameName::PLUMBER, {1, 1, 30}, false);

    hub->ShowMyMenu(true);
    auto it = std::find_if(hub->playButtons().begin(), hub->playButtons().end(),
                           [](const auto& pb) { return pb.game == GameName::PLUMBER; });
    ASSERT_NE(it, hub->playButtons().end());
    it->button->Press();
    driver->Step(2);

    EXPECT_EQ(joined, c.joins ? 1 : 0);
    EXPECT_EQ(fades, c.opensModes ? 1 : 0);
    EXPECT_EQ(modeArgs.size(), c.opensModes ? 1u : 0u);
    if (c.joins) {
      // A kind never played starts at the first EASY stage without asking for a mode.
      EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
      EXPECT_EQ(game::GameSltInfo::num, 1);
    }
    // The size check above does not stop the test, so the guard keeps the index off an empty list.
    if (c.opensModes && !modeArgs.empty()) {
      EXPECT_EQ(std::any_cast<GameMode>(modeArgs[0]), GameMode::DEF);
    }
    // Holds in both rows: the chosen game is set whether play starts or the modes open.
    EXPECT_EQ(game::GameSltInfo::name, GameName::PLUMBER);
    game::Message::RemoveListener(game::MsgType::LB_PLAY_GAME_FADE_OUT, token);
  }
}

TEST_F(HubTest, AKindWithoutStagesHasADeadButton) {
  // The stage list is emptied and the catalogue loaded again before boot, so the menu is built
  // from a kind that has no stages.
  lobby_test::BriefOf(cfg, GameName::COLOR_FILL)["arrInfos"] = platform::Json::array();
  Load(cfg);
  BootLobby();
  int started = 0;
  game::GameDispatch::Register(GameName::COLOR_FILL, [&] { ++started; });
  game::GameDispatch::Register(GameName::ONE_LINE, [&] { ++started; });
  hub->ShowMyMenu(true);
  for (const auto& pb : hub->playButtons())
    EXPECT_EQ(pb.button->interactable(), pb.game != GameName::COLOR_FILL) << game::GameNameKey(pb.game);

  // Calls the hub directly, past the disabled button: PlayGame itself must refuse, leaving the
  // stage number at 0.
  hub->PlayGame(GameName::COLOR_FILL);
  driver->Step();
  EXPECT_EQ(started, 0);
  EXPECT_EQ(game::GameSltInfo::num, 0);
  // The same counter now moves, which shows that the earlier 0 was a refusal and not a dead
  // registration.
  hub->PlayGame(GameName::ONE_LINE);
  EXPECT_EQ(started, 1);
}

// One button of an overlay with the number of calls expected on each hook and on the broker. The
// counts cover both showing the overlay and one tap.
struct OverlayCase {
  const char* label;
  std::function<void(MyMainAll&, bool)> show;
  const char* button;  // path under the hub object
  int finishNext, closeAllPass, continueOk, continueClose;
  int interstitials, videos;
  bool offered = true;  // the button is there once its overlay shows
};

TEST_F(HubTest, OverlayButtonsForwardToTheCollectionsWindowsWhenShown) {
  // The finish page asks the broker for a video as it shows; none can come here, so
  // its video button stays away and next stands alone.
  const OverlayCase cases[] = {
      {"finish next", [](MyMainAll& h, bool on) { h.ShowFinish(on); }, "HubOverlay/FinishScreen/BtnNext", 1, 0, 0, 0, 1, 1},
      {"finish video", [](MyMainAll& h, bool on) { h.ShowFinish(on); }, "HubOverlay/FinishScreen/BtnVideo", 0, 0, 0, 0, 0, 1,
       false},
      {"all passed", [](MyMainAll& h, bool on) { h.ShowAllPass(on); }, "HubOverlay/AllPassScreen/BtnClose", 0, 1, 0, 0, 0, 0},
      {"continue ok", [](MyMainAll& h, bool on) { h.ShowContinue(on); }, "HubOverlay/ContinueScreen/BtnOk", 0, 0, 1, 0, 0, 0},
      {"continue no", [](MyMainAll& h, bool on) { h.ShowContinue(on); }, "HubOverlay/ContinueScreen/BtnNah", 0, 0, 0, 1, 0, 0},
  };
  for (const OverlayCase& c : cases) {
    SCOPED_TRACE(c.label);
    StartFresh();
    BootLobby();
    int next = 0, allPass = 0, ok = 0, close = 0;
    MyMainAll::hooks.finishNext = [&] { ++next; };
    MyMainAll::hooks.closeAllPass = [&] { ++allPass; };
    MyMainAll::hooks.continueOk = [&] { ++ok; };
    MyMainAll::hooks.continueClose = [&] { ++close; };

    // The path resolves while the overlay is hidden, so this tap aims at a real position and must
    // still reach no hook.
    driver->Tap(CentreOf(c.button));  // hidden: nothing there to tap
    driver->Step();
    EXPECT_EQ(next + allPass + ok + close, 0);

    c.show(*hub, true);
    // Where the button stands once its overlay shows.
    const platform::Vec2 at = CentreOf(c.button);
    EXPECT_EQ(hub->gameObject()->transform().Find(c.button)->gameObject()->activeInHierarchy(), c.offered);
    driver->Tap(at);
    driver->Step();
    EXPECT_EQ(next, c.finishNext);
    EXPECT_EQ(allPass, c.closeAllPass);
    EXPECT_EQ(ok, c.continueOk);
    EXPECT_EQ(close, c.continueClose);
    // Showing the finish page accounts for the one video request in both finish rows. The
    // interstitial comes with tapping next, so the row whose button is absent expects 0.
    EXPECT_EQ(game::AdsAll::Instance().interstitialOpportunities(), c.interstitials);
    EXPECT_EQ(game::AdsAll::Instance().videoRequests(), c.videos);

    c.show(*hub, false);
    driver->Tap(at);
    driver->Step();
    // The total must not grow after hiding: still 1 from the first tap, or 0 where no button was
    // offered.
    EXPECT_EQ(next + allPass + ok + close, c.offered ? 1 : 0);
  }
}

TEST_F(HubTest, TheVideoButtonAsksForAVideoBeforeTheFinishMovesOn) {
  BootLobby();
  // Starts at -1 so that a hook that never ran cannot be mistaken for one that saw no requests.
  int next = 0, videosBeforeNext = -1;
  MyMainAll::hooks.finishNext = [&] {
    ++next;
    // Read inside the hook, which proves the order: a request made after moving on would leave 0
    // here.
    videosBeforeNext = game::AdsAll::Instance().videoRequests();
  };
  hub->BtnFinishVideo();
  EXPECT_EQ(next, 1);
  EXPECT_EQ(videosBeforeNext, 1);
}

TEST_F(HubTest, RegistrationConnectsTheCollectionsWindowsToThePanels) {
  BootLobby();
  // Fills the static entry points of the lobby and finish code; the table below calls through
  // those and never touches the hub's own methods.
  game::RegisterHub();
  EXPECT_TRUE(game::LobbyStart::LobbySceneExtras);
  struct Case {
    const char* label;
    std::function<void(bool)> call;
    platform::GameObject* panel;
  } cases[] = {{"menu", game::LobbyWindowServices::ShowMyMenu, hub->_MainMenu},
               {"finish", game::FinishOverlay::ShowFinish, hub->_FinishScreen},
               {"all passed", game::FinishOverlay::ShowAllPass, hub->_AllPassScreen},
               {"continue", game::FinishOverlay::ShowContinue, hub->_ContinueScreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.call(true);
    EXPECT_TRUE(c.panel->activeSelf());
    c.call(false);
    EXPECT_FALSE(c.panel->activeSelf());
  }
  // These are static and outlive the test, so they are cleared by hand.
  game::LobbyStart::LobbySceneExtras = nullptr;
  game::LobbyWindowServices::showMyMenu = nullptr;
  game::FinishOverlay::Reset();
}

TEST_F(HubTest, TheHubStepsTheAdPacingEveryFrame) {
  BootLobby();
  auto& ads = game::AdsAll::Instance();
  ads.CheckVideoAvailable();  // the first request goes out at once
  ASSERT_EQ(ads.videoRequests(), 1);
  ads.CheckVideoAvailable();
  EXPECT_EQ(ads.videoRequests(), 1);
  // Only the driver runs here and the test never advances the broker itself, so the second request
  // can go out only if the hub stepped the waiting time.
  driver->StepSeconds(game::AdsAll::MAX_TIME_REQUEST_VIDEO + 0.5f);
  ads.CheckVideoAvailable();
  EXPECT_EQ(ads.videoRequests(), 2);
}

TEST_F(HubTest, ToastShowsForItsTimeAndTheFirstTimerHidesIt) {
  BootLobby();
  game::MyTipView* tip = game::MyTipView::instance();
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->gameObject()->activeSelf());

  game::MyTipView::ShowTips("first", 1.0f);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  driver->StepSeconds(0.5f);
  game::MyTipView::ShowTips("second", 3.0f);
  EXPECT_EQ(tip->lblText->text(), "second");
  // 1.2 seconds after the first call. The second tip asked for 3 seconds and would last until 3.5,
  // but the first tip's 1-second timer is not cancelled and hides the toast.
  driver->StepSeconds(0.7f);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(HubTest, PromotionWithoutNetworkOrLinkShowsTheNote) {
  BootLobby();
  struct Case {
    bool online;
    std::string link;
    bool note;
  } cases[] = {{false, "https://example.org/game", true}, {true, "", true}, {true, "https://example.org/game", false}};
  game::MyTipView* tip = game::MyTipView::instance();
  for (const Case& c : cases) {
    // Hidden before each row, since a toast left from the row before would pass for a new one.
    tip->gameObject()->SetActive(false);
    // Both hooks read the row by reference and are replaced on each pass; the fixture clears them
    // afterwards.
    MyMainAll::hooks.networkReachable = [&] { return c.online; };
    MyMainAll::hooks.promotedLink = [&] { return c.link; };
    hub->PLAY_MYADS();
    EXPECT_EQ(tip->gameObject()->activeSelf(), c.note) << c.online << " " << c.link;
    if (c.note) {
      EXPECT_EQ(tip->lblText->text(), "Please connect network!");
    }
  }
}

TEST_F(HubTest, TheBrokersNotesGoToTheToast) {
  BootLobby();
  // No video can be had in this setup, so the broker has a note to give, and it must arrive
  // through the hub's toast.
  game::AdsAll::Instance().ShowVideo();
  game::MyTipView* tip = game::MyTipView::instance();
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  EXPECT_EQ(tip->lblText->text(), game::AdsAll::NO_VIDEO_TIPS);
}

}  // namespace
