/*
 * Steps small scenes and compares what trigger and collision callbacks report. Probes attached to
 * the objects append text entries to the journal of the fixture, so a test builds its objects,
 * runs a number of frames and then reads that journal. Comparing the whole journal also pins the
 * order of the entries, trigger side first, while Count is for tests where the order is not fixed.
 * The journal is never emptied by a run, so a test with several phases has to clear it between
 * them.
 */
#include <algorithm>

#include <glm/gtc/epsilon.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;
using physics_test::ContactProbe;
using physics_test::MakeBall;
using physics_test::MakeBox;
using physics_test::MakeGround;
using physics_test::PhysicsTest;

namespace {

class ContactTest : public PhysicsTest {
protected:
    // A static trigger cube of side 2 at the origin, on `layer`.
    GameObject* MakeTrigger(int layer = 0) {
        auto* go = GameObject::Create("zone");
        go->SetLayer(layer);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        go->AddComponent<ContactProbe>(&journal, "zone");
        return go;
    }
    // A weightless ball flying along +z from z = -4 at `speed`.
    Rigidbody* Launch(const std::string& name, float speed, int layer = 0, float x = 0.0f) {
        // With radius 0.3 and a zone reaching from z = -1 to 1, the ball touches at z = -1.3 and
        // leaves at z = 1.3. At speed 4 that is about step 41 and step 80, and after 60 steps it
        // is near the centre. The frame counts in the tests rest on these numbers.
        Rigidbody* rb = MakeBall(name, {x, 0, -4}, 0.3f);
        rb->GetGameObject().SetLayer(layer);
        rb->SetUseGravity(false);
        rb->SetVelocity({0, 0, speed});
        rb->GetGameObject().AddComponent<ContactProbe>(&journal, name);
        return rb;
    }
    // Matches whole entries, so it tells how often one exact callback came but nothing about its
    // place in the journal.
    std::size_t Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
};

TEST_F(ContactTest, APassThroughATriggerSendsOneEnterAndOneExitToEachSide) {
    MakeTrigger();
    Launch("ball", 4.0f);
    Run(150);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone.TriggerEnter:ball", "ball.TriggerEnter:zone",
                                                 "zone.TriggerExit:ball", "ball.TriggerExit:zone"}));
}

// The long second run gives the ball time to fall asleep in the zone. Neither the stop nor the
// sleep may count as leaving, or the journal would gain an exit or a second pair of enters.
TEST_F(ContactTest, ABodyThatStopsAndSleepsInsideATriggerNeverEntersTwice) {
    MakeTrigger();
    Rigidbody* ball = Launch("ball", 4.0f);
    Run(60);  // now inside
    ball->SetVelocity({0, 0, 0});
    Run(400);
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(journal, (std::vector<std::string>{"zone.TriggerEnter:ball", "ball.TriggerEnter:zone"}));
}

TEST_F(ContactTest, LayersThatDoNotCollideNeverMeetInATrigger) {
    struct Case {
        int ballLayer;
        bool ignore;
        std::size_t events;
    };
    // Four events are an enter and an exit on both sides. The middle case shows that layer 5
    // collides by default, so the zero in the last one comes from the ignore flag and not from the
    // layer itself.
    const Case cases[] = {{0, false, 4}, {5, false, 4}, {5, true, 0}};
    for (const Case& c : cases) {
        engine::Runtime local;
        // The fixture sets the step length for its own runtime alone. This one needs it too, or a
        // frame would not match one physics step.
        local.GetTime().fixedDeltaTime = physics_test::Frame;
        journal.clear();
        engine::Physics::IgnoreLayerCollision(0, 5, c.ignore);
        MakeTrigger(0);
        Launch("ball", 4.0f, c.ballLayer);
        for (int i = 0; i < 150; ++i) local.Frame(physics_test::Frame);
        EXPECT_EQ(journal.size(), c.events) << "ball layer " << c.ballLayer << " ignored " << c.ignore;
        // Asks with the layers swapped: the matrix is symmetric, so setting (0, 5) must also
        // answer for (5, 0).
        EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(5, 0), c.ignore);
    }
}

