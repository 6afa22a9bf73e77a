#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resources.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/timers.h"
#include "platform/testing/driver.h"

namespace gui::testing {

inline std::filesystem::path FixtureDir() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

// Puts the fixture dir ahead of the current resource roots (which keep the fonts
// reachable) and puts the old roots back afterwards.
class FixtureRoots {
 public:
  void Use() {
    auto& res = platform::Resources::Instance();
    saved_ = res.roots();
    std::vector<std::filesystem::path> roots{FixtureDir()};
    for (auto& r : saved_) roots.push_back(r);
    res.SetRoots(roots);
  }
  void Restore() { platform::Resources::Instance().SetRoots(saved_); }

 private:
  std::vector<std::filesystem::path> saved_;
};

// Boots a headless application with an empty "gui" scene and installs the UI stage
// on it. Call through ASSERT_NO_FATAL_FAILURE so a failed boot stops the set-up.
inline void BootStage(std::unique_ptr<platform::HeadlessDriver>& driver) {
  driver = platform::HeadlessDriver::Create();
  ASSERT_NE(driver, nullptr);
  driver->RegisterScene({"gui", [] {}, {}});
  ASSERT_TRUE(driver->Boot("gui"));
  Stage::Install(driver->app());
}

// A full-stage white sheet under everything, so probed pixels have a known ground.
inline GGraph* AddWhiteBackground() {
  auto bg = GObject::Create<GGraph>();
  bg->DrawRect(640, 1136, 0, Color::Black(), Color::White());
  GRoot::inst().AddChild(bg);
  return bg.get();
}

// Pixel probes for captured frames.
inline bool NearRgb(gfx::Rgba8 p, gfx::Rgba8 q, int tol) {
  return std::abs(p.r - q.r) <= tol && std::abs(p.g - q.g) <= tol && std::abs(p.b - q.b) <= tol;
}
inline std::string Str(gfx::Rgba8 p) {
  return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

// A clean stage around each test; objects live on GRoot::inst() and input goes
// straight to the InputRouter.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    GRoot::inst().Reset();
    UIPackage::RemoveAllPackages();
    UIObjectFactory::ClearPackageItemExtensions();
    UIObjectFactory::SetLoaderExtension(nullptr);
    UIConfig::stringSource = nullptr;
  }

  // A plain component of `size` at `xy`, added under `parent` (the root when null).
  static GComponent* AddBox(GComponent* parent, std::string name, Vec2 xy, Vec2 size) {
    auto c = GObject::Create<GComponent>();
    c->name = std::move(name);
    c->SetXY(xy);
    c->SetSize(size);
    c->SetOpaque(true);
    (parent ? parent : &GRoot::inst())->AddChild(c);
    return c.get();
  }

  static void Tap(Vec2 p) {
    InputRouter::inst().PointerDown(0, p);
    InputRouter::inst().PointerUp(0, p);
  }
};

}  // namespace gui::testing
