// Cars drive straight along their own forward axis at their speed on scaled time, spin their
// wheels with the distance, stand at speed 0, and raise their model once on the first frame.
// A spawner fills a holder's points with cars and the holder drops its markers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TrafficTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PlayerStats.h"
#include "game/gameplay/traffic/CarSpawner.h"
#include "game/gameplay/traffic/CarsHolder.h"

namespace {

using traffictest::TrafficTest;

class CarDriving : public TrafficTest {};

// The angle in degrees of the turn `q` about x (q is a turn about x only).
float TurnAboutX(const glm::quat& q) { return glm::degrees(2.0f * std::atan2(q.x, q.w)); }

// Covers direction, distance and wheel spin at two time scales, then standing still. The car is
// turned away from the road's axis, so movement along a fixed world axis would show up in z.
TEST_F(CarDriving, DrivesAlongItsOwnForwardAtItsSpeedOnScaledTimeAndSpinsItsWheels) {
    BuildWorld();
    CarAsset asset = ShippedCars::Hatchback();
    // Set on the copied asset before the car is built; a round 8 units per second keeps the
    // expected distances easy to follow.
    asset.startMoveSpeed = 8.0f;
    // Facing +x (a quarter turn about y): it must drive along x, not along the road.
    Car* car = BuildCar(asset, nullptr, {0.0f, 0.0f, 30.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)),
                        options);
    auto* movement = car->GetComponent<CarMovememt>();
    Run(1);
    // Stopping first makes the check below meaningful: BeginMove has to bring back the asset's
    // start speed of 8 rather than keep a speed already there.
    movement->Stop();
    movement->BeginMove();
    EXPECT_EQ(movement->MoveSpeed(), 8.0f);
    engine::Transform& wheel = *car->CarModel()->Wheels().front().Get();

    struct Case {
        float timeScale;
        float unitsPerRealSecond;
    };
    // Run(16) is 0.25 real seconds. At scale 1 the car covers 0.25 x 8 = 2 units; at scale 0.5
    // only 0.125 scaled seconds pass, so it covers 1 unit, which is 0.25 x 4.
    for (const Case c : {Case{1.0f, 8.0f}, Case{0.5f, 4.0f}}) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        const glm::vec3 from = car->GetTransform().Position();
        const float turnFrom = TurnAboutX(wheel.LocalRotation());
        Run(16);  // a quarter of a real second
        const glm::vec3 moved = car->GetTransform().Position() - from;
        EXPECT_NEAR(moved.x, 0.25f * c.unitsPerRealSecond, 1e-3f);
        EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
        const float turned = TurnAboutX(wheel.LocalRotation()) - turnFrom;
        const float expected = 0.25f * c.unitsPerRealSecond * movement->wheelRotateSpeed;
        // TurnAboutX gives an angle that wraps, so the measured difference can be off by whole
        // turns. The remainder by 360 drops them: turned -350 against expected 10 differs by -360,
        // which counts as 0.
        EXPECT_NEAR(std::remainder(turned - expected, 360.0f), 0.0f, 0.05f) << "spun by speed x spin rate x scaled time";
    }
    engine::Time::SetTimeScale(1.0f);

    movement->Stop();
    const glm::vec3 stoppedAt = car->GetTransform().Position();
    const glm::quat wheelAt = wheel.LocalRotation();
    Run(8);
    EXPECT_EQ(car->GetTransform().Position(), stoppedAt) << "speed 0 neither moves";
    EXPECT_EQ(wheel.LocalRotation(), wheelAt) << "nor spins the wheels";
}

