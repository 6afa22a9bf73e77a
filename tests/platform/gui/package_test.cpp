/*
 * Covers the way from package XML to live objects: loading files with their dependencies and
 * includes, finding items by name or id URL, and building components with their children,
 * controllers, groups and relations. Most tests build the Dialog item of the Main fixture package
 * and look at the result, or drive it with clicks and pointer moves. Lookups and input that fail
 * are expected to give null or a default together with a Warning, which the tests read through a
 * log capture. Packages, extensions and the string source are set through static calls, so each
 * test sets what it needs before it builds an object.
 */
#include "platform/gui/package.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/core/log.h"
#include "platform/gfx/assets.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"

namespace gui {
namespace {

// A view class bound to the Badge item: binds its child when constructed.
class BadgeView : public GComponent {
 public:
  // Shared by all instances, so SetUp puts it back to zero before each test counts.
  static inline int constructed = 0;
  GTextField* count = nullptr;
  // The children are already built when this hook runs; otherwise the lookup of count would find
  // nothing.
  void ConstructFromXML(const pugi::xml_node&) override {
    ++constructed;
    count = GetChild<GTextField>("count");
  }
};

class PackageTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    roots.Use();
    gfx::RegisterImageLoaders();
    BadgeView::constructed = 0;
  }
  // Undoes SetUp in reverse, so the GUI is torn down while the fixture roots are still in use.
  void TearDown() override {
    GuiTest::TearDown();
    roots.Restore();
  }
  // Uses EXPECT because the ASSERT macros return without a value and do not compile in a function
  // that returns one. Callers must keep the returned pointer: the raw child pointers they take
  // from the dialog are good only while it lives.
  std::shared_ptr<GComponent> Dialog() {
    EXPECT_NE(UIPackage::AddPackage("Ui/Main"), nullptr);
    return UIPackage::CreateObject<GComponent>("Main", "Dialog");
  }
  testing::FixtureRoots roots;
};

TEST_F(PackageTest, LoadsAPackageAndItsDependency) {
  UIPackage* main = UIPackage::AddPackage("Ui/Main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->name(), "Main");
  EXPECT_EQ(main->id(), "main0001");
  ASSERT_NE(UIPackage::GetByName("Common"), nullptr);  // through depends=
  EXPECT_EQ(UIPackage::AddPackage("Ui/Main"), main);   // added once
  EXPECT_EQ(UIPackage::GetById("cmn00001"), UIPackage::GetByName("Common"));
}

TEST_F(PackageTest, BuildsChildrenOfEveryKindWithTheirAttributes) {
  auto dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->size(), (Vec2{400, 300}));
  EXPECT_TRUE(dialog->opaque());
  EXPECT_EQ(dialog->resourceURL(), "ui://Main/Dialog");

  auto* caption = dialog->GetChild<GTextField>("caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "你好");
  EXPECT_EQ(caption->fontSize(), 28);
  EXPECT_EQ(caption->xy(), (Vec2{20, 20}));
  // The exact width depends on the font, so only a width above zero is asked for.
  EXPECT_GT(caption->width(), 0);  // auto-sized to its text

  auto* ok = dialog->GetChild<GButton>("btnOk");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->title(), "Go");
  EXPECT_EQ(ok->titleObject()->text(), "Go");
  EXPECT_EQ(ok->xy(), (Vec2{140, 230}));
  EXPECT_EQ(ok->resourceURL(), "ui://Common/Button");

  auto* panel = dialog->GetChild<GComponent>("panel");
  ASSERT_NE(panel, nullptr);
  auto* frame = panel->GetChild<GImage>("frame");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->sprite(), nullptr);
  EXPECT_EQ(frame->sprite()->border, (gfx::SliceBorder{8, 8, 8, 8}));
  EXPECT_EQ(frame->size(), (Vec2{380, 140}));
  auto* icon = panel->GetChild<GLoader>("icon");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->content(), nullptr);
  // The picture comes from a package item drawn as a shape, so the loader holds a built GGraph as
  // its content and not a sprite.
  EXPECT_EQ(icon->content()->As<GGraph>()->shape(), GGraph::Shape::Ellipse);
  EXPECT_EQ(icon->contentRect(), (Rect{0, 0, 40, 40}));  // 20x20 scaled to fit 40x40
  auto* check = panel->GetChild<GButton>("check");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->mode(), ButtonMode::Check);
  EXPECT_TRUE(check->selected());

  auto* star = dialog->GetChild<GGraph>("star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->group(), dialog->GetChild<GGroup>("extras"));
}

