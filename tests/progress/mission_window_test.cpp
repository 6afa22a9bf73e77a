// The mission window: its rows, the claim buttons and how it follows changes.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/window/window_id.h"
#include "lobby/lobby_utils.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package_checker.h"
#include "progress/coin_windows.h"
#include "progress/mission_fixture.h"
#include "ui/Mission/mission_views.h"

namespace mission_test {
namespace {

using game::UIMissionRender;
using game::WindowId;
using game::WindowManager;

// Goes through the list's children in their order, hidden ones included. A missing window, form or
// list gives no rows, so callers can pass the result of OpenWindow unchecked.
std::vector<UIMissionRender*> Rows(game::MissionWindow* w) {
  std::vector<UIMissionRender*> rows;
  gui::GList* list = w && w->frmMission() ? w->frmMission()->lstMission : nullptr;
  if (!list) return rows;
  for (int i = 0; i < list->numChildren(); ++i)
    if (auto* row = dynamic_cast<UIMissionRender*>(list->GetChildAt(i))) rows.push_back(row);
  return rows;
}

// The missions of the visible rows, top to bottom.
std::vector<std::string> Shown(game::MissionWindow* w) {
  // Rows that are not needed stay in the list but are hidden, so visibility decides what counts as
  // shown.
  std::vector<std::string> ids;
  for (UIMissionRender* row : Rows(w))
    if (row->visible()) ids.push_back(row->missionId());
  return ids;
}

// Hidden rows are searched too; null means that no row carries the id.
UIMissionRender* RowOf(game::MissionWindow* w, const std::string& id) {
  for (UIMissionRender* row : Rows(w))
    if (row->missionId() == id) return row;
  return nullptr;
}

TEST_F(MissionWindowTest, RowsFollowTheDisplayOrderAtOpenAndAfterEveryChange) {
  // The table order c, a, b differs from the sort values 3, 1, 2, so a correct display cannot come
  // from the table order by chance.
  WriteTable({Mission("c", MissionCheckType::USE_TIP, "5-10", "0", "", 0, 3),
              Mission("a", MissionCheckType::USE_TIP, "5-10", "0", "", 0, 1),
              Mission("b", MissionCheckType::USE_TIP, "5-10", "0", "", 0, 2)});
  Init();
  game::MissionWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> order{"a", "b", "c"};
  EXPECT_EQ(Shown(w), order);

  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 3, GameName::SUDOKU, "1_1");
  // A change only marks the window. The rows are redrawn on the next frame, which is why a frame
  // has to run before they are checked.
  EXPECT_TRUE(w->needRefresh());
  Run(kFrame);
  EXPECT_FALSE(w->needRefresh());
  EXPECT_EQ(Shown(w), order);
  ASSERT_NE(RowOf(w, "c"), nullptr);
  // The progress is looked up by mission id, so the 3 of 5 must be on the right row after the
  // refresh.
  EXPECT_EQ(RowOf(w, "c")->pgbMission->value(), 3);

