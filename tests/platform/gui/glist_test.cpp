/*
 * Exercises GList from layout arithmetic up to drawn pixels. A fixture puts lists on the stage,
 * and its tests compare row positions, selection, clicks and pooling with values worked out by
 * hand. Much of it concerns virtual lists, where a few row objects are handed from item to item as
 * the pane scrolls, so child index and item index differ and each check has to convert between
 * them. A second fixture adds a headless driver, which sends taps and drags through the
 * application and captures the picture.
 */
#include "platform/gui/glist.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/scroll_pane.h"
#include "platform/testing/driver.h"
#include "platform/tween/tween.h"

namespace gui {
namespace {

// Fixed time step fed to the tweens, so that animated scrolling does not depend on the speed of
// the machine.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kRow = "ui://Lists/Row";    // 200x50 radio button with a title
constexpr const char* kTile = "ui://Lists/Tile";  // 60x40

// Tweens are killed both before and after each test, since a glide still running would otherwise
// carry on into the next one.
class ListTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    tween::Tweens::KillAll();
    roots.Use();
    ASSERT_NE(UIPackage::AddPackage("Ui/Lists"), nullptr);
  }
  // Undoes SetUp from the inside out: running tweens stop before the base class tears down, and
  // the roots are restored last.
  void TearDown() override {
    tween::Tweens::KillAll();
    GuiTest::TearDown();
    roots.Restore();
  }

  // The list goes straight onto the stage, which keeps it alive once the local handle is gone;
  // callers get a plain pointer and own nothing.
  static GList* AddList(Vec2 xy, Vec2 size, const char* item) {
    auto list = GObject::Create<GList>();
    list->name = "list";
    list->SetXY(xy);
    list->SetSize(size);
    list->SetDefaultItem(item);
    GRoot::inst().AddChild(list);
    return list.get();
  }
  // Steps the tweens by hand until the pane rests. The cap of 600 steps, ten seconds of tween
  // time, ends the loop even if the pane never stops.
  static void Settle(ScrollPane* pane) {
    for (int i = 0; i < 600 && pane->isMoving(); ++i) tween::Tweens::Update(kFrame, kFrame);
  }
  static std::string Title(GObject* row) { return row->text(); }
  static bool Selected(GObject* row) { return row->asButton() && row->asButton()->selected(); }

  // A 1,000-row virtual column at (20,100), 300x400, rows 50 high 10 apart, titled
  // "Row <index>"; `rendered` collects every row object the renderer was handed.
  GList* VirtualColumn(int count = 1000) {
    // With rows 50 high and a gap of 10, item i starts at y 60 * i, which is the step of 60 the
    // callers pass to ExpectRowsMatchItems. The renderer is installed before SetNumItems because
    // that call already renders rows.
    GList* list = AddList({20, 100}, {300, 400}, kRow);
    list->SetLineGap(10);
    list->itemRenderer = [this](int i, GObject* row) {
      row->SetText("Row " + std::to_string(i));
      rendered.insert(row);
      ++renders;
    };
    list->SetVirtual();
    list->SetNumItems(count);
    return list;
  }
  // Every row in view shows its own item, in item order, at its place.
  static void ExpectRowsMatchItems(GList* list, float rowStep) {
    // Children are walked by child index and converted to item indices, and each item must be one
    // more than the last, so a skipped or doubled row fails. A failed ASSERT leaves this helper
    // but not the test that called it.
    for (int k = 0; k < list->numChildren(); ++k) {
      GObject* row = list->GetChildAt(k);
      int item = list->ChildIndexToItemIndex(k);
      ASSERT_GE(item, 0);
      EXPECT_EQ(Title(row), "Row " + std::to_string(item));
      EXPECT_EQ(row->y(), rowStep * static_cast<float>(item));
      if (k > 0) {
        EXPECT_EQ(item, list->ChildIndexToItemIndex(k - 1) + 1);
      }
    }
  }

