#pragma once
// The physics layers of the roadside props: their solid bodies and pieces, and their trigger
// volumes (kept apart so nothing that tests for solid things sees the triggers).

#include "engine/physics/PhysicsTypes.h"
#include "game/gameplay/launch/LaunchLayers.h"

namespace PropLayers {

/// Crates, pieces, hanging and resting bodies.
inline constexpr int Bodies = 13;
/// The trigger volumes that shatter, pulse, pay or release.
inline constexpr int Triggers = 14;

/// What sets off every prop: the wheel.
inline constexpr int WheelMask = engine::LayerMask::Of(LaunchLayers::Wheel);

}  // namespace PropLayers
