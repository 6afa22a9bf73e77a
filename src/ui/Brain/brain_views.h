/*
 * Declares the view classes of the "Brain" package: the brain page with its radar, attribute and
 * friend panels, the tip and rank windows, and the gain effects. A concrete view names its design
 * item by URL, is made by CreateInstance and gets its child pointers during ConstructFromXML.
 * Those public pointers are null until then and remain usable only while the view's children
 * exist. The radar, attribute and friend panels also need Init before they show or handle anything
 * live, and disposal takes back what Init set up.
 */
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "framework/core/listener_identity.h"
#include "lobby/game_cfg.h"
#include "platform/core/math.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"

namespace gui {
// Forward declarations are enough, because the views below hold only pointers to these types; code
// that calls their methods includes the full headers.
class GGraph;
class GList;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

// Declared and not included, which keeps the controller, the model and the lobby views out of the
// files that include this header.
class BrainController;
class BrainModel;
class UILobbyStateBtnFrame;

// ---- small parts

class UIBtnTip : public gui::GButton {
 public:
  // The address has the form package/item, so renaming the item in the design means changing it
  // here too.
  static constexpr const char* URL = "ui://Brain/BtnTip";
  static std::shared_ptr<UIBtnTip> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnTip>(URL); }
};

// A page tab of the brain page; follows the theme by itself.
class UIBrainTabBtn : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Brain/BrainTabBtn";
  static std::shared_ptr<UIBrainTabBtn> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainTabBtn>(URL);
  }
  // One table for all instances, returned by reference; it describes the class and holds no state
  // of a single view.
  static const ViewBindings<UIBrainTabBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
};

// ---- radar chart

// The value polygon and the five spike lines, drawn about the chart's centre.
class UIRadarChart : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/RadarChart";
  static std::shared_ptr<UIRadarChart> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIRadarChart>(URL);
  }
  static const ViewBindings<UIRadarChart>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Carries both polygons, the value one and the mask. If it is missing, the drawing code still
  // places the lines.
  UINoFillPolygon* frmShape = nullptr;
  // Position matters: entry i is drawn as axis i of the computed shape. Any entry may be null and
  // is then skipped.
  std::array<gui::GGraph*, 5> frmLines{};  // frmLine0 ... frmLine4
};

// The radar panel. While it is initialised the drawing runs with 2-sample
// anti-aliasing; disposing it puts back the level it found.
class UIBrainRadarChart : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainRadarChart";
  static std::shared_ptr<UIBrainRadarChart> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainRadarChart>(URL);
  }
  // RGB 197, 151, 231.
  static constexpr platform::Color SELF_RADAR_CHART_COLOR{0.77254903f, 0.5921569f, 0.90588236f, 1.0f};
  static constexpr float ANNULUS_WIDTH = 175.0f;
  static constexpr int kAntiAliasing = 2;

  static const ViewBindings<UIBrainRadarChart>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Call it after construction, when the chart is bound. Repeating it redraws without adding a
  // listener or losing the saved anti-aliasing level.
  void Init();
  // Also runs on each BRAIN_VALUE_UPDATE between Init and disposal; outside that span it returns
  // at once.
  void RefreshSelfBrainRadarChart();
  // Takes everything it draws from its arguments. A null chart is ignored, and the lines are
  // passed separately from the chart, though the panel's own call passes that chart's lines.
  static void DrawBrainRadarChart(UIRadarChart* frmRedarChart, const std::map<BrainType, int>& dicBrainValue,
                                  int upperLimit, platform::Color color, const std::array<gui::GGraph*, 5>& arrLine);
  // The friends' charts are not shown in this build.
  void RefreshFriendBrainRadarChart() {}

  gui::Controller* ctrlTheme = nullptr;
  UIRadarChart* frmSelfRadarChart = nullptr;
  gui::GObject* imgBg = nullptr;
  gui::GObject* imgBgMask = nullptr;

 protected:
  // Removes the listener and restores the anti-aliasing level before the base class is disposed.
  void HandleDispose() override;

 private:
  // Not owned. It is null outside the span from Init to disposal, and the refresh uses that as its
  // sign to do nothing.
  BrainModel* _brainModel = nullptr;
  // 0 while no listener is registered; Init tests it to avoid registering twice.
  ListenerToken valueToken_ = 0;
  std::optional<int> savedAntiAliasing_;  // set while initialised
};

