#pragma once
// What the renderer did in its last frame: figures for benchmarks and the developer console.

namespace engine {

/// The stages of a frame, in the order they run.
enum class RenderPassKind { Clear, Shadow, Opaque, Sky, Extra, Transparent, Present, Ui, Count };

/// Display name of a stage ("clear", "shadow", ...).
constexpr const char* RenderPassName(RenderPassKind pass) {
    constexpr const char* Names[] = {"clear", "shadow", "opaque", "sky", "extra", "transparent", "present", "ui"};
    return Names[static_cast<int>(pass)];
}

/// Time of each stage in milliseconds, GPU work included (the renderer waits for the GPU at
/// each stage boundary). Zero unless the renderer was asked to time its passes
/// (Renderer::SetPassTiming); particles and labels count as transparent, the overlays as "ui".
struct RenderPassTimes {
    double milliseconds[static_cast<int>(RenderPassKind::Count)] = {};

    /// The time of one stage.
    double Of(RenderPassKind pass) const { return milliseconds[static_cast<int>(pass)]; }
    /// The sum over every stage.
    double Total() const {
        double sum = 0.0;
        for (double ms : milliseconds) sum += ms;
        return sum;
    }
};

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int visibleRenderers = 0;  // mesh renderers that passed culling, summed over cameras
    int shadowCasters = 0;
    int sheetsLitOnce = 0;   // draws of ground sheets whose light was worked out once on the CPU
    int submittedParts = 0;  // parts handed to the driver before the frame's end (SubmitPacing.h)
    int particles = 0;
    int labels = 0;
    int sceneWidth = 0;   // size of the 3D scene image (after the render scale)
    int sceneHeight = 0;
    int shadowMapSize = 0;  // side of the shadow map drawn this frame in texels (0: no shadows)
    double milliseconds = 0.0;  // wall time of the render step (GPU included when the renderer waits for it)
    RenderPassTimes passes;     // per stage, when timed
};

}  // namespace engine
