#pragma once
// The physics layers of the launch: the wheel itself and the road it rolls on. The wheel's
// number is the one the traffic arms its cars with.

#include "engine/physics/PhysicsTypes.h"

namespace LaunchLayers {

/// The wheel.
inline constexpr int Wheel = 8;
/// Road and other surfaces the wheel drives on (its drive, shake and smoke see only these).
inline constexpr int Ground = 11;

/// The mask of the ground layer.
inline constexpr int GroundMask = engine::LayerMask::Of(Ground);

}  // namespace LaunchLayers
