#pragma once
// Full-screen effects applied to the finished 3D frame before overlays; each run starts with
// every effect off.

namespace engine {

class PostProcessing {
public:
    /// Strength of the chromatic aberration (colour fringes toward the edges), 0 .. 1.
    static float ChromaticAberration();
    /// Sets the strength, clamped to 0 .. 1; 0 switches the pass off.
    static void SetChromaticAberration(float intensity);
};

}  // namespace engine
