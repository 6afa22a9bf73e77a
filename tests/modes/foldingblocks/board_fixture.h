#pragma once
// The folding board on its own, headless: the shipped asset template, the shipped
// Common package (for the guide hand), a model of the test's own and the board built
// on it. Levels are drawn as text (rules/fb_fixture.h).
#include <memory>
#include <string>
#include <vector>

#include "framework/core/common_components.h"
#include "framework/window/ui_tool.h"
#include "lobby/game_theme_tool.h"
#include "modes/foldingblocks/foldingblocks_assets.h"
#include "modes/foldingblocks/foldingblocks_game_holder.h"
#include "modes/foldingblocks/input_manager.h"
#include "modes/foldingblocks/rules/fb_fixture.h"
#include "platform/core/camera.h"
#include "platform/core/prefab.h"
#include "support/kind_window_test.h"

namespace fb_board_test {

using namespace game::foldingblocks;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

class FoldingBlocksBoardTest : public test_support::KindWindowTest {
 protected:
  void RegisterKindWindows() override {}

  void SetUp() override {
    KindWindowTest::SetUp();
    game::RegisterCommonComponentTypes();
    RegisterFoldingBlocksComponentTypes();
    game::UITool::LoadUIPackage("Common", nullptr, false);
    auto common = platform::Resources::Instance().Load<platform::ObjectTemplate>("Prefabs/Common/CommonAssets");
    ASSERT_NE(common, nullptr);
    ASSERT_NE(platform::Instantiate(common.get()), nullptr);
    auto assets = platform::Resources::Instance().Load<platform::ObjectTemplate>(FoldingBlocksDefine::FOLDING_BLOCKS_ASSETS);
    ASSERT_NE(assets, nullptr);
    GameObject* obj = platform::Instantiate(assets.get());
    ASSERT_NE(obj, nullptr);
    FoldingBlocksAssets::inst = obj->GetComponent<FoldingBlocksAssets>();
    ASSERT_NE(FoldingBlocksAssets::inst, nullptr);
    ASSERT_NE(FoldingBlocksAssets::inst->gameHolder, nullptr);
    ASSERT_EQ(static_cast<int>(FoldingBlocksAssets::inst->arrBlockMat.size()), FoldingBlocksDefine::BLOCK_COLOR_COUNT);
  }

  void TearDown() override {
    DestroyBoard();
    driver_->Step();
    FoldingBlocksAssets::inst = nullptr;
    KindWindowTest::TearDown();
  }

  // The board of `level` (rows top first), built and past its first frame.
  FoldingBlocksGameHolder* Play(const std::vector<std::string>& rows, const std::vector<FoldingBlocksGuideData>& guide = {}) {
    return Play(testfix::Level(rows, guide));
  }
  FoldingBlocksGameHolder* Play(const FoldingBlocksLevelData& level) {
    DestroyBoard();
    driver_->Step();
    testfix::Start(model, level);
    GameObject* obj = platform::Instantiate(FoldingBlocksAssets::inst->gameHolder.get());
    holder = obj->AddComponent<FoldingBlocksGameHolder>(&model);
    driver_->Step();
    return holder;
  }

  void DestroyBoard() {
    if (holder && !holder->destroyed()) GameObject::Destroy(holder->gameObject());
    holder = nullptr;
  }

  // A swipe through the real touch source: down on the cell's top face, one move by
  // `by` design pixels (y down, as the screen's pixels go), up.
  void Swipe(int x, int y, Vec2 by) {
    const Vec2 from = holder->CellDesignPoint(x, y);
    driver_->PointerDown(from);
    driver_->Step();
    driver_->PointerMove(from + by);
    driver_->Step();
    driver_->PointerUp(from + by);
    driver_->Step();
  }
  // The same handed straight to the board's handlers (screen y up, as InputManager gives).
  void Touch(int x, int y, Vec2 by) {
    const Vec2 from = holder->CellDesignPoint(x, y);
    holder->OnTouchBegin(InputManager::FromDesign(from));
    holder->OnTouchMove(InputManager::FromDesign(from + by));
    holder->OnTouchEnd(InputManager::FromDesign(from + by));
  }
  void Settle() { Step(FoldingBlocksDefine::ROTATE_TWEEN_TIME + 0.1f); }

  // Every block at rest: at its cell, unturned, as many as the model's coloured cells.
  void ExpectAtRest() {
    int colored = 0;
    for (int x = 0; x < model.levelData->width; ++x)
      for (int y = 0; y < model.levelData->height; ++y) {
        const FoldingBlocksGridModel* cell = model.Cell(x, y);
        GameObject* block = holder->BlockAt(x, y);
        if (!cell || cell->color < 0) {
          EXPECT_EQ(block, nullptr) << x << "," << y;
          continue;
        }
        ++colored;
        ASSERT_NE(block, nullptr) << x << "," << y;
        EXPECT_TRUE(block->activeSelf());
        const Vec3 at = block->transform().localPosition, want = holder->CellPosition(x, y, FoldingBlocksGameHolder::BLOCK_Z);
        EXPECT_NEAR(at.x, want.x, 1e-4f) << x << "," << y;
        EXPECT_NEAR(at.y, want.y, 1e-4f) << x << "," << y;
        EXPECT_NEAR(at.z, want.z, 1e-4f) << x << "," << y;
        const platform::Quat q = block->transform().localRotation;
        EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-4f) << x << "," << y;
      }
    EXPECT_EQ(ActiveBlocks(), colored);
  }
  // Blocks shown on the board (pooled ones are hidden and unparented).
  int ActiveBlocks() const {
    int n = 0;
    platform::Transform& t = holder->gameObject()->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      GameObject* c = t.GetChild(i)->gameObject();
      if (c->name == "Block" && c->activeSelf()) ++n;
    }
    return n;
  }

  FoldingBlocksGameModel model;
  FoldingBlocksGameHolder* holder = nullptr;
};

}  // namespace fb_board_test
