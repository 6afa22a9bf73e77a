/*
 * Turns plain calls into WindowManager::Open requests, passing what a window needs either as
 * constructor arguments or through the function given to Open. The short ShowAskWindow forwards to
 * the long one with empty options.
 */
#include "framework/window/game.h"

#include <utility>

#include "framework/core/message.h"
#include "framework/window/ask_window.h"
#include "framework/window/window_manager.h"
#include "platform/core/preferences.h"

namespace game {

void Game::ShowAskWindow(const std::string& ubbContent, std::function<void()> onConfirm,
                         std::function<void()> onCancel) {
  ShowAskWindow(ubbContent, std::move(onConfirm), std::move(onCancel), AskOptions{});
}

void Game::ShowAskWindow(const std::string& ubbContent, std::function<void()> onConfirm,
                         std::function<void()> onCancel, AskOptions options) {
  WindowManager::Open(
      WindowId::ASK,
      [onConfirm = std::move(onConfirm), onCancel = std::move(onCancel), options = std::move(options)] {
        // The window is looked up by id because this function receives no pointer to it; the cast
        // gives null when it is gone or of another class.
        auto* win = dynamic_cast<AskWindow*>(WindowManager::Get(WindowId::ASK));
        if (!win) return;
        win->onConfirm.Add(onConfirm);
        win->onCancel.Add(onCancel);
        win->onDismiss.Add(options.onDismiss);
        win->SetButtonTitles(options.confirmTitle, options.cancelTitle);
      },
      {ubbContent});
}

void Game::ShowConfirmWindow(const std::string& ubbContent, std::function<void()> confirmCallback) {
  // The callback travels as a constructor argument here, so no set-up function is needed.
  WindowManager::Open(WindowId::CONFIRM, nullptr, {ubbContent, std::move(confirmCallback)});
}

void Game::ShowScoreWindow(bool bDelayShow) {
  WindowManager::Open(WindowId::RATE_US, nullptr, {bDelayShow});
  // Stored and announced as soon as the window is requested, without waiting for the player's
  // answer.
  platform::Prefs::SetInt(kIsScoredKey, 1);
  Message::Send(MsgType::IS_SCORED, true);
}

}  // namespace game
