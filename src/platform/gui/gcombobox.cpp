/*
 * Keeps item texts, values and icons as parallel lists with one selected index, and mirrors the
 * selected entry in the title and icon children. The drop-down is created on first use by
 * dropdown(), then filled and sized by FillList at each opening before GRoot shows it as a popup.
 * A row click returns through ItemClicked, which closes the popup, goes through SetSelectedIndex
 * and fires onChanged; selection from code does not fire it. Press, hover and popup state meet in
 * UpdateLook.
 */
#include "platform/gui/gcombobox.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/gui/glist.h"
#include "platform/gui/package.h"

namespace gui {

using platform::Log;

GComboBox::GComboBox() { SetOpaque(true); }

void GComboBox::BindParts() {
  buttonController_ = FindController("button");
  titleObject_ = Ref<GObject>(FindChild("title"));
  iconObject_ = Ref<GObject>(FindChild("icon"));
  if (GObject* t = titleObject_.get(); t && title_.empty()) title_ = t->text();
  if (GObject* i = iconObject_.get(); i && icon_.empty()) icon_ = i->icon();
  ApplyTitle();
  ApplyIcon();
  UpdateLook();
}

void GComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Keeps the index within the new list: with index 4 and three new items it becomes 2, with -1 it
  // becomes 0, and an empty list gives -1.
  if (items_.empty()) selected_ = -1;
  else if (selected_ >= static_cast<int>(items_.size())) selected_ = static_cast<int>(items_.size()) - 1;
  else if (selected_ < 0) selected_ = 0;  // a box with items shows one
  // Called even when the index is unchanged, since the text at that index may be new.
  SetSelectedIndex(selected_);
}

void GComboBox::SetIcons(std::vector<std::string> icons) {
  icons_ = std::move(icons);
  SetSelectedIndex(selected_);
}

void GComboBox::SetSelectedIndex(int index) {
  // Any index out of range means no selection; the title and icon then keep what they last showed.
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  selected_ = index;
  if (index >= 0) {
    title_ = items_[static_cast<size_t>(index)];
    if (static_cast<size_t>(index) < icons_.size()) icon_ = icons_[static_cast<size_t>(index)];
    ApplyTitle();
    ApplyIcon();
  }
  // A list whose row count differs has not been refilled yet; FillList passes it the selection
  // later.
  if (GList* l = list_.get(); l && l->numItems() == static_cast<int>(items_.size())) l->SetSelectedIndex(index);
}

std::string GComboBox::value() const {
  if (selected_ < 0) return {};
  // Items beyond the end of values_ use their text as the value.
  if (static_cast<size_t>(selected_) < values_.size()) return values_[static_cast<size_t>(selected_)];
  return items_[static_cast<size_t>(selected_)];
}

// Searches the texts when there are no values. The first of several equal keys wins, and an
// unknown key leaves the selection alone.
void GComboBox::SetValue(std::string_view v) {
  const auto& keys = values_.empty() ? items_ : values_;
  auto it = std::find(keys.begin(), keys.end(), v);
  if (it != keys.end()) SetSelectedIndex(static_cast<int>(it - keys.begin()));
}

void GComboBox::SetTitle(std::string_view t) {
  title_ = std::string(t);
  ApplyTitle();
}

void GComboBox::SetIcon(std::string_view url) {
  icon_ = std::string(url);
  ApplyIcon();
}

void GComboBox::ApplyTitle() {
  if (GObject* t = titleObject_.get()) t->SetText(title_);
}

void GComboBox::ApplyIcon() {
  if (GObject* i = iconObject_.get()) i->SetIcon(icon_);
}

void GComboBox::UpdateLook() {
  Controller* c = buttonController_;
  if (!c) return;
  // The box looks pressed for as long as its drop-down is open, not just while touched.
  const char* page = (down_ || dropdownShown()) ? "down" : over_ ? "over" : "up";
  if (!c->HasPage(page)) page = "up";
  if (c->HasPage(page) && c->selectedPage() != page) c->SetSelectedPage(page);
}

// ---- the drop-down

void GComboBox::SetDropdownURL(std::string_view url) {
  // Normalized first, so another spelling of the same URL doesn't throw away a drop-down already
  // built.
  std::string u = url.empty() ? std::string() : UIPackage::NormalizeURL(url);
  if (u == dropdownURL_) return;
  dropdownURL_ = std::move(u);
  if (dropdown_) {
    HideDropdown();
    dropdown_->Dispose();
    dropdown_.reset();
    list_ = {};
  }
}

