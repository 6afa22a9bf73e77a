#pragma once
#include <functional>
#include <memory>

#include "framework/core/listener_identity.h"
#include "platform/core/object.h"

namespace gui {
class GComponent;
}

namespace game {

// What the lobby start asks of the services beside it: the missions, the brain
// profile, the bottom banner strip. Each starts as its real owner; a test may put
// its own in and Clear puts the owners back. An emptied one is skipped.
struct LobbyStartServices {
  static std::function<void()> initMissions;
  static std::function<void()> initBrainValue;
  // Builds the bottom banner strip view.
  static std::function<std::shared_ptr<gui::GComponent>()> createBanner;
  static void Clear();
};

// The start object of the "Lobby" scene. When created it loads the catalogue,
// repairs stored progress once per installation, recomputes level and experience
// from the pass counts and unlocks games earned by level; when it starts it opens
// the lobby window with the banner strip and keeps game-unlock notices in step with
// later level-ups.
class LobbyStart : public platform::Component {
 public:
  static constexpr int kBannerOrder = 2000;

  // Added to the scene after the lobby's own objects (the shell's hub).
  static inline std::function<void()> LobbySceneExtras;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The start sequence; runs once per object.
  void RunStartSequence();
  bool initlized() const { return initlized_; }
  gui::GComponent* banner() const { return _frmFakeBanner.get(); }

  // The steps, each usable alone.
  static void RebuildPassCountsOnce();
  static void RepairTangramRecordsOnce();
  // Deletes the records that the catalogue has no tier or stage for (and those with
  // no usable tier or stage at all) and caps the pass counts they inflated.
  static void CleanUpRecords();
  static void RecomputeLevelAndExp();
  static void OldPlayerUnlockOnce();
  // A first start has no older player's games to unlock: recorded at once, before
  // the first-start marker, so that no later start takes this player for an older one.
  static void SettleFirstStart();

 private:
  void ShowBanner();
  void OnCharLevelUpdate();
  void OnPreloadFinish();

  bool initlized_ = false;
  bool listening_ = false;
  ListenerToken levelToken_ = 0;
  std::shared_ptr<gui::GComponent> _frmFakeBanner;
};

// Creates the "Lobby" scene's objects (the lead registers the scene with it).
void BuildLobbyScene();

}  // namespace game
