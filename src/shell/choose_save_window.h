#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"
#include "lobby/lobby_defs.h"
#include "platform/core/json.h"
#include "shell/remote_save_manager.h"

namespace game {

class UIChooseSaveFrame;
class UISignInFrame;

// LB_CHOOSE_SAVE: a fetched save differs from the local one; the player keeps one
// of the two. Each column lists every game (22 down to 0) with its pass count and
// the save's coins.
class ChooseSaveWindow : public WindowExtend {
 public:
  ChooseSaveWindow(platform::Json remoteJsonData, std::map<GameName, int> removePassNum, int remoteGold);
  explicit ChooseSaveWindow(const SaveConflict& conflict);

  // Compares a fetched save with the local progress and offers the choice when they
  // differ. False (and no window) when they agree or the save cannot be read.
  static bool HandleRemoteJsonData(std::string_view json);
  // Opens the window for a conflict.
  static void Show(const SaveConflict& conflict);

  // Every game value 0..22 with its count; games the table lacks count 0, and
  // values outside the catalogue are dropped.
  static std::map<GameName, int> CompletePassTable(const std::map<GameName, int>& counts);
  // The games ordered by their counts, most first; equal counts keep their order.
  static std::vector<int> OrderByLocalStageInfo(const std::map<GameName, int>& counts, std::vector<int> games);

  void OnChooseLocal();
  void OnChooseRemote();
  void OnCloseClick();

  UIChooseSaveFrame* frmChooseSave = nullptr;
  std::vector<int> localGameSort, remoteGameSort;
  std::map<GameName, int> localpassNum;

  const platform::Json& remoteJsonData() const { return remoteJsonData_; }
  const std::map<GameName, int>& remotePassNum() const { return removePassNum_; }
  int remoteGold() const { return remoteGold_; }

 protected:
  void OnInit() override;

 private:
  void FillList(gui::GComponent* info, const std::vector<int>& games, const std::map<GameName, int>& counts);

  platform::Json remoteJsonData_;
  std::map<GameName, int> removePassNum_;
  int remoteGold_ = 0;
  bool chosen_ = false;
};

// SIGN_IN: the account sign-in. No account service is connected, so its two
// buttons do nothing; a failed sign-in would say so in the message box.
class SignInWindow : public WindowExtend {
 public:
  SignInWindow();

  void OnSignInFacebook() {}
  void OnSignInGoogle() {}
  void OnLoginFailure();
  void OnLoginUpdate() {}

  UISignInFrame* frmSignIn = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  ThemeFollower theme_;
};

// Adds both windows and their views to the window registry, and lets a fetched save
// that differs open the choice.
void RegisterCloudWindows();

}  // namespace game
