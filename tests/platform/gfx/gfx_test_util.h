#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/gfx/renderer.h"
#include "platform/gfx/sdl_host.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace gfx {

inline std::ostream& operator<<(std::ostream& os, const Rgba8& p) {
  return os << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}

namespace testing_util {

inline bool Near(Rgba8 a, Rgba8 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

inline Rgba8 Opaque(float r, float g, float b) { return Rgba8::From(Color(r, g, b, 1)); }

// The GL driver behind a window keeps allocations past its own shutdown (a bare SDL
// program shows the same); they are not ours to free, so the leak checker looks away
// from what the main thread allocates while a window host lives. The software
// backend runs the same renderer code with the checker on.
#if defined(__SANITIZE_ADDRESS__)
inline void IgnoreDriverAllocations(bool on) { on ? __lsan_disable() : __lsan_enable(); }
#else
inline void IgnoreDriverAllocations(bool) {}
#endif

enum class Backend { Software, Window };

inline const char* BackendName(Backend b) { return b == Backend::Software ? "Software" : "Window"; }

// A headless host (the software renderer on a 640x1136 surface) or a 640x1136 window
// on the current video driver; null when no window can be had.
// DestroyHost ends what MakeHost began.
inline std::unique_ptr<SdlHost> MakeHost(Backend b, int width = 640, int height = 1136) {
  if (b == Backend::Software) return SdlHost::Create({.headless = true});
  IgnoreDriverAllocations(true);
  auto host = SdlHost::Create({.headless = false, .width = width, .height = height, .vsync = false});
  if (!host) IgnoreDriverAllocations(false);
  return host;
}

inline void DestroyHost(std::unique_ptr<SdlHost>& host) {
  if (!host) return;
  const bool window = !host->headless();
  host.reset();
  if (window) IgnoreDriverAllocations(false);
}

class HostFixture {
 protected:
  // Skips the test when a window cannot be had; a missing headless host is a failure.
  void Start(Backend b) {
    backend_ = b;
    host_ = MakeHost(b);
    if (!host_) {
      if (b == Backend::Window) GTEST_SKIP() << "no window on this video driver";
      FAIL() << "no headless host";
    }
    r_ = host_->sdlRenderer();
  }
  void Stop() { DestroyHost(host_); }

  Rgba8 Screen(const std::shared_ptr<Image>& img, float x, float y) const {
    return img->At(static_cast<int>(x), static_cast<int>(y));
  }

  Backend backend_ = Backend::Software;
  std::unique_ptr<SdlHost> host_;
  SdlRenderer* r_ = nullptr;
};

// Tests of the headless software renderer only.
class HeadlessTest : public ::testing::Test, public HostFixture {
 protected:
  void SetUp() override { Start(Backend::Software); }
  void TearDown() override { Stop(); }
};

// Tests that must hold on both backends.
class BothBackendsTest : public ::testing::TestWithParam<Backend>, public HostFixture {
 protected:
  void SetUp() override { Start(GetParam()); }
  void TearDown() override { Stop(); }
};

// Table-driven tests run on both backends.
template <class Case>
class BackendCaseTest : public ::testing::TestWithParam<std::tuple<Backend, Case>>, public HostFixture {
 protected:
  void SetUp() override { Start(std::get<0>(this->GetParam())); }
  void TearDown() override { Stop(); }
  const Case& param() const { return std::get<1>(this->GetParam()); }
};

// A fresh folder under the system temp dir, removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = std::string("pc_gfx_") + (info ? info->name() : "test") + "_" + std::to_string(std::rand());
    for (char& c : leaf)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / leaf;
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_util
}  // namespace gfx
