/*
 * Aims at its own position plus the camera's forward vector, so only the camera's direction
 * matters.
 */
#include "game/ui/LookAtCamera.h"

#include "engine/core/Transform.h"

void LookAtCamera::Awake() { cam = engine::Camera::Main(); }

void LookAtCamera::LateUpdate() {
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    engine::Transform& own = GetTransform();
    own.LookAt(own.Position() + camera->GetTransform().Forward());
}
