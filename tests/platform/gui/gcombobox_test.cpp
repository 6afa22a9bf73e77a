/*
 * Drives a combo box built from a package through setter calls and taps, and checks its items,
 * selection, drop-down geometry and popup state. The fixture puts the built component on the
 * global root, because taps go to global coordinates and the drop-down is a popup of that root. A
 * counter on onChanged separates picks by touch, which notify, from assignments in code, which do
 * not. Teardown hides the popup before the base fixture cleans up, so an open drop-down does not
 * leak into the next test.
 */
#include "platform/gui/gcombobox.h"

#include <gtest/gtest.h>

#include "gui_test_support.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/gui/scroll_pane.h"
#include "platform/tween/tween.h"

namespace gui {
namespace {

class ComboBoxTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    tween::Tweens::KillAll();
    // Comes before AddPackage, whose path is relative and is looked up under these roots.
    roots.Use();
    ASSERT_NE(UIPackage::AddPackage("Ui/Lists"), nullptr);
    main = UIPackage::CreateObject<GComponent>("Lists", "Main");
    ASSERT_NE(main, nullptr);
    GRoot::inst().AddChild(main);
    box = main->GetChild<GComboBox>("cbLang");
    ASSERT_NE(box, nullptr);
    box->onChanged.Add([this] { ++changes; });
  }
  void TearDown() override {
    GRoot::inst().HidePopup();
    GuiTest::TearDown();
    roots.Restore();
  }
  std::string ShownTitle() const { return box->GetChild("title")->text(); }

  testing::FixtureRoots roots;
  std::shared_ptr<GComponent> main;
  // Points into the tree owned by main and does not keep the box alive.
  GComboBox* box = nullptr;
  int changes = 0;
};

TEST_F(ComboBoxTest, InstanceItemsReplaceTheDesignedOnes) {
  EXPECT_EQ(box->items(), (std::vector<std::string>{"English", "中文", "Deutsch"}));
  EXPECT_EQ(box->values(), (std::vector<std::string>{"en", "zh", "de"}));
  EXPECT_EQ(box->selectedIndex(), 0);
  EXPECT_EQ(box->value(), "en");
  EXPECT_EQ(ShownTitle(), "English");
  EXPECT_EQ(box->visibleItemCount, 2);
  EXPECT_EQ(box->dropdownURL(), "ui://Lists/Dropdown");

  box->SetValue("de");
  EXPECT_EQ(box->selectedIndex(), 2);
  EXPECT_EQ(ShownTitle(), "Deutsch");
  box->SetValue("fr");  // unknown: no change
  EXPECT_EQ(box->selectedIndex(), 2);
  EXPECT_EQ(changes, 0);  // code changes fire nothing

  auto plain = UIPackage::CreateObject<GComboBox>("Lists", "Combo");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->items(), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(plain->value(), "One");  // no values: the text
}

TEST_F(ComboBoxTest, TapOpensTheDropDownAndAPickChangesTheSelection) {
  Tap(box->LocalToGlobal({100, 24}));
  GComponent* drop = box->dropdown();
  ASSERT_NE(drop, nullptr);
  ASSERT_TRUE(box->dropdownShown());
  EXPECT_TRUE(GRoot::inst().IsPopupShowing(drop));
  GList* list = box->list();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->numItems(), 3);
  EXPECT_EQ(list->GetChildAt(1)->text(), "中文");
  EXPECT_EQ(list->selectedIndex(), 0);
  // Two rows of 40 show; the third scrolls. As wide as the box, right under it.
  EXPECT_EQ(drop->size(), Vec2(200, 80));
  EXPECT_EQ(list->size(), Vec2(200, 80));
  // Three rows of 40 make 120 of content in a view 80 high, which leaves 40 to scroll.
  EXPECT_EQ(list->scrollPane()->maxPos().y, 40);
  Vec2 under = box->LocalToGlobal({0, 48});
  EXPECT_EQ(drop->LocalToGlobal({0, 0}), under);

  Tap(under + Vec2{100, 60});  // the second row
  EXPECT_FALSE(box->dropdownShown());
  EXPECT_EQ(box->selectedIndex(), 1);
  EXPECT_EQ(box->value(), "zh");
  EXPECT_EQ(ShownTitle(), "中文");
  EXPECT_EQ(changes, 1);

  // A touch elsewhere closes it and changes nothing.
  Tap(box->LocalToGlobal({100, 24}));
  ASSERT_TRUE(box->dropdownShown());
  // Read through the pointer taken at the first opening, so the list has to survive closing. On
  // reopening it marks the row picked last.
  EXPECT_EQ(list->selectedIndex(), 1);
  Tap({600, 100});
  EXPECT_FALSE(box->dropdownShown());
  EXPECT_EQ(changes, 1);

  // A tap on the box while open closes it and it stays closed.
  Tap(box->LocalToGlobal({100, 24}));
  ASSERT_TRUE(box->dropdownShown());
  Tap(box->LocalToGlobal({100, 24}));
  EXPECT_FALSE(box->dropdownShown());

  // Picking the item already picked closes without a change.
  Tap(box->LocalToGlobal({100, 24}));
  Tap(under + Vec2{100, 60});
  EXPECT_FALSE(box->dropdownShown());
  EXPECT_EQ(changes, 1);
}

TEST_F(ComboBoxTest, DisposingTheBoxTakesItsDropDownAlong) {
  Tap(box->LocalToGlobal({100, 24}));
  GComponent* drop = box->dropdown();
  ASSERT_TRUE(box->dropdownShown());
  // Watches the drop-down without owning it. The plain pointer must not be followed after Dispose,
  // while this one turns null.
  Ref<GComponent> dropRef(drop);
  box->Dispose();
  EXPECT_EQ(dropRef.get(), nullptr);
  EXPECT_FALSE(GRoot::inst().hasAnyPopup());
}

}  // namespace
}  // namespace gui
