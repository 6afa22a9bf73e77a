/*
 * Shows a last-resort error screen and makes the run end with a failing exit code. Show logs the
 * error, creates an object that outlives scene loads and fills its text lines; Update then waits
 * for a key or tap while Render draws the lines. With no window to take input, Show quits by
 * itself.
 */
#include "framework/startup/startup_failure.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"

namespace game {

void StartupFailure::Show(const std::string& packageName) {
  if (shown_) return;
  shown_ = true;
  platform::Log::Fatal("Start-up: the UI package \"" + packageName +
                       "\" is damaged or missing; the game cannot start and quits");
  platform::Application* app = platform::Application::Current();
  // A missing application, a missing host and a headless host all count as having no window.
  const bool window = app && app->host() && !app->host()->headless();
  platform::GameObject* go = platform::GameObject::Create("StartupFailure");
  platform::GameObject::DontDestroyOnLoad(go);
  auto* screen = go->AddComponent<StartupFailure>();
  screen->sortingLayer = 1 << 20;  // above the UI stage and anything a scene adds
  screen->lines = {"The game cannot start.", "Its UI package \"" + packageName + "\" is damaged or missing.",
                   "Installing the game again repairs it."};
  if (window) screen->lines.push_back("Press any key or tap to quit.");
  if (!app) return;
  // Set before either way of quitting, so the code is already in place if the player closes the
  // window instead of pressing a key.
  app->SetExitCode(1);
  if (!window) app->Quit();
}

void StartupFailure::Update() {
  const platform::InputState& input = platform::Input::State();
  bool pressed = input.GetMouseButtonDown(0) || input.GetKeyDown(platform::Key::Escape) ||
                 input.GetKeyDown(platform::Key::Return) || input.GetKeyDown(platform::Key::Space);
  if (pressed)
    if (platform::Application* app = platform::Application::Current()) app->Quit();
}

void StartupFailure::Render(gfx::Renderer& r) {
  const platform::Vec2 size = r.targetSize();
  r.Clear(platform::Color::Rgb(0x202020));
  // A 720-wide target gives 24 for the body and 33.6 for the first line; below 360 the floor of 12
  // holds.
  const float text = std::max(12.0f, size.x / 30);
  gfx::TextStyle style;
  float y = size.y * 0.4f;
  for (size_t i = 0; i < lines.size(); ++i) {
    style.size = i == 0 ? text * 1.4f : text;
    style.bold = i == 0;
    style.color = i == 0 ? platform::Color::Rgb(0xFF6060) : platform::Color::Rgb(0xEEEEEE);
    const platform::Vec2 box = gfx::MeasureText(lines[i], style.size, style.bold);
    // A line wider than the target starts at the left edge, so its beginning stays visible.
    r.DrawText(lines[i], style, platform::Matrix2D::Translate(std::max(0.0f, (size.x - box.x) / 2), y));
    y += box.y * (i == 0 ? 1.6f : 1.3f);
  }
}

}  // namespace game