GComponent* GComboBox::dropdown() {
  // Built once and reused; SetDropdownURL discards it when the URL changes.
  if (dropdown_ || dropdownURL_.empty()) return dropdown_.get();
  dropdown_ = UIPackage::CreateObjectFromURL<GComponent>(dropdownURL_);
  if (!dropdown_) {
    Log::Warning("ComboBox \"" + name + "\": no drop-down component at \"" + dropdownURL_ + "\"");
    return nullptr;
  }
  GList* l = dropdown_->GetChild<GList>("list");
  list_ = Ref<GList>(l);
  // The callbacks below reach the box through this Ref and do nothing once it yields null.
  Ref<GComboBox> self(this);
  if (l) {
    l->selectionMode = ListSelectionMode::Single;
    l->itemRenderer = [self](int i, GObject* row) {
      GComboBox* box = self.get();
      if (!box) return;
      row->SetText(static_cast<size_t>(i) < box->items_.size() ? box->items_[static_cast<size_t>(i)] : std::string());
      // With no icons at all, rows keep their designed icon; with a short list, the rows past its
      // end are cleared.
      if (!box->icons_.empty())
        row->SetIcon(static_cast<size_t>(i) < box->icons_.size() ? box->icons_[static_cast<size_t>(i)] : std::string());
    };
    l->onClickItem.Add([self](EventContext& ctx) {
      if (GComboBox* box = self.get()) box->ItemClicked(ctx);
    });
  }
  // Restores the look when the popup is closed by something other than HideDropdown.
  dropdown_->onRemovedFromStage.Add([self] {
    if (GComboBox* box = self.get()) box->UpdateLook();
  });
  return dropdown_.get();
}

GList* GComboBox::list() {
  dropdown();
  return list_.get();
}

void GComboBox::FillList() {
  GList* l = list();
  if (!l) return;
  // Width first (rows lay out by it), then as tall as visibleItemCount rows. The
  // drop-down is resized so relations of its parts follow; a list without a
  // relation is sized directly.
  float listW = l->width(), dw = actualWidth() - dropdown_->width();
  // For a box 150 wide and a drop-down 100 wide, dw is 50. A list of 90 that didn't follow the
  // resize is then set to 140.
  dropdown_->SetWidth(actualWidth());
  if (l->width() == listW) l->SetWidth(listW + dw);
  l->SetNumItems(static_cast<int>(items_.size()));
  l->SetSelectedIndex(selected_);
  float before = l->height();
  l->ResizeToFit(visibleItemCount);
  float wanted = l->height();
  // The fitted height was only a measurement. Without restoring the old one, a list that follows
  // the drop-down would shrink twice: with 180 before and 90 wanted, the drop-down changes by -90
  // and takes the list from 180 to 90.
  l->SetHeight(before);
  dropdown_->SetHeight(dropdown_->height() + (wanted - before));
  if (l->height() != wanted) l->SetHeight(wanted);
  // Scrolling waits until the list has its final height.
  if (selected_ >= 0) l->ScrollToView(selected_);
}

void GComboBox::ShowDropdown() {
  if (!dropdown()) {
    // A failed creation was already logged by dropdown(), so only the missing URL is reported
    // here.
    if (dropdownURL_.empty()) Log::Warning("ComboBox \"" + name + "\" has no drop-down (dropdown=\"ui://…\")");
    return;
  }
  FillList();
  GRoot::inst().ShowPopup(dropdown_.get(), this, popupDirection);
  UpdateLook();
}

void GComboBox::HideDropdown() {
  if (dropdownShown()) GRoot::inst().HidePopup(dropdown_.get());
  UpdateLook();
}

bool GComboBox::dropdownShown() const { return dropdown_ && GRoot::inst().IsPopupShowing(dropdown_.get()); }

void GComboBox::ItemClicked(EventContext& ctx) {
  GList* l = list_.get();
  // The pointer form of any_cast yields null instead of throwing when the data holds another type.
  auto* row = std::any_cast<GObject*>(&ctx.data);
  if (!l || !row || !*row) return;
  // Child positions need not equal item indices, so the list converts them; this is done while the
  // popup is still open.
  int index = l->ChildIndexToItemIndex(l->GetChildIndex(*row));
  // Keeps the box alive to the end of this method, even if closing the popup or an onChanged
  // handler drops the last other reference.
  auto keep = shared_from_this();
  HideDropdown();
  // Picking the current item just closes the popup, without onChanged.
  if (index < 0 || index == selected_) return;
  SetSelectedIndex(index);
  DispatchEvent(onChanged);
}

// ---- input

void GComboBox::HandleTouchBegin(EventContext& ctx) {
  down_ = true;
  ctx.CaptureTouch();
  UpdateLook();
}

void GComboBox::HandleTouchEnd(EventContext&) {
  down_ = false;
  UpdateLook();
}

