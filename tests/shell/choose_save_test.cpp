// The choose-save and sign-in windows over the shipped packages, with the real
// models behind the save mirror.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/langue/game_text.h"
#include "framework/langue/langue_model.h"
#include "framework/window/confirm_window.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_info.h"
#include "lobby/lobby_test_support.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/testing/driver.h"
#include "shell/choose_save_window.h"
#include "shell/model_local_progress.h"
#include "support/window_layer_reset.h"
#include "ui/Lobby/cloud_views.h"

namespace game {
namespace {

using platform::Json;
using Counts = std::vector<std::pair<GameName, int>>;

// A save as the cloud would hold it: coins and the first `n` stages of EASY per game.
Json Save(int gold, const Counts& games) {
  Json save = Json::object();
  save["gold"] = gold;
  for (const auto& [game, n] : games) {
    Json records = Json::object();
    // Each key and record uses level 1, the level that counts as EASY here. A game passed with n =
    // 0 gets an empty table, while a game left out of the list gets no table at all.
    for (int s = 1; s <= n; ++s) records[StageModel::GetRecordKey(1, s)] = Json{{"lv", 1}, {"stg", s}, {"t", 0}};
    save[StageModel::GetGameRecordKey(game)] = records;
  }
  return save;
}

std::string PageOf(const gui::Controller* c) { return c ? c->selectedPage() : "<none>"; }

// Runs the real window layer on a headless driver. The window manager, the models and the save
// mirror are singletons that outlive each test, so SetUp and TearDown both clear them, and table
// tests call Restart() again for each row.
class ChooseSaveTest : public lobby_test::LobbyTest {
 protected:
  void SetUp() override {
    lobby_test::LobbyTest::SetUp();
    test_support::ResetWindowLayer();
    driver = platform::HeadlessDriver::Create();
    ASSERT_NE(driver, nullptr);
    driver->RegisterScene({"ui", [] {}, {}});
    // The scene must be booted before the stage is installed, because the stage takes the driver's
    // running app. A failed ASSERT here ends SetUp and GoogleTest skips the test body, but
    // TearDown still runs.
    ASSERT_TRUE(driver->Boot("ui"));
    gui::Stage::Install(driver->app());
    // The language is fixed because tests compare literal English text such as "Sudoku" and
    // "Coming soon".
    LangueModel::inst().ChangeLangue("en_US");
    LangueModel::inst().Init();
    RegisterFrameworkWindows();
    RegisterCloudWindows();
    WinTool::RegisteWindows();
    // Comes last because it steps the driver and closes windows, which needs the booted scene and
    // the installed stage.
    Restart();
  }
  void TearDown() override {
    // Windows are cleared and disposed objects flushed while the stage and the driver still exist;
    // both go away further down.
    WindowManager::Clear();
    gui::FlushDisposed();
    Mirror().Reset();
    // The mirror holds the address of the fixture's own `local` member, which dies with the test,
    // so the pointer has to be taken back here.
    Mirror().SetLocalProgress(nullptr);
    Mirror().onConflict = nullptr;
    test_support::ResetWindowLayer();
    gui::UIPackage::SetStringSource(nullptr);
    gui::Stage::Uninstall();
    driver.reset();
    lobby_test::LobbyTest::TearDown();
  }

  static RemoteSaveManager& Mirror() { return RemoteSaveManager::inst(); }

  // A fresh profile and progress: no window, nothing mirrored, nothing stored.
  void Restart() {
    WindowManager::CloseAllWindow();
    // The frames let the closing windows finish before their disposed objects are flushed.
    Step();
    gui::FlushDisposed();
    Mirror().Reset();
    // Stored preferences are wiped before the models are made fresh and the catalogue is loaded,
    // so that no progress of an earlier row is there to be read back.
    platform::Preferences::Current().DeleteAll();
    Fresh();
    Load(lobby_test::Catalogue());
    Mirror().SetLocalProgress(&local);
  }
  // Local coins and EASY pass counts.
  static void Local(int gold, const Counts& passEasy) {
    // Coins are written straight into the model, while pass counts go through the lobby model's
    // own save call. Games that are not listed keep their count, so a clean start needs Restart()
    // first.
    CharModel::inst().gold = gold;
    for (const auto& [game, n] : passEasy) LobbyModel::inst().SavePassStageNum(game, GameMode::EASY, n, true);
  }
  void Step(int frames = 3) { driver->Step(frames); }

