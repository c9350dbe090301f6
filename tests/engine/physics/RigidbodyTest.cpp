/*
 * Checks how a body moves: falling and sleeping, forces in each mode, constraints, kinematic
 * switching, teleports, child colliders and prefab copies. Expected values are worked out by hand
 * from steps of 1/60 s, so the frame counts are part of the arithmetic. Tests that loop over cases
 * in one runtime destroy each body before building the next at the same place. The time scale test
 * stands apart from the fixture, as each of its throws needs a runtime with its own clock.
 */
#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using physics_test::Frame;
using physics_test::MakeBall;
using physics_test::MakeBox;
using physics_test::MakeGround;
using physics_test::PhysicsTest;

namespace {

// Each axis is compared on its own, so the distance may be somewhat larger than eps.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps) { return glm::all(glm::epsilonEqual(a, b, eps)); }

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, ABoxFallsLandsOnTheGroundAndFallsAsleep) {
    MakeGround();
    Rigidbody* box = MakeBox("box", {0, 3, 0});
    Run(30);
    // The factor 0.25 is the square of half a second. The limit is 3 - 1.23 + 0.1 = 1.87, where
    // the 0.1 leaves room for the error of stepping.
    EXPECT_LT(box->Position().y, 3.0f - 0.5f * 9.81f * 0.25f + 0.1f) << "falls under gravity";
    // The drop of 2.5 units takes about 43 steps in all, so the box has landed well before this
    // run ends. The next 240 steps are for falling asleep.
    Run(90);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f) << "rests on the ground's top face";
    EXPECT_LT(glm::length(box->Velocity()), 0.05f);
    Run(240);
    EXPECT_TRUE(box->IsSleeping());
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, AContinuousBodyTakesSettingsBeforeItsFirstStepAndLandsLikeAnyOther) {
    // A level sets up its bodies (mass from a saved upgrade) before the first physics step,
    // when no collider shape has been built yet.
    MakeGround();
    Rigidbody* box = MakeBox("box", {0, 3, 0});
    // Set while no step has run yet; the mass and the mode must survive until the body is first
    // simulated, and neither may change the resting height.
    box->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    box->SetMass(4.0f);
    Run(120);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, ForceModesScaleWithMassOnlyWhereTheyShould) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed;  // after one step of 1/60 s with a push of 12 along x
    };
    const float dt = static_cast<float>(Frame);
    // With mass 4, Force gives 12 / 4 / 60 = 0.05 and Impulse 12 / 4 = 3. The other two modes
    // ignore mass, so their rows repeat the same speed for both masses.
    const Case cases[] = {
        {ForceMode::Force, 1, 12 * dt},       {ForceMode::Force, 4, 3 * dt},
        {ForceMode::Acceleration, 1, 12 * dt}, {ForceMode::Acceleration, 4, 12 * dt},
        {ForceMode::Impulse, 1, 12},          {ForceMode::Impulse, 4, 3},
        {ForceMode::VelocityChange, 1, 12},   {ForceMode::VelocityChange, 4, 12},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = MakeBox("b", {0, 10, 0}, {1, 1, 1}, c.mass);
        rb->SetUseGravity(false);
        rb->AddForce({12, 0, 0}, c.mode);
        Run(1);
        EXPECT_NEAR(rb->Velocity().x, c.expectedSpeed, 1e-3f) << "mode " << static_cast<int>(c.mode) << " mass " << c.mass;
        EXPECT_NEAR(glm::length(rb->AngularVelocity()), 0.0f, 1e-5f);
        // Removes the box before the next one is made at the same spot; two overlapping boxes
        // would push each other and spoil the speeds.
        engine::Runtime::Current().DestroyImmediate(&rb->GetGameObject());
    }
}

TEST_F(RigidbodyTest, AVelocityChangeOffTheCentreOfMassAlsoSpins) {
    struct Case {
        glm::vec3 offset;   // from the centre of mass
        glm::vec3 spin;     // expected angular velocity of a unit cube of mass 2
    };
    // Push (0, 0, 1) as a velocity change: impulse (0, 0, 2); a unit cube has inertia m/6.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 0.5f, 0}, {3, 0, 0}},
        {{0.5f, 0, 0}, {0, -3, 0}},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = MakeBox("b", {0, 10, 0}, {1, 1, 1}, 2.0f);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0.0f);
        Run(1);
        rb->AddForceAtPosition({0, 0, 1}, rb->WorldCenterOfMass() + c.offset, ForceMode::VelocityChange);
        // No step runs after the push: both velocities must change within the call itself.
        EXPECT_TRUE(Near(rb->Velocity(), {0, 0, 1}, 1e-4f));
        EXPECT_TRUE(Near(rb->AngularVelocity(), c.spin, 1e-3f))
            << "offset " << c.offset.x << "," << c.offset.y << " got " << rb->AngularVelocity().x << ","
            << rb->AngularVelocity().y << "," << rb->AngularVelocity().z;
        engine::Runtime::Current().DestroyImmediate(&rb->GetGameObject());
    }
}