void GComboBox::HandleClick(EventContext&) {
  if (dropdownShown()) {
    HideDropdown();
    return;
  }
  if (!dropdown()) {
    ShowDropdown();  // logs why not
    return;
  }
  // Refilled before each opening, so items changed while it was closed appear and the popup has
  // its size when shown.
  FillList();
  // A tap on the box while it was open closed it as the touch began; it stays closed.
  GRoot::inst().TogglePopup(dropdown_.get(), this, popupDirection);
  UpdateLook();
}

void GComboBox::HandleRollOver(EventContext&) {
  over_ = true;
  UpdateLook();
}

void GComboBox::HandleRollOut(EventContext&) {
  over_ = false;
  UpdateLook();
}

// The drop-down is held by this box rather than added as a child, so it is disposed here. That
// comes before the base call because HideDropdown still uses the button controller.
void GComboBox::HandleDispose() {
  if (dropdown_) {
    HideDropdown();
    dropdown_->Dispose();
    dropdown_.reset();
  }
  GComponent::HandleDispose();
}

// ---- package

void GComboBox::ReadItems(const pugi::xml_node& xml, BuildContext& ctx) {
  using F = PackageFormat;
  // Lists whose attribute is absent are kept, so an instance can replace just one of them. The
  // selection isn't adjusted here; callers follow up with SetItems.
  if (auto a = xml.attribute("items")) {
    std::vector<std::string> texts = F::SplitList(a.as_string());
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = ctx.Text(texts[i], "item" + std::to_string(i));
    items_ = std::move(texts);
  }
  if (auto a = xml.attribute("values")) values_ = F::SplitList(a.as_string());
  if (auto a = xml.attribute("icons")) icons_ = F::SplitList(a.as_string());
  if (auto a = xml.attribute("dropdown")) {
    auto item = ctx.ResolveItem(a.as_string());
    if (item) SetDropdownURL(item->url());
    else Log::Warning("Package: no drop-down \"" + std::string(a.as_string()) + "\" for combo box \"" + ctx.path + "\"");
  }
  // The current value is the default, and at least one row is shown.
  visibleItemCount = std::max(1, F::Int(xml, "visibleItemCount", visibleItemCount));
  std::string dir = F::String(xml, "direction");
  if (dir == "down") popupDirection = PopupDirection::Down;
  else if (dir == "up") popupDirection = PopupDirection::Up;
  else if (dir == "auto") popupDirection = PopupDirection::Auto;
}

void GComboBox::ConstructExtension(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::ConstructExtension(xml, ctx);
  // Binding first lets the box adopt the designed title and icon before SetItems replaces them
  // with those of the selected item.
  BindParts();
  ReadItems(xml, ctx);
  instanceItems_ = true;  // the item's own <item> elements add to its list
  for (pugi::xml_node el = xml.child("item"); el; el = el.next_sibling("item")) AddItemFromXML(el, ctx);
  SetItems(items_);
}

void GComboBox::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::SetupBeforeAdd(xml, ctx);
  // Makes the first item element of the instance clear the designed items in AddItemFromXML.
  instanceItems_ = false;
  ReadItems(xml, ctx);
  if (auto a = xml.attribute("title")) SetTitle(ctx.Text(a.as_string()));
  if (auto a = xml.attribute("icon")) SetIcon(a.as_string());
  // Remembered because the item it refers to may only arrive later through AddItemFromXML.
  requestedIndex_ = PackageFormat::Int(xml, "selectedIndex", -1);
  if (xml.attribute("items")) selected_ = -1;
  SetItems(items_);
  if (requestedIndex_ >= 0) SetSelectedIndex(requestedIndex_);
}

void GComboBox::AddItemFromXML(const pugi::xml_node& xml, BuildContext& ctx) {
  if (!instanceItems_) {
    // The instance lists its own items: the designed ones go.
    items_.clear();
    values_.clear();
    icons_.clear();
    selected_ = -1;
    instanceItems_ = true;
  }
  size_t i = items_.size();
  std::string title = xml.attribute("title") ? xml.attribute("title").as_string() : xml.text().as_string();
  items_.push_back(ctx.Text(title, "item" + std::to_string(i)));
  if (auto v = xml.attribute("value")) {
    // Pads the list so the value lands at its item's index: if the third item is the first with a
    // value, two empty strings go before it.
    values_.resize(i, {});
    values_.push_back(v.as_string());
  }
  if (auto ic = xml.attribute("icon")) {
    icons_.resize(i, {});
    icons_.push_back(ic.as_string());
  }
  SetItems(items_);
  // With selectedIndex 2, the first two added items leave index 0 selected, and the third one
  // makes 2 valid and selects it.
  if (requestedIndex_ >= 0 && requestedIndex_ < static_cast<int>(items_.size())) SetSelectedIndex(requestedIndex_);
}

}  // namespace gui