  // Null when the window is not there or is of another type, so callers assert on it before use.
  static ChooseSaveWindow* Window() {
    return dynamic_cast<ChooseSaveWindow*>(WindowManager::Get(WindowId::LB_CHOOSE_SAVE));
  }
  // A window still on its way in counts as shown, so a false result means that it is neither open
  // nor opening.
  static bool Shown(WindowId id) { return WindowManager::Opened(id) || WindowManager::Opening(id); }
  // Gives null for a missing column, a missing list, an index past the last child or a row of
  // another type. Negative indexes are not checked.
  static UIStageInfoListRender* Row(UIStageInfoList* column, int i) {
    gui::GList* list = column ? column->stageInfoList : nullptr;
    return list && i < list->numChildren() ? dynamic_cast<UIStageInfoListRender*>(list->GetChildAt(i)) : nullptr;
  }
  static std::string CoinText(gui::GComponent* coinCom) {
    auto* label = coinCom ? coinCom->GetChild<gui::GTextField>("lblCoin") : nullptr;
    return label ? label->text() : "<none>";
  }

  std::unique_ptr<platform::HeadlessDriver> driver;
  ModelLocalProgress local;
};

TEST_F(ChooseSaveTest, AFetchedSaveIsOfferedOnlyWhenItsCoinsOrMainCountsDiffer) {
  // Every row is compared with the same local state of 30 coins and one ONE_LINE stage. 31 coins
  // differ, an empty cloud save differs by 1 against 0, and FLOW with 3 against 0 is not compared,
  // so it raises no offer.
  struct Case {
    const char* label;
    std::string json;
    bool offered;
    bool warned;
  } cases[] = {
      {"same coins and counts", platform::DumpJson(Save(30, {{GameName::ONE_LINE, 1}})), false, false},
      {"other coins", platform::DumpJson(Save(31, {{GameName::ONE_LINE, 1}})), true, false},
      {"a main game has more", platform::DumpJson(Save(30, {{GameName::ONE_LINE, 1}, {GameName::SUDOKU, 2}})), true,
       false},
      {"the cloud has fewer", platform::DumpJson(Save(30, {})), true, false},
      {"only a game outside the comparison differs",
       platform::DumpJson(Save(30, {{GameName::ONE_LINE, 1}, {GameName::FLOW, 3}})), false, false},
      {"not JSON", R"({"gold": 30)", false, true},
      {"coins of the wrong kind", R"({"gold": [30]})", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    Local(30, {{GameName::ONE_LINE, 1}});
    // The capture has to exist before the call, since the warning is logged while the text is
    // being handled.
    platform::LogCapture log;
    // The return value and the window must agree: the call reports at once whether there is a
    // choice to make, and the window is looked for after the frames have run.
    EXPECT_EQ(ChooseSaveWindow::HandleRemoteJsonData(c.json), c.offered);
    Step();
    EXPECT_EQ(Shown(WindowId::LB_CHOOSE_SAVE), c.offered);
    // Equal saves and unreadable ones both return false; only the warning tells them apart.
    EXPECT_EQ(log.Contains("ChooseSave", platform::LogLevel::Warning), c.warned);
  }
}

TEST_F(ChooseSaveTest, BothColumnsListEveryGameNewestFirstWithItsSavesCount) {
  Local(120, {{GameName::ONE_LINE, 3}, {GameName::SUDOKU, 5}});
  // Adds a second mode, so the expected local count for SUDOKU is 5 EASY + 2 NORMAL = 7. This
  // shows that the column sums the modes.
  LobbyModel::inst().SavePassStageNum(GameName::SUDOKU, GameMode::NORMAL, 2, true);
  const std::map<GameName, int> localCounts{{GameName::ONE_LINE, 3}, {GameName::SUDOKU, 7}};
  // An older save knew fewer games: its table lists only two.
  const std::map<GameName, int> remoteCounts{{GameName::PLUMBER, 4}, {GameName::SUDOKU, 1}};
  const int remoteGold = 80;
  ChooseSaveWindow::Show({Save(remoteGold, {{GameName::PLUMBER, 4}, {GameName::SUDOKU, 1}}), remoteCounts, remoteGold});
  Step();
  ChooseSaveWindow* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->frmChooseSave, nullptr);

  struct Column {
    const char* label;
    UIStageInfoList* list;
    // A reference, so the count maps above must outlive this table.
    const std::map<GameName, int>& counts;
  } columns[] = {{"local", w->frmChooseSave->localStageInfo, localCounts},
                 {"cloud", w->frmChooseSave->remoteStageInfo, remoteCounts}};
  for (const Column& col : columns) {
    SCOPED_TRACE(col.label);
    ASSERT_NE(col.list, nullptr);
    // Both columns have a row for every game, even though each count map holds only two entries.
    ASSERT_EQ(col.list->stageInfoList->numItems(), kGameCount);
    for (int i = 0; i < kGameCount; ++i) {
      // Rows run from the highest enum value down: row 0 is game kGameCount - 1 and the last row
      // is game 0.
      const auto game = static_cast<GameName>(kGameCount - 1 - i);
      UIStageInfoListRender* row = Row(col.list, i);
      ASSERT_NE(row, nullptr) << i;
      EXPECT_EQ(row->ctrlGameName->selectedIndex(), static_cast<int>(game)) << i;
      // Each row names and pictures its game in the player's language.
      const game::GameInfo* info = game::FindGame(game);
      // A game without an entry, or with an entry that has no name function, is expected to read
      // "Coming soon".
      const bool named = info && info->nameText;
      EXPECT_EQ(row->lblName->text(), named ? info->nameText() : "Coming soon") << i;
      EXPECT_EQ(row->icon->url(), game::GameIcon(game)) << i;
      auto it = col.counts.find(game);
      // A game absent from the map is shown as 0, not left blank.
      EXPECT_EQ(row->passNum->text(), std::to_string(it == col.counts.end() ? 0 : it->second)) << i;
    }
  }
  // Inverts the row formula to find SUDOKU and checks a literal name, so the test does not rest
  // only on the same lookup that the loop uses.
  EXPECT_EQ(Row(columns[0].list, kGameCount - 1 - static_cast<int>(GameName::SUDOKU))->lblName->text(), "Sudoku");
  EXPECT_EQ(CoinText(w->frmChooseSave->localGold), "120");
  EXPECT_EQ(CoinText(w->frmChooseSave->remoteGold), std::to_string(remoteGold));
}

TEST_F(ChooseSaveTest, ChoosingASaveAppliesItThroughTheMirrorAndCloses) {
  enum class Pick { Local, Remote };
  Json good = Save(90, {{GameName::SUDOKU, 3}});
  Json bad = good;
  // Only the ONE_LINE table is broken, as an array where a table of records belongs. Coins and
  // SUDOKU stay well formed, so the row shows that one bad part rejects the whole save.
  bad[StageModel::GetGameRecordKey(GameName::ONE_LINE)] = Json::array({1, 2});
  struct Case {
    const char* label;
    Json remote;
    Pick pick;
    // Expected state after the click. Taking the cloud save replaces progress instead of merging
    // it: ONE_LINE drops from 2 to 0 and SUDOKU becomes 3. The rejected save leaves 50, 2 and 0
    // untouched.
    int gold, oneLine, sudoku;
    std::optional<int> mirroredGold;  // the coins put in the mirror's table
    bool warned;
  } cases[] = {
      {"keep the local save", good, Pick::Local, 50, 2, 0, 50, false},
      {"take the cloud save", good, Pick::Remote, 90, 0, 3, std::nullopt, false},
      {"a cloud save that fails the checks", bad, Pick::Remote, 50, 2, 0, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    Local(50, {{GameName::ONE_LINE, 2}});
    ChooseSaveWindow::Show({c.remote, {{GameName::SUDOKU, 3}}, 90});
    Step();
    ChooseSaveWindow* w = Window();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->frmChooseSave, nullptr);
    platform::LogCapture log;
    (c.pick == Pick::Local ? w->frmChooseSave->btnChooseLocal : w->frmChooseSave->btnChooseRemote)->FireClick();
    Step();
    // The window closes in every row, also when the chosen save is rejected.
    EXPECT_FALSE(Shown(WindowId::LB_CHOOSE_SAVE));
    EXPECT_EQ(CharModel::inst().gold, c.gold);
    EXPECT_EQ(LobbyModel::inst().FetchPassCount(GameName::ONE_LINE), c.oneLine);
    EXPECT_EQ(LobbyModel::inst().FetchPassCount(GameName::SUDOKU), c.sudoku);
    EXPECT_EQ(log.Contains("ChooseSave", platform::LogLevel::Warning), c.warned);
    // Rows without a value leave the mirror unchecked; only keeping the local save is expected to
    // queue data for the cloud.
    if (c.mirroredGold) {
      ASSERT_TRUE(Mirror().HasPendingData());
      // The default of -1 makes a missing key fail the comparison, and the default of false does
      // the same for the flag below.
      EXPECT_EQ(Mirror().GetDicForSave().value(RemoteSavePath::PATH_GOLD, -1), *c.mirroredGold);
      EXPECT_EQ(Mirror().GetDicForSave().value(RemoteSavePath::FREE_UNLOCK_FOR_OLD_PLAYER, false), true);
    }
  }
}

TEST_F(ChooseSaveTest, ClosingKeepsBothSavesAsTheyAre) {
  Local(50, {{GameName::ONE_LINE, 2}});
  ChooseSaveWindow::Show({Save(90, {{GameName::SUDOKU, 3}}), {{GameName::SUDOKU, 3}}, 90});
  Step();
  ChooseSaveWindow* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->frmChooseSave->btnClose, nullptr);
  w->frmChooseSave->btnClose->FireClick();
  Step();
  EXPECT_FALSE(Shown(WindowId::LB_CHOOSE_SAVE));
  EXPECT_EQ(CharModel::inst().gold, 50);
  EXPECT_EQ(LobbyModel::inst().FetchPassCount(GameName::ONE_LINE), 2);
  // Closing is not the same as choosing the local save: that choice fills the mirror, while
  // closing leaves nothing pending.
  EXPECT_FALSE(Mirror().HasPendingData());
}

TEST_F(ChooseSaveTest, AFetchedConflictOpensTheWindow) {
  auto store = std::make_unique<MemoryCloudTransport>();
  // The stored text is set before the move, because `store` is null once the mirror owns the
  // transport.
  store->stored = platform::DumpJson(Save(7, {}));
  Mirror().SetTransport(std::move(store));
  Local(30, {});
  // The test never calls the window itself. The fetch finds 7 coins against the local 30, and that
  // conflict has to open it.
  EXPECT_TRUE(Mirror().FetchRemoteSave());
  Step();
  // Removed before the assertions, since a failing ASSERT would leave the test early.
  Mirror().SetTransport(nullptr);
  ChooseSaveWindow* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->remoteGold(), 7);
  // The fetched save has no game tables, yet the counts hold an entry for every game.
  EXPECT_EQ(w->remotePassNum().size(), static_cast<size_t>(kGameCount));
}

