/*
 * Builds an application on a host with a fixed screen, so that tests can run code that depends on
 * screen size or density without a window.
 */
#pragma once
#include <memory>

#include "platform/core/application.h"
#include "platform/core/host.h"

namespace game::testing_support {

// A host that draws nothing and reports a chosen screen.
class ScreenHost : public platform::Host {
 public:
  explicit ScreenHost(platform::ScreenInfo info) : info_(info) {}
  void PollEvents(platform::InputState&, platform::HostEvents&) override {}
  gfx::Renderer* renderer() override { return nullptr; }
  void Present() override {}
  platform::ScreenInfo screen() const override { return info_; }
  void SetKeepAwake(bool) override {}
  void SetFullscreen(bool) override {}
  bool headless() const override { return true; }

 private:
  platform::ScreenInfo info_;
};

// A dpi of 0 stands for an unknown density. The application takes ownership of the host, which
// keeps its own copy of info.
inline std::unique_ptr<platform::Application> AppWithScreen(int width, int height, float dpi = 0) {
  platform::ScreenInfo info;
  info.width = width;
  info.height = height;
  info.dpi = dpi;
  return std::make_unique<platform::Application>(std::make_unique<ScreenHost>(info));
}

}  // namespace game::testing_support
