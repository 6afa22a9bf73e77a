/*
 * Keeps an ordered list of pages and the index of the selected one. Selecting by name or id first
 * resolves to an index and then goes through SetSelectedIndex, which remembers the index it leaves
 * and, if asked, tells the owner and then the listeners. Setup rebuilds the list from XML and
 * writes the selection directly, so loading notifies nobody.
 */
#include "platform/gui/controller.h"

#include "platform/core/log.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"

namespace gui {

namespace {
// Gives the getters below something that outlives the call to refer to when the index is out of
// range.
const std::string kEmpty;
}

void Controller::SetSelectedIndex(int index, bool notify) {
  if (index < -1 || index >= pageCount()) {
    platform::Log::Warning("Controller \"" + name + "\": no page " + std::to_string(index));
    return;
  }
  // Selecting the current page again leaves previous_ as it was and notifies nobody.
  if (index == selected_) return;
  previous_ = selected_;
  selected_ = index;
  if (notify) Changed();
}

std::string Controller::selectedPage() const { return selected_ >= 0 ? pages_[static_cast<size_t>(selected_)].name : ""; }

void Controller::SetSelectedPage(std::string_view page, bool notify) {
  int i = GetPageIndex(page);
  if (i < 0) {
    platform::Log::Warning("Controller \"" + name + "\"" +
                           (owner_ ? " of component \"" + owner_->name + "\"" : std::string()) + " has no page \"" +
                           std::string(page) + "\"");
    return;
  }
  SetSelectedIndex(i, notify);
}

std::string Controller::selectedPageId() const { return selected_ >= 0 ? pages_[static_cast<size_t>(selected_)].id : ""; }

void Controller::SetSelectedPageId(std::string_view id, bool notify) {
  int i = GetPageIndexById(id);
  if (i < 0) {
    platform::Log::Warning("Controller \"" + name + "\" has no page id \"" + std::string(id) + "\"");
    return;
  }
  SetSelectedIndex(i, notify);
}

std::string Controller::previousPage() const {
  return previous_ >= 0 && previous_ < pageCount() ? pages_[static_cast<size_t>(previous_)].name : "";
}

void Controller::AddPage(std::string pageName, std::string id) {
  // The default id is taken before the page is appended, so the third page gets "2".
  if (id.empty()) id = std::to_string(pages_.size());
  pages_.push_back({std::move(pageName), std::move(id)});
  // The first page added becomes the selected one, without notification.
  if (selected_ < 0) selected_ = 0;
}

void Controller::ClearPages() {
  pages_.clear();
  selected_ = previous_ = -1;
}

const std::string& Controller::GetPageName(int index) const {
  return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)].name : kEmpty;
}

const std::string& Controller::GetPageId(int index) const {
  return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)].id : kEmpty;
}

int Controller::GetPageIndex(std::string_view page) const {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].name == page) return static_cast<int>(i);
  return -1;
}

int Controller::GetPageIndexById(std::string_view id) const {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].id == id) return static_cast<int>(i);
  return -1;
}

void Controller::Changed() {
  // Gears react before listeners run, so onChanged handlers see children already told of the new
  // page.
  if (owner_) owner_->HandleControllerChanged(this);
  EventContext ctx;
  ctx.sender = ctx.initiator = owner_;
  ctx.data = this;
  onChanged.Call(ctx);
}

void Controller::Setup(const pugi::xml_node& xml) {
  name = xml.attribute("name").as_string();
  auto names = PackageFormat::SplitList(xml.attribute("pages").as_string());
  auto ids = PackageFormat::SplitList(xml.attribute("ids").as_string());
  ClearPages();
  // Missing ids fall back to the index: three names with the single id "x" get "x", "1", "2".
  // Surplus ids are ignored.
  for (size_t i = 0; i < names.size(); ++i) AddPage(names[i], i < ids.size() ? ids[i] : std::string());
  // selectedPage wins over selected. AddPage has already picked page 0, so an unknown name or an
  // index out of range leaves that choice standing.
  if (auto a = xml.attribute("selectedPage")) {
    int i = GetPageIndex(a.as_string());
    if (i >= 0) selected_ = i;
    else platform::Log::Warning("Controller \"" + name + "\" has no page \"" + a.as_string() + "\"");
  } else if (auto s = xml.attribute("selected")) {
    int i = s.as_int();
    if (i >= -1 && i < pageCount()) selected_ = i;
  }
}

}  // namespace gui
