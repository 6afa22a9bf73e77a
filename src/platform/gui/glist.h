#pragma once
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gcomponent.h"
#include "platform/gui/gloader.h"

namespace gui {

class ScrollPane;

// Registers the package elements of scrolling, lists and combo boxes (<list>,
// <scroll>, extension="ComboBox", <item> of combo boxes). Called once by the package
// registry as it starts.
void RegisterListElements();

enum class ListLayoutType { SingleColumn, SingleRow, FlowHorizontal, FlowVertical, Pagination };
enum class ListSelectionMode { Single, Multiple, None };

// A component whose children are rows laid out in a column, a row, a flowing grid or
// pages, usually inside a scroll pane. Rows come from an object pool by item URL, so
// rows removed from the list are reused by the next ones added: an item renderer
// must set every property it touches.
//
// Layout: rows are placed in content space (the viewport is the rect minus
// clipMargin); positions are brought up to date before drawing and hit-testing, by
// the calls that need them (ResizeToFit, ScrollToView, SetNumItems) and by
// EnsureBoundsCorrect(). Content smaller than the viewport is aligned by
// align/verticalAlign.
//
// Virtual lists (SetVirtual) hold only the rows that show (plus the partly shown
// ones): rows scrolling out are handed to rows scrolling in and re-rendered there.
// Rows may differ in size; the renderer may resize its row, and the rows after it move.
//
// Selection lives in GButton::selected of the rows (radio and check looks); a
// virtual list remembers it per item and sets it on the row as it renders. The list
// takes over its button rows' clicks (changeStateOnClick off).
class GList : public GComponent {
 public:
  using ItemRenderer = std::function<void(int index, GObject* item)>;
  using ItemProvider = std::function<std::string(int index)>;

  GList();
  ~GList() override;

  // Called for every row that needs its content: all of them when numItems is set,
  // the rows coming into view of a virtual list.
  ItemRenderer itemRenderer;
  // The URL of each item's row (several kinds of rows in one list); empty answers
  // and no provider mean defaultItem.
  ItemProvider itemProvider;

  const std::string& defaultItem() const { return defaultItem_; }
  void SetDefaultItem(std::string_view url);

  // ---- layout
  ListLayoutType layout() const { return layout_; }
  void SetLayout(ListLayoutType t);
  // Fixed rows per column (FlowVertical, Pagination) and columns per row
  // (FlowHorizontal, Pagination); 0 fits as many as the viewport takes.
  int lineCount() const { return lineCount_; }
  void SetLineCount(int n);
  int columnCount() const { return columnCount_; }
  void SetColumnCount(int n);
  // Space between lines and between columns; negative gaps overlap the rows.
  float lineGap() const { return lineGap_; }
  void SetLineGap(float g);
  float columnGap() const { return columnGap_; }
  void SetColumnGap(float g);
  AlignType align() const { return align_; }
  void SetAlign(AlignType a);
  VertAlignType verticalAlign() const { return valign_; }
  void SetVerticalAlign(VertAlignType a);
  // Rows take the viewport's width in a column, its height in a row, and share the
  // line in flows with fixed counts.
  bool autoResizeItem() const { return autoResizeItem_; }
  void SetAutoResizeItem(bool on);
  // Invisible rows take no space.
  bool foldInvisibleItems() const { return foldInvisible_; }
  void SetFoldInvisibleItems(bool on);
  // The viewport: the size minus clipMargin.
  Vec2 viewSize() const;
  // Marks the layout for redoing (a row changed its size).
  void SetBoundsChangedFlag() { layoutDirty_ = true; }
  // Lays the rows out now if anything changed.
  void EnsureBoundsCorrect();

  // ---- rows and the pool
  // A row from the pool (or a new one) for `url` (empty: defaultItem). Not added.
  GObject* GetFromPool(std::string_view url = {});
  // Keeps a row (not a child any more) for reuse.
  void ReturnToPool(GObject* obj);
  GObject* AddItemFromPool(std::string_view url = {});
  void RemoveChildToPool(GObject* child);
  void RemoveChildToPoolAt(int index);
  void RemoveChildrenToPool(int begin = 0, int end = -1);
  int poolSize() const;
  // Adding children directly also makes them rows.
  GObject* AddChild(GObject* child) { return AddChildAt(child, numChildren()); }
  GObject* AddChild(const std::shared_ptr<GObject>& child) { return AddChild(child.get()); }
  GObject* AddChildAt(GObject* child, int index);
  GObject* AddChildAt(const std::shared_ptr<GObject>& child, int index) { return AddChildAt(child.get(), index); }

