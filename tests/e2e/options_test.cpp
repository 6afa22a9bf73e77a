#include "app/options.h"

#include "app/registry.h"
#include "lobby/showcase.h"
#include "support/window_layer_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OptionsTest, EditorsAndScenesPickTheFirstScene) {
  // The kinds' editors are known once the kinds are registered.
  test_support::ResetWindowLayer();
  game::ClearShowcases();
  app::RegisterKinds();
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string scene, error;
  } cases[] = {
      {{"--editor", "plumber"}, true, "PlumberEditor", ""},
      {{"--scene", "Lobby"}, true, "Lobby", ""},
      {{"--editor", "sudoku"}, false, "", "no editor for \"sudoku\""},
      {{"--editor"}, false, "", "--editor"},
      {{"--bogus"}, false, "", "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    std::string error;
    auto o = app::ParseOptions(c.args, error);
    const bool ok = o && app::ResolveEditor(*o, error);
    ASSERT_EQ(ok, c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(o->scene, c.scene);
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  test_support::ResetWindowLayer();
  game::ClearShowcases();
}

}  // namespace
