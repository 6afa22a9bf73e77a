/*
 * Lays out rows in a column, a row, flowing lines or pages, recycles them through a pool keyed by
 * resource URL, and tracks the selection. A plain list keeps a child per item, placed by
 * LayoutRows; a virtual list keeps an ItemInfo per item and lends rows to those in view, through
 * RebuildLines, ApplyContent and PlaceVisible. Layout setters mark dirty flags, and the work waits
 * for EnsureBoundsCorrect, which Draw, HitTest and ScrollToView call. A click on a row goes to
 * ClickedRow, which updates the selection and then fires onClickItem. SetupBeforeAdd builds a list
 * from a package element.
 */
#include "platform/gui/glist.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcombobox.h"
#include "platform/gui/package.h"
#include "platform/gui/scroll_pane.h"

namespace gui {

using platform::Log;

GList::GList() = default;
GList::~GList() = default;

void GList::SetDefaultItem(std::string_view url) {
  defaultItem_ = url.empty() ? std::string() : UIPackage::NormalizeURL(url);
}

// The provider has first say, and an empty answer falls back to the default item. The result may
// still be empty; TakeRow then warns and returns null.
std::string GList::ItemURL(int index) const {
  if (itemProvider) {
    std::string u = itemProvider(index);
    if (!u.empty()) return UIPackage::NormalizeURL(u);
  }
  return defaultItem_;
}

// ---- layout settings

void GList::SetLayout(ListLayoutType t) {
  if (t == layout_) return;
  layout_ = t;
  if (t == ListLayoutType::Pagination)
    if (ScrollPane* p = scrollPane()) p->pageMode = true;
  // layoutDirty_ asks for rows to be placed again, linesDirty_ for a virtual list's line table to
  // be rebuilt. Alignment just shifts the finished block, so its setters leave linesDirty_ alone.
  layoutDirty_ = linesDirty_ = true;
}

void GList::SetLineCount(int n) {
  n = std::max(0, n);
  if (n == lineCount_) return;
  lineCount_ = n;
  layoutDirty_ = linesDirty_ = true;
}

void GList::SetColumnCount(int n) {
  n = std::max(0, n);
  if (n == columnCount_) return;
  columnCount_ = n;
  layoutDirty_ = linesDirty_ = true;
}

void GList::SetLineGap(float g) {
  if (g == lineGap_) return;
  lineGap_ = g;
  layoutDirty_ = linesDirty_ = true;
}

void GList::SetColumnGap(float g) {
  if (g == columnGap_) return;
  columnGap_ = g;
  layoutDirty_ = linesDirty_ = true;
}

void GList::SetAlign(AlignType a) {
  align_ = a;
  layoutDirty_ = true;
}

void GList::SetVerticalAlign(VertAlignType a) {
  valign_ = a;
  layoutDirty_ = true;
}

void GList::SetAutoResizeItem(bool on) {
  if (on == autoResizeItem_) return;
  autoResizeItem_ = on;
  layoutDirty_ = true;
}

void GList::SetFoldInvisibleItems(bool on) {
  foldInvisible_ = on;
  layoutDirty_ = true;
}

Vec2 GList::viewSize() const {
  return {std::max(0.0f, width() - clipMargin.left - clipMargin.right),
          std::max(0.0f, height() - clipMargin.top - clipMargin.bottom)};
}

// ---- pool

GObject* GList::GetFromPool(std::string_view url) { return TakeRow(url.empty() ? defaultItem_ : UIPackage::NormalizeURL(url), 0); }

// Returns a bare pointer that the deferred release keeps alive for a while, so the caller has to
// add the row to a parent or pool it right away. The row pooled last is used first; with none, one
// is created from the package item at nesting level `depth`.
GObject* GList::TakeRow(const std::string& key, int depth) {
  if (key.empty()) {
    Log::Warning("List \"" + name + "\" has no defaultItem to make a row from");
    return nullptr;
  }
  if (auto it = pool_.find(key); it != pool_.end() && !it->second.empty()) {
    std::shared_ptr<GObject> sp = std::move(it->second.back());
    it->second.pop_back();
    GObject* obj = sp.get();
    ReleaseLater(std::move(sp));  // alive until the caller adds it somewhere
    return obj;
  }
  auto item = UIPackage::GetItemByURL(key);
  if (!item) {
    Log::Warning("List \"" + name + "\": no item at \"" + key + "\" for a row");
    return nullptr;
  }
  std::shared_ptr<GObject> obj = UIPackage::CreateFromItem(item, depth);
  if (!obj) return nullptr;
  GObject* raw = obj.get();
  ReleaseLater(std::move(obj));
  return raw;
}

void GList::ReturnToPool(GObject* obj) {
  if (!obj || obj->disposed()) return;
  // A strong reference is taken before RemoveChild, because the parent may hold the last one. The
  // row is then filed under its resourceURL, the string PlaceVisible also matches rows by.
  std::shared_ptr<GObject> sp = obj->shared_from_this();
  if (obj->parent()) obj->parent()->RemoveChild(obj);
  std::string key = obj->resourceURL();
  if (key.empty()) return;  // made in code: nothing to make more of
  pool_[key].push_back(std::move(sp));
}

GObject* GList::AddItemFromPool(std::string_view url) {
  GObject* obj = GetFromPool(url);
  return obj ? AddChild(obj) : nullptr;
}

GObject* GList::AddChildAt(GObject* child, int index) {
  GObject* r = GComponent::AddChildAt(child, index);
  if (child && child->parent() == this) SetupItem(child);
  layoutDirty_ = true;
  return r;
}

// Gives a row this list's click handler once. hooked_ is keyed by address, and a new object can
// get the address of a dead one, so an entry counts just while its weak pointer is live. A row
// that leaves and comes back finds its entry and is not hooked twice.
void GList::SetupItem(GObject* obj) {
  // The list decides what a click selects.
  if (GButton* b = obj->asButton()) b->changeStateOnClick = false;
  auto it = hooked_.find(obj);
  if (it != hooked_.end() && !it->second.expired()) return;
  // Dead entries are swept once the map is well past the live rows: with 10 children and 5 pooled
  // rows the limit is 64 + 2 * 15 = 94.
  if (hooked_.size() > 64 + 2 * (children().size() + static_cast<size_t>(poolSize())))
    std::erase_if(hooked_, [](const auto& kv) { return kv.second.expired(); });  // rows gone elsewhere
  hooked_[obj] = obj->weak_from_this();
  // On the row itself, so FireClick on a row counts too. The row may outlive the list
  // or leave it; the handler checks both.
  obj->onClick.Add([list = Ref<GList>(this)](EventContext& ctx) {
    GList* l = list.get();
    GObject* row = ctx.sender;
    if (l && row && row->parent() == l) l->ClickedRow(row, ctx);
  });
}

void GList::RemoveChildToPool(GObject* child) {
  if (!child || child->parent() != this) return;
  // A virtual item has to forget the row first; still pointing at it, the item would move and
  // re-render a row that another item may have taken from the pool.
  if (virtual_)
    for (auto& info : items_)
      if (info.obj == child) info.obj = nullptr;
  ReturnToPool(child);
  layoutDirty_ = true;
}

void GList::RemoveChildToPoolAt(int index) {
  if (index < 0 || index >= numChildren()) return;
  RemoveChildToPool(children()[static_cast<size_t>(index)].get());
}

// Runs from the end down, so each removal leaves the indices still to come unchanged. A negative
// or too large `end` stands for the child count.
void GList::RemoveChildrenToPool(int begin, int end) {
  if (end < 0 || end > numChildren()) end = numChildren();
  for (int i = end - 1; i >= std::max(0, begin); --i) RemoveChildToPoolAt(i);
}

int GList::poolSize() const {
  int n = 0;
  for (auto& [k, v] : pool_) n += static_cast<int>(v.size());
  return n;
}

// ---- items

int GList::numItems() const { return virtual_ ? static_cast<int>(items_.size()) : numChildren(); }

void GList::SetNumItems(int n) {
  n = std::max(0, n);
  auto keep = shared_from_this();
  if (virtual_) {
    for (int i = n; i < static_cast<int>(items_.size()); ++i)
      if (GObject* o = items_[static_cast<size_t>(i)].obj) {
        items_[static_cast<size_t>(i)].obj = nullptr;
        ReturnToPool(o);
      }
    // Items below n keep their measured size and selection; new ones start at the default size
    // until a row is rendered for them.
    items_.resize(static_cast<size_t>(n), ItemInfo{DefaultRowSize()});
    lastShown_ = std::min(lastShown_, n - 1);
    linesDirty_ = renderAll_ = true;
    RefreshVirtual();
    return;
  }
  int have = numChildren();
  if (itemProvider) {
    // A row of the wrong kind for its index is swapped for one of the right kind.
    for (int i = 0; i < std::min(n, have); ++i) {
      std::string url = ItemURL(i);
      GObject* c = children()[static_cast<size_t>(i)].get();
      if (c->resourceURL() == url) continue;
      ReturnToPool(c);
      if (GObject* row = TakeRow(url, 0)) AddChildAt(row, i);
    }
  }
  for (int i = have; i < n; ++i)
    if (!AddItemFromPool(ItemURL(i))) break;
  if (n < have) RemoveChildrenToPool(n, have);
  if (itemRenderer) {
    auto rows = children();  // a renderer may reorder or remove rows
    for (int i = 0; i < static_cast<int>(rows.size()) && !disposed(); ++i)
      if (rows[static_cast<size_t>(i)]->parent() == this) itemRenderer(i, rows[static_cast<size_t>(i)].get());
  }
  layoutDirty_ = true;
  EnsureBoundsCorrect();
}

// ---- non-virtual layout

void GList::EnsureBoundsCorrect() {
  if (virtual_) {
    if (layoutDirty_) {
      layoutDirty_ = false;
      linesDirty_ = true;
      RefreshVirtual();
    }
    return;
  }
  // The count is compared as well as the flag, which catches children added or removed by a path
  // that does not set layoutDirty_.
  if (!layoutDirty_ && laidOutChildren_ == numChildren()) return;
  layoutDirty_ = false;
  LayoutRows();
  laidOutChildren_ = numChildren();
}

// Places a plain list's children with one cursor (curX, curY); `line` is the thickness of the
// current line and j the number of rows in it. Positions start at (0,0) in content space, and
// ApplyContent shifts the whole block afterwards for alignment and margins.
void GList::LayoutRows() {
  Vec2 view = viewSize();
  std::vector<GObject*> rows;
  rows.reserve(children().size());
  for (auto& c : children()) {
    SetupItem(c.get());
    if (foldInvisible_ && !c->visible()) continue;
    rows.push_back(c.get());
  }
  float curX = 0, curY = 0, line = 0;
  int j = 0, row = 0, page = 0;
  const int cols = columnCount_, lines = lineCount_;
  // Gaps sit between cells, not around them: a view 320 wide with 3 columns and a gap of 10 gives
  // (320 - 20) / 3 = 100.
  float fixedW = cols > 0 ? (view.x - columnGap_ * static_cast<float>(cols - 1)) / static_cast<float>(cols) : 0;
  float fixedH = lines > 0 ? (view.y - lineGap_ * static_cast<float>(lines - 1)) / static_cast<float>(lines) : 0;
  for (GObject* c : rows) {
    switch (layout_) {
      case ListLayoutType::SingleColumn:
        if (autoResizeItem_) c->SetWidth(view.x);
        c->SetXY(0, curY);
        curY += c->actualHeight() + lineGap_;
        break;
      case ListLayoutType::SingleRow:
        if (autoResizeItem_) c->SetHeight(view.y);
        c->SetXY(curX, 0);
        curX += c->actualWidth() + columnGap_;
        break;
      case ListLayoutType::FlowHorizontal: {
        if (autoResizeItem_ && cols > 0) c->SetWidth(fixedW);
        if (autoResizeItem_ && lines > 0) c->SetHeight(fixedH);
        float w = c->actualWidth();
        // A column count breaks the line by count, otherwise the view's width does. j > 0 stops a
        // row wider than the view from breaking before itself and leaving an empty line. In a view
        // of 100 with a gap of 10, two rows 45 wide just fit (55 + 45 = 100) and the third wraps.
        if (cols > 0 ? j >= cols : (j > 0 && curX + w > view.x)) {
          curX = 0;
          curY += line + lineGap_;
          line = 0;
          j = 0;
        }
        c->SetXY(curX, curY);
        curX += w + columnGap_;
        line = std::max(line, c->actualHeight());
        ++j;
        break;
      }
      case ListLayoutType::FlowVertical: {
        if (autoResizeItem_ && lines > 0) c->SetHeight(fixedH);
        if (autoResizeItem_ && cols > 0) c->SetWidth(fixedW);
        float h = c->actualHeight();
        if (lines > 0 ? j >= lines : (j > 0 && curY + h > view.y)) {
          curY = 0;
          curX += line + columnGap_;
          line = 0;
          j = 0;
        }
        c->SetXY(curX, curY);
        curY += h + lineGap_;
        line = std::max(line, c->actualWidth());
        ++j;
        break;
      }
      case ListLayoutType::Pagination: {
        if (autoResizeItem_ && cols > 0) c->SetWidth(fixedW);
        if (autoResizeItem_ && lines > 0) c->SetHeight(fixedH);
        float w = c->actualWidth(), h = c->actualHeight();
        if (cols > 0 ? j >= cols : (j > 0 && curX + w > view.x)) {
          curX = 0;
          curY += line + lineGap_;
          line = 0;
          j = 0;
          ++row;
          // A page ends when its lines run out or, without a line count, when the row starting a
          // line would cross the bottom. With 2 columns and 2 lines, the fifth row would start a
          // third line, so it opens page 1 at x = view.x.
          if (lines > 0 ? row >= lines : curY + h > view.y) {
            ++page;
            row = 0;
            curY = 0;
          }
        }
        c->SetXY(static_cast<float>(page) * view.x + curX, curY);
        curX += w + columnGap_;
        line = std::max(line, h);
        ++j;
        break;
      }
    }
  }
  // Measured from the placed rows, not the cursor, so the gap after the last row is left out: two
  // rows 30 high in a column with a gap of 5 give 65, not 70.
  Vec2 content;
  for (GObject* c : rows) {
    content.x = std::max(content.x, c->x() + c->actualWidth());
    content.y = std::max(content.y, c->y() + c->actualHeight());
  }
  if (layout_ == ListLayoutType::Pagination && !rows.empty()) content.x = static_cast<float>(page + 1) * view.x;
  ApplyContent(content);
}

// Alignment applies on an axis where the content is smaller than the view; larger content stays at
// 0 so its start can be reached. Centring rounds down to whole pixels: a view of 101 and content
// of 50 give 25. A scroll pane takes the offset itself; otherwise the children are shifted, with
// the clip margins added.
void GList::ApplyContent(Vec2 content) {
  Vec2 view = viewSize(), a;
  if (content.x < view.x) {
    if (align_ == AlignType::Center) a.x = std::floor((view.x - content.x) / 2);
    else if (align_ == AlignType::Right) a.x = view.x - content.x;
  }
  if (content.y < view.y) {
    if (valign_ == VertAlignType::Middle) a.y = std::floor((view.y - content.y) / 2);
    else if (valign_ == VertAlignType::Bottom) a.y = view.y - content.y;
  }
  if (ScrollPane* p = scrollPane()) {
    p->SetAlignOffset(a);
    p->SetContentSize(content);
  } else {
    SetChildrenOffset({clipMargin.left + a.x, clipMargin.top + a.y});
  }
}

ScrollPane* GList::PaneForLayout() {
  if (ScrollPane* p = scrollPane()) return p;
  return ScrollPane::Install(this, MainIsVertical() ? ScrollType::Vertical : ScrollType::Horizontal);
}

// ---- virtual lists

bool GList::MainIsVertical() const {
  // Tells the axis on which lines follow one another. FlowHorizontal counts as vertical because
  // its rows run across while its lines stack downwards.
  return layout_ == ListLayoutType::SingleColumn || layout_ == ListLayoutType::FlowHorizontal;
}

// The size assumed for an item until its row is rendered. The cases match the resizing in
// PlaceVisible; if the two drifted apart, rows would measure differently from the guess and cost
// extra passes.
Vec2 GList::DefaultRowSize() const {
  Vec2 s = itemSize_;
  Vec2 view = viewSize();
  if (!autoResizeItem_) return s;
  if (layout_ == ListLayoutType::SingleColumn) s.x = view.x;
  if (layout_ == ListLayoutType::SingleRow) s.y = view.y;
  if (layout_ == ListLayoutType::FlowHorizontal && columnCount_ > 0)
    s.x = (view.x - columnGap_ * static_cast<float>(columnCount_ - 1)) / static_cast<float>(columnCount_);
  if (layout_ == ListLayoutType::FlowVertical && lineCount_ > 0)
    s.y = (view.y - lineGap_ * static_cast<float>(lineCount_ - 1)) / static_cast<float>(lineCount_);
  return s;
}

// Switches from a child per item to rows on demand. The children go to the pool and the item count
// becomes 0, so SetNumItems has to follow. Nothing is placed here; the dirty flags leave that to
// the next EnsureBoundsCorrect.
void GList::SetVirtual() {
  if (virtual_) return;
  if (layout_ == ListLayoutType::Pagination) {
    Log::Warning("List \"" + name + "\": a paged list cannot be virtual; it stays a plain list");
    return;
  }
  if (defaultItem_.empty() && !itemProvider) {
    Log::Warning("List \"" + name + "\": a virtual list needs a defaultItem or an itemProvider");
    return;
  }
  ScrollPane* pane = PaneForLayout();
  // With no size set beforehand, a row for item 0 is made and measured. It then goes to the pool,
  // ready for the first item that needs its kind.
  if (itemSize_ == Vec2{}) {
    if (GObject* probe = TakeRow(ItemURL(0), buildDepth_)) {
      itemSize_ = probe->size();
      ReturnToPool(probe);
    }
  }
  if (itemSize_.x <= 0 || itemSize_.y <= 0) {
    Log::Warning("List \"" + name + "\": virtual rows need a size; using 100x100");
    itemSize_ = {std::max(itemSize_.x, 100.0f), std::max(itemSize_.y, 100.0f)};
  }
  RemoveChildrenToPool();
  virtual_ = true;
  items_.clear();
  firstShown_ = 0;
  lastShown_ = -1;
  pane->SetScrollHandler([this] { RefreshVirtual(); });
  layoutDirty_ = linesDirty_ = true;
}

void GList::SetVirtualItemSize(Vec2 s) {
  itemSize_ = s;
  if (!virtual_) return;
  for (auto& info : items_)
    if (!info.obj) info.size = DefaultRowSize();
  layoutDirty_ = linesDirty_ = true;
}

void GList::RefreshVirtualList() {
  if (!virtual_) return;
  renderAll_ = true;
  RefreshVirtual();
}

// The count comes from itemSize_, not from measured rows, so lines hold the same number of items,
// bar a short last one, and index / perLine_ finds an item's line.
int GList::ItemsPerLine() const {
  Vec2 view = viewSize();
  // n items need n * item + (n - 1) * gap, so n is (space + gap) / (item + gap): 320 with items of
  // 100 and a gap of 10 gives 330 / 110 = 3. It is at least 1, as RebuildLines divides by it.
  auto fit = [](float space, float item, float gap) {
    float step = item + gap;
    return step > 0 ? std::max(1, static_cast<int>(std::floor((space + gap) / step))) : 1;
  };
  switch (layout_) {
    case ListLayoutType::FlowHorizontal: return columnCount_ > 0 ? columnCount_ : fit(view.x, itemSize_.x, columnGap_);
    case ListLayoutType::FlowVertical: return lineCount_ > 0 ? lineCount_ : fit(view.y, itemSize_.y, lineGap_);
    default: return 1;
  }
}

void GList::RebuildLines() {
  linesDirty_ = false;
  perLine_ = ItemsPerLine();
  const int n = static_cast<int>(items_.size());
  const int lines = (n + perLine_ - 1) / perLine_;
  const bool vert = MainIsVertical();
  const float gap = vert ? lineGap_ : columnGap_, crossGap = vert ? columnGap_ : lineGap_;
  linePos_.assign(static_cast<size_t>(lines) + 1, 0);
  lineExtent_.assign(static_cast<size_t>(lines), 0);
  crossExtent_ = 0;
  float pos = 0;
  for (int l = 0; l < lines; ++l) {
    float extent = 1, cross = 0;  // at least a pixel, so a line always advances
    for (int i = l * perLine_; i < std::min(n, (l + 1) * perLine_); ++i) {
      Vec2 s = items_[static_cast<size_t>(i)].size;
      extent = std::max(extent, vert ? s.y : s.x);
      cross += (vert ? s.x : s.y) + (i > l * perLine_ ? crossGap : 0);
    }
    linePos_[static_cast<size_t>(l)] = pos;
    lineExtent_[static_cast<size_t>(l)] = extent;
    crossExtent_ = std::max(crossExtent_, cross);
    // With a negative gap lines may overlap, but their starts still rise by at least 1, as the
    // binary search in PlaceVisible needs.
    pos += std::max(1.0f, extent + gap);
  }
  linePos_[static_cast<size_t>(lines)] = pos;
}

Vec2 GList::VirtualContentSize() const {
  size_t lines = lineExtent_.size();
  float main = lines ? linePos_[lines - 1] + lineExtent_[lines - 1] : 0;
  return MainIsVertical() ? Vec2{crossExtent_, main} : Vec2{main, crossExtent_};
}

// Repeats layout and placing until sizes settle. A row's true size is known once it has been
// rendered; if it differs from the stored one, the line table changes and other rows may come into
// view. Four passes bound the loop for a renderer that gives a new size each time.
void GList::RefreshVirtual() {
  if (!virtual_ || disposed()) return;
  // A call arriving during a pass asks for another one instead of nesting, because PlaceVisible
  // may be halfway through handing out its spare rows.
  if (refreshing_) {
    refreshAgain_ = true;
    return;
  }
  auto keep = shared_from_this();
  refreshing_ = true;
  for (int pass = 0; pass < 4; ++pass) {
    refreshAgain_ = false;
    if (linesDirty_) RebuildLines();
    ApplyContent(VirtualContentSize());
    bool resized = PlaceVisible();
    if (disposed() || (!resized && !refreshAgain_)) break;
  }
  if (linesDirty_ && !disposed()) {
    // Still settling after the last pass: at least the content size is right.
    RebuildLines();
    ApplyContent(VirtualContentSize());
  }
  refreshing_ = false;
  layoutDirty_ = false;
}

// Gives rows to the items in view, and returns whether a rendered row's size differed from the one
// the line table was built with.
bool GList::PlaceVisible() {
  const int n = static_cast<int>(items_.size());
  const bool vert = MainIsVertical();
  const Vec2 view = viewSize();
  ScrollPane* pane = scrollPane();
  float p = pane ? (vert ? pane->posY() : pane->posX()) : 0;
  float viewMain = vert ? view.y : view.x;
  const int lines = static_cast<int>(lineExtent_.size());

  int first = static_cast<int>(std::upper_bound(linePos_.begin(), linePos_.begin() + lines, p) - linePos_.begin()) - 1;
  first = std::max(first, 0);
  while (first < lines && linePos_[static_cast<size_t>(first)] + lineExtent_[static_cast<size_t>(first)] <= p) ++first;
  int last = first;
  while (last < lines && linePos_[static_cast<size_t>(last)] < p + viewMain) ++last;
  // `last` is one past the visible lines, while lastItem is inclusive. An empty list gives the
  // empty range 0 to -1.
  int firstItem = first * perLine_, lastItem = std::min(n, last * perLine_) - 1;

  // Rows leaving the view are handed to the rows coming in.
  std::vector<GObject*> spare;
  // Items outside firstShown_ to lastShown_ hold no row, so searching the old range is enough.
  // ItemIndexOf counts on the same rule.
  for (int i = std::max(0, firstShown_); i <= std::min(lastShown_, n - 1); ++i) {
    if (i >= firstItem && i <= lastItem) continue;
    ItemInfo& info = items_[static_cast<size_t>(i)];
    if (info.obj) spare.push_back(info.obj);
    info.obj = nullptr;
  }
  firstShown_ = firstItem;
  lastShown_ = lastItem;

  bool resized = false;
  const float crossGap = vert ? columnGap_ : lineGap_;
  for (int l = first; l < last; ++l) {
    float cross = 0, main = linePos_[static_cast<size_t>(l)];
    for (int i = l * perLine_; i < std::min(n, (l + 1) * perLine_); ++i) {
      ItemInfo& info = items_[static_cast<size_t>(i)];
      // A row that stays in view is just repositioned; the renderer runs for a row newly given to
      // an item, or for the whole view when renderAll_ is set.
      bool render = renderAll_;
      if (!info.obj) {
        std::string url = ItemURL(i);
        GObject* obj = nullptr;
        for (size_t k = spare.size(); k-- > 0;) {
          if (spare[k]->resourceURL() == url) {
            obj = spare[k];
            spare.erase(spare.begin() + static_cast<std::ptrdiff_t>(k));
            break;
          }
        }
        if (!obj) obj = TakeRow(url, 0);
        if (!obj) continue;
        if (obj->parent() != this) {
          // Calls the base version, since GList::AddChildAt would mark the layout dirty for a row
          // being placed right now. SetupItem therefore has to be called by hand.
          GComponent::AddChildAt(obj, numChildren());
          SetupItem(obj);
        }
        info.obj = obj;
        render = true;
      }
      GObject* obj = info.obj;
      if (render) {
        Vec2 s = DefaultRowSize();
        if (autoResizeItem_) {
          if (vert && (layout_ == ListLayoutType::SingleColumn || columnCount_ > 0)) obj->SetWidth(s.x);
          if (!vert && (layout_ == ListLayoutType::SingleRow || lineCount_ > 0)) obj->SetHeight(s.y);
        }
        // A recycled button still carries its former item's state, so this item's own flag is put
        // back before the renderer sees it.
        if (GButton* b = obj->asButton()) b->SetSelected(info.selected);
        if (itemRenderer) itemRenderer(i, obj);
        if (disposed()) return false;
        if (info.obj != obj) continue;  // the renderer changed the list under us
        Vec2 actual{obj->actualWidth(), obj->actualHeight()};
        if (actual != info.size) {
          info.size = actual;
          resized = true;
        }
      }
      obj->SetXY(vert ? cross : main, vert ? main : cross);
      cross += (vert ? info.size.x : info.size.y) + crossGap;
    }
  }
  // Left until now so that reused rows stay children throughout; what no item claimed goes to the
  // pool.
  for (GObject* o : spare) ReturnToPool(o);

  // Children in item order: draw order and child indices follow the items.
  int k = 0;
  // Slots before k are settled, so a row is moved just when slot k holds something else. Children
  // that belong to no item end up behind the rows.
  for (int i = firstItem; i <= lastItem; ++i) {
    GObject* o = items_[static_cast<size_t>(i)].obj;
    if (!o || o->parent() != this) continue;
    if (k >= numChildren() || children()[static_cast<size_t>(k)].get() != o) SetChildIndex(o, k);
    ++k;
  }
  renderAll_ = false;
  if (resized) linesDirty_ = true;
  return resized;
}

// ---- selection

bool GList::IsItemSelected(int index) const {
  if (index < 0 || index >= numItems()) return false;
  // A virtual list reads the flag kept with the item, which outlasts its row; a plain list asks
  // the row's button, so a row that is not a button counts as unselected.
  if (virtual_) return items_[static_cast<size_t>(index)].selected;
  GObject* c = children()[static_cast<size_t>(index)].get();
  const GButton* b = c->As<GButton>();
  return b && b->selected();
}

// Changes one item without regard to selectionMode, which AddSelection and ClickedRow apply. An
// item without a row changes just its flag, and PlaceVisible copies that to the button later.
void GList::SetItemSelected(int index, bool selected) {
  if (index < 0 || index >= numItems()) return;
  GObject* obj;
  if (virtual_) {
    items_[static_cast<size_t>(index)].selected = selected;
    obj = items_[static_cast<size_t>(index)].obj;
  } else {
    obj = children()[static_cast<size_t>(index)].get();
  }
  if (GButton* b = obj ? obj->asButton() : nullptr) b->SetSelected(selected);
}

int GList::selectedIndex() const {
  for (int i = 0; i < numItems(); ++i)
    if (IsItemSelected(i)) return i;
  return -1;
}

void GList::SetSelectedIndex(int index) {
  if (index < 0 || index >= numItems()) {
    ClearSelection();
    return;
  }
  // In Single mode AddSelection clears the others itself and skips this index, so an item already
  // selected is not switched off and on again.
  if (selectionMode != ListSelectionMode::Single) ClearSelection();
  AddSelection(index);
}

std::vector<int> GList::GetSelection() const {
  std::vector<int> out;
  for (int i = 0; i < numItems(); ++i)
    if (IsItemSelected(i)) out.push_back(i);
  return out;
}

void GList::AddSelection(int index, bool scrollItToView) {
  if (selectionMode == ListSelectionMode::None || index < 0 || index >= numItems()) return;
  if (selectionMode == ListSelectionMode::Single)
    for (int i = 0; i < numItems(); ++i)
      if (i != index && IsItemSelected(i)) SetItemSelected(i, false);
  SetItemSelected(index, true);
  if (scrollItToView) ScrollToView(index);
}

void GList::RemoveSelection(int index) { SetItemSelected(index, false); }

void GList::ClearSelection() {
  for (int i = 0; i < numItems(); ++i)
    if (IsItemSelected(i)) SetItemSelected(i, false);
}

void GList::SelectAll() {
  if (selectionMode != ListSelectionMode::Multiple) return;
  for (int i = 0; i < numItems(); ++i) SetItemSelected(i, true);
}

GObject* GList::RowOf(GObject* obj) const {
  for (GObject* o = obj; o; o = o->displayParent())
    if (o->parent() == this) return o;
  return nullptr;
}

int GList::ItemIndexOf(GObject* row) const {
  if (!row || row->parent() != this) return -1;
  if (!virtual_) return GetChildIndex(row);
  for (int i = std::max(0, firstShown_); i <= lastShown_ && i < static_cast<int>(items_.size()); ++i)
    if (items_[static_cast<size_t>(i)].obj == row) return i;
  return -1;
}

// Updates the selection before onClickItem fires, so handlers see the new state. Single leaves an
// already selected row selected, Multiple toggles it, and None just reports the click. `keep` and
// `keepRow` hold both objects to the end, since a handler may remove the row or drop the list.
void GList::ClickedRow(GObject* row, EventContext& ctx) {
  int index = ItemIndexOf(row);
  if (index < 0) return;
  auto keep = shared_from_this();
  auto keepRow = row->shared_from_this();
  switch (selectionMode) {
    case ListSelectionMode::Single:
      if (!IsItemSelected(index)) AddSelection(index);
      break;
    case ListSelectionMode::Multiple: SetItemSelected(index, !IsItemSelected(index)); break;
    case ListSelectionMode::None: break;
  }
  if (scrollItemToViewOnClick && scrollPane()) ScrollToView(index, true);
  if (disposed()) return;
  EventContext c;
  c.sender = this;
  c.initiator = row;
  c.inputEvent = ctx.inputEvent;
  c.data = row;
  onClickItem.Call(c);
}

// ---- items and children

int GList::ChildIndexToItemIndex(int childIndex) const {
  if (childIndex < 0 || childIndex >= numChildren()) return -1;
  if (!virtual_) return childIndex;
  return ItemIndexOf(children()[static_cast<size_t>(childIndex)].get());
}

int GList::ItemIndexToChildIndex(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= numItems()) return -1;
  if (!virtual_) return itemIndex;
  // Child and item indices differ in a virtual list: with items 20 to 29 in view, item 20 is child
  // 0, while item 5 has no row and gives -1.
  GObject* o = items_[static_cast<size_t>(itemIndex)].obj;
  return o ? GetChildIndex(o) : -1;
}

