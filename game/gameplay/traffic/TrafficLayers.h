#pragma once
// The physics layers of the traffic: what arms a car, what a car is made of, and the car's
// trigger volumes (kept apart so ground rays and wheel masks can leave them out).

#include "game/gameplay/launch/LaunchLayers.h"

namespace TrafficLayers {

/// The launched wheel; the only layer that arms a car.
inline constexpr int Wheel = LaunchLayers::Wheel;
/// A car's main body, body parts, glass panes and glass pieces.
inline constexpr int CarParts = 9;
/// A car's arming trigger and its slow-motion trigger.
inline constexpr int CarTriggers = 10;

}  // namespace TrafficLayers
