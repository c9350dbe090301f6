/*
 * Checks ray queries and collider bounds against positions worked out by hand. Queries read the
 * physics side of the scene, so after a transform is changed a test either runs a frame or calls
 * SyncTransforms before it casts. Bounds are read right after the transform changes, with no frame
 * between. The last test joins the two: shapes fall to rest, and then their bounds and a ray from
 * above must agree on where they are.
 */
#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using engine::GameObject;
namespace LayerMask = engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using physics_test::MakeBox;
using physics_test::MakeGround;
using physics_test::PhysicsTest;

namespace {

// The tolerance applies to each axis on its own, not to the distance.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps) { return glm::all(glm::epsilonEqual(a, b, eps)); }

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, TheNearestHitWithinTheLengthAndTheMaskIsReported) {
    MakeGround();
    auto* wall = GameObject::Create("wall");
    wall->SetLayer(3);
    // A unit box at z = 5 has its near face at 4.5, and the mist's is at 1.5. The ray runs at y =
    // 0.5, parallel to the ground and above it, so the ground is never a candidate.
    wall->GetTransform().SetPosition({0, 0.5f, 5});
    wall->AddComponent<engine::BoxCollider>();
    auto* mist = GameObject::Create("mist");
    mist->GetTransform().SetPosition({0, 0.5f, 2});
    auto* mistBox = mist->AddComponent<engine::BoxCollider>();
    mistBox->SetIsTrigger(true);

    struct Case {
        const char* name;
        float length;
        int mask;
        QueryTriggerInteraction triggers;
        const char* hit;  // nullptr: no hit
        float distance;
    };
    // The mist stands in front of the wall, so a wall hit proves that it was skipped. With Ignore
    // that is because it is a trigger; in the case with only layer 3 it is the mask, as triggers
    // count there.
    const Case cases[] = {
        {"long ray", 10, LayerMask::AllLayers, QueryTriggerInteraction::Ignore, "wall", 4.5f},
        {"too short", 4, LayerMask::AllLayers, QueryTriggerInteraction::Ignore, nullptr, 0},
        {"just long enough", 4.6f, LayerMask::AllLayers, QueryTriggerInteraction::Ignore, "wall", 4.5f},
        {"wall's layer masked out", 10, ~LayerMask::Of(3), QueryTriggerInteraction::Ignore, nullptr, 0},
        {"only the wall's layer", 10, LayerMask::Of(3), QueryTriggerInteraction::Collide, "wall", 4.5f},
        {"triggers hit", 10, LayerMask::AllLayers, QueryTriggerInteraction::Collide, "mist", 1.5f},
        {"global setting hits triggers", 10, LayerMask::AllLayers, QueryTriggerInteraction::UseGlobal, "mist", 1.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose. Distances must still come out in world units: 4.5
        // to the wall, not 2.25. No frame has run, so the query must also find colliders that were
        // just created.
        const bool found = Physics::Raycast({0, 0.5f, 0}, {0, 0, 2}, hit, c.length, c.mask, c.triggers);
        // Stops the test on a mismatch, because the lines below read the hit's collider.
        ASSERT_EQ(found, c.hit != nullptr) << c.name;
        if (!found) continue;
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.hit) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        EXPECT_TRUE(Near(hit.point, {0, 0.5f, c.distance}, 1e-3f)) << c.name;
        EXPECT_TRUE(Near(hit.normal, {0, 0, -1}, 1e-3f)) << c.name;
    }
}

TEST_F(RaycastTest, RaysSeeCollidersWhereTheyAreNowAndNeverDisabledOnes) {
    MakeGround();
    engine::Rigidbody* crate = MakeBox("crate", {0, 0.5f, 5});
    crate->SetIsKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 3, 5}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.rigidbody, crate);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);

    // Moved by game code: physics sees it at the next step, or at once when asked to.
    crate->GetTransform().SetPosition({3, 0.5f, 5});
    EXPECT_FALSE(Physics::Raycast({3, 3, 5}, {0, -1, 0}, hit, 10, engine::LayerMask::Of(1)));
    // Pushes the changed transform to physics without running a step. The next move goes the other
    // way and relies on a frame instead.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({3, 3, 5}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.rigidbody, crate);
    crate->GetTransform().SetPosition({-3, 0.5f, 5});
    Run(1);
    ASSERT_TRUE(Physics::Raycast({-3, 3, 5}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.rigidbody, crate);
    crate->GetTransform().SetPosition({3, 0.5f, 5});
    Run(1);

    // A ray that starts inside a collider (a wheel looking for the ground) does not see it.
    ASSERT_TRUE(Physics::Raycast({3, 0.5f, 5}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "ground");

    // Scaled: the shape grows with its object.
    crate->GetTransform().SetLocalScale({1, 3, 1});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({3, 5, 5}, {0, -1, 0}, hit, 10));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);

    // Disabling needs neither a step nor a sync to take effect: the very next ray passes through
    // to the ground.
    crate->GetGameObject().GetComponent<engine::Collider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({3, 3, 5}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "ground");
    EXPECT_FALSE(Physics::Raycast({3, 3, 5}, {0, 0, 0}, hit, 10)) << "no direction, no ray";
}