TEST_F(ContactTest, ChangingALayerOrTheMatrixMidGameTakesEffectAtTheNextStep) {
    auto* ground = MakeGround();
    Rigidbody* box = MakeBox("box", {0, 0.5f, 0});
    Run(30);
    ASSERT_NEAR(box->Position().y, 0.5f, 0.02f);
    // The box is already resting here, so the change must also reach a pair in contact. Half a
    // second of free fall is about 1.2 units, which takes the centre from 0.5 to about -0.7, below
    // the limit checked.
    box->GetGameObject().SetLayer(4);
    engine::Physics::IgnoreLayerCollision(0, 4);
    Run(30);
    EXPECT_LT(box->Position().y, -0.5f) << "falls through the ground";
    engine::Physics::IgnoreLayerCollision(0, 4, false);
    box->GetTransform().SetPosition({0, 3, 0});
    Run(120);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.02f) << "lands again";
    // Now both objects are on layer 4, so the pair is looked up as (4, 4). The box itself is not
    // touched; it can only fall if the ground's new layer is picked up.
    ground->SetLayer(4);
    engine::Physics::IgnoreLayerCollision(4, 4);
    Run(30);
    EXPECT_LT(box->Position().y, -0.5f) << "the ground's own layer change counts too";
}

// The body sits on the root while the collider is on its child, so one landing must reach both
// probes. The ground has a single contact partner, the lid's collider, and must hear of it once
// and not once per probe.
TEST_F(ContactTest, ALandingSendsContactsToTheColliderAndToItsBodysObject) {
    auto* ground = MakeGround();
    ground->AddComponent<ContactProbe>(&journal, "ground");
    auto* root = GameObject::Create("crate");
    root->GetTransform().SetPosition({0, 2, 0});
    auto* body = root->AddComponent<Rigidbody>();
    auto* rootProbe = root->AddComponent<ContactProbe>(&journal, "crate");
    auto* lid = GameObject::Create("lid", &root->GetTransform());
    lid->AddComponent<engine::BoxCollider>();
    auto* lidProbe = lid->AddComponent<ContactProbe>(&journal, "lid");
    Run(120);

    EXPECT_EQ(Count("crate.CollisionEnter:ground"), 1u);
    EXPECT_EQ(Count("lid.CollisionEnter:ground"), 1u);
    EXPECT_EQ(Count("ground.CollisionEnter:lid"), 1u);
    // Settling after the landing must not break the contact, so no exit may show up while the
    // crate comes to rest.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& s) { return s.find("Exit") != std::string::npos; }), 0);
    for (ContactProbe* p : {rootProbe, lidProbe}) {
        ASSERT_EQ(p->enters.size(), 1u);
        const engine::Collision& c = p->enters.front();
        EXPECT_EQ(c.rigidbody, nullptr) << "the ground is static";
        ASSERT_GT(c.ContactCount(), 0);
        for (const engine::ContactPoint& cp : c.contacts) {
            EXPECT_NEAR(cp.normal.y, 1.0f, 1e-3f) << "points from the ground toward the crate";
            EXPECT_NEAR(cp.point.y, 0.0f, 0.05f);
        }
        // The centre drops from 2 to 0.5, which gives about sqrt(2 * 9.81 * 1.5) = 5.4 units per
        // second at impact. The recorded velocity must be the one from before the solver stopped
        // the crate.
        EXPECT_LT(c.relativeVelocity.y, -3.0f) << "it was falling";
        EXPECT_GT(c.impulse.y, 0.0f) << "the ground pushed it up";
    }
    const engine::Collision& g = ground->GetComponent<ContactProbe>()->enters.front();
    EXPECT_EQ(g.rigidbody, body);
    EXPECT_NEAR(g.contacts.front().normal.y, -1.0f, 1e-3f) << "the ground's view is the other way round";
}

TEST_F(ContactTest, AKinematicBodyOnTheGroundSendsNoCollisionUntilItTurnsDynamic) {
    MakeGround();
    // At 0.49 the box's bottom is 0.01 below the ground's top, so the two overlap from the start
    // and the silence is not for want of contact.
    Rigidbody* rb = MakeBox("wheel", {0, 0.49f, 0});
    rb->SetIsKinematic(true);
    rb->GetGameObject().AddComponent<ContactProbe>(&journal, "wheel");
    Run(30);
    EXPECT_TRUE(journal.empty());
    rb->SetIsKinematic(false);
    Run(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"wheel.CollisionEnter:ground"}));
}

