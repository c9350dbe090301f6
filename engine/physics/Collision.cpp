/*
 * These accessors dereference the collider pointer unchecked, so they need a Collision or
 * RaycastHit whose collider has been filled in.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

GameObject& Collision::GetGameObject() const { return collider->GetGameObject(); }

Transform& Collision::GetTransform() const { return collider->GetTransform(); }

Transform& RaycastHit::GetTransform() const { return collider->GetTransform(); }

}  // namespace engine