TEST_F(RigidbodyTest, FreezePositionXKeepsXUnderForcesAndContacts) {
    // A ground tilted about z pushes a sliding body sideways; the freeze must hold it.
    auto* ramp = MakeGround();
    ramp->GetTransform().SetEulerAngles({0, 0, 20});
    Rigidbody* rb = MakeBox("b", {0.3f, 2, 0});
    rb->SetConstraints(RigidbodyConstraints::FreezePositionX);
    // The x part of this velocity must be dropped because of the freeze. The z part has to
    // survive, which is checked at the end.
    rb->SetVelocity({3, 0, 2});
    const float x0 = rb->Position().x;
    for (int i = 0; i < 90; ++i) {
        // The tilted ground pushes toward -x and this force toward +x, so the freeze is tried from
        // both sides. Checking in every frame also catches a drift that is later undone.
        rb->AddForce({50, 0, 0});
        Run(1);
        ASSERT_NEAR(rb->Position().x, x0, 1e-4f) << "frame " << i;
    }
    EXPECT_GT(rb->Position().z, 1.0f) << "other axes still move";
    // Compared exactly: a frozen axis has its speed held at zero, not merely damped.
    EXPECT_EQ(rb->Velocity().x, 0.0f);
}

TEST_F(RigidbodyTest, AKinematicBodyMadeDynamicMidFlightKeepsItsPoseAndMotion) {
    auto* holder = GameObject::Create("holder");
    Rigidbody* rb = MakeBox("wheel", {0, 5, 0}, {1, 1, 1}, 1.0f, &holder->GetTransform());
    rb->SetIsKinematic(true);
    rb->SetUseGravity(true);
    Run(2);
    // Carried by its parent: the kinematic body follows its transform.
    for (int i = 0; i < 10; ++i) {
        // Ten moves of 0.1 end at z = 1, and 0.1 per step of 1/60 s is a speed of 6.
        holder->GetTransform().Translate({0, 0, 0.1f});
        Run(1);
    }
    EXPECT_TRUE(Near(rb->Position(), {0, 5, 1}, 1e-4f));
    EXPECT_NEAR(rb->Velocity().z, 6.0f, 0.05f) << "a kinematic body reads the speed of its moves";

    // The body leaves its parent before it turns dynamic, and its world pose must stay the same
    // through both changes.
    rb->GetTransform().SetParent(nullptr);
    const glm::vec3 before = rb->Position();
    const glm::quat turn = rb->Rotation();
    rb->SetIsKinematic(false);
    EXPECT_TRUE(Near(rb->Position(), before, 1e-6f));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(rb->Rotation(), turn)), 1.0f, 1e-6f);
    Run(1);
    // One step at speed 6 covers 6 / 60 = 0.1, so the speed read from the moves has become real
    // momentum.
    EXPECT_NEAR(rb->Position().z, before.z + 0.1f, 0.01f) << "goes on with the speed it moved with";
    EXPECT_LT(rb->Velocity().y, 0.0f) << "and gravity takes it";

    // Stops the body first, so that any later movement could only come from the force.
    rb->SetVelocity({0, 0, 0});
    rb->SetIsKinematic(true);
    const glm::vec3 stopped = rb->Position();
    rb->AddForce({0, 1000, 0});
    Run(10);
    EXPECT_TRUE(Near(rb->Position(), stopped, 1e-5f)) << "kinematic again: forces do nothing";
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
    Rigidbody* rb = MakeBall("ball", {0, 10, 0});
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 6});
    Run(5);
    // The jump must not be read as motion, unlike for a kinematic body: 20 units in one step would
    // be a speed of 1200. The old velocity carries on from the new place, which gives z = 6 / 60 =
    // 0.1.
    rb->GetTransform().SetPosition({20, 10, 0});
    Run(1);
    EXPECT_TRUE(Near(rb->Position(), {20, 10, 0.1f}, 1e-3f));
    EXPECT_NEAR(rb->Velocity().z, 6.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ASleepingBodyStaysInTheAirUntilSomethingTouchesIt) {
    MakeGround();
    Rigidbody* brick = MakeBox("brick", {0, 4, 0});
    brick->Sleep();
    Run(60);
    EXPECT_TRUE(brick->IsSleeping());
    // Awake, the brick would have dropped to the ground within this second. The tiny tolerance
    // means that it is not moved at all.
    EXPECT_NEAR(brick->Position().y, 4.0f, 1e-6f);

    Rigidbody* ball = MakeBall("ball", {0, 7, 0});
    // The ball meets the brick after about 38 steps, and the brick needs about 51 more to fall 3.5
    // units, which fits into 120.
    Run(120);
    // Fails only if the brick is asleep at its old height. It may well have gone back to sleep on
    // the ground.
    EXPECT_FALSE(brick->IsSleeping() && brick->Position().y > 3.9f) << "woken by the ball";
    EXPECT_LT(brick->Position().y, 1.0f) << "and fell";
    (void)ball;
}

