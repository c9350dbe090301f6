/*
 * Funnels trigger entries and solid contacts into one check that shuts itself off at the first
 * object on a masked layer, so both callbacks together give one pulse.
 */
#include "game/gameplay/finish/FinishLimitWall.h"

#include "engine/platform/Haptics.h"
#include "game/core/Extensions.h"

void FinishLimitWall::OnTriggerEnter(engine::Collider& other) { Reached(other.GetGameObject()); }

void FinishLimitWall::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) Reached(collision.collider->GetGameObject());
}

void FinishLimitWall::Reached(const engine::GameObject& other) {
    if (!interactable || !Extensions::Includes(interactableMask, other.Layer())) return;
    interactable = false;
    engine::Haptics::Medium();
}
