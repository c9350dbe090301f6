// The wheel on a level's own stage: on a road as long as the longest levels' it drives itself
// back up to the speed its drive holds and keeps it there, with nothing on the road.

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/glm.hpp>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/launch/Ground.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/launch/WheelBuilder.h"
#include "game/presentation/LevelStage.h"

namespace {

class WheelOnStage : public gametest::GameTest {};

TEST_F(WheelOnStage, ASlowedWheelRegainsItsDriveSpeedOnALongRoad) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    StageSetup stage;
    stage.road.length = 480.0f;
    const LevelStage placed = PlaceLevelStage(*level, stage);
    WheelSetup setup;
    setup.radius = 1.12f;  // grown by the Size upgrade
    setup.accelerationOnGround = 30.0f;
    WheelBuild wheel = BuildWheel(setup, &level->GetTransform(), {0.0f, setup.radius, 60.0f});
    MakeGround(*placed.road, wheel.smokeEffectAsset);
    Frames(1);

    // Slowed down by a hit, well short of the 36 its launch left it to hold.
    wheel.wheel->minDriveSpeed = 36.0f;
    engine::Rigidbody* body = wheel.wheel->Body();
    body->SetIsKinematic(false);
    body->SetVelocity({0.0f, 0.0f, 5.0f});
    wheel.wheel->TouchGround();
    Frames(180);
    EXPECT_GT(body->Velocity().z, 30.0f) << "three seconds of drive on open road";
    float slowest = body->Velocity().z;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        slowest = std::min(slowest, body->Velocity().z);
    }
    EXPECT_GT(slowest, 30.0f) << "and it holds that speed";
    EXPECT_GT(wheel.wheel->GetTransform().Position().z, 150.0f);
}

}  // namespace
