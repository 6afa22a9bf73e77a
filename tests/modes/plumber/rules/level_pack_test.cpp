// The shipped Plumber levels, as many per tier as the game catalogue lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modes/plumber/rules/plumber_level.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "support/catalogue_stages.h"

namespace game::plumber {
namespace {

constexpr int kPlumberGame = 3;

class LevelPackTest : public ::testing::Test {
 protected:
  // An ASSERT that fails in SetUp keeps the test body from running. Without it, an empty map would
  // let the loops over stages_ pass without checking a single level.
  void SetUp() override {
    stages_ = test_support::CatalogueStages(kPlumberGame);
    ASSERT_FALSE(stages_.empty()) << "the catalogue lists no Plumber tiers";
  }
  // Maps each tier to its number of stages. Tiers become level modes by adding one, and stages run
  // from 1 to the count, so tier 0 with 20 stages means modes 1_1 to 1_20.
  std::map<int, int> stages_;
};

TEST_F(LevelPackTest, EveryListedStageLoadsUnsolvedAndItsStoredAnswerSolvesIt) {
  int checked = 0;
  for (const auto& [tier, count] : stages_) {
    EXPECT_GT(count, 0) << "tier " << tier << " ships no stage";
    for (int stage = 1; stage <= count; ++stage) {
      const int mode = tier + 1;
      SCOPED_TRACE(std::to_string(mode) + "_" + std::to_string(stage));
      const PlumberLoadedLevel loaded = PlumberLoadTool::inst().LoadLevel(mode, stage);
      ASSERT_TRUE(loaded.levelData.has_value());
      ASSERT_TRUE(loaded.answerData.has_value());
      PlumberModel model;
      ASSERT_TRUE(model.Load(loaded));
      EXPECT_GE(static_cast<int>(model.answerPathList().size()), model.board().AnswerCount());
      // Trace the pipes as loaded before asking, so that an unsolved result speaks for the shipped
      // rotations and not for a board no water has run through.
      model.solver().RefreshMap();
      EXPECT_FALSE(model.solved()) << "solved as shipped";
      PlumberTool hint(model);
      // The bound ends the loop if TrySetAnswer keeps returning true. With 3 stored paths it gives
      // up at 4 hints, and the check below then fails instead of the test hanging.
      size_t hints = 0;
      while (hint.TrySetAnswer() && hints <= model.answerPathList().size()) ++hints;
      EXPECT_LE(hints, model.answerPathList().size()) << "a hint never puts its path in place";
      EXPECT_TRUE(model.solved()) << "the stored answer leaves it unsolved";
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// Stage numbers run without gaps, as the test above proves by loading each one, so probing the
// number just past the count is enough. A tier of 20 stages looks for stage 21 and expects no
// file.
TEST_F(LevelPackTest, TheCatalogueCountsEveryShippedStage) {
  for (const auto& [tier, count] : stages_) {
    const std::string next = LevelPath(tier + 1, count + 1);
    EXPECT_TRUE(platform::Resources::Instance().Resolve(next, {".json"}).empty()) << next << " ships unlisted";
  }
}

TEST_F(LevelPackTest, BoardsDoNotShrinkFromTierToTier) {
  std::vector<std::pair<int, int>> sizes;  // smallest and largest side per tier, in tier order
  for (const auto& [tier, count] : stages_) {
    // Start values outside the possible range, so the first board of the tier replaces both.
    int lo = PlumberDefine::MAX_MAP_LENGTH + 1, hi = 0;
    for (int stage = 1; stage <= count; ++stage) {
      const auto loaded = PlumberLoadTool::inst().LoadLevel(tier + 1, stage);
      ASSERT_TRUE(loaded.levelData.has_value()) << tier + 1 << "_" << stage;
      lo = std::min(lo, loaded.levelData->mapLength);
      hi = std::max(hi, loaded.levelData->mapLength);
    }
    sizes.emplace_back(lo, hi);
  }
  // Equal sizes are allowed where tiers meet: sides 4 to 5 followed by 5 to 6 pass, while 4 to 6
  // after 4 to 5 fails because 4 is below 5. Tiers that all had one size would pass too, which is
  // why growth is checked separately below.
  for (size_t i = 1; i < sizes.size(); ++i)
    EXPECT_GE(sizes[i].first, sizes[i - 1].second) << "tier " << i << " has boards smaller than tier " << i - 1;
  // Fatal, because front() and back() on an empty vector are undefined.
  ASSERT_FALSE(sizes.empty());
  EXPECT_LT(sizes.front().second, sizes.back().first) << "the boards never grow";
}

TEST_F(LevelPackTest, TheFirstStageIsTheGuidesThreeCellsOneTapEach) {
  const PlumberLoadedLevel loaded = PlumberLoadTool::inst().LoadLevel(1, 1);
  ASSERT_TRUE(IsGuideLevel(1, 1));
  PlumberModel model;
  ASSERT_TRUE(model.Load(loaded));
  std::set<int> ordinary;
  // Collected into a set, so the comparison ignores the order in which the model keeps its pipes.
  for (const PipePtr& p : model.normalPipe()) ordinary.insert(p->indexInMap);
  EXPECT_EQ(ordinary, (std::set<int>(std::begin(kGuideCells), std::end(kGuideCells))));

  PlumberTool tool(model);
  // One tap per cell, in the guide's own order. The board must stay unsolved before each tap, so
  // no tap is superfluous and the last one completes it.
  for (size_t i = 0; i < std::size(kGuideCells); ++i) {
    EXPECT_FALSE(model.solved()) << "solved before guide tap " << i + 1;
    EXPECT_TRUE(tool.RotatePipeModel(kGuideCells[i], true).turned);
  }
  EXPECT_TRUE(model.solved());
}

}  // namespace
}  // namespace game::plumber
