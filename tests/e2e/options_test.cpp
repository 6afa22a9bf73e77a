/*
 * Feeds argument lists to app::ParseOptions and checks either the accepted result or a telling
 * part of the error text. Editor names take a second step, ResolveEditor, which turns a kind's
 * name into a scene and depends on the global showcase registry, so that test registers the kinds
 * first and clears them afterwards.
 */
#include "app/options.h"

#include "app/registry.h"
#include "lobby/showcase.h"
#include "support/window_layer_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    // The && keeps ResolveEditor from dereferencing an empty optional when parsing has already
    // failed. Either step may fill the same error string.
    const bool ok = o && app::ResolveEditor(*o, error);
    ASSERT_EQ(ok, c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(o->scene, c.scene);
    } else {
      // Only a fragment is matched, so the wording around it may change freely.
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  test_support::ResetWindowLayer();
  game::ClearShowcases();
}

TEST(OptionsTest, OutOfRangeNumbersEmptyValuesAndFoldersAsScriptsAreRefused) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "options_test_script_dir";
  std::filesystem::create_directories(dir);
  const std::filesystem::path script = dir / "play.txt";
  // The script has to exist as a regular file to be accepted; its folder and a missing neighbour
  // are the two refused cases.
  std::ofstream(script) << "wait 1\n";
  struct Case {
    std::vector<std::string> args;
    const char* error;  // empty: accepted
  } cases[] = {
      {{"--frames", "2147483647"}, ""},
      {{"--frames", "2147483648"}, "from 0 to 2147483647"},
      {{"--frames", "-1"}, "from 0 to 2147483647"},
      {{"--frames", "12x"}, "--frames needs"},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
      {{"--prefs", ""}, "--prefs needs a value"},
      {{"--screenshot", ""}, "--screenshot needs a value"},
      {{"--script", dir.string()}, "is not one"},
      {{"--script", (dir / "missing.txt").string()}, "is not one"},
      {{"--script", script.string()}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " \"" + c.args[1] + "\"");
    std::string error;
    auto o = app::ParseOptions(c.args, error);
    // An empty expected error means success. The number cases sit on the edges: 2147483647 is the
    // largest 32-bit int and passes, one more is refused, and 18446744073709551616 is 2^64, one
    // past the largest 64-bit unsigned value.
    EXPECT_EQ(o.has_value(), *c.error == 0) << error;
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
