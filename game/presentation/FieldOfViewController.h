#pragma once
// Widens the main camera's field of view with the wheel's speed, so fast rolling feels fast.
// It follows the wheel of each level from that level's OnLevelLoaded on.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/GameC.h"

class FieldOfViewController : public engine::Component {
public:
    /// How fast the field of view follows its target (share per scaled second).
    float fieldOfViewChangeSpeed = 1.0f;
    /// Field of view at rest (x) and at a speed of 100 units per second or more (y), degrees.
    glm::vec2 fieldOfViewMinMax{60.0f, 72.0f};
    /// The camera it drives: the scene's main camera, taken on creation.
    engine::Ref<engine::Camera> cam;
    /// The rigid body of the present level's wheel.
    engine::Ref<engine::Rigidbody> wheelRigidbody;

    /// Takes the main camera.
    void Awake() override;
    /// Listens to level loads.
    void Start() override;
    /// Takes the wheel of the loaded level.
    void OnLevelLoaded(int sceneId);
    /// Moves the field of view toward the one the wheel's speed asks for.
    void LateUpdate() override;

    /// The field of view a wheel at `speed` units per second asks for.
    float TargetFieldOfView(float speed) const;

private:
    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
};
