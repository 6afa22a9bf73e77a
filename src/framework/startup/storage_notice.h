#pragma once

namespace game {

// Tells the player, once a run, that progress is not being kept: the preferences
// could not be written from the start (their values were only read, or not even
// that), or writing them fails now (a full disk). The log has the details; the
// player gets the message box once the start-up cover is gone and no other
// message is showing.
class StorageNotice {
 public:
  // Every frame (the start-up's Core calls it).
  static void Update();
  // A new run: nothing told yet.
  static void Reset() { told_ = false; }
  static bool told() { return told_; }

 private:
  static inline bool told_ = false;
};

}  // namespace game