  testing::FixtureRoots roots;
  // A set, so its size is the number of distinct row objects used, while renders below counts
  // calls to the renderer.
  std::set<GObject*> rendered;
  int renders = 0;
};

TEST_F(ListTest, LayoutsPlaceTheRows) {
  using L = ListLayoutType;
  struct Case {
    const char* what;
    L layout;
    int lineCount, columnCount;
    float lineGap, columnGap;
    Vec2 view;
    bool autoResize;
    // Expected position of each row; the length of this vector is also the number of items the
    // case creates.
    std::vector<Vec2> xy;
    Vec2 rowSize;
  };
  // Positions follow from 60x40 tiles, the gaps and the view. Three tiles with gaps of 10 fill 200
  // px exactly, so the fourth wraps. Three columns sharing 250 px get (250 - 2 * 5) / 3 = 80 each
  // and start every 85 px; two rows sharing 100 px get (100 - 10) / 2 = 45. A two by two page
  // holds four tiles, so the fifth opens the next page at x 200, one view width along.
  const Case cases[] = {
      {"column", L::SingleColumn, 0, 0, 10, 0, {300, 400}, false, {{0, 0}, {0, 50}, {0, 100}}, {60, 40}},
      {"column, negative gap", L::SingleColumn, 0, 0, -5, 0, {300, 400}, false, {{0, 0}, {0, 35}, {0, 70}}, {60, 40}},
      {"column, rows as wide as the list", L::SingleColumn, 0, 0, 0, 0, {300, 400}, true, {{0, 0}, {0, 40}}, {300, 40}},
      {"row", L::SingleRow, 0, 0, 0, 8, {400, 100}, false, {{0, 0}, {68, 0}, {136, 0}}, {60, 40}},
      {"flow across, wraps at the width", L::FlowHorizontal, 0, 0, 5, 10, {200, 300}, false,
       {{0, 0}, {70, 0}, {140, 0}, {0, 45}, {70, 45}}, {60, 40}},
      {"flow across, two columns", L::FlowHorizontal, 0, 2, 0, 0, {300, 300}, false,
       {{0, 0}, {60, 0}, {0, 40}, {60, 40}, {0, 80}}, {60, 40}},
      {"flow across, three columns share the width", L::FlowHorizontal, 0, 3, 0, 5, {250, 300}, true,
       {{0, 0}, {85, 0}, {170, 0}, {0, 40}}, {80, 40}},
      {"flow down, wraps at the height", L::FlowVertical, 0, 0, 10, 4, {300, 100}, false,
       {{0, 0}, {0, 50}, {64, 0}, {64, 50}, {128, 0}}, {60, 40}},
      {"flow down, three rows, negative gap", L::FlowVertical, 3, 0, 0, -10, {300, 300}, false,
       {{0, 0}, {0, 40}, {0, 80}, {50, 0}, {50, 40}}, {60, 40}},
      {"flow down, two rows share the height", L::FlowVertical, 2, 0, 10, 0, {300, 100}, true,
       {{0, 0}, {0, 55}, {60, 0}}, {60, 45}},
      {"pages of two by two", L::Pagination, 2, 2, 0, 0, {200, 100}, false,
       {{0, 0}, {60, 0}, {0, 40}, {60, 40}, {200, 0}}, {60, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GList* list = AddList({0, 0}, c.view, kTile);
    list->SetLayout(c.layout);
    list->SetLineCount(c.lineCount);
    list->SetColumnCount(c.columnCount);
    list->SetLineGap(c.lineGap);
    list->SetColumnGap(c.columnGap);
    list->SetAutoResizeItem(c.autoResize);
    list->SetNumItems(static_cast<int>(c.xy.size()));
    // Fatal, because the loop below would otherwise ask for children that do not exist.
    ASSERT_EQ(list->numChildren(), static_cast<int>(c.xy.size()));
    for (size_t i = 0; i < c.xy.size(); ++i) {
      GObject* row = list->GetChildAt(static_cast<int>(i));
      EXPECT_NEAR(row->x(), c.xy[i].x, 0.01) << "row " << i;
      EXPECT_NEAR(row->y(), c.xy[i].y, 0.01) << "row " << i;
      EXPECT_NEAR(row->width(), c.rowSize.x, 0.01) << "row " << i;
      EXPECT_NEAR(row->height(), c.rowSize.y, 0.01) << "row " << i;
    }
    // Each case builds its own list at the same spot, so the old one has to go before the next is
    // added.
    list->Dispose();
  }
}

TEST_F(ListTest, ShortContentIsAligned) {
  GList* list = AddList({0, 0}, {300, 400}, kTile);
  list->SetAutoResizeItem(false);
  list->SetLineGap(10);
  list->SetNumItems(2);  // 60x90 of content
  EXPECT_EQ(list->childrenOffset(), Vec2(0, 0));
  // The free space is halved on both axes: (300 - 60) / 2 = 120 and (400 - 90) / 2 = 155.
  list->SetAlign(AlignType::Center);
  list->SetVerticalAlign(VertAlignType::Middle);
  list->EnsureBoundsCorrect();
  EXPECT_EQ(list->childrenOffset(), Vec2(120, 155));
  list->SetAlign(AlignType::Right);
  list->SetVerticalAlign(VertAlignType::Bottom);
  list->clipMargin = {5, 5, 5, 5};
  // clipMargin is assigned directly, with no setter that could mark the layout as stale, so the
  // flag is raised by hand before the bounds are worked out again. The margins shrink the view to
  // 290x390 and shift its origin by 5.
  list->SetBoundsChangedFlag();
  list->EnsureBoundsCorrect();
  EXPECT_EQ(list->childrenOffset(), Vec2(5 + 290 - 60, 5 + 390 - 90));
}

TEST_F(ListTest, SettingNumItemsReusesRowsAndRendersEveryRow) {
  GList* list = AddList({0, 0}, {300, 600}, kRow);
  std::vector<int> calls;
  std::set<GObject*> objects;
  list->itemRenderer = [&](int i, GObject* row) {
    calls.push_back(i);
    objects.insert(row);
    row->SetText("Row " + std::to_string(i));
  };
  list->SetNumItems(5);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4}));
  // Remembers the row objects by address, to prove later that the first two stay in place through
  // shrinking and growing.
  std::vector<GObject*> first;
  for (auto& c : list->children()) first.push_back(c.get());

  calls.clear();
  // Shrinking from five to two sends three rows to the pool, and the two that stay are rendered
  // again.
  list->SetNumItems(2);
  EXPECT_EQ(list->numChildren(), 2);
  EXPECT_EQ(list->poolSize(), 3);
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));

  calls.clear();
  // Growing to six empties the pool of its three rows and creates one more. The renderer runs for
  // the kept rows too, so it has to set up a row completely each time.
  list->SetNumItems(6);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(list->poolSize(), 0);
  EXPECT_EQ(objects.size(), 6u);  // five reused, one new
  EXPECT_EQ(list->GetChildAt(0), first[0]);
  EXPECT_EQ(list->GetChildAt(1), first[1]);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Title(list->GetChildAt(i)), "Row " + std::to_string(i));
    EXPECT_EQ(list->GetChildAt(i)->y(), 50.0f * static_cast<float>(i));
  }

  // Rows of several kinds: a row of the wrong kind for its index is swapped.
  list->itemProvider = [](int i) { return std::string(i % 2 ? kTile : kRow); };
  // The six rows present are all of the kRow kind, so after this call the odd indices must hold
  // objects made from kTile.
  list->SetNumItems(4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(list->GetChildAt(i)->resourceURL(), i % 2 ? kTile : kRow) << i;
  list->itemProvider = [](int) { return std::string(); };  // every index: defaultItem
  list->SetNumItems(4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list->GetChildAt(i)->resourceURL(), kRow);
}

