// The Lobby views without behaviour of their own, the unreached tier row and the
// scene portal window.
#include <gtest/gtest.h>

#include "lobby/scene_portal_window.h"
#include "modes_fixture.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package_checker.h"
#include "ui/Lobby/plain_views.h"

namespace modes_test {
namespace {

// PLUMBER is given one playable tier and one empty one, with five EASY stages already passed. The
// tier row test reads all of this back, so changing the numbers here changes the caption it
// expects.
class PlainViewsTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    lobby_test::Json cfg = lobby_test::Catalogue();
    // Twelve stages for EASY and none for NORMAL. The empty tier is still listed, so the model can
    // return its info.
    lobby_test::BriefOf(cfg, GameName::PLUMBER)["arrInfos"] =
        lobby_test::Json::array({lobby_test::Tier(0, 12), lobby_test::Tier(1, 0)});
    Load(cfg).SavePassStageNum(GameName::PLUMBER, GameMode::EASY, 5, true);
  }
  void RegisterMore() override { game::RegisterLobbyPlainWindows(); }
};

TEST_F(PlainViewsTest, ViewsBindTheShippedPackage) {
  game::DeclareLobbyPlainBindings();
  int checked = 0;
  for (const auto& d : gui::PackageChecker::declarations()) {
    // The declaration list is shared by all views that declared bindings, so the test picks its
    // own items by name.
    const bool mine = d.package == "Lobby" &&
                      (d.item == "BtnNextLevel" || d.item == "BtnDoubleEffect" || d.item == "BtnPreLevel" || d.item == "ColorBg" ||
                       d.item == "RadiusColorBg" || d.item == "CanvasGiftBox" || d.item == "GetCoinTipFrame" ||
                       d.item == "SliderButton" || d.item == "ModeRender" || d.item == "ScenePortalFrame");
    if (!mine) continue;
    ++checked;
    const auto problems = gui::PackageChecker::Check(d.package, d.item, d.bindings);
    EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
  }
  // The filter names ten items. A view that stops declaring its bindings would skip the check
  // silently, and only this count would show it.
  EXPECT_EQ(checked, 10);
}

TEST_F(PlainViewsTest, TheTierRowOpensNothingUntilItHoldsATier) {
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Lobby"), nullptr);
  auto row = gui::UIPackage::CreateObjectFromURL<game::UIModeRender>(game::UIModeRender::URL);
  ASSERT_NE(row, nullptr);
  game::GameSltInfo::name = GameName::PLUMBER;
  // No InitMode has run yet, so the row has no tier to open and the click must leave the stage
  // window closed.
  row->FireClick();
  Step(0.2f);
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));

  const game::LevelInfo* empty = game::LobbyModel::inst().GetLevelInfo(GameMode::NORMAL, GameName::PLUMBER);
  ASSERT_NE(empty, nullptr);
  row->InitMode(*empty);
  EXPECT_FALSE(row->touchable()) << "a tier without stages";

  const game::LevelInfo* easy = game::LobbyModel::inst().GetLevelInfo(GameMode::EASY, GameName::PLUMBER);
  ASSERT_NE(easy, nullptr);
  row->InitMode(*easy);
  EXPECT_TRUE(row->touchable());
  EXPECT_EQ(row->ctrlState->selectedPage(), "EASY");
  // Five passes saved in SetUp over the twelve stages of Tier(0, 12).
  EXPECT_EQ(row->lblStageInfo->text(), "5/12");
  row->FireClick();
  Step(0.5f);
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
  // The click also has to store the row's tier as the selection, because the stage window takes
  // its tier from there.
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
}

TEST_F(PlainViewsTest, ThePortalWindowIgnoresProgressAndClosesOnAClick) {
  game::WindowManager::Open(WindowId::LB_LOADING_SCENE);
  Step(0.3f);
  auto* w = dynamic_cast<game::ScenePortalWindow*>(game::WindowManager::Get(WindowId::LB_LOADING_SCENE));
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->frmPortal, nullptr);
  // Halfway progress must leave the window open; here it is the click on the frame that closes it.
  game::Message::Send(game::MsgType::LB_SCENE_PROGRESS, 50);
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_LOADING_SCENE));
  w->frmPortal->FireClick();
  Step(0.5f);
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_LOADING_SCENE));
  // A listener left behind would keep receiving progress for a window that is already closed.
  EXPECT_FALSE(game::Message::HasListeners(game::MsgType::LB_SCENE_PROGRESS));
}

}  // namespace
}  // namespace modes_test
