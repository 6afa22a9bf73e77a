#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/gui/events.h"

namespace gui {

class GComponent;

// A named set of pages a component switches between ("up", "down", a theme...).
// Changing the page lets every child of the owner react (gears; see
// GObject::HandleControllerChanged), then fires onChanged.
class Controller {
 public:
  explicit Controller(GComponent* owner = nullptr) : owner_(owner) {}
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  std::string name;
  // Set while a change is being applied by the owner's construction, so gears can
  // jump instead of tweening.
  bool changing() const { return changing_; }

  GComponent* owner() const { return owner_; }
  void SetOwner(GComponent* owner) { owner_ = owner; }

  int selectedIndex() const { return selected_; }
  // Out-of-range indices are ignored (with a Warning); -1 selects nothing.
  void SetSelectedIndex(int index, bool notify = true);
  // The name of the selected page ("" when none).
  std::string selectedPage() const;
  // Selects by page name; an unknown name logs a Warning and changes nothing.
  void SetSelectedPage(std::string_view name, bool notify = true);
  std::string selectedPageId() const;
  void SetSelectedPageId(std::string_view id, bool notify = true);
  int previousIndex() const { return previous_; }
  std::string previousPage() const;

  int pageCount() const { return static_cast<int>(pages_.size()); }
  // A page's id defaults to its index as text.
  void AddPage(std::string name, std::string id = {});
  void ClearPages();
  const std::string& GetPageName(int index) const;
  const std::string& GetPageId(int index) const;
  int GetPageIndex(std::string_view name) const;  // -1 when missing
  int GetPageIndexById(std::string_view id) const;
  bool HasPage(std::string_view name) const { return GetPageIndex(name) >= 0; }

  EventListener onChanged;

  // Reads <controller name="c1" pages="a,b,c" ids="..." selected="0" | selectedPage="b"/>.
  void Setup(const pugi::xml_node& xml);

 private:
  struct Page {
    std::string name, id;
  };
  void Changed();
  GComponent* owner_;
  std::vector<Page> pages_;
  int selected_ = -1;
  int previous_ = -1;
  bool changing_ = false;
};

}  // namespace gui