TEST_F(PackageTest, ItemExtensionAppliesToNestedChildrenAndItsHookRunsOnce) {
  // Must come before Dialog(), which builds the badge. The class is registered under the name URL
  // although the dialog places the child by id, so both forms have to lead to the same item.
  UIObjectFactory::SetPackageItemExtension<BadgeView>("ui://Common/Badge");
  auto dialog = Dialog();
  auto* badge = dialog->GetChild<BadgeView>("badge");  // placed by its id URL
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->count, nullptr);
  EXPECT_EQ(badge->count->text(), "0");
  // One badge, one call: building it as a nested child must not run the hook a second time.
  EXPECT_EQ(BadgeView::constructed, 1);
  EXPECT_EQ(badge->xy(), (Vec2{320, 10}));
}

TEST_F(PackageTest, ItemExtensionRegisteredByIdUrl) {
  // The reverse of the test above: registered by id before this test loads Common, then created by
  // name. The registration has to be matched even though it was made ahead of the package.
  UIObjectFactory::SetPackageItemExtension<BadgeView>("ui://cmn00001d0");
  ASSERT_NE(UIPackage::AddPackage("Ui/Common"), nullptr);
  auto badge = UIPackage::CreateObjectFromURL<BadgeView>("ui://Common/Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(BadgeView::constructed, 1);
}

TEST_F(PackageTest, UrlsInBothFormsNameTheSameItem) {
  ASSERT_NE(UIPackage::AddPackage("Ui/Common"), nullptr);
  EXPECT_EQ(UIPackage::GetItemURL("Common", "Button"), "ui://Common/Button");
  // An id URL is the package id followed directly by the item id with no slash: cmn00001 and b0.
  // Normalizing turns it into the name form and leaves a name URL as it is.
  EXPECT_EQ(UIPackage::NormalizeURL("ui://cmn00001b0"), "ui://Common/Button");
  EXPECT_EQ(UIPackage::NormalizeURL("ui://Common/Button"), "ui://Common/Button");
  EXPECT_EQ(UIPackage::GetItemByURL("ui://cmn00001b0"), UIPackage::GetItemByURL("ui://Common/Button"));
  EXPECT_NE(UIPackage::CreateObjectFromURL<GButton>("ui://cmn00001b0"), nullptr);
  // The package id is known here but no item has the id zz, so the lookup gives null.
  EXPECT_EQ(UIPackage::GetItemByURL("ui://cmn00001zz"), nullptr);
}

struct MissingCase {
  const char* kind;
  // A function, because each kind of part is asked for through a different getter. It returns true
  // when the lookup gave null.
  std::function<bool(GComponent&)> lookupIsNull;
  const char* missing;
};

TEST_F(PackageTest, MissingPartsAreNullWithAWarningNamingThem) {
  auto dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  // In the typed row caption does exist, but as a GTextField. Asking for it as a GButton must give
  // null and a warning, just like a child that is not there.
  const MissingCase cases[] = {
      {"child", [](GComponent& c) { return c.GetChild("btnNope") == nullptr; }, "btnNope"},
      {"typed child", [](GComponent& c) { return c.GetChild<GButton>("caption") == nullptr; }, "caption"},
      {"controller", [](GComponent& c) { return c.GetController("theme") == nullptr; }, "theme"},
      {"transition", [](GComponent& c) { return c.GetTransition("tOpen") == nullptr; }, "tOpen"},
  };
  for (const auto& c : cases) {
    // A new capture for each row. With a shared one, the check for "Dialog" would already be met
    // by the warning of an earlier row.
    platform::LogCapture log;
    EXPECT_TRUE(c.lookupIsNull(*dialog)) << c.kind;
    EXPECT_TRUE(log.Contains(c.missing, platform::LogLevel::Warning)) << c.kind;
    EXPECT_TRUE(log.Contains("Dialog", platform::LogLevel::Warning)) << c.kind;
  }
}

TEST_F(PackageTest, MissingPackagesItemsAndBrokenFilesAreWarnedAboutNotFatal) {
  platform::LogCapture log;
  EXPECT_EQ(UIPackage::CreateObject("Nope", "Dialog"), nullptr);
  EXPECT_TRUE(log.Contains("Nope", platform::LogLevel::Warning));
  ASSERT_NE(UIPackage::AddPackage("Ui/Common"), nullptr);
  EXPECT_EQ(UIPackage::CreateObject("Common", "Ghost"), nullptr);
  EXPECT_TRUE(log.Contains("Ghost", platform::LogLevel::Warning));
  // The XML breaks off inside a tag. The load gives null, and nothing may stay registered under
  // the name Bad.
  EXPECT_EQ(UIPackage::AddPackageFromText("<package name='Bad'><component", "Ui/Bad"), nullptr);
  EXPECT_EQ(UIPackage::GetByName("Bad"), nullptr);
  // A child naming a missing item is skipped; the rest is built.
  UIPackage* p = UIPackage::AddPackageFromText(
      "<package name='Half'><component name='A' size='10,10'>"
      "<component name='gone' src='ui://Nowhere/X'/><graph name='kept' size='5,5' shape='rect'/>"
      "</component></package>",
      "Ui/Half");
  ASSERT_NE(p, nullptr);
  auto a = UIPackage::CreateObject<GComponent>("Half", "A");
  ASSERT_NE(a, nullptr);
  // One child, not two: the missing one leaves no placeholder behind.
  EXPECT_EQ(a->numChildren(), 1);
  EXPECT_NE(a->FindChild("kept"), nullptr);
  EXPECT_TRUE(log.Contains("ui://Nowhere/X", platform::LogLevel::Warning));
}

// A bad attribute value: one Warning naming the package, the item, the object and
// the attribute, and the attribute's default in its place, so the screen still shows.
TEST_F(PackageTest, BadAttributeValuesAreWarnedAboutAndFallBackToTheirDefaults) {
  // A pair is taken whole or not at all: "inf,5" gives (0, 0) and not (0, 5). 1e39 is too large
  // for a float, and 0x1p3, which is 8 in C notation, is refused as well. "2.5" for the sorting
  // order falls back to 0 and is not cut to 2.
  struct Case {
    const char* attr;   // as written on the <text> child "label" of item "Screen"
    const char* value;
    std::function<void(GTextField&)> check;
  } cases[] = {
      {"xy", "1e39,-nan", [](GTextField& t) { EXPECT_EQ(t.xy(), Vec2(0, 0)); }},
      {"xy", "inf,5", [](GTextField& t) { EXPECT_EQ(t.xy(), Vec2(0, 0)); }},
      {"x", "0x1p3", [](GTextField& t) { EXPECT_EQ(t.x(), 0); }},
      // A size that does not read is no size: the field sizes itself to its text.
      {"size", "-99999999999,abc", [](GTextField& t) { EXPECT_GT(t.width(), 0); }},
      {"size", "-5,20", [](GTextField& t) { EXPECT_GT(t.width(), 0); }},
      {"width", "wide", [](GTextField& t) { EXPECT_GT(t.width(), 0); }},
      {"fontSize", "-5", [](GTextField& t) { EXPECT_EQ(t.fontSize(), UIConfig::defaultFontSize); }},
      {"fontSize", "0", [](GTextField& t) { EXPECT_EQ(t.fontSize(), UIConfig::defaultFontSize); }},
      {"fontSize", "nan", [](GTextField& t) { EXPECT_EQ(t.fontSize(), UIConfig::defaultFontSize); }},
      {"sortingOrder", "2.5", [](GTextField& t) { EXPECT_EQ(t.sortingOrder(), 0); }},
      {"color", "#GG0000", [](GTextField& t) { EXPECT_EQ(t.color(), UIConfig::defaultTextColor); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attr) + "=" + c.value);
    // A new name for each row, so that it loads its own package and does not meet the one added by
    // the row before.
    const std::string pkg = "Attrs" + std::to_string(n++);
    const std::string xml = "<package name='" + pkg + "'><component name='Screen' size='640,1136'>"
                            "<text name='label' " + c.attr + "='" + c.value + "' text='Hello'/>"
                            "</component></package>";
    // Opened before the package is added, so it catches warnings from loading as well as from
    // building the object.
    platform::LogCapture log;
    ASSERT_NE(UIPackage::AddPackageFromText(xml, "Ui/" + pkg), nullptr);
    auto screen = UIPackage::CreateObject<GComponent>(pkg, "Screen");
    ASSERT_NE(screen, nullptr);
    auto* label = screen->GetChild<GTextField>("label");
    ASSERT_NE(label, nullptr);
    c.check(*label);
    std::vector<std::string> warnings;
    for (const auto& line : log.lines())
      if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
    // Exactly one, even where both halves of a pair are bad, as in "-99999999999,abc".
    ASSERT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings[0]);
    for (const std::string& part : {"UIPackage " + pkg, std::string("item \"Screen\""),
                                    std::string("object \"Screen/label\""),
                                    std::string(c.attr) + "=\"" + c.value + "\""})
      EXPECT_NE(warnings[0].find(part), std::string::npos) << warnings[0] << " lacks " << part;
  }

  // The item's own size, read when the package loads, names the item.
  platform::LogCapture log;
  ASSERT_NE(UIPackage::AddPackageFromText("<package name='Sized'><component name='Panel' size='abc'/></package>",
                                          "Ui/Sized"),
            nullptr);
  EXPECT_TRUE(log.Contains("UIPackage Sized: item \"Panel\": size=\"abc\"", platform::LogLevel::Warning));
}

