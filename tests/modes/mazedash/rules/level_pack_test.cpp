// The shipped MazeDash configuration and levels, as many per tier as the game catalogue
// lists, played through the same compute and commit steps the play window uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/rules/mazedash_model.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "support/catalogue_stages.h"

namespace game::mazedash {
namespace {

constexpr int kMazeDashGame = 4;
// The catalogue counts tiers from 0 while levels and paths use modes from 1, so tiers 0 to 4
// become modes 1 to 5.
constexpr int kTiers = 5;

// Holds the mode and stage under which a level was requested, next to the level itself. The level
// carries its own numbers as well, and keeping both lets a test find a file stored under the wrong
// name.
struct Shipped {
  int mode, stage;
  MazeDashLevelData level;
  std::string Name() const { return std::to_string(mode) + "_" + std::to_string(stage); }
};

// The configuration and every listed stage, loaded once for all tests.
class LevelPackTest : public ::testing::Test {
 protected:
  // Runs once before the first test. All three objects are allocated before the early return, so
  // the pointers are valid even if the configuration fails to load; SetUp then fails each test
  // with a clear message. Levels are not attempted in that case because they are checked against
  // the configuration.
  static void SetUpTestSuite() {
    config_ = new std::optional<MazeDashConfigData>(MazeDashIOTool::LoadConfigData());
    levels_ = new std::vector<Shipped>;
    missing_ = new std::vector<std::string>;
    if (!*config_) return;
    for (const auto& [tier, count] : test_support::CatalogueStages(kMazeDashGame))
      for (int stage = 1; stage <= count; ++stage) {
        // An empty result covers both an absent file and a refused one. Its path is kept so that a
        // test can report it, instead of the stage quietly dropping out of the pack.
        auto level = MazeDashIOTool::LoadLevelData(tier + 1, stage, &**config_);
        if (level)
          levels_->push_back({tier + 1, stage, *level});
        else
          missing_->push_back(MazeDashIOTool::LevelPath(tier + 1, stage));
      }
  }
  static void TearDownTestSuite() {
    delete config_;
    delete levels_;
    delete missing_;
  }
  // A fatal failure in SetUp keeps the test body from running, so config() is not reached with an
  // empty optional.
  void SetUp() override { ASSERT_TRUE(config_->has_value()) << "the configuration does not load"; }

  // The first dereference follows the pointer, the second opens the optional.
  static const MazeDashConfigData& config() { return **config_; }
  // Returns a pointer into the shared vector, valid until the suite is torn down since nothing is
  // added after loading. A stage that is absent or was refused gives nullptr, so callers must
  // check it.
  static const Shipped* Find(int mode, int stage) {
    for (const Shipped& s : *levels_)
      if (s.mode == mode && s.stage == stage) return &s;
    return nullptr;
  }
  // Being static lets the captureless lambdas further down call it and still convert to plain
  // function pointers.
  static int CountItems(const MazeDashLevelData& level, MazeDashItemId id) {
    int n = 0;
    for (const auto& [cell, item] : level.dicItemData) n += item.itemId == static_cast<uint32_t>(id);
    return n;
  }

