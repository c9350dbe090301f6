#pragma once
// The layer of the interface that floats in the world (the wheel's speed read-out, the coin
// awards' "+5"): the game camera leaves it out and the camera rig's interface camera draws
// only it, so switching that camera off hides the world's interface and nothing else.

namespace PresentationLayers {
/// The world-space interface.
inline constexpr int WorldUI = 5;
/// The culling-mask bit of that layer.
inline constexpr unsigned WorldUIMask = 1u << WorldUI;
}  // namespace PresentationLayers
