#pragma once
// A roadside prop that shatters when the wheel passes through it: the intact prop gives way
// to its pieces, the camera shakes, the lens pulses and the pad gives a light pulse. Pieces
// the camera has left behind are hidden every few seconds, so a long road does not keep
// drawing (and simulating) the wrecks of every prop on it.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/ChromaticAberrationPreset.h"

class DestructibleObject : public engine::Component {
public:
    /// Scaled seconds between two looks for pieces the camera has passed.
    static constexpr float HideFracturedObjectsInterval = 3.0f;

    /// The intact prop.
    engine::Ref<engine::GameObject> simple;
    /// The prop in pieces, the pieces being the nodes below it.
    engine::Ref<engine::GameObject> fractured;
    /// Layers that shatter the prop (the wheel's).
    int interactableMask = 0;
    /// Shake on shattering.
    CameraShakePreset cameraShakePreset;
    /// Lens pulse on shattering.
    ChromaticAberrationPreset chromaticAberrationPreset;
    /// Raised when any prop shatters, with where it stood.
    static inline engine::RunEvent<glm::vec3> OnAnyShattered;
    /// False once shattered.
    bool interactable = true;
    /// The nodes below `fractured` (itself excluded) that were shown when the prop was made.
    std::vector<engine::Ref<engine::Transform>> fracturedObjects;

    /// Collects fracturedObjects; an intact prop whose pieces are shown then hides them.
    void Awake() override;
    /// The first entry of a collider on one of interactableMask's layers shatters the prop.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine HideFracturedObjectsRoutine();
};
