#pragma once
// A windshield that shatters: once its car has broken, it watches the intact glass's joint,
// and when the joint is gone it swaps the intact pane for its loose pieces, which fly on with
// the pane's velocity and flash red, and plays the glass-break effect.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ParticlePoolObject.h"

class Car;

class CarBreakWindshield : public engine::Component {
public:
    /// The intact glass, carrying a fixed joint and a rigid body.
    engine::Ref<engine::GameObject> simpleObject;
    /// Holder of the loose pieces, hidden until the glass breaks.
    engine::Ref<engine::GameObject> fracturedObjectsHolder;
    /// Pooled effect played where the glass breaks (none: no effect).
    engine::Ref<ParticlePoolObject> glassBreakEffectAsset;

    /// Plays the effect, hides the intact pane and shows the pieces moving with its velocity.
    void BreakWindshield();
    /// Raised when any windshield shatters, with where it is.
    static inline engine::RunEvent<glm::vec3> OnAnyWindshieldBroken;
    /// Takes the glass-break effect from its pool here and returns it after its duration.
    void SpawnGlassBreakEffect();
    /// Flashes every piece red and back.
    void HighlighFracturedParts();
    /// True once the pane has been swapped for its pieces.
    bool IsBroken() const { return broken; }

    void Awake() override;
    void OnEnable() override;

private:
    void Car_OnDestroy();
    engine::Routine CheckWindshieldRoutine();

    engine::Ref<engine::FixedJoint> simpleGlassJoint;
    engine::Ref<engine::Rigidbody> simpleRigidbody;
    std::vector<engine::Ref<engine::MeshRenderer>> fracturedMeshRenderers;
    std::vector<engine::Ref<engine::Rigidbody>> fracturedRigidbodies;
    engine::Ref<Car> car;
    glm::vec3 piecesInPanePosition{0.0f};                  // the holder's rest pose in the pane's frame
    glm::quat piecesInPaneRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool broken = false;
};