  // A theme change redraws the rows as well and must keep both their order and their missions.
  game::CharModel::inst().gameTheme = game::GameTheme::NIGHT;
  Run(kFrame);
  EXPECT_EQ(Shown(w), order);
  EXPECT_EQ(PageOf(RowOf(w, "a")->ctrlTheme), "NIGHT");
}

TEST_F(MissionWindowTest, AReusedRowIsShownAgainWhenItsMissionHasProgress) {
  WriteTable({Mission("a", MissionCheckType::USE_TIP, "5-10", "0", "", 0, 1),
              Mission("b", MissionCheckType::USE_TIP, "5-10", "0", "", 0, 2),
              Mission("c", MissionCheckType::USE_TIP, "5-10", "0", "", 0, 3)});
  Init();
  game::MissionWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  auto& infos = MissionModel::inst().dicMissionInfo;
  // A copy, because the erase below destroys the entry and the same progress is put back later.
  const game::MissionInfo kept = infos.at("b");
  infos.erase("b");
  // Changing the map directly tells nobody, so the message is sent by hand to make the window
  // refresh.
  game::Message::Send(game::MsgType::MISSION_CHECK_COUNT_UPDATE);
  Run(kFrame);
  // A mission without progress info gets no visible row, and the others close up in order.
  EXPECT_EQ(Shown(w), (std::vector<std::string>{"a", "c"}));

  infos["b"] = kept;
  // This time the stage message is used, so both messages are shown to cause a refresh.
  game::Message::Send(game::MsgType::MISSION_STAGE_UPDATE);
  Run(kFrame);
  // The row hidden before is used again and has to be made visible explicitly, or "c" would be
  // missing here.
  EXPECT_EQ(Shown(w), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(MissionWindowTest, ClaimAllPaysEveryReachedStageInOneCoinWindow) {
  // With a count of 35, "tips" pays 50 + 100; "login" has today and pays 20; "none" stands at 0 of
  // 5 and pays nothing.
  WriteTable({Mission("tips", MissionCheckType::USE_TIP, "10-50|30-100|100-300", "0", "", 0, 1),
              Mission("login", MissionCheckType::LOGIN_DAY, "1-20|7-100", "0", "", 0, 2),
              Mission("none", MissionCheckType::COMPLETE_GAME_ANY_LEVEL, "5-10", "0", "", 0, 3)});
  Init();
  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 35, GameName::SUDOKU, "1_1");
  game::MissionWindow* w = OpenWindow();
  ASSERT_TRUE(w && w->frmMission()->btnAllReward);
  EXPECT_TRUE(w->frmMission()->btnAllReward->enabled());

  w->frmMission()->btnAllReward->FireClick();
  ASSERT_EQ(coinOpens.size(), 1u);
  // 150 + 20 = 170 in a single open, not one window for each stage or mission.
  EXPECT_EQ(CoinAmounts(), (std::vector<int>{170}));
  EXPECT_EQ(game::AnyArg<game::ObtainType>(coinOpens[0][1], game::ObtainType::NONE),
            game::ObtainType::OT_MISSION_REWARD);
  Run(kFrame);
  EXPECT_FALSE(w->frmMission()->btnAllReward->enabled());
  EXPECT_EQ(StageIndex("tips"), 2);
  EXPECT_EQ(StageIndex("login"), 1);

  // The coin window is closed first, so that it cannot be the reason why the next claim does
  // nothing.
  WindowManager::Close(WindowId::COIN_ACHIEVE);
  Run(kFrame);
  // The button is disabled by now, so its handler is called directly to show that it opens no
  // window without a reward.
  w->OnAllRewardBtnClick();
  Run(kFrame);
  EXPECT_EQ(coinOpens.size(), 1u);
}

TEST_F(MissionWindowTest, ARowClaimPaysItsStageAndAFailedClaimOpensNothing) {
  WriteTable({Mission("tips", MissionCheckType::USE_TIP, "10-50|20-100")});
  Init();
  // 20 reaches both stages, so a second reward of 100 is waiting while the row still offers the
  // first.
  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 20, GameName::SUDOKU, "1_1");
  game::MissionWindow* w = OpenWindow();
  UIMissionRender* row = RowOf(w, "tips");
  ASSERT_TRUE(row && row->btnReward && row->btnReward->ctrlReward);
  EXPECT_TRUE(row->btnReward->visible());
  // Index 1 is the state with a reward to claim; the video test below sees 0 on a button that has
  // none.
  EXPECT_EQ(row->btnReward->ctrlReward->selectedIndex(), 1);
  EXPECT_EQ(row->txtRewardCoin->text(), "+50");

  row->btnReward->FireClick();
  EXPECT_EQ(CoinAmounts(), (std::vector<int>{50}));
  // While the coins are on show the next stage waits.
  row->btnReward->FireClick();
  // One claim has moved the index from 0 to 1; the second tap, with the coin window open, has left
  // it there.
  EXPECT_EQ(StageIndex("tips"), 1);
  WindowManager::Close(WindowId::COIN_ACHIEVE);

  // Claimed elsewhere before the row shows it: the tap finds nothing to claim.
  int coins = 0;
  // No frame runs between this claim and the tap, so the row still offers a reward that is already
  // gone.
  ASSERT_TRUE(MissionManager::TryGetMissionReward("tips", coins));
  row->btnReward->FireClick();
  Run(kFrame);
  // The amount is still only the first 50: claiming through the manager opens no window, and
  // neither does the failed tap.
  EXPECT_EQ(CoinAmounts(), (std::vector<int>{50}));
}

TEST_F(MissionWindowTest, ARowShowsItsCurrentStage) {
  WriteTable({Mission("done", MissionCheckType::USE_TIP, "1-10|2-30", "3", "2_5", 0, 1),
              Mission("fresh", MissionCheckType::COMPLETE_GAME_ANY_LEVEL, "5-15", "0", "", 0, 2)});
  Init();
  // 5 passes both needs, 1 and 2. The claim-all below then finishes the mission before the window
  // opens.
  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 5, GameName::PLUMBER, "2_5");
  int coins = 0;
  ASSERT_TRUE(MissionManager::TryGetAllMissionReward(coins));
  game::MissionWindow* w = OpenWindow();

