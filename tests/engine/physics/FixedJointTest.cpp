/*
 * Checks what a fixed joint does for its body: holding it to the world or to another body,
 * reporting its load, breaking over a limit and letting go when its partner is lost. A joint with
 * no connected body holds to the world. Most of the load tests go through Hang, which builds the
 * hanging box and keeps its Pusher so that the test can change the load later. Breaking destroys
 * the joint component, so tests watch it through a Ref and not through the raw pointer.
 */
#include <glm/gtc/epsilon.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"

using engine::FixedJoint;
using engine::GameObject;
using engine::Ref;
using engine::Rigidbody;
using physics_test::ContactProbe;
using physics_test::MakeBall;
using physics_test::MakeBox;
using physics_test::MakeGround;
using physics_test::PhysicsTest;

namespace {

// Compares axis by axis, so eps bounds each component and not the distance between the points.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps) { return glm::all(glm::epsilonEqual(a, b, eps)); }

// Pushes its body every physics step with a force and a torque.
class Pusher : public engine::Component {
public:
    // A force acts for one step, so a steady load has to be added again each time. The object must
    // carry a Rigidbody, which Hang sees to.
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        rb->AddForce(force);
        rb->AddTorque(torque);
    }
    glm::vec3 force{0.0f};
    glm::vec3 torque{0.0f};
};

class FixedJointTest : public PhysicsTest {
protected:
    // A 2 kg box hung from the world by a joint at its own origin.
    FixedJoint* Hang(float breakForce, float breakTorque) {
        // The joint is left without a connected body, which ties it to the world. There is no
        // ground in the scene, so a journal entry can only come from the joint breaking.
        Rigidbody* rb = MakeBox("lamp", {0, 5, 0}, {1, 1, 1}, 2.0f);
        auto* joint = rb->GetGameObject().AddComponent<FixedJoint>();
        joint->SetBreakForce(breakForce);
        joint->SetBreakTorque(breakTorque);
        rb->GetGameObject().AddComponent<ContactProbe>(&journal, "lamp");
        pusher = rb->GetGameObject().AddComponent<Pusher>();
        return joint;
    }
    // Set by Hang and owned by the object it builds, so it is valid only after that call and while
    // that object lives.
    Pusher* pusher = nullptr;
};

TEST_F(FixedJointTest, TheJointReportsTheForceThatHoldsItsBody) {
    FixedJoint* joint = Hang(1000.0f, 1000.0f);
    Run(30);
    // The load is the weight, 2 * 9.81 = 19.6 N. An impulse per step would read 19.6 / 60 = 0.33
    // and miss by far more than the tolerance.
    EXPECT_TRUE(Near(joint->CurrentForce(), {0, 2 * 9.81f, 0}, 0.5f)) << "newtons, not an impulse per step";
    EXPECT_LT(glm::length(joint->CurrentTorque()), 0.5f);
    EXPECT_NEAR(joint->GetTransform().Position().y, 5.0f, 0.01f);
}

TEST_F(FixedJointTest, AJointHoldsBelowItsLimitsAndBreaksOverEitherOne) {
    struct Case {
        const char* name;
        glm::vec3 force, torque;
        bool breaks;
    };
    // Limits: 60 N and 20 N m; gravity alone loads it with about 20 N.
    const Case cases[] = {
        {"small load", {0, -20, 0}, {0, 0, 5}, false},
        {"large force", {0, -150, 0}, {0, 0, 0}, true},
        {"large sideways force", {120, 0, 0}, {0, 0, 0}, true},
        {"large torque", {0, 0, 0}, {0, 0, 80}, true},
    };
    for (const Case& c : cases) {
        engine::Runtime local;
        local.GetTime().fixedDeltaTime = physics_test::Frame;
        journal.clear();
        FixedJoint* joint = Hang(60.0f, 20.0f);
        Ref<FixedJoint> handle = joint;
        // Taken before the load comes on, since the joint may no longer exist to be asked
        // afterwards.
        Rigidbody* lamp = joint->GetComponent<Rigidbody>();
        // Ten steps under gravity alone settle the joint, so a break later is due to the load of
        // the case.
        for (int i = 0; i < 10; ++i) local.Frame(physics_test::Frame);
        pusher->force = c.force;
        pusher->torque = c.torque;
        for (int i = 0; i < 30; ++i) local.Frame(physics_test::Frame);
        EXPECT_EQ(static_cast<bool>(handle), !c.breaks) << c.name;
        EXPECT_EQ(journal.size(), c.breaks ? 1u : 0u) << c.name;
        if (c.breaks) {
            EXPECT_EQ(lamp->GetGameObject().GetComponent<FixedJoint>(), nullptr) << "the component is gone";
            // Half a second of free fall is about 1.2 units, well past this limit.
            EXPECT_LT(lamp->Position().y, 4.5f) << c.name << ": free, it falls";
        } else {
            EXPECT_NEAR(lamp->Position().y, 5.0f, 0.05f) << c.name;
        }
    }
}