TEST_F(RigidbodyTest, ColliderOnAChildShapesItsParentsBody) {
    MakeGround();
    auto* root = GameObject::Create("car");
    root->GetTransform().SetPosition({0, 3, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    auto* child = GameObject::Create("bumper", &root->GetTransform());
    // The box's centre hangs one unit below the root and rests at 0.5, so the root ends at 1.5.
    child->GetTransform().SetLocalPosition({0, -1, 0});
    child->AddComponent<engine::BoxCollider>();
    Run(120);
    // Resting on the child's box: the root stays one unit above the box's centre.
    EXPECT_NEAR(rb->Position().y, 1.5f, 0.05f);
    EXPECT_EQ(child->GetComponent<engine::BoxCollider>()->AttachedRigidbody(), rb);
}

// Same throw at time scale 1 and at 0.5 with the step shortened to match: the path per game
// second is the same within the error of the step length.
glm::vec3 ThrowFor(double timeScale) {
    engine::Runtime rt;
    rt.GetTime().timeScale = timeScale;
    // Shortening the step with the time scale keeps 50 steps per real second. One game second then
    // takes 50 steps at scale 1 and 100 at scale 0.5.
    rt.GetTime().fixedDeltaTime = 0.02 * timeScale;
    Rigidbody* rb = MakeBall("ball", {0, 1, 0});
    rb->SetVelocity({0, 6, 8});
    rb->SetAngularDrag(0.0f);
    while (rt.GetTime().fixedTime < 1.0 - 1e-6) rt.Frame(Frame);
    // The loop must end on exactly one game second. One step too many would carry the ball 8 *
    // 0.02 = 0.16 further, more than the comparison of the two paths allows.
    EXPECT_NEAR(rt.GetTime().fixedTime, 1.0, 1e-6);
    return rb->Position();
}

TEST(RigidbodyTimeScaleTest, HalfTimeScaleWithHalfStepGivesTheSamePathPerGameSecond) {
    // There is no fixture here to silence the log, so it is done by hand around the two throws.
    engine::Log::SetQuiet(true);
    const glm::vec3 normal = ThrowFor(1.0), slow = ThrowFor(0.5);
    engine::Log::SetQuiet(false);
    EXPECT_NEAR(normal.z, 8.0f, 1e-3f);
    EXPECT_NEAR(normal.y, 1.0f + 6.0f - 0.5f * 9.81f, 0.15f);
    // An integrator that updates velocity first ends too low by half of g times the step: about
    // 0.098 at 0.02 s and 0.049 at 0.01 s. The gap of 0.049 between the two fits the tolerance.
    EXPECT_TRUE(Near(normal, slow, 0.06f)) << normal.y << " vs " << slow.y;
}

TEST_F(RigidbodyTest, APrefabsBodiesAndJointsWorkInEveryCopy) {
    MakeGround();
    auto* prefab = GameObject::CreatePrefab("pair");
    prefab->AddComponent<engine::BoxCollider>();
    auto* base = prefab->AddComponent<Rigidbody>();
    auto* top = GameObject::Create("top", &prefab->GetTransform());
    // The top's bottom face is half a unit above the base's top face, so the boxes do not touch
    // and only the joint can keep the top up at 2.
    top->GetTransform().SetLocalPosition({0, 1.5f, 0});
    top->AddComponent<engine::BoxCollider>();
    top->AddComponent<Rigidbody>();
    top->AddComponent<engine::FixedJoint>()->SetConnectedBody(base);

    auto* a = engine::Instantiate(*prefab);
    // Moved before any step runs, so the two copies are never simulated on top of each other. The
    // child follows its root.
    a->GetTransform().SetPosition({-3, 2, 0});
    auto* b = engine::Instantiate(*prefab);
    b->GetTransform().SetPosition({3, 2, 0});
    Run(120);
    for (GameObject* copy : {a, b}) {
        auto* joint = copy->GetTransform().Find("top")->GetGameObject().GetComponent<engine::FixedJoint>();
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->ConnectedBody(), copy->GetComponent<Rigidbody>()) << "points into its own copy";
        EXPECT_NEAR(copy->GetTransform().Position().y, 0.5f, 0.05f);
        EXPECT_NEAR(copy->GetTransform().Find("top")->Position().y, 2.0f, 0.05f) << "held up by the joint";
    }
    // Two and not three: the prefab has a joint too, but it must not take part in the simulation.
    EXPECT_EQ(engine::PhysicsWorld::Current().Stats().activeJoints, 2u);
}

}  // namespace
