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
}

void WheelPlayArea::FixedUpdate() {
    if (decided) return;
    const Wheel* wheel = GetComponent<Wheel>();
    const engine::Rigidbody* body = wheel ? wheel->Body() : nullptr;
    // Kinematic: still in the slingshot (or already stopped by the level end).
    if (!body || body->IsKinematic()) return;
    const float dt = engine::Time::DeltaTime();
    outsideTime = Contains(GetTransform().Position()) ? 0.0f : outsideTime + dt;
    stillTime = !segmentReached && glm::length(body->Velocity()) < stillSpeed ? stillTime + dt : 0.0f;
    if (outsideTime >= outOfPlaySeconds) Lose(PlayAreaLoss::OffRoad);
    else if (stillTime >= stillSeconds) Lose(PlayAreaLoss::Stalled);
}

void WheelPlayArea::Lose(PlayAreaLoss loss) {
    decided = true;
    OnAnyLevelLost.Raise(loss);
    if (GameC* game = GameC::Instance()) game->LevelEnd(false);
}