TEST_F(ListTest, VirtualListHoldsOnlyTheRowsInView) {
  GList* list = VirtualColumn();
  ScrollPane* pane = list->scrollPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(list->numItems(), 1000);
  // The content has a gap between rows but none after the last: 1000 * 60 - 10 = 59990.
  EXPECT_EQ(pane->contentSize(), Vec2(300, 1000 * 60 - 10));
  // Rows start every 60 px; a 400 px view shows rows 0..6.
  EXPECT_EQ(list->numChildren(), 7);
  ExpectRowsMatchItems(list, 60);
  EXPECT_EQ(list->ChildIndexToItemIndex(0), 0);

  // The view now covers 1234 to 1634. Row 20 spans 1200 to 1250 and is still partly visible, row
  // 27 starts at 1620, and row 28 at 1680 is out, which makes eight rows.
  pane->SetPosY(1234);  // rows 20 (partly) .. 27
  EXPECT_EQ(list->numChildren(), 8);
  EXPECT_EQ(list->ChildIndexToItemIndex(0), 20);
  EXPECT_EQ(list->ItemIndexToChildIndex(27), 7);
  // An item with no row at the moment maps to -1, so callers must check before using the result as
  // a child index.
  EXPECT_EQ(list->ItemIndexToChildIndex(5), -1);
  ExpectRowsMatchItems(list, 60);
  EXPECT_EQ(rendered.size(), 8u);  // the seven rows were handed on, one more made

  // All the way down in uneven steps: never more rows than fit (+1), always right.
  for (float y = 0; y <= pane->maxPos().y; y += 377) {
    pane->SetPosY(y);
    ASSERT_LE(list->numChildren(), 8);
    ExpectRowsMatchItems(list, 60);
  }
  pane->ScrollBottom();
  EXPECT_EQ(list->ChildIndexToItemIndex(list->numChildren() - 1), 999);
  ExpectRowsMatchItems(list, 60);
  EXPECT_LE(rendered.size(), 9u);

  int before = renders;
  // A refresh renders each row in view exactly once and does not touch the other items.
  list->RefreshVirtualList();
  EXPECT_EQ(renders - before, list->numChildren());

  // Shrinking while scrolled to the bottom: three rows are shorter than the view, so the position
  // must fall back to 0 instead of pointing past the content.
  list->SetNumItems(3);
  EXPECT_EQ(pane->posY(), 0);
  EXPECT_EQ(list->numChildren(), 3);
  ExpectRowsMatchItems(list, 60);
}

