/*
 * Keeps the body kinematic from creation until the first collider on a masked layer enters, then
 * hands it over for good.
 */
#include "game/gameplay/props/RigidbodyActivator.h"

#include "engine/core/GameObject.h"
#include "game/core/Extensions.h"

void RigidbodyActivator::Awake() {
    rb = GetGameObject().GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rb.Get()) body->SetIsKinematic(true);
}

void RigidbodyActivator::OnTriggerEnter(engine::Collider& other) {
    if (!interactible || !Extensions::Includes(interactibleMask, other.GetGameObject().Layer())) return;
    interactible = false;
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetIsKinematic(false);
        // A body that fell asleep while held would hang on without this.
        body->WakeUp();
    }
}