  UIMissionRender* done = RowOf(w, "done");
  ASSERT_TRUE(done && done->ctrlComplete && done->pgbMission && done->txtMissionDesc);
  EXPECT_EQ(done->ctrlComplete->selectedIndex(), 1);
  // A finished mission has no next stage, so the row goes on showing the last one, with its 30
  // coins and its need of 2.
  EXPECT_EQ(done->txtRewardCoin->text(), "+30");
  EXPECT_FALSE(done->btnReward->visible());
  EXPECT_EQ(done->pgbMission->max(), 2);
  EXPECT_EQ(done->pgbMission->value(), 2);  // 5 of 2: full, not past the end
  // The test's description is "{0} {1} {2}", filled with the need, the game's name and the level.
  EXPECT_EQ(done->txtMissionDesc->text(), "2 " + game::LobbyUtils::GetGameName(GameName::PLUMBER) + " 2_5");

  UIMissionRender* fresh = RowOf(w, "fresh");
  ASSERT_TRUE(fresh && fresh->pgbMission);
  EXPECT_EQ(fresh->ctrlComplete->selectedIndex(), 0);
  EXPECT_FALSE(fresh->btnReward->visible());
  // With game filter "0" and no level, the last two placeholders become empty and only their
  // spaces remain after the 5.
  EXPECT_EQ(fresh->txtMissionDesc->text(), "5  ");
  gui::GObject* bar = fresh->pgbMission->GetChild("bar");
  ASSERT_NE(bar, nullptr);
  // At 0 the bar is hidden altogether; the first count, 1 of 5, brings it back.
  EXPECT_FALSE(bar->visible());
  MissionManager::AddCheckCount(MissionCheckType::COMPLETE_GAME_ANY_LEVEL, 1, GameName::FLOW, "1_1");
  Run(kFrame);
  EXPECT_TRUE(bar->visible());
}

TEST_F(MissionWindowTest, AVideoMissionGoesOnlyWhenOfflineWithVideosLeft) {
  WriteTable({Mission("video", MissionCheckType::WATCH_VIDEO_AD, "1-10")});
  Init();
  game::MissionWindow* w = OpenWindow();
  UIMissionRender* row = RowOf(w, "video");
  ASSERT_TRUE(row && row->btnReward && row->btnReward->ctrlReward);
  // The button shows although nothing can be claimed, unlike the "fresh" row above: here it starts
  // the mission's action.
  EXPECT_TRUE(row->btnReward->visible());
  EXPECT_EQ(row->btnReward->ctrlReward->selectedIndex(), 0);
  // Online comes first because the offline tap opens the confirm window, which would still be open
  // in the next pass.
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    // The value is captured by copy, since the stored function outlives the loop variable.
    MissionManager::networkReachable = [online] { return online; };
    row->btnReward->FireClick();
    Run(kFrame);
    EXPECT_EQ(WindowManager::Opened(WindowId::CONFIRM), !online);
    EXPECT_TRUE(coinOpens.empty());
  }
}

