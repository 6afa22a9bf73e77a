// The FoldingBlocks window played headless with the real package and asset template:
// the start path and its refusals, the board under a transparent window, undo and
// reset (only with a fold to take back; reset counts a try), hints charged only when
// they placed a colour, the last fold met by a hint or a button, the finish, home and
// the back key.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/common_components.h"
#include "framework/core/message.h"
#include "framework/resource/asset_manager.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_theme_tool.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "modes/foldingblocks/foldingblocks_assets.h"
#include "modes/foldingblocks/foldingblocks_game_holder.h"
#include "modes/foldingblocks/foldingblocks_init.h"
#include "modes/foldingblocks/foldingblocks_window.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"
#include "modes/foldingblocks/views/foldingblocks_views.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/gui/gbutton.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"
#include "playkit/screen_offset.h"

namespace {

using game::GameMode;
using game::GameName;
using game::Message;
using game::MsgType;
using game::WindowId;
using game::WindowManager;
using namespace game::foldingblocks;
using Cells = std::vector<game::Position2<int>>;

// A row of `width` cells: colour 0 starts on the left cell and covers the row by folds
// to the right (1, 2, 4 ... cells).
FoldingBlocksLevelData Row(int width) {
  FoldingBlocksLevelData level;
  level.width = width;
  level.height = 1;
  level.lstStartGrids = {{{0, 0}}};
  level.lstTipGrids = {{}};
  for (int x = 1; x < width; ++x) level.lstTipGrids[0].push_back({x, 0});
  return level;
}

// Two rows of four: colour 0 below, colour 1 above, each solved by two folds right.
FoldingBlocksLevelData TwoRows() {
  FoldingBlocksLevelData level;
  level.width = 4;
  level.height = 2;
  level.lstStartGrids = {{{0, 0}}, {{0, 1}}};
  level.lstTipGrids = {{{1, 0}, {2, 0}, {3, 0}}, {{1, 1}, {2, 1}, {3, 1}}};
  return level;
}

class FoldingBlocksWindowTest : public test_support::KindWindowTest {
 protected:
  void RegisterKindWindows() override {
    RegisterFoldingBlocks();
    // The shared templates the start-up loads: the game background among them.
    game::RegisterCommonComponentTypes();
    game::AssetManager::LoadPrefab("Prefabs/Common/CommonAssets",
                                   [](std::shared_ptr<platform::ObjectTemplate> tpl, const std::string&) {
                                     ASSERT_NE(tpl, nullptr);
                                     platform::Instantiate(tpl.get());
                                   });
  }
  void ResetKind() override {
    FoldingBlocksGameModel::inst().Dispose();
    FoldingBlocksAssets::inst = nullptr;  // its object went with the last test's world
  }

  static FoldingBlocksGameWindow* Window() {
    return dynamic_cast<FoldingBlocksGameWindow*>(WindowManager::Get(WindowId::FOLDING_BLOCKS_GAME));
  }
  static FoldingBlocksGameModel& Model() { return FoldingBlocksGameModel::inst(); }
  static FoldingBlocksGameHolder* Holder() { return Window() ? Window()->holder() : nullptr; }

  void WriteLevel(int modeNumber, int stage, const std::string& text) {
    const std::string file = std::to_string(modeNumber) + "_" + std::to_string(stage) + ".json";
    WriteResource(std::filesystem::path("bundle") / "FoldingBlocks" / file, text);
  }
  FoldingBlocksGameWindow* Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::FOLDING_BLOCKS, false);
    driver_->Step(2);
    return Window();
  }
  // Writes `level` as stage `stage` of NORMAL, joins it and lets the board stand.
  FoldingBlocksGameWindow* Play(const FoldingBlocksLevelData& level, int stage = 3) {
    WriteLevel(2, stage, game::foldingblocks::WriteLevel(level));
    Join(GameMode::NORMAL, stage);
    Step(0.3f);
    return Holder() ? Window() : nullptr;
  }

  // A finger swipe from the middle of cell (x, y) 60 px towards `d`.
  void Swipe(int x, int y, Direction d, bool settle = true) {
    const platform::Vec2 from = Holder()->CellDesignPoint(x, y);
    platform::Vec2 to = from;
    if (d == Direction::UP) to.y -= 60;  // design pixels grow downward
    if (d == Direction::DOWN) to.y += 60;
    if (d == Direction::LEFT) to.x -= 60;
    if (d == Direction::RIGHT) to.x += 60;
    driver_->DragThrough({from, to}, 4, 1);
    if (settle) Step(0.6f);
  }
  static int Color(int x, int y) {
    const FoldingBlocksGridModel* cell = Model().Cell(x, y);
    return cell ? cell->color : -2;
  }
};

