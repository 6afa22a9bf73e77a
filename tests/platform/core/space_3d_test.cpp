/*
 * Checks 3D math, transforms, turns about a point and camera projection against values worked out
 * by hand. The math tests stand alone. The transform and camera tests build on one fixture that
 * keeps an Application alive, because they create game objects through static calls that are given
 * no application. Several tests also take a result back again, by an inverse, an opposite turn or
 * an unprojection, and expect the starting value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

using namespace platform;

namespace {

// Compares each component with an absolute tolerance. A failure is reported at a line in here, not
// at the caller's.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Math3D, QuaternionTurnsAndEulerOrder) {
  ExpectNear(Quat::AngleAxis(90, {0, 0, 1}).Rotate({1, 0, 0}), {0, 1, 0});
  ExpectNear(Quat::AngleAxis(90, {1, 0, 0}).Rotate({0, 1, 0}), {0, 0, 1});
  ExpectNear(Quat::AngleAxis(90, {0, 1, 0}).Rotate({0, 0, 1}), {1, 0, 0});
  // Not a unit axis: normalised. A zero axis: no turn.
  ExpectNear(Quat::AngleAxis(180, {2, 2, 0}).Rotate({1, 0, 0}), {0, 1, 0});
  ExpectNear(Quat::AngleAxis(90, {}).Rotate({1, 2, 3}), {1, 2, 3});
  // z first, then x, then y: +y goes to +z under x, then to +x under y.
  ExpectNear(Quat::Euler({90, 90, 0}).Rotate({0, 1, 0}), {1, 0, 0});
  // The z turn takes +x to +y, and the y turn leaves +y alone. With y first, +x would end at -z.
  ExpectNear(Quat::Euler({0, 90, 90}).Rotate({1, 0, 0}), {0, 1, 0});
  // Products apply right to left.
  Quat q = Quat::AngleAxis(90, {1, 0, 0}) * Quat::AngleAxis(90, {0, 0, 1});
  // +x goes to +y under z, then to +z under x. In the other order x would leave +x alone and z
  // would take it to +y.
  ExpectNear(q.Rotate({1, 0, 0}), {0, 0, 1});
  ExpectNear((q.Inverse() * q).Rotate({1, 2, 3}), {1, 2, 3});
}

TEST(Math3D, MatrixComposeAndInverse) {
  Mat4 m = Mat4::Compose({1, 2, 3}, Quat::AngleAxis(90, {0, 0, 1}), {2, 3, 4});
  // Scale, then turn, then move: (1, 1, 1) becomes (2, 3, 4), then (-3, 2, 4), then (-2, 4, 7).
  ExpectNear(m.ApplyPoint({1, 1, 1}), {1 - 3, 2 + 2, 3 + 4});
  // A direction is scaled and turned but not moved.
  ExpectNear(m.ApplyVector({1, 0, 0}), {0, 2, 0});
  Mat4 skew = m * Mat4::Compose({-5, 0.5f, 2}, Quat::AngleAxis(33, {1, 2, -1}), {-1, 0.5f, 2});
  EXPECT_LT(skew.Determinant3(), 0);  // the mirror in x
  Mat4 back = skew.InverseAffine() * skew;
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, -2, 7}, Vec3{-3, 4, 0.25f}}) ExpectNear(back.ApplyPoint(p), p);
  // A flattened transform has no inverse: identity, not NaNs.
  ExpectNear(Mat4::Scale({1, 0, 1}).InverseAffine().ApplyPoint({1, 2, 3}), {1, 2, 3});
}

class Transform3DTest : public ::testing::Test {
 protected:
  std::unique_ptr<Application> app = std::make_unique<Application>(nullptr);
};

TEST_F(Transform3DTest, WorldMatrix3DAgreesWithThe2DOneInThePlane) {
  auto* a = GameObject::Create("a");
  a->transform().localPosition = {10, 20, 5};
  a->transform().localEulerAngles = {0, 0, 30};
  // The mirrored, uneven scale makes a wrong order of scale and turn show in the result.
  a->transform().localScale = {2, -1, 3};
  auto* b = GameObject::Create("b", &a->transform());
  b->transform().localPosition = {-4, 7, 1};
  b->transform().localEulerAngles = {0, 0, -75};
  b->transform().localScale = {0.5f, 1.5f, 1};
  Mat4 m3 = b->transform().worldMatrix3D();
  Matrix2D m2 = b->transform().worldMatrix();
  for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{3, -8}}) {
    Vec3 q = m3.ApplyPoint({p.x, p.y, 0});
    Vec2 r = m2.Apply(p);
    EXPECT_NEAR(q.x, r.x, 1e-3f);
    EXPECT_NEAR(q.y, r.y, 1e-3f);
  }
  // The parent's z of 5 plus its z scale of 3 times the child's 1. Its turn is about z, so it
  // leaves depth alone.
  EXPECT_NEAR(b->transform().position3D().z, 5 + 3 * 1, 1e-4f);
  // A 3D turn leaves the 2D placement alone.
  b->transform().localRotation = Quat::AngleAxis(90, {1, 0, 0});
  Matrix2D after = b->transform().worldMatrix();
  // Compared exactly: the x turn must not reach the 2D matrix at all.
  EXPECT_EQ(after.a, m2.a);
  EXPECT_EQ(after.tx, m2.tx);
  // The position is in world space, so it has to come through the parent's move, turn, mirror and
  // scale unchanged.
  b->transform().SetPosition3D({1, 2, 3});
  ExpectNear(b->transform().position3D(), {1, 2, 3});
}

// One turn in world space, by degrees about the line through point along axis. The axis need not
// have unit length.
struct AroundCase {
  Vec3 point, axis;
  float degrees;
  Vec3 start, end;
};

class RotateAroundTest : public Transform3DTest, public ::testing::WithParamInterface<AroundCase> {};

TEST_P(RotateAroundTest, SwingsThePositionAndTurnsTheObject) {
  const AroundCase& c = GetParam();
  // The same turn for a root object and for one under a turned, moved parent.
  auto* parent = GameObject::Create("parent");
  parent->transform().localPosition = {3, -1, 2};
  parent->transform().localEulerAngles = {20, -40, 90};
  for (Transform* under : {static_cast<Transform*>(nullptr), &parent->transform()}) {
    auto* obj = GameObject::Create("obj", under);
    // Placed in world space, so that start means the same with and without a parent.
    obj->transform().SetPosition3D(c.start);
    Quat before = obj->transform().worldRotation();
    Mat4 m0 = obj->transform().worldMatrix3D();
    obj->transform().RotateAround(c.point, c.axis, c.degrees);
    ExpectNear(obj->transform().position3D(), c.end);
    // Every point of the object swung the same way (its orientation turned with it).
    Quat turn = Quat::AngleAxis(c.degrees, c.axis);
    Mat4 m1 = obj->transform().worldMatrix3D();
    for (Vec3 p : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0.5f, -0.5f, 0.5f}})
      ExpectNear(m1.ApplyPoint(p), c.point + turn.Rotate(m0.ApplyPoint(p) - c.point));
    // The old orientation applies first, then the world turn. Swapped, the turn would be about the
    // object's own axes.
    ExpectNear(obj->transform().worldRotation().Rotate({0, 0, 1}), (turn * before).Rotate({0, 0, 1}));
    // And back by the opposite turn.
    obj->transform().RotateAround(c.point, c.axis, -c.degrees);
    ExpectNear(obj->transform().position3D(), c.start);
    ExpectNear(obj->transform().worldMatrix3D().ApplyPoint({1, 0, 0}), m0.ApplyPoint({1, 0, 0}));
  }
}

// In the second case the offset from the point is (0, 1, 0), which the x turn takes to (0, 0, 1),
// so the end is (1, 1, 1). In the last case the start lies on the axis: the position stays and
// only the orientation changes.
INSTANTIATE_TEST_SUITE_P(Cases, RotateAroundTest,
                         ::testing::Values(AroundCase{{0, 0, 0}, {0, 0, 1}, 90, {1, 0, 0}, {0, 1, 0}},
                                           AroundCase{{1, 1, 0}, {1, 0, 0}, 90, {1, 2, 0}, {1, 1, 1}},
                                           // A fold to the right over the edge x = 1.5.
                                           AroundCase{{1.5f, 0, -0.02f}, {0, -1, 0}, 180, {1, 0, -0.02f},
                                                      {2, 0, -0.02f}},
                                           AroundCase{{0, 0, 0}, {1, 1, 0}, 180, {1, 0, 0}, {0, 1, 0}},
                                           AroundCase{{0, 0, 5}, {0, 1, 0}, 90, {0, 0, 6}, {1, 0, 5}},
                                           AroundCase{{2, 2, 2}, {0, 1, 0}, 37, {2, 7, 2}, {2, 7, 2}}));

class PerspectiveCameraTest : public Transform3DTest {
 protected:
  // The camera is not turned and looks along +z; fov is the full vertical angle in degrees. The
  // orthographic flag has to be cleared because it is on by default.
  Camera* MakeCamera(Vec3 at, float fov) {
    GameObject* obj = GameObject::Create("Camera");
    obj->tag = Camera::kMainCameraTag;
    obj->transform().localPosition = at;
    auto* cam = obj->AddComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = fov;
    return cam;
  }
};

TEST_F(PerspectiveCameraTest, ProjectsKnownPointsAndBack) {
  Camera* cam = MakeCamera({1, 2, -10}, 90);  // 568 px at unit distance
  // Screen z is the depth in front of the camera, and screen y grows downwards. At depth 10 one
  // unit is 568 / 10 = 56.8 px, so a point one unit right of and above the axis lands at (320 +
  // 56.8, 568 - 56.8).
  struct {
    Vec3 world, screen;
  } cases[] = {
      {{1, 2, 0}, {320, 568, 10}},
      {{2, 3, 0}, {320 + 56.8f, 568 - 56.8f, 10}},
      {{1, 12, 0}, {320, 0, 10}},  // the top edge at 45 degrees
      {{-1, 2, 10}, {320 - 56.8f, 568, 20}},
      {{1.5f, 1.5f, -5}, {320 + 56.8f, 568 + 56.8f, 5}},
  };
  for (auto& c : cases) {
    Vec3 s = cam->WorldToScreenPoint(c.world);
    // Looser than the default, since floats near 568 are already about 6e-5 apart.
    ExpectNear(s, c.screen, 1e-2f);
    // The way back needs a depth: here it is s.z, on the next line the world z of a plane.
    ExpectNear(cam->ScreenToWorldPoint(s), c.world, 1e-4f);
    ExpectNear(cam->ScreenToWorldPointOnPlane({s.x, s.y}, c.world.z), c.world, 1e-4f);
  }
  // The nearer plane maps the same screen point to a point nearer the axis.
  Vec3 near = cam->ScreenToWorldPointOnPlane({320 + 56.8f, 568}, -5);
  // At depth 5 those 56.8 px are half a unit, so x is 1 + 0.5. At z = 0 they would be a whole
  // unit.
  ExpectNear(near, {1.5f, 2, -5}, 1e-4f);
}

TEST_F(PerspectiveCameraTest, OrthographicByDefaultAndOnPlane) {
  Camera* cam = MakeCamera({0, 0, -10}, 60);
  cam->orthographic = true;
  EXPECT_TRUE(GameObject::Create("x")->AddComponent<Camera>()->orthographic);
  Vec3 s = cam->WorldToScreenPoint({1, 1, 3});
  // One unit is 100 px whatever the depth: 320 + 100, 568 - 100, and a depth of 3 + 10.
  ExpectNear(s, {420, 468, 13});
  ExpectNear(cam->ScreenToWorldPointOnPlane({420, 468}, -0.02f), {1, 1, -0.02f});
}

}  // namespace
