#pragma once
// The wall at the very end of the finish: the first time the wheel reaches it, a firm pulse.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

class FinishLimitWall : public engine::Component {
public:
    /// Layers that count as reaching the wall (the wheel's).
    int interactableMask = 0;
    /// False once reached.
    bool interactable = true;

    /// Reached through a trigger volume.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Reached by running into the solid wall.
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Reached(const engine::GameObject& other);
};