// ---- attribute list

class UIBrainAttributeRender : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Brain/BrainAttributeRender";
  static std::shared_ptr<UIBrainAttributeRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainAttributeRender>(URL);
  }
  static const ViewBindings<UIBrainAttributeRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Shown on even rows only, which gives the list its stripes.
  gui::GObject* imgBg = nullptr;
  gui::GTextField* txtBrainType = nullptr;
  gui::GTextField* txtBrainValue = nullptr;
  // Receives a number with a percent sign, worked out from the row's value.
  gui::GTextField* txtBrainTop = nullptr;
};

// The list of brain types with their values, one row per type in the model's order. Init connects
// the list to RenderRow and to the model's value updates; disposal disconnects both.
class UIBrainAttribute : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainAttribute";
  static std::shared_ptr<UIBrainAttribute> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainAttribute>(URL);
  }
  static const ViewBindings<UIBrainAttribute>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Needs the bound list to show anything; without it only the listener is registered.
  void Init();
  // Renders every row anew.
  void RefreshBrainAttributeList();
  // Called by the list through the renderer set in Init. It checks index and row type itself, so a
  // call that does not fit changes nothing.
  void RenderRow(int index, gui::GObject* row);

  gui::Controller* ctrlTheme = nullptr;
  gui::GList* lstBrainAttribute = nullptr;

 protected:
  void HandleDispose() override;

 private:
  // Borrowed from the model's singleton in Init and set to null on disposal, after which
  // refreshing and rendering do nothing.
  BrainModel* _brainModel = nullptr;
  ListenerToken valueToken_ = 0;
};

// ---- friend panel (no friends service in this build: its handlers are empty)

class UIBrainFriendRankRender : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainFriendRankRender";
  static std::shared_ptr<UIBrainFriendRankRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainFriendRankRender>(URL);
  }
  static const ViewBindings<UIBrainFriendRankRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlIsSelf = nullptr;
  gui::GTextField* txtRank = nullptr;
  gui::GTextField* txtName = nullptr;
  gui::GTextField* txtBrain = nullptr;
};

// Wires two buttons and a list to the brain controller. The buttons forward a click without data,
// the list forwards the clicked item's index.
class UIBrainFriendRank : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainFriendRank";
  static std::shared_ptr<UIBrainFriendRank> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainFriendRank>(URL);
  }
  static const ViewBindings<UIBrainFriendRank>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // The controller is kept as a plain pointer, so it has to stay alive until the panel is disposed
  // or given another one. Each call drops the earlier handlers first.
  void Init(BrainController* brainController);
  void RefreshFrameState() {}
  void RefreshSelfRank() {}
  void RefreshFriendRankList() {}
  void OnFriendRankListRender(int, gui::GObject*) {}

  gui::Controller* ctrlState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  gui::GButton* btnLoginInFacebook = nullptr;
  gui::GButton* btnInviteFriend = nullptr;
  gui::GList* lstFriend = nullptr;
  UIBrainFriendRankRender* frmSelfRank = nullptr;

 protected:
  void HandleDispose() override;

 private:
  // Shared by Init and HandleDispose, so rewiring and tearing down follow the same steps.
  void Release();
  BrainModel* _brainModel = nullptr;
  BrainController* _brainController = nullptr;
  // One token per event source, 0 when nothing is added. Each is valid only for the event it came
  // from, so they cannot be swapped.
  uint64_t loginToken_ = 0, inviteToken_ = 0, itemToken_ = 0;
};

// ---- the brain page

class UIBrainFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainFrame";
  static std::shared_ptr<UIBrainFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainFrame>(URL);
  }
  static const ViewBindings<UIBrainFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlTheme = nullptr;
  // Two pages, "attribute" and "friend", named after the panels they belong with.
  gui::Controller* ctrlState = nullptr;
  gui::GObject* imgBangs = nullptr;
  gui::GTextField* txtTotalBrain = nullptr;
  // This and the next two panels are bound together with the page, but stay idle until their own
  // Init is called.
  UIBrainRadarChart* frmRadarChart = nullptr;
  UIBrainAttribute* frmBrainAttribute = nullptr;
  UIBrainFriendRank* frmBrainFriendRank = nullptr;
  gui::GButton* btnTip = nullptr;
  gui::GButton* btnBrainAttribute = nullptr;
  gui::GButton* btnBrainFriendRank = nullptr;
  // The type is only forward-declared here, so code that uses this member has to include the
  // lobby's home views.
  UILobbyStateBtnFrame* frmLobbyState = nullptr;
};

