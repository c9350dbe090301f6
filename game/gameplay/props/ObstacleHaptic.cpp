/*
 * Plays a light haptic pulse for the first entering collider on a masked layer, then ignores later
 * ones through `interactable`.
 */
#include "game/gameplay/props/ObstacleHaptic.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "game/core/Extensions.h"

void ObstacleHaptic::OnTriggerEnter(engine::Collider& other) {
    if (!interactable || !Extensions::Includes(interactableMask, other.GetGameObject().Layer())) return;
    interactable = false;
    engine::Haptics::Light();
}
