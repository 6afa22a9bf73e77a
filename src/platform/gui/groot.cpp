#include "platform/gui/groot.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/timers.h"

namespace gui {

// ------------------------------------------------------------------ GRoot

GRoot& GRoot::inst() {
  // Never freed: what hangs on it must not meet other singletons torn down first.
  static auto* holder = new std::shared_ptr<GRoot>(std::make_shared<GRoot>());
  return **holder;
}

GRoot::GRoot() {
  name = "GRoot";
  SetSize(platform::kDesignWidth, platform::kDesignHeight);
  SetOpaque(true);
  SetOnStage(true);
}

void GRoot::SetContentScaleFactor(float f) {
  if (f <= 0 || f == contentScale_) return;
  contentScale_ = f;
  SetScale(f, f);
}

GObject* GRoot::HitTestStage(Vec2 stagePosition) {
  return HitTest(LocalMatrix().Inverse().Apply(stagePosition));
}

void GRoot::Render(gfx::Renderer& r) {
  RenderState top;
  RenderTree(r, top);
}

void GRoot::Reset() {
  RemoveChildren(0, -1, true);
  ClearListeners();
  onStageResized.Clear();
  SetContentScaleFactor(1);
  InputRouter::inst().Reset();
  Timers::inst().Clear();
  FlushDisposed();
}

// ------------------------------------------------------------------ Stage

namespace {

class StageRenderer;

struct StageState {
  platform::Application* app = nullptr;
  uint64_t system = 0;
  platform::Ref<StageRenderer> renderer;
  int screenW = 0, screenH = 0;
};

StageState& State() {
  static StageState s;
  return s;
}

platform::Routine FreeAtEndOfFrame() {
  for (;;) {
    co_await platform::EndOfFrame();
    FlushDisposed();
  }
}

class StageRenderer final : public platform::Renderable {
 public:
  void Start() override { StartRoutine(FreeAtEndOfFrame()); }
  void Render(gfx::Renderer& r) override { GRoot::inst().Render(r); }
  void OnDestroy() override {
    StageState& s = State();
    if (s.renderer.get() == this || !s.renderer) Stage::Uninstall();
  }
};

void FrameTick(platform::Application& app) {
  InputRouter::inst().Process(app.input().events());
  Timers::inst().Tick(app.unscaledDeltaTime());
  StageState& s = State();
  platform::ScreenInfo info = app.host() ? app.host()->screen() : platform::ScreenInfo{};
  if (info.width != s.screenW || info.height != s.screenH) {
    bool first = s.screenW == 0;
    s.screenW = info.width;
    s.screenH = info.height;
    if (!first) GRoot::inst().DispatchEvent(GRoot::inst().onStageResized, Vec2(info.width, info.height));
  }
}

}  // namespace

void Stage::Install(platform::Application& app) {
  StageState& s = State();
  if (s.app == &app && s.renderer) return;
  Uninstall();
  s.app = &app;
  s.system = app.AddSystem([&app] { FrameTick(app); });
  auto* go = platform::GameObject::Create("GRoot");
  platform::GameObject::DontDestroyOnLoad(go);
  auto* r = go->AddComponent<StageRenderer>();
  r->sortingLayer = kSortingLayer;
  s.renderer = platform::Ref<StageRenderer>(r);
  InputRouter::inst().Reset();
}

void Stage::Uninstall() {
  StageState& s = State();
  if (s.app && s.system && platform::Application::Current() == s.app) s.app->RemoveSystem(s.system);
  StageRenderer* r = s.renderer.get();
  s = StageState{};
  if (r && r->gameObject() && !r->gameObject()->destroyed()) platform::GameObject::Destroy(r->gameObject());
}

bool Stage::installed() { return State().renderer.get() != nullptr; }

void Stage::Tick(float dt) {
  Timers::inst().Tick(dt);
  FlushDisposed();
}

}  // namespace gui
