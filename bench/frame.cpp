// Frame cost of a busy scene in the headless software renderer at 640x1136:
// 1,000 sprites (a fifth of them turning) and 200 text labels, plus the peak
// resident memory of the run.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frame_times.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/testing/driver.h"

using namespace platform;

namespace {

// Fills a disc on a transparent square. The comparison is strict: at size 48 the pixel (0, 24)
// tests 576 < 576 and fails, so column 0 stays clear and the disc spans 1 to 47.
std::shared_ptr<gfx::Sprite> MakeSprite(int size) {
  auto img = std::make_shared<gfx::Image>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int dx = x - size / 2, dy = y - size / 2;
      bool inside = dx * dx + dy * dy < (size / 2) * (size / 2);
      img->SetPixel(x, y, inside ? gfx::Rgba8{62, 185, 174, 255} : gfx::Rgba8{0, 0, 0, 0});
    }
  return gfx::Sprite::Whole(img, "dot");
}

class BusyScene : public Renderable {
 public:
  // Builds the image and strings once, so Render spends no time on them. Render indexes labels_ up
  // to 199, so this count and its loop must agree.
  void Awake() override {
    sprite_ = MakeSprite(48);
    for (int i = 0; i < 200; ++i) labels_.push_back("Label " + std::to_string(i));
  }
  void Render(gfx::Renderer& r) override {
    ++frame_;
    r.Clear(Color::Rgb(0xF4F1EA));
    for (int i = 0; i < 1000; ++i) {
      // 37 shares no factor with 600, nor 53 with 1100, so an (x, y) pair would repeat only after
      // 6,600 sprites and no two of the 1,000 coincide. For i = 17, x is 629 % 600 = 29.
      float x = static_cast<float>((i * 37) % 600);
      float y = static_cast<float>((i * 53) % 1100);
      // The angle advances by 3 a frame, so a turning sprite repeats after 120 frames.
      float angle = (i % 5 == 0) ? static_cast<float>((frame_ * 3 + i) % 360) : 0.0f;
      Matrix2D m = Matrix2D::Compose({x + 24, y + 24}, angle, {1, 1}, {24, 24});
      r.DrawSprite(*sprite_, m, {48, 48}, Color(1, 1, 1, (i % 3 == 0) ? 0.6f : 1.0f));
    }
    gfx::TextStyle style;
    style.size = 24;
    style.color = Color::Rgb(0x333333);
    for (int i = 0; i < 200; ++i) {
      // Four columns of 50 rows: label 7 lands at (488, 22), and the last row starts at 1078,
      // inside the 1136 height.
      float x = static_cast<float>((i % 4) * 160 + 8);
      float y = static_cast<float>((i / 4) * 22);
      r.DrawText(labels_[static_cast<size_t>(i)], style, Matrix2D::Translate(x, y));
    }
  }

 private:
  std::shared_ptr<gfx::Sprite> sprite_;
  std::vector<std::string> labels_;
  int frame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::FramesArg(argc, argv);
  Log::SetEchoLevel(LogLevel::Warning);
  auto driver = HeadlessDriver::Create();
  if (!driver) return 1;
  driver->RegisterScene({"Busy", [] { GameObject::Create("busy")->AddComponent<BusyScene>(); }, {}});
  driver->Boot("Busy");
  driver->Step(30);  // warm caches: textures, text

  const bench::FrameTimes t = bench::TimeFrames(frames, [&] { driver->Step(); });
  std::printf("frame, 1000 sprites + 200 labels, software renderer 640x1136 (%d frames): median %.2f ms, mean %.2f ms, p95 %.2f ms (goal < 8 ms)\n",
              frames, t.median, t.mean, t.p95);
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  // Linux gives ru_maxrss in kilobytes, hence the single division. The peak covers the whole
  // process, start-up and warm-up included.
  std::printf("peak resident memory of that scene: %.1f MB (goal < 80 MB)\n", static_cast<double>(ru.ru_maxrss) / 1024.0);
  return 0;
}
