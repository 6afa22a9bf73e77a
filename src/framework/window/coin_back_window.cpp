/*
 * Places a themed background with back button and coin bar behind a full-screen window's content,
 * sized to the parent or, without one, to the GUI root.
 */
#include "framework/window/coin_back_window.h"

#include "platform/core/log.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/relations.h"
#include "ui/Common/common_views.h"

namespace game {

CoinBackWindow::CoinBackWindow() { fitType = FitScreen::FullScreen; }

gui::GComponent* CoinBackWindow::coinBar() const { return _modalBG ? _modalBG->frmCoin : nullptr; }

void CoinBackWindow::OnInit() {
  WindowExtend::OnInit();
  auto bg = UICoinBackModalBG::CreateInstance();
  if (!bg) {
    // The background pointer stays null on this path, so coinBar returns null and subclasses must
    // check modalBG.
    platform::Log::Error("CoinBackWindow: no coin background to show");
    return;
  }
  gui::GObject* reference = parent();
  if (!reference) reference = &gui::GRoot::inst();
  bg->SetSize(reference->width(), reference->height());
  // Centres the background on the window: 720 wide against a reference of 800 gives x = -40.
  bg->SetXY((width() - reference->width()) * 0.5f, (height() - reference->height()) * 0.5f);
  bg->relations().Add(reference, gui::RelationType::Size);
  if (bg->imgBangs) {
    const bool notch = WindowDeviceHooks::hasBangs && WindowDeviceHooks::hasBangs();
    bg->imgBangs->SetHeight(notch ? 60.0f : 0.0f);
  }
  gui::GComponent* holder = contentPane() ? contentPane() : this;
  holder->AddChildAt(bg, 0);
  _modalBG = bg.get();
  theme_.Follow(_modalBG->ctrlTheme);
  // The back button shares the close handler, so an override of OnCloseBtnClick covers both.
  if (_modalBG->btnBack) _modalBG->btnBack->onClick.Add([this](gui::EventContext& c) { OnCloseBtnClick(c); });
}

void CoinBackWindow::HandleDispose() {
  theme_.Stop();
  _modalBG = nullptr;
  WindowExtend::HandleDispose();
}

}  // namespace game
