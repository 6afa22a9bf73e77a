// The folding board: its layout, swipes through the touch source, what a touch may
// select, guide steps, the animations' end states and the level's one completion.
#include <optional>

#include "board_fixture.h"
#include "platform/gui/groot.h"
#include "platform/gui/window.h"

namespace fb_board_test {
namespace {

using Holder = FoldingBlocksGameHolder;

// A W x H board, colour 0 starting at (0, 0), every other cell its tip.
FoldingBlocksLevelData Sized(int w, int h) {
  FoldingBlocksLevelData l;
  l.width = w;
  l.height = h;
  l.lstStartGrids = {{{0, 0}}};
  l.lstTipGrids = {{}};
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (x || y) l.lstTipGrids[0].push_back({x, y});
  return l;
}

TEST_F(FoldingBlocksBoardTest, TheTouchSourceRaisesOneEventAFrameWithYUp) {
  std::vector<std::pair<char, Vec2>> seen;
  InputManager& input = InputManager::inst();
  const game::ListenerToken b = input.AddTouchBegin([&](Vec2 p) { seen.push_back({'b', p}); });
  const game::ListenerToken m = input.AddTouchMove([&](Vec2 p) { seen.push_back({'m', p}); });
  const game::ListenerToken e = input.AddTouchEnd([&](Vec2 p) { seen.push_back({'e', p}); });
  driver_->PointerDown({100, 1000});
  driver_->Step();
  driver_->Step();  // held without moving still reports
  driver_->PointerMove({130, 990});
  driver_->Step();
  driver_->PointerUp({130, 990});
  driver_->Step();
  driver_->Step();  // nothing held, nothing said
  const std::vector<std::pair<char, Vec2>> want = {
      {'b', {100, 136}}, {'m', {100, 136}}, {'m', {130, 146}}, {'e', {130, 146}}};
  EXPECT_EQ(seen, want);
  for (game::ListenerToken t : {b, m, e}) input.Remove(t);
  EXPECT_EQ(input.subscriberCount(), 0);
  EXPECT_EQ(InputManager::ToDesign(InputManager::FromDesign({7, 9})), (Vec2{7, 9}));
}

TEST_F(FoldingBlocksBoardTest, CellSizeRoundsToTwoDecimalsHalvesToEvenAndCentresTheBoard) {
  struct Case {
    int w, h;
    float size;
  } cases[] = {
      {1, 12, 0.62f},  // 7.5 / 12 = 0.625: the half goes to the even 0.62
      {1, 20, 0.38f},  // 0.375: to the even 0.38
      {8, 8, 0.72f},   // 5.8 / 8 = 0.725 in floats is just below the half
      {6, 10, 0.75f},
      {3, 1, 1.5f},    // at most MAX_GRID_SIZE
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Holder* h = Play(Sized(c.w, c.h));
    EXPECT_NEAR(h->gridSize(), c.size, 1e-5f);
    // Centred on (0, 0.15), the middle of the area the board fits in.
    const float g = h->gridSize();
    EXPECT_NEAR(h->startPos().x + g * static_cast<float>(c.w - 1) / 2, 0.0f, 1e-4f);
    EXPECT_NEAR(h->startPos().y + g * static_cast<float>(c.h - 1) / 2, 0.15f, 1e-4f);
    ASSERT_NE(h->TileAt(c.w - 1, c.h - 1), nullptr);
    const Vec3 tile = h->TileAt(c.w - 1, c.h - 1)->transform().localPosition;
    EXPECT_NEAR(tile.x, h->startPos().x + g * static_cast<float>(c.w - 1), 1e-4f);
    EXPECT_NEAR(tile.z, Holder::BLOCK_BG_Z, 1e-6f);
  }
}

// One colour in the middle of a 5 x 5 board: free to fold every way.
const std::vector<std::string> kMiddle = {"aaaaa", "aaaaa", "aaAaa", "aaaaa", "aaaaa"};

TEST_F(FoldingBlocksBoardTest, ASwipeFoldsFromTwentyFivePixelsWithScreenUpAsUp) {
  struct Case {
    Vec2 by;  // design pixels, y down
    std::optional<Direction> fold;
  } cases[] = {
      {{24, -24}, std::nullopt}, {{-24, 24}, std::nullopt},
      {{25, 0}, Direction::RIGHT}, {{-25, 0}, Direction::LEFT},
      {{0, -25}, Direction::UP},  // up the screen is up the board
      {{0, 25}, Direction::DOWN},
      {{25, -25}, Direction::RIGHT}, {{-30, 30}, Direction::LEFT},  // dx == dy is horizontal
      {{10, -40}, Direction::UP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.by.x) + "," + std::to_string(c.by.y));
    Play(kMiddle);
    Swipe(2, 2, c.by);
    if (!c.fold) {
      EXPECT_TRUE(model.lstOperation.empty());
      EXPECT_FALSE(holder->IsAnimating());
      continue;
    }
    ASSERT_EQ(model.lstOperation.size(), 1u);
    EXPECT_EQ(model.lstOperation[0].operationDirection, *c.fold);
  }
}

TEST_F(FoldingBlocksBoardTest, OneTouchMakesOneMove) {
  Play(kMiddle);
  const Vec2 from = holder->CellDesignPoint(2, 2);
  driver_->PointerDown(from);
  driver_->Step();
  for (float dx : {30.0f, 60.0f, 90.0f}) {
    driver_->PointerMove(from + Vec2{dx, 0});
    driver_->Step();
  }
  driver_->PointerUp(from + Vec2{90, 0});
  driver_->Step();
  EXPECT_EQ(model.lstOperation.size(), 1u);
}

// Colour 0 starts at (0, 0) and may fold right; (0, 1) is a hole; colour 1 sits at (3, 1).
const std::vector<std::string> kTwo = {"#aaB", "Aaab"};

TEST_F(FoldingBlocksBoardTest, OnlyAColouredUntippedCellOffTheUiSelects) {
  Play(kTwo);
  struct Case {
    const char* what;
    int x, y;
  } refused[] = {{"a free cell", 1, 0}, {"a hole", 0, 1}, {"left of the board", -1, 0}, {"below it", 0, -1},
                 {"beyond it", 4, 1}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    holder->OnTouchBegin(InputManager::FromDesign(holder->CellDesignPoint(c.x, c.y)));
    EXPECT_EQ(holder->selectColor(), -1);
    Touch(c.x, c.y, {40, 0});
    EXPECT_TRUE(model.lstOperation.empty());
    EXPECT_FALSE(holder->IsAnimating());
  }
  holder->OnTouchBegin(InputManager::FromDesign(holder->CellDesignPoint(0, 0)));
  EXPECT_EQ(holder->selectColor(), 0);
  holder->OnTouchEnd({});
  EXPECT_EQ(holder->selectColor(), -1);

  // UI in front of the cell takes the touch; a window's bare body and a frame that
  // does not take touches let it through.
  auto window = gui::GObject::Create<gui::Window>();
  window->SetSize(640, 1136);
  auto frame = gui::GObject::Create<gui::GComponent>();
  frame->SetSize(640, 1136);
  frame->SetOpaque(false);
  window->AddChild(frame);
  gui::GRoot::inst().AddChild(window);
  holder->OnTouchBegin(InputManager::FromDesign(holder->CellDesignPoint(0, 0)));
  EXPECT_EQ(holder->selectColor(), 0) << "through a transparent frame";
  auto button = gui::GObject::Create<gui::GComponent>();
  button->SetSize(120, 120);
  button->SetOpaque(true);
  button->SetXY(holder->CellDesignPoint(0, 0) - Vec2{60, 60});
  frame->AddChild(button);
  holder->OnTouchBegin(InputManager::FromDesign(holder->CellDesignPoint(0, 0)));
  EXPECT_EQ(holder->selectColor(), -1) << "on a control";
  window->Dispose();

  // A tipped colour no longer moves.
  ASSERT_TRUE(holder->GameTip());
  ASSERT_TRUE(model.lstIsTipColor[0]);
  holder->OnTouchBegin(InputManager::FromDesign(holder->CellDesignPoint(0, 0)));
  EXPECT_EQ(holder->selectColor(), -1);
  holder->OnTouchBegin(InputManager::FromDesign(holder->CellDesignPoint(3, 1)));
  EXPECT_EQ(holder->selectColor(), 1);
}

TEST_F(FoldingBlocksBoardTest, GuideStepsGateColourAndDirectionAndTheHandShowsTheStep) {
  // Colour 1 at (2, 0) could fold left or right; the step asks for right.
  Play({"AaBbb"}, {{1, Direction::RIGHT}});
  ASSERT_TRUE(model.isGuideLevel);
  ASSERT_EQ(model.currGuideIndex, 0);
  GameObject* finger = holder->guideFinger();
  ASSERT_NE(finger, nullptr);
  ASSERT_NE(holder->guideFrame(), nullptr);
  EXPECT_TRUE(finger->activeSelf());
  EXPECT_TRUE(holder->guideFrame()->visible());
  const Vec3 start = holder->CellPosition(2, 0, Holder::GUIDE_FINGER_Z);
  EXPECT_NEAR(finger->transform().localPosition.x, start.x, 1e-4f);
  EXPECT_NEAR(finger->transform().localPosition.z, Holder::GUIDE_FINGER_Z, 1e-6f);
  Step(0.8f);  // pressed, then on its way right
  EXPECT_GT(finger->transform().localPosition.x, start.x + holder->gridSize() * 0.2f);
  const Vec3 s = holder->camera()->WorldToScreenPoint(finger->transform().position3D());
  EXPECT_NEAR(holder->guideFrame()->x() + 78, s.x, 1.0f) << "the hand's picture follows it";

  holder->OnTouchBegin(InputManager::FromDesign(holder->CellDesignPoint(0, 0)));
  EXPECT_EQ(holder->selectColor(), -1) << "not the step's colour";
  Touch(2, 0, {-40, 0});  // legal, but not the step's direction: ignored without the refused effect
  EXPECT_TRUE(model.lstOperation.empty());
  EXPECT_FALSE(holder->IsAnimating());
  Touch(2, 0, {40, 0});
  ASSERT_EQ(model.lstOperation.size(), 1u);
  EXPECT_EQ(model.currGuideIndex, 1);
  EXPECT_FALSE(finger->activeSelf());
  EXPECT_FALSE(holder->guideFrame()->visible());

  // Undo makes the step current again; the hand stays away, as the board always had it.
  Settle();
  holder->GameUndo();
  EXPECT_EQ(model.currGuideIndex, 0);
  EXPECT_FALSE(finger->activeSelf());
  Touch(2, 0, {40, 0});
  EXPECT_EQ(model.lstOperation.size(), 1u) << "the step still plays";
}

bool AtRest(Holder* h, int x, int y) {
  GameObject* b = h->BlockAt(x, y);
  if (!b) return false;
  const Vec3 at = b->transform().localPosition, want = h->CellPosition(x, y, Holder::BLOCK_Z);
  return std::abs(at.x - want.x) < 1e-4f && std::abs(at.y - want.y) < 1e-4f && std::abs(at.z - want.z) < 1e-4f &&
         std::abs(std::abs(b->transform().localRotation.w) - 1) < 1e-4f;
}

TEST_F(FoldingBlocksBoardTest, EveryAnimationEndsWithTheBlocksOnTheirCells) {
  Play({"Aaaaaaaa"});
  holder->TryFoldBlocks(0, Direction::RIGHT);
  Step(0.2f);
  ASSERT_TRUE(holder->IsAnimating());
  EXPECT_FALSE(AtRest(holder, 1, 0)) << "mid-fold";
  // A fold started mid-fold first puts the turning blocks in place.
  holder->TryFoldBlocks(0, Direction::RIGHT);
  EXPECT_TRUE(AtRest(holder, 1, 0));
  EXPECT_FALSE(AtRest(holder, 2, 0));
  Settle();
  EXPECT_FALSE(holder->IsAnimating());
  ExpectAtRest();
  EXPECT_EQ(ActiveBlocks(), 4);

  // Undo turns the last fold's blocks back and puts them away.
  holder->GameUndo();
  Step(0.2f);
  EXPECT_TRUE(holder->IsAnimating());
  EXPECT_EQ(ActiveBlocks(), 4);
  Settle();
  ExpectAtRest();
  EXPECT_EQ(ActiveBlocks(), 2);

  // A refused fold lifts copies over the edge and back; the model stays as it was.
  const auto before = testfix::Board(model);
  holder->TryFoldBlocks(0, Direction::LEFT);
  Step(0.15f);
  EXPECT_TRUE(holder->IsAnimating());
  EXPECT_EQ(ActiveBlocks(), 4) << "two copies over the two blocks";
  EXPECT_EQ(testfix::Board(model), before);
  Settle();
  ExpectAtRest();
  EXPECT_EQ(testfix::Board(model), before);

  // Reset shrinks the board away and back with the start cells on it.
  holder->TryFoldBlocks(0, Direction::RIGHT);
  holder->GameReset();
  EXPECT_TRUE(model.lstOperation.empty());
  ExpectAtRest();
  Step(FoldingBlocksDefine::RESET_TWEEN_TIME * 0.5f);
  EXPECT_LT(holder->gameObject()->transform().localScale.x, 0.9f);
  Step(FoldingBlocksDefine::RESET_TWEEN_TIME * 2 + 0.1f);
  EXPECT_NEAR(holder->gameObject()->transform().localScale.x, 1.0f, 1e-5f);
  ExpectAtRest();
  EXPECT_EQ(ActiveBlocks(), 1);
}

TEST_F(FoldingBlocksBoardTest, TheFoldShakesTheBoardAndItComesBackToRest) {
  Play({"Aaaa"});
  const Vec3 rest = holder->gameObject()->transform().localPosition;
  holder->TryFoldBlocks(0, Direction::RIGHT);
  auto* shake = holder->gameObject()->GetComponent<FoldingBlocksShake>();
  ASSERT_NE(shake, nullptr);
  EXPECT_FALSE(shake->playing()) << "the shake comes when the fold lands";
  Step(FoldingBlocksDefine::ROTATE_TWEEN_TIME + 0.03f);
  EXPECT_TRUE(shake->playing());
  Step(0.5f);
  EXPECT_FALSE(shake->playing());
  const Vec3 now = holder->gameObject()->transform().localPosition;
  EXPECT_EQ(now.x, rest.x);
  EXPECT_EQ(now.y, rest.y);
}

// One fold from solved: (0, 0) folds right onto the last free cell.
const std::vector<std::string> kLastFold = {"BbB", "Aab"};

TEST_F(FoldingBlocksBoardTest, AHintUndoOrResetDuringTheLastFoldCompletesOnceAndDoesNothingMore) {
  for (const char* action : {"tip", "undo", "reset", "none"}) {
    SCOPED_TRACE(action);
    Play({"Aa"});
    int completions = 0;
    model.AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, [&] {
      if (model.gameState() == GameState::COMPLETE) ++completions;
    });
    Swipe(0, 0, {40, 0});
    ASSERT_EQ(model.lstOperation.size(), 1u);
    EXPECT_EQ(model.gameState(), GameState::PLAYING) << "completion waits for the fold to land";
    ASSERT_TRUE(holder->IsAnimating());
    const std::string a = action;
    if (a == "tip") {
      EXPECT_FALSE(holder->GameTip()) << "no hint given, nothing to charge";
    }
    if (a == "undo") holder->GameUndo();
    if (a == "reset") holder->GameReset();
    if (a == "none") Settle();
    EXPECT_EQ(model.gameState(), GameState::COMPLETE);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model.lstOperation.size(), 1u);
    EXPECT_TRUE(model.CheckGameComplete());
    // Nothing moves the solved board any more.
    EXPECT_FALSE(holder->GameTip());
    holder->GameUndo();
    holder->GameReset();
    Touch(1, 0, {-40, 0});
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model.lstOperation.size(), 1u);
    EXPECT_TRUE(model.CheckGameComplete());
    ExpectAtRest();
    model.Dispose();
  }
}

