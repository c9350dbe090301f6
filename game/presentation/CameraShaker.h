#pragma once
// Shakes the game camera: one shake at a time from a preset, offsetting the camera along its
// right and up axes and its field of view with smooth noise under an envelope curve, and
// taking its own offsets away again when it ends. The field-of-view offset goes on top of
// whatever else sets the field of view.

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/CameraShakePreset.h"

class CameraShaker : public MonoSingleton<CameraShaker> {
public:
    /// The camera of this object, taken on creation.
    engine::Ref<engine::Camera> cam;
    /// Seconds left of the running shake; 0 when idle.
    float time = 0.0f;
    /// Offset applied last frame.
    glm::vec3 lastPos{0.0f};
    /// Offset of this frame.
    glm::vec3 nextPos{0.0f};
    /// Field-of-view offset applied last frame.
    float lastFoV = 0.0f;
    /// Field-of-view offset of this frame.
    float nextFoV = 0.0f;
    /// The preset of the running (or last) shake.
    CameraShakePreset currentPreset;

    /// Registers, then takes the camera of its own object.
    void Awake() override;
    /// Advances a running shake, after every per-frame update.
    void LateUpdate() override;

    /// Starts a shake at full duration, replacing a running one (whose offsets go first).
    void Shake(const CameraShakePreset& shakePreset);
    /// Takes the applied offsets away and forgets them.
    void ResetCam();

    /// Smooth 2D noise in about 0..1, centred on 0.5.
    static float PerlinNoise(float x, float y);
};
