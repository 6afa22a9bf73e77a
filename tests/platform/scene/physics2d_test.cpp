/*
 * Queries a fixed set of 2D colliders by point and by ray. `SetUp` places five shapes through
 * `Add`, and the tests compare the names of the colliders found, with an empty name for a miss.
 * Expected distances follow from the positions and sizes set there, so moving a shape means
 * working out the tables again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/physics2d.h"
#include "scene_ui_support.h"

namespace platform::ui {
namespace {

using testing::SceneUiTest;

// World objects in design pixels (no camera): a box, a circle, a turned box, a scaled
// box and a box on layer 3.
class Physics2DTest : public SceneUiTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before any object is created.
    SceneUiTest::SetUp();
    // Sizes are full widths: this box reaches from 75 to 125 on both axes.
    Add("box", {100, 100})->AddComponent<BoxCollider2D>()->size = {50, 50};
    Add("circle", {300, 100})->AddComponent<CircleCollider2D>()->radius = 20;
    GameObject* turned = Add("turned", {500, 100});
    // Turned by 45 degrees, the 40-pixel square reaches half its diagonal, about 28.3, along each
    // axis.
    turned->transform().localEulerAngles.z = 45;
    turned->AddComponent<BoxCollider2D>()->size = {40, 40};
    GameObject* scaled = Add("scaled", {100, 300});
    // The scale applies to the collider too: its 20 becomes 40, so it covers 80 to 120 across.
    scaled->transform().localScale = {2, 2, 1};
    scaled->AddComponent<BoxCollider2D>()->size = {20, 20};
    GameObject* layered = Add("layered", {300, 300});
    layered->layer = 3;
    auto* c = layered->AddComponent<CircleCollider2D>();
    c->radius = 10;
    // The offset moves the circle's centre to x 305, which is why a point at x 314 is inside a
    // radius of 10.
    c->offset = {5, 0};
  }
  GameObject* Add(const char* name, Vec2 at) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = {at.x, at.y, 0};
    return go;
  }
  // Turns a null collider into an empty string, so hits and misses share one comparison.
  static std::string Name(const Collider2D* c) { return c ? c->gameObject()->name : ""; }
};

struct OverlapCase {
  Vec2 point;
  // Bit n stands for layer n.
  uint32_t mask;
  const char* hit;
};

TEST_F(Physics2DTest, OverlapPointFindsTheShapeUnderThePoint) {
  // The points lie just inside or outside an edge. For the turned box, (525, 100) would miss an
  // unturned one and (518, 118) would hit it, so the pair proves the rotation counts. The last two
  // rows use the mask to leave out layer 3, then to ask for nothing else.
  const OverlapCase cases[] = {
      {{100, 100}, Physics2D::kAllLayers, "box"},    {{124, 124}, Physics2D::kAllLayers, "box"},
      {{126, 100}, Physics2D::kAllLayers, ""},       {{300, 118}, Physics2D::kAllLayers, "circle"},
      {{300, 121}, Physics2D::kAllLayers, ""},       {{525, 100}, Physics2D::kAllLayers, "turned"},
      {{518, 118}, Physics2D::kAllLayers, ""},       {{118, 300}, Physics2D::kAllLayers, "scaled"},
      {{122, 300}, Physics2D::kAllLayers, ""},       {{314, 300}, Physics2D::kAllLayers, "layered"},
      {{314, 300}, ~(1u << 3), ""},                  {{100, 100}, 1u << 3, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Name(Physics2D::OverlapPoint(c.point, c.mask)), c.hit) << c.point.x << "," << c.point.y;
}

TEST_F(Physics2DTest, OverlapPrefersTheLowestZAndSkipsInactive) {
  GameObject* front = Add("front", {100, 100});
  // Both boxes contain the point, and the lower z wins. `OverlapPointAll` gives the same order,
  // front first.
  front->transform().localPosition.z = -10;
  front->AddComponent<BoxCollider2D>()->size = {10, 10};
  EXPECT_EQ(Name(Physics2D::OverlapPoint({100, 100})), "front");
  auto all = Physics2D::OverlapPointAll({100, 100});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(Name(all[1]), "box");
  front->SetActive(false);
  EXPECT_EQ(Name(Physics2D::OverlapPoint({100, 100})), "box");
}

struct RayCase {
  Vec2 origin, dir;
  float distance;
  const char* hit;
  float at;  // distance to the hit
  Vec2 normal;
};

TEST_F(Physics2DTest, RaycastReturnsTheFirstShapeAlongTheRay) {
  // The box's left edge is at 75, so a ray from x 0 travels 75 and a limit of 50 falls short. A
  // ray that starts inside reports distance 0 and a normal facing against its direction.
  const RayCase cases[] = {
      {{0, 100}, {1, 0}, Physics2D::kInfinity, "box", 75, {-1, 0}},
      {{0, 100}, {3, 0}, Physics2D::kInfinity, "box", 75, {-1, 0}},  // direction need not be unit
      {{300, 0}, {0, 1}, Physics2D::kInfinity, "circle", 80, {0, -1}},
      {{300, 200}, {0, -1}, Physics2D::kInfinity, "circle", 80, {0, 1}},
      {{0, 100}, {1, 0}, 50, "", 0, {}},
      {{110, 100}, {1, 0}, Physics2D::kInfinity, "box", 0, {-1, 0}},  // starts inside
      {{300, 100}, {0, 0}, Physics2D::kInfinity, "circle", 0, {}},    // a point test
      {{0, 160}, {1, 0}, Physics2D::kInfinity, "", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.origin.x) + "," + std::to_string(c.origin.y));
    RaycastHit2D h = Physics2D::Raycast(c.origin, c.dir, c.distance);
    EXPECT_EQ(Name(h.collider), c.hit);
    // Misses were already checked by the empty name; their distance and normal columns mean
    // nothing.
    if (!h) continue;
    EXPECT_NEAR(h.distance, c.at, 1e-3f);
    EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(h.normal.y, c.normal.y, 1e-4f);
  }
}

TEST_F(Physics2DTest, RaycastAllOrdersHitsByDistance) {
  // The ray runs along y 100, so the two shapes at y 300 are never met.
  auto hits = Physics2D::RaycastAll({0, 100}, {1, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(Name(hits[0].collider), "box");
  EXPECT_EQ(Name(hits[1].collider), "circle");
  EXPECT_NEAR(hits[1].distance, 280, 1e-3f);
  EXPECT_EQ(Name(hits[2].collider), "turned");
  // The ray meets the turned box at its corner, half a diagonal before the centre: 500 - 28.28 =
  // 471.72.
  EXPECT_NEAR(hits[2].distance, 500 - 20 * std::sqrt(2.0f), 1e-2f);
  EXPECT_NEAR(hits[2].point.x, 500 - 20 * std::sqrt(2.0f), 1e-2f);
}

}  // namespace
}  // namespace platform::ui
