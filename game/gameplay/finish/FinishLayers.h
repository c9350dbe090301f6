#pragma once
// The physics layers of the finish. The track is ground and the wheel is the wheel, as on the
// road; the bricks and the finish's trigger volumes get layers of their own.

#include "engine/physics/PhysicsTypes.h"
#include "game/gameplay/launch/LaunchLayers.h"

namespace FinishLayers {

/// The finish track and its segment platforms: ground the wheel rolls on.
inline constexpr int Track = LaunchLayers::Ground;
/// The loose bricks of the walls.
inline constexpr int Bricks = 11;
/// The entry trigger, the walls' and the segments' trigger volumes.
inline constexpr int Triggers = 12;

/// What sets off every trigger of the finish: the wheel.
inline constexpr int WheelMask = engine::LayerMask::Of(LaunchLayers::Wheel);

}  // namespace FinishLayers
