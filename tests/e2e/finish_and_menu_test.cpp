// The finish page and the pause menu as a player meets them: the coins of a level
// gained are paid once in every kind and shown without a claim, the page's own
// buttons take taps, and the menu's Help plays the kind's tutorial.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/finish_window.h"
#include "modes/block/block_window.h"
#include "modes/foldingblocks/foldingblocks_game_holder.h"
#include "modes/foldingblocks/foldingblocks_window.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/colorfill/colorfill_window.h"
#include "modes/escape/escape_window.h"
#include "modes/moonie/moonie_window.h"
#include "modes/tangram/tangram_window.h"
#include "modes/plumber/plumber_window.h"
#include "modes/plumber/rules/plumber_defs.h"
#include "modes/plumber/views/pipe_views.h"
#include "modes/plumber/views/plumber_views.h"
#include "modes/sudoku/sudoku_window.h"
#include "modes/sudoku/views/sudoku_views.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "progress/char_model.h"
#include "ui/Common/finish_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;

namespace {

game::sudoku::SudokuWindow* Sudoku() {
  return dynamic_cast<game::sudoku::SudokuWindow*>(WindowManager::Get(WindowId::SUDOKU));
}
game::plumber::PlumberWindow* Plumber() {
  return dynamic_cast<game::plumber::PlumberWindow*>(WindowManager::Get(WindowId::PLUMBER_MAIN));
}

class FinishAndMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  // The player a few points short of the next level: the next pass levels up.
  int NearLevelUp() {
    game::CharModel& profile = game::CharModel::inst();
    const game::CharLevelData* row = profile.LevelRow(profile.level);
    EXPECT_NE(row, nullptr);
    if (!row) return 0;
    profile.exp = row->exp - 1;
    return row->rewardCoin;
  }
  void Tap(WindowId id, const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::ViewIn(id, name)));
    game.driver().Step(2);
  }
  bool WaitFor(WindowId id, int frames = 240) {
    return game.StepUntil([id] { return WindowManager::Opened(id); }, frames);
  }

  // Sudoku: every empty cell but one given its digit, the last one tapped in.
  void SolveSudoku() {
    game::sudoku::SudokuWindow* w = Sudoku();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(game.StepUntil([] { return Sudoku() && Sudoku()->boardFilled(); }, 120));
    gui::GList* cells = w->uiPanel()->frmPlay->lstNode;
    int last = -1;
    for (int i = 0; i < 81; ++i) {
      if (w->sudoku().Num(i) != 0) continue;
      if (last >= 0) {
        cells->SetSelectedIndex(last);
        w->OnInputNum(w->answer()[last]);
      }
      last = i;
    }
    ASSERT_GE(last, 0);
    // A unit completed just now may hold the board a moment: the tap is tried again.
    for (int attempt = 0; attempt < 4 && w->sudoku().Num(last) == 0; ++attempt) {
      game.driver().StepSeconds(1.0f);
      ASSERT_NO_FATAL_FAILURE(Tap(WindowId::SUDOKU, "node" + std::to_string(last)));
      ASSERT_NO_FATAL_FAILURE(Tap(WindowId::SUDOKU, "num" + std::to_string(w->answer()[last])));
    }
    ASSERT_EQ(w->sudoku().Num(last), w->answer()[last]);
  }
  // Plumber 1-1: the guide's three pipes tapped into place.
  void SolvePlumberGuide() {
    ASSERT_TRUE(game.StepUntil([] { return Plumber() && Plumber()->playFrame(); }, 120));
    for (int cell : game::plumber::kGuideCells) {
      ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Plumber()->playFrame()->NodeAt(cell)));
      game.driver().StepSeconds(0.8f);
    }
  }

  game::UIFinishContentFrame* FinishPage() {
    auto* w = dynamic_cast<game::FinishWindow*>(WindowManager::Get(WindowId::FINISH));
    return w && w->frmFinish ? w->frmFinish->frmContent : nullptr;
  }

  e2e::GameSession game;
};