TEST_F(ContactTest, ADisabledOrDestroyedColliderSendsItsExitsAtOnce) {
    MakeTrigger();
    // The balls fly 1 apart with radii of 0.3, so they never touch each other, and both fit inside
    // the zone's half width of 1. That leaves two enter entries for each ball.
    Rigidbody* a = Launch("a", 4.0f, 0, -0.5f);
    Rigidbody* b = Launch("b", 4.0f, 0, 0.5f);
    Run(60);
    ASSERT_EQ(journal.size(), 4u);
    journal.clear();

    // No frame runs between this call and the check: the exits must be sent from within
    // SetEnabled. Enabling again is different, as the enters come with the next step.
    a->GetGameObject().GetComponent<engine::SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone.TriggerExit:a", "a.TriggerExit:zone"}));
    journal.clear();
    a->GetGameObject().GetComponent<engine::SphereCollider>()->SetEnabled(true);
    Run(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone.TriggerEnter:a", "a.TriggerEnter:zone"}));
    journal.clear();

    // The object being destroyed hears nothing; the other side hears the exit while the
    // collider still exists.
    engine::Destroy(&b->GetGameObject());
    // Ball a is still inside the zone during this frame, so b's exit must be the one entry.
    Run(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone.TriggerExit:b"}));
}

// On the first enter, disables the other of two colliders whose enters are due in the same step.
class Spoiler : public engine::Component {
public:
    // Runs while the step's callbacks are still being delivered, so the disabled collider may have
    // an enter waiting. Both entries of the pair must be set before the first enter arrives.
    void OnTriggerEnter(Collider& other) override {
        // Acts once; a later enter must not switch off the remaining collider as well.
        if (spoiled) return;
        spoiled = &other == pair[0] ? pair[1] : pair[0];
        spoiled->SetEnabled(false);
    }
    Collider* pair[2] = {nullptr, nullptr};
    Collider* spoiled = nullptr;
};

TEST_F(ContactTest, AHandlerMayDisableOrDestroyWhatTheNextCallbackWouldReport) {
    GameObject* zone = MakeTrigger();
    Rigidbody* a = Launch("a", 4.0f, 0, -0.5f);
    Rigidbody* b = Launch("b", 4.0f, 0, 0.5f);
    // Whichever enters first spoils the other: it is never told of an enter, nor an exit.
    auto* spoiler = zone->AddComponent<Spoiler>();
    spoiler->pair[0] = a->GetGameObject().GetComponent<Collider>();
    spoiler->pair[1] = b->GetGameObject().GetComponent<Collider>();
    Run(60);
    ASSERT_NE(spoiler->spoiled, nullptr);
    // Which ball is reported first is not fixed, so the names are worked out from what the spoiler
    // did. The checks then hold for either order.
    const std::string lost = spoiler->spoiled->GetGameObject().Name();
    const std::string kept = lost == "a" ? "b" : "a";
    EXPECT_EQ(Count(lost + ".TriggerEnter:zone"), 0u);
    EXPECT_EQ(Count(lost + ".TriggerExit:zone"), 0u);
    EXPECT_EQ(Count("zone.TriggerEnter:" + lost), 0u);
    EXPECT_EQ(Count(kept + ".TriggerEnter:zone"), 1u);
    EXPECT_EQ(Count("zone.TriggerEnter:" + kept), 1u);

    // A handler that destroys both objects at once leaves no dangling contact behind.
    struct Wrecker : engine::Component {
        void OnTriggerExit(Collider& other) override { engine::Destroy(&other.GetGameObject()); engine::Destroy(&GetGameObject()); }
    };
    zone->AddComponent<Wrecker>();
    // The kept ball leaves the zone about 20 steps into this run, which fires the exit handler.
    // The remaining steps let the destruction finish before the pairs are counted.
    Run(120);
    EXPECT_EQ(engine::PhysicsWorld::Current().Stats().contactPairs, 0u);
}

}  // namespace
