#include "game/gameplay/launch/WheelPlayArea.h"

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameC.h"
#include "game/gameplay/finish/Finish.h"
#include "game/gameplay/launch/Wheel.h"

const char* PlayAreaLossName(PlayAreaLoss loss) { return loss == PlayAreaLoss::OffRoad ? "offRoad" : "stalled"; }

bool WheelPlayArea::Contains(const glm::vec3& p) const {
    return p.x >= areaX.x && p.x <= areaX.y && p.z >= areaZ.x && p.z <= areaZ.y && p.y >= lowestY;
}

void WheelPlayArea::OnEnable() {
    if (GameC* game = GameC::Instance()) Listen(game->OnLevelEnd, [this](bool) { decided = true; });
    // From the first segment reached the finish's countdown ends the level: standing still
    // there is waiting for it. Leaving the area (flying over the end block) still loses.
    Listen(Finish::OnAnySegmentReached, [this](float) { segmentReached = true; });
    // In the finish the run-up is short and the taps push: only the road has a time limit.
    Listen(Finish::OnAnyFinishEntered, [this]() { finishEntered = true; });
}

void WheelPlayArea::FixedUpdate() {
    if (decided) return;
    const Wheel* wheel = GetComponent<Wheel>();
    const engine::Rigidbody* body = wheel ? wheel->Body() : nullptr;
    // Kinematic: still in the slingshot (or already stopped by the level end).
    if (!body || body->IsKinematic()) return;
    const float dt = engine::Time::DeltaTime();
    const glm::vec3 position = GetTransform().Position();
    outsideTime = Contains(position) ? 0.0f : outsideTime + dt;
    if (outsideTime >= outOfPlaySeconds) Lose(PlayAreaLoss::OffRoad);
    else if (HasStalled(position.z, dt)) Lose(PlayAreaLoss::Stalled);
}

bool WheelPlayArea::HasStalled(float z, float dt) {
    if (!launched) {
        launched = true;
        windowStartZ = z;
    }
    if (segmentReached) return false;
    if (!finishEntered) roadTime += dt;
    windowTime += dt;
    // Made its way: a new window starts where the wheel is now.
    if (z - windowStartZ >= stillSpeed * stillSeconds) {
        windowStartZ = z;
        windowTime = 0.0f;
    }
    return windowTime >= stillSeconds || roadTime >= roadSeconds;
}

void WheelPlayArea::Lose(PlayAreaLoss loss) {
    decided = true;
    OnAnyLevelLost.Raise(loss);
    if (GameC* game = GameC::Instance()) game->LevelEnd(false);
}