TEST_F(FoldingBlocksBoardTest, ATipThatFillsTheBoardCompletesAtOnceAndMarksItsBlocks) {
  Play(kLastFold);
  int completions = 0;
  model.AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, [&] {
    if (model.gameState() == GameState::COMPLETE) ++completions;
  });
  holder->TryFoldBlocks(1, Direction::DOWN);  // refused: the fold lands on colour 0
  ASSERT_TRUE(holder->GameTip());              // colour 0 placed
  EXPECT_EQ(model.gameState(), GameState::PLAYING);
  ExpectAtRest();
  GameObject* tipped = holder->BlockAt(1, 0);
  ASSERT_NE(tipped, nullptr);
  ASSERT_NE(tipped->transform().Find("Tip"), nullptr);
  EXPECT_TRUE(tipped->transform().Find("Tip")->gameObject()->activeSelf());
  EXPECT_FALSE(holder->BlockAt(0, 1)->transform().Find("Tip")->gameObject()->activeSelf());
  ASSERT_TRUE(holder->GameTip());  // colour 1: the board is full
  EXPECT_EQ(model.gameState(), GameState::COMPLETE);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(holder->GameTip());
  EXPECT_EQ(completions, 1);
  // The solved wave lifts the top-left block first and puts every block back.
  Step(0.12f);
  EXPECT_GT(holder->BlockAt(0, 1)->transform().localPosition.y, holder->CellPosition(0, 1, 0).y + 0.05f);
  Step(0.6f);
  ExpectAtRest();
}

