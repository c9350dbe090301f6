/*
 * Rotation conversions are checked on their own first, then placement and parenting on objects in
 * a live Runtime. The expected positions are worked out by hand from scale, rotation and
 * translation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Runtime.h"

using engine::GameObject;
using engine::Transform;

namespace {

// The tolerance applies to each component separately, not to the distance between the points.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

TEST(TransformTest, EulerAnglesRoundTripInZXYOrder) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 270, 5}, {80, 10, 200}};
    for (const auto& e : cases) {
        glm::vec3 back = Transform::ToEuler(Transform::FromEuler(e));
        glm::quat q1 = Transform::FromEuler(e), q2 = Transform::FromEuler(back);
        // Rotations are compared, not angles, because several angle triples can describe one
        // rotation: 350 may come back as -10. A quaternion and its negative also mean the same
        // turn, hence the absolute value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    // y applied last: turning 90 about y then looking along local +z faces world +x.
    EXPECT_TRUE(Near(Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
    // z first, then x: a point on +x rolled 90 about z lands on +y, then pitched 90 about x onto +z.
    EXPECT_TRUE(Near(Transform::FromEuler({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1}));
}

TEST(TransformTest, WorldPlacementFollowsParentsAndSetParentKeepsWorld) {
    engine::Runtime rt;
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->GetTransform());
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    child->GetTransform().SetLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 about y to (2, 0, 0), then
    // moved by (10, 0, 0).
    EXPECT_TRUE(Near(child->GetTransform().Position(), {12, 0, 0}));
    const auto version = child->GetTransform().ChangeVersion();
    parent->GetTransform().SetPosition({0, 0, 0});
    // Moving the parent must raise the child's version too, or code that caches by version would
    // keep a stale position.
    EXPECT_GT(child->GetTransform().ChangeVersion(), version);
    EXPECT_TRUE(Near(child->GetTransform().Position(), {2, 0, 0}));

    child->GetTransform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child->GetTransform().Position(), {2, 0, 0}));
    // With the parent gone, its scale of 2 has to be taken over by the child's local scale to keep
    // the world size.
    EXPECT_TRUE(Near(child->GetTransform().LocalScale(), {2, 2, 2}));
    child->GetTransform().SetPosition({5, 5, 5});
    EXPECT_TRUE(Near(child->GetTransform().LocalPosition(), {5, 5, 5}));
}

TEST(TransformTest, FindWalksNamedPathsAndSetParentRefusesCycles) {
    engine::Runtime rt;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", &a->GetTransform());
    auto* c = GameObject::Create("c", &b->GetTransform());
    EXPECT_EQ(a->GetTransform().Find("b/c"), &c->GetTransform());
    // A path that matches only in part gives null, not the last object reached.
    EXPECT_EQ(a->GetTransform().Find("b/x"), nullptr);
    // Here c is a descendant of a, so the call is refused and a stays a root.
    a->GetTransform().SetParent(&c->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
}

}  // namespace
