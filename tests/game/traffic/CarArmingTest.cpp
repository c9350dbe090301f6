// An unarmed car is a kinematic main body with every collider off; only the wheel's layer
// arms it: part colliders on at the next physics step, the main body dynamic a real second
// later and its collider on after three, slow motion or not; a second entry does nothing.

#include <gtest/gtest.h>

#include "TrafficTestSupport.h"
#include "engine/core/Time.h"
#include "game/gameplay/traffic/CarBreakablePart.h"
#include "game/gameplay/traffic/CarCollisionTrigger.h"

namespace {

using traffictest::TrafficTest;

class CarArming : public TrafficTest {
protected:
    int PartCollidersOn() const {
        int on = 0;
        for (const auto& part : car->CarModel()->BodiesPart()) on += part->Collider()->Enabled() ? 1 : 0;
        return on;
    }
    int Parts() const { return static_cast<int>(car->CarModel()->BodiesPart().size()); }
    bool MainKinematic() const { return car->CarModel()->MainBody()->IsKinematic(); }
    bool MainColliderOn() const { return car->CarModel()->MainCollider()->Enabled(); }

    Car* car = nullptr;
};

TEST_F(CarArming, OnlyTheWheelArmsTheCarAndTheStepsKeepRealTimeOnce) {
    BuildWorld();
    car = Place(ShippedCars::Hatchback(), {0.0f, 0.0f, 30.0f});
    auto* trigger = car->GetGameObject().GetComponentInChildren<CarCollisionTrigger>();
    ASSERT_NE(trigger, nullptr);
    int entered = 0;
    trigger->OnWheelEntered.Subscribe([&] { ++entered; });
    Run(2);
    ASSERT_GT(Parts(), 20);
    EXPECT_TRUE(MainKinematic());
    EXPECT_FALSE(MainColliderOn());
    EXPECT_EQ(PartCollidersOn(), 0) << "an unarmed car costs the physics step nothing";
    EXPECT_EQ(trigger->rigidbodyColliderParts.size(), static_cast<std::size_t>(Parts()));

    // Something of another layer in the arming box: nothing happens.
    engine::Rigidbody* stranger = Ram({0.0f, 0.9f, 26.0f}, glm::vec3(0.0f));
    stranger->GetGameObject().SetLayer(0);
    Run(4);
    EXPECT_TRUE(trigger->interactable);
    EXPECT_EQ(PartCollidersOn(), 0);
    engine::Destroy(&stranger->GetGameObject());
    Run(1);

    // The wheel comes from behind, under slow motion at a quarter.
    engine::Time::SetTimeScale(0.25f);
    engine::Time::SetFixedDeltaTime(static_cast<float>(0.25 * traffictest::Step));
    engine::Rigidbody* wheel = Ram({0.0f, 0.9f, 25.0f}, glm::vec3(0.0f));
    for (int i = 0; i < 10 && trigger->interactable; ++i) Run(1);
    ASSERT_FALSE(trigger->interactable) << "the wheel entered the arming box";
    Run(2);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(PartCollidersOn(), Parts()) << "every part collider on from the next physics step";
    EXPECT_TRUE(MainKinematic());
    EXPECT_FALSE(MainColliderOn());

    RunSeconds(0.9);
    EXPECT_TRUE(MainKinematic()) << "still held just before a real second";
    RunSeconds(0.2);
    EXPECT_FALSE(MainKinematic()) << "dynamic one real second after arming";
    EXPECT_FALSE(MainColliderOn());
    RunSeconds(1.75);
    EXPECT_FALSE(MainColliderOn()) << "still off just before three real seconds";
    RunSeconds(0.2);
    EXPECT_TRUE(MainColliderOn()) << "on three real seconds after arming";

    // Out of the box and in again: no second arming.
    wheel->SetIsKinematic(true);
    wheel->GetTransform().SetPosition({0.0f, 0.9f, -30.0f});
    Run(4);
    wheel->GetTransform().SetPosition({0.0f, 0.9f, 25.0f});
    Run(4);
    EXPECT_EQ(entered, 1);
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(static_cast<float>(traffictest::Step));
}

}  // namespace
