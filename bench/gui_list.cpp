// Frame cost of a 1,000-row virtual list scrolling every frame, a text in each row,
// in the headless software renderer at 640x1136: the rows coming into view are
// re-rendered (layout) and the stage is drawn.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frame_times.h"
#include "platform/core/log.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/scroll_pane.h"
#include "platform/testing/driver.h"

using namespace platform;

namespace {

// A row of 64 plus the gap of 4 makes a pitch of 68, so about 17 rows fill the 1136 px view. main
// looks up "BenchList", "Screen", "list" and "bg" by these names, so a rename must be made in both
// places.
constexpr const char* kPackage = R"(
<package name="BenchList">
  <component name="Row" size="640,64" extension="Button" mode="radio" sound="none">
    <controller name="button" pages="up,down"/>
    <graph name="bg" size="640,64" shape="rect" fill="#FFFFFF">
      <relation type="size"/>
    </graph>
    <text name="title" xy="24,14" size="592,36" fontSize="24" color="#333333" singleLine="true"/>
  </component>
  <component name="Screen" size="640,1136">
    <graph name="bg" size="640,1136" shape="rect" fill="#F4F1EA"/>
    <list name="list" size="640,1136" layout="column" lineGap="4" defaultItem="Row"
          overflow="scroll" scroll="vertical" virtual="true"/>
  </component>
</package>)";

const Color kShades[] = {Color::Rgb(0xFFFFFF), Color::Rgb(0xE8F6F4)};

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::FramesArg(argc, argv);
  Log::SetEchoLevel(LogLevel::Warning);
  auto driver = HeadlessDriver::Create();
  if (!driver) return 1;
  // The scene itself is empty; what gets drawn is the screen added to GRoot below.
  driver->RegisterScene({"List", [] {}, {}});
  driver->Boot("List");
  gui::Stage::Install(driver->app());

  if (!gui::UIPackage::AddPackageFromText(kPackage, "Ui/BenchList")) return 1;
  auto screen = gui::UIPackage::CreateObject<gui::GComponent>("BenchList", "Screen");
  if (!screen) return 1;
  gui::GRoot::inst().AddChild(screen);
  auto* list = screen->GetChild<gui::GList>("list");
  if (!list || !list->scrollPane()) return 1;
  // Assigned before SetNumItems, so it is in place when the list first needs rows. It sets text
  // and shade from the index alone: i = 3 gives "Mission 4", 111 % 90 + 10 = 31 stars and the
  // second shade.
  list->itemRenderer = [](int i, gui::GObject* row) {
    row->SetText("Mission " + std::to_string(i + 1) + " · collect " + std::to_string((i * 37) % 90 + 10) + " stars");
    row->asCom()->GetChild("bg")->SetColor(kShades[i % 2]);
  };
  list->SetNumItems(1000);
  gui::ScrollPane* pane = list->scrollPane();

  // Scrolls 23 px a frame down the whole list and back.
  float y = 0, step = 23;
  auto advance = [&] {
    y += step;
    // Turns round at either end by undoing the step and taking one back: with a limit of 100, 92 +
    // 23 = 115 becomes 69, and -23 at the top becomes 23. The position handed to the pane thus
    // stays in range.
    if (y > pane->maxPos().y || y < 0) {
      step = -step;
      y += 2 * step;
    }
    pane->SetPosY(y);
  };
  for (int i = 0; i < 30; ++i) {  // warm caches: textures, glyphs
    advance();
    driver->Step();
  }

  // Counted after each step, when the list has handled the new position; a value far below 1000
  // shows that rows are built only near the view.
  int maxRows = 0;
  const bench::FrameTimes t = bench::TimeFrames(frames, [&] {
    advance();
    driver->Step();
    maxRows = std::max(maxRows, list->numChildren());
  });
  std::printf("gui list, 1000-row virtual list scrolling every frame (at most %d rows built), software renderer 640x1136 (%d frames): median %.2f ms, mean %.2f ms, p95 %.2f ms (goal < 6 ms per frame for layout + drawing)\n",
              maxRows, frames, t.median, t.mean, t.p95);
  // Done while the driver is still alive, since it is destroyed only when main returns.
  gui::GRoot::inst().Reset();
  return 0;
}
