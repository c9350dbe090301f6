#pragma once
// Cars on a road run headless: the main-scene side they lean on (save system with the coin
// balance, pools with the coin award and the car effects, the main camera), cars built from
// their assets, and a stand-in for the wheel: a heavy tyre on the wheel's layer thrown at a
// chosen speed, without the wheel's own drive and steering.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/PoolManager.h"
#include "game/core/SaveLoadSystem.h"
#include "game/economy/CoinCollect.h"
#include "game/gameplay/launch/LaunchLayers.h"
#include "game/gameplay/traffic/Car.h"
#include "support/ShippedCars.h"
#include "game/gameplay/traffic/CarBreakablePart.h"
#include "game/gameplay/traffic/CarBuilder.h"
#include "game/gameplay/traffic/CarDemolitionFee.h"
#include "game/gameplay/traffic/CarEffects.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/gameplay/traffic/CarMovememt.h"
#include "game/gameplay/traffic/TrafficLayers.h"

namespace traffictest {

/// Frame length of these tests: exact in binary, so clocks land on whole seconds.
inline constexpr double Step = 1.0 / 64.0;

class TrafficTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rt.GetTime().fixedDeltaTime = Step;
    }

    /// The save system, the pools (coin awards and car effects), a main camera far behind
    /// and a long road.
    void BuildWorld() {
        saves = engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::MainCameraTag);
        camera->AddComponent<engine::Camera>();
        camera->GetTransform().SetPosition({0.0f, 5.0f, -40.0f});
        road = engine::GameObject::Create("Road");
        road->SetLayer(LaunchLayers::Ground);
        road->GetTransform().SetPosition({0.0f, -0.5f, 150.0f});
        road->AddComponent<engine::BoxCollider>()->SetSize({14.0f, 1.0f, 400.0f});
        effects = CarEffects::Make();
        effects.CreatePools(*pools);
        coin = MakeCoinCollectAsset({}, 120);
        options.hitEffect = effects.hitEffect;
        options.glassBreakEffect = effects.glassBreakEffect;
        options.smoke = effects.smoke;
        options.coinCollect = coin;
    }

    /// A car of `asset` facing +z at `at`, standing (the level controller would stop it).
    Car* Place(const CarAsset& asset, glm::vec3 at, bool standing = true) {
        Car* car = BuildCar(asset, nullptr, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), options);
        if (standing) car->GetComponent<CarMovememt>()->Stop();
        return car;
    }

    /// A tyre of `mass` on the wheel's layer (axle along x) at `at`, moving at `velocity` and
    /// rolling with it.
    engine::Rigidbody* Ram(glm::vec3 at, glm::vec3 velocity, float mass = 25.0f, float radius = 0.9f,
                           float width = 0.7f) {
        engine::GameObject* object = engine::GameObject::Create("Ram");
        object->SetLayer(TrafficLayers::Wheel);
        object->GetTransform().SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        auto* tyre = object->AddComponent<engine::CylinderCollider>();
        tyre->SetDirection(engine::ShapeAxis::X);
        tyre->SetRadius(radius);
        tyre->SetHeight(width);
        body->SetVelocity(velocity);
        body->SetAngularVelocity({velocity.z / radius, 0.0f, 0.0f});
        return body;
    }

    /// Joints of the car's model that have broken (those its fee pays for).
    static int BrokenJoints(const Car& car) {
        int broken = 0;
        for (const auto& entry : car.GetComponent<CarDemolitionFee>()->rigidbodyJointDict) broken += entry.second ? 0 : 1;
        return broken;
    }
    /// Every joint its fee pays for, broken or not.
    static int AllJoints(const Car& car) {
        return static_cast<int>(car.GetComponent<CarDemolitionFee>()->rigidbodyJointDict.size());
    }
    /// The saved coin balance.
    int Coins() const { return saves->Data()->Game.Coins.Value(); }

    /// Runs frames of `Step`.
    void Run(int frames) { Frames(frames, Step); }
    /// Runs frames of `Step` for `seconds` of real time.
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds / Step + 0.5)); }

    SaveLoadSystem* saves = nullptr;
    PoolManager* pools = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* road = nullptr;
    CarEffects effects;
    CoinCollect* coin = nullptr;
    CarBuildOptions options;
};

}  // namespace traffictest
