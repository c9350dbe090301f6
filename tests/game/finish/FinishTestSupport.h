#pragma once
// A small level around a finish, run headless: the game controller, a level controller with
// its road and one driving car, the screen hub with the finish bar, a stand-in wheel (a ball
// on the wheel's layer that glides along the track at a set speed) and a finish made by
// BuildFinish from a compact setup. Records what the finish announces and every level end.

#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerStats.h"
#include "game/gameplay/finish/Finish.h"
#include "game/gameplay/finish/FinishBuilder.h"
#include "game/gameplay/finish/FinishProgressUIBuilder.h"
#include "game/gameplay/launch/LaunchLayers.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/gameplay/traffic/CarMovememt.h"
#include "game/ui/MenuUI.h"
#include "game/ui/build/UiBuilder.h"

namespace finishtest {

/// Radius of the stand-in wheel.
inline constexpr float WheelRadius = 0.9f;

/// Six segments of 4 after a run-up of 6, a wall of 4 x 6 bricks on each of the first three.
inline FinishSetup CompactSetup() {
    FinishSetup setup;
    setup.segmentCount = 6;
    setup.runUpLength = 6.0f;
    setup.wallCount = 3;
    setup.firstWallSegment = 0;
    setup.wallSegmentSpacing = 1;
    setup.bricksPerRow = 4;
    setup.bricksPerColumn = 6;
    return setup;
}

class FinishTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::InputPump::Current();
        game = engine::GameObject::Create("Game")->AddComponent<GameC>();
        game->OnLevelEnd.Subscribe([this](bool win) { levelEnds.push_back(win); });
        entered = Finish::OnAnyFinishEntered.Subscribe([this] { ++entries; });
        loosed = Finish::OnAnyWallLoosed.Subscribe([this](int wall) { loosedWalls.push_back(wall); });
        reached = Finish::OnAnySegmentReached.Subscribe([this](float m) {
            reachedMultipliers.push_back(m);
            reachedAt.push_back(engine::Time::GameTime());
        });
    }
    void TearDown() override {
        Finish::OnAnyFinishEntered.Unsubscribe(entered);
        Finish::OnAnyWallLoosed.Unsubscribe(loosed);
        Finish::OnAnySegmentReached.Unsubscribe(reached);
        GameTest::TearDown();
    }

    /// The screen hub with the finish bar.
    void BuildScreens() {
        engine::Canvas* canvas = engine::Canvas::Create("ScreenUI");
        menu = canvas->GetGameObject().AddComponent<MenuUI>();
        engine::RectTransform* place =
            Norvex::UI::UiBuilder::Element("FinishProgressUI", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -200.0f},
                                           {560.0f, 64.0f});
        panel = BuildFinishProgressUI(place);
        menu->finishProgressUI = panel;
    }

    /// The road, a driving car, the level controller, the wheel at `wheelStart`, the finish at z = 0.
    void BuildLevel(const FinishSetup& setup = CompactSetup(), glm::vec3 wheelStart = {0.0f, WheelRadius + 0.5f, -2.0f}) {
        road = engine::GameObject::Create("Road");
        engine::GameObject* carsHolder = engine::GameObject::Create("Cars", &road->GetTransform());
        engine::GameObject* carObject = engine::GameObject::Create("Car", &carsHolder->GetTransform());
        carObject->GetTransform().SetPosition({0.0f, 0.0f, -40.0f});
        carObject->AddComponent<Car>();
        car = carObject->AddComponent<CarMovememt>();

        engine::GameObject* wheelObject = engine::GameObject::Create("Wheel");
        wheelObject->SetLayer(LaunchLayers::Wheel);
        wheelObject->GetTransform().SetPosition(wheelStart);
        wheelObject->AddComponent<engine::SphereCollider>()->SetRadius(WheelRadius);
        body = wheelObject->AddComponent<engine::Rigidbody>();
        body->SetMass(25.0f);
        body->SetUseGravity(false);
        // It only glides along z: bricks knocked aside neither lift nor turn it.
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezePositionY |
                             engine::RigidbodyConstraints::FreezeRotation);

        // Made inactive and woken together, as a level scene wakes when it has loaded.
        engine::GameObject* levelObject = engine::GameObject::Create("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<LevelController>();
        level->levelHolder = road;
        level->carsHolder = carsHolder;
        wheel = wheelObject->AddComponent<Wheel>();
        level->wheel = wheel;
        levelObject->SetActive(true);

        finish = BuildFinish(setup, &road->GetTransform(), 0.0f);
    }

    /// Sets the wheel gliding forward at `speed`.
    void Glide(float speed) { body->SetVelocity({0.0f, 0.0f, speed}); }
    /// Frames until the wheel's z passes `z` (at most `limit`).
    void RunUntilWheelAt(float z, int limit = 600) {
        for (int i = 0; i < limit && wheel->GetTransform().Position().z < z; ++i) Frames(1);
        ASSERT_GE(wheel->GetTransform().Position().z, z) << "the wheel never got there";
    }
    FinishSegmentWall* WallAt(int i) const { return finish->walls[static_cast<std::size_t>(i)].Get(); }
    FinishSegment* SegmentAt(int i) const { return finish->segments[static_cast<std::size_t>(i)].Get(); }
    /// True while the wall stands intact (its bricks hidden and out of the physics).
    static bool Intact(const FinishSegmentWall& wall) {
        return wall.simple->ActiveSelf() && !wall.fractured->ActiveSelf();
    }

    GameC* game = nullptr;
    MenuUI* menu = nullptr;
    FinishProgressUI* panel = nullptr;
    engine::GameObject* road = nullptr;
    CarMovememt* car = nullptr;
    LevelController* level = nullptr;
    Wheel* wheel = nullptr;
    engine::Rigidbody* body = nullptr;
    Finish* finish = nullptr;

    std::vector<bool> levelEnds;
    int entries = 0;
    std::vector<int> loosedWalls;
    std::vector<float> reachedMultipliers;
    std::vector<double> reachedAt;

private:
    engine::SubscriptionId entered = 0, loosed = 0, reached = 0;
};

}  // namespace finishtest
