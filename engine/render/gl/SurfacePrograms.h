#pragma once
// The surface program compiled once per feature set. A variant is built the first time it is
// asked for, or all at once by BuildAll() (the renderer's warm-up), so that no frame a player
// sees waits for the shader compiler.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

/// The features one surface program carries.
struct SurfaceVariant {
    bool lit = false;      // sun and ambient (else the colour as it is)
    int shadows = 0;       // 0 none, 1 hard, 2 soft (lit only)
    int fog = 0;           // 0 off, 1 linear, 2 exponential, 3 exponential squared
    bool emission = false; // an emission colour is added
    bool texture = false;  // the main texture is sampled
    // Lit by one light colour for the whole draw, worked out on the CPU: a flat sheet out of
    // every shadow, under one sun, is lit the same everywhere (no shadows, no emission).
    bool lightGiven = false;

    /// Number of distinct indices (some, unlit with shadows, are never used).
    static constexpr int Count = 2 * 3 * 4 * 2 * 2 * 2;
    /// A number in 0 .. Count - 1 naming this feature set (unlit variants drop shadows first).
    int Index() const;
    /// The feature set of an index.
    static SurfaceVariant FromIndex(int index);
    /// True for the feature sets that are ever drawn with (unlit ones have no shadows; a given
    /// light is for lit sheets without shadows or emission).
    bool Valid() const { return (lit || shadows == 0) && (!lightGiven || (lit && shadows == 0 && !emission)); }
};

/// One built variant and where its uniforms are.
struct SurfaceProgram {
    GlProgram program;
    GLint viewProj = -1, texST = -1, mainTex = -1,
          sunToLight = -1, sunColor = -1, ambient = -1, shadowColor = -1, shadowMap = -1, shadowMatrix = -1,
          shadowStrength = -1, shadowNormalOffset = -1, shadowTexel = -1, light = -1, fogColor = -1, fogParams = -1, cameraPos = -1;
    std::uint64_t viewSerial = 0;  // the view whose uniforms it holds
};

class SurfacePrograms {
public:
    /// The program of `variant`, built on first use; nullptr when it does not compile (logged once).
    SurfaceProgram* Get(const SurfaceVariant& variant);
    /// Builds every variant not built yet; false when one does not compile.
    bool BuildAll();

private:
    std::array<std::unique_ptr<SurfaceProgram>, SurfaceVariant::Count> programs;
    std::array<bool, SurfaceVariant::Count> failed{};
};

}  // namespace engine::gl
