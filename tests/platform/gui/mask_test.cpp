/*
 * Renders masked components in a headless application and checks masks, snapshots and painting
 * mode through single pixels, hit tests and read-back counts. The fixture boots a stage and lays a
 * white sheet at the bottom, so white at a probe means that nothing else was drawn there. Many
 * tests build the same red square with a circle and a left-half rectangle inside, pick one as the
 * mask, then capture a frame or ask what lies under a point. The later tests also watch when a
 * picture is painted again, since an unchanged one must be kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "gui_test_support.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"

namespace gui {
namespace {

using gfx::Rgba8;

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

using testing::Str;
// Compares r, g and b, each within the tolerance; alpha is not looked at.
bool Near(Rgba8 p, Rgba8 q, int tol = 12) { return testing::NearRgb(p, q, tol); }

// Masks and painting mode through the headless application's (software) renderer.
class MaskTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    // The sheet covers the whole stage, so if it took touches, a point that misses the content
    // would hit the sheet instead of the root.
    testing::AddWhiteBackground()->SetTouchable(false);
  }
  void TearDown() override {
    // The stage is emptied while the application that draws it still exists; the driver goes last.
    GuiTest::TearDown();
    driver.reset();
  }

  static GGraph* AddGraph(GComponent* parent, std::string name) {
    auto g = GObject::Create<GGraph>();
    g->name = std::move(name);
    parent->AddChild(g);
    return g.get();
  }

  // A 100x100 component at `xy` full of red, with a circle and a left-half rect as
  // candidate masks (black, so they show if ever drawn as content).
  struct Masked {
    // Plain pointers into the stage tree: the parents own these objects, so the pointers hold
    // until the component or the child is disposed.
    GComponent* com;
    GGraph *content, *circle, *leftHalf;
  };
  static Masked AddMasked(GComponent* parent, Vec2 xy) {
    Masked m;
    m.com = AddBox(parent, "masked", xy, {100, 100});
    m.content = AddGraph(m.com, "content");
    m.content->DrawRect(100, 100, 0, Color::Black(), Color::Rgb(0xFF0000));
    // The candidates come after the content and so lie on top of it: unmasked, they hide the red
    // wherever they reach.
    m.circle = AddGraph(m.com, "circle");
    m.circle->DrawEllipse(100, 100, Color::Black());
    m.leftHalf = AddGraph(m.com, "leftHalf");
    m.leftHalf->DrawRect(50, 100, 0, Color::Black(), Color::Black());
    return m;
  }

  std::unique_ptr<platform::HeadlessDriver> driver;
};

TEST_F(MaskTest, MaskCanBeSwappedAndRemovedAtRunTime) {
  Masked m = AddMasked(&GRoot::inst(), {100, 100});
  // Probes: c (in the circle, right of the half), k (top-left corner: the half only),
  // r (in the circle, right), l (in the circle and the half), rk (top-right corner: neither).
  const Vec2 points[] = {{160, 150}, {104, 104}, {190, 150}, {110, 150}, {196, 104}};
  struct Step {
    const char* what;
    GObject* mask;
    bool reversed;
    // One colour for each probe, in the order c, k, r, l, rk. On the 100x100 square, k is at local
    // (4,4), about 65 px from the centre and so outside the circle's radius of 50, while l at
    // (10,50) is 40 px away and inside.
    Rgba8 want[5];
  };
  // The child in use as the mask is not drawn, but the other candidate still is. With the circle
  // as mask, l is black because the left half lies over the red there, while c is red. With the
  // left half reversed, c is black because the circle is now ordinary content.
  const Step steps[] = {
      // Unmasked: the black candidates are ordinary children on top of the red.
      {"no mask", nullptr, false, {kBlack, kBlack, kBlack, kBlack, kRed}},
      {"circle", m.circle, false, {kRed, kWhite, kRed, kBlack, kWhite}},
      {"left half", m.leftHalf, false, {kWhite, kRed, kWhite, kBlack, kWhite}},
      {"left half reversed", m.leftHalf, true, {kBlack, kWhite, kBlack, kWhite, kRed}},
      {"circle reversed", m.circle, true, {kWhite, kBlack, kWhite, kWhite, kRed}},
      {"removed again", nullptr, false, {kBlack, kBlack, kBlack, kBlack, kRed}},
  };
  for (const Step& s : steps) {
    // The same component goes through all the rows, so a row also checks that the mask before it
    // left nothing behind. The last row must give the first row's picture again.
    m.com->SetMask(s.mask, s.reversed);
    EXPECT_EQ(m.com->mask(), s.mask);
    auto shot = driver->Capture();
    ASSERT_NE(shot, nullptr);
    for (int i = 0; i < 5; ++i) {
      Rgba8 got = shot->At(static_cast<int>(points[i].x), static_cast<int>(points[i].y));
      EXPECT_TRUE(Near(got, s.want[i])) << s.what << " at " << points[i].x << "," << points[i].y << ": " << Str(got);
    }
  }
}

TEST_F(MaskTest, MaskedPictureKeepsTheComponentsTransformAndAlpha) {
  // Turned 45 degrees about its middle (320,300): the left half of the square ends up
  // towards the top-left of the screen.
  auto* holder = AddBox(&GRoot::inst(), "holder", {0, 0}, {640, 1136});
  // The alpha sits on the parent, so it has to reach the masked picture from outside.
  holder->SetAlpha(0.5f);
  Masked m = AddMasked(holder, {320, 300});
  // With the last argument true the position names the pivot, which puts the middle of the square
  // at (320,300) rather than its top-left corner.
  m.com->SetPivot(0.5f, 0.5f, true);
  m.com->SetRotation(45);
  m.com->SetMask(m.leftHalf);
  // The circle would otherwise be drawn as black content over the red.
  m.circle->SetVisible(false);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // Red at half strength over white leaves 0.5 * 255, about 128, in g and b. Applied twice, the
  // alpha would be 0.25 and leave about 191, well outside the tolerance.
  const Rgba8 halfRed{255, 128, 128, 255};  // alpha applied once, not once per pass
  // Turned back by 45 degrees, this point lies about 28 px left of the middle, so in the half that
  // shows. The next one, (340,320), lies as far to the right and is masked away.
  EXPECT_TRUE(Near(shot->At(300, 280), halfRed)) << Str(shot->At(300, 280));
  EXPECT_TRUE(Near(shot->At(340, 320), kWhite)) << Str(shot->At(340, 320));
  // The turned square's corner (320, 300 - 70) is inside; the unturned one is not.
  EXPECT_TRUE(Near(shot->At(320, 236), halfRed)) << Str(shot->At(320, 236));
  // Just inside the corner of an unturned square, but about 66 px from the middle along the turned
  // one's axis, beyond its 50.
  EXPECT_TRUE(Near(shot->At(273, 253), kWhite)) << Str(shot->At(273, 253));
}

TEST_F(MaskTest, OffscreenPassesLeaveWorldMatricesRight) {
  Masked m = AddMasked(&GRoot::inst(), {200, 300});
  m.com->SetMask(m.circle);
  // The passes have to run before the matrices are read, or there would be nothing that could have
  // disturbed them.
  ASSERT_NE(driver->Capture(), nullptr);
  Vec2 g = m.content->LocalToGlobal({10, 20});
  EXPECT_FLOAT_EQ(g.x, 210);
  EXPECT_FLOAT_EQ(g.y, 320);
  // This is the centre of the circle. The mask comes after the content in child order, yet the
  // content must be the one that is hit.
  EXPECT_EQ(GRoot::inst().HitTestStage({250, 350}), m.content);
}

TEST_F(MaskTest, TouchesOutsideTheVisibleAreaMiss) {
  // Mask child kinds, normal and reversed; the content is touchable, the mask is not hit.
  auto svg = std::string(
      "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
      "<rect x='0' y='0' width='20' height='40' fill='#000'/></svg>");
  // The picture is opaque in its left 20 of 40 columns and clear in the rest.
  auto half = gfx::Image::DecodeSvg({reinterpret_cast<const uint8_t*>(svg.data()), svg.size()});
  ASSERT_NE(half, nullptr);
  struct Case {
    const char* what;
    // Builds the mask under the given component, which owns it, and returns a plain pointer for
    // SetMask.
    std::function<GObject*(GComponent*)> makeMask;
    bool reversed;
    Vec2 local;
    bool hits;
  };
  auto ellipse = [](GComponent* c) {
    auto g = GObject::Create<GGraph>();
    g->DrawEllipse(100, 100, Color::Black());
    c->AddChild(g);
    return g.get();
  };
  auto roundRect = [](GComponent* c) {
    auto g = GObject::Create<GGraph>();
    g->DrawRoundRect(100, 100, Color::Black(), {40, 40, 40, 40});
    c->AddChild(g);
    return g.get();
  };
  auto triangle = [](GComponent* c) {
    auto g = GObject::Create<GGraph>();
    g->DrawPolygon(100, 100, {{50, 0}, {100, 100}, {0, 100}}, Color::Black());
    c->AddChild(g);
    return g.get();
  };
  auto image = [half](GComponent* c) {
    auto i = GObject::Create<GImage>();
    i->SetSprite(gfx::Sprite::Whole(half));
    // Stretched from 40 px to 100, the opaque part ends at local x 50, so 20 is covered and 80 is
    // clear.
    i->SetSize(100, 100);
    c->AddChild(i);
    return i.get();
  };
  // The points lie close to the shapes' outlines or clearly to one side. The round rect's corner
  // arc has its centre at (40,40) and radius 40, so (4,4) is about 51 px away and outside, while
  // (2,50) is on the straight part of the edge. The triangle's left side is at x 40 when y is 20,
  // so (10,20) misses, though a test against its bounding box would hit.
  const Case cases[] = {
      {"ellipse centre", ellipse, false, {50, 50}, true},
      {"ellipse corner", ellipse, false, {3, 3}, false},
      {"ellipse corner reversed", ellipse, true, {3, 3}, true},
      {"ellipse centre reversed", ellipse, true, {50, 50}, false},
      {"round rect corner", roundRect, false, {4, 4}, false},
      {"round rect edge", roundRect, false, {2, 50}, true},
      {"triangle inside", triangle, false, {50, 80}, true},
      {"triangle outside", triangle, false, {10, 20}, false},
      {"image opaque half", image, false, {20, 50}, true},
      {"image clear half", image, false, {80, 50}, false},
      {"image clear half reversed", image, true, {80, 50}, true},
  };
  for (const Case& c : cases) {
    auto* com = AddBox(&GRoot::inst(), "com", {100, 100}, {100, 100});
    // AddBox makes the component opaque. That is undone so that a miss falls through to the root,
    // which the cases without a hit expect, instead of stopping at the component.
    com->SetOpaque(false);
    auto* content = AddGraph(com, "content");
    content->DrawRect(100, 100, 0, Color::Black(), Color::Rgb(0xFF0000));
    GObject* mask = c.makeMask(com);
    com->SetMask(mask, c.reversed);
    GObject* hit = GRoot::inst().HitTestStage(Vec2{100, 100} + c.local);
    EXPECT_EQ(hit, c.hits ? content : static_cast<GObject*>(&GRoot::inst())) << c.what;
    // The cases use the same place on the stage, so an earlier component must not stay under the
    // next one.
    com->Dispose();
  }
}

TEST_F(MaskTest, ClickThroughTheHiddenPartDoesNotReachTheContent) {
  Masked m = AddMasked(&GRoot::inst(), {100, 100});
  m.com->SetMask(m.circle);
  int clicks = 0;
  m.content->onClick.Add([&] { ++clicks; });
  driver->Tap({104, 104});  // a corner: hidden
  // The clicks are read after two more frames, which gives the press and the release time to be
  // handled.
  driver->Step(2);
  EXPECT_EQ(clicks, 0);
  driver->Tap({150, 150});
  driver->Step(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MaskTest, RemovingTheMaskChildDropsTheMask) {
  Masked m = AddMasked(&GRoot::inst(), {100, 100});
  m.com->SetMask(m.circle);
  m.com->RemoveChild(m.circle, true);
  EXPECT_EQ(m.com->mask(), nullptr);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // Neither candidate covers the top-right corner, so it is red once the mask is gone; under the
  // circle mask it would be white.
  EXPECT_TRUE(Near(shot->At(196, 104), kRed)) << Str(shot->At(196, 104));

  platform::LogCapture log;
  // Never added to the component, so SetMask must refuse it, warn and leave the mask empty.
  auto stranger = GObject::Create<GGraph>();
  m.com->SetMask(stranger.get());
  EXPECT_EQ(m.com->mask(), nullptr);
  EXPECT_TRUE(log.Contains("is not a child", platform::LogLevel::Warning));
}

TEST_F(MaskTest, SnapshotAndPaintingModeShowTheSubtree) {
  Masked m = AddMasked(&GRoot::inst(), {100, 100});
  // The left half would paint black over half of the circle and spoil the colours compared below.
  m.leftHalf->SetVisible(false);
  m.com->SetMask(m.circle);

  // A snapshot: the component's own size, mask applied, as taken.
  auto snap = m.com->RenderToImage();
  ASSERT_NE(snap, nullptr);
  ASSERT_EQ(snap->width(), 100);
  ASSERT_EQ(snap->height(), 100);
  EXPECT_EQ(snap->At(50, 50), kRed);
  // Outside the circle the snapshot is transparent rather than white: the sheet behind the
  // component is not part of it.
  EXPECT_EQ(snap->At(2, 2).a, 0);
  m.content->SetColor(Color::Rgb(0x00FF00));
  EXPECT_EQ(snap->At(50, 50), kRed) << "a snapshot does not follow later changes";

  // Painting mode: one picture, updated in place each frame it is drawn, which a loader
  // can show.
  m.com->SetPaintingMode(true);
  // The picture is asked for after a frame has been drawn, because drawing is what fills it.
  ASSERT_NE(driver->Capture(), nullptr);
  auto picture = m.com->paintingImage();
  ASSERT_NE(picture, nullptr);
  auto loader = UIObjectFactory::NewLoader();
  loader->SetXY(300, 100);
  loader->SetSize(100, 100);
  loader->SetTexture(picture);
  GRoot::inst().AddChild(loader);
  // The loader already has the picture. The new colour must reach it without another SetTexture,
  // through the same image object.
  m.content->SetColor(Color::Rgb(0x0000FF));
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(m.com->paintingImage(), picture);
  const Rgba8 blue{0, 0, 255, 255};
  EXPECT_EQ(picture->At(50, 50), blue);
  // Compares the component at x 100 with its copy at x 300. (3,3) is outside the circle; the other
  // points are inside, (97,50) just 3 px from the edge.
  for (Vec2 p : {Vec2{50, 50}, Vec2{3, 3}, Vec2{97, 50}, Vec2{20, 80}}) {
    Rgba8 a = shot->At(100 + static_cast<int>(p.x), 100 + static_cast<int>(p.y));
    Rgba8 b = shot->At(300 + static_cast<int>(p.x), 100 + static_cast<int>(p.y));
    EXPECT_TRUE(Near(a, b)) << p.x << "," << p.y << ": " << Str(a) << " vs " << Str(b);
  }
  EXPECT_TRUE(Near(shot->At(350, 150), blue));
  // The clear corner of the picture lets the white sheet through in the loader too.
  EXPECT_TRUE(Near(shot->At(303, 103), kWhite));
}

TEST_F(MaskTest, PaintedComponentWorksAsAMaskAndNests) {
  // A painting-mode component (a disc) as the mask of another, inside a third one in
  // painting mode: targets nest and each pass restores the one it found.
  auto* outer = AddBox(&GRoot::inst(), "outer", {50, 50}, {300, 300});
  // Three levels are painted into one another: outer holds inner, inner is masked, and its mask is
  // itself in painting mode.
  outer->SetPaintingMode(true);
  auto* inner = AddBox(outer, "inner", {100, 100}, {100, 100});
  auto* content = AddGraph(inner, "content");
  content->DrawRect(100, 100, 0, Color::Black(), Color::Rgb(0xFF0000));
  auto* maskCom = AddBox(inner, "maskCom", {0, 0}, {100, 100});
  maskCom->SetPaintingMode(true);
  AddGraph(maskCom, "disc")->DrawEllipse(100, 100, Color::Black());
  inner->SetMask(maskCom);
  // Added to the root after outer, so it is drawn when the nested passes are over. If the screen
  // were not the target again by then, it would be missing from the capture.
  auto* after = AddGraph(&GRoot::inst(), "after");
  after->SetXY(400, 400);
  after->DrawRect(50, 50, 0, Color::Black(), Color::Rgb(0x00FF00));

  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // The inner square spans (150,150)-(250,250) on the screen.
  EXPECT_TRUE(Near(shot->At(200, 200), kRed)) << Str(shot->At(200, 200));
  EXPECT_TRUE(Near(shot->At(153, 153), kWhite)) << Str(shot->At(153, 153));
  EXPECT_TRUE(Near(shot->At(425, 425), Rgba8{0, 255, 0, 255})) << "drawn on the screen after the passes";
  // Hits follow the painted mask's picture.
  EXPECT_EQ(GRoot::inst().HitTestStage({200, 200}), content);
  // Local (3,3) is inside the mask component's square but outside its disc, so testing the mask's
  // bounds alone would hit here.
  EXPECT_NE(GRoot::inst().HitTestStage({153, 153}), content);
}

// Read-backs of the last frame drawn.
int Readbacks(platform::HeadlessDriver& d) { return d.app().host()->renderer()->lastFrameStats().readbacks; }

TEST_F(MaskTest, AMaskedPictureIsPaintedAgainOnlyWhenItsSubtreeChanges) {
  Masked m = AddMasked(&GRoot::inst(), {100, 100});
  m.leftHalf->SetVisible(false);
  m.com->SetMask(m.circle);
  auto* label = AddGraph(m.com, "label");
  label->DrawRect(20, 20, 0, Color::Black(), Color::Rgb(0x00FF00));
  label->SetXY(40, 40);
  driver->Step();
  EXPECT_GT(Readbacks(*driver), 0) << "the first frame paints";
  // The statistics describe the last frame drawn, so the count below belongs to the third of these
  // frames.
  driver->Step(3);
  EXPECT_EQ(Readbacks(*driver), 0) << "nothing changed";

  struct Change {
    const char* what;
    std::function<void()> apply;
    Vec2 probe;
    Rgba8 want;
    // True unless a row says otherwise; moving by whole pixels is the one case that reuses the
    // picture.
    bool repaints = true;
  };
  // The rows build on one another. The label first covers local 40 to 60, so (150,150) shows its
  // blue; moved to x 10 it uncovers the red there. After the resize the circle has radius 30 about
  // (30,30), so (185,150), local (85,50), is cut off, and (330,130) is the middle of that small
  // circle once the component stands at x 300.
  const Change changes[] = {
      {"a child's colour", [&] { label->SetColor(Color::Rgb(0x0000FF)); }, {150, 150}, {0, 0, 255, 255}},
      {"a child moved", [&] { label->SetXY(10, 40); }, {150, 150}, kRed},
      {"a child hidden", [&] { m.content->SetVisible(false); }, {170, 170}, kWhite},
      {"the mask resized", [&] {
         m.content->SetVisible(true);
         m.circle->SetSize(60, 60);
       }, {185, 150}, kWhite},
      // By whole pixels: the same picture, shown elsewhere.
      {"the component moved", [&] { m.com->SetXY(300, 100); }, {330, 130}, kRed, false},
      {"the component moved by half a pixel", [&] { m.com->SetXY(300.5f, 100); }, {330, 130}, kRed},
  };
  for (const Change& c : changes) {
    c.apply();
    driver->Step();
    // Read straight after the step, before Capture has a chance to change the statistics.
    EXPECT_EQ(Readbacks(*driver) > 0, c.repaints) << c.what;
    auto shot = driver->Capture();
    ASSERT_NE(shot, nullptr);
    Rgba8 got = shot->At(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y));
    EXPECT_TRUE(Near(got, c.want)) << c.what << ": " << Str(got);
    // A further frame without changes must settle again: one change may not cause repainting on
    // and on.
    driver->Step();
    EXPECT_EQ(Readbacks(*driver), 0) << c.what << ", then nothing";
  }
}

// A mask that jumps to a larger scale is carried for a frame by the raster of its old
// scale; the picture is made again until its own raster is in it, not kept blurred.
TEST_F(MaskTest, AMaskThatJumpsInScaleEndsAsSharpAsOneDrawnAtThatScale) {
  auto add = [](Vec2 xy, float scale) {
    Masked m = AddMasked(&GRoot::inst(), xy);
    m.leftHalf->SetVisible(false);
    // A triangle in place of the circle gives a long slanted edge, where a blurred mask shows up
    // best.
    m.circle->DrawPolygon(100, 100, {{0, 0}, {100, 0}, {0, 100}}, Color::Black());
    m.com->SetMask(m.circle);
    m.com->SetScale(scale);
    return m;
  };
  Masked jumped = add({100, 100}, 0.25f);
  add({300, 100}, 1);  // drawn at full scale from the start
  // Gives the small mask time to settle at its quarter scale, so that the change below really is a
  // jump from a finished picture.
  driver->Step(4);
  jumped.com->SetScale(1);
  // Leaves frames for the raster of the new scale to arrive and for the picture to be made with
  // it.
  driver->Step(6);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // The largest difference in any of r, g and b over the whole square, so one blurred edge pixel
  // is enough to fail.
  int worst = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const Rgba8 a = shot->At(100 + x, 100 + y), b = shot->At(300 + x, 100 + y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  EXPECT_LE(worst, 8) << "the jumped mask's edge differs from the steady one's";
}

TEST_F(MaskTest, APaintedPictureKeepsItsVersionWhileNothingInsideChanges) {
  // Nested: a masked component inside one in painting mode; a change deep inside
  // reaches the outer picture.
  auto* outer = AddBox(&GRoot::inst(), "outer", {50, 50}, {300, 300});
  outer->SetPaintingMode(true);
  Masked m = AddMasked(outer, {100, 100});
  m.leftHalf->SetVisible(false);
  m.com->SetMask(m.circle);
  driver->Step(2);
  auto picture = outer->paintingImage();
  ASSERT_NE(picture, nullptr);
  // The version tells a repaint from a reuse, which the pointer cannot do, since the picture is
  // updated in place.
  const uint64_t version = picture->version();
  driver->Step(3);
  EXPECT_EQ(picture->version(), version);
  EXPECT_EQ(Readbacks(*driver), 0);
  m.content->SetColor(Color::Rgb(0x0000FF));
  // One frame has to carry the change through both levels: the masked picture first, then the
  // outer one that contains it.
  driver->Step();
  EXPECT_NE(picture->version(), version);
  // The inner component stands at (100,100), so its middle is at (150,150) in the outer picture.
  EXPECT_EQ(picture->At(150, 150), (Rgba8{0, 0, 255, 255}));
}

TEST_F(MaskTest, PackageAttributesSetTheMask) {
  // The mask in a component's own definition is the default. An instance can replace it and
  // reverse it, as "swapped" does, and an inline component can name its own child. A name that
  // matches no child is reported and the default stays, so "bad" keeps "circle".
  ASSERT_NE(UIPackage::AddPackageFromText(R"(
    <package name="MaskPkg">
      <component name="Item" size="100,100" mask="circle">
        <graph name="content" size="100,100" shape="rect" fill="#FF0000"/>
        <graph name="circle" size="100,100" shape="ellipse"/>
        <graph name="square" size="50,50" shape="rect"/>
      </component>
      <component name="Screen" size="400,200">
        <component name="plain" src="Item"/>
        <component name="swapped" src="Item" xy="100,0" mask="square" reversed="true"/>
        <component name="inline" xy="200,0" size="100,100" mask="m" paintingMode="true">
          <graph name="m" size="100,100" shape="ellipse"/>
        </component>
        <component name="bad" src="Item" xy="300,0" mask="nothing"/>
      </component>
    </package>)",
                                          "Ui/MaskPkg"),
            nullptr);
  // Started after the package is added, so the count below covers what creating the screen logs
  // and nothing from reading the package.
  platform::LogCapture log;
  auto screen = UIPackage::CreateObject<GComponent>("MaskPkg", "Screen");
  ASSERT_NE(screen, nullptr);
  struct Want {
    const char* child;
    const char* mask;
    bool reversed, painting;
  };
  const Want wants[] = {{"plain", "circle", false, false},
                        {"swapped", "square", true, false},
                        {"inline", "m", false, true},
                        {"bad", "circle", false, false}};
  for (const Want& w : wants) {
    auto* c = screen->GetChild<GComponent>(w.child);
    ASSERT_NE(c, nullptr) << w.child;
    ASSERT_NE(c->mask(), nullptr) << w.child;
    EXPECT_EQ(c->mask()->name, w.mask) << w.child;
    EXPECT_EQ(c->reversedMask(), w.reversed) << w.child;
    EXPECT_EQ(c->paintingMode(), w.painting) << w.child;
  }
  EXPECT_TRUE(log.Contains("mask \"nothing\"", platform::LogLevel::Warning));
  // Just the one warning, so the three valid masks were set silently.
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace gui
