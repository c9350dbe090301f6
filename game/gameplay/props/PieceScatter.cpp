/*
 * Adds a burst velocity to the rigid bodies below the object, on top of what they already have.
 */
#include "game/gameplay/props/PieceScatter.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void PieceScatter::Start() {
    const glm::vec3 middle = GetTransform().Position();
    for (engine::Rigidbody* piece : GetGameObject().GetComponentsInChildren<engine::Rigidbody>()) {
        glm::vec3 away = piece->GetTransform().Position() - middle;
        away.y = 0.0f;
        const float length = glm::length(away);
        // A piece straight above the middle has no outward direction and gets only the lift, 0.6 *
        // 3.5 = 2.1 upward.
        const glm::vec3 out = length > 1e-4f ? away / length : glm::vec3(0.0f);
        piece->SetVelocity(piece->Velocity() + (out + glm::vec3(0.0f, lift, 0.0f)) * speed);
    }
}