TEST_F(ChooseSaveTest, SignInButtonsDoNothingAndAFailureSaysSo) {
  WindowManager::Open(WindowId::SIGN_IN);
  Step();
  auto* w = dynamic_cast<SignInWindow*>(WindowManager::Get(WindowId::SIGN_IN));
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->frmSignIn, nullptr);
  // Starts after the window has opened, so only lines logged from the clicks onward are judged.
  platform::LogCapture log;
  for (gui::GButton* btn : {static_cast<gui::GButton*>(w->frmSignIn->btnSignInFacebook),
                            static_cast<gui::GButton*>(w->frmSignIn->btnSignInGoogle)}) {
    ASSERT_NE(btn, nullptr);
    btn->FireClick();
  }
  Step();
  EXPECT_TRUE(Shown(WindowId::SIGN_IN));
  EXPECT_FALSE(Shown(WindowId::CONFIRM));
  for (const auto& line : log.lines())
    if (line.level >= platform::LogLevel::Warning) ADD_FAILURE() << line.text;

  w->OnLoginFailure();
  Step();
  auto* confirm = dynamic_cast<ConfirmWindow*>(WindowManager::Get(WindowId::CONFIRM));
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->ubbContent, GameText::COMMON_4());
  // The source text must differ from what is shown; otherwise an untranslated string would pass
  // the check above.
  EXPECT_NE(confirm->ubbContent, GameText::Source("COMMON_4"));  // in the player's language
}

