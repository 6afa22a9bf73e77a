// Visual themes: the chooser, the snow over the lobby and the game background.
#include <gtest/gtest.h>

#include <map>

#include "home_fixture.h"
#include "lobby/game_theme_tool.h"
#include "platform/core/particle_system.h"
#include "platform/gfx/renderer.h"

namespace home_test {
namespace {

using game::GameTheme;

TEST_F(HomeTest, TheChooserPicksTheThemeOfTheRowShownEvenWhenTheListIsShortened) {
  struct Case {
    bool arabic;
    std::vector<GameTheme> rows;
  };
  // A row number is not a theme number: row 1 means CHRISTMAS in the full list but NIGHT in the
  // shortened one, so Choose has to look the theme up in the list shown.
  for (const Case& c : {Case{false, {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}},
                        Case{true, {GameTheme::NORMAL, GameTheme::NIGHT}}}) {
    SCOPED_TRACE(c.arabic ? "arabic" : "other");
    game::GameThemeChooser chooser;
    chooser.Init(nullptr, c.arabic);
    EXPECT_EQ(chooser.themes(), c.rows);
    for (size_t i = 0; i < c.rows.size(); ++i) {
      chooser.Choose(static_cast<int>(i));
      EXPECT_EQ(game::CharModel::inst().gameTheme.get(), c.rows[i]) << "row " << i;
    }
    const GameTheme before = game::CharModel::inst().gameTheme;
    // The first index past the end, 3 or 2 here, must leave the theme as it is.
    chooser.Choose(static_cast<int>(c.rows.size()));
    EXPECT_EQ(game::CharModel::inst().gameTheme.get(), before) << "a row past the list chose something";
  }
}

TEST_F(HomeTest, ChoosingTheThemeInUseSendsNothing) {
  // Set before the listener is added, so this change is not counted.
  game::CharModel::inst().gameTheme = GameTheme::NIGHT;
  int changes = 0;
  const auto token = game::CharModel::inst().AddListener(game::CharEvent::GAME_THEME_CHANGE, [&] { ++changes; });
  game::GameThemeChooser chooser;
  chooser.Init(nullptr, false);
  // Row 2 of the full list is NIGHT, the theme already in use.
  chooser.Choose(2);
  EXPECT_EQ(changes, 0);
  // A real change to NORMAL shows that the listener works and the zero above was no accident.
  chooser.Choose(0);
  EXPECT_EQ(changes, 1);
  // The listener refers to a local variable, so it has to go before the test returns.
  game::CharModel::inst().RemoveListener(game::CharEvent::GAME_THEME_CHANGE, token);
}

TEST_F(HomeTest, SnowFallsOnlyOnChristmasAndFollowsTheLobbyEffectMessages) {
  auto* go = platform::GameObject::Create("GameThemeEffectManager");
  auto* manager = go->AddComponent<game::GameThemeEffectManager>();
  driver_->Step();
  EXPECT_EQ(manager->effect(), nullptr) << "NORMAL has no effect";

  // The manager reacts within the assignment: the effect is expected to exist without a frame in
  // between.
  game::CharModel::inst().gameTheme = GameTheme::CHRISTMAS;
  platform::GameObject* snow = manager->effect();
  ASSERT_NE(snow, nullptr);
  // Gives the systems time to emit; right after creation there might be no flake to check.
  driver_->StepSeconds(4);
  auto systems = snow->transform().childCount();
  int flakes = 0;
  for (int i = 0; i < systems; ++i) {
    auto* ps = snow->transform().GetChild(i)->gameObject()->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    flakes += ps->particleCount();
    // Positive y is downwards here, so a falling flake has a velocity above 0; one standing still
    // fails as well.
    for (const auto& p : ps->particles()) EXPECT_GT(p.velocity.y, 0) << "a flake rises";
  }
  EXPECT_GT(flakes, 0);
  // The limit of 40 applies to all systems of the effect together, not to each one.
  EXPECT_LE(flakes, 40);

  game::Message::Send(game::MsgType::HIDE_GAME_THEME_EFFECT);
  // Hiding only deactivates the object. It is kept, so that showing it again brings back the same
  // one.
  EXPECT_FALSE(snow->activeSelf());
  game::Message::Send(game::MsgType::SHOW_GAME_THEME_EFFECT);
  EXPECT_TRUE(snow->activeSelf());
  EXPECT_EQ(manager->effect(), snow) << "showing again made a second effect";

  game::CharModel::inst().gameTheme = GameTheme::NIGHT;
  EXPECT_TRUE(snow->destroyed());
  EXPECT_EQ(manager->effect(), nullptr);
  // A show message under a theme without an effect must not bring the snow back.
  game::Message::Send(game::MsgType::SHOW_GAME_THEME_EFFECT);
  EXPECT_EQ(manager->effect(), nullptr);
  platform::GameObject::Destroy(go);
  driver_->Step();
}

TEST_F(HomeTest, TheGameBackgroundLoadsEachPictureOncePerObjectAndChristmasUsesNormal) {
  std::map<std::string, int> loads;
  // Counts loads by path. The function refers to the local map, so it is unset at the end, after
  // the background object is destroyed.
  game::CommonGameBgBehaviour::loadSprite = [&](std::string_view path) {
    ++loads[std::string(path)];
    // A separate sprite for every call, so equal pointers below prove that the picture was reused.
    return gfx::Sprite::Whole(std::make_shared<gfx::Image>(4, 4));
  };
  auto* go = platform::GameObject::Create("bg");
  auto* bg = go->AddComponent<game::CommonGameBgBehaviour>();
  driver_->Step();
  const gfx::Sprite* normal = bg->sprite();
  ASSERT_NE(normal, nullptr);
  game::CharModel::inst().gameTheme = GameTheme::CHRISTMAS;
  EXPECT_EQ(bg->sprite(), normal);
  game::CharModel::inst().gameTheme = GameTheme::NIGHT;
  const gfx::Sprite* night = bg->sprite();
  EXPECT_NE(night, normal);
  // Going back to NORMAL and again to NIGHT visits both pictures a second time; the counts of 1
  // show that neither was loaded again.
  game::CharModel::inst().gameTheme = GameTheme::NORMAL;
  game::CharModel::inst().gameTheme = GameTheme::NIGHT;
  EXPECT_EQ(bg->sprite(), night);
  EXPECT_EQ(loads, (std::map<std::string, int>{{"Textures/Theme/bg_normal", 1}, {"Textures/Theme/bg_night", 1}}));
  platform::GameObject::Destroy(go);
  driver_->Step();
  game::CommonGameBgBehaviour::loadSprite = nullptr;
}

}  // namespace
}  // namespace home_test
