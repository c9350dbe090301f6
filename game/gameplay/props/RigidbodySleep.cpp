/*
 * Fetches the body in Awake, then puts it to sleep in Start.
 */
#include "game/gameplay/props/RigidbodySleep.h"

#include "engine/core/GameObject.h"

void RigidbodySleep::Awake() { rb = GetGameObject().GetComponent<engine::Rigidbody>(); }

void RigidbodySleep::Start() {
    if (engine::Rigidbody* body = rb.Get()) body->Sleep();
}
