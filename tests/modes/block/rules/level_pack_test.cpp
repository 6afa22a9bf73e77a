// The shipped Block levels, as many stages per tier as the game catalogue lists: each
// loads through the rules' checks, its pieces cover the figure exactly and every piece
// is accepted at its answer with the others placed; the tiers grow and the guide board
// is small.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "modes/block/rules/block_level.h"
#include "modes/block/rules/block_model.h"
#include "platform/core/resources.h"
#include "support/catalogue_stages.h"

namespace game::block {
namespace {

constexpr int kBlockGame = 10;
constexpr int kTiers = 5;
constexpr int kStages = 30;

struct Shipped {
  int mode, stage;  // mode is the tier plus one
  std::string text;
  BlockLevelData level;
  std::string Name() const { return std::to_string(mode) + "_" + std::to_string(stage); }
};

class BlockLevelPackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = new std::vector<Shipped>;
    missing_ = new std::vector<std::string>;
    stages_ = new std::map<int, int>(test_support::CatalogueStages(kBlockGame));
    for (const auto& [tier, count] : *stages_)
      for (int stage = 1; stage <= count; ++stage) {
        const std::string path = BlockIOManager::LevelPath(tier + 1, stage);
        auto level = BlockIOManager::inst().LoadLevelData(tier + 1, stage);
        auto text = platform::Resources::Instance().Load<platform::TextAsset>(path);
        if (level && text)
          levels_->push_back({tier + 1, stage, text->text, *level});
        else
          missing_->push_back(path);
      }
  }
  static void TearDownTestSuite() {
    delete levels_;
    delete missing_;
    delete stages_;
  }
  static std::vector<Shipped>* levels_;
  static std::vector<std::string>* missing_;
  static std::map<int, int>* stages_;
};
std::vector<Shipped>* BlockLevelPackTest::levels_ = nullptr;
std::vector<std::string>* BlockLevelPackTest::missing_ = nullptr;
std::map<int, int>* BlockLevelPackTest::stages_ = nullptr;

TEST_F(BlockLevelPackTest, EveryListedStageLoadsAndWasWrittenByTheRulesWriter) {
  ASSERT_EQ(stages_->size(), static_cast<size_t>(kTiers));
  for (const auto& [tier, count] : *stages_) EXPECT_EQ(count, kStages) << "tier " << tier;
  EXPECT_TRUE(missing_->empty()) << missing_->front();
  EXPECT_EQ(levels_->size(), static_cast<size_t>(kTiers * kStages));
  for (const Shipped& s : *levels_) {
    EXPECT_EQ(s.level.levelType, BlockLevelType::Rect) << s.Name();
    EXPECT_EQ(s.text, s.level.ToJson()) << s.Name();
  }
}

TEST_F(BlockLevelPackTest, PiecesCoverTheFigureAndEachIsAcceptedAtItsAnswer) {
  for (const Shipped& s : *levels_) {
    const BlockLevelData& l = s.level;
    int covered = 0;
    for (const BlockShapeData& p : l.lstShape) {
      covered += p.CoveredCount();
      // Tight boxes: the tray centres a piece by its box.
      bool top = false, bottom = false, left = false, right = false;
      for (int i = 0; i < p.width * p.height; ++i)
        if (p.lstGrid[i]) {
          top |= i / p.width == 0, bottom |= i / p.width == p.height - 1;
          left |= i % p.width == 0, right |= i % p.width == p.width - 1;
        }
      EXPECT_TRUE(top && bottom && left && right) << s.Name();
    }
    EXPECT_EQ(covered, l.CanPlaceCount()) << s.Name();

    // The game's own rules, on the stage as shipped (the guide rule on 1_1) and with
    // the full rules: every piece at its answer, the others on theirs.
    for (int mode : {s.mode, 2}) {
      BlockModel model;
      model.Enter(mode, s.stage, l);
      BlockModelProxy proxy(model);
      for (size_t i = 0; i < l.lstShape.size(); ++i) proxy.PlaceShape(static_cast<int>(i), proxy.GetColumnAndLine(l.lstShape[i].tipPos));
      for (size_t i = 0; i < l.lstShape.size(); ++i) {
        const BlockGridPos at = proxy.GetColumnAndLine(l.lstShape[i].tipPos);
        EXPECT_TRUE(proxy.CanPlaceShape(at, static_cast<int>(i))) << s.Name() << " piece " << i;
        // A drop right on the answer snaps to it.
        EXPECT_EQ(proxy.GetNearestCanPlacePos(static_cast<float>(at.column), static_cast<float>(at.line), static_cast<int>(i)), at)
            << s.Name() << " piece " << i;
      }
      EXPECT_TRUE(proxy.IsGameFinish()) << s.Name();
    }
  }
}

TEST_F(BlockLevelPackTest, TiersGrowAndTheGuideBoardIsSmall) {
  std::map<int, double> pieces, cells;
  std::map<int, int> full;
  for (const Shipped& s : *levels_) {
    pieces[s.mode] += static_cast<double>(s.level.lstShape.size()) / kStages;
    cells[s.mode] += static_cast<double>(s.level.CanPlaceCount()) / kStages;
    full[s.mode] += s.level.lstShape.size() == static_cast<size_t>(BlockDefine::MAX_SHAPE_COUNT);
  }
  for (int mode = 2; mode <= kTiers; ++mode) {
    EXPECT_GT(pieces[mode], pieces[mode - 1]) << "tier " << mode;
    EXPECT_GT(cells[mode], cells[mode - 1]) << "tier " << mode;
  }
  EXPECT_GT(full[kTiers], 0);  // the busiest boards fill the tray
  const Shipped* guide = nullptr;
  for (const Shipped& s : *levels_)
    if (s.Name() == BlockDefine::GUIDE_LEVEL) guide = &s;
  ASSERT_NE(guide, nullptr);
  EXPECT_LE(guide->level.lstShape.size(), 3u);
  EXPECT_LE(guide->level.CanPlaceCount(), 12);
}

}  // namespace
}  // namespace game::block