// Other parts of the game name the package's items by id; each builds as its view
// class, and the bar's controls, the undo button with them, sit higher by the offset.
TEST_F(FoldingBlocksWindowTest, ThePackagesItemsBuildAsTheirViewClassesAndTheBarIsLifted) {
  FoldingBlocksGameWindow* w = Play(Row(4));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(gui::UIPackage::NormalizeURL("ui://9qeymt0do2560"), "ui://FoldingBlocks/FoldingBlocksGameFrame");
  EXPECT_EQ(gui::UIPackage::NormalizeURL("ui://9qeymt0do2561"), "ui://FoldingBlocks/BottomAreaFrame");
  const auto frame = gui::UIPackage::CreateObjectFromURL("ui://9qeymt0do2560");
  EXPECT_NE(dynamic_cast<UIFoldingBlocksGameFrame*>(frame.get()), nullptr);
  const auto bar = gui::UIPackage::CreateObjectFromURL("ui://9qeymt0do2561");
  auto* bottom = dynamic_cast<UIBottomAreaFrame*>(bar.get());
  ASSERT_NE(bottom, nullptr);
  ASSERT_NE(bottom->btnUndo, nullptr);
  const float lift = game::playkit::ScreenOffsetY();
  EXPECT_FLOAT_EQ(bottom->btnUndo->y(), 56 - lift);
  EXPECT_FLOAT_EQ(bottom->btnReset->y(), 56 - lift);
  EXPECT_FLOAT_EQ(bottom->btnHome->y(), 56 - lift);
  EXPECT_FLOAT_EQ(bottom->comAdTips->y(), 46 - lift);
  frame->Dispose();
  bar->Dispose();
}

// A level that cannot be played is treated as missing: no window, one Error line, the
// stage grid again, no record.
TEST_F(FoldingBlocksWindowTest, ALevelThatCannotBePlayedOpensNothingAndLeadsBackToItsStageGrid) {
  auto changed = [](auto change) {
    FoldingBlocksLevelData level = TwoRows();
    change(level);
    return game::foldingblocks::WriteLevel(level);
  };
  struct Case {
    const char* what;
    std::string text;
    bool opens;
  } cases[] = {
      {"good level", game::foldingblocks::WriteLevel(TwoRows()), true},
      {"not JSON", "{", false},
      {"a position as text",
       R"({"width": 2, "height": 1, "lstStartGrids": [[{"x": "0", "y": 0}]], "lstTipGrids": [[]]})", false},
      {"no columns", changed([](FoldingBlocksLevelData& l) { l.width = 0; }), false},
      {"a cell outside the board", changed([](FoldingBlocksLevelData& l) { l.lstTipGrids[1][2] = {4, 1}; }), false},
      {"a cell named twice", changed([](FoldingBlocksLevelData& l) { l.lstTipGrids[1][2] = {3, 0}; }), false},
      {"fewer tip lists than colours", changed([](FoldingBlocksLevelData& l) { l.lstTipGrids.pop_back(); }), false},
      {"a colour without a start cell",
       changed([](FoldingBlocksLevelData& l) {
         l.lstTipGrids[1].push_back(l.lstStartGrids[1][0]);
         l.lstStartGrids[1].clear();
       }),
       false},
      {"more colours than materials",
       changed([](FoldingBlocksLevelData& l) {
         l.width = 12;
         l.height = 1;
         l.lstStartGrids.clear();
         l.lstTipGrids.clear();
         for (int x = 0; x < 11; ++x) {
           l.lstStartGrids.push_back({{x, 0}});
           l.lstTipGrids.push_back({});
         }
         l.lstTipGrids[0].push_back({11, 0});
       }),
       false},
      {"a guide step of no colour",
       changed([](FoldingBlocksLevelData& l) { l.lstGuideData = {{2, Direction::RIGHT}}; }), false},
      {"a guide step without a direction",
       changed([](FoldingBlocksLevelData& l) { l.lstGuideData = {{0, Direction::NONE}}; }), false},
      {"missing", "", false},
      {"good level again", game::foldingblocks::WriteLevel(TwoRows()), true},
  };
  int stage = 900;  // no shipped level has such a number
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++stage;
    if (!c.text.empty()) WriteLevel(2, stage, c.text);
    ExpectLevelStart(GameName::FOLDING_BLOCKS, stage, c.opens, [&] { return Join(GameMode::NORMAL, stage) != nullptr; });
  }
}