TEST_F(RaycastTest, BoundsHugEveryShapeAsItIsPlaced) {
    auto* go = GameObject::Create("wheel");
    go->GetTransform().SetPosition({1, 2, 3});
    auto* wheel = go->AddComponent<engine::CylinderCollider>();
    wheel->SetDirection(engine::ShapeAxis::X);
    wheel->SetRadius(0.8f);
    wheel->SetHeight(0.4f);
    // Rolling about its own axis never changes how far it reaches up and down.
    for (float roll : {0.0f, 30.0f, 45.0f, 90.0f}) {
        // The axis lies along x, so the extents are half the height, 0.2, and the radius, 0.8,
        // twice. Rotating the corners of a box around the cylinder would instead give about 1.13
        // at 45 degrees.
        go->GetTransform().SetEulerAngles({roll, 0, 0});
        const engine::Bounds b = wheel->Bounds();
        EXPECT_TRUE(Near(b.center, {1, 2, 3}, 1e-5f));
        EXPECT_TRUE(Near(b.extents, {0.2f, 0.8f, 0.8f}, 1e-4f)) << roll;
    }
    // The radius of 0.8 doubles to 1.6. Both directions across the axis get the same factor, so
    // the section stays round.
    go->GetTransform().SetLocalScale({1, 2, 2});
    EXPECT_NEAR(wheel->Bounds().extents.y, 1.6f, 1e-4f) << "scaled with its object";

    auto* boxObject = GameObject::Create("box");
    auto* box = boxObject->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 1, 1});
    box->SetCenter({1, 0, 0});
    // A quarter turn about y takes local +x to -z. The centre offset (1, 0, 0) lands on (0, 0,
    // -1), and the half size of 1 moves from x to z.
    boxObject->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(box->Bounds().center, {0, 0, -1}, 1e-5f));
    EXPECT_TRUE(Near(box->Bounds().extents, {0.5f, 0.5f, 1}, 1e-5f));

    auto* capsuleObject = GameObject::Create("capsule");
    auto* capsule = capsuleObject->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    // The height includes the round caps: the reach along the axis is 3 / 2 = 1.5, with no radius
    // added.
    capsule->SetHeight(3.0f);
    EXPECT_TRUE(Near(capsule->Bounds().extents, {0.5f, 1.5f, 0.5f}, 1e-5f));

    auto* hullObject = GameObject::Create("hull");
    auto* hull = hullObject->AddComponent<engine::MeshCollider>();
    // The bounds follow the points themselves, so they need not be centred on the object.
    hull->SetPoints({{-1, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 1}});
    EXPECT_TRUE(Near(hull->Bounds().Min(), {-1, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(hull->Bounds().Max(), {1, 2, 1}, 1e-5f));
}

TEST_F(RaycastTest, EveryShapeKindCollidesWhereItsBoundsSay) {
    MakeGround();
    // Each shape rests on the ground: its lowest point ends on y = 0.
    auto* wheelObject = GameObject::Create("wheel");
    wheelObject->GetTransform().SetPosition({-6, 2, 0});
    auto* cylinder = wheelObject->AddComponent<engine::CylinderCollider>();
    cylinder->SetDirection(engine::ShapeAxis::X);
    cylinder->SetRadius(1.0f);
    cylinder->SetHeight(0.5f);
    auto* wheel = wheelObject->AddComponent<engine::Rigidbody>();
    // Keeps the wheel upright, so that its lowest point stays one radius below the centre. The
    // pill is frozen for the same reason, while the hull has a flat base to stand on.
    wheel->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    auto* pillObject = GameObject::Create("pill");
    pillObject->GetTransform().SetPosition({-2, 3, 0});
    pillObject->AddComponent<engine::CapsuleCollider>()->SetHeight(2.0f);
    pillObject->AddComponent<engine::Rigidbody>()->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    auto* hullObject = GameObject::Create("hull");
    hullObject->GetTransform().SetPosition({2, 3, 0});
    hullObject->AddComponent<engine::MeshCollider>()->SetPoints(
        {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}});
    hullObject->AddComponent<engine::Rigidbody>();

    // The longest fall is 3 units or less and takes under 0.8 s; the rest of the three seconds is
    // for settling.
    Run(180);
    for (GameObject* go : {wheelObject, pillObject, hullObject}) {
        const engine::Collider* c = go->GetComponent<engine::Collider>();
        EXPECT_NEAR(c->Bounds().Min().y, 0.0f, 0.03f) << go->Name();
        RaycastHit hit;
        // Starts 5 above the middle of the bounds, clear of the shape, since a ray does not see a
        // collider it starts in. The hull's apex lies right over that middle, so even there the
        // hit is at the top of the bounds.
        ASSERT_TRUE(Physics::Raycast(c->Bounds().center + glm::vec3(0, 5, 0), {0, -1, 0}, hit, 10)) << go->Name();
        EXPECT_EQ(hit.collider, c) << go->Name();
        EXPECT_NEAR(hit.point.y, c->Bounds().Max().y, 0.03f) << go->Name();
    }
}

}  // namespace
