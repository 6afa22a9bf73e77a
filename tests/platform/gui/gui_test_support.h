#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/resources.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/timers.h"

namespace gui::testing {

inline std::filesystem::path FixtureDir() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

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
