#include <gtest/gtest.h>

#include <fstream>

#include "gfx_test_util.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gfx/renderer.h"

namespace gfx {
namespace {

// Font files that are there but unreadable: every text measured or drawn asks for a
// font, every frame, so the failure must be said once per file and remembered.
TEST(FontsTest, AnUnreadableFontFileIsReportedOnceAndNotOpenedAgain) {
  testing_util::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Fonts");
  std::ofstream(dir.path() / "Fonts/DejaVuSans.ttf", std::ios::binary) << "not a font at all";
  std::ofstream(dir.path() / "Fonts/DejaVuSans-Bold.ttf", std::ios::binary) << "OTTO\x01 cut short";
  auto& res = platform::Resources::Instance();
  res.SetRoots({dir.path()});

  platform::LogCapture log;
  for (int frame = 0; frame < 5; ++frame)
    for (float size : {12.0f, 24.0f, 30.5f}) {
      Vec2 m = MeasureText("Hello", size, frame % 2 == 1);
      EXPECT_GT(m.x, 0);  // the rough metrics stand in
      EXPECT_GT(LineHeight(size, frame % 2 == 0), 0);
    }
  res.SetRoots(platform::Resources::DefaultRoots());

  int regular = 0, bold = 0, errors = 0;
  for (const auto& line : log.lines()) {
    if (line.level < platform::LogLevel::Error) continue;
    ++errors;
    regular += line.text.find("Fonts/DejaVuSans:") != std::string::npos;
    bold += line.text.find("Fonts/DejaVuSans-Bold:") != std::string::npos;
  }
  EXPECT_EQ(regular, 1);
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace gfx
