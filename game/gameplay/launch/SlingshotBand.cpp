/*
 * Stretches a box between two points by centring it on their midpoint and scaling its z to their
 * distance.
 */
#include "game/gameplay/launch/SlingshotBand.h"

#include <glm/glm.hpp>

void SlingshotBand::LateUpdate() {
    const engine::Transform* a = from.Get();
    const engine::Transform* b = to.Get();
    if (!a || !b) return;
    const glm::vec3 start = a->Position();
    const glm::vec3 end = b->Position();
    const float length = glm::distance(start, end);
    engine::Transform& t = GetTransform();
    t.SetPosition((start + end) * 0.5f);
    // Coinciding ends give no direction, so the last rotation stays.
    if (length > 1e-4f) t.LookAt(end);
    t.SetLocalScale({thickness, thickness, length});
}