TEST_F(ListTest, VirtualRowsOfDifferentHeightsPushTheNextOnes) {
  GList* list = AddList({0, 0}, {300, 400}, kRow);
  list->SetLineGap(10);
  // Heights cycle through 30, 50 and 70. The renderer sets them, so the list learns a row's real
  // height when it renders that row.
  auto height = [](int i) { return 30.0f + 20.0f * static_cast<float>(i % 3); };
  list->itemRenderer = [&](int i, GObject* row) {
    row->SetText("Row " + std::to_string(i));
    row->SetHeight(height(i));
  };
  list->SetVirtual();
  list->SetNumItems(300);
  // Three rows take 30 + 50 + 70 plus three gaps.
  auto top = [](int i) { return 180.0f * static_cast<float>(i / 3) + std::vector<float>{0, 40, 100}[i % 3]; };
  ScrollPane* pane = list->scrollPane();
  // Steps of 150 are shorter than the 400 px view, so the views overlap and no row is jumped over
  // unmeasured. maxPos is read again on each pass because the content height can change as rows
  // are measured.
  for (float y = 0; y <= pane->maxPos().y; y += 150) {
    pane->SetPosY(y);
    for (int k = 0; k < list->numChildren(); ++k) {
      GObject* row = list->GetChildAt(k);
      int item = list->ChildIndexToItemIndex(k);
      ASSERT_EQ(Title(row), "Row " + std::to_string(item));
      ASSERT_EQ(row->height(), height(item)) << item;
      ASSERT_EQ(row->y(), top(item)) << "item " << item << " at posY " << y;
      // Exactly the rows crossing the view are there.
      EXPECT_GT(row->y() + row->height(), pane->posY());
      EXPECT_LT(row->y(), pane->posY() + 400);
    }
  }
  pane->ScrollBottom();  // the last rows rendered too
  // Exact now that each row has been rendered: 100 groups of 180 less the gap that would follow
  // the last row.
  EXPECT_EQ(pane->contentSize().y, 100 * 180 - 10);
}