  // How many items; setting it adds rows from the pool or returns the extra ones, then
  // renders every row (virtual lists: every row in view).
  int numItems() const;
  void SetNumItems(int n);

  // ---- selection
  ListSelectionMode selectionMode = ListSelectionMode::Single;
  // The first selected item, or -1.
  int selectedIndex() const;
  // -1 clears. Selecting from code fires nothing.
  void SetSelectedIndex(int index);
  std::vector<int> GetSelection() const;
  void AddSelection(int index, bool scrollItToView = false);
  void RemoveSelection(int index);
  void ClearSelection();
  void SelectAll();
  // A click on a row (its data: the row, a GObject*). Fires after the selection changed.
  EventListener onClickItem;
  bool scrollItemToViewOnClick = true;

  // Children and items are the same in a plain list; a virtual list's children are
  // the rows in view. -1 when out of range.
  int ChildIndexToItemIndex(int childIndex) const;
  int ItemIndexToChildIndex(int itemIndex) const;
  // The row of an item when it exists (always in a plain list; in view when virtual).
  GObject* GetItemObject(int itemIndex) const;
  // Scrolls the list's pane (or the pane of the component holding the list).
  void ScrollToView(int index, bool animated = false, bool setFirst = false);
  // The first item whose row shows in the viewport, or -1.
  int GetFirstChildInView();

  // Sizes the list along its main axis to show `itemCount` items (all when more),
  // but not below `minSize`.
  void ResizeToFit(int itemCount = INT_MAX, float minSize = 0);

  // ---- virtual lists
  // Needs an item renderer and rows from defaultItem or itemProvider; makes a scroll
  // pane along the layout when the list has none.
  void SetVirtual();
  bool isVirtual() const { return virtual_; }
  // Renders every row in view again (the data changed).
  void RefreshVirtualList();
  // The size a row is assumed to have until it is rendered (default: defaultItem's).
  Vec2 virtualItemSize() const { return itemSize_; }
  void SetVirtualItemSize(Vec2 s);

  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;
  GObject* HitTest(Vec2 local) override;

 protected:
  void Draw(gfx::Renderer& r, const RenderState& state) override;
  void HandleSizeChanged() override;
  void HandleDispose() override;

 private:
  struct ItemInfo {
    Vec2 size;
    GObject* obj = nullptr;  // the row while in view (a child)
    bool selected = false;
  };
  std::string ItemURL(int index) const;
  // A row for a normalized URL: from the pool, or built (`depth`: package nesting).
  GObject* TakeRow(const std::string& url, int depth);
  // The size a virtual row has before it is rendered (autoResizeItem applied).
  Vec2 DefaultRowSize() const;
  void SetupItem(GObject* obj);
  void LayoutRows();
  void ApplyContent(Vec2 content);
  // The child holding `obj`, or null.
  GObject* RowOf(GObject* obj) const;
  int ItemIndexOf(GObject* row) const;
  void SetItemSelected(int index, bool selected);
  bool IsItemSelected(int index) const;
  void ClickedRow(GObject* row, EventContext& ctx);
  Rect ItemRect(int index);
  ScrollPane* PaneForLayout();

  // Virtual lists.
  bool MainIsVertical() const;
  int ItemsPerLine() const;
  void RebuildLines();
  Vec2 VirtualContentSize() const;
  void RefreshVirtual();
  bool PlaceVisible();

  std::string defaultItem_;
  ListLayoutType layout_ = ListLayoutType::SingleColumn;
  int lineCount_ = 0, columnCount_ = 0;
  float lineGap_ = 0, columnGap_ = 0;
  AlignType align_ = AlignType::Left;
  VertAlignType valign_ = VertAlignType::Top;
  bool autoResizeItem_ = true;
  bool foldInvisible_ = false;
  bool layoutDirty_ = true;
  int laidOutChildren_ = -1;
  int buildDepth_ = 0;  // package nesting while a package builds the list

  std::map<std::string, std::vector<std::shared_ptr<GObject>>, std::less<>> pool_;
  // Rows whose click the list listens to (weak: a row may leave and go away).
  std::map<const GObject*, std::weak_ptr<GObject>> hooked_;

  bool virtual_ = false;
  Vec2 itemSize_;
  std::vector<ItemInfo> items_;
  int perLine_ = 1;
  std::vector<float> linePos_;     // start of each line along the main axis, plus the end
  std::vector<float> lineExtent_;  // thickness of each line along the main axis
  float crossExtent_ = 0;
  bool linesDirty_ = true;
  bool renderAll_ = false;
  bool refreshing_ = false, refreshAgain_ = false;
  int firstShown_ = 0, lastShown_ = -1;  // item range with rows
};

}  // namespace gui