TEST_F(FoldingBlocksBoardTest, ThePerspectiveCameraLastsAsLongAsTheBoard) {
  // No camera in the scene: the board brings its own.
  ASSERT_EQ(platform::Camera::main(), nullptr);
  Play({"Aa"});
  platform::Camera* own = platform::Camera::main();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(holder->camera(), own);
  EXPECT_FALSE(own->orthographic);
  EXPECT_EQ(InputManager::inst().subscriberCount(), 3);
  DestroyBoard();
  driver_->Step();
  EXPECT_EQ(platform::Camera::main(), nullptr);
  EXPECT_EQ(InputManager::inst().subscriberCount(), 0);

  // The scene's camera is turned to perspective and put back as it was.
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->tag = platform::Camera::kMainCameraTag;
  camObj->transform().localPosition = {1, 2, -5};
  auto* cam = camObj->AddComponent<platform::Camera>();
  cam->fieldOfView = 40;
  Play({"Aa"});
  EXPECT_EQ(holder->camera(), cam);
  EXPECT_FALSE(cam->orthographic);
  EXPECT_EQ(camObj->transform().localPosition, (Vec3{0, 0, Holder::CAMERA_Z}));
  // A board made in the frame the last one goes takes the camera over.
  GameObject::Destroy(holder->gameObject());
  holder = nullptr;
  testfix::Start(model, testfix::Level({"Aaa"}));
  holder = platform::Instantiate(FoldingBlocksAssets::inst->gameHolder.get())->AddComponent<Holder>(&model);
  driver_->Step();
  EXPECT_FALSE(cam->orthographic);
  DestroyBoard();
  driver_->Step();
  EXPECT_TRUE(cam->orthographic);
  EXPECT_EQ(cam->fieldOfView, 40);
  EXPECT_EQ(camObj->transform().localPosition, (Vec3{1, 2, -5}));
}

}  // namespace
}  // namespace fb_board_test
