#pragma once
// Turns the slingshot's aim left and right with the finger's sideways movement while aiming,
// within yaw limits, and eases the turned part toward the aimed yaw (at half the rate once
// the finger has let go).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Slingshot;

class SlingshotRotation : public engine::Component {
public:
    /// Degrees of yaw per pixel of sideways pointer movement per unscaled second.
    float rotationSpeed = 0.0f;
    /// Lower (x) and upper (y) limit of the yaw, degrees.
    glm::vec2 firePointYAnlgeMinMax{0.0f, 0.0f};
    /// The object turned about its local vertical axis; the fire point turns with it.
    engine::Ref<engine::GameObject> partToRotate;
    /// Rate factor of the easing toward the aimed yaw.
    float rotateTime = 10.0f;

    /// The aimed yaw in degrees, within the limits after every aim step.
    float CurrentYAngle() const { return currentYAnlge; }
    /// True from the first aim step until the release.
    bool IsAiming() const { return isAiming; }

    /// Takes the slingshot on the same object.
    void Awake() override;
    /// Listens to the slingshot's three aim events for the rest of the level.
    void Start() override;
    /// Between aims, keeps easing toward the aimed yaw at half the rate.
    void LateUpdate() override;

    /// Remembers where the finger went down.
    void Slingshot_OnBeginAim();
    /// Follows the finger's sideways movement since the last held frame.
    void Slingshot_OnAiming();
    /// The finger let go.
    void Slingshot_OnRelease();
    /// Moves the aimed yaw by this frame's movement and eases the part toward it.
    void RotateFirePoint();

private:
    void EaseToward(float factor);

    glm::vec3 previousPosition{0.0f};
    glm::vec3 currentPosition{0.0f};
    glm::vec3 deltaPosition{0.0f};
    float currentYAnlge = 0.0f;
    engine::Ref<Slingshot> slingshot;
    bool isAiming = false;
};
