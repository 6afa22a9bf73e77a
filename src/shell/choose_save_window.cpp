/*
 * Lets the player choose between the local and the fetched save, and holds the sign-in window. A
 * fetched text is checked in HandleRemoteJsonData, compared by RemoteSaveManager, and on a
 * conflict passed to Show, which opens the window with the remote data. OnInit fills one column
 * from the lobby and the profile and the other from that data. The two choice buttons hand the
 * decision back to RemoteSaveManager. RegisterCloudWindows has to run first, as it registers the
 * windows and connects the manager's conflict hook to Show.
 */
#include "shell/choose_save_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/langue/game_text.h"
#include "framework/window/game.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"
#include "platform/gui/glist.h"
#include "progress/char_model.h"
#include "shell/remote_save_data.h"
#include "ui/Lobby/cloud_views.h"

namespace game {
namespace {

// Both columns list the games from the newest value down.
std::vector<int> GamesNewestFirst() {
  std::vector<int> games;
  for (int g = kGameCount - 1; g >= 0; --g) games.push_back(g);
  return games;
}

}  // namespace

// ---- choose save

ChooseSaveWindow::ChooseSaveWindow(platform::Json remoteJsonData, std::map<GameName, int> removePassNum,
                                   int remoteGold)
    : remoteJsonData_(std::move(remoteJsonData)),
      removePassNum_(CompletePassTable(removePassNum)),
      remoteGold_(remoteGold) {
  SetModal(true);
}

// Delegates to the constructor above, so a conflict's table is completed in the same way.
ChooseSaveWindow::ChooseSaveWindow(const SaveConflict& conflict)
    : ChooseSaveWindow(conflict.remote, conflict.remotePassNum, conflict.remoteGold) {}

// A table holding just game 5 with 12 passes comes back with 12 for game 5 and 0 for the others.
// Completing a full table again changes nothing and logs nothing, so Show and the constructor can
// both do it.
std::map<GameName, int> ChooseSaveWindow::CompletePassTable(const std::map<GameName, int>& counts) {
  std::map<GameName, int> full;
  int missing = 0;
  for (int g = 0; g < kGameCount; ++g) {
    auto it = counts.find(static_cast<GameName>(g));
    // The comparison adds 1 for each game the table lacks.
    missing += it == counts.end();
    // A negative count is raised to 0.
    full[static_cast<GameName>(g)] = it == counts.end() ? 0 : std::max(0, it->second);
  }
  // A short table is normal for an older save (it knew fewer games), so only note it.
  if (missing > 0) platform::Log::Info("ChooseSave: " + std::to_string(missing) + " games absent from the remote table");
  return full;
}

std::vector<int> ChooseSaveWindow::OrderByLocalStageInfo(const std::map<GameName, int>& counts, std::vector<int> games) {
  auto countOf = [&](int g) {
    auto it = counts.find(static_cast<GameName>(g));
    return it == counts.end() ? 0 : it->second;
  };
  // Games 3, 2, 1, 0 with counts of 9 for game 2 and 4 for game 1 become 2, 1, 3, 0; the two
  // without a count stay in their given order.
  std::stable_sort(games.begin(), games.end(), [&](int a, int b) { return countOf(a) > countOf(b); });
  return games;
}

bool ChooseSaveWindow::HandleRemoteJsonData(std::string_view json) {
  // Refuse an unreadable save here, before the mirror compares anything: the player
  // must never be offered a save that could not be applied.
  auto parsed = platform::ParseJson(json, "remote save");
  // This reason remains when parsing fails, because CheckRemoteSave is then not called and cannot
  // replace it.
  std::string why = "no JSON";
  if (!parsed || !CheckRemoteSave(*parsed, StageModel::GetGameRecordKey, &why)) {
    platform::Log::Warning("ChooseSave: the fetched save cannot be used (" + why + "); no choice offered");
    return false;
  }
  // The manager receives the original text, not the value parsed above. An empty result means
  // there is nothing to choose, so no window opens.
  auto conflict = RemoteSaveManager::inst().HandleRemoteJsonData(json);
  if (!conflict) return false;
  Show(*conflict);
  return true;
}

void ChooseSaveWindow::Show(const SaveConflict& conflict) {
  // The three values must match the constructor registered in RegisterCloudWindows in order and
  // type: the JSON, the table, the coins.
  WindowManager::Open(WindowId::LB_CHOOSE_SAVE, nullptr,
                      {conflict.remote, CompletePassTable(conflict.remotePassNum), conflict.remoteGold});
}

void ChooseSaveWindow::OnInit() {
  WindowExtend::OnInit();
  frmChooseSave = dynamic_cast<UIChooseSaveFrame*>(contentPane());
  if (!frmChooseSave) {
    platform::Log::Error("ChooseSaveWindow: its content is not a UIChooseSaveFrame");
    return;
  }
  const LobbyModel& lobby = LobbyModel::inst();
  localpassNum.clear();
  // Asks for every game, so the local table is as complete as the remote one.
  for (int g = 0; g < kGameCount; ++g) localpassNum[static_cast<GameName>(g)] = lobby.FetchPassCount(static_cast<GameName>(g));
  // Both columns get the same order, so a game sits in the same row on either side and the counts
  // can be compared across.
  localGameSort = GamesNewestFirst();
  remoteGameSort = GamesNewestFirst();
  FillList(frmChooseSave->localStageInfo, localGameSort, localpassNum);
  FillList(frmChooseSave->remoteStageInfo, remoteGameSort, removePassNum_);

  ShowCoinCount(frmChooseSave->localGold, CharModel::inst().gold);
  ShowCoinCount(frmChooseSave->remoteGold, remoteGold_);

  if (frmChooseSave->btnChooseLocal) frmChooseSave->btnChooseLocal->onClick.Add([this] { OnChooseLocal(); });
  if (frmChooseSave->btnChooseRemote) frmChooseSave->btnChooseRemote->onClick.Add([this] { OnChooseRemote(); });
  if (frmChooseSave->btnClose) frmChooseSave->btnClose->onClick.Add([this] { OnCloseClick(); });
}

void ChooseSaveWindow::FillList(gui::GComponent* info, const std::vector<int>& games,
                                const std::map<GameName, int>& counts) {
  // A missing component and one of another type both end as a null list, which leaves this column
  // empty while the rest of the window still works.
  auto* holder = dynamic_cast<UIStageInfoList*>(info);
  gui::GList* list = holder ? holder->stageInfoList : nullptr;
  if (!list) {
    platform::Log::Warning("ChooseSaveWindow: a column has no stageInfoList");
    return;
  }
  // The renderer holds its own copies of the order and the counts, so rows can be drawn after this
  // call has returned.
  list->itemRenderer = [games, counts](int index, gui::GObject* item) {
    auto* row = dynamic_cast<UIStageInfoListRender*>(item);
    if (!row || index < 0 || index >= static_cast<int>(games.size())) return;
    const auto game = static_cast<GameName>(games[static_cast<size_t>(index)]);
    auto it = counts.find(game);
    row->Show(game, it == counts.end() ? 0 : it->second);
  };
  // Comes after the renderer is set, so that it is in place when the list needs its rows.
  list->SetNumItems(static_cast<int>(games.size()));
}

void ChooseSaveWindow::OnChooseLocal() {
  // Both choices share this flag: the first press decides, and a later one on either button does
  // nothing.
  if (chosen_) return;
  chosen_ = true;
  RemoteSaveManager::inst().UseLocalCoverRemote();
  Close();
}

void ChooseSaveWindow::OnChooseRemote() {
  if (chosen_) return;
  chosen_ = true;
  // A refusal is logged and the window closes all the same; the choice is not offered again here.
  if (!RemoteSaveManager::inst().UseRemoteCoverLocal(remoteJsonData_))
    platform::Log::Warning("ChooseSave: the cloud save was refused; the local progress stays");
  Close();
}

// Closes without calling the manager, so neither save is written over the other.
void ChooseSaveWindow::OnCloseClick() { Close(); }

// ---- sign in

SignInWindow::SignInWindow() { SetModal(true); }

void SignInWindow::OnInit() {
  WindowExtend::OnInit();
  frmSignIn = dynamic_cast<UISignInFrame*>(contentPane());
  if (!frmSignIn) {
    platform::Log::Error("SignInWindow: its content is not a UISignInFrame");
    return;
  }
  theme_.Follow(frmSignIn->ctrlTheme);
  // Either button may be absent from the view; the null check skips it.
  for (UIBtnSignIn* btn : {frmSignIn->btnSignInFacebook, frmSignIn->btnSignInGoogle})
    if (btn) theme_.Follow(btn->ctrlTheme);
  if (frmSignIn->btnSignInFacebook) frmSignIn->btnSignInFacebook->onClick.Add([this] { OnSignInFacebook(); });
  if (frmSignIn->btnSignInGoogle) frmSignIn->btnSignInGoogle->onClick.Add([this] { OnSignInGoogle(); });
}

void SignInWindow::OnLoginFailure() { Game::ShowConfirmWindow(GameText::COMMON_4(), nullptr); }

void SignInWindow::HandleDispose() {
  // Stopped before the base class disposes the window, because the follower was given controllers
  // that belong to its view.
  theme_.Stop();
  WindowExtend::HandleDispose();
}

// ---- registration

void RegisterCloudWindows() {
  // The choice window is registered with two constructors: one for the three separate values that
  // Show passes, one for a whole SaveConflict.
  WinTool::AddToPackage(
      "Lobby", BindCloudViews,
      {
          {WindowId::LB_CHOOSE_SAVE,
           WindowClasses({WindowClass<ChooseSaveWindow, platform::Json, std::map<GameName, int>, int>(),
                          WindowClass<ChooseSaveWindow, SaveConflict>()}),
           ViewClass<UIChooseSaveFrame>(), true},
          {WindowId::SIGN_IN, WindowClass<SignInWindow>(), ViewClass<UISignInFrame>(), true},
      });
  // Show is static, so the hook works without a window already existing.
  RemoteSaveManager::inst().onConflict = &ChooseSaveWindow::Show;
}

}  // namespace game