// Sudoku records its own passes and Plumber goes through the play monitor: in both the
// coins of the level gained arrive once, with the pass, and the page shows that amount
// with no claim that could pay it again.
TEST_F(FinishAndMenuTest, TheLevelUpCoinsArePaidOnceInEveryKindAndShownWithoutAClaim) {
  struct Case {
    const char* kind;
    GameName game;
    int stage;
  };
  for (const Case& c : {Case{"sudoku", GameName::SUDOKU, 3}, Case{"plumber", GameName::PLUMBER, 1}}) {
    SCOPED_TRACE(c.kind);
    const int reward = NearLevelUp();
    ASSERT_GT(reward, 0);
    const int level = game::CharModel::inst().level, gold = game::CharModel::inst().gold;
    WindowManager::CloseAllWindow();  // a notice of a game opened by the last level-up
    game::LobbyUtils::JoinGame(c.stage, GameMode::EASY, c.game, false);
    game.driver().StepSeconds(1.0f);
    if (c.game == GameName::SUDOKU)
      ASSERT_NO_FATAL_FAILURE(SolveSudoku());
    else
      ASSERT_NO_FATAL_FAILURE(SolvePlumberGuide());
    ASSERT_TRUE(WaitFor(WindowId::FINISH));
    EXPECT_EQ(static_cast<int>(game::CharModel::inst().level), level + 1);
    EXPECT_EQ(game::CharModel::inst().gold, gold + reward) << "paid with the pass";

    game.driver().StepSeconds(1.5f);  // the bar has filled and levelled up
    game::UIFinishLevelFrame* frame = FinishPage() ? FinishPage()->frmLevel : nullptr;
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->txtRewardCoin->visible());
    EXPECT_EQ(frame->txtRewardCoin->text(), "+" + std::to_string(reward));
    EXPECT_FALSE(frame->btnReward->visible()) << "no claim of coins already paid";
    // A tap where the claim would be pays nothing more.
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, frame->btnReward));
    game.driver().StepSeconds(0.5f);
    EXPECT_FALSE(WindowManager::Opened(WindowId::COIN_ACHIEVE));
    EXPECT_EQ(game::CharModel::inst().gold, gold + reward);

    // Home on the page itself leads to the launcher menu, still paid once.
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, FinishPage()->btnHome));
    ASSERT_TRUE(WaitFor(WindowId::LOBBY, 120));
    EXPECT_FALSE(WindowManager::Opened(WindowId::FINISH));
    EXPECT_EQ(game::CharModel::inst().gold, gold + reward);
  }
}

TEST_F(FinishAndMenuTest, TheFinishPagesReplayButtonPlaysTheLevelAgain) {
  game::LobbyUtils::JoinGame(1, GameMode::EASY, GameName::PLUMBER, false);
  game.driver().StepSeconds(1.0f);
  ASSERT_NO_FATAL_FAILURE(SolvePlumberGuide());
  ASSERT_TRUE(WaitFor(WindowId::FINISH));
  game.driver().StepSeconds(1.0f);
  ASSERT_NE(FinishPage(), nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, FinishPage()->btnReplay));
  ASSERT_TRUE(game.StepUntil([] { return !WindowManager::Opened(WindowId::FINISH) && Plumber(); }, 120));
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  EXPECT_FALSE(Plumber()->isGameEnd()) << "a fresh board of the same level";
}