  static std::optional<MazeDashConfigData>* config_;
  static std::vector<Shipped>* levels_;
  static std::vector<std::string>* missing_;
};
std::optional<MazeDashConfigData>* LevelPackTest::config_ = nullptr;
std::vector<Shipped>* LevelPackTest::levels_ = nullptr;
std::vector<std::string>* LevelPackTest::missing_ = nullptr;

TEST_F(LevelPackTest, TheConfigurationIsTheGeneratorsAndEveryListedStageLoads) {
  EXPECT_EQ(config(), MakeStandardConfigData());
  EXPECT_EQ(ValidateConfig(config()), "");

  test_support::ExpectCataloguedPack(kMazeDashGame, kTiers, 30, false,
                                     [](int tier, int stage) { return MazeDashIOTool::LevelPath(tier + 1, stage); });
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(missing_->empty()) << "missing or refused, first: " << missing_->front();
  // At least 30 stages in each of 5 tiers, 150 levels in all.
  EXPECT_GE(levels_->size(), 30u * kTiers);
  for (const Shipped& s : *levels_) {
    // Compares the numbers inside the file with those in its path; a level copied to another name
    // without being renumbered fails here.
    EXPECT_EQ(s.level.mode, s.mode) << s.Name();
    EXPECT_EQ(s.level.level, s.stage) << s.Name();
    EXPECT_EQ(ValidateLevel(s.level, config()), "") << s.Name();
  }
}

// Each stored move is swiped and played back one cell at a time, the players side by
// side as the window animates them; the level is won after the last move and not
// before, with every cell to cover in exactly one body.
TEST_F(LevelPackTest, EveryStoredAnswerWinsExactlyAtItsLastMove) {
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    MazeDashModel model;
    model.SetConfigData(config());
    model.SetLevelData(s.level);
    ASSERT_TRUE(model.Init()) << model.initError();
    // The tool changes the model it is given, and the bodies and fill count are read back from
    // that same model below.
    MazeDashModelTool tool(model);
    const std::vector<MazeDashDirection> moves = s.level.AnswerMoves();
    ASSERT_FALSE(moves.empty());
    for (size_t m = 0; m < moves.size(); ++m) {
      // Checked before each swipe, so an answer with surplus moves at the end fails as well as one
      // that is too short.
      ASSERT_FALSE(tool.IsGameEnd()) << "won before move " << m + 1;
      ASSERT_TRUE(tool.InputSwipe(moves[m]).moved) << "move " << m + 1 << " changes nothing";
      // One round commits a step for every player, and rounds repeat until all of them report done
      // in the same round. The |= does not short-circuit, so nobody is skipped; if one player
      // slides 2 cells and another 4, the first is still called until the second has finished.
      for (bool busy = true; busy;) {
        busy = false;
        for (int p = 0; p < static_cast<int>(model.lstPlayerModel.size()); ++p) busy |= !tool.CommitStep(p).done;
      }
      // The next swipe may only start once every player's slide is fully committed.
      ASSERT_FALSE(tool.IsAnimating());
    }
    EXPECT_TRUE(tool.IsGameEnd()) << model.needFillCount << " cells left after the last move";

    // Counts how many bodies contain each cell. A 0 on an open cell means it was left out, and a 2
    // means that two bodies, or one body twice, claim it.
    std::vector<int> owners(s.level.CellCount(), 0);
    for (const MazeDashPlayerModel& p : model.lstPlayerModel) {
      // The temporary body must have been emptied by the commits; cells left there would be
      // missing from the count.
      EXPECT_TRUE(p.lstPlayerBodyTemp.empty());
      for (int cell : p.lstPlayerBody) ++owners[cell];
    }
    for (int cell = 0; cell < s.level.CellCount(); ++cell) {
      const bool hole = s.level.lstMapData[cell] == MazeDashMapState::CANT_PASS;
      const auto item = s.level.dicItemData.find(cell);
      // Only normal walls and holes are exempt. Cells with other items, breakable walls included,
      // must end up in a body like any open cell.
      const bool wall = item != s.level.dicItemData.end() &&
                        item->second.itemId == static_cast<uint32_t>(MazeDashItemId::NORMAL_WALL);
      EXPECT_EQ(owners[cell], hole || wall ? 0 : 1) << "cell " << cell;
    }
  }
}

// The guide's hands swipe right on 1_1 and right, up, left on 1_2; each hand shown must
// be the stored move of its step.
TEST_F(LevelPackTest, TheGuideLevelsAreWonByTheGuidesSwipes) {
  const Shipped* first = Find(1, 1);
  const Shipped* second = Find(1, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->level.AnswerMoves(), std::vector<MazeDashDirection>{MazeDashDirection::RIGHT});
  EXPECT_EQ(second->level.AnswerMoves(),
            (std::vector<MazeDashDirection>{MazeDashDirection::RIGHT, MazeDashDirection::UP, MazeDashDirection::LEFT}));
  for (const Shipped* s : {first, second}) {
    SCOPED_TRACE(s->Name());
    const std::vector<MazeDashGuideData>* guide = config().FindGuide(s->mode, s->stage);
    ASSERT_NE(guide, nullptr);
    const std::vector<MazeDashDirection> moves = s->level.AnswerMoves();
    // A guide may stop before the level is solved, but it must not have more steps than there are
    // moves, since the loop indexes moves by guide step.
    ASSERT_LE(guide->size(), moves.size());
    for (size_t step = 0; step < guide->size(); ++step) {
      // A negative id is a step that shows no hand, so there is no swipe to compare.
      if ((*guide)[step].guideTransitionId < 0) continue;
      // The hand's id is compared directly with the numeric value of the direction, so renumbering
      // the directions would break the guide data.
      EXPECT_EQ((*guide)[step].guideTransitionId, static_cast<int>(moves[step])) << "step " << step;
    }
  }
}

// Items come in tier by tier (tools/mazedash/README.md): none before its tier, and in
// its tier on most stages. Locks are linked to every key, as the editor saves them.
TEST_F(LevelPackTest, ItemsAndPlayersComeInTierByTier) {
  // An item kind, the one-based tier in which it may first appear, and a function that tells how
  // much of it a level has.
  struct Kind {
    const char* name;
    int firstTier;
    int (*count)(const MazeDashLevelData&);
  };
  // Only whether the count is above zero matters, which is why the entry for several players can
  // return just 0 or 1.
  const Kind kinds[] = {
      {"walls", 1, [](const MazeDashLevelData& l) { return CountItems(l, MazeDashItemId::NORMAL_WALL); }},
      {"breakable walls", 2, [](const MazeDashLevelData& l) { return CountItems(l, MazeDashItemId::BREAKABLE_WALL); }},
      {"arrows", 3, [](const MazeDashLevelData& l) { return CountItems(l, MazeDashItemId::DIRECTION); }},
      {"portals", 4, [](const MazeDashLevelData& l) { return CountItems(l, MazeDashItemId::TRANSFER); }},
      {"locks", 4, [](const MazeDashLevelData& l) { return CountItems(l, MazeDashItemId::LOCK); }},
      {"several players", 5,
       [](const MazeDashLevelData& l) { return static_cast<int>(l.lstPlayerData.size() > 1); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    std::map<int, int> stagesWith, stages;
    for (const Shipped& s : *levels_) {
      ++stages[s.mode];
      if (k.count(s.level) > 0) ++stagesWith[s.mode];
    }
    // Indexing a map creates a zero for a tier that has no entry, so a tier without the item
    // compares as 0.
    for (int mode = 1; mode < k.firstTier; ++mode) EXPECT_EQ(stagesWith[mode], 0) << "tier " << mode;
    // Doubling avoids fractions in asking for at least half the stages: with 30 stages, 15 give 30
    // and pass, while 14 give 28 and fail.
    EXPECT_GE(stagesWith[k.firstTier] * 2, stages[k.firstTier]) << "tier " << k.firstTier;
  }
  for (const Shipped& s : *levels_) {
    // Keys are gathered in a pass of their own because a lock may sit on a lower cell number than
    // some of its keys.
    std::vector<int> keys;
    for (const auto& [cell, item] : s.level.dicItemData)
      if (item.itemId == static_cast<uint32_t>(MazeDashItemId::KEY)) keys.push_back(cell);
    for (const auto& [cell, item] : s.level.dicItemData) {
      if (item.itemId != static_cast<uint32_t>(MazeDashItemId::LOCK)) continue;
      EXPECT_FALSE(keys.empty()) << s.Name() << ": a lock without keys";
      const auto linked = s.level.dicPosRelation.find(cell);
      // Must be fatal, because the next line dereferences the iterator.
      ASSERT_NE(linked, s.level.dicPosRelation.end()) << s.Name() << ": lock " << cell;
      // Compared as sets, so the order of the links does not matter, but a missing key or a link
      // to any other cell does.
      EXPECT_EQ(std::set<int>(linked->second.begin(), linked->second.end()), std::set<int>(keys.begin(), keys.end()))
          << s.Name() << ": lock " << cell;
    }
  }
}

TEST_F(LevelPackTest, BoardsDoNotShrinkFromTierToTier) {
  // The low bounds start high and the high bounds at zero, so the first stage replaces them: a
  // first board 5 columns wide sets both loCols and hiCols to 5.
  struct Range {
    int loCols = 99, loRows = 99, hiCols = 0, hiRows = 0;
  };
  std::map<int, Range> byTier;
  for (const Shipped& s : *levels_) {
    Range& r = byTier[s.mode];
    r.loCols = std::min(r.loCols, s.level.colCount);
    r.loRows = std::min(r.loRows, s.level.rowCount);
    r.hiCols = std::max(r.hiCols, s.level.colCount);
    r.hiRows = std::max(r.hiRows, s.level.rowCount);
  }
  // Also ensures that the lookups below find real entries; indexing an absent tier would insert
  // the starting bounds and compare against those.
  ASSERT_EQ(static_cast<int>(byTier.size()), kTiers);
  for (int mode = 2; mode <= kTiers; ++mode) {
    // The narrowest board of a tier is held against the widest of the tier before, and equal is
    // allowed. If tier 1 ranges from 4 to 5 columns, tier 2 must begin at 5 or more.
    EXPECT_GE(byTier[mode].loCols, byTier[mode - 1].hiCols) << "tier " << mode << " is narrower than tier " << mode - 1;
    EXPECT_GE(byTier[mode].loRows, byTier[mode - 1].hiRows) << "tier " << mode << " is shorter than tier " << mode - 1;
  }
  // The checks above would pass if every board had the same size, so this one demands real growth.
  // The bounds may come from different stages: boards of 3 by 6 and 5 by 4 in tier 1 count as 5 by
  // 6, and tier 5 must exceed 30 cells.
  EXPECT_LT(byTier[1].hiCols * byTier[1].hiRows, byTier[kTiers].loCols * byTier[kTiers].loRows) << "the boards never grow";
}

}  // namespace
}  // namespace game::mazedash
