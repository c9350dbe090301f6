/*
 * Writes the ring's x and z scale as absolute values, so repeated refreshes don't compound, and
 * keeps its y scale.
 */
#include "game/gameplay/launch/TrajectoryPointOutline.h"

#include "engine/core/Transform.h"

void TrajectoryPointOutline::Refresh() {
    engine::GameObject* shown = ring.Get();
    if (!shown) return;
    shown->SetActive(width > 0.0f);
    const float grow = 1.0f + growthPerWidth * width;
    const glm::vec3 scale = shown->GetTransform().LocalScale();
    shown->GetTransform().SetLocalScale({grow, scale.y, grow});
}