TEST_F(ChooseSaveTest, SignInFollowsTheThemeOnItsFrameAndButtons) {
  CharModel::inst().gameTheme = GameTheme::NIGHT;
  WindowManager::Open(WindowId::SIGN_IN);
  Step();
  auto* w = dynamic_cast<SignInWindow*>(WindowManager::Get(WindowId::SIGN_IN));
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->frmSignIn, nullptr);
  // Reads the controllers anew on each call, so the same lambda serves before and after the theme
  // change.
  auto pages = [&] {
    return std::vector<std::string>{PageOf(w->frmSignIn->ctrlTheme), PageOf(w->frmSignIn->btnSignInFacebook->ctrlTheme),
                                    PageOf(w->frmSignIn->btnSignInGoogle->ctrlTheme)};
  };
  EXPECT_EQ(pages(), std::vector<std::string>(3, "NIGHT"));
  // Changed while the window is open and with no frame stepped before the check, so the frame and
  // both buttons must follow at once.
  CharModel::inst().gameTheme = GameTheme::CHRISTMAS;
  EXPECT_EQ(pages(), std::vector<std::string>(3, "CHRISTMAS"));
}

// Pictures for a person to look at (PC_SHOT_DIR); the check is that the theme shows.
TEST_F(ChooseSaveTest, TheWindowsAreDrawnInEachTheme) {
  // When the variable is unset, no files are written and only the pixel comparison runs.
  const char* dir = std::getenv("PC_SHOT_DIR");
  for (WindowId id : {WindowId::LB_CHOOSE_SAVE, WindowId::SIGN_IN}) {
    SCOPED_TRACE(ToString(id));
    std::vector<std::shared_ptr<gfx::Image>> shots;
    for (GameTheme theme : {GameTheme::NORMAL, GameTheme::NIGHT}) {
      Restart();
      Local(1260, {{GameName::ONE_LINE, 8}, {GameName::SUDOKU, 5}, {GameName::PLUMBER, 10}});
      // Set after Restart(), which makes the models fresh, and before the window opens.
      CharModel::inst().gameTheme = theme;
      if (id == WindowId::LB_CHOOSE_SAVE)
        ChooseSaveWindow::Show({Save(340, {{GameName::ONE_LINE, 9}}), {{GameName::ONE_LINE, 9}, {GameName::FLOW, 4}}, 340});
      else
        WindowManager::Open(id);
      driver->StepSeconds(0.5f);
      ASSERT_TRUE(Shown(id));
      shots.push_back(driver->Capture());
      ASSERT_NE(shots.back(), nullptr);
      if (dir)
        driver->Screenshot(std::filesystem::path(dir) / (ToString(id) + "_" + ThemeSource::CurrentName() + ".png"));
    }
    int differing = 0;
    // Looks at every fourth pixel both ways, 160 x 284 = 45440 samples. More than 40 must differ
    // between NORMAL and NIGHT; alpha is ignored.
    for (int y = 0; y < 1136; y += 4)
      for (int x = 0; x < 640; x += 4) {
        const gfx::Rgba8 p = shots[0]->At(x, y), q = shots[1]->At(x, y);
        differing += p.r != q.r || p.g != q.g || p.b != q.b;
      }
    EXPECT_GT(differing, 40);
  }
}

}  // namespace
}  // namespace game
