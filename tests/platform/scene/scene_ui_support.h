/*
 * Fixture that gives each test a freshly booted headless application and helpers that build UI
 * objects from plain rectangles. The helpers stack: MakeButton adds a Button to what Panel
 * returns, and Panel adds an Image to what Box returns. They need the canvas that SetUp creates,
 * so call them from test bodies.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gui/groot.h"
#include "platform/scene/canvas.h"
#include "platform/scene/controls.h"
#include "platform/scene/event_system.h"
#include "platform/scene/graphics.h"
#include "platform/scene/rect_transform.h"
#include "platform/testing/driver.h"

namespace platform::ui::testing {

// A booted headless application with an empty scene and one canvas at the design size.
class SceneUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The GUI root is one process-wide instance, so it is cleared on both sides of a test to keep
    // state from leaking into the next.
    gui::GRoot::inst().Reset();
    driver = HeadlessDriver::Create();
    ASSERT_NE(driver, nullptr);
    driver->RegisterScene({"ui", [] {}, {}});
    ASSERT_TRUE(driver->Boot("ui"));
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override {
    driver.reset();
    gui::GRoot::inst().Reset();
  }

  // An object under `parent` (the canvas when null) placed by its top-left corner.
  GameObject* Box(const std::string& name, Rect r, GameObject* parent = nullptr) {
    GameObject* go = CreateUIObject(name, parent ? parent : canvasObject);
    auto* rt = RectTransform::Of(go);
    // With both anchors on one point, the size delta is the full size and the anchored position is
    // the plain offset.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.w, r.h});
    rt->SetAnchoredPosition({r.x, r.y});
    return go;
  }
  Image* Panel(const std::string& name, Rect r, Color c, GameObject* parent = nullptr) {
    auto* img = Box(name, r, parent)->AddComponent<Image>();
    img->SetColor(c);
    return img;
  }
  Button* MakeButton(const std::string& name, Rect r, int* clicks, GameObject* parent = nullptr) {
    Image* img = Panel(name, r, Color::White(), parent);
    auto* b = img->gameObject()->AddComponent<Button>();
    // Captures the pointer, so the counter must outlive every click.
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  std::unique_ptr<HeadlessDriver> driver;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace platform::ui::testing