GObject* GList::GetItemObject(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= numItems()) return nullptr;
  return virtual_ ? items_[static_cast<size_t>(itemIndex)].obj : children()[static_cast<size_t>(itemIndex)].get();
}

Rect GList::ItemRect(int index) {
  if (!virtual_) {
    GObject* c = children()[static_cast<size_t>(index)].get();
    return {c->x(), c->y(), c->actualWidth(), c->actualHeight()};
  }
  if (linesDirty_) RebuildLines();
  const bool vert = MainIsVertical();
  int l = index / perLine_;
  float cross = 0;
  for (int i = l * perLine_; i < index; ++i) {
    Vec2 s = items_[static_cast<size_t>(i)].size;
    cross += (vert ? s.x : s.y) + (vert ? columnGap_ : lineGap_);
  }
  float main = linePos_[static_cast<size_t>(l)];
  Vec2 s = items_[static_cast<size_t>(index)].size;
  return vert ? Rect{cross, main, s.x, s.y} : Rect{main, cross, s.x, s.y};
}

void GList::ScrollToView(int index, bool animated, bool setFirst) {
  if (index < 0 || index >= numItems()) return;
  EnsureBoundsCorrect();
  if (ScrollPane* p = scrollPane()) {
    p->ScrollToView(ItemRect(index), animated, setFirst);
    return;
  }
  // A list that does not scroll itself, inside a component that does.
  if (GComponent* holder = parent(); holder && holder->scrollPane())
    if (GObject* row = GetItemObject(index)) holder->scrollPane()->ScrollToView(row, animated, setFirst);
}