TEST_F(CarDriving, TheModelIsRaisedOnceOnTheFirstFrameAndABreakStopsTheCarAndCountsEachCall) {
    BuildWorld();
    Car* car = Place(ShippedCars::Sedan(), {0.0f, 0.0f, 30.0f}, false);
    int raised = 0;
    CarModel* seen = nullptr;
    car->OnCarModelInitialized.Subscribe([&](CarModel* model) {
        ++raised;
        seen = model;
    });
    int destroyed = 0;
    car->OnDestroy.Subscribe([&] { ++destroyed; });
    Run(3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, car->CarModel());
    ASSERT_GT(car->GetComponent<CarMovememt>()->MoveSpeed(), 0.0f) << "a new car drives until it is stopped";

    ASSERT_EQ(PlayerStats::CrashedCars, 0);
    car->SetBroken();
    EXPECT_TRUE(car->IsBroken());
    EXPECT_EQ(car->GetComponent<CarMovememt>()->MoveSpeed(), 0.0f) << "the break stops it";
    EXPECT_TRUE(car->smoke && car->smoke->IsPlaying()) << "and it smokes";
    car->SetBroken();  // no guard of its own: its one caller fires once per car
    EXPECT_EQ(PlayerStats::CrashedCars, 2);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(CarDriving, TheSpawnerPutsACarOnEachPointUnderTheHolderAndTheMarkersGo) {
    BuildWorld();
    // The empty holder is a case of its own: the spawner must still raise its event once, with an
    // empty list.
    for (const int points : {3, 0}) {
        SCOPED_TRACE(points);
        engine::GameObject* holderObject = engine::GameObject::Create("Cars");
        std::vector<engine::GameObject*> markers;
        // The weak references tell later whether a marker still exists; the raw pointers may be
        // used only until the markers are destroyed.
        std::vector<engine::Ref<engine::GameObject>> markerRefs;
        for (int i = 0; i < points; ++i) {
            engine::GameObject* marker = engine::GameObject::Create("Point", &holderObject->GetTransform());
            // Gives (0, 0, 20), (2, 0, 35) and (4, 0, 50): no two points coincide, so the position
            // check also proves that cars come in the order of the points.
            marker->GetTransform().SetPosition({2.0f * static_cast<float>(i), 0.0f, 20.0f + 15.0f * static_cast<float>(i)});
            markers.push_back(marker);
            markerRefs.emplace_back(marker);
        }
        auto* holder = holderObject->AddComponent<CarsHolder>();
        holder->FillSpawnPoints();
        auto* spawner = holderObject->AddComponent<CarSpawner>();
        spawner->carAssets = ShippedCars::All();
        spawner->carsHolder = holder;
        spawner->carBuildOptions = options;
        std::vector<Car*> spawned;
        int raised = 0;
        spawner->OnCarsSpawned.Subscribe([&](const std::vector<Car*>& cars) {
            // Copied, since the list arrives by reference and is read after the event has
            // returned.
            spawned = cars;
            ++raised;
        });
        spawner->SpawnCars();
        EXPECT_EQ(raised, 1);
        ASSERT_EQ(spawned.size(), static_cast<std::size_t>(points));
        for (int i = 0; i < points; ++i) {
            ASSERT_NE(spawned[i], nullptr);
            EXPECT_EQ(spawned[i]->GetTransform().Parent(), &holderObject->GetTransform());
            // Compared before the next frame runs, while the markers can still be read.
            EXPECT_EQ(spawned[i]->GetTransform().Position(), markers[i]->GetTransform().Position());
        }
        std::vector<engine::Ref<Car>> carRefs(spawned.begin(), spawned.end());
        // One frame is given for the markers to go; the references taken above then show which
        // objects survived.
        Run(1);
        int left = 0;
        for (const auto& marker : markerRefs) left += marker ? 1 : 0;
        EXPECT_EQ(left, 0) << "the points are markers only";
        for (const auto& car : carRefs) EXPECT_TRUE(car) << "the cars stay";
    }
}

// Cars given one mesh store draw every shape from one mesh (the renderer batches copies of a
// mesh); a car on its own still shares its four wheels' mesh.
TEST_F(CarDriving, CarsGivenOneMeshStoreShareTheirShapes) {
    BuildWorld();
    auto meshesOf = [](Car* car) {
        std::vector<const engine::Mesh*> meshes;
        for (engine::MeshRenderer* r : car->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            meshes.push_back(r->Mesh().get());
        return meshes;
    };
    auto wheelsOf = [](Car* car) {
        std::set<const engine::Mesh*> wheels;
        for (engine::MeshRenderer* r : car->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->GetGameObject().Name().rfind("Wheel ", 0) == 0) wheels.insert(r->Mesh().get());
        return wheels;
    };
    Car* alone = Place(ShippedCars::Hatchback(), {0.0f, 0.0f, 20.0f});
    EXPECT_EQ(wheelsOf(alone).size(), 1u);
    options.meshes = std::make_shared<CarMeshes>();
    Car* first = Place(ShippedCars::Hatchback(), {0.0f, 0.0f, 40.0f});
    Car* second = Place(ShippedCars::Hatchback(), {0.0f, 0.0f, 60.0f});
    EXPECT_EQ(meshesOf(first), meshesOf(second));
    EXPECT_NE(meshesOf(first), meshesOf(alone));
}

}  // namespace
