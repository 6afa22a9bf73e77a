#include "framework/startup/storage_notice.h"

#include <string>

#include "framework/langue/game_text.h"
#include "framework/window/game.h"
#include "framework/window/ui_tool.h"
#include "framework/window/window_manager.h"
#include "platform/core/preferences.h"
#include "platform/gui/groot.h"

namespace game {

void StorageNotice::Update() {
  if (told_) return;
  const platform::Preferences& prefs = platform::Preferences::Current();
  std::string text;
  if (prefs.readOnly())
    text = GameText::COMMON_24();
  else if (prefs.notKept())
    text = GameText::COMMON_26();
  else if (prefs.writesFailing())
    text = GameText::COMMON_25();
  else
    return;
  // Under the start-up cover, while a scene loads or over another message it would
  // not be seen (or be dropped): wait for a clear screen.
  if (!UITool::IsLoaded("Common") || WindowManager::Opened(WindowId::PRELOAD) ||
      WindowManager::Opening(WindowId::PRELOAD) || gui::GRoot::inst().modalWaiting() ||
      WindowManager::Opened(WindowId::CONFIRM) || WindowManager::Opening(WindowId::CONFIRM))
    return;
  told_ = true;
  Game::ShowConfirmWindow(text, nullptr);
}

}  // namespace game
