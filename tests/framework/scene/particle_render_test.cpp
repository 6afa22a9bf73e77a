/*
 * Renders small particle scenes on a headless driver and checks single pixels of the captured
 * picture. In each test a scene function builds the objects, Boot starts that scene by its
 * registered name, some steps let the particles appear, and Capture returns the picture to sample.
 * The sample points lie inside a dot and, in the first two tests, just outside it as well, which
 * pins down place, size and colour together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/camera.h"
#include "platform/core/particle_system.h"
#include "platform/gfx/renderer.h"
#include "platform/testing/driver.h"

namespace game {
namespace {

using platform::Camera;
using platform::Color;
using platform::GameObject;
using platform::ParticleSystem;

// One still particle of `size` in `color` at the object's position.
ParticleSystem* StillDot(GameObject* obj, float size, Color color) {
  // With the rate at 0 the single burst entry is the one source of particles, and without looping
  // it is not repeated. The 10 second lifetime outlasts the few steps a test takes, so the dot is
  // still there at the capture. Callers adjust further settings through the returned pointer.
  auto* ps = obj->AddComponent<ParticleSystem>();
  ps->emissionRateOverTime = 0.0f;
  ps->bursts = {{0, 1}};
  ps->startSpeed = 0.0f;
  ps->startSize = size;
  ps->startLifetime = 10.0f;
  ps->startColor = color;
  ps->looping = false;
  return ps;
}

// Compares red, green and blue within 8 steps each and ignores alpha: a wanted 0xE0 (224) accepts
// 216 to 232. The lambda takes int, so a difference can go negative before abs.
bool IsColor(const gfx::Rgba8& p, gfx::Rgba8 want) {
  auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
  return near(p.r, want.r) && near(p.g, want.g) && near(p.b, want.b);
}

class ParticleRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver = platform::HeadlessDriver::Create();
    // A fatal failure here makes gtest skip the test body, so the tests use driver without
    // checking it again.
    ASSERT_TRUE(driver);
  }
  void TearDown() override { driver.reset(); }
  std::unique_ptr<platform::HeadlessDriver> driver;
};

TEST_F(ParticleRenderTest, DotsAreDrawnThroughTheMainCamera) {
  driver->RegisterScene({"Fx", [] {
                           GameObject* camObj = GameObject::Create("Main Camera");
                           camObj->tag = Camera::kMainCameraTag;
                           camObj->AddComponent<Camera>();  // 100 pixels per unit
                           GameObject* red = GameObject::Create("Red");
                           // World y points up while picture y grows downward. From the middle of
                           // a 640 by 1136 picture this gives x = 320 + 1 * 100 = 420 and y = 568
                           // - 2 * 100 = 368.
                           red->transform().localPosition = {1, 2, 0};
                           StillDot(red, 0.6f, Color::Rgb(0xE02020));
                           GameObject* teal = GameObject::Create("Teal");
                           teal->transform().localPosition = {-1.5f, -3, 0};
                           StillDot(teal, 1.0f, Color::Rgb(0x3EB9AE))->sortingOrder = 2;
                         },
                         {}});
  ASSERT_TRUE(driver->Boot("Fx"));
  driver->Step(3);
  auto shot = driver->Capture();
  ASSERT_TRUE(shot);
  // The corner is far from both dots, so the background colour is read from the picture instead of
  // being fixed in the test.
  gfx::Rgba8 background = shot->At(5, 5);
  // World (1, 2) lands at (420, 368); the dot is 60 pixels across.
  EXPECT_TRUE(IsColor(shot->At(420, 368), {0xE0, 0x20, 0x20, 255}));
  // The radius is 0.6 * 100 / 2 = 30 pixels: 24 is still inside, 40 is outside.
  EXPECT_TRUE(IsColor(shot->At(420, 368 + 24), {0xE0, 0x20, 0x20, 255}));
  EXPECT_TRUE(IsColor(shot->At(420, 368 + 40), background));
  EXPECT_TRUE(IsColor(shot->At(420 + 40, 368), background));
  // World (-1.5, -3) lands at (170, 868), 100 pixels across.
  EXPECT_TRUE(IsColor(shot->At(170, 868), {0x3E, 0xB9, 0xAE, 255}));
  EXPECT_TRUE(IsColor(shot->At(170 + 45, 868), {0x3E, 0xB9, 0xAE, 255}));
  EXPECT_TRUE(IsColor(shot->At(170 + 60, 868), background));
}

TEST_F(ParticleRenderTest, WithoutACameraTheSceneIsInDesignPixels) {
  driver->RegisterScene({"Fx", [] {
                           GameObject* dot = GameObject::Create("Dot");
                           // With no camera there is no scaling and no flip: the position is the
                           // pixel itself, y counted downward. Size 40 gives a radius of 20, so a
                           // sample 30 below the centre shows the background.
                           dot->transform().localPosition = {100, 200, 0};
                           StillDot(dot, 40, Color::Rgb(0xF5A623));
                         },
                         {}});
  ASSERT_TRUE(driver->Boot("Fx"));
  driver->Step(2);
  auto shot = driver->Capture();
  ASSERT_TRUE(shot);
  gfx::Rgba8 background = shot->At(5, 5);
  EXPECT_TRUE(IsColor(shot->At(100, 200), {0xF5, 0xA6, 0x23, 255}));
  EXPECT_TRUE(IsColor(shot->At(100, 200 + 30), background));
}

TEST_F(ParticleRenderTest, TexturedAndFadingParticles) {
  driver->RegisterScene({"Fx", [] {
                           // White as the start colour leaves the texture's own green unchanged in
                           // the picture.
                           auto* textured = StillDot(GameObject::Create("Leaf"), 50, Color::White());
                           textured->gameObject()->transform().localPosition = {200, 300, 0};
                           textured->texture =
                               gfx::Sprite::Whole(std::make_shared<gfx::Image>(4, 4, gfx::Rgba8{0, 200, 0, 255}));
                           auto* fading = StillDot(GameObject::Create("Spark"), 50, Color::White());
                           fading->gameObject()->transform().localPosition = {400, 300, 0};
                           // Replaces the 10 seconds set by StillDot, so that one second is half
                           // of the life and not a tenth.
                           fading->startLifetime = 2.0f;
                           fading->fadeOut = true;
                         },
                         {}});
  ASSERT_TRUE(driver->Boot("Fx"));
  driver->StepSeconds(1);
  auto shot = driver->Capture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(IsColor(shot->At(200, 300), {0, 200, 0, 255}));
  // This point is about 28 pixels from the centre, beyond the 25 of a round dot, so it shows that
  // the texture fills its whole square.
  EXPECT_TRUE(IsColor(shot->At(200 + 20, 300 - 20), {0, 200, 0, 255}));
  // Half its life gone: white at about half strength over black (and no earlier
  // frame's picture beneath it).
  gfx::Rgba8 half = shot->At(400, 300);
  // 255 * 0.5 is about 128; the wide margin allows for the particle's exact age at the capture.
  EXPECT_NEAR(half.r, 128, 20);
  EXPECT_NEAR(half.g, 128, 20);
}

}  // namespace
}  // namespace game
