// The wheel views against the shipped packages, and how the wheels look.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "framework/core/theme_source.h"
#include "lobby/prefs_def.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/transition.h"
#include "progress/roulette_define.h"
#include "progress/roulette_fixture.h"
#include "ui/Common/common_binder.h"

namespace roulette_test {
namespace {

using RouletteViewsTest = RouletteTest;

// The count guards against an empty or shrunken list: a binding check over no declarations would
// pass without testing a thing.
TEST_F(RouletteViewsTest, EveryDeclaredBindingHoldsInTheShippedPackages) {
  game::DeclareRouletteBindings();
  EXPECT_GE(gui::PackageChecker::declarations().size(), 13u);
  EXPECT_DECLARED_PACKAGES_BIND();
}

TEST_F(RouletteViewsTest, TheWheelItemsBuildWithoutWarnings) {
  // The capture starts before the package is added, so lines logged while loading it count as well
  // as those from building the items.
  platform::LogCapture log;
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Lobby"), nullptr);
  for (const char* item : {"RouletteFrame", "Roulette2Frame", "Roulette3Frame", "RouletteRewardFrame", "RouletteBtn",
                           "RouletteRewardBtn", "RouletteItems", "Roulette2Items", "Roulette3Items"})
    EXPECT_NE(gui::UIPackage::CreateObject<gui::GComponent>("Lobby", item), nullptr) << item;
  EXPECT_NE(gui::UIPackage::CreateObject<game::UIRouletteEntranceBtn>("Common", "RouletteEntranceBtn"), nullptr);
  for (const auto& line : log.lines())
    if (line.level != platform::LogLevel::Info) ADD_FAILURE() << line.text;
}

// Each landing leaves its slot under the hub's arrow (the top of the wheel).
TEST_F(RouletteViewsTest, EachLandingStopsWithItsSlotUnderTheArrow) {
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Lobby"), nullptr);
  for (const char* item : {"RouletteFrame", "Roulette2Frame", "Roulette3Frame"}) {
    // The cast gives null when the item was built as some other class, or not at all; the
    // assertion below then stops the test before frmItems is used.
    auto view = std::dynamic_pointer_cast<game::UIRouletteFrameBase>(
        gui::UIPackage::CreateObject<gui::GComponent>("Lobby", item));
    ASSERT_TRUE(view && view->frmItems) << item;
    gui::GRoot::inst().AddChild(view);
    // One view serves all the slots of a wheel, so each spin after the first starts where the
    // previous landing stopped. A landing has to end at its own angle whatever came before it.
    for (int slot = 0; slot < game::RouletteDefine::SLOT_COUNT; ++slot) {
      SCOPED_TRACE(std::string(item) + " slot " + std::to_string(slot));
      gui::Transition* landing = view->LandingOf(slot);
      ASSERT_NE(landing, nullptr);
      bool done = false;
      // The landing starts from the spin's completion callback, so `done` turns true only when
      // both have run to their end within the six seconds stepped below.
      view->Spin()->Play([&] { landing->Play([&] { done = true; }); });
      Step(6.0f);
      ASSERT_TRUE(done);
      // A slot's rotation is relative to the wheel, so its angle on screen is the sum of the two.
      // With the wheel at 300 and the slot at 60 the sum is 360 and std::remainder gives 0. For
      // 359.8 it gives -0.2, inside the tolerance, where fmod would give 359.8 and fail.
      const float angle = view->frmItems->rotation() + view->frmItems->frmItems[static_cast<size_t>(slot)]->rotation();
      EXPECT_NEAR(std::remainder(angle, 360.0f), 0.0f, 0.5f);
    }
    gui::GRoot::inst().RemoveChild(view.get(), true);
  }
}

TEST_F(RouletteViewsTest, ThePrizeWindowHasAPagePerSlot) {
  for (int slot = 0; slot < game::RouletteDefine::SLOT_COUNT; ++slot) {
    auto* prize = OpenPrize(slot);
    ASSERT_TRUE(prize && prize->view() && prize->view()->ctrlRewardType);
    EXPECT_EQ(prize->view()->ctrlRewardType->pageCount(), game::RouletteDefine::SLOT_COUNT);
    EXPECT_EQ(prize->view()->ctrlRewardType->selectedIndex(), slot);
    WindowManager::Close(WindowId::ROULETTE_REWARD);
  }
}

// How many sampled pixels of two pictures differ.
int Differing(const gfx::Image& a, const gfx::Image& b, int x0, int y0, int x1, int y1) {
  // Samples every fourth pixel in both directions and ignores alpha. The upper bounds are
  // exclusive, so a 520 by 520 area gives 130 x 130 = 16900 samples.
  int n = 0;
  for (int y = y0; y < y1; y += 4)
    for (int x = x0; x < x1; x += 4) {
      const gfx::Rgba8 p = a.At(x, y), q = b.At(x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

// The first wheel before and after a spin, in the light and the dark theme
// (PC_SHOT_DIR keeps the pictures). The wheel turns, and the themes differ.
TEST_F(RouletteViewsTest, TheFirstWheelLooksThemedAndTurns) {
  // With this key stored the forced first prize is out of the way, and the spin takes the drawn
  // slot.
  platform::Preferences::Current().SetInt(game::PrefsDef::IS_FIRST_ROULETTE_REWARD, 0);
  platform::LogCapture log;
  const char* dir = std::getenv("PC_SHOT_DIR");
  std::map<std::string, std::shared_ptr<gfx::Image>> before, after;
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::NIGHT}) {
    game::ThemeSource::SetTheme(theme);
    const std::string name = game::ThemeSource::CurrentName();
    // Seeding again for each theme gives both runs the same draw, so their pictures differ by
    // theme and not by where the wheel stopped.
    platform::Random::Seed(3);
    WindowManager::Open(WindowId::ROULETTE);
    Step(0.5f);
    before[name] = driver_->Capture();
    if (dir) driver_->Screenshot(std::filesystem::path(dir) / ("Roulette_" + name + "_before.png"));
    Get<game::RouletteWindow>(WindowId::ROULETTE)->view()->btnStartRoulette->FireClick();
    Step(4.9f);  // landed, the prize window not yet up
    EXPECT_FALSE(IsOpen(WindowId::ROULETTE_REWARD));
    after[name] = driver_->Capture();
    if (dir) driver_->Screenshot(std::filesystem::path(dir) / ("Roulette_" + name + "_after.png"));
    Step(1.0f);
    ASSERT_TRUE(IsOpen(WindowId::ROULETTE_REWARD));
    if (dir) driver_->Screenshot(std::filesystem::path(dir) / ("RouletteReward_" + name + ".png"));
    WindowManager::CloseAllWindow();
    Step(0.1f);
  }
  // operator[] adds a null picture for a name that was not captured; this check catches that
  // before the pointers are dereferenced.
  for (auto* shots : {&before, &after}) ASSERT_TRUE((*shots)["NORMAL"] && (*shots)["NIGHT"]);
  // The wheel's face (60..580, 320..840) turned; the whole screen differs between themes.
  EXPECT_GT(Differing(*before["NORMAL"], *after["NORMAL"], 60, 320, 580, 840), 500);
  // The full screen gives 160 x 284 = 45440 samples, so the themes must differ in about 11 percent
  // of them.
  EXPECT_GT(Differing(*before["NORMAL"], *before["NIGHT"], 0, 0, 640, 1136), 5000);
  for (const auto& line : log.lines())
    if (line.level >= platform::LogLevel::Warning) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace roulette_test
