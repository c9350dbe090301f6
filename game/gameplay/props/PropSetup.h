#pragma once
// One roadside prop of a level, as its level file places it.

#include <glm/vec3.hpp>

/// What a prop is and how it answers the wheel.
enum class PropKind {
    /// A wooden crate that shatters into planks as the wheel passes through it.
    Crate,
    /// A rumble strip across the road: a light pulse of the pad as the wheel rolls over it.
    Bump,
    /// A concrete block hung from a gantry: it falls when the wheel comes near.
    Hanging,
    /// A stack of barrels at rest until the wheel knocks it over.
    Barrels,
    /// A row of traffic cones across the lane, at rest until the wheel scatters them.
    Cones,
    /// A striped road-works barrier on two trestles that splinters as the wheel breaks through.
    Barrier,
    /// Two stacks of tyres at rest until the wheel bowls them over.
    Tyres,
    /// A low wedge of planks the wheel drives up and leaps from.
    Ramp,
};

struct PropSetup {
    /// What it is.
    PropKind kind = PropKind::Crate;
    /// Where it stands, world; y is the road's top.
    glm::vec3 position{0.0f};
    /// Whether the wheel's first pass pays a coin award.
    bool coins = false;
    /// Hanging only: how far before the block (along the road) the wheel releases it; at the
    /// wheel's usual speed the block lands about where the wheel is by then.
    float reach = 40.0f;
};
