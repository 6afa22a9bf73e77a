/*
 * Declares the views of the maze board as C++ classes over components of the MazeDash UI package.
 * Except for the bottom bar, each class carries its package URL, a factory that creates the
 * component from that URL, a table of bindings and an override of ConstructFromXML. The parts of a
 * view are plain pointers that start out null, while the view itself is held through a shared_ptr.
 * The views nest: the window's frame leads to the content frame, that one to the play frame, and
 * the play frame to the floor list and the layer markers.
 */
#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_area.h"
#include "playkit/bottom_bar.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
// Forward declarations are enough here because the views just hold pointers to these types. A
// source file that calls through such a pointer has to include the full header of its type.
class Controller;
class GGraph;
class GList;
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game {
class UIAdGameTipsCom;
}  // namespace game

namespace game::mazedash {

// One floor cell: four corner quarters, rounded or square.
class UIMazeDashMapRender : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashMapRender";
  // The object comes from the package by URL rather than from a plain constructor call, so the
  // result can be used as this class only if the URL is tied to it. The caller receives a
  // shared_ptr and has to keep it, or pass it on, for the view to live.
  static std::shared_ptr<UIMazeDashMapRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMazeDashMapRender>(URL);
  }
  static const ViewBindings<UIMazeDashMapRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Corners are switched one at a time, with one controller and one loader for each, so a cell can
  // be rounded at the top left and square at the other three.
  gui::Controller* ctrlLeftUp = nullptr;
  gui::Controller* ctrlRightUp = nullptr;
  gui::Controller* ctrlLeftDown = nullptr;
  gui::Controller* ctrlRightDown = nullptr;
  gui::GLoader* imgLeftUp = nullptr;
  gui::GLoader* imgRightUp = nullptr;
  gui::GLoader* imgLeftDown = nullptr;
  gui::GLoader* imgRightDown = nullptr;
};

// An item on a cell; ctrlItem's page is the item type's name.
class UIMazeDashItemRender : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashItemRender";
  // The position of a name is its index, so kPages[0] is "NONE" and kPages[5] is "KEY"; reordering
  // the list changes what an index means. The size is spelled out: one name too many does not
  // compile, and one too few leaves an empty entry at the end.
  static constexpr std::array<std::string_view, 7> kPages{"NONE",     "NORMAL_WALL", "BREAKABLE_WALL", "DIRECTION",
                                                          "TRANSFER", "KEY",         "LOCK"};
  static std::shared_ptr<UIMazeDashItemRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMazeDashItemRender>(URL);
  }
  static const ViewBindings<UIMazeDashItemRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // The transition of that name among the item's, or null.
  gui::Transition* Named(std::string_view name) const;
  // Puts back what a vanishing transition faded or grew, for an item shown again.
  void RestoreLook();

  gui::Controller* ctrlItem = nullptr;
  gui::GLoader* imgItemBg = nullptr;
  gui::GLoader* imgItemIcon = nullptr;
  gui::GLoader* imgItemIcon2 = nullptr;
  gui::GLoader* imgItemIcon3 = nullptr;
  gui::GLoader* imgItemIcon4 = nullptr;
  // These pointers reach one transition each at compile time, whereas Named() looks one up by a
  // string chosen at run time and can come back null.
  gui::Transition* jiesuo = nullptr;
  gui::Transition* yaoshi = nullptr;
  gui::Transition* suo = nullptr;
  gui::Transition* jiantou = nullptr;
  gui::Transition* chuansongmen = nullptr;
  gui::Transition* yaoshi_xiaoshi = nullptr;
  gui::Transition* lock_baoza = nullptr;
};