// Help in the pause menu plays the tutorial of the kind being played; a game whose
// kind teaches nothing has no Help, and its menu closes the gap.
TEST_F(FinishAndMenuTest, TheMenusHelpPlaysTheKindsTutorial) {
  struct Case {
    const char* kind;
    GameName game;
    GameMode mode;
    int stage;
    WindowId window;
  };
  for (const Case& c : {Case{"sudoku", GameName::SUDOKU, GameMode::NORMAL, 4, WindowId::SUDOKU},
                        Case{"plumber", GameName::PLUMBER, GameMode::EASY, 3, WindowId::PLUMBER_MAIN},
                        Case{"colorfill", GameName::COLOR_FILL, GameMode::NORMAL, 2, WindowId::COLORFILL_MAIN},
                        Case{"escape", GameName::ESCAPE, GameMode::NORMAL, 2, WindowId::ESCAPE},
                        Case{"moonie", GameName::MOONIE, GameMode::NORMAL, 2, WindowId::MOONIE},
                        Case{"block", GameName::BLOCK, GameMode::NORMAL, 2, WindowId::BLOCK_RECT},
                        Case{"tangram", GameName::TANGRAM, GameMode::NORMAL, 2, WindowId::TANGRAM},
                        Case{"foldingblocks", GameName::FOLDING_BLOCKS, GameMode::NORMAL, 2,
                             WindowId::FOLDING_BLOCKS_GAME}}) {
    SCOPED_TRACE(c.kind);
    game::LobbyUtils::JoinGame(c.stage, c.mode, c.game, false);
    ASSERT_TRUE(WaitFor(c.window, 120));
    game.driver().StepSeconds(1.0f);
    ASSERT_NO_FATAL_FAILURE(Tap(c.window, "btnMenu"));
    ASSERT_TRUE(WaitFor(WindowId::MENU, 30));
    game.driver().StepSeconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(Tap(WindowId::MENU, "btnHelp"));
    game.driver().StepSeconds(1.0f);
    EXPECT_FALSE(WindowManager::Opened(WindowId::MENU));
    EXPECT_EQ(game::GameSltInfo::name, c.game);
    EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
    EXPECT_EQ(game::GameSltInfo::num, 1);
    if (c.game == GameName::SUDOKU) {
      ASSERT_NE(Sudoku(), nullptr);
      EXPECT_NE(Sudoku()->guide(), nullptr) << "the tutorial runs";
    } else if (c.game == GameName::PLUMBER) {
      ASSERT_TRUE(game.StepUntil([] { return Plumber() && Plumber()->playFrame(); }, 120));
      EXPECT_TRUE(Plumber()->playFrame()->guiding()) << "the guide runs";
    } else if (c.game == GameName::ESCAPE) {
      auto escape = [] { return dynamic_cast<game::escape::EscapeWindow*>(WindowManager::Get(WindowId::ESCAPE)); };
      ASSERT_TRUE(game.StepUntil([&] { return escape() && escape()->EscaperView(0); }, 120));
      EXPECT_TRUE(escape()->isTutorial()) << "the tutorial runs";
      EXPECT_TRUE(game.StepUntil([&] { return escape() && escape()->guider(); }, 300)) << "and guides its first step";
    } else if (c.game == GameName::BLOCK) {
      auto block = [] { return dynamic_cast<game::block::BlockWindow*>(WindowManager::Get(WindowId::BLOCK_RECT)); };
      ASSERT_TRUE(game.StepUntil([&] { return block() && block()->ShapeView(0); }, 120));
      EXPECT_TRUE(block()->guiding()) << "the guide hand runs";
      EXPECT_EQ(block()->currGuideIndex(), 0);
    } else if (c.game == GameName::TANGRAM) {
      auto tangram = [] { return dynamic_cast<game::tangram::TangramWindow*>(WindowManager::Get(WindowId::TANGRAM)); };
      ASSERT_TRUE(game.StepUntil([&] { return tangram() && tangram()->shapeCount() > 0; }, 120));
      EXPECT_NE(tangram()->currGuideTransition(), nullptr) << "the guide runs";
      EXPECT_NE(tangram()->guideShape(), nullptr);
    } else if (c.game == GameName::FOLDING_BLOCKS) {
      auto folding = [] {
        return dynamic_cast<game::foldingblocks::FoldingBlocksGameWindow*>(
            WindowManager::Get(WindowId::FOLDING_BLOCKS_GAME));
      };
      ASSERT_TRUE(game.StepUntil([&] { return folding() && folding()->holder(); }, 120));
      EXPECT_EQ(game::foldingblocks::FoldingBlocksGameModel::inst().currGuideIndex, 0) << "the guide runs";
      EXPECT_NE(folding()->holder()->guideFinger(), nullptr);
    } else if (c.game == GameName::MOONIE) {
      auto moonie = [] { return dynamic_cast<game::moonie::MooniePlayWindow*>(WindowManager::Get(WindowId::MOONIE)); };
      ASSERT_TRUE(game.StepUntil([&] { return moonie() && moonie()->board(); }, 120));
      EXPECT_TRUE(moonie()->needFingerGuide()) << "the finger guide runs";
      EXPECT_NE(moonie()->guideFinger(), nullptr);
    } else {
      auto colorFill = [] {
        return dynamic_cast<game::colorfill::ColorFillWindow*>(WindowManager::Get(WindowId::COLORFILL_MAIN));
      };
      ASSERT_TRUE(game.StepUntil([&] { return colorFill() && colorFill()->playFrame(); }, 120));
      EXPECT_NE(colorFill()->currentGuide(), nullptr) << "the guide runs";
    }
  }

  // A game of a kind not built (a stand-in plays it): no Help, Sound in its place.
  e2e::TestKind kind;
  kind.Register(GameName::FLOW);
  ASSERT_NO_FATAL_FAILURE(e2e::GiveStages(GameName::FLOW, 3));
  WindowManager::CloseAllWindow();
  game::LobbyUtils::JoinGame(1, GameMode::EASY, GameName::FLOW, false);
  WindowManager::Open(WindowId::MENU);
  ASSERT_TRUE(WaitFor(WindowId::MENU, 30));
  game::WindowExtend* menu = WindowManager::Get(WindowId::MENU);
  gui::GObject* help = menu->contentPane()->GetChild("btnHelp");
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->visible());
  EXPECT_FLOAT_EQ(menu->contentPane()->GetChild("btnSound")->y(), help->y());
}

}  // namespace