TEST_F(MissionWindowTest, WithoutMissionsTheListIsEmptyAndNothingCanBeClaimed) {
  WriteText("not a table");
  Init();
  game::MissionWindow* w = OpenWindow();
  ASSERT_TRUE(w && w->frmMission());
  // The window must open even though the table could not be read; it just has no rows and a
  // disabled claim button.
  EXPECT_EQ(w->frmMission()->lstMission->numItems(), 0);
  EXPECT_FALSE(w->frmMission()->btnAllReward->enabled());
}

TEST_F(MissionWindowTest, ClosingRemovesTheListeners) {
  WriteTable({Mission("a", MissionCheckType::USE_TIP, "5-10")});
  Init();
  // Others may listen to the same message, so the test compares with this number and does not
  // expect zero.
  const size_t before = game::Message::ListenerCount(game::MsgType::MISSION_CHECK_COUNT_UPDATE);
  ASSERT_NE(OpenWindow(), nullptr);
  EXPECT_EQ(game::Message::ListenerCount(game::MsgType::MISSION_CHECK_COUNT_UPDATE), before + 1);
  WindowManager::Close(WindowId::MISSION);
  Run(kFrame);
  EXPECT_EQ(game::Message::ListenerCount(game::MsgType::MISSION_CHECK_COUNT_UPDATE), before);
  // Counting goes on without a window, and no listener of the closed one may be called.
  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 1, GameName::SUDOKU, "1_1");
  Run(kFrame);
  EXPECT_EQ(Count("a"), 1);
}

TEST_F(MissionWindowTest, ThePackageHasWhatItsViewsBind) {
  game::MissionBinder::BindAll();
  game::MissionBinder::DeclareBindings();
  std::vector<std::string> problems;
  // The checker goes through everything declared, so only entries that begin with "Mission/" are
  // kept; rfind with position 0 tests just the prefix.
  for (const std::string& p : gui::PackageChecker::CheckDeclared())
    if (p.rfind("Mission/", 0) == 0) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
}

TEST_F(MissionWindowTest, TheShippedMissionsDrawInEveryTheme) {
  // Removes any table of the test's own, so the window draws the shipped missions.
  std::filesystem::remove(root_ / "bundle" / "missionData.json");
  platform::Resources::Instance().ClearCache();
  Init();
  // Some progress is added so that the rows are not all drawn empty. Minutes belong to no game,
  // hence id 0 and an empty key.
  MissionManager::AddCheckCount(MissionCheckType::GAME_MINUTE, 12, static_cast<GameName>(0), "");
  MissionManager::AddCheckCount(MissionCheckType::COMPLETE_GAME_ANY_LEVEL, 4, GameName::SUDOKU, "1_3");
  // Pictures are written only when this variable is set; the colour checks run either way.
  const char* dir = std::getenv("PC_SHOT_DIR");
  std::map<std::string, gfx::Rgba8> seen;
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
    // The theme is set before the window opens, so each pass draws it from the start in that
    // theme.
    game::CharModel::inst().gameTheme = theme;
    game::MissionWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    Run(0.5f);
    auto rows = Rows(w);
    ASSERT_FALSE(rows.empty());
    // A fixed point inside the first row, turned into root coordinates because the capture is read
    // by those.
    const platform::Vec2 probe = rows.front()->LocalToRoot(platform::Vec2(200, 134));
    auto shot = driver_->Capture();
    ASSERT_TRUE(shot);
    const std::string name = game::ThemeSource::CurrentName();
    // One pixel is kept for each theme name and compared after the loop.
    seen[name] = shot->At(static_cast<int>(probe.x), static_cast<int>(probe.y));
    if (dir) driver_->Screenshot(std::filesystem::path(dir) / ("MISSION_" + name + ".png"));
    // Closing here makes the next pass open a new window and not reuse the one from the theme
    // before.
    WindowManager::Close(WindowId::MISSION);
    Run(kFrame);
  }
  // NORMAL is compared with each of the other two; whether NIGHT and CHRISTMAS differ from each
  // other is not checked.
  EXPECT_NE(seen["NORMAL"], seen["NIGHT"]);
  EXPECT_NE(seen["NORMAL"], seen["CHRISTMAS"]);
}

}  // namespace
}  // namespace mission_test
