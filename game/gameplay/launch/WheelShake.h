#pragma once
// Makes a take-off felt: the wheel's first ground contact switches its drive on; when it
// leaves the ground (and has not landed again a tenth of a second later) its visual body
// shakes, the camera shakes, the lens pulses and a light haptic pulse plays. One shake per
// flight: the next landing allows the next.

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/ChromaticAberrationPreset.h"

class Wheel;

class WheelShake : public engine::Component {
public:
    /// The wheel's visual body, which shakes.
    engine::Ref<engine::GameObject> wheelHolder;
    /// Layers that count as ground.
    int groundMask = 0;
    /// Rotation shake strength per axis, degrees.
    glm::vec3 shakeStrength{0.0f, 2.0f, 2.0f};
    /// Seconds of the airborne shake.
    float shakeDuration = 1.0f;
    /// Oscillations of the shake.
    int shakeVibratio = 20;
    /// Camera shake started on take-off (none: no camera shake).
    std::optional<CameraShakePreset> cameraShakePreset;
    /// Lens pulse started on take-off (none: no pulse).
    std::optional<ChromaticAberrationPreset> chromaticAberrationPreset;

    /// True from a take-off shake until the next ground contact.
    bool HasShake() const { return hasShake; }

    /// Takes the wheel on the same object.
    void Awake() override;
    /// Ground contact: the drive switches on, the body stands straight, a shake stops.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Leaving ground: the take-off check a tenth of a second later.
    void OnCollisionExit(const engine::Collision& collision) override;

    /// Shakes for a take-off unless the wheel is grounded again, inside a jump trigger or
    /// already shaken in this flight.
    void TakeOffCheck();

private:
    bool IsGround(const engine::Collision& collision) const;

    engine::Ref<Wheel> wheel;
    engine::Tweener shakeTween;
    // The shake's handle stays "set" after the shake has ended on its own, until a landing.
    bool hasShake = false;
};