// The board is a scene object on the game background, under a window that is neither
// modal nor opaque, so a swipe on the board folds; the asset template is loaded once
// for the run, and closing the window takes its objects and its listener away.
TEST_F(FoldingBlocksWindowTest, TheBoardStandsOnTheBackgroundUnderATransparentWindowAndGoesWithIt) {
  FoldingBlocksGameWindow* w = Play(TwoRows());
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->modal());
  EXPECT_FALSE(w->opaque());
  EXPECT_FALSE(w->frame()->opaque());
  ASSERT_NE(w->gameBg(), nullptr);
  EXPECT_NE(w->gameBg()->GetComponent<game::CommonGameBgBehaviour>(), nullptr);
  ASSERT_NE(w->gameHolder(), nullptr);
  EXPECT_EQ(w->gameHolder()->GetComponent<FoldingBlocksGameHolder>(), w->holder());
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_NE(w->holder()->TileAt(x, y), nullptr) << x << "," << y;
  EXPECT_EQ(Model().ListenerCount(FoldingBlocksEvent::GAME_STATE_CHANGE), 1u);

  Swipe(0, 1, Direction::RIGHT);
  EXPECT_EQ(Color(1, 1), 1) << "the swipe reached the board through the window";
  ASSERT_EQ(Model().lstOperation.size(), 1u);
  Shot("foldingblocks_window");

  FoldingBlocksAssets* assets = FoldingBlocksAssets::inst;
  ASSERT_NE(assets, nullptr);
  platform::Ref<platform::GameObject> bg = w->gameBg(), board = w->gameHolder();
  ASSERT_NE(Play(Row(4), 4), nullptr);
  EXPECT_EQ(FoldingBlocksAssets::inst, assets) << "loaded once";
  EXPECT_EQ(platform::GameObject::FindObjectsOfType<FoldingBlocksAssets>().size(), 1u);
  EXPECT_FALSE(bg) << "the last level's background went with its window";
  EXPECT_FALSE(board);
  EXPECT_TRUE(Model().lstOperation.empty()) << "a new level starts afresh";
  EXPECT_EQ(Model().ListenerCount(FoldingBlocksEvent::GAME_STATE_CHANGE), 1u);

  bg = Window()->gameBg();
  board = Window()->gameHolder();
  WindowManager::CloseAllWindow();
  driver_->Step(2);
  EXPECT_FALSE(bg);
  EXPECT_FALSE(board);
  EXPECT_EQ(Model().ListenerCount(FoldingBlocksEvent::GAME_STATE_CHANGE), 0u);
}

// Undo and reset need a fold to take back; reset also counts a try for the wheel.
TEST_F(FoldingBlocksWindowTest, UndoAndResetActOnlyOnAFoldAndResetCountsATry) {
  FoldingBlocksGameWindow* w = Play(TwoRows());
  ASSERT_NE(w, nullptr);
  UIBottomAreaFrame* bar = w->bottom();
  const int tries = game::RouletteModel::inst().tryCount();
  bar->btnUndo->FireClick();
  bar->btnReset->FireClick();
  Step(0.6f);
  EXPECT_EQ(game::GamePlayMonitor::undoCount(), 0);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 0) << "nothing to reset: not counted";
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries);

  Swipe(0, 0, Direction::RIGHT);
  Swipe(0, 0, Direction::RIGHT);
  ASSERT_EQ(Model().lstOperation.size(), 2u);
  ASSERT_EQ(Color(3, 0), 0);
  bar->btnUndo->FireClick();
  Step(0.6f);
  EXPECT_EQ(Model().lstOperation.size(), 1u);
  EXPECT_EQ(Color(2, 0), -1);
  EXPECT_EQ(Color(3, 0), -1);
  EXPECT_EQ(Color(1, 0), 0);
  EXPECT_EQ(w->holder()->BlockAt(3, 0), nullptr);
  EXPECT_EQ(game::GamePlayMonitor::undoCount(), 1);

  Swipe(0, 1, Direction::RIGHT);
  bar->btnReset->FireClick();
  Step(0.6f);
  EXPECT_TRUE(Model().lstOperation.empty());
  EXPECT_EQ(Color(1, 0), -1);
  EXPECT_EQ(Color(1, 1), -1);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);
  bar->btnReset->FireClick();
  Step(0.6f);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1) << "an empty stack again";
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);
}