TEST_F(FixedJointTest, AJointHeldToAKinematicBodyWithItsCollidersOffCostsNothingAndFollows) {
    // An unarmed car: a kinematic main body, a part whose collider is off, jointed to it.
    auto* car = GameObject::Create("car");
    Rigidbody* main = MakeBox("main", {0, 1, 0}, {2, 1, 4}, 10.0f, &car->GetTransform());
    main->SetIsKinematic(true);
    main->GetGameObject().GetComponent<engine::Collider>()->SetEnabled(false);
    Rigidbody* part = MakeBox("door", {1.2f, 1, 0}, {0.2f, 1, 2}, 1.0f, &car->GetTransform());
    part->GetGameObject().GetComponent<engine::Collider>()->SetEnabled(false);
    auto* joint = part->GetGameObject().AddComponent<FixedJoint>();
    joint->SetConnectedBody(main);
    joint->SetBreakForce(50.0f);
    joint->SetBreakTorque(50.0f);
    Run(5);
    engine::PhysicsStats stats = engine::PhysicsWorld::Current().Stats();
    // The held part has no active collider and hangs on a kinematic body, so it is parked: it
    // leaves the solver, its joint is not counted as active, and it is simply carried along.
    EXPECT_EQ(stats.parkedBodies, 1u);
    EXPECT_EQ(stats.activeJoints, 0u);

    // Driving the car moves both through the hierarchy; moving the main body alone carries the part.
    for (int i = 0; i < 30; ++i) {
        // Both bodies are children of the car, so 30 moves of 0.2 bring them to z = 6 together.
        // The later move of the main body does not pass through the hierarchy to the part, so
        // there the joint has to carry it.
        car->GetTransform().Translate({0, 0, 0.2f});
        Run(1);
    }
    EXPECT_TRUE(Near(part->Position(), {1.2f, 1, 6}, 1e-4f));
    main->GetTransform().Translate({0, 0, 0.1f});
    Run(1);
    EXPECT_TRUE(Near(part->Position(), {1.2f, 1, 6.1f}, 1e-4f));
    // A move of 0.1 in one step of 1/60 s reads as a speed of 6. Once the holder stands still the
    // speed must drop back to zero.
    EXPECT_NEAR(part->Velocity().z, 6.0f, 0.05f) << "it moves with its holder";
    Run(2);
    EXPECT_NEAR(part->Velocity().z, 0.0f, 1e-4f);

    // Arming: the part's collider comes on, it joins the solver and the joint holds it.
    part->GetGameObject().GetComponent<engine::Collider>()->SetEnabled(true);
    Run(30);
    stats = engine::PhysicsWorld::Current().Stats();
    EXPECT_EQ(stats.parkedBodies, 0u);
    EXPECT_EQ(stats.activeJoints, 1u);
    EXPECT_TRUE(Near(part->Position(), {1.2f, 1, 6.1f}, 0.02f));

    // A heavy ball smashes the part off.
    MakeGround();
    // The ball's front is at x = 3.5 and the door's outer face at 1.3, so at speed 30 they meet
    // after about 5 steps. The main body's collider is still off and does not stop the door as it
    // flies inward.
    Rigidbody* ball = MakeBall("ball", {4, 1, 6.1f}, 0.5f);
    ball->SetMass(50.0f);
    ball->SetUseGravity(false);
    ball->SetVelocity({-30, 0, 0});
    Ref<FixedJoint> handle = joint;
    Run(30);
    EXPECT_FALSE(handle) << "broken and removed";
    EXPECT_LT(part->Position().x, 1.0f) << "and knocked away";
}

TEST_F(FixedJointTest, ABodyHeldStillStaysPutWhileTheBodyAboveItInTheHierarchyFalls) {
    MakeGround();
    Rigidbody* crate = MakeBox("crate", {0, 6, 0});
    Rigidbody* sign = MakeBox("sign", {3, 6, 0}, {1, 1, 1}, 1.0f, &crate->GetTransform());
    sign->GetGameObject().AddComponent<FixedJoint>();  // held by the world
    // The crate takes about 64 steps to land and then rests, so both phases are covered. Near the
    // end it moves about 0.17 per step; if the sign followed its parent for even one frame, the
    // tolerance of 0.01 would show it.
    for (int i = 0; i < 120; ++i) {
        Run(1);
        ASSERT_TRUE(Near(sign->Position(), {3, 6, 0}, 0.01f)) << "frame " << i << ": its parent moves, the world holds it";
    }
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.05f);
}

TEST_F(FixedJointTest, ALostConnectedBodyLeavesTheJointHoldingNothing) {
    MakeGround();
    Rigidbody* base = MakeBox("base", {0, 3, 0});
    base->SetIsKinematic(true);
    // The part's bottom is at 4 and the base's top at 3.5, so the joint alone holds it up and not
    // a contact.
    Rigidbody* part = MakeBox("part", {0, 4.5f, 0});
    part->GetGameObject().AddComponent<FixedJoint>()->SetConnectedBody(base);
    Run(30);
    EXPECT_NEAR(part->Position().y, 4.5f, 0.02f);
    // A lost partner must not be taken for an unset one, which would tie the part to the world.
    // Falling 4 units takes about 54 steps, so 90 are enough.
    engine::Destroy(&base->GetGameObject());
    Run(90);
    EXPECT_NEAR(part->Position().y, 0.5f, 0.05f) << "not anchored to the world: it falls";
}

}  // namespace
