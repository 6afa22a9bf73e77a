/*
 * Checks that RegisterProgressServices makes CharModel the theme's owner and fills the start-up
 * hooks, which are then called one by one to see their effect on the models and the store. A
 * second registration, made after the store is replaced, must pick up the new store's values.
 */
#include <gtest/gtest.h>

#include "framework/core/theme_source.h"
#include "framework/startup/startup_hooks.h"
#include "lobby/prefs_def.h"
#include "progress/progress_services.h"
#include "progress_fixture.h"

namespace game::test {
namespace {

using ProgressServicesTest = ProgressTest;

TEST_F(ProgressServicesTest, RegistrationFillsTheStartUpHooksAndOwnsTheTheme) {
  // Stored before the registration so that the theme is already there when the model is read.
  platform::Prefs::SetInt(PrefsDef::GAME_THEME, 1);
  RegisterProgressServices();
  ASSERT_TRUE(ThemeSource::Installed());
  EXPECT_EQ(&ThemeSource::Model(), static_cast<ModelBase*>(&CharModel::inst()));
  EXPECT_EQ(ThemeSource::Current(), GameTheme::CHRISTMAS);

  ASSERT_TRUE(StartupHooks::markFirstAwake && StartupHooks::initBetaUser && StartupHooks::initDailyData &&
              StartupHooks::initNpc);
  // False before the hook runs, so the later true must come from the hook.
  EXPECT_FALSE(CharModel::inst().isFirstAwake);
  StartupHooks::markFirstAwake();
  EXPECT_TRUE(CharModel::inst().isFirstAwake);
  StartupHooks::initBetaUser();
  EXPECT_TRUE(platform::Prefs::HasKey(PrefsDef::BETA_SETTLE_COIN));  // drawn on a first launch
  // Fixes the date first, so the login count does not depend on the day of the run.
  ClockAtLocalNoon(2026, 6, 1);
  StartupHooks::initDailyData();
  EXPECT_EQ(DailyDataModel::inst().TotalLoginDay(), 1);
  StartupHooks::initNpc();
  EXPECT_TRUE(NpcModel::inst().arrNpcData.has_value());
}

TEST_F(ProgressServicesTest, ARegistrationWithANewStoreReadsThatStore) {
  platform::Prefs::SetInt(PrefsDef::GOLD, 70);
  RegisterProgressServices();
  EXPECT_EQ(CharModel::inst().gold, 70);
  platform::Preferences::Current().Close();
  platform::Preferences::Current().OpenInMemory();
  platform::Prefs::SetInt(PrefsDef::GOLD, 5);
  RegisterProgressServices();
  // A CharModel kept from the first registration would still report 70.
  EXPECT_EQ(CharModel::inst().gold, 5);
  EXPECT_EQ(&ThemeSource::Model(), static_cast<ModelBase*>(&CharModel::inst()));
}

}  // namespace
}  // namespace game::test
