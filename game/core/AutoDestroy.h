#pragma once
// Destroys its object a while after it is created (effects and one-off helpers).

#include "engine/core/Component.h"

class AutoDestroy : public engine::Component {
public:
    /// Scaled seconds from creation to destruction.
    float sec = 1.0f;

    /// Asks the engine to destroy this object `sec` scaled seconds from now.
    void Awake() override;
};
