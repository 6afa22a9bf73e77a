/*
 * Checks reading a whole number from the preferences when the stored value may be missing, of
 * another type or out of range. Each case stores one form under the same key, reads it with a
 * default and limits, and compares the number and the repair text that comes with it. An empty
 * repair text means the value could be used as it was found, or that nothing was stored.
 */
#include "lobby/stored_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "lobby/lobby_test_support.h"
#include "platform/core/preferences.h"

namespace game {
namespace {

using platform::Preferences;

class StoredNumberTest : public lobby_test::LobbyTest {};

TEST_F(StoredNumberTest, EachStoredFormIsReadForItsWholeValueWithinTheRange) {
  struct Case {
    const char* name;
    std::function<void(Preferences&)> store;  // under "n"; nothing stored when null
    int value;
    const char* repairMentions;  // empty: no repair
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // All rows read with default 5 and range 0 to 100. Numbers are cut to whole ones and then
  // limited: the text 12.9 gives 12, the text 120 gives 100 and -5.5 gives 0. Text with anything
  // after the number, such as 12 coins, is no number and gives the default. So does NaN, which no
  // limit could bring into range.
  const Case cases[] = {
      {"missing", nullptr, 5, ""},
      {"an int in range", [](Preferences& p) { p.SetInt("n", 40); }, 40, ""},
      {"the range's ends", [](Preferences& p) { p.SetInt("n", 100); }, 100, ""},
      {"below", [](Preferences& p) { p.SetInt("n", -7); }, 0, "-7"},
      {"above", [](Preferences& p) { p.SetInt("n", 2147483647); }, 100, "2147483647"},
      {"numeric text", [](Preferences& p) { p.SetString("n", "120"); }, 100, "\"120\""},
      {"text with spaces and a sign", [](Preferences& p) { p.SetString("n", " +42 "); }, 42, "\" +42 \""},
      {"text with a fraction", [](Preferences& p) { p.SetString("n", "12.9"); }, 12, "\"12.9\""},
      {"text of no number", [](Preferences& p) { p.SetString("n", "12 coins"); }, 5, "not a number"},
      {"empty text", [](Preferences& p) { p.SetString("n", ""); }, 5, "not a number"},
      {"a float", [](Preferences& p) { p.SetFloat("n", 60.0f); }, 60, "float 60"},
      {"a float with a fraction", [](Preferences& p) { p.SetFloat("n", 60.75f); }, 60, "60.75"},
      {"a huge float", [](Preferences& p) { p.SetFloat("n", 1e12f); }, 100, "float"},
      {"a negative float", [](Preferences& p) { p.SetFloat("n", -5.5f); }, 0, "-5.5"},
      {"NaN", [nan](Preferences& p) { p.SetFloat("n", nan); }, 5, "not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous form, so the row that stores nothing really finds nothing.
    Preferences::Current().DeleteAll();
    if (c.store) c.store(Preferences::Current());
    const StoredInt read = ReadStoredInt("n", 5, 0, 100);
    EXPECT_EQ(read.value, c.value);
    // A float 60 yields the right value but still counts as a repair, because its stored type is
    // wrong.
    if (std::string(c.repairMentions).empty()) {
      EXPECT_EQ(read.repair, "");
    } else {
      EXPECT_NE(read.repair.find("\"n\""), std::string::npos) << read.repair;
      EXPECT_NE(read.repair.find(c.repairMentions), std::string::npos) << read.repair;
      // The message has to name the key, what was found and the value used instead, so a log line
      // explains itself.
      EXPECT_NE(read.repair.find("using " + std::to_string(c.value)), std::string::npos) << read.repair;
    }
  }
}

}  // namespace
}  // namespace game
