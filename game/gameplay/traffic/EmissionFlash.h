#pragma once
// The red flash that marks a piece that came off a car.

namespace engine {
class MeshRenderer;
}

/// Tweens the renderer's own emission colour to pure red and back (1 s each way, OutCubic,
/// real time), leaving other renderers that share its material untouched.
void FlashEmissionRed(engine::MeshRenderer& renderer);