// The hint button charges only a hint that placed a colour; a wheel's free hint
// charges nothing; the hint that fills the board finishes the level.
TEST_F(FoldingBlocksWindowTest, AHintPlacesAColourAndIsChargedOnlyWhenItDid) {
  game::CharModel::inst().AddGold(500);
  FoldingBlocksGameWindow* w = Play(TwoRows());
  ASSERT_NE(w, nullptr);
  w->bottom()->comAdTips->FireClick();
  Step(0.3f);
  EXPECT_TRUE(Model().lstIsTipColor[0]);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(Color(x, 0), 0);
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);

  const int gold = game::CharModel::inst().gold;
  Message::Send(MsgType::FREE_USE_TIP);
  Step(0.3f);
  EXPECT_TRUE(Model().lstIsTipColor[1]);
  EXPECT_EQ(game::CharModel::inst().gold, gold);
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
  EXPECT_TRUE(w->completed()) << "the hint filled the board";
  EXPECT_FALSE(w->frame()->touchable());

  // Nothing is left to hint: the button gives nothing and charges nothing.
  EXPECT_FALSE(w->OnTipHandle());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
  Step(1.2f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
}

// A hint, undo or reset pressed while the last fold still turns: the fold completes at
// once, solves the level (once), and the press does nothing and costs nothing.
TEST_F(FoldingBlocksWindowTest, APressDuringTheLastFoldFinishesTheLevelOnceAndCostsNothing) {
  game::CharModel::inst().AddGold(500);
  struct Case {
    const char* what;
    void (*press)(FoldingBlocksGameWindow&);
  } cases[] = {
      {"hint button", [](FoldingBlocksGameWindow& w) { w.bottom()->comAdTips->FireClick(); }},
      {"free hint", [](FoldingBlocksGameWindow&) { Message::Send(MsgType::FREE_USE_TIP); }},
      {"undo", [](FoldingBlocksGameWindow& w) { w.bottom()->btnUndo->FireClick(); }},
      {"reset", [](FoldingBlocksGameWindow& w) { w.bottom()->btnReset->FireClick(); }},
  };
  int stage = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    FoldingBlocksGameWindow* w = Play(Row(4), ++stage);
    ASSERT_NE(w, nullptr);
    int completions = 0;
    const auto token = Model().AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, [&completions] {
      completions += Model().gameState() == GameState::COMPLETE;
    });
    Swipe(0, 0, Direction::RIGHT);
    Swipe(0, 0, Direction::RIGHT, false);
    ASSERT_TRUE(w->holder()->IsAnimating()) << "the last fold turns";
    ASSERT_FALSE(w->completed());
    const int gold = game::CharModel::inst().gold;
    const int tries = game::RouletteModel::inst().tryCount();
    platform::LogCapture log;
    c.press(*w);
    Step(0.6f);
    EXPECT_EQ(ErrorLines(log), 0);
    EXPECT_TRUE(w->completed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Model().lstOperation.size(), 2u) << "the last fold stays";
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Color(x, 0), 0);
    EXPECT_FALSE(Model().lstIsTipColor[0]);
    EXPECT_EQ(game::CharModel::inst().gold, gold);
    EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0);
    EXPECT_EQ(game::GamePlayMonitor::undoCount(), 0);
    EXPECT_EQ(game::GamePlayMonitor::resetCount(), 0);
    EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries);
    EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::FOLDING_BLOCKS, 2, stage).has_value());
    Step(1.0f);
    EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
    EXPECT_EQ(completions, 1);
    Model().RemoveListener(FoldingBlocksEvent::GAME_STATE_CHANGE, token);
  }
}

// The last swipe solves the level when its fold has turned: the window stops taking
// touches and the finish window follows a second later.
TEST_F(FoldingBlocksWindowTest, TheLastFoldFinishesTheLevelWhenItHasTurned) {
  FoldingBlocksGameWindow* w = Play(Row(4));
  ASSERT_NE(w, nullptr);
  Swipe(0, 0, Direction::RIGHT);
  Swipe(0, 0, Direction::RIGHT, false);
  EXPECT_FALSE(w->completed()) << "not before the fold has turned";
  Step(0.6f);
  EXPECT_TRUE(w->completed());
  EXPECT_FALSE(w->frame()->touchable());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::FOLDING_BLOCKS, 2, 3).has_value());
  Shot("foldingblocks_solved");
  EXPECT_FALSE(WindowManager::Opened(WindowId::FINISH));
  Step(1.0f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
}

TEST_F(FoldingBlocksWindowTest, HomeGoesToTheLobbyAndTheBackKeyToTheStageGrid) {
  FoldingBlocksGameWindow* w = Play(TwoRows());
  ASSERT_NE(w, nullptr);
  w->bottom()->btnHome->FireClick();
  Step(0.3f);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  WindowManager::CloseAllWindow();
  ASSERT_NE(Play(TwoRows()), nullptr);
  Swipe(0, 0, Direction::RIGHT);
  Message::Send(MsgType::BACK_MENU_CLICK);
  Step(0.3f);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::FOLDING_BLOCKS, 2, 3).has_value());
}

}  // namespace