// ---- tip window

class UIBrainTipFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainTipFrame";
  static std::shared_ptr<UIBrainTipFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainTipFrame>(URL);
  }
  static const ViewBindings<UIBrainTipFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  gui::GTextField* txtBrainGames = nullptr;
  gui::GComponent* frame = nullptr;
};

// ---- rank window

class UIBrainRankRender : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainRankRender";
  static std::shared_ptr<UIBrainRankRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainRankRender>(URL);
  }
  static const ViewBindings<UIBrainRankRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlIsSelf = nullptr;  // 1: the player's row
  gui::Controller* ctrlRank = nullptr;    // 1..3: a medal; 0: plain
  gui::GTextField* txtRank = nullptr;
  gui::GTextField* txtRank2 = nullptr;
  gui::GTextField* txtName = nullptr;
  gui::GTextField* txtBrain = nullptr;
};

// A fixed block of rank rows, not a list: the rows are separate named children, so there is no
// item renderer, and code fills them through the array.
class UIBrainRankRenders : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainRankRenders";
  static std::shared_ptr<UIBrainRankRenders> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainRankRenders>(URL);
  }
  static const ViewBindings<UIBrainRankRenders>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  std::array<UIBrainRankRender*, 15> frmRenders{};  // frmRender0 ... frmRender14
};

class UIBrainRankFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainRankFrame";
  static std::shared_ptr<UIBrainRankFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainRankFrame>(URL);
  }
  static const ViewBindings<UIBrainRankFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GComponent* frame = nullptr;
  gui::GTextField* title = nullptr;  // the frame's title
  UIBrainRankRenders* frmRenders = nullptr;
};

// ---- gain effects

class UIBrainAddEffectFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Brain/BrainAddEffectFrame";
  static std::shared_ptr<UIBrainAddEffectFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBrainAddEffectFrame>(URL);
  }
  static const ViewBindings<UIBrainAddEffectFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Kept as a plain GObject because the view itself calls nothing on it.
  gui::GObject* holder = nullptr;
};

// The five effects share their parts; their animation and text are the design's own.
class UIBrainAddEffect : public gui::GComponent {
 public:
  // Inherited by the effects below. Its entries point at members of this base class, which is why
  // one table can fill any of them.
  static const ViewBindings<UIBrainAddEffect>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GTextField* txtBrainAdd = nullptr;
  gui::Transition* t0 = nullptr;
};

#define BRAIN_ADD_EFFECT_VIEW(Class, Item)                                                  \
  class Class : public UIBrainAddEffect {                                                   \
   public:                                                                                  \
    static constexpr const char* URL = "ui://Brain/" Item;                                  \
    static std::shared_ptr<Class> CreateInstance() {                                        \
      return gui::UIPackage::CreateObjectFromURL<Class>(URL);                               \
    }                                                                                       \
  };
// Distinct types are needed because registration and creation go by class, each with its own URL.
// A further effect needs a line here and an entry in both lists in the source file.
BRAIN_ADD_EFFECT_VIEW(UILogicAddEffect, "LogicAddEffect")
BRAIN_ADD_EFFECT_VIEW(UIDigitalAddEffect, "DigitalAddEffect")
BRAIN_ADD_EFFECT_VIEW(UICreativeAddEffect, "CreativeAddEffect")
BRAIN_ADD_EFFECT_VIEW(UIAnalysisAddEffect, "AnalysisAddEffect")
BRAIN_ADD_EFFECT_VIEW(UIImaginationEffect, "ImaginationEffect")
#undef BRAIN_ADD_EFFECT_VIEW

// Registers the view classes of the "Brain" package with the toolkit.
struct BrainBinder {
  // Static and without state of its own; call it before the first CreateInstance of a view from
  // this package.
  static void BindAll();
};
// Declares what each view binds, for the package checker.
void DeclareBrainBindings();

}  // namespace game
