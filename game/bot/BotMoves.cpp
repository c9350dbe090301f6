/*
 * Finds the closest usable car in front of the slingshot and compares its compass direction with
 * the aim's, ignoring height in the angle. The nearest car is chosen by full 3D distance.
 */
#include "game/bot/BotMoves.h"

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/traffic/Car.h"

namespace BotMoves {

namespace {

// Yaw around the vertical axis: 0 along +z and 90 along +x.
float YawOf(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

float AimError(const LevelController& level, const Slingshot& slingshot) {
    const engine::Transform& fire = slingshot.FirePoint()->GetTransform();
    const glm::vec3 from = fire.Position();
    const Car* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Car>& ref : level.Cars()) {
        const Car* car = ref.Get();
        if (!car || car->IsBroken() || !car->GetGameObject().ActiveInHierarchy()) continue;
        const glm::vec3 at = car->GetTransform().Position();
        // Ahead means a larger world z than the fire point, whichever way the slingshot is turned.
        if (at.z <= from.z) continue;
        const float distance = glm::length(at - from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = car;
        }
    }
    if (!best) return 0.0f;
    const glm::vec3 to = best->GetTransform().Position() - from;
    float error = YawOf(to) - YawOf(fire.Forward());
    // Takes the short way round: yaws of 170 and -170 differ by 340, which becomes a turn of -20.
    if (error > 180.0f) error -= 360.0f;
    if (error < -180.0f) error += 360.0f;
    return error;
}

}  // namespace BotMoves
