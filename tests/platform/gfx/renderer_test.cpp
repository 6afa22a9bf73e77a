/*
 * Draws through the renderer, reads the picture back and compares chosen pixels with the colours
 * the geometry calls for. Most tests clear to white, draw, call ReadPixels and probe points well
 * away from edges, where antialiasing cannot blur the answer. The cache tests instead end each
 * frame with Present and read the counters for that frame from lastFrameStats. TEST_P cases run on
 * both the software and the window backend, through instantiations placed beside their tests or,
 * for BothBackendsTest, at the end; the HeadlessTest cases run once.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx_test_util.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/sdl_renderer.h"

namespace gfx {
namespace {

using testing_util::Backend;
using testing_util::BackendCaseTest;
using testing_util::BothBackendsTest;
using testing_util::HeadlessTest;
using testing_util::Near;
using testing_util::Opaque;
using testing_util::TempDir;

// Pure opaque colours, so that most probes can ask for an exact match instead of a tolerance.
constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// 40x40, one colour per quadrant, so a probe tells which corner of the source landed where.
std::shared_ptr<Image> Quadrants() {
  auto img = std::make_shared<Image>(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) img->SetPixel(x, y, y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kYellow));
  return img;
}

// The colour a tinted source should show on screen: channels multiply, and alpha is fixed at 1
// because the result is compared with an opaque picture. Yellow under kDim gives about (128, 204,
// 0).
Rgba8 Times(Rgba8 c, Color tint) {
  return Rgba8::From(Color(c.r / 255.0f * tint.r, c.g / 255.0f * tint.g, c.b / 255.0f * tint.b, 1));
}

// Reads a PNG back with SDL_image, as any outside tool would.
std::vector<Rgba8> LoadPng(const std::filesystem::path& file, int* w, int* h) {
  // On a failed load the result is empty and w and h keep the caller's values. The caller starts
  // them at 0, so its size check stops the test before any pixel is indexed.
  std::vector<Rgba8> out;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return out;
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the indexing below
  // relies on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  *w = s->w;
  *h = s->h;
  for (int y = 0; y < s->h; ++y) {
    // Rows are pitch bytes apart, which may be more than w * 4.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) out.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
  }
  SDL_FreeSurface(s);
  return out;
}

TEST_P(BothBackendsTest, ScreenshotShowsMeshAndText) {
  r_->Clear(Color::White());
  const Color teal = Color::Rgb(0x3EB9AE);
  // A right triangle whose long side is the line x + y = 400. The probe (120, 260) sums to 380 and
  // is just inside, while (250, 250) sums to 500 and is outside.
  Vertex tri[3] = {{{100, 100}, teal, {}}, {{300, 100}, teal, {}}, {{100, 300}, teal, {}}};
  r_->DrawMesh(tri, 3, nullptr, 0, Matrix2D::Identity());
  const Vec2 at{200, 600};
  r_->DrawText("Hello", {48, Color::Black(), false}, Matrix2D::Translate(at.x, at.y));

  TempDir dir;
  auto file = dir.path() / "shot.png";
  ASSERT_TRUE(r_->SaveScreenshot(file));
  int w = 0, h = 0;
  auto px = LoadPng(file, &w, &h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 1136);
  auto at_ = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x]; };

  EXPECT_PRED3(Near, at_(150, 150), Rgba8::From(teal), 1);
  EXPECT_PRED3(Near, at_(120, 260), Rgba8::From(teal), 1);
  EXPECT_EQ(at_(250, 250), kWhite);  // past the hypotenuse
  EXPECT_EQ(at_(50, 150), kWhite);

  const Vec2 box = MeasureText("Hello", 48);
  ASSERT_GT(box.x, 48);
  ASSERT_GT(box.y, 40);
  // Counts dark pixels in a half-open rectangle. It is clamped to the picture, so a margin that
  // runs over the edge cannot index outside px.
  auto dark = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) n += at_(x, y).r < 100 ? 1 : 0;
    return n;
  };
  const int bx0 = int(at.x), by0 = int(at.y), bx1 = int(at.x + box.x), by1 = int(at.y + box.y);
  EXPECT_GT(dark(bx0, by0, bx1, by1), int(box.x * box.y) / 20);  // glyphs cover a good part of the box
  // Nothing spills out of the line box, and a same-sized spot far away is clean.
  EXPECT_EQ(dark(bx0 - 20, by0 - 20, bx1 + 20, by0 - 2), 0);
  // The four strips round the box each leave two pixels next to it unchecked, room for a soft
  // glyph edge.
  EXPECT_EQ(dark(bx0 - 20, by1 + 2, bx1 + 20, by1 + 20), 0);
  EXPECT_EQ(dark(bx0 - 20, by0, bx0 - 2, by1), 0);
  EXPECT_EQ(dark(bx1 + 2, by0, bx1 + 20, by1), 0);
  EXPECT_EQ(dark(bx0, by0 + 300, bx1, by1 + 300), 0);
}

// One way to place a sprite: m carries the local rectangle from (0, 0) to size onto the canvas. A
// negative size mirrors the sprite.
struct TransformCase {
  const char* name;
  Matrix2D m;
  Vec2 size;
  Color tint;
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ from case to case.
  std::string Name() const { return name; }
};

using SpriteTransformTest = BackendCaseTest<TransformCase>;

// Each quadrant's centre, carried through the matrix, must show that quadrant's colour:
// in the first frame and once the picture has held still (when the software renderer
// draws a turned picture from a copy of its own).
TEST_P(SpriteTransformTest, SourceCornersLandWhereTheMatrixSays) {
  const TransformCase& c = param();
  auto sprite = Sprite::Whole(Quadrants());
  // Frame 0 checks the first drawing and frame 2 the settled one. Frame 1 only repeats the same
  // draw, so that the picture counts as held still.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    r_->Clear(Color::White());
    r_->DrawSprite(*sprite, c.m, c.size, c.tint);
    // Read before Present, because SDL does not promise the back buffer's contents afterwards.
    auto shot = r_->ReadPixels();
    host_->Present();
    if (frame == 1) continue;
    ASSERT_NE(shot, nullptr);
    struct Probe {
      Vec2 uv;
      Rgba8 colour;
    } probes[] = {{{0.25f, 0.25f}, kRed}, {{0.75f, 0.25f}, kGreen}, {{0.25f, 0.75f}, kBlue}, {{0.75f, 0.75f}, kYellow}};
    for (const Probe& p : probes) {
      // For mirrored_by_size the red centre is (0.25 * -80, 0.25 * -60) = (-20, -15), which the
      // matrix moves to (480, 285).
      Vec2 at = c.m.Apply({p.uv.x * c.size.x, p.uv.y * c.size.y});
      EXPECT_PRED3(Near, Screen(shot, at.x, at.y), Times(p.colour, c.tint), 3)
          << c.name << " at local uv (" << p.uv.x << "," << p.uv.y << ") -> (" << at.x << "," << at.y << ")";
    }
    // Just outside the quad, on every side, stays untouched.
    for (Vec2 uv : {Vec2{-0.15f, 0.5f}, Vec2{1.15f, 0.5f}, Vec2{0.5f, -0.15f}, Vec2{0.5f, 1.15f}}) {
      Vec2 at = c.m.Apply({uv.x * c.size.x, uv.y * c.size.y});
      // A probe off the canvas has no pixel to read. For huge_tinted this skips all four, as that
      // sprite covers the whole canvas.
      if (at.x < 0 || at.y < 0 || at.x >= shot->width() || at.y >= shot->height()) continue;
      EXPECT_EQ(Screen(shot, at.x, at.y), kWhite) << c.name << " outside at (" << at.x << "," << at.y << ")";
    }
  }
}

const Color kPlain = Color::White();
// A different factor for each channel, so a tint applied to the wrong channel shows up.
const Color kDim{0.5f, 0.8f, 1.0f, 1.0f};

const auto kBackends = ::testing::Values(Backend::Software, Backend::Window);

// Builds names such as backend_case for any Combine of a backend with a type that has Name().
// GoogleTest needs the names to be unique within a suite.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Backend, Case>>& info) {
  return std::string(testing_util::BackendName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).Name();
}

// Each of the nine cases runs on both backends. The huge sprite spans x from -280 to 920 and y
// from -432 to 1568, yet its quadrant centres, at x 20 and 620 and y 68 and 1068, still fall on
// the canvas.
INSTANTIATE_TEST_SUITE_P(
    Paths, SpriteTransformTest,
    ::testing::Combine(kBackends, ::testing::Values(
        TransformCase{"native", Matrix2D::Translate(100, 100), {40, 40}, kPlain},
        TransformCase{"scaled_tinted", Matrix2D::Translate(200, 100), {100, 60}, kDim},
        TransformCase{"mirrored_x", Matrix2D::Translate(400, 100) * Matrix2D::Scale(-1, 1), {80, 80}, kPlain},
        TransformCase{"mirrored_by_size", Matrix2D::Translate(500, 300), {-80, -60}, kDim},
        TransformCase{"rotated_90", Matrix2D::Compose({300, 400}, 90, {2, 2}), {40, 40}, kPlain},
        TransformCase{"rotated_30_tinted", Matrix2D::Compose({150, 500}, 30, {1.5f, 1.5f}), {60, 60}, kDim},
        TransformCase{"rotated_mirrored", Matrix2D::Translate(400, 700) * Matrix2D::Rotate(-40) *
                                              Matrix2D::Scale(-2, 2), {50, 50}, kPlain},
        TransformCase{"sheared", Matrix2D{1, 0.3f, 0.5f, 1, 100, 850}, {120, 120}, kDim},
        // Larger than the software renderer prepares in one frame, so SDL scales and tints it.
        TransformCase{"huge_tinted", Matrix2D::Translate(-280, -432), {1200, 2000}, kDim})),
    CaseName<TransformCase>);

TEST_P(BothBackendsTest, NestedClipsIntersectAndCutEveryKindOfDraw) {
  auto solid = std::make_shared<Image>(100, 100, kGreen);
  r_->Clear(Color::White());
  // Clips are x, y, width, height, so this one ends at 300 on both axes. The fills cover the whole
  // canvas, which leaves the clip alone to decide what shows.
  r_->PushClip({100, 100, 200, 200});
  r_->FillRect({0, 0, 640, 1136}, Color(0, 0, 1));
  r_->PushClip({150, 50, 200, 100});  // only (150,100)-(300,150) survives
  r_->FillRect({0, 0, 640, 1136}, Color(1, 0, 0));
  r_->PopClip();
  r_->DrawImage(*solid, {}, Matrix2D::Translate(250, 250), {100, 100});  // straddles the outer clip's corner
  // Starts 20 pixels left of the clip's right edge, so the word must be cut. The ink count at the
  // end looks for the rest of it.
  r_->DrawText("Clipped", {40, Color::Black()}, Matrix2D::Translate(280, 200));
  r_->PopClip();
  r_->FillRect({500, 500, 20, 20}, Color(1, 1, 0));  // no clip any more
  auto s = r_->ReadPixels();

  EXPECT_EQ(Screen(s, 200, 120), kRed);
  EXPECT_EQ(Screen(s, 200, 200), kBlue);  // inside the outer clip only
  EXPECT_EQ(Screen(s, 120, 120), kBlue);
  EXPECT_EQ(Screen(s, 200, 80), kWhite);  // inside the inner rect, outside the outer one
  EXPECT_EQ(Screen(s, 50, 50), kWhite);
  EXPECT_EQ(Screen(s, 320, 200), kWhite);
  // The image would reach from 250 to 350 on both axes, but only the part up to 300 survives.
  EXPECT_EQ(Screen(s, 280, 280), kGreen);
  EXPECT_EQ(Screen(s, 320, 320), kWhite);
  EXPECT_EQ(Screen(s, 260, 320), kWhite);
  EXPECT_EQ(Screen(s, 510, 510), kYellow);
  int inkPastClip = 0;
  // Black text, the green image and the blue fill all have a red channel near 0, so a spill of any
  // of them would be counted.
  for (int y = 200; y < 260; ++y)
    for (int x = 300; x < 500; ++x) inkPastClip += Screen(s, x, y).r < 128 ? 1 : 0;
  EXPECT_EQ(inkPastClip, 0);
}

TEST_P(BothBackendsTest, AnEmptyClipHidesEverythingUntilPopped) {
  r_->Clear(Color::White());
  r_->PushClip({100, 100, 50, 50});
  // The two rectangles share no pixel. If an empty intersection were taken for no clip, the red
  // fill would flood the canvas; if the inner clip replaced the outer, (320, 320) would turn red.
  r_->PushClip({300, 300, 50, 50});  // disjoint from the outer one
  r_->FillRect({0, 0, 640, 1136}, Color(1, 0, 0));
  r_->PopClip();
  // One pop brings the outer clip back, so blue fills only 100 to 150 on both axes.
  r_->FillRect({0, 0, 640, 1136}, Color(0, 0, 1));
  r_->PopClip();
  auto s = r_->ReadPixels();
  EXPECT_EQ(Screen(s, 320, 320), kWhite);
  EXPECT_EQ(Screen(s, 120, 120), kBlue);
  EXPECT_EQ(Screen(s, 200, 200), kWhite);
}

TEST_P(BothBackendsTest, RenderTargetReadsBackWhatWasDrawnWithStraightAlpha) {
  r_->Clear(Color::White());
  auto target = r_->CreateRenderTarget(64, 32);
  ASSERT_NE(target, nullptr);
  // Takes a bare pointer, so target must outlive its time as the current target. Drawing, clips
  // and ReadPixels work on it until nullptr brings the screen back.
  r_->SetRenderTarget(target.get());
  EXPECT_EQ(r_->targetSize(), Vec2(64, 32));
  r_->FillRect({0, 0, 32, 32}, Color(1, 0, 0));
  r_->FillRect({32, 0, 32, 32}, Color(0, 0, 1, 0.5f));
  r_->PushClip({0, 0, 16, 32});
  r_->FillRect({0, 0, 64, 8}, Color(0, 1, 0));
  r_->PopClip();
  auto img = r_->ReadPixels();
  r_->SetRenderTarget(nullptr);
  ASSERT_NE(img, nullptr);
  ASSERT_EQ(img->width(), 64);
  ASSERT_EQ(img->height(), 32);
  EXPECT_EQ(img->At(20, 20), kRed);
  EXPECT_EQ(img->At(4, 4), kGreen);
  EXPECT_EQ(img->At(20, 4), kRed);  // the clip of the target cut the green band
  // Straight alpha keeps the blue at 255 beside an alpha of 128; premultiplied pixels would read
  // 128 in both.
  EXPECT_PRED3(Near, img->At(40, 20), (Rgba8{0, 0, 255, 128}), 2);

  // The screen was not drawn on; the image then draws like any other.
  auto before = r_->ReadPixels();
  EXPECT_EQ(before->At(20, 20), kWhite);
  r_->DrawImage(*img, {}, Matrix2D::Translate(100, 100), {64, 32});
  auto after = r_->ReadPixels();
  EXPECT_EQ(after->At(120, 120), kRed);
  // This is pixel (40, 20) of the image, half-transparent blue over white: red and green become
  // 255 * 0.5, about 127, and blue stays 255.
  EXPECT_PRED3(Near, after->At(140, 120), (Rgba8{127, 127, 255, 255}), 3);
}

struct BlendCase {
  BlendMode mode;
  Rgba8 expected;  // source (0.5, 1, 0, alpha 0.5) over a (0.8, 0.4, 0.2) screen
  std::string Name() const {
    // Indexed by the enum's value, so the names must stay in the order of BlendMode's enumerators.
    static const char* const kNames[] = {"Normal", "Additive", "Multiply", "None"};
    return kNames[static_cast<int>(mode)];
  }
};

using BlendTest = BackendCaseTest<BlendCase>;

// Every way of drawing gives the same picture for a blend mode, including those the
// software renderer has no exact mode for.
TEST_P(BlendTest, SameResultOnEveryDrawPath) {
  const BlendCase& c = param();
  const Color dst{0.8f, 0.4f, 0.2f};
  const Color src{0.5f, 1.0f, 0.0f, 0.5f};
  // This image carries the source colour and alpha in its pixels, while the white one gets them
  // from the tint. Both routes must blend alike.
  auto img = std::make_shared<Image>(20, 20, Rgba8::From(src));
  auto white = std::make_shared<Image>(20, 20, kWhite);
  Vertex tri[3] = {{{0, 0}, src, {}}, {{40, 0}, src, {}}, {{0, 40}, src, {}}};
  r_->Clear(dst);
  struct Path {
    const char* name;
    Vec2 probe;
  };
  // Each draw adds a probe inside its own shape. The shapes must not overlap, or one would blend
  // over another's result.
  std::vector<Path> paths;
  r_->DrawImage(*img, {}, Matrix2D::Translate(20, 20), {20, 20}, Color::White(), c.mode);
  paths.push_back({"texture", {30, 30}});
  r_->DrawImage(*img, {}, Matrix2D::Translate(60, 20), {40, 40}, Color::White(), c.mode);
  paths.push_back({"scaled texture", {80, 40}});
  r_->DrawImage(*white, {}, Matrix2D::Translate(120, 20), {20, 20}, src, c.mode);
  paths.push_back({"tinted texture", {130, 30}});
  // The last argument is the pivot, here the image's centre, which lands on (200, 40). The probe
  // therefore hits the middle at any angle.
  r_->DrawImage(*img, {}, Matrix2D::Compose({200, 40}, 45, {1, 1}, {10, 10}), {20, 20}, Color::White(), c.mode);
  paths.push_back({"rotated texture", {200, 40}});
  // The shear adds half of y to x, so local (10, 10) lands on (260 + 10 + 5, 20 + 10) = (275, 30).
  r_->DrawImage(*img, {}, Matrix2D{1, 0, 0.5f, 1, 260, 20}, {20, 20}, Color::White(), c.mode);
  paths.push_back({"sheared texture", {275, 30}});
  r_->FillRect({320, 20, 20, 20}, src, Matrix2D::Identity(), c.mode);
  paths.push_back({"fill", {330, 30}});
  r_->FillRect({0, 0, 20, 20}, src, Matrix2D::Compose({400, 40}, 30, {1, 1}, {10, 10}), c.mode);
  paths.push_back({"rotated fill", {400, 40}});
  r_->DrawMesh(tri, 3, nullptr, 0, Matrix2D::Translate(460, 20), nullptr, c.mode);
  paths.push_back({"mesh", {470, 30}});
  Vertex quad[4] = {{{0, 0}, Color::White(), {0, 0}},
                    {{20, 0}, Color::White(), {1, 0}},
                    {{20, 20}, Color::White(), {1, 1}},
                    {{0, 20}, Color::White(), {0, 1}}};
  // Two triangles share the diagonal from corner 0 to corner 2, and the probe sits on it. A gap
  // there, or a pixel blended by both, would change the colour.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  r_->DrawMesh(quad, 4, idx, 6, Matrix2D::Translate(520, 20), img.get(), c.mode);
  paths.push_back({"textured mesh", {530, 30}});

  auto s = r_->ReadPixels();
  for (const Path& p : paths)
    EXPECT_PRED3(Near, Screen(s, p.probe.x, p.probe.y), c.expected, 3) << p.name;
  // Below every shape, so the background must be as it was cleared.
  EXPECT_PRED3(Near, Screen(s, 10, 100), Rgba8::From(dst), 1);
}

// With source alpha 0.5, red works out as follows. Normal: 0.5 * 0.5 + 0.8 * 0.5 = 0.65. Additive:
// 0.8 + 0.5 * 0.5 = 1.05, held at 1. Multiply: 0.8 * (0.5 * 0.5 + 0.5) = 0.6. None writes the
// source's 0.5 and ignores its alpha.
INSTANTIATE_TEST_SUITE_P(Modes, BlendTest,
                         ::testing::Combine(kBackends,
                                            ::testing::Values(BlendCase{BlendMode::Normal, Opaque(0.65f, 0.7f, 0.1f)},
                                                              BlendCase{BlendMode::Additive, Opaque(1.0f, 0.9f, 0.2f)},
                                                              BlendCase{BlendMode::Multiply, Opaque(0.6f, 0.4f, 0.1f)},
                                                              BlendCase{BlendMode::None, Opaque(0.5f, 1.0f, 0.0f)})),
                         CaseName<BlendCase>);

// Compares the drawn line with its ideal shape: pixels beside a segment within its
// half-width (and, with `coverJoins`, around each join) are covered; pixels farther
// than `reach` from the path are not. Open ends are butt ends.
int LineShapeErrors(const Image& shot, const std::vector<Vec2>& pts, bool closed, float hw, float reach,
                    bool coverJoins) {
  int errors = 0;
  // A closed path has one more segment, from the last point back to the first, which the % n below
  // provides. pts must not be empty, as n - 1 is unsigned.
  const size_t n = pts.size(), segs = closed ? n : n - 1;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      float best = 1e9f;
      bool must = false;
      for (size_t s = 0; s < segs; ++s) {
        Vec2 a = pts[s], b = pts[(s + 1) % n], d = b - a;
        // Where the pixel projects onto the segment: 0 at a, 1 at b. Neighbouring points must
        // differ, or this divides by zero.
        float t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y);
        // Clamping t gives the distance to the segment itself, not to the endless line through it.
        float dist = (p - (a + d * std::clamp(t, 0.0f, 1.0f))).Length();
        best = std::min(best, dist);
        // The unclamped t leaves pixels beyond the ends out of the must-cover set. Taking a pixel
        // off hw leaves out the soft edge as well.
        must = must || (t >= 0 && t <= 1 && dist < hw - 1);
      }
      // On an open path the first and last points are ends, not joins, so they are skipped.
      for (size_t k = closed ? 0 : 1; coverJoins && k < (closed ? n : n - 1); ++k)
        must = must || (p - pts[k]).Length() < hw - 1;
      // The background must be pure white, since any other value counts as drawn. That takes in
      // the faint outer fringe, which the extra pixel on reach allows for.
      const bool drawn = shot.At(x, y) != kWhite;
      if (!drawn && must) ++errors;
      if (drawn && best > reach + 1) ++errors;
    }
  return errors;
}

TEST_P(BothBackendsTest, PolylineCornersHaveNoGapsAndColourRunsAlong) {
  const std::vector<Vec2> ell = {{100, 100}, {300, 100}, {300, 300}};
  const std::vector<Vec2> square = {{350, 100}, {600, 100}, {600, 250}, {350, 250}};
  const std::vector<Vec2> hairpin = {{100, 500}, {400, 500}, {100, 540}};  // far sharper than the miter limit
  r_->Clear(Color::White());
  r_->DrawPolyline(ell.data(), 3, 20, Color(1, 0, 0), Color(0, 0, 1), Matrix2D::Identity());
  // At a right angle the miter's tip lies about 1.42 half-widths from the corner, here 14.2
  // pixels.
  EXPECT_EQ(LineShapeErrors(*r_->ReadPixels(), ell, false, 10, 10 * 1.42f, true), 0);
  auto s = r_->ReadPixels();
  // The path is 400 long with its corner at 200, so the corner shows an even mix, near 128. The
  // end probes lie 5 pixels in, about 1% of the way.
  Rgba8 head = Screen(s, 105, 100), tail = Screen(s, 300, 295), mid = Screen(s, 300, 100);
  EXPECT_GT(head.r, 240);
  EXPECT_LT(head.b, 15);
  EXPECT_GT(tail.b, 240);
  EXPECT_LT(tail.r, 15);
  EXPECT_NEAR(mid.r, 128, 8);
  EXPECT_NEAR(mid.b, 128, 8);

  r_->Clear(Color::White());
  r_->DrawPolyline(square.data(), 4, 10, Color(0, 0.5f, 0), Color(0, 0.5f, 0), Matrix2D::Identity(), true);
  EXPECT_EQ(LineShapeErrors(*r_->ReadPixels(), square, true, 5, 5 * 1.42f, true), 0);

  r_->Clear(Color::White());
  r_->DrawPolyline(hairpin.data(), 3, 16, Color::Black(), Color::Black(), Matrix2D::Identity());
  // The bend is about 7.6 degrees, so a full miter would shoot out some 120 pixels. A reach of 8
  // forbids that spike, and the join's outer side is not required to be filled.
  EXPECT_EQ(LineShapeErrors(*r_->ReadPixels(), hairpin, false, 8, 8, false), 0);
}

// A 30x30 sprite: a 10px red frame around a green middle.
std::shared_ptr<Sprite> Framed() {
  auto img = std::make_shared<Image>(30, 30, kRed);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) img->SetPixel(x, y, kGreen);
  auto s = Sprite::Whole(img);
  s->border = {10, 10, 10, 10};
  return s;
}

TEST_P(BothBackendsTest, SlicedSpriteKeepsItsBorderAtAnySize) {
  auto sprite = Framed();
  struct Case {
    Matrix2D m;
    Vec2 size;
  } cases[] = {{Matrix2D::Translate(100, 100), {200, 100}}, {Matrix2D::Compose({450, 300}, 90, {1, 1}), {200, 100}}};
  for (const Case& c : cases) {
    r_->Clear(Color::White());
    r_->DrawSpriteSliced(*sprite, c.m, c.size);
    auto s = r_->ReadPixels();
    // Takes local coordinates and carries them through the matrix, so the same numbers serve the
    // upright and the turned case.
    auto probe = [&](float x, float y) {
      Vec2 p = c.m.Apply({x, y});
      return Screen(s, p.x, p.y);
    };
    EXPECT_EQ(probe(5, 5), kRed);
    EXPECT_EQ(probe(195, 95), kRed);
    EXPECT_EQ(probe(5, 50), kRed);
    EXPECT_EQ(probe(100, 5), kRed);
    EXPECT_EQ(probe(15, 50), kGreen);  // 10px in: a plainly scaled sprite would still be red here
    EXPECT_EQ(probe(185, 50), kGreen);
    // The same check downwards: plain scaling would show source row 4.5 here, still inside the red
    // frame.
    EXPECT_EQ(probe(100, 15), kGreen);
    EXPECT_EQ(probe(100, 50), kGreen);
  }
}

TEST_P(BothBackendsTest, TextCacheServesRepeatedLabelsWithoutNewTextures) {
  auto drawLabels = [&](Color color) {
    r_->Clear(Color::White());
    // 200 different strings, five to a row. The last one starts at (480, 1014), so all of them
    // begin on the canvas.
    for (int i = 0; i < 200; ++i)
      r_->DrawText("Label " + std::to_string(i), {20, color},
                   Matrix2D::Translate(float(i % 5) * 120, float(i / 5) * 26));
    host_->Present();
  };
  drawLabels(Color::Black());
  EXPECT_EQ(r_->lastFrameStats().textRasterized, 200);
  EXPECT_GE(r_->lastFrameStats().textureUploads, 200);
  drawLabels(Color::Black());
  EXPECT_EQ(r_->lastFrameStats().textRasterized, 0);
  EXPECT_EQ(r_->lastFrameStats().textureUploads, 0);
  // The cached labels are still drawn; only the rasterizing and uploading are saved.
  EXPECT_GE(r_->lastFrameStats().drawCalls, 200);
  drawLabels(Color(0.8f, 0.1f, 0.1f));  // a new colour is a tint, not a new string
  EXPECT_EQ(r_->lastFrameStats().textRasterized, 0);
  EXPECT_EQ(r_->cachedTexts(), 200u);
}

TEST_F(HeadlessTest, TextCacheEvictsLeastRecentlyUsed) {
  // The second limit is set very high so that the count of 50 alone decides what is evicted.
  r_->SetTextCacheLimits(50, size_t{1} << 30);
  for (int i = 0; i < 200; ++i) r_->DrawText("Row " + std::to_string(i), {24, Color::Black()}, Matrix2D::Identity());
  host_->Present();
  EXPECT_EQ(r_->cachedTexts(), 50u);
  // The last 50 rows must be the survivors, so drawing them again rasterizes nothing. Row 0 went
  // long ago and has to be made anew, at the cost of another entry.
  for (int i = 150; i < 200; ++i) r_->DrawText("Row " + std::to_string(i), {24, Color::Black()}, Matrix2D::Identity());
  host_->Present();
  EXPECT_EQ(r_->lastFrameStats().textRasterized, 0);
  r_->DrawText("Row 0", {24, Color::Black()}, Matrix2D::Identity());
  host_->Present();
  EXPECT_EQ(r_->lastFrameStats().textRasterized, 1);
  EXPECT_EQ(r_->cachedTexts(), 50u);
  // The pixel bound alone also evicts.
  r_->SetTextCacheLimits(1000, 1);
  // The new limit takes effect at once, without a draw or Present, and one entry stays even though
  // it is over the bound.
  EXPECT_EQ(r_->cachedTexts(), 1u);
}

TEST_P(BothBackendsTest, ImageTexturesFollowVersionsAndDieWithTheirImage) {
  auto img = std::make_shared<Image>(8, 8, kRed);
  r_->DrawImage(*img, {}, Matrix2D::Translate(10, 10), {8, 8});
  host_->Present();
  EXPECT_EQ(r_->lastFrameStats().textureUploads, 1);
  EXPECT_EQ(r_->cachedImageTextures(), 1u);

  r_->DrawImage(*img, {}, Matrix2D::Translate(10, 10), {8, 8});
  host_->Present();
  EXPECT_EQ(r_->lastFrameStats().textureUploads, 0);

  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) img->SetPixel(x, y, kBlue);
  r_->DrawImage(*img, {}, Matrix2D::Translate(10, 10), {8, 8});
  // Read in mid-frame through stats(), before Present. The 64 pixel changes cost a single upload,
  // made when the image is next drawn.
  EXPECT_EQ(r_->stats().textureUploads, 1);
  EXPECT_EQ(r_->ReadPixels()->At(12, 12), kBlue);
  host_->Present();

  // This was the only owner, so the image dies here. Its texture must be gone after the next
  // Present.
  img.reset();
  host_->Present();
  EXPECT_EQ(r_->cachedImageTextures(), 0u);
}

TEST_F(HeadlessTest, FadingSpriteReusesItsPreparedCopy) {
  auto sprite = Sprite::Whole(Quadrants());
  for (int frame = 0; frame < 20; ++frame) {
    r_->Clear(Color::White());
    // Alpha falls from 1.0 to 0.24 in 20 different steps. A prepared copy for each alpha would
    // soon pass the bound of 4 checked below.
    r_->DrawSprite(*sprite, Matrix2D::Translate(50, 50), {40, 40}, Color(1, 1, 1, 1.0f - frame * 0.04f));
    host_->Present();
  }
  EXPECT_LE(r_->cachedPreparedTextures(), 4u);
}

// Runs the BothBackendsTest cases above once for each backend. The parameter here is a plain
// Backend, not a tuple, so CaseName does not fit.
INSTANTIATE_TEST_SUITE_P(Backends, BothBackendsTest, kBackends,
                         [](const ::testing::TestParamInfo<Backend>& info) {
                           return std::string(testing_util::BackendName(info.param));
                         });

}  // namespace
}  // namespace gfx
