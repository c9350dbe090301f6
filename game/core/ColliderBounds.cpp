/*
 * Looks up the object's collider on the first validation and keeps it from then on.
 */
#include "game/core/ColliderBounds.h"

#include "engine/core/GameObject.h"

void ColliderBounds::OnValidate() {
    if (isGet) return;
    objCollider = GetComponent<engine::Collider>();
    // Set even when no collider was found, so the search runs just once.
    isGet = true;
}
