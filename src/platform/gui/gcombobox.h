#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"

namespace gui {

class GList;

// A button that opens a drop-down list of texts and shows the one picked. Its parts,
// all optional: the controller "button" (pages up, down, over), the child "title"
// (the picked text) and the child "icon" (the picked icon). The drop-down is a
// component from the package (dropdownURL) holding a list named "list"; it is built on
// first use, shown through GRoot as a popup under the box (above it when there is no
// room) and kept for the next time.
//
// Picking an item sets selectedIndex, closes the drop-down and fires onChanged;
// setting selectedIndex from code fires nothing.
class GComboBox : public GComponent {
 public:
  GComboBox();

  const std::vector<std::string>& items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  // Optional, one per item: the value each item stands for.
  const std::vector<std::string>& values() const { return values_; }
  void SetValues(std::vector<std::string> values) { values_ = std::move(values); }
  // Optional, one per item: the icon URL shown with it.
  const std::vector<std::string>& icons() const { return icons_; }
  void SetIcons(std::vector<std::string> icons);

  // -1: nothing picked (the title stays as set).
  int selectedIndex() const { return selected_; }
  void SetSelectedIndex(int index);
  // The value of the picked item (its text when there are no values), or empty.
  std::string value() const;
  // Picks the first item with this value; nothing when none has it.
  void SetValue(std::string_view v);

  const std::string& title() const { return title_; }
  void SetTitle(std::string_view t);
  std::string text() const override { return title_; }
  void SetText(std::string_view t) override { SetTitle(t); }
  std::string icon() const override { return icon_; }
  void SetIcon(std::string_view url) override;

  // Rows the drop-down shows before it scrolls.
  int visibleItemCount = 10;
  PopupDirection popupDirection = PopupDirection::Auto;
  const std::string& dropdownURL() const { return dropdownURL_; }
  void SetDropdownURL(std::string_view url);
  // The drop-down (built on first call; null without a dropdown URL) and its list.
  GComponent* dropdown();
  GList* list();

  void ShowDropdown();
  void HideDropdown();
  bool dropdownShown() const;

  EventListener onChanged;

  // Finds the controller "button" and the children "title" and "icon". Packages call
  // it while building; a combo box assembled in code calls it once its parts are added.
  void BindParts();

  void ConstructExtension(const pugi::xml_node& itemXml, BuildContext& ctx) override;
  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;
  // One <item title="…" value="…" icon="…"/> of the instance element; the first
  // replaces the items the component item designed.
  void AddItemFromXML(const pugi::xml_node& xml, BuildContext& ctx);

 protected:
  void HandleTouchBegin(EventContext& ctx) override;
  void HandleTouchEnd(EventContext& ctx) override;
  void HandleClick(EventContext& ctx) override;
  void HandleRollOver(EventContext& ctx) override;
  void HandleRollOut(EventContext& ctx) override;
  void HandleDispose() override;

 private:
  void ReadItems(const pugi::xml_node& xml, BuildContext& ctx);
  void ApplyTitle();
  void ApplyIcon();
  void UpdateLook();
  void FillList();
  void ItemClicked(EventContext& ctx);

  std::vector<std::string> items_, values_, icons_;
  int selected_ = -1;
  std::string title_, icon_;
  std::string dropdownURL_;
  std::shared_ptr<GComponent> dropdown_;
  Ref<GList> list_;
  bool down_ = false, over_ = false;
  bool instanceItems_ = false;
  int requestedIndex_ = -1;  // selectedIndex of the instance element, applied once items exist
  Controller* buttonController_ = nullptr;
  Ref<GObject> titleObject_, iconObject_;
};

}  // namespace gui
