/*
 * Caches the part's own components; they must already be added when TakeOwnComponents is called.
 */
#include "game/gameplay/traffic/CarBreakablePart.h"

#include "engine/core/GameObject.h"

void CarBreakablePart::TakeOwnComponents() {
    joint = GetComponent<engine::FixedJoint>();
    rend = GetComponent<engine::MeshRenderer>();
    rb = GetComponent<engine::Rigidbody>();
    col = GetComponent<engine::Collider>();
}
