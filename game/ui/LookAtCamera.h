#pragma once
// Keeps a world-space element square to the view: it faces the same way as the main camera.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class LookAtCamera : public engine::Component {
public:
    /// The scene's main camera, taken on creation.
    engine::Ref<engine::Camera> cam;

    /// Takes the main camera.
    void Awake() override;
    /// Turns its forward axis to the camera's forward axis, after every per-frame update.
    void LateUpdate() override;
};
