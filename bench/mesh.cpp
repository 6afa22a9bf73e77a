// Frame cost of a board of 60 cubes on tiles in perspective, in the headless software
// renderer at 640x1136, with a dozen of them always mid-fold (turning about one edge).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "frame_times.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/mesh_renderer.h"
#include "platform/testing/driver.h"

using namespace platform;

namespace {

constexpr int kCols = 6, kRows = 10;
constexpr float kCell = 0.9f;

// Keeps a row of blocks folding over their right edge, back and forth.
class Folder : public Component {
 public:
  std::vector<Transform*> moving;
  void Update() override {
    for (Transform* t : moving) t->RotateAround(pivot_, {0, -1, 0}, 7.0f);
  }
  void SetPivot(Vec3 p) { pivot_ = p; }

 private:
  Vec3 pivot_;
};

void BuildBoard() {
  GameObject* camObj = GameObject::Create("Camera");
  camObj->tag = Camera::kMainCameraTag;
  camObj->transform().localPosition = {0, 0, -12};
  camObj->AddComponent<Camera>()->orthographic = false;
  float x0 = -(kCols - 1) * kCell * 0.5f, y0 = -(kRows - 1) * kCell * 0.5f;
  auto* folder = GameObject::Create("folder")->AddComponent<Folder>();
  folder->SetPivot({x0 + 2.5f * kCell, 0, -kCell * 0.5f});
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) {
      Vec3 at{x0 + x * kCell, y0 + y * kCell, 0};
      GameObject* tile = GameObject::Create("tile");
      tile->transform().localPosition = {at.x, at.y, 0.01f};
      tile->transform().localScale = {kCell * 0.95f, kCell * 0.95f, 1};
      auto* tm = tile->AddComponent<MeshRenderer>();
      tm->mesh = MeshShape::Quad;
      tm->color = Color::Rgb(0xD8D2C4);
      GameObject* block = GameObject::Create("block");
      block->transform().localPosition = {at.x, at.y, -kCell * 0.5f};
      block->transform().localScale = {kCell, kCell, kCell};
      auto* bm = block->AddComponent<MeshRenderer>();
      bm->color = Color::Rgb((x + y) % 2 ? 0xE0574F : 0x4F8FE0);
      // The blocks of columns 2 and 3 in the lower rows fold.
      if ((x == 2 || x == 3) && y < kRows / 2 + 1) {
        bm->drawPriority = 1;
        folder->moving.push_back(&block->transform());
      }
    }
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::FramesArg(argc, argv);
  Log::SetEchoLevel(LogLevel::Warning);
  auto driver = HeadlessDriver::Create();
  if (!driver) return 1;
  driver->RegisterScene({"Board", [] { BuildBoard(); }, {}});
  driver->Boot("Board");
  driver->Step(10);

  const bench::FrameTimes t = bench::TimeFrames(frames, [&] { driver->Step(); });
  std::printf("frame, %d cubes on tiles in perspective (12 mid-fold), software renderer 640x1136 (%d frames): "
              "median %.2f ms, mean %.2f ms, p95 %.2f ms (goal < 8 ms)\n",
              kCols * kRows, frames, t.median, t.mean, t.p95);
  return 0;
}