TEST_F(ListTest, VirtualFlowFillsLinesOfRows) {
  GList* list = AddList({0, 0}, {200, 100}, kTile);
  list->SetLayout(ListLayoutType::FlowHorizontal);
  list->SetColumnGap(10);
  list->SetAutoResizeItem(false);
  list->itemRenderer = [](int, GObject*) {};
  list->SetVirtual();
  list->SetNumItems(100);  // three 60 px tiles per 200 px line, lines 40 apart
  // 100 items at three per line need 34 lines, the last holding a single tile. No line gap is set,
  // so lines lie 40 apart.
  EXPECT_EQ(list->scrollPane()->contentSize(), Vec2(200, 34 * 40));
  list->scrollPane()->SetPosY(415);  // lines 10 (partly) .. 12
  EXPECT_EQ(list->numChildren(), 9);
  for (int k = 0; k < list->numChildren(); ++k) {
    int item = list->ChildIndexToItemIndex(k);
    EXPECT_EQ(item, 30 + k);
    EXPECT_EQ(list->GetChildAt(k)->xy(), Vec2(70.0f * static_cast<float>(item % 3), 40.0f * static_cast<float>(item / 3)));
  }
}

TEST_F(ListTest, TapsSelectRowsAndReportTheItem) {
  GList* list = VirtualColumn(50);
  std::vector<GObject*> clicked;
  list->onClickItem.Add([&](EventContext& ctx) { clicked.push_back(std::any_cast<GObject*>(ctx.data)); });
  // Stage point at the middle of an item's row, from the list's corner at (20,100) and half of a
  // 200x50 row. It reads the scroll position on each call: item 12 lies at y 100 + 720 - 600 + 25
  // = 245 once the pane is at 600.
  auto rowCentre = [&](int item) {
    return Vec2{120, 100 + 60.0f * static_cast<float>(item) - list->scrollPane()->posY() + 25};
  };

  Tap(rowCentre(2));
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(Title(clicked[0]), "Row 2");
  EXPECT_EQ(list->selectedIndex(), 2);
  EXPECT_TRUE(Selected(clicked[0]));

  // With row 2 scrolled away, the tap on item 12 must report the item index and not the child
  // index of the row that was hit.
  list->scrollPane()->SetPosY(600);
  Tap(rowCentre(12));
  EXPECT_EQ(list->selectedIndex(), 12);
  EXPECT_EQ(list->GetSelection(), std::vector<int>{12});
  list->scrollPane()->SetPosY(0);  // row 2 comes back on a reused row, unselected
  for (int k = 0; k < list->numChildren(); ++k) EXPECT_FALSE(Selected(list->GetChildAt(k)));
  // Selection belongs to the item, not to the row object: after scrolling away and back, whichever
  // row shows item 12 has to be selected again.
  list->scrollPane()->SetPosY(600);
  EXPECT_TRUE(Selected(list->GetItemObject(12)));

  // Item 12 stays selected through the change of mode. In Multiple mode a tap toggles, so 11 and
  // 13 are added and the tap on 12 removes it.
  list->selectionMode = ListSelectionMode::Multiple;
  Tap(rowCentre(11));
  Tap(rowCentre(13));
  Tap(rowCentre(12));
  EXPECT_EQ(list->GetSelection(), (std::vector<int>{11, 13}));
  // Without a selection mode a tap still fires onClickItem but leaves selectedIndex at -1.
  list->selectionMode = ListSelectionMode::None;
  list->ClearSelection();
  Tap(rowCentre(14));
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(Title(clicked.back()), "Row 14");

  // Code selection fires nothing.
  size_t n = clicked.size();
  list->selectionMode = ListSelectionMode::Single;
  // Item 40 is far outside the view here, so selecting by index must work without a row object for
  // it.
  list->SetSelectedIndex(40);
  EXPECT_EQ(list->selectedIndex(), 40);
  EXPECT_EQ(clicked.size(), n);

  // A drag over the rows scrolls and clicks nothing.
  auto& in = InputRouter::inst();
  in.PointerDown(0, rowCentre(13));
  for (int i = 1; i <= 5; ++i) in.PointerMove(0, rowCentre(13) - Vec2{0, 20.0f * static_cast<float>(i)});
  in.PointerUp(0, rowCentre(13) - Vec2{0, 100});
  EXPECT_EQ(clicked.size(), n);
  EXPECT_GT(list->scrollPane()->posY(), 600);
}