TEST_F(PackageTest, IncludedPartsAddTheirItemsAndBadIncludesAreRefused) {
  platform::LogCapture log;
  UIPackage* p = UIPackage::AddPackage("Ui/Split");
  // The package still loads: a refused include or item costs only itself, not the rest of Split.
  ASSERT_NE(p, nullptr);
  // Items of the part (and of a part it includes, relative to itself) join the package.
  for (const char* name : {"Head", "Extra", "Deep", "Tail"})
    EXPECT_NE(UIPackage::CreateObject<GComponent>("Split", name), nullptr) << name;
  auto extra = UIPackage::CreateObject<GComponent>("Split", "Extra");
  ASSERT_NE(extra, nullptr);
  EXPECT_NE(extra->FindChild("inner"), nullptr);
  EXPECT_EQ(UIPackage::CreateObject<GComponent>("Split", "Deep")->resourceURL(), "ui://Split/Deep");
  // A path leaving the folder, a missing file and a reused id are refused with Warnings.
  EXPECT_TRUE(log.Contains("refused include \"../Main.xml\"", platform::LogLevel::Warning));
  // The refused path pointed at Main.xml, and no package of that name may have appeared because of
  // it.
  EXPECT_EQ(UIPackage::GetByName("Main"), nullptr);
  EXPECT_TRUE(log.Contains("Split/missing.xml", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("id \"h1\"", platform::LogLevel::Warning));
  EXPECT_EQ(UIPackage::CreateObject("Split", "Again"), nullptr);
}

TEST_F(PackageTest, StringSourceReplacesDesignedTextsByKey) {
  std::vector<std::string> keys;
  // Set before the dialog is built, so that its texts pass through here. The lambda holds keys by
  // reference and may be called only while this test runs.
  UIPackage::SetStringSource([&](std::string_view pkg, std::string_view key, std::string_view designed) {
    keys.push_back(std::string(pkg) + ":" + std::string(key));
    if (designed == "你好") return std::string("Hello");
    if (designed == "Go") return std::string("Go!");
    // The returned text is the one shown, so a text without a translation has to be handed back as
    // designed.
    return std::string(designed);
  });
  auto dialog = Dialog();
  EXPECT_EQ(dialog->GetChild<GTextField>("caption")->text(), "Hello");
  EXPECT_EQ(dialog->GetChild<GButton>("btnOk")->title(), "Go!");
  auto has = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
  EXPECT_TRUE(has("Main:Dialog/caption"));
  EXPECT_TRUE(has("Main:Dialog/btnOk"));
  EXPECT_TRUE(has("Common:Button/title"));  // nested items keep their own keys
  EXPECT_TRUE(has("Common:Badge/count"));
}

TEST_F(PackageTest, RelatedControllerMakesARadioGroup) {
  auto dialog = Dialog();
  auto* tabs = dialog->GetController("tabs");
  auto* tab1 = dialog->GetChild<GButton>("tab1");
  auto* tab2 = dialog->GetChild<GButton>("tab2");
  ASSERT_TRUE(tabs && tab1 && tab2);
  // The dialog starts on the second page, so clicking tab1 below is a real change.
  EXPECT_EQ(tabs->selectedPage(), "second");
  EXPECT_FALSE(tab1->selected());
  EXPECT_TRUE(tab2->selected());
  int changed = 0;
  tab1->onChanged.Add([&] { ++changed; });
  // One click has to go all the way round: tab1 selects its page in the controller, and the
  // controller then takes the selection from tab2, which was never touched.
  tab1->FireClick();
  EXPECT_EQ(tabs->selectedPage(), "first");
  EXPECT_EQ(tabs->previousPage(), "second");
  EXPECT_TRUE(tab1->selected());
  EXPECT_FALSE(tab2->selected());
  EXPECT_EQ(changed, 1);
  // Now the other way: code sets the page, and the buttons follow without a click. Index 1 is the
  // page "second".
  tabs->SetSelectedIndex(1);
  EXPECT_TRUE(tab2->selected());
  EXPECT_FALSE(tab1->selected());
}

TEST_F(PackageTest, ButtonPagesFollowPressHoverAndEnabled) {
  auto dialog = Dialog();
  // Pointer input is routed through the root, so the dialog has to be on it before the router can
  // reach the button.
  GRoot::inst().AddChild(dialog);
  auto* ok = dialog->GetChild<GButton>("btnOk");
  Controller* look = ok->GetController("button");
  ASSERT_NE(look, nullptr);
  int clicks = 0;
  ok->onClick.Add([&] { ++clicks; });
  auto& r = InputRouter::inst();
  // Taken once in stage coordinates, as the router takes stage points and the button does not move
  // during the test.
  Vec2 inside = ok->LocalToGlobal({60, 24});
  r.PointerDown(0, inside);
  EXPECT_EQ(look->selectedPage(), "down");
  r.PointerMove(0, inside + Vec2{0, 200});  // dragged off: up again while held
  EXPECT_EQ(look->selectedPage(), "up");
  r.PointerMove(0, inside);
  EXPECT_EQ(look->selectedPage(), "down");
  r.PointerUp(0, inside);
  EXPECT_EQ(look->selectedPage(), "over");  // the mouse still hovers
  // Leaving and coming back while held does not spoil the click, and it counts once.
  EXPECT_EQ(clicks, 1);
  r.PointerMove(0, {5, 5});
  EXPECT_EQ(look->selectedPage(), "up");

  ok->SetEnabled(false);
  EXPECT_EQ(look->selectedPage(), "disabled");
  EXPECT_FALSE(ok->grayed());  // the page shows it
  EXPECT_FALSE(ok->enabled());
  // The same point that clicked before; a disabled button must swallow the tap or let it pass
  // without firing onClick.
  Tap(inside);
  EXPECT_EQ(clicks, 1);
  ok->SetEnabled(true);
  EXPECT_EQ(look->selectedPage(), "up");
}

TEST_F(PackageTest, RelationsFollowTheParentSize) {
  auto dialog = Dialog();
  auto* ok = dialog->GetChild<GButton>("btnOk");
  ok->SetSize(200, 60);
  // The background follows its parent to 200x60, while the title keeps the 120x48 it had.
  EXPECT_EQ(ok->GetChild("bg")->size(), (Vec2{200, 60}));
  EXPECT_EQ(ok->GetChild("title")->size(), (Vec2{120, 48}));  // no relation there
}

TEST_F(PackageTest, HidingAGroupHidesAndUnhooksItsMembers) {
  auto dialog = Dialog();
  GRoot::inst().AddChild(dialog);
  auto* group = dialog->GetChild<GGroup>("extras");
  auto* star = dialog->GetChild("star");
  Vec2 p = star->LocalToGlobal({15, 15});
  // The point lies 15 px inside the star. Star is hit first, so it lies above bg there, which
  // makes the second hit test below meaningful.
  EXPECT_EQ(GRoot::inst().HitTestStage(p), star);
  group->SetVisible(false);
  // Only the group was told to hide; the member takes its state from there.
  EXPECT_FALSE(star->internalVisible());
  EXPECT_EQ(GRoot::inst().HitTestStage(p), dialog->GetChild("bg"));  // what lies below
  group->SetVisible(true);
  group->SetXY(group->x() + 10, group->y());
  // Moving the group by 10 carries the star along, from 360 to 370.
  EXPECT_EQ(star->x(), 370);
}

TEST_F(PackageTest, RemovedPackageLeavesBuiltObjectsWorking) {
  auto dialog = Dialog();
  // The dialog holds objects built from both packages. They must not reach back into a removed
  // package for their URL or text, so both are read again afterwards.
  UIPackage::RemovePackage("Common");
  EXPECT_EQ(UIPackage::GetByName("Common"), nullptr);
  auto* ok = dialog->GetChild<GButton>("btnOk");
  EXPECT_EQ(ok->resourceURL(), "ui://Common/Button");
  EXPECT_EQ(ok->titleObject()->text(), "Go");
  UIPackage::RemoveAllPackages();
  EXPECT_TRUE(UIPackage::packages().empty());
}

// A loader class the framework could install for images it fetches itself.
class DeferredLoader : public GLoader {
 public:
  // Holds plain pointers and owns nothing, so an entry is good only while its loader lives. Being
  // static, it outlasts a test and has to be cleared before use.
  static inline std::vector<DeferredLoader*> pending;
  static inline int freed = 0;
  // Plays the end of a fetch at a moment the test chooses, with a 30x10 picture on success.
  void Finish(bool ok) {
    if (ok) {
      auto img = std::make_shared<gfx::Image>(30, 10, gfx::Rgba8{1, 2, 3, 255});
      OnExternalLoaded(gfx::Sprite::Whole(img));
    } else {
      OnExternalLoadFailed();
    }
  }

 protected:
  // Only notes the request. The loader therefore has no sprite until Finish is called.
  void LoadExternal() override { pending.push_back(this); }
  void FreeExternal(const std::shared_ptr<gfx::Sprite>&) override { ++freed; }
};

TEST_F(PackageTest, LoaderExtensionTakesOverExternalUrls) {
  // Loaders in a package are then made by this factory, so it has to be set before the component
  // is created. That is why the child can be fetched as a DeferredLoader.
  UIObjectFactory::SetLoaderExtension([] { return std::make_shared<DeferredLoader>(); });
  DeferredLoader::pending.clear();
  DeferredLoader::freed = 0;
  UIPackage* p = UIPackage::AddPackageFromText(
      "<package name='L'><component name='A' size='100,100'>"
      "<loader name='pic' size='60,60' url='http://example/pic.png' fill='scale' align='center' valign='middle'/>"
      "</component></package>",
      "Ui/L");
  ASSERT_NE(p, nullptr);
  auto a = UIPackage::CreateObject<GComponent>("L", "A");
  auto* pic = a->GetChild<DeferredLoader>("pic");
  ASSERT_NE(pic, nullptr);
  ASSERT_EQ(DeferredLoader::pending.size(), 1u);
  EXPECT_EQ(pic->sprite(), nullptr);
  pic->Finish(true);
  ASSERT_NE(pic->sprite(), nullptr);
  // The factor is the smaller of 60/30 and 60/10, which is 2. That gives 60x20, and the free
  // height puts it at y = (60 - 20) / 2 = 20.
  EXPECT_EQ(pic->contentRect(), (Rect{0, 20, 60, 20}));  // 30x10 scaled by 2, centred
  pic->SetURL("");
  // The sprite delivered by Finish is handed back once when the loader lets go of it, and letting
  // go does not count as a failed load.
  EXPECT_EQ(DeferredLoader::freed, 1);
  EXPECT_FALSE(pic->failed());
  pic->SetURL("http://example/missing.png");
  // The same loader has asked again, and back() is its newest request.
  DeferredLoader::pending.back()->Finish(false);
  EXPECT_TRUE(pic->failed());
}

// The box is 2.5 times as wide and 5 times as high as the picture. Scale takes the smaller factor:
// 100x50 with 25 left above and below. ScaleNoBorder takes the larger: 200x100, reaching 50 past
// each side, hence x = -50. ScaleFree uses both factors and loses the proportions.
struct FillCase {
  LoaderFill fill;
  Rect expected;  // a 40x20 picture in a 100x100 box, centred
};

TEST(LoaderFillTest, FillModesPlaceTheContent) {
  const FillCase cases[] = {
      {LoaderFill::None, {30, 40, 40, 20}},           {LoaderFill::Scale, {0, 25, 100, 50}},
      {LoaderFill::ScaleMatchHeight, {-50, 0, 200, 100}}, {LoaderFill::ScaleMatchWidth, {0, 25, 100, 50}},
      {LoaderFill::ScaleFree, {0, 0, 100, 100}},      {LoaderFill::ScaleNoBorder, {-50, 0, 200, 100}},
  };
  for (const auto& c : cases) {
    auto l = GObject::Create<GLoader>();
    l->SetSize(100, 100);
    l->SetAlign(AlignType::Center);
    l->SetVerticalAlign(VertAlignType::Middle);
    l->SetFill(c.fill);
    l->SetTexture(std::make_shared<gfx::Image>(40, 20));
    EXPECT_EQ(l->contentRect(), c.expected) << static_cast<int>(c.fill);
  }
  // With auto size it is the loader that takes the size of the picture, not the picture that is
  // fitted to the loader.
  auto l = GObject::Create<GLoader>();
  l->SetAutoSize(true);
  l->SetTexture(std::make_shared<gfx::Image>(40, 20));
  EXPECT_EQ(l->size(), (Vec2{40, 20}));
}

}  // namespace
}  // namespace gui
