#include "game/audio/LaunchSounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/GameAudio.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/launch/WheelLauncher.h"

namespace {

// A landing slower than this (units per second downward) is a roll, not a thump.
constexpr float LandingSpeed = 2.0f;

}  // namespace

void LaunchSounds::OnDisable() { StopLoops(); }

void LaunchSounds::StopLoops() {
    if (GameAudio* sound = GameAudio::Instance()) {
        sound->Stop(stretch);
        sound->Stop(rolling);
    }
}

void LaunchSounds::Update() {
    GameAudio* sound = GameAudio::Instance();
    const LevelController* level = LevelController::Instance();
    Slingshot* sling = level ? level->Slingshot() : nullptr;
    Wheel* wheel = level ? level->Wheel() : nullptr;
    const WheelLauncher* launcher = sling ? sling->GetGameObject().GetComponent<WheelLauncher>() : nullptr;
    if (!sound || !sling || !wheel || !launcher) {
        StopLoops();
        launched = false;
        return;
    }

    if (launcher->IsAiming()) {
        sound->KeepLooping(stretch, StretchSound, sling->GetTransform().Position());
        // Where the hook stands in its pull cycle, 0 at rest to 1 drawn fully back.
        const float pull = sling->CurrentMaxForcePower() > 0.0f ? sling->LaunchPower() / sling->CurrentMaxForcePower() : 0.0f;
        sound->Follow(stretch, StretchSound, pull, sling->GetTransform().Position());
    } else if (stretch) {
        sound->Stop(stretch);
    }

    if (launcher->IsWheelLaunched() && !launched) {
        launched = true;
        grounded = false;
        const float power = sling->MaxForcePower() > 0.0f ? sling->LaunchPower() / sling->MaxForcePower() : 0.0f;
        sound->Play(LaunchSound, sling->GetTransform().Position(), power);
    } else if (!launcher->IsWheelLaunched()) {
        launched = false;  // a new level: its slingshot is loaded again
    }
    if (!launched) {
        if (rolling) sound->Stop(rolling);
        return;
    }

    const glm::vec3 at = wheel->GetTransform().Position();
    const engine::Rigidbody* body = wheel->Body();
    const glm::vec3 velocity = body ? body->Velocity() : glm::vec3(0.0f);
    const bool onGround = wheel->GroundTouched() && wheel->IsGrounded();
    if (onGround && !grounded && fallSpeed >= LandingSpeed) sound->Play(LandingSound, at, fallSpeed);
    grounded = onGround;
    fallSpeed = onGround ? 0.0f : std::max(0.0f, -velocity.y);

    sound->KeepLooping(rolling, RollingSound, at);
    // In the air the wheel spins on silently; on the road its hum follows the speed.
    sound->Follow(rolling, RollingSound, wheel->CurrentSpeed(), at, 1.0f, onGround ? 1.0f : 0.0f);
}