int GList::GetFirstChildInView() {
  EnsureBoundsCorrect();
  ScrollPane* p = scrollPane();
  Vec2 pos = p ? p->pos() : Vec2{};
  for (int i = virtual_ ? std::max(0, firstShown_) : 0; i < numItems(); ++i) {
    Rect r = ItemRect(i);
    if (r.x + r.w > pos.x && r.y + r.h > pos.y) return i;
  }
  return -1;
}

// Fits the list to its first itemCount items and adds the clip margins, with minSize as the floor;
// for no items the margins are left out. Pagination is fitted by height, although its pages run
// sideways.
void GList::ResizeToFit(int itemCount, float minSize) {
  EnsureBoundsCorrect();
  const bool vert = layout_ != ListLayoutType::SingleRow && layout_ != ListLayoutType::FlowVertical;
  int count = std::min(itemCount, numItems());
  float extent = 0;
  if (count > 0) {
    if (virtual_) {
      if (linesDirty_) RebuildLines();
      size_t l = static_cast<size_t>((count - 1) / perLine_);
      extent = linePos_[l] + lineExtent_[l];
    } else {
      int seen = 0;
      for (auto& c : children()) {
        if (seen >= count) break;
        ++seen;
        if (foldInvisible_ && !c->visible()) continue;
        extent = std::max(extent, vert ? c->y() + c->actualHeight() : c->x() + c->actualWidth());
      }
    }
  }
  float size = count > 0 ? extent + (vert ? clipMargin.top + clipMargin.bottom : clipMargin.left + clipMargin.right) : 0;
  size = std::max(size, minSize);
  if (vert) SetHeight(size);
  else SetWidth(size);
  EnsureBoundsCorrect();
}