TEST_F(ListTest, DisabledRowsAndUntouchableListsTakeNoTaps) {
  GList* list = AddList({0, 0}, {300, 400}, kRow);
  list->itemRenderer = [](int i, GObject* row) { row->SetText("Row " + std::to_string(i)); };
  list->SetNumItems(4);
  int clicks = 0;
  list->onClickItem.Add([&] { ++clicks; });
  // Rows are 50 high without a gap, so y 75, 125 and 175 hit rows 1, 2 and 3.
  Tap({100, 75});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->selectedIndex(), 1);

  list->GetChildAt(2)->SetEnabled(false);
  Tap({100, 125});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->selectedIndex(), 1);

  // Row 3 is itself enabled, so the tap is stopped by the list's own setting.
  list->SetTouchable(false);
  Tap({100, 175});
  EXPECT_EQ(clicks, 1);
  list->SetTouchable(true);

  // A click fired from code on a row counts as a tap.
  list->GetChildAt(3)->FireClick();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list->selectedIndex(), 3);
  // A row taken out of the list no longer reports to it.
  auto row = list->RemoveChildAt(0);
  row->FireClick();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ListTest, ScrollToViewReachesAnyItem) {
  GList* list = VirtualColumn();
  ScrollPane* pane = list->scrollPane();
  list->ScrollToView(500);
  // The pane scrolls just far enough for the row's bottom edge to meet the bottom of the view:
  // 30000 + 50 - 400 = 29650.
  EXPECT_EQ(pane->posY(), 500 * 60 + 50 - 400);
  EXPECT_EQ(Title(list->GetItemObject(500)), "Row 500");
  // With the third argument set, the row goes to the top of the view: 3 * 60 = 180.
  list->ScrollToView(3, false, true);
  EXPECT_EQ(pane->posY(), 180);
  EXPECT_EQ(list->GetFirstChildInView(), 3);
  // The second argument asks for an animated scroll, so the position has not moved until Settle
  // runs the tweens.
  list->ScrollToView(800, true, true);
  EXPECT_EQ(pane->posY(), 180);
  Settle(pane);
  EXPECT_EQ(pane->posY(), 800 * 60);
  EXPECT_EQ(list->ChildIndexToItemIndex(0), 800);
  ExpectRowsMatchItems(list, 60);
}

