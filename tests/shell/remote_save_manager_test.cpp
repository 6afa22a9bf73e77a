/*
 * Checks RemoteSaveManager in both directions between local progress and the cloud save. Outgoing,
 * the save and delete calls edit one pending JSON of flat paths, and a shared timer flushes it to
 * the transport if that is signed in. Incoming, a fetched nested JSON is compared with local
 * progress or, once chosen, validated and written over it. FakeProgress notes its writes in order,
 * so tests can check both their sequence and their absence. Flushes wait for a test to call
 * TimeManager::Update.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "shell/remote_save_manager.h"
#include "shell_fixture.h"

namespace game {
namespace {

using platform::Json;

// Local progress in memory; every write is also noted in `writes`.
class FakeProgress : public LocalProgress {
 public:
  int gold = 100;
  std::map<GameName, std::vector<StageRecord>> records;
  std::map<std::pair<GameName, GameMode>, int> pass, unlock;
  std::vector<std::string> writes;

  int Gold() const override { return gold; }
  int LastRewardDay() const override { return 7; }
  int RewardDayCount() const override { return 2; }
  bool LoginRewarded() const override { return true; }
  std::vector<StageRecord> Records(GameName g) const override {
    // Uses find because operator[] would insert and is not available in a const method; a game
    // without records gives an empty list.
    auto it = records.find(g);
    return it == records.end() ? std::vector<StageRecord>{} : it->second;
  }
  std::vector<GameMode> Modes(GameName g) const override {
    // FLOW alone has modes here, so mirroring the whole progress yields unlock entries for FLOW
    // EASY and FLOW NORMAL and for no other game.
    if (g == GameName::FLOW) return {GameMode::EASY, GameMode::NORMAL};
    return {};
  }
  int PassCount(GameName g) const override {
    int n = 0;
    for (const auto& [k, v] : pass)
      if (k.first == g) n += v;
    return n;
  }
  // operator[] adds a 0 for a pair not stored yet, so an unset mode reads as 0 unlocked stages.
  int UnlockCount(GameName g, GameMode m) override { return unlock[{g, m}]; }
  void ClearAllPassCounts() override { Note("clearPass"), pass.clear(); }
  void ClearAllRecords() override { Note("clearRecords"), records.clear(); }
  void WriteRecord(GameName g, const StageRecord& r) override {
    Note("record " + GameNameKey(g) + " " + StageRecordKey(r.lv, r.stg) + " " + std::to_string(r.t));
    records[g].push_back(r);
  }
  void WritePassCount(GameName g, GameMode m, int n) override {
    Note("pass " + GameNameKey(g) + " " + GameModeKey(m) + " " + std::to_string(n));
    pass[{g, m}] = n;
  }
  void WriteUnlockCount(GameName g, GameMode m, int n) override {
    Note("unlock " + GameNameKey(g) + " " + GameModeKey(m) + " " + std::to_string(n));
    unlock[{g, m}] = n;
  }
  void RecomputeUnlockCounts() override { Note("recompute"); }
  void SetGold(int v) override { Note("gold " + std::to_string(v)), gold = v; }
  void SetTipsCnt(int v) override { Note("tips " + std::to_string(v)); }
  void SetLastRewardDay(int v) override { Note("lastRewardDay " + std::to_string(v)); }
  void SetRewardDayCount(int v) override { Note("rewardDayCount " + std::to_string(v)); }
  void SetOnlineRewardTime(uint32_t v) override { Note("online " + std::to_string(v)); }
  void SetLoginRewarded(bool v) override { Note(std::string("login ") + (v ? "1" : "0")); }

 private:
  int Note(std::string s) {
    writes.push_back(std::move(s));
    return 0;
  }
};

class MirrorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    mirror.SetLocalProgress(&local);
  }
  // Gives a null Json when nothing is pending, which lets a test tell that state apart with
  // is_null.
  Json Pending() { return mirror.HasPendingData() ? mirror.GetDicForSave() : Json(); }
  RemoteSaveManager mirror;
  FakeProgress local;
};

TEST_F(MirrorTest, SaveCallsPutTheirPaths) {
  mirror.SaveGold(250);
  mirror.SaveLoginRwd(true);
  // Above 2147483647, the largest signed 32-bit value, so passing it through an int would show up
  // here.
  mirror.SaveOnlineRewardTime(4000000000u);
  mirror.SaveLastAdToTipsTime(77);
  mirror.SaveOneStageRecord(GameName::FLOW, {1, 3, 0});
  mirror.SaveOneStageRecord(GameName::SUDOKU, {2, 15, 40});
  mirror.SaveGameModeUnlockCount(GameName::FLOW, GameMode::NORMAL, 5);
  // Keys are flat paths, not nested objects. Value types depend on the key: loginRwd turns true
  // into 1 and lastAdToTipsTime is kept as text. A record path ends in level and stage, so level
  // 2, stage 15 of SUDOKU becomes "/sudoku/2_15".
  Json expect = Json::parse(R"({
    "/gold": 250, "loginRwd": 1, "onlineRewardTime": 4000000000, "lastAdToTipsTime": "77",
    "/FLOW/1_3": {"lv": 1, "stg": 3, "t": 0},
    "/sudoku/2_15": {"lv": 2, "stg": 15, "t": 40},
    "/unlockedInfo/FLOW_NORMAL": {"gameName": 9, "gameMode": 1, "unlockCount": 5}})");
  EXPECT_EQ(Pending(), expect);
}

TEST_F(MirrorTest, RecordWithoutAStageIsNotMirrored) {
  platform::LogCapture log;
  // Level and stage count from 1. A 0 in either one is refused with a warning and leaves nothing
  // pending.
  mirror.SaveOneStageRecord(GameName::FLOW, {0, 3, 0});
  mirror.SaveOneStageRecord(GameName::FLOW, {1, 0, 0});
  EXPECT_TRUE(Pending().is_null());
  EXPECT_TRUE(log.Contains("not mirrored", platform::LogLevel::Warning));
}

TEST_F(MirrorTest, SavesWithinTheDelayShareOneFlush) {
  mirror.SaveGold(1);
  TimerId first = mirror.saveTimerId();
  mirror.SaveRewardDayCount(2);
  // No record 1_1 was saved, so this adds no entry; the two saves above make up the size of 2
  // checked below.
  mirror.DeleteOneStageRecord(GameName::FLOW, 1, 1);
  EXPECT_EQ(mirror.saveTimerId(), first);
  EXPECT_EQ(TimeManager::Count(), 1u);
  // 0.06 s is still within the delay, while the second step brings the total to 0.12 s, which is
  // past it.
  TimeManager::Update(0.06f);
  EXPECT_EQ(Pending().size(), 2u);
  TimeManager::Update(0.06f);
  EXPECT_FALSE(mirror.HasPendingData());
  // An id of 0 means that no flush is waiting; the next save has to arm a new timer.
  EXPECT_EQ(mirror.saveTimerId(), 0u);

  mirror.SaveGold(3);
  EXPECT_NE(mirror.saveTimerId(), 0u);
  // Only the new value is pending, because the flush emptied what the earlier saves had put there.
  EXPECT_EQ(Pending(), Json::parse(R"({"/gold": 3})"));
}

TEST_F(MirrorTest, DeletingAnUnmirroredRecordStillArmsTheFlush) {
  mirror.SaveOneStageRecord(GameName::FLOW, {1, 2, 0});
  // Flushes the first record, so that the timer seen below can only have been armed by the delete.
  TimeManager::Update(0.2f);
  mirror.DeleteOneStageRecord(GameName::FLOW, 1, 3);
  EXPECT_TRUE(Pending().empty());
  EXPECT_NE(mirror.saveTimerId(), 0u);
}

TEST_F(MirrorTest, ATimerDroppedFromOutsideDoesNotStopLaterFlushes) {
  mirror.SaveGold(1);
  // Removes the timer without telling the manager, whose remembered id is now stale. If the next
  // save relied on that id alone, it would wait for a flush that never comes.
  TimeManager::ClearInvoke();
  mirror.SaveGold(2);
  TimeManager::Update(0.2f);
  EXPECT_FALSE(mirror.HasPendingData());
}

TEST_F(MirrorTest, FlushUploadsOnlyWhenSignedIn) {
  auto store = std::make_unique<MemoryCloudTransport>();
  // The mirror takes ownership of the transport below, so this raw pointer is valid only while the
  // mirror keeps it.
  MemoryCloudTransport* mem = store.get();
  mirror.SetTransport(std::move(store));
  mirror.SaveGold(9);
  TimeManager::Update(0.2f);
  ASSERT_EQ(mem->uploads.size(), 1u);
  EXPECT_EQ(mem->uploads[0], Json::parse(R"({"/gold": 9})"));

  mem->signedIn = false;
  mirror.SaveGold(10);
  TimeManager::Update(0.2f);
  EXPECT_EQ(mem->uploads.size(), 1u);
  // Being signed out skips the upload but still empties the pending data, so the gold of 10 is not
  // kept for a later flush.
  EXPECT_FALSE(mirror.HasPendingData());
}

TEST_F(MirrorTest, DefaultTransportIsNotSignedIn) {
  std::string why;
  EXPECT_FALSE(mirror.transport().SignedIn());
  // A failed fetch returns no value and puts the reason in the string passed in.
  EXPECT_FALSE(mirror.transport().Fetch(&why).has_value());
  EXPECT_EQ(why, "not signed in");
  EXPECT_FALSE(mirror.FetchRemoteSave());
}

TEST_F(MirrorTest, RemoteCoverAppliesAValidSaveAsAWhole) {
  // The remote save does not mention FLOW, so the cover clears this record and writes nothing back
  // for it.
  local.records[GameName::FLOW] = {{1, 1, 0}};
  platform::LogCapture log;
  Json remote = Json::parse(R"({
    "gold": 500, "tipsCnt": 4, "lastRewardDay": 12, "RewardDayCount": 3, "onlineRewardTime": 99, "loginRwd": 1,
    "colorFill": {"1_1": {"lv": 1, "stg": 1, "t": 0}, "1_2": {"lv": 1, "stg": 2, "t": 5},
                  "2_1": {"lv": 2, "stg": 1, "t": 0}, "0_4": {"lv": 0, "stg": 4, "t": 0},
                  "1_0": {"lv": 1, "stg": 0, "t": 0}},
    "unlockedInfo": {"FLOW_NORMAL": {"gameName": 9, "gameMode": 1, "unlockCount": 6},
                     "X_Y": {"gameName": 40, "gameMode": 1, "unlockCount": 6}},
    "somethingElse": 1})");
  ASSERT_TRUE(mirror.UseRemoteCoverLocal(remote));
  // The order matters: clearing comes first, or it would wipe the values just written. Records
  // with level 0 or stage 0 and the entry with gameName 40 are skipped. Pass counts are derived
  // from the accepted records: two at level 1 give EASY 2, one at level 2 gives NORMAL 1.
  std::vector<std::string> expect{"clearPass",
                                  "clearRecords",
                                  "gold 500",
                                  "tips 4",
                                  "lastRewardDay 12",
                                  "rewardDayCount 3",
                                  "online 99",
                                  "login 1",
                                  "record COLOR_FILL 1_1 0",
                                  "record COLOR_FILL 1_2 5",
                                  "record COLOR_FILL 2_1 0",
                                  "pass COLOR_FILL EASY 2",
                                  "pass COLOR_FILL NORMAL 1",
                                  "unlock FLOW NORMAL 6",
                                  "recompute"};
  EXPECT_EQ(local.writes, expect);
  EXPECT_TRUE(log.Contains("unhandle save key:somethingElse"));
  // The save had no such mark, so the unlock counts were recomputed and the mark is now queued for
  // upload.
  EXPECT_EQ(Pending().value("freeUnlockForOldPlayer", false), true);
}

TEST_F(MirrorTest, RemoteCoverWithTheOldPlayerMarkKeepsTheUnlockCounts) {
  ASSERT_TRUE(mirror.UseRemoteCoverLocal(Json::parse(R"({"freeUnlockForOldPlayer": true})")));
  // With the mark present there is no recompute, and nothing needs to be sent back.
  EXPECT_EQ(local.writes, (std::vector<std::string>{"clearPass", "clearRecords"}));
  EXPECT_FALSE(mirror.HasPendingData());
}

class BadSaveTest : public MirrorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadSaveTest, LeavesLocalProgressUntouched) {
  local.records[GameName::FLOW] = {{1, 1, 0}};
  local.pass[{GameName::FLOW, GameMode::EASY}] = 1;
  platform::LogCapture log;
  EXPECT_FALSE(mirror.UseRemoteCoverLocal(Json::parse(GetParam())));
  // Clearing is a write too, so an empty list proves that the whole save is validated before the
  // first change.
  EXPECT_TRUE(local.writes.empty());
  EXPECT_EQ(local.gold, 100);
  EXPECT_EQ(local.records[GameName::FLOW].size(), 1u);
  EXPECT_TRUE(log.Contains("local progress kept", platform::LogLevel::Error));
}

// The row with gold 5 and a broken colorFill matters most: the good value must not be applied
// before the bad section is found. Other rows cover negative, fractional and text numbers, a
// loginRwd other than 0 or 1, and entries that lack a required field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSaveTest,
    ::testing::Values(R"([1, 2])", R"({"gold": "many"})", R"({"gold": -5})", R"({"gold": 1.5})",
                      R"({"loginRwd": 2})", R"({"onlineRewardTime": -1})",
                      R"({"gold": 5, "colorFill": [1, 2]})", R"({"colorFill": {"1_1": {"stg": 1, "t": 0}}})",
                      R"({"colorFill": {"1_1": {"lv": "1", "stg": 1}}})", R"({"unlockedInfo": {"a": 3}})",
                      R"({"unlockedInfo": {"FLOW_EASY": {"gameName": 9, "gameMode": 0}}})"));

TEST_F(MirrorTest, DifferentSaveIsReportedWithEveryGameCounted) {
  local.gold = 30;
  // The record list stays empty while the pass count is 1, so the match below comes from counts
  // and not from comparing records.
  local.pass[{GameName::ONE_LINE, GameMode::EASY}] = 1;
  const char* same = R"({"gold": 30, "oneLine": {"1_1": {"lv": 1, "stg": 1, "t": 0}}})";
  EXPECT_FALSE(mirror.HandleRemoteJsonData(same).has_value());

  // Gold is equal here, so the two extra sudoku records alone cause the conflict. They carry no
  // "t", which is accepted.
  const char* other = R"({"gold": 30, "oneLine": {"1_1": {"lv": 1, "stg": 1, "t": 0}},
                          "sudoku": {"1_1": {"lv": 1, "stg": 1}, "1_2": {"lv": 1, "stg": 2}}})";
  auto conflict = mirror.HandleRemoteJsonData(other);
  ASSERT_TRUE(conflict.has_value());
  EXPECT_EQ(conflict->remoteGold, 30);
  // Every game gets an entry, with 0 for those the save leaves out, so a lookup such as FLOW finds
  // a real count.
  EXPECT_EQ(conflict->remotePassNum.size(), static_cast<size_t>(kGameCount));
  EXPECT_EQ(conflict->remotePassNum[GameName::SUDOKU], 2);
  EXPECT_EQ(conflict->remotePassNum[GameName::ONE_LINE], 1);
  EXPECT_EQ(conflict->remotePassNum[GameName::FLOW], 0);

  EXPECT_TRUE(mirror.HandleRemoteJsonData(R"({"gold": 31})").has_value());
}

TEST_F(MirrorTest, FetchedConflictGoesToTheWindowHook) {
  auto store = std::make_unique<MemoryCloudTransport>();
  // Differs from the local gold of 100, which is enough to count as a conflict.
  store->stored = R"({"gold": 7})";
  mirror.SetTransport(std::move(store));
  int remoteGold = -1;
  mirror.onConflict = [&](const SaveConflict& c) { remoteGold = c.remoteGold; };
  EXPECT_TRUE(mirror.FetchRemoteSave());
  EXPECT_EQ(remoteGold, 7);
}

TEST_F(MirrorTest, LocalCoverMirrorsTheWholeProgress) {
  local.gold = 42;
  local.records[GameName::SUDOKU] = {{1, 2, 30}};
  local.unlock[{GameName::FLOW, GameMode::NORMAL}] = 4;
  mirror.UseLocalCoverRemote();
  // The reward values 7, 2 and 1 are the constants FakeProgress returns. FLOW_EASY appears with 0
  // although nothing was stored for it, and the old-player mark is added to the upload as well.
  Json expect = Json::parse(R"({
    "/gold": 42, "lastRewardDay": 7, "RewardDayCount": 2, "loginRwd": 1,
    "/sudoku/1_2": {"lv": 1, "stg": 2, "t": 30},
    "/unlockedInfo/FLOW_EASY": {"gameName": 9, "gameMode": 0, "unlockCount": 0},
    "/unlockedInfo/FLOW_NORMAL": {"gameName": 9, "gameMode": 1, "unlockCount": 4},
    "freeUnlockForOldPlayer": true})");
  EXPECT_EQ(Pending(), expect);
}

TEST_F(MirrorTest, WithoutLocalProgressNothingIsApplied) {
  mirror.SetLocalProgress(nullptr);
  platform::LogCapture log;
  // The JSON itself is acceptable, so the refusal comes from the missing local progress.
  EXPECT_FALSE(mirror.UseRemoteCoverLocal(Json::parse(R"({"gold": 1})")));
  EXPECT_TRUE(log.Contains("no local progress", platform::LogLevel::Error));
}

}  // namespace
}  // namespace game