// ---- overrides

GObject* GList::HitTest(Vec2 local) {
  if (!HitTestable()) return nullptr;
  EnsureBoundsCorrect();
  return GComponent::HitTest(local);
}

// A virtual list is not re-measured here: its rows are measured when rendered, so one that changes
// size by itself needs RefreshVirtualList.
void GList::Draw(gfx::Renderer& r, const RenderState& state) {
  // Rows may have changed size since the last frame; placing is cheap and idempotent.
  if (!virtual_) layoutDirty_ = true;
  EnsureBoundsCorrect();
  GComponent::Draw(r, state);
}

void GList::HandleSizeChanged() {
  layoutDirty_ = true;
  if (virtual_) {
    linesDirty_ = true;
    for (auto& info : items_)
      if (!info.obj) info.size = DefaultRowSize();
  }
}

void GList::HandleDispose() {
  itemRenderer = nullptr;
  itemProvider = nullptr;
  // Pooled rows were taken off their parent, so they are disposed here rather than with the
  // children. Moving the pool to a local first means that nothing a Dispose sets off can change
  // the map during the loop.
  auto pool = std::move(pool_);
  pool_.clear();
  for (auto& [url, rows] : pool)
    for (auto& r : rows) r->Dispose();
  items_.clear();
  GComponent::HandleDispose();
}