TEST_F(ListTest, ResizeToFitSizesAlongTheMainAxis) {
  struct Case {
    const char* what;
    ListLayoutType layout;
    bool isVirtual;
    int count;
    float minSize;
    float expected;  // height for columns, width for rows
  };
  // Tiles of 60x40; gaps of 10; margins of 5 on every side.
  const Case cases[] = {
      {"three of five", ListLayoutType::SingleColumn, false, 3, 0, 3 * 40 + 2 * 10 + 10},
      {"all", ListLayoutType::SingleColumn, false, INT_MAX, 0, 5 * 40 + 4 * 10 + 10},
      {"not below the minimum", ListLayoutType::SingleColumn, false, 2, 300, 300},
      {"none", ListLayoutType::SingleColumn, false, 0, 20, 20},
      {"a row", ListLayoutType::SingleRow, false, 2, 0, 2 * 60 + 10 + 10},
      {"virtual", ListLayoutType::SingleColumn, true, 4, 0, 4 * 40 + 3 * 10 + 10},
  };
  for (const Case& c : cases) {
    GList* list = AddList({0, 0}, {200, 100}, kTile);
    list->clipMargin = {5, 5, 5, 5};
    list->SetLayout(c.layout);
    list->SetLineGap(10);
    list->SetColumnGap(10);
    list->SetAutoResizeItem(false);
    if (c.isVirtual) {
      list->itemRenderer = [](int, GObject*) {};
      list->SetVirtual();
    }
    list->SetNumItems(5);
    list->ResizeToFit(c.count, c.minSize);
    // A row grows in width and a column in height, so the layout decides which side is compared.
    EXPECT_EQ(c.layout == ListLayoutType::SingleRow ? list->width() : list->height(), c.expected) << c.what;
    list->Dispose();
  }
}

TEST_F(ListTest, PackageListsCarryTheirLayoutItemsAndScrolling) {
  auto main = UIPackage::CreateObject<GComponent>("Lists", "Main");
  ASSERT_NE(main, nullptr);
  // The tap further down reaches the tabs through the stage, so the component has to be on it.
  GRoot::inst().AddChild(main);

  auto* tabs = main->GetChild<GList>("lstTabs");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->numItems(), 3);
  EXPECT_EQ(tabs->GetChildAt(0)->name, "daily");
  EXPECT_EQ(Title(tabs->GetChildAt(1)), "Weekly");
  EXPECT_EQ(tabs->GetChildAt(2)->resourceURL(), kTile);
  EXPECT_EQ(tabs->selectedIndex(), 1);
  // Brings the layout up to date before x is read. Each tab starts 200 - 4 = 196 px after the one
  // before.
  tabs->EnsureBoundsCorrect();
  EXPECT_EQ(tabs->GetChildAt(1)->x(), 196);  // 200 wide, 4 px overlap
  EXPECT_EQ(tabs->GetChildAt(2)->x(), 392);
  Tap(tabs->LocalToGlobal({50, 25}));
  EXPECT_EQ(tabs->selectedIndex(), 0);
  EXPECT_FALSE(Selected(tabs->GetChildAt(1)));

  auto* mission = main->GetChild<GList>("lstMission");
  ASSERT_NE(mission, nullptr);
  EXPECT_TRUE(mission->isVirtual());
  EXPECT_EQ(mission->lineGap(), 10);
  ASSERT_NE(mission->scrollPane(), nullptr);
  EXPECT_EQ(mission->scrollPane()->scrollType(), ScrollType::Vertical);
  // The package supplies the virtual layout but no content, so the renderer and the item count
  // come from code.
  mission->itemRenderer = [](int i, GObject* row) { row->SetText("Mission " + std::to_string(i)); };
  mission->SetNumItems(20);
  EXPECT_EQ(mission->numChildren(), 7);
  EXPECT_EQ(mission->virtualItemSize(), Vec2(200, 50));

  auto* panel = main->GetChild<GComponent>("panel");
  ASSERT_NE(panel, nullptr);
  ScrollPane* pane = panel->scrollPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(pane->bouncebackEffect);
  EXPECT_EQ(pane->viewSize(), Vec2(260, 280));
  // The content is 900 high in a view of 280, which leaves 620 px of vertical travel and none
  // sideways.
  EXPECT_EQ(pane->maxPos(), Vec2(0, 900 - 280));
}

// The stage drawn headless: a scrolled virtual list shows the right rows, cut to its rect.
class ListRenderTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    // BootStage reports failures through fatal assertions, which would end only that helper; the
    // wrapper makes them end SetUp as well.
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    testing::AddWhiteBackground();
  }
  void TearDown() override {
    ListTest::TearDown();
    // The driver goes last, after the base class has torn down the GUI that was drawn through it.
    driver.reset();
  }
  std::unique_ptr<platform::HeadlessDriver> driver;
};

