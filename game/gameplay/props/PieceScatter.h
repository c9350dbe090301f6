#pragma once
// Sends the pieces of a shattered prop flying apart the first time they are shown: outward
// from the prop's middle and up, so the prop visibly bursts even when the wheel only grazes
// it (pieces it hits full on get its shove on top).

#include "engine/core/Component.h"

class PieceScatter : public engine::Component {
public:
    /// Speed the pieces fly apart with, units per second.
    float speed = 3.5f;
    /// Share of `speed` added straight up.
    float lift = 0.6f;

    /// Scatters every rigid body below this object.
    void Start() override;
};