// ---- package

namespace {

ListLayoutType ParseLayout(const std::string& s, const std::string& who) {
  if (s.empty() || s == "column" || s == "singleColumn") return ListLayoutType::SingleColumn;
  if (s == "row" || s == "singleRow") return ListLayoutType::SingleRow;
  if (s == "flowHorizontal") return ListLayoutType::FlowHorizontal;
  if (s == "flowVertical") return ListLayoutType::FlowVertical;
  if (s == "pagination") return ListLayoutType::Pagination;
  Log::Warning("Package: unknown list layout \"" + s + "\" of \"" + who + "\"");
  return ListLayoutType::SingleColumn;
}

}  // namespace

// Order matters: the layout is read before MainIsVertical picks the default scroll direction, and
// defaultItem before the item rows and SetVirtual need it.
void GList::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  using F = PackageFormat;
  GComponent::SetupBeforeAdd(xml, ctx);
  layout_ = ParseLayout(F::String(xml, "layout"), ctx.path);
  lineGap_ = F::Float(xml, "lineGap", lineGap_);
  columnGap_ = F::Float(xml, "columnGap", columnGap_);
  lineCount_ = std::max(0, F::Int(xml, "lineCount", lineCount_));
  columnCount_ = std::max(0, F::Int(xml, "columnCount", columnCount_));
  autoResizeItem_ = F::Bool(xml, "autoResizeItem", autoResizeItem_);
  foldInvisible_ = F::Bool(xml, "foldInvisibleItems", foldInvisible_);
  scrollItemToViewOnClick = F::Bool(xml, "scrollItemToView", scrollItemToViewOnClick);
  std::string a = F::String(xml, "align");
  if (a == "center") align_ = AlignType::Center;
  else if (a == "right") align_ = AlignType::Right;
  std::string v = F::String(xml, "valign");
  if (v == "middle") valign_ = VertAlignType::Middle;
  else if (v == "bottom") valign_ = VertAlignType::Bottom;
  std::string sel = F::String(xml, "selectionMode", "single");
  if (sel == "multiple") selectionMode = ListSelectionMode::Multiple;
  else if (sel == "none") selectionMode = ListSelectionMode::None;
  else if (sel != "single") Log::Warning("Package: unknown selectionMode \"" + sel + "\" of \"" + ctx.path + "\"");
  std::vector<float> m = F::FloatList(F::String(xml, "margin"));
  if (m.size() == 1) clipMargin = {m[0], m[0], m[0], m[0]};
  if (m.size() == 4) clipMargin = {m[0], m[1], m[2], m[3]};

  if (auto d = xml.attribute("defaultItem")) {
    auto item = ctx.ResolveItem(d.as_string());
    if (item) SetDefaultItem(item->url());
    else Log::Warning("Package: no defaultItem \"" + std::string(d.as_string()) + "\" for list \"" + ctx.path + "\"");
  }

  std::string overflow = F::String(xml, "overflow", "visible");
  if (overflow == "hidden") {
    SetClip(true);
  } else if (overflow == "scroll") {
    std::string s = F::String(xml, "scroll", MainIsVertical() ? "vertical" : "horizontal");
    ScrollType t = s == "horizontal" ? ScrollType::Horizontal : s == "both" ? ScrollType::Both : ScrollType::Vertical;
    ScrollPane* p = ScrollPane::Install(this, t);
    SetupScrollPane(*p, xml);
    if (layout_ == ListLayoutType::Pagination && !xml.attribute("pageMode")) p->pageMode = true;
  } else if (overflow != "visible") {
    Log::Warning("Package: unknown overflow \"" + overflow + "\" of \"" + ctx.path + "\"");
  }

  bool makeVirtual = F::Bool(xml, "virtual");
  int index = 0;
  // index advances for skipped elements too, so a path or warning built from it gives the
  // element's place in the XML.
  for (pugi::xml_node el = xml.child("item"); el; el = el.next_sibling("item"), ++index) {
    if (makeVirtual) {
      Log::Warning("Package: virtual list \"" + ctx.path + "\" ignores its <item> elements");
      break;
    }
    std::string url = defaultItem_;
    if (auto u = el.attribute("url")) {
      auto item = ctx.ResolveItem(u.as_string());
      url = item ? item->url() : std::string();
    }
    GObject* row = url.empty() ? nullptr : TakeRow(url, ctx.depth + 1);
    if (!row) {
      Log::Warning("Package: list \"" + ctx.path + "\" has no row for <item> " + std::to_string(index));
      continue;
    }
    AddChild(row);
    BuildContext ictx = ctx;
    ictx.path = ctx.path + "/" + (el.attribute("name") ? el.attribute("name").as_string() : std::to_string(index));
    if (auto n = el.attribute("name")) row->name = n.as_string();
    std::string title = el.attribute("title") ? el.attribute("title").as_string() : el.text().as_string();
    if (!title.empty()) row->SetText(ictx.Text(title));
    if (auto i = el.attribute("icon")) row->SetIcon(i.as_string());
    if (auto s = el.attribute("selected"))
      if (GButton* b = row->asButton()) b->SetSelected(s.as_bool());
  }
  if (makeVirtual) {
    buildDepth_ = ctx.depth + 1;  // the row measured here may nest lists of its own
    SetVirtual();
    buildDepth_ = 0;
  }
}

