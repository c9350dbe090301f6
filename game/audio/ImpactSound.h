#pragma once
// A body that sounds when it hits something hard enough: a barrel knocked over, a concrete
// block landing. The sound's loudness follows the speed of the impact.

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

class ImpactSound : public engine::Component {
public:
    /// The sound it makes.
    std::string sound;
    /// Impacts slower than this (units per second) are silent.
    float minSpeed = 3.0f;
    /// Real seconds before it sounds again, so a body that rattles is not a drum roll.
    float cooldown = 0.3f;

    /// Plays the sound at the first contact point.
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    double last = -1.0;
};