TEST_F(ListRenderTest, ScrolledVirtualListShowsItsRowsInsideItsRect) {
  const Color palette[] = {Color::Rgb(0xC8102E), Color::Rgb(0x3EB9AE), Color::Rgb(0xF5A623), Color::Rgb(0x1E5B3A)};
  GList* list = AddList({20, 100}, {300, 400}, kRow);
  list->SetLineGap(10);
  list->itemRenderer = [&](int i, GObject* row) {
    // An empty title keeps glyphs out of the sampled pixels, leaving the plain background colour.
    row->SetText("");
    row->asCom()->GetChild("bg")->SetColor(palette[i % 4]);
  };
  list->SetVirtual();
  list->SetNumItems(1000);
  list->scrollPane()->SetPosY(1234);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // Turns the float channels into rounded 0 to 255 values and allows a difference of 8 in each, so
  // small rendering deviations do not fail the test.
  auto near = [](gfx::Rgba8 p, Color c) {
    auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - ch(c.r)) <= 8 && std::abs(p.g - ch(c.g)) <= 8 && std::abs(p.b - ch(c.b)) <= 8;
  };
  // Row i starts at stage y 100 + 60 i - 1234.
  for (int i = 21; i <= 26; ++i) {
    int y = 100 + 60 * i - 1234 + 25;
    EXPECT_TRUE(near(shot->At(170, y), palette[i % 4])) << "row " << i;
    EXPECT_TRUE(near(shot->At(170, y + 30), Color::White())) << "gap after row " << i;  // 5 px into the gap
  }
  // Row 20 is cut at the list's top edge; nothing spills above or below the list.
  EXPECT_TRUE(near(shot->At(170, 105), palette[20 % 4]));
  EXPECT_TRUE(near(shot->At(170, 95), Color::White()));
  EXPECT_TRUE(near(shot->At(170, 505), Color::White()));
  EXPECT_TRUE(near(shot->At(330, 300), Color::White()));  // right of the list
}

TEST_F(ListRenderTest, DriverTapsSelectAndDragsGlideThroughTheApplication) {
  GList* list = VirtualColumn(100);
  ScrollPane* pane = list->scrollPane();
  std::vector<int> clicked;
  list->onClickItem.Add([&](EventContext& ctx) {
    // Converted to an item index inside the handler, because the row object may stand for another
    // item once the list has scrolled.
    clicked.push_back(list->ChildIndexToItemIndex(list->GetChildIndex(std::any_cast<GObject*>(ctx.data))));
  });
  driver->Tap({120, 100 + 60 * 3 + 25});
  EXPECT_EQ(clicked, std::vector<int>{3});
  EXPECT_EQ(list->selectedIndex(), 3);

  // 30 px a frame upwards: the content follows, no click, and glides on (the app's
  // clock times the moves) until it rests inside the edges.
  driver->Drag({120, 450}, {120, 150}, 10);
  EXPECT_EQ(clicked.size(), 1u);
  float released = pane->posY();
  // One 30 px step less than the 300 px the pointer travelled.
  EXPECT_EQ(released, 270);
  std::vector<float> ys;
  for (int i = 0; i < 300 && pane->isMoving(); ++i) {
    driver->Step();
    ys.push_back(pane->posY());
  }
  EXPECT_FALSE(pane->isMoving());
  ASSERT_GT(ys.size(), 10u);
  // The glide may slow down but must not turn back, and it has to end within the scroll range.
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i], ys[i - 1]);
  EXPECT_GT(ys.back(), released + 200);
  EXPECT_LE(ys.back(), pane->maxPos().y);
  ExpectRowsMatchItems(list, 60);
  pane->ScrollTop();  // the picked row comes back selected on whichever row renders it
  ASSERT_NE(list->GetItemObject(3), nullptr);
  EXPECT_TRUE(Selected(list->GetItemObject(3)));
  EXPECT_FALSE(Selected(list->GetItemObject(4)));
}

}  // namespace
}  // namespace gui