// ---- registration

void RegisterListElements() {
  using F = PackageFormat;
  F::RegisterChildKind("list", [](const pugi::xml_node& xml, BuildContext& ctx) -> std::shared_ptr<GObject> {
    auto list = GObject::Create<GList>();
    list->SetupBeforeAdd(xml, ctx);
    return list;
  });
  // <scroll type="vertical" margin="l,t,r,b" bounce="true" .../> inside a component:
  // its children scroll.
  F::RegisterComponentSection("scroll", F::Phase::AfterChildren,
                              [](GComponent& com, const pugi::xml_node& xml, BuildContext& ctx) {
                                std::string t = F::String(xml, "type", "vertical");
                                ScrollType type = t == "horizontal" ? ScrollType::Horizontal
                                                  : t == "both"     ? ScrollType::Both
                                                                    : ScrollType::Vertical;
                                if (t != "vertical" && t != "horizontal" && t != "both")
                                  Log::Warning("Package: unknown scroll type \"" + t + "\" in " + ctx.path);
                                std::vector<float> m = F::FloatList(F::String(xml, "margin"));
                                if (m.size() == 1) com.clipMargin = {m[0], m[0], m[0], m[0]};
                                if (m.size() == 4) com.clipMargin = {m[0], m[1], m[2], m[3]};
                                SetupScrollPane(*ScrollPane::Install(&com, type), xml);
                              });
  UIObjectFactory::RegisterExtensionKind("ComboBox", [] { return std::make_shared<GComboBox>(); });
  // <item title="…" value="…" icon="…"/> under a combo box instance.
  F::RegisterChildSection("item", [](GObject& child, const pugi::xml_node& xml, BuildContext& ctx) {
    // Does nothing for other kinds of child; a GList reads its item elements itself in
    // SetupBeforeAdd.
    if (auto* box = child.As<GComboBox>()) box->AddItemFromXML(xml, ctx);
  });
}

}  // namespace gui