// One cell of a body.
class UIMazeDashPlayerBody : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashPlayerBody";
  // Indexed like the pages of an item: kTypes[1] is "Head" and kTypes[4] is "Tail", so a new entry
  // in the middle shifts the ones after it.
  static constexpr std::array<std::string_view, 5> kTypes{"Init", "Head", "Body", "Body2", "Tail"};
  static std::shared_ptr<UIMazeDashPlayerBody> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMazeDashPlayerBody>(URL);
  }
  static const ViewBindings<UIMazeDashPlayerBody>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlColor = nullptr;
  gui::Controller* ctrlType = nullptr;
  gui::GLoader* imgBody1 = nullptr;
  gui::GLoader* imgBody2 = nullptr;
  gui::GLoader* imgBody3 = nullptr;
  gui::Transition* shake = nullptr;
};

// The board: the floor list and the layer markers items and bodies go under.
class UIMazeDashPlayFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashPlayFrame";
  static std::shared_ptr<UIMazeDashPlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMazeDashPlayFrame>(URL);
  }
  static const ViewBindings<UIMazeDashPlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GList* lstMap = nullptr;
  gui::GGraph* graphPlayerLayer = nullptr;
  gui::GGraph* graphPlayerHeadLayer = nullptr;
  gui::GGraph* graphItemLayer = nullptr;
};

class UIMazeDashGameContentFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashGameContentFrame";
  static std::shared_ptr<UIMazeDashGameContentFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMazeDashGameContentFrame>(URL);
  }
  static const ViewBindings<UIMazeDashGameContentFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Code that starts from the window's frame reaches the floor in two steps,
  // frmContent->frmPlay->lstMap, and each pointer on the way is null until it has been set.
  UIMazeDashPlayFrame* frmPlay = nullptr;
};

// The bar under the board: reset, hint and home, lifted by the screen offset.
class UIBottomAreaFrame : public playkit::BottomArea<UIBottomAreaFrame> {
 public:
  // The class passes itself to the base template, which lets the base read this URL through its
  // template argument without a virtual call. The name and type of the constant must therefore
  // stay as the base expects them.
  static constexpr const char* URL = "ui://MazeDash/BottomAreaFrame";
};

// The content of the MazeDash window.
class UIMazeDashFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashFrame";
  static std::shared_ptr<UIMazeDashFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMazeDashFrame>(URL);
  }
  static const ViewBindings<UIMazeDashFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // "tGuide" + n, or null.
  gui::Transition* Guide(int n) const;

  gui::Controller* ctrlGuide = nullptr;
  gui::Controller* ctrlColor = nullptr;
  // Held as a plain GObject, like the finish effects and the hand, so just the members common to
  // GUI objects can be used without a cast.
  gui::GObject* imgBG = nullptr;
  UIMazeDashGameContentFrame* frmContent = nullptr;
  gui::GObject* finishEffect1 = nullptr;
  gui::GObject* finishEffect2 = nullptr;
  gui::GComponent* frmTop = nullptr;
  gui::GObject* imgHand = nullptr;
  UIBottomAreaFrame* frmBottom = nullptr;
  gui::GTextField* txtGuide1 = nullptr;
  gui::GTextField* txtGuide2 = nullptr;
  gui::GGraph* graphFinishEffectHolder = nullptr;
  gui::GComponent* frmGuide2 = nullptr;
  gui::Transition* shake_up = nullptr;
  gui::Transition* shake_down = nullptr;
  gui::Transition* shake_left = nullptr;
  gui::Transition* shake_right = nullptr;
  // The empty braces set all four entries to null. Valid indexes are 0 to 3, and an entry may
  // still be null, so test it before playing it.
  std::array<gui::Transition*, 4> tGuide{};
  gui::Transition* tFinish = nullptr;
  gui::Transition* ruping = nullptr;
  gui::Transition* chongzhi = nullptr;
  gui::Transition* tResetGuide = nullptr;
  gui::Transition* tTipGuide = nullptr;
};

namespace detail {
void BindMazeDashViews();
void DeclareMazeDashViewBindings();
}  // namespace detail

}  // namespace game::mazedash
