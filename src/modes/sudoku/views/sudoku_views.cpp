#include "modes/sudoku/views/sudoku_views.h"

#include <string>

#include "platform/gui/controller.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "shell/hub/my_main_all.h"
#include "ui/Common/view_binding.h"
#include "ui/Lobby/coin_views.h"
#include "ui/Lobby/top_bar_views.h"

namespace game::sudoku {

using gui::Binding;

namespace {

// Ink of a cell's digit by theme (NORMAL, CHRISTMAS, NIGHT) and ctrlNum page, and of
// its notes. The cells' grounds are light in the first two themes and dark at night,
// so the digits cannot share one colour per page.
constexpr uint32_t kDigitInk[3][3] = {
    {0x2F3640, 0x23968B, 0xE0473C},  // NORMAL: given, entered, clashing
    {0x3A2A1E, 0x1E7A4A, 0xD62839},  // CHRISTMAS
    {0xE8E8E8, 0x5FD4C8, 0xFF6B61},  // NIGHT
};
constexpr uint32_t kNoteInk[3] = {0x7A8290, 0x7A6552, 0x9AA4B8};

int ThemeIndex() {
  const int t = static_cast<int>(ThemeSource::Current());
  return t >= 0 && t < 3 ? t : 0;
}

}  // namespace

// ---- candidate note

void UICandidate::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  SetNoSound();
  ctrlTip = GetController("ctrlTip");
  imgBG = GetChild("imgBG");
  imgError = GetChild("imgError");
  tError = GetTransition("tError");
}

// ---- cell

void UISudokuNode::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  ctrlRelate = GetController("ctrlRelate");
  ctrlNum = GetController("ctrlNum");
  ctrlTips = GetController("ctrlTips");
  imgBorder = GetChild("imgBorder");
  imgSelected = GetChild("imgSelected");
  for (int d = 1; d <= 9; ++d)
    lblCdd[static_cast<size_t>(d - 1)] = GetChild<UICandidate>("lblCdd" + std::to_string(d));
  txtNum = GetChild<gui::GTextField>("txtNum");
  imgExclude = GetChild("imgExclude");
  txtExclude = GetChild<gui::GTextField>("txtExclude");
  imgElicit = GetChild("imgElicit");
  imgStop = GetChild("imgStop");
  tCompletArea = GetTransition("tCompletArea");
  tCompleteAll = GetTransition("tCompleteAll");
  tStart = GetTransition("tStart");
  theme_.OnChange([this] { ApplyInk(); });
  theme_.Follow(ctrlTheme);
  ApplyInk();
}

void UISudokuNode::SetNumPage(int page) {
  if (ctrlNum && page >= 0 && page < ctrlNum->pageCount()) ctrlNum->SetSelectedIndex(page);
  ApplyInk();
}

void UISudokuNode::ApplyInk() {
  const int theme = ThemeIndex();
  int page = ctrlNum ? ctrlNum->selectedIndex() : kRaw;
  if (page < 0 || page > 2) page = kRaw;
  if (txtNum) txtNum->SetColor(gui::Color::Rgb(kDigitInk[theme][page]));
  for (UICandidate* c : lblCdd)
    if (c) c->SetColor(gui::Color::Rgb(kNoteInk[theme]));
}

void UISudokuNode::HandleDispose() {
  theme_.Stop();
  gui::GButton::HandleDispose();
}

// ---- pad key

void UIInputNum::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  txtNum = GetChild<gui::GTextField>("txtNum");
  txtRemain = GetChild<gui::GTextField>("txtRemain");
  tDown = GetTransition("tDown");
  BindTheme();
}

// ---- marker

void UIAniNumTips::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlColor = GetController("ctrlColor");
  t0 = GetTransition("t0");
}

// ---- tutorial cover

void UISudokuGuideFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTip = GetController("ctrlTip");
  for (int n = 1; n <= 6; ++n) {
    masks[static_cast<size_t>(n - 1)] = GetChild("mask" + std::to_string(n));
    transitions[static_cast<size_t>(n - 1)] = GetTransition("t" + std::to_string(n));
  }
  lstGuideNode = GetChild<gui::GList>("lstGuideNode");
}

// ---- board

void UISudokuPlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTip = GetController("ctrlTip");
  lstNode = GetChild<gui::GList>("lstNode");
  frmGuide = GetChild<UISudokuGuideFrame>("frmGuide");
  imgStop = GetChild("imgStop");
  for (int n = 1; n <= 6; ++n) {
    lblTips[static_cast<size_t>(n - 1)] = GetChild<gui::GTextField>("lblTips" + std::to_string(n));
    tG[static_cast<size_t>(n - 1)] = GetTransition("tG" + std::to_string(n));
  }
  gTipLabel = GetChild<gui::GGroup>("gTipLabel");
  BindTheme();
}

// ---- play window

void UISudokuWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  lblTimer = GetChild<gui::GButton>("lblTimer");
  frmPlay = GetChild<UISudokuPlayFrame>("frmPlay");
  lstInputNum = GetChild<gui::GList>("lstInputNum");
  frmTopArea = GetChild<UITopAreaFrame>("frmTopArea");
  btnNote = GetChild<gui::GButton>("btnNote");
  btnReplay = GetChild<gui::GButton>("btnReplay");
  comPlay = GetChild<gui::GComponent>("comPlay");
  comAdTips = GetChild<UIAdGameTipsCom>("comAdTips");
  btnClear = GetChild<gui::GButton>("btnClear");
  gButton = GetChild<gui::GGroup>("gButton");
  // Screens with a taller bottom edge keep the controls clear of it.
  for (gui::GObject* o : {static_cast<gui::GObject*>(btnNote), static_cast<gui::GObject*>(btnReplay),
                          static_cast<gui::GObject*>(comPlay), static_cast<gui::GObject*>(comAdTips),
                          static_cast<gui::GObject*>(btnClear)})
    if (o) o->SetY(o->y() - MainAll::_OffsetYForAllScreen);
  for (gui::GComponent* part : {static_cast<gui::GComponent*>(lblTimer), static_cast<gui::GComponent*>(btnNote),
                                static_cast<gui::GComponent*>(btnReplay), static_cast<gui::GComponent*>(btnClear),
                                comPlay})
    if (part) parts_.Follow(part->GetController("ctrlTheme"));
  BindTheme();
}

void UISudokuWindow::HandleDispose() {
  parts_.Stop();
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- pause window

void UISudokuStopWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgBG = GetChild("imgBG");
  btnContinue = GetChild<gui::GButton>("btnContinue");
  BindTheme();
}

namespace detail {

void BindSudokuViews() {
  using game::detail::BindView;
  BindView<UICandidate>();
  BindView<UISudokuNode>();
  BindView<UIInputNum>();
  BindView<UIAniNumTips>();
  BindView<UISudokuGuideFrame>();
  BindView<UISudokuPlayFrame>();
  BindView<UISudokuWindow>();
  BindView<UISudokuStopWindow>();
}

void DeclareSudokuViewBindings() {
  using game::detail::DeclareView;
  using game::detail::ThemeController;
  const std::vector<std::string> steps{"0", "1", "2", "3", "4", "5", "6"};
  DeclareView<UICandidate>({Binding::Controller("ctrlTip", {"exclude", "key", "elicit", "none"}),
                            Binding::Child<gui::GObject>("imgBG"), Binding::Child<gui::GObject>("imgError"),
                            Binding::Child<gui::GTextField>("title"), Binding::Transition("tError")});
  std::vector<Binding> node{ThemeController(),
                            Binding::Controller("ctrlRelate", {"none", "num", "layout", "check"}),
                            Binding::Controller("ctrlNum", {"raw", "right", "error"}),
                            Binding::Controller("ctrlTips", {"exclude", "elicit", "none"}),
                            Binding::Child<gui::GObject>("imgBorder"),
                            Binding::Child<gui::GObject>("imgSelected"),
                            Binding::Child<gui::GTextField>("txtNum"),
                            Binding::Child<gui::GObject>("imgExclude"),
                            Binding::Child<gui::GTextField>("txtExclude"),
                            Binding::Child<gui::GObject>("imgElicit"),
                            Binding::Child<gui::GObject>("imgStop"),
                            Binding::Transition("tCompletArea"),
                            Binding::Transition("tCompleteAll"),
                            Binding::Transition("tStart")};
  for (int d = 1; d <= 9; ++d) node.push_back(Binding::Child<UICandidate>("lblCdd" + std::to_string(d)));
  DeclareView<UISudokuNode>(std::move(node));
  DeclareView<UIInputNum>({ThemeController(), Binding::Child<gui::GTextField>("txtNum"),
                           Binding::Child<gui::GTextField>("txtRemain"), Binding::Transition("tDown")});
  DeclareView<UIAniNumTips>({Binding::Controller("ctrlColor", {"red", "blue"}), Binding::Transition("t0")});
  std::vector<Binding> guide{Binding::Controller("ctrlTip", steps), Binding::Child<gui::GList>("lstGuideNode")};
  for (int n = 1; n <= 6; ++n) {
    guide.push_back(Binding::Child<gui::GObject>("mask" + std::to_string(n)));
    guide.push_back(Binding::Transition("t" + std::to_string(n)));
  }
  DeclareView<UISudokuGuideFrame>(std::move(guide));
  std::vector<Binding> play{ThemeController(), Binding::Controller("ctrlTip", steps),
                            Binding::Child<gui::GList>("lstNode"), Binding::Child<UISudokuGuideFrame>("frmGuide"),
                            Binding::Child<gui::GObject>("imgStop"), Binding::Child<gui::GGroup>("gTipLabel")};
  for (int n = 1; n <= 6; ++n) {
    play.push_back(Binding::Child<gui::GTextField>("lblTips" + std::to_string(n)));
    play.push_back(Binding::Transition("tG" + std::to_string(n)));
  }
  DeclareView<UISudokuPlayFrame>(std::move(play));
  DeclareView<UISudokuWindow>(
      {ThemeController(), Binding::Child<gui::GButton>("lblTimer"), Binding::Child<UISudokuPlayFrame>("frmPlay"),
       Binding::Child<gui::GList>("lstInputNum"), Binding::Child<UITopAreaFrame>("frmTopArea"),
       Binding::Child<gui::GButton>("btnNote"), Binding::Child<gui::GButton>("btnReplay"),
       Binding::Child<gui::GComponent>("comPlay"), Binding::Child<UIAdGameTipsCom>("comAdTips"),
       Binding::Child<gui::GButton>("btnClear"), Binding::Child<gui::GGroup>("gButton")});
  DeclareView<UISudokuStopWindow>(
      {ThemeController(), Binding::Child<gui::GObject>("imgBG"), Binding::Child<gui::GButton>("btnContinue")});
}

}  // namespace detail
}  // namespace game::sudoku
